#pragma once
// Section properties of the round tube and of the rectangular tube with rounded corners.

#include <vector>

#include "property_row.h"

namespace engcalc {

// Outer diameter D and wall thickness t (mm): 8 rows, area to iy, no surface row.
std::vector<PropertyValue> RoundTubeProperties(double D, double t);

// Outer height H, outer width B, wall thickness t and inner corner radius r (mm); the outer
// corners have the concentric radius t + r. 9 rows, area to iy.
std::vector<PropertyValue> RectTubeProperties(double H, double B, double t, double r);

} // namespace engcalc
