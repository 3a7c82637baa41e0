#include "program_windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

ProgramWindows::ProgramWindows(qint64 pid, Listing listing)
    : pid_(pid), listing_(listing), display_(XOpenDisplay(nullptr)) {
    // A window may go between listing it and looking at it.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

ProgramWindows::~ProgramWindows() {
    if (display_) {
        XCloseDisplay(display_);
    }
}

std::vector<Window> ProgramWindows::shown(bool owned) const {
    std::vector<Window> found;
    for (const Window w : listed()) {
        XWindowAttributes attributes{};
        Window owner = 0;
        if (ours(w) && XGetWindowAttributes(display_, w, &attributes) &&
            attributes.map_state == IsViewable && !attributes.override_redirect &&
            (XGetTransientForHint(display_, w, &owner) != 0) == owned) {
            found.push_back(w);
        }
    }
    return found;
}

bool ProgramWindows::menuShown() const {
    for (const Window w : rootChildren()) {
        XWindowAttributes attributes{};
        if (ours(w) && XGetWindowAttributes(display_, w, &attributes) &&
            attributes.override_redirect && attributes.map_state == IsViewable) {
            return true;
        }
    }
    return false;
}

QPoint ProgramWindows::clientOrigin(Window w) const {
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y};
}

QPoint ProgramWindows::frameOrigin(Window w) const {
    const std::vector<unsigned long> edges = cardinals(w, "_NET_FRAME_EXTENTS");
    const QPoint client = clientOrigin(w);
    return edges.size() == 4
               ? client - QPoint(static_cast<int>(edges[0]), static_cast<int>(edges[2]))
               : client;
}

QString ProgramWindows::windowClass(Window w) const {
    XClassHint hint{};
    if (!XGetClassHint(display_, w, &hint)) {
        return {};
    }
    const QString name = QString::fromLocal8Bit(hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return name;
}

void ProgramWindows::close(Window w) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, w, False, NoEventMask, &event);
    XFlush(display_);
}

void ProgramWindows::closeByWindowManager(Window w) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(display_, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2; // asked by the user's own tool
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
}

std::vector<Window> ProgramWindows::listed() const {
    if (listing_ == Listing::RootChildren) {
        return rootChildren();
    }
    std::vector<Window> clients;
    for (const unsigned long w : cardinals(DefaultRootWindow(display_), "_NET_CLIENT_LIST")) {
        clients.push_back(static_cast<Window>(w));
    }
    return clients;
}

std::vector<Window> ProgramWindows::rootChildren() const {
    std::vector<Window> found;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XSync(display_, False);
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
        found.assign(children, children + count);
        XFree(children);
    }
    return found;
}

std::vector<unsigned long> ProgramWindows::cardinals(Window w, const char* property) const {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    XSync(display_, False);
    if (XGetWindowProperty(display_, w, XInternAtom(display_, property, False), 0, 1024, False,
                           AnyPropertyType, &type, &format, &items, &after, &data) == Success &&
        data) {
        if (format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            values.assign(longs, longs + items);
        }
        XFree(data);
    }
    return values;
}

bool ProgramWindows::ours(Window w) const {
    const std::vector<unsigned long> pid = cardinals(w, "_NET_WM_PID");
    return pid.size() == 1 && static_cast<qint64>(pid.front()) == pid_;
}
