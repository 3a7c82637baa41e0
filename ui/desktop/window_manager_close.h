#pragma once

class QWidget;

namespace engcalc {

// The window manager's close of `window` (its close button, Alt+F4, a task bar's "close")
// closes it also while a message or a file dialog over it is open: the toolkit drops a close
// asked for a window that a modal one blocks. Only the X11 platform has such a close to see.
void closeAlsoUnderModalWindows(QWidget* window);

} // namespace engcalc
