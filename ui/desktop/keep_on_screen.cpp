#include "keep_on_screen.h"

#include <QApplication>
#include <QDataStream>
#include <QEvent>
#include <QIODevice>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <optional>
#include <vector>

#include "window_frame.h"
#include "window_placement.h"

namespace engcalc {

namespace {

ScreenRect screenRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

QRect qRect(const ScreenRect& r) {
    return {r.left, r.top, r.width, r.height};
}

// How far Qt takes the client area to lie inside the frame: a move places the client area
// that far from the point given.
QPoint qtFrameOffset(const QWidget* w) {
    return w->geometry().topLeft() - w->frameGeometry().topLeft();
}

// The available area of the screen a frame belongs to; nothing without a screen.
std::optional<QRect> availableAreaFor(const QRect& frame) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) {
        return std::nullopt;
    }
    std::vector<ScreenRect> areas;
    std::size_t primary = 0;
    for (QScreen* s : screens) {
        if (s == QGuiApplication::primaryScreen()) {
            primary = areas.size();
        }
        areas.push_back(screenRect(s->geometry()));
    }
    return screens[static_cast<qsizetype>(screenOfFrame(screenRect(frame), areas, primary))]
        ->availableGeometry();
}

// The smallest client area a window's layout and size limits allow.
QSize smallestSize(const QWidget* window) {
    return window->minimumSize().expandedTo(window->minimumSizeHint());
}

// The calculator's window, when it is on screen and `window` is another one.
const QWidget* shownCalculator(const QWidget* window) {
    if (window->objectName() == QLatin1String("Form1")) {
        return nullptr;
    }
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("Form1") && top->isVisible()) {
            return top;
        }
    }
    return nullptr;
}

class OnScreenKeeper : public QObject {
public:
    explicit OnScreenKeeper(QWidget* window) : QObject(window), window_(window) {
        setObjectName(name());
        window->installEventFilter(this);
        // The window manager may declare the frame after every event of the window is past.
        watchDeclaredFrame(window, [keeper = QPointer<OnScreenKeeper>(this)] {
            if (keeper) {
                keeper->refitSoon();
            }
        });
    }

    static QString name() { return QStringLiteral("OnScreenKeeper"); }

    // A session put the window back: it opens there, not beside the calculator.
    void putBack() { putBack_ = true; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && (shown_ || event->type() == QEvent::Show)) {
            switch (event->type()) {
            case QEvent::Show:
                beside_ = !shown_ && !putBack_ && shownCalculator(window_);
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
                // window over an edge or onto the calculator, and the first fit placed it
                // without one: fit the place asked for again, once this event is through.
                if (shownFrameMargins(window_) != margins_) {
                    refitSoon();
                }
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    // The place asked for fitted again with the frame now known, once the event at hand is
    // through.
    void refitSoon() {
        if (refitPending_ || !shown_) {
            return;
        }
        refitPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                refitPending_ = false;
                fit();
                if (!margins_.isNull()) {
                    beside_ = false;
                }
            },
            Qt::QueuedConnection);
    }

    void fit() {
        margins_ = shownFrameMargins(window_);
        // A maximized window is the window manager's to place.
        if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
            return;
        }
        // Until the window manager has framed the window, its frame is taken to be the
        // calculator's, and a move places the client area, not the frame.
        QMargins frame = margins_;
        const QWidget* calculator = shownCalculator(window_);
        if (frame.isNull() && calculator) {
            frame = shownFrameMargins(calculator);
        }
        if (beside_ && calculator) {
            const QRect at = shownFrameGeometry(calculator);
            if (const auto area = availableAreaFor(at)) {
                const QSize size = window_->size().grownBy(frame);
                requested_ = qRect(besideTheCalculator(screenRect(at), size.width(), size.height(),
                                                       screenRect(*area)))
                                 .topLeft();
            }
        }
        const QRect asked(requested_, window_->size().grownBy(frame));
        const auto area = availableAreaFor(asked);
        if (!area) {
            return;
        }
        // A size kept on a larger screen: the window as large as the area, where it can be
        // made smaller.
        const ScreenRect shrunk = shrunkToArea(screenRect(asked), screenRect(*area));
        const QSize smaller =
            QSize(shrunk.width, shrunk.height).shrunkBy(frame).expandedTo(smallestSize(window_));
        if (smaller != window_->size()) {
            window_->resize(smaller);
        }
        const QSize size = window_->size().grownBy(frame);
        const ScreenRect fitted = fitOnScreen(
            {requested_.x(), requested_.y(), size.width(), size.height()}, screenRect(*area));
        // A window placed beside the calculator is told its place even where it stands
        // already: one without a place of its own would be placed by the window manager.
        const QPoint to(fitted.left, fitted.top);
        const QPoint at =
            margins_.isNull() ? window_->pos() : shownFrameGeometry(window_).topLeft();
        if (to != at || beside_) {
            window_->move(to + QPoint(frame.left(), frame.top()) - qtFrameOffset(window_));
        }
    }

    QWidget* window_;
    bool shown_ = false;   // the frame's moves before the first show are the platform's own
    bool putBack_ = false; // a session gave the window its place
    bool beside_ = false;  // opening beside the calculator until the frame is known
    bool refitPending_ = false;
    QPoint requested_; // the frame's place when the window was shown
    QMargins margins_;
};

