#pragma once
// Work a window's first frame does not need, done as soon as that frame is on the screen.

#include <functional>

class QWidget;

namespace engcalc {

// Runs `work` once from the event loop, after the shown `window` has drawn its first frame,
// or a second after the call when the window system has not exposed the window by then (a
// window started minimized).
void AfterFirstFrame(QWidget* window, std::function<void()> work);

} // namespace engcalc
