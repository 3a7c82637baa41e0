#pragma once

class QWidget;

namespace engcalc {

// Keeps a top-level window wholly on the available area of its screen (panels excluded):
// every time it is shown, and once more when the window manager has told the size of its
// frame, the frame is moved the least distance that makes it fit (fitOnScreen). A position
// that fits, whether built in or restored, stays exactly where it is, and so does a place the
// user has dragged the window to.
void keepOnScreen(QWidget* window);

} // namespace engcalc
