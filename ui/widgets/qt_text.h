#pragma once
// The one edge between Qt's UTF-16 strings and the code page 936 texts of the logic: text
// conversion, caret and selection offsets (UTF-16 units in a QLineEdit, bytes in the logic),
// and the validator that keeps an edit to characters code page 936 can hold.

#include <QString>
#include <QValidator>
#include <cstddef>
#include <optional>

#include "edit_commands.h"
#include "text.h"

class QLineEdit;
class QWidget;

namespace engcalc {

QString toQString(const Text& text);

// A text of the windows, written readably in UTF-8.
inline QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The text in code page 936, or nothing when a character cannot be held there.
std::optional<Text> toText(const QString& s);

// Like toText for a string known to be representable (the contents of a validated edit);
// an unrepresentable character becomes "?".
Text toTextLossy(const QString& s);

// The byte offset in the code page 936 text of `s` that UTF-16 offset `units` stands for.
std::size_t byteOffset(const QString& s, int units);

// The UTF-16 offset in `s` for byte offset `bytes` of its code page 936 text; an offset inside
// a character moves to the end of that character, one beyond the text to its end.
int unitOffset(const QString& s, std::size_t bytes);

EditState readEdit(const QLineEdit& edit);

// Puts the outcome's text into the edit as one step of its own undo, and the caret at the
// outcome's byte offset with nothing selected. The text must fit the edit.
void applyEdit(QLineEdit& edit, const EditOutcome& outcome);

// Writes the text back as one undo step, focuses the edit and puts the caret at the byte
// offset with nothing selected. Refuses (returns false, changes nothing) a text longer than the
// edit can hold.
bool writeEdit(QLineEdit& edit, const EditOutcome& outcome);

// Focuses the edit with nothing selected and the caret at the byte offset.
void focusEditAt(QLineEdit& edit, std::size_t bytes);

// An edit of code page 936 text: it holds K_edit_max_length characters and only what code
// page 936 can hold, and a paste it cannot hold leaves it as it is (a Cp936Edit).
QLineEdit* newCp936Edit(QWidget* parent);

// Accepts a string only when code page 936 holds every character as one ASCII byte or as a
// two-byte character: the lone byte 0x80 of the euro sign is refused, since the editing rules
// take a byte with the high bit set as part of a two-byte character.
class Cp936Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace engcalc
