#pragma once

class QByteArray;
class QPoint;
class QSize;
class QWidget;

namespace engcalc {

// Keeps a top-level window wholly on the available area of its screen (panels excluded):
// every time it is shown, and once more when the window manager has told the size of its
// frame, the frame is shrunk to the area where the window can be made smaller, then moved the
// least distance that makes it fit (fitOnScreen). A position that fits, whether built in or
// restored, stays exactly where it is, and so does a place the user has dragged the window to.
// A window other than the calculator ("Form1") that no session put back opens beside the
// calculator the first time it is shown (besideTheCalculator).
void keepOnScreen(QWidget* window);

// A window beside the calculator (closing the calculator ends the program, closing this one
// does not), opened at `size` or at nine tenths of a smaller screen, and kept on screen.
void openBesideTheCalculator(QWidget* window, const QSize& size);

// Puts a window back where a session left it, before it is first shown: its frame's top-left
// corner where the frame was, its client area at the size it had, both no larger than the
// available area of the screen it goes to. `geometry` is what QWidget::saveGeometry gave; in a
// form that is not known it goes to QWidget::restoreGeometry as it stands.
void restoreKeptPlace(QWidget* window, const QByteArray& geometry);
// What QWidget::saveGeometry gives, with the frame as the screen shows it where Qt has not
// learnt it (shownFrameGeometry): the place restoreKeptPlace puts the window back to.
QByteArray keptGeometry(const QWidget* window);
// The same for the frame's top-left corner alone.
void restoreKeptPosition(QWidget* window, const QPoint& frameTopLeft);

} // namespace engcalc
