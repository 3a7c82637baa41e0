#include "window_manager_close.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include "x11_atom.h"

namespace engcalc {

namespace {

// Whether a modal window on screen takes the input from `window`: an application-modal one
// always, a window-modal one when `window` is among its owners.
bool blockedByAModalWindow(const QWindow* window) {
    for (const QWindow* shown : QGuiApplication::topLevelWindows()) {
        if (shown == window || !shown->isVisible() || !shown->isModal()) {
            continue;
        }
        if (shown->modality() == Qt::ApplicationModal) {
            return true;
        }
        for (const QWindow* owner = shown->transientParent(); owner;
             owner = owner->transientParent()) {
            if (owner == window) {
                return true;
            }
        }
    }
    return false;
}

class CloseUnderModalWindows : public QObject, public QAbstractNativeEventFilter {
public:
    CloseUnderModalWindows(QWidget* window, xcb_connection_t* connection)
        : QObject(window), window_(window), protocols_(x11Atom(connection, "WM_PROTOCOLS")),
          deleteWindow_(x11Atom(connection, "WM_DELETE_WINDOW")) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~CloseUnderModalWindows() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    CloseUnderModalWindows(const CloseUnderModalWindows&) = delete;
    CloseUnderModalWindows& operator=(const CloseUnderModalWindows&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || !window_ || !window_->windowHandle()) {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
            return false;
        }
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (client->format != 32 || client->type != protocols_ ||
            client->data.data32[0] != deleteWindow_ || client->window != window_->winId() ||
            !blockedByAModalWindow(window_->windowHandle())) {
            return false;
        }
        // Once the toolkit is through with this event: the modal window goes with its owner.
        QMetaObject::invokeMethod(
            window_,
            [window = window_] {
                if (window) {
                    window->close();
                }
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    QPointer<QWidget> window_;
    xcb_atom_t protocols_;
    xcb_atom_t deleteWindow_;
};

} // namespace

void closeAlsoUnderModalWindows(QWidget* window) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
        return;
    }
    new CloseUnderModalWindows(window, x11->connection());
}

} // namespace engcalc
