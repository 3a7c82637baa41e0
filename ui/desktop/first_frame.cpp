#include "first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace engcalc {

namespace {

class FirstFrameWatch : public QObject {
    Q_OBJECT
public:
    FirstFrameWatch(QWindow* window, std::function<void()> work)
        : QObject(window), work_(std::move(work)) {
        window->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { run(); });
    }

    void run() {
        if (work_) {
            std::exchange(work_, nullptr)();
            deleteLater();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The frame is painted and flushed while the expose event is handled: what is queued
        // now runs after it.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void AfterFirstFrame(QWidget* window, std::function<void()> work) {
    window->winId(); // the native window, whose expose events tell of the first frame
    new FirstFrameWatch(window->windowHandle(), std::move(work));
}

void FinishFirstFrameWork(QWidget* window) {
    if (QWindow* handle = window->windowHandle()) {
        for (FirstFrameWatch* watch :
             handle->findChildren<FirstFrameWatch*>(Qt::FindDirectChildrenOnly)) {
            watch->run();
        }
    }
}

} // namespace engcalc

#include "first_frame.moc"
