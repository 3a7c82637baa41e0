#include "message_text.h"

namespace engcalc::cli {

namespace {

constexpr std::string_view K_open_quote = "“";
constexpr std::string_view K_close_quote = "”";
constexpr std::string_view K_open_name = "「";
constexpr std::string_view K_close_name = "」";

bool continuesCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t sequenceLength(std::string_view utf8, std::size_t at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || at + length > utf8.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (!continuesCharacter(utf8[at + k])) {
            return 0;
        }
    }
    const auto second = length > 1 ? static_cast<unsigned char>(utf8[at + 1]) : 0;
    // overlong forms, UTF-16 surrogates and code points beyond U+10FFFF
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
        return 0;
    }
    return length;
}

// Control characters, and bytes that are not UTF-8, as "\xNN": a message is UTF-8 and never
// moves the terminal's cursor or splits a tab-separated line.
void appendEscaped(std::string& out, std::string_view utf8) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = sequenceLength(utf8, i);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
            ++i;
        } else {
            out.append(utf8, i, length);
            i += length;
        }
    }
}

// The first `characters` characters of the text.
std::string_view leading(std::string_view utf8, std::size_t characters) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < utf8.size(); ++end) {
        if (!continuesCharacter(utf8[end]) && seen++ == characters) {
            break;
        }
    }
    return utf8.substr(0, end);
}

void appendCut(std::string& out, std::string_view utf8) {
    const std::string_view kept = leading(utf8, K_edit_characters);
    appendEscaped(out, kept);
    if (kept.size() < utf8.size()) {
        out += "…";
    }
}

} // namespace

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        count += continuesCharacter(c) ? 0u : 1u;
    }
    return count;
}

std::string shownInMessage(std::string_view utf8) {
    std::string out;
    const std::size_t open = utf8.find(K_open_quote);
    const std::size_t close = utf8.rfind(K_close_quote);
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
        appendEscaped(out, utf8);
        return out;
    }
    const std::size_t inside = open + K_open_quote.size();
    appendEscaped(out, utf8.substr(0, inside));
    appendCut(out, utf8.substr(inside, close - inside));
    appendEscaped(out, utf8.substr(close));
    return out;
}

std::string quotedText(std::string_view utf8) {
    std::string out(K_open_name);
    appendCut(out, utf8);
    out += K_close_name;
    return out;
}

} // namespace engcalc::cli
