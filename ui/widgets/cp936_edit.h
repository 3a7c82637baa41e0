#pragma once
// An edit of code page 936 text whose every paste, by key, menu, middle button or drop from
// another program, follows the paste rules: the text cleaned of what other programs add, put
// in as one undo step, or refused whole with the reason, never cut or dropped without a word.

#include <QLineEdit>
#include <QList>

#include "pasted_text.h"

class QAction;

namespace engcalc {

class Cp936Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Cp936Edit(QWidget* parent = nullptr);

    // `s` over the selection by the paste rules; the edit stays as it is when they refuse it.
    void pasteText(const QString& s);
    // A command of the window, offered after the standard edit commands of the context menu.
    void addContextCommand(QAction* command);

signals:
    // A paste left the edit as it was, for this reason.
    void pasteRefused(engcalc::PasteFault fault);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void pasteClipboard();

    QList<QAction*> commands_;
};

} // namespace engcalc
