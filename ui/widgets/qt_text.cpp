#include "qt_text.h"

#include <QLineEdit>
#include <algorithm>

#include "codec.h"
#include "cp936_edit.h"
#include "pasted_text.h"

namespace engcalc {

QString toQString(const Text& text) {
    return QString::fromStdString(toUtf8(text));
}

std::optional<Text> toText(const QString& s) {
    return toCp936(s.toStdString());
}

Text toTextLossy(const QString& s) {
    if (auto text = toText(s)) {
        return *std::move(text);
    }
    Text out;
    for (const char32_t c : s.toStdU32String()) {
        const auto one = toCp936(QString::fromUcs4(&c, 1).toStdString());
        out += one ? *one : Text("?");
    }
    return out;
}

namespace {

// Bytes of one UTF-16 unit in code page 936; an edit character is one or two bytes.
std::size_t unitBytes(QChar c) {
    return c.unicode() < 0x80 ? 1 : 2;
}

} // namespace

std::size_t byteOffset(const QString& s, int units) {
    std::size_t bytes = 0;
    const int end = std::min<int>(units, static_cast<int>(s.size()));
    for (int i = 0; i < end; ++i) {
        bytes += unitBytes(s[i]);
    }
    return bytes;
}

int unitOffset(const QString& s, std::size_t bytes) {
    std::size_t at = 0;
    int i = 0;
    while (i < s.size() && at < bytes) {
        at += unitBytes(s[i]);
        ++i;
    }
    return i;
}

EditState readEdit(const QLineEdit& edit) {
    const QString s = edit.text();
    EditState state;
    state.text = toTextLossy(s);
    if (edit.hasSelectedText()) {
        const int start = edit.selectionStart();
        const int length = static_cast<int>(edit.selectedText().size());
        state.caret = byteOffset(s, start);
        state.selection = byteOffset(s, start + length) - state.caret;
    } else {
        state.caret = byteOffset(s, edit.cursorPosition());
    }
    return state;
}

namespace {

// Ends the edit's current undo step: the edit closes a step whenever its caret moves, so the
// caret goes away and comes back. An empty edit has no other place for its caret.
void closeUndoStep(QLineEdit& edit) {
    const int at = edit.cursorPosition();
    const int away = at > 0 ? 0 : static_cast<int>(edit.text().size());
    if (away != at) {
        edit.setCursorPosition(away);
        edit.setCursorPosition(at);
    }
}

} // namespace

void applyEdit(QLineEdit& edit, const EditOutcome& outcome) {
    const QString before = edit.text();
    const QString after = toQString(outcome.text);
    // Only the part that changed is replaced, so that the step the edit keeps for undo stays
    // as small as the change in a long expression.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head]) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    closeUndoStep(edit);
    if (before != after) {
        edit.setSelection(static_cast<int>(head), static_cast<int>(before.size() - head - tail));
        edit.insert(after.mid(head, after.size() - head - tail));
    }
    edit.deselect();
    edit.setCursorPosition(unitOffset(after, outcome.caret));
    closeUndoStep(edit);
}

bool writeEdit(QLineEdit& edit, const EditOutcome& outcome) {
    if (toQString(outcome.text).size() > edit.maxLength()) {
        return false;
    }
    applyEdit(edit, outcome);
    focusEditAt(edit, outcome.caret);
    return true;
}

void focusEditAt(QLineEdit& edit, std::size_t bytes) {
    edit.setFocus(Qt::OtherFocusReason);
    edit.deselect();
    edit.setCursorPosition(unitOffset(edit.text(), bytes));
}

QLineEdit* newCp936Edit(QWidget* parent) {
    return new Cp936Edit(parent);
}

QValidator::State Cp936Validator::validate(QString& input, int&) const {
    // One conversion of the whole text: the validator runs at every keystroke.
    return editableText(input.toStdString()) ? Acceptable : Invalid;
}

} // namespace engcalc
