#include "pasted_text.h"

#include <string>

#include "char_units.h"
#include "codec.h"
#include "typeset_signs.h"

namespace engcalc {
namespace {

bool endsACell(char c) {
    return c == '\n' || c == '\r' || c == '\t';
}

// C0 controls, DEL, and the C1 controls U+0080 to U+009F (C2 80 to C2 9F in UTF-8).
bool holdsControlCharacter(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x20 || b == 0x7F) {
            return true;
        }
        if (b == 0xC2 && i + 1 < utf8.size() &&
            (static_cast<unsigned char>(utf8[i + 1]) & 0xE0) == 0x80) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<Text> editableText(std::string_view utf8) {
    std::optional<Text> text = toCp936(utf8);
    if (!text) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < text->size(); i += unitLength(*text, i)) {
        if (static_cast<unsigned char>((*text)[i]) == 0x80) {
            return std::nullopt;
        }
    }
    return text;
}

Outcome<Text, PasteFault> cleanPastedText(std::string_view utf8) {
    while (!utf8.empty() && endsACell(utf8.back())) {
        utf8.remove_suffix(1);
    }
    const std::string cleaned = withAsciiSigns(utf8);
    if (holdsControlCharacter(cleaned)) {
        return PasteFault::ControlCharacter;
    }
    if (std::optional<Text> text = editableText(cleaned)) {
        return *std::move(text);
    }
    return PasteFault::NotInCodePage;
}

Outcome<EditOutcome, PasteFault> pasteOverSelection(const EditState& edit, std::string_view utf8) {
    const Outcome<Text, PasteFault> cleaned = cleanPastedText(utf8);
    if (!cleaned) {
        return cleaned.fault();
    }
    EditOutcome outcome = insertOverSelection(edit, cleaned.value());
    if (characterCount(outcome.text) > static_cast<std::size_t>(K_edit_max_length)) {
        return PasteFault::TooLong;
    }
    return outcome;
}

Text pasteRefusal(PasteFault fault, const Text& field) {
    switch (fault) {
    case PasteFault::ControlCharacter:
        return errorText("粘贴含控制字符");
    case PasteFault::NotInCodePage:
        return errorText("粘贴含无效字符");
    case PasteFault::TooLong:
        break;
    }
    return tooLongText(field);
}

} // namespace engcalc
