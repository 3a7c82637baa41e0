#pragma once
// Section properties of the shapes put together from sharp-cornered plates: the I shape, the
// channel and the inverted T.

#include <vector>

#include "property_row.h"

namespace engcalc {

// Total height H, top flange B1 × d1, bottom flange B2 × d2, web thickness t (mm): 11 rows.
std::vector<PropertyValue> IShapeProperties(double H, double B1, double d1, double B2, double d2,
                                            double t);

// As the I shape, with the flanges reaching right from the back of the web, their widths
// including the web: 13 rows, and the 8 of the principal axes when the flanges differ (the
// angle in degrees when flagRad is 0, radians when 1).
std::vector<PropertyValue> ChannelProperties(double H, double B1, double d1, double B2, double d2,
                                             double t, int flagRad = 0);

// Total height H, bottom flange B × d, web thickness t (mm): 11 rows.
std::vector<PropertyValue> InvertedTProperties(double H, double B, double d, double t);

} // namespace engcalc
