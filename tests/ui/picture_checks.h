#pragma once
// What a screenshot must show before it is worth keeping: something drawn, and a mark (the
// selection, the lightest size) where the window puts it. Each check returns the fault it
// found, or an empty text, so that the test asserts and its message says what is missing.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

namespace picture {

// The widget as it paints itself, one image pixel for each widget pixel.
QImage of(QWidget* widget);

// A fault when `area` of the image (all of it when empty) is one colour but for a few pixels:
// less than `share` of it differs from its commonest colour.
QString blankIn(const QImage& image, QRect area = {}, double share = 0.01);

// A fault when no pixel of `area` is within `tolerance` of `colour` on each channel.
QString lacksColour(const QImage& image, QRect area, const QColor& colour, int tolerance = 8);

} // namespace picture
