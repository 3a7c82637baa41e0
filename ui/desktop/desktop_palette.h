#pragma once
// The desktop's palette as the colour rules read it, and a window that follows it.

#include <QColor>
#include <functional>

#include "desktop_colours.h"

class QPalette;
class QWidget;

namespace engcalc {

PaletteColours paletteColours(const QPalette& palette);
QColor toQColor(Rgb c);

// Calls `recolour` with the desktop's palette for `window` now, and again whenever the
// desktop's colours change while the program runs (another theme or colour scheme chosen, or a
// palette set on the application), so that the window's own colours follow at once.
void followDesktopPalette(QWidget* window, std::function<void(const QPalette&)> recolour);

} // namespace engcalc
