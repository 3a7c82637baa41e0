/*
 * Catches the copy keys of one control in an event filter and runs the given command instead. The
 * filter is a child of the control, which therefore deletes it.
 */
#include "copy_key.h"

#include <QKeyEvent>
#include <QWidget>

#include "error_report.h"

namespace engcalc {
namespace {

class CopyKeyFilter : public QObject {
public:
    CopyKeyFilter(QWidget* control, std::function<void()> copy)
        : QObject(control), control_(control), copy_(std::move(copy)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched != control_ || (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Copy)) {
            return false;
        }
        // The override keeps a window shortcut from taking the keys; the press then copies.
        key->accept();
        // One keystroke can arrive as an override and then as a press; running the command on the
        // press alone copies once.
        if (type == QEvent::KeyPress) {
            runGuarded(control_, copy_);
        }
        // True ends the event here, so the control's own copy does not follow.
        return true;
    }

private:
    QWidget* control_;
    std::function<void()> copy_;
};

} // namespace

void onCopyKey(QWidget* control, std::function<void()> copy) {
    control->installEventFilter(new CopyKeyFilter(control, std::move(copy)));
}

} // namespace engcalc