OnScreenKeeper* keeperOf(QWidget* window) {
    return dynamic_cast<OnScreenKeeper*>(
        window->findChild<QObject*>(OnScreenKeeper::name(), Qt::FindDirectChildrenOnly));
}

// What QWidget::saveGeometry keeps: the frame, the client area in the normal state and in
// the state it was left in, and whether it was maximized.
struct SavedGeometry {
    QRect frame;
    QRect normal;
    QRect client;
    bool maximized = false;
};

std::optional<SavedGeometry> readSavedGeometry(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    in >> magic >> major >> minor;
    if (magic != 0x1D9D0CB || major < 1 || major > 3) {
        return std::nullopt;
    }
    SavedGeometry saved;
    qint32 screen = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    in >> saved.frame >> saved.normal >> screen >> maximized >> fullScreen;
    if (major > 1 || minor > 0) {
        qint32 screenWidth = 0;
        in >> screenWidth;
    }
    saved.client = saved.normal;
    if (major > 2) {
        in >> saved.client;
    }
    saved.maximized = maximized != 0;
    // Before version 3 a maximized window's frame tells nothing of its normal frame's edges.
    if (saved.maximized && major < 3) {
        return std::nullopt;
    }
    if (in.status() != QDataStream::Ok || !saved.frame.isValid() || !saved.client.isValid() ||
        !saved.normal.isValid() || fullScreen != 0) {
        return std::nullopt;
    }
    return saved;
}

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

void restoreKeptPlace(QWidget* window, const QByteArray& geometry) {
    const std::optional<SavedGeometry> saved = readSavedGeometry(geometry);
    if (!saved) {
        window->restoreGeometry(geometry);
        if (OnScreenKeeper* keeper = keeperOf(window)) {
            keeper->putBack();
        }
        return;
    }
    // Moved before it exists, a window's place is its frame's; the frame's edges as they were.
    const QMargins edges(saved->client.left() - saved->frame.left(),
                         saved->client.top() - saved->frame.top(),
                         saved->frame.right() - saved->client.right(),
                         saved->frame.bottom() - saved->client.bottom());
    const QRect frame = saved->maximized
                            ? QRect(saved->normal.topLeft() - QPoint(edges.left(), edges.top()),
                                    saved->normal.size().grownBy(edges))
                            : saved->frame;
    QRect shrunk = frame;
    if (const auto area = availableAreaFor(frame)) {
        shrunk = qRect(shrunkToArea(screenRect(frame), screenRect(*area)));
    }
    window->resize(shrunk.size().shrunkBy(edges).expandedTo(smallestSize(window)));
    restoreKeptPosition(window, shrunk.topLeft());
    if (saved->maximized && !(window->minimumSize() == window->maximumSize())) {
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    }
}

QByteArray keptGeometry(const QWidget* window) {
    QByteArray bytes = window->saveGeometry();
    const QRect shown = shownFrameGeometry(window);
    if (shown == window->frameGeometry() || !readSavedGeometry(bytes)) {
        return bytes;
    }
    // The frame stands first, after the mark and the version.
    QDataStream out(&bytes, QIODevice::ReadWrite);
    out.setVersion(QDataStream::Qt_4_0);
    constexpr qint64 K_frame_at = sizeof(quint32) + 2 * sizeof(quint16);
    out.device()->seek(K_frame_at);
    out << shown;
    return bytes;
}

void restoreKeptPosition(QWidget* window, const QPoint& frameTopLeft) {
    window->move(frameTopLeft);
    if (OnScreenKeeper* keeper = keeperOf(window)) {
        keeper->putBack();
    }
}

} // namespace engcalc
