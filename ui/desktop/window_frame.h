#pragma once

#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

namespace engcalc {

// The frame the window manager has put around a top-level window, as the screen shows it.
// Qt learns a frame from a configure event that follows the reparenting; on a busy X server
// none may come, or one that gives a frame smaller than the window. The window then seems to
// have no frame: a window placed beside it lands on its title bar, its kept place creeps by a
// title bar at every start. Where the window manager declares the frame (_NET_FRAME_EXTENTS on
// X11) of a watched window, that is the frame; elsewhere Qt's, where it is one.
QMargins shownFrameMargins(const QWidget* window);
QRect shownFrameGeometry(const QWidget* window);

// Watches the frame the window manager declares for `window`: `changed` is called each time
// it declares another (on X11 only). The watch ends with the window.
void watchDeclaredFrame(QWidget* window, std::function<void()> changed);

} // namespace engcalc
