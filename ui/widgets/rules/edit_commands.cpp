#include "edit_commands.h"

#include <algorithm>

#include "char_units.h"

namespace engcalc {
namespace {

// Keeps caret and selection inside the text, whatever the caller passed.
EditState clamped(const EditState& edit) {
    EditState e = edit;
    e.caret = std::min(e.caret, e.text.size());
    e.selection = std::min(e.selection, e.text.size() - e.caret);
    return e;
}

Text withoutSelection(const EditState& e) {
    Text t = e.text;
    t.erase(e.caret, e.selection);
    return t;
}

} // namespace

std::size_t characterCount(const Text& text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += unitLength(text, i)) {
        ++n;
    }
    return n;
}

EditOutcome insertOverSelection(const EditState& edit, const Text& t) {
    const EditState e = clamped(edit);
    Text text = withoutSelection(e);
    text.insert(e.caret, t);
    return {std::move(text), e.caret + t.size()};
}

EditOutcome insertFunction(const EditState& edit, const Text& function, bool wrap) {
    const EditState e = clamped(edit);
    if (e.selection > 0 && wrap) {
        const Text opening = function.substr(0, function.size() - 1);
        Text text = e.text;
        text.insert(e.caret, opening);
        text.insert(e.caret + opening.size() + e.selection, ")");
        return {std::move(text), e.caret + function.size() + e.selection};
    }
    Text text = withoutSelection(e);
    text.insert(e.caret, function);
    return {std::move(text), e.caret + function.size() - 1};
}

EditOutcome insertSquare(const EditState& edit, bool wrap) {
    const EditState e = clamped(edit);
    if (e.selection > 0 && wrap) {
        Text text = e.text;
        text.insert(e.caret, "(");
        text.insert(e.caret + 1 + e.selection, ")^2");
        return {std::move(text), e.caret + e.selection + 2};
    }
    Text text = withoutSelection(e);
    text.insert(e.caret, "^2");
    return {std::move(text), e.caret + 2};
}

EditOutcome deleteBackward(const EditState& edit) {
    const EditState e = clamped(edit);
    if (e.selection > 0) {
        return {withoutSelection(e), e.caret};
    }
    if (e.caret == 0) {
        return {e.text, 0};
    }
    // Walk the characters from the start: a second byte may lie in the ASCII range (GBK's
    // extension characters), so the byte before the caret alone cannot tell where its
    // character begins. A caret inside a character takes that whole character.
    std::size_t start = 0;
    for (std::size_t next = 0; next < e.caret; next += unitLength(e.text, next)) {
        start = next;
    }
    Text text = e.text;
    text.erase(start, unitLength(e.text, start));
    return {std::move(text), start};
}

std::optional<EditOutcome> insertAnswer(const EditState& edit, const Text& answer) {
    if (answer.find(K_error_mark) != Text::npos) {
        return std::nullopt;
    }
    return insertOverSelection(edit, answer);
}

EditOutcome insertHistoryResult(const EditState& edit, const Text& result) {
    const EditState e = clamped(edit);
    Text text = e.text;
    text.insert(e.caret, result);
    const std::size_t caret = std::min(e.caret + result.size() + 1, text.size());
    return {std::move(text), caret};
}

std::optional<Text> insertBeforeSelection(const EditState& edit, const Text& value) {
    const EditState e = clamped(edit);
    Text text = e.text;
    text.insert(e.caret, value);
    // An edit cuts what exceeds its length; the text is left whole instead.
    if (characterCount(text) > static_cast<std::size_t>(K_edit_max_length)) {
        return std::nullopt;
    }
    return text;
}

Text formulaRightSide(const Text& row) {
    const auto eq = row.find('=');
    return eq == Text::npos ? row : row.substr(eq + 1);
}

} // namespace engcalc
