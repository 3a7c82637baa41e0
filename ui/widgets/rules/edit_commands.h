#pragma once
// The keypad's editing rules over an edit's text, caret and selection, all in bytes of code
// page 936. The window reads an edit into an EditState, applies a rule, and writes back the
// EditOutcome; no rule looks at a widget.

#include <cstddef>
#include <optional>

#include "edit_limit.h"
#include "text.h"

namespace engcalc {

// The characters of a text as an edit counts them, a two-byte character as one.
std::size_t characterCount(const Text& text);

struct EditState {
    Text text;
    std::size_t caret = 0;     // start of the selection (its lower end), a byte offset from 0
    std::size_t selection = 0; // selected bytes, 0 for none
};

struct EditOutcome {
    Text text;
    std::size_t caret = 0;
    bool operator==(const EditOutcome&) const = default;
};

// Puts T over the selection; the caret goes right behind T.
EditOutcome insertOverSelection(const EditState& edit, const Text& t);

// Puts a function text such as "sin()" at the caret. Without a selection, or with one in
// replace mode, the caret goes between the brackets; in wrap mode the selection becomes the
// argument and the caret goes behind the closing bracket.
EditOutcome insertFunction(const EditState& edit, const Text& function, bool wrap);

// "^2" at the caret or over the selection; in wrap mode "(" selection ")^2" with the caret
// between the closing bracket and "^2".
EditOutcome insertSquare(const EditState& edit, bool wrap);

// Removes the selection, or else the whole character before the caret.
EditOutcome deleteBackward(const EditState& edit);

// The shown answer over the selection; nothing when the answer is an error text (it holds
// "E：" anywhere).
std::optional<EditOutcome> insertAnswer(const EditState& edit, const Text& answer);

// A history result in front of the caret, keeping any selected text; the caret ends one byte
// beyond the inserted result.
EditOutcome insertHistoryResult(const EditState& edit, const Text& result);

// A value in front of the caret (the start of any selection), keeping the selected text; nothing
// when the text would then hold more characters than an edit.
std::optional<Text> insertBeforeSelection(const EditState& edit, const Text& value);

// The text a formula row puts into the expression: everything after its first "=", or the
// whole row when it has none.
Text formulaRightSide(const Text& row);

} // namespace engcalc
