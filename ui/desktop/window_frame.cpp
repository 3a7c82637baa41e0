#include "window_frame.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <xcb/xcb.h>

#include "x11_atom.h"

namespace engcalc {

namespace {

// Qt's frame, where it is one: a side thinner than nothing is an answer from before the
// window manager reparented the window.
QMargins qtFrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const bool aFrame =
        margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
    return aFrame ? margins : QMargins();
}

// Left, right, top and bottom, as the window manager has set them on the client window;
// nothing where it has set none.
std::optional<QMargins> readDeclaredFrame(xcb_connection_t* connection, xcb_window_t window,
                                          xcb_atom_t extents) {
    constexpr uint32_t K_sides = 4;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, K_sides),
        nullptr);
    std::optional<QMargins> margins;
    if (reply && reply->format == 32 &&
        xcb_get_property_value_length(reply) == static_cast<int>(K_sides * sizeof(uint32_t))) {
        std::array<uint32_t, K_sides> sides{};
        std::memcpy(sides.data(), xcb_get_property_value(reply), sizeof sides);
        // A side wider than any screen is no frame's.
        static constexpr uint32_t K_widest_side = 1 << 15;
        const auto side = [](uint32_t v) { return static_cast<int>(std::min(v, K_widest_side)); };
        margins = QMargins(side(sides[0]), side(sides[2]), side(sides[1]), side(sides[3]));
    }
    std::free(reply);
    return margins;
}

class DeclaredFrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    DeclaredFrameWatch(QWidget* window, xcb_connection_t* connection, std::function<void()> changed)
        : QObject(window), window_(window), connection_(connection),
          extents_(x11Atom(connection, "_NET_FRAME_EXTENTS")), changed_(std::move(changed)) {
        setObjectName(name());
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~DeclaredFrameWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    DeclaredFrameWatch(const DeclaredFrameWatch&) = delete;
    DeclaredFrameWatch& operator=(const DeclaredFrameWatch&) = delete;

    static QString name() { return QStringLiteral("DeclaredFrameWatch"); }

    const std::optional<QMargins>& declared() const { return declared_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        // internalWinId: asking winId() of a window not yet made would make it.
        if (eventType != "xcb_generic_event_t" || extents_ == XCB_ATOM_NONE ||
            window_->internalWinId() == 0) {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        const auto client = static_cast<xcb_window_t>(window_->internalWinId());
        if (property->window != client || property->atom != extents_) {
            return false;
        }
        declared_ = property->state == XCB_PROPERTY_NEW_VALUE
                        ? readDeclaredFrame(connection_, client, extents_)
                        : std::nullopt;
        // Once the toolkit is through with this event.
        QMetaObject::invokeMethod(
            this, [this] { changed_(); }, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget* window_;
    xcb_connection_t* connection_;
    xcb_atom_t extents_;
    std::function<void()> changed_;
    std::optional<QMargins> declared_;
};

const DeclaredFrameWatch* watchOf(const QWidget* window) {
    return dynamic_cast<const DeclaredFrameWatch*>(
        window->findChild<QObject*>(DeclaredFrameWatch::name(), Qt::FindDirectChildrenOnly));
}

} // namespace

QMargins shownFrameMargins(const QWidget* window) {
    if (const DeclaredFrameWatch* watch = watchOf(window); watch && watch->declared()) {
        return *watch->declared();
    }
    return qtFrameMargins(window);
}

QRect shownFrameGeometry(const QWidget* window) {
    return window->geometry().marginsAdded(shownFrameMargins(window));
}

void watchDeclaredFrame(QWidget* window, std::function<void()> changed) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
        return;
    }
    new DeclaredFrameWatch(window, x11->connection(), std::move(changed));
}

} // namespace engcalc
