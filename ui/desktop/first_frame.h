#pragma once
// Work a window's first frame does not need, done as soon as that frame is on the screen.

#include <functional>

class QWidget;

namespace engcalc {

// Runs `work` once from the event loop, after the shown `window` has drawn its first frame,
// or a second after the call when the window system has not exposed the window by then (a
// window started minimized).
void AfterFirstFrame(QWidget* window, std::function<void()> work);

// Runs the work put off for `window` now, when it has not run yet: a command that needs it is
// not held back until the first frame, nor dropped.
void FinishFirstFrameWork(QWidget* window);

} // namespace engcalc
