#pragma once
// How the program's start ends: without a window system it says so and fails before Qt is
// opened; a failure while the windows are built is reported and ends it with a failure status.

#include <functional>
#include <string>
#include <vector>

namespace engcalc {

// What the start reads of its environment to know which window system Qt would open.
struct DisplayEnvironment {
    std::string qpaPlatform;    // QT_QPA_PLATFORM: a platform name, or several separated by ";"
    std::string display;        // DISPLAY (X11)
    std::string waylandDisplay; // WAYLAND_DISPLAY
};

// Whether none of the platforms Qt would try can open a window: an X11 platform without a
// display, a Wayland one without a compositor's socket. Platforms that need no window system
// (offscreen, a frame buffer) always can. `arguments` are the program's, with Qt's own
// "-platform NAME" and "-display NAME" among them.
bool graphicalSessionMissing(const std::vector<std::string>& arguments,
                             const DisplayEnvironment& environment);

// The message for a start without a window system, in Chinese and English, one line each.
extern const char* const K_no_graphical_session;

// Runs the start (building the windows and the event loop) and returns its status: what the
// event loop returned, or 1 when an exception left the start, after `report` has shown its
// message (empty for an exception that is not a std::exception).
int runStart(const std::function<int()>& start,
             const std::function<void(const std::string&)>& report);

} // namespace engcalc
