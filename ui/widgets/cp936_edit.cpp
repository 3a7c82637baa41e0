#include "cp936_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "qt_text.h"

namespace engcalc {

Cp936Edit::Cp936Edit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(K_edit_max_length);
    setValidator(new Cp936Validator(this));
}

void Cp936Edit::pasteText(const QString& s) {
    if (isReadOnly()) {
        return;
    }
    const auto pasted = pasteOverSelection(readEdit(*this), s.toStdString());
    if (!pasted) {
        emit pasteRefused(pasted.fault());
        return;
    }
    applyEdit(*this, pasted.value());
}

void Cp936Edit::addContextCommand(QAction* command) {
    commands_.append(command);
}

void Cp936Edit::pasteClipboard() {
    pasteText(QGuiApplication::clipboard()->text());
}

void Cp936Edit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Cp936Edit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The standard menu's paste command, known by its caption ("粘贴(&P)" in Chinese), its
    // shortcut after a tab.
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) {
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, &Cp936Edit::pasteClipboard);
        }
    }
    if (!commands_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(commands_);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void Cp936Edit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the text selected anywhere on the desktop, where the desktop
    // keeps one.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void Cp936Edit::dropEvent(QDropEvent* event) {
    // Text moved within the edit is the edit's own and holds; text from elsewhere is pasted
    // where it is dropped.
    if (event->source() == this || isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    pasteText(event->mimeData()->text());
    setFocus(Qt::MouseFocusReason);
}

} // namespace engcalc
