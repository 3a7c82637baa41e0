#include "qt_text.h"

#include <QLineEdit>

#include "char_units.h"
#include "codec.h"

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

bool writeEdit(QLineEdit& edit, const EditOutcome& outcome) {
    const QString s = toQString(outcome.text);
    if (s.size() > edit.maxLength()) {
        return false;
    }
    edit.setText(s);
    focusEditAt(edit, outcome.caret);
    return true;
}

void focusEditAt(QLineEdit& edit, std::size_t bytes) {
    edit.setFocus(Qt::OtherFocusReason);
    edit.deselect();
    edit.setCursorPosition(unitOffset(edit.text(), bytes));
}

QLineEdit* newCp936Edit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(K_edit_max_length);
    edit->setValidator(new Cp936Validator(edit));
    return edit;
}

QValidator::State Cp936Validator::validate(QString& input, int&) const {
    // One conversion of the whole text: the validator runs at every keystroke.
    const auto text = toText(input);
    if (!text) {
        return Invalid;
    }
    for (std::size_t i = 0; i < text->size(); i += unitLength(*text, i)) {
        if (static_cast<unsigned char>((*text)[i]) == 0x80) {
            return Invalid;
        }
    }
    return Acceptable;
}

} // namespace engcalc
