#pragma once
// The windows of the running program on the X display, found by the process id its toolkit
// stores on them (_NET_WM_PID), and the requests a window manager or a frame's close button
// sends them.

#include <QPoint>
#include <QString>
#include <X11/Xlib.h>
#include <vector>

class ProgramWindows {
public:
    // Where the program's top-level windows are listed: without a window manager they are the
    // root window's children; under one, the root's children are its frames and its list
    // (_NET_CLIENT_LIST) holds the windows themselves.
    enum class Listing { RootChildren, WindowManager };

    ProgramWindows(qint64 pid, Listing listing);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    bool connected() const { return display_ != nullptr; }

    // The shown top-level windows: the main window has no owner, a message or a file dialog
    // has one.
    std::vector<Window> shown(bool owned) const;

    // Whether a menu of the program is open: a shown window of its own that no window manager
    // manages.
    bool menuShown() const;

    // The client area's top-left corner on the screen.
    QPoint clientOrigin(Window w) const;
    // The frame's top-left corner, by the frame's edges the window manager tells.
    QPoint frameOrigin(Window w) const;

    // The class part of the window's WM_CLASS, by which a launcher links it to its entry.
    QString windowClass(Window w) const;

    // What the close button of a window's frame sends.
    void close(Window w) const;
    // What a task bar or the title bar's close button asks of the window manager.
    void closeByWindowManager(Window w) const;

private:
    std::vector<Window> listed() const;
    std::vector<Window> rootChildren() const;
    std::vector<unsigned long> cardinals(Window w, const char* property) const;
    bool ours(Window w) const;

    qint64 pid_;
    Listing listing_;
    Display* display_;
};
