#pragma once
// The width of the widest of many lines without shaping each one: a long history is measured
// at start in a few milliseconds instead of a tenth of a second.

#include <QStringList>

class QFont;
class QPaintDevice;

namespace engcalc {

// The largest horizontal advance of the lines in the font, as QFontMetrics measures each. The
// lines are estimated from the advances of their characters and the kerning of their ASCII
// pairs; the widest few by that estimate are then measured exactly.
int widestLineWidth(const QFont& font, QPaintDevice* device, const QStringList& lines);

} // namespace engcalc
