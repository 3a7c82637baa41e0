#pragma once

class QSize;
class QWidget;

namespace engcalc {

// Keeps a top-level window wholly on the available area of its screen (panels excluded):
// every time it is shown, and once more when the window manager has told the size of its
// frame, the frame is moved the least distance that makes it fit (fitOnScreen). A position
// that fits, whether built in or restored, stays exactly where it is, and so does a place the
// user has dragged the window to.
void keepOnScreen(QWidget* window);

// A window beside the calculator (closing the calculator ends the program, closing this one
// does not), opened at `size` or at nine tenths of a smaller screen, and kept on screen.
void openBesideTheCalculator(QWidget* window, const QSize& size);

} // namespace engcalc
