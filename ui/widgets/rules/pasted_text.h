#pragma once
// What a paste puts into an edit: the text another program put on the clipboard, cleaned of
// what it adds around a value, or the reason the edit takes none of it.

#include <optional>
#include <string_view>

#include "edit_commands.h"
#include "outcome.h"
#include "text.h"

namespace engcalc {

// Why an edit refuses a paste.
enum class PasteFault {
    ControlCharacter, // a line break, tab or other control character inside the text
    NotInCodePage,    // a character code page 936 cannot hold as an edit does
    TooLong,          // the edit would hold more than K_edit_max_length characters
};

// The UTF-8 text in code page 936 when every character is one ASCII byte or a two-byte
// character: the lone byte 0x80 of the euro sign does not count, since the editing rules take
// a byte with the high bit set as the first of two.
std::optional<Text> editableText(std::string_view utf8);

// The pasted UTF-8 text as an edit takes it: the line breaks and tabs that end a cell copied
// from a spreadsheet dropped, the typographic minus, times and division signs (−, ×, ÷) read as
// "-", "*" and "/"; or why it cannot be taken.
Outcome<Text, PasteFault> cleanPastedText(std::string_view utf8);

// The edit after the cleaned paste over its selection, the caret behind the pasted text; or why
// the edit stays as it is. A paste that would not fit is refused whole, never cut.
Outcome<EditOutcome, PasteFault> pasteOverSelection(const EditState& edit, std::string_view utf8);

// The refusal as the result field shows it, an error text; `field` names the edit ("表达式").
Text pasteRefusal(PasteFault fault, const Text& field);

} // namespace engcalc
