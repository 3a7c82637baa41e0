#include "keep_on_screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "window_placement.h"

namespace engcalc {

namespace {

ScreenRect screenRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// The frame's thickness on each side, as far as the window system has told it.
QMargins frameMargins(const QWidget* w) {
    const QRect frame = w->frameGeometry();
    const QRect client = w->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

class OnScreenKeeper : public QObject {
public:
    explicit OnScreenKeeper(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && (shown_ || event->type() == QEvent::Show)) {
            switch (event->type()) {
            case QEvent::Show:
                shown_ = true;
                requested_ = window_->pos();
                fit();
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Paint:
            case QEvent::WindowActivate:
                // The window manager tells the frame only once the window is mapped, and the
                // client area need not move when it does. A frame learnt then can push the
                // window over an edge, and the first fit placed it without one: fit the place
                // asked for again, once this event is through.
                if (!refitPending_ && frameMargins(window_) != margins_) {
                    refitPending_ = true;
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            refitPending_ = false;
                            fit();
                        },
                        Qt::QueuedConnection);
                }
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    void fit() {
        margins_ = frameMargins(window_);
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.isEmpty()) {
            return;
        }
        std::vector<ScreenRect> areas;
        std::size_t primary = 0;
        for (QScreen* s : screens) {
            if (s == QGuiApplication::primaryScreen()) {
                primary = areas.size();
            }
            areas.push_back(screenRect(s->geometry()));
        }
        const QSize size = window_->frameGeometry().size();
        const ScreenRect frame{requested_.x(), requested_.y(), size.width(), size.height()};
        QScreen* screen = screens[static_cast<qsizetype>(screenOfFrame(frame, areas, primary))];
        const ScreenRect fitted = fitOnScreen(frame, screenRect(screen->availableGeometry()));
        if (QPoint(fitted.left, fitted.top) != window_->pos()) {
            window_->move(fitted.left, fitted.top);
        }
    }

    QWidget* window_;
    bool shown_ = false; // the frame's moves before the first show are the platform's own
    bool refitPending_ = false;
    QPoint requested_; // the frame's place when the window was shown
    QMargins margins_;
};

} // namespace

void keepOnScreen(QWidget* window) {
    new OnScreenKeeper(window);
}

void openBesideTheCalculator(QWidget* window, const QSize& size) {
    window->setAttribute(Qt::WA_QuitOnClose, false);
    QSize opened = size;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        opened = opened.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    window->resize(opened);
    keepOnScreen(window);
}

} // namespace engcalc
