#pragma once
// Section properties of a flat deck plate with a bent rib of constant thickness welded below
// it: the lowercase t (a J-shaped rib) and the closed U (a trapezoidal rib).

#include <vector>

#include "property_row.h"
#include "spandrel.h"

namespace engcalc {

// Plate B1 × d; rib t thick with a long leg of outer height H, a bottom of outer width B2, a
// short leg of height h and the inner bend radius r (mm): 10 rows, then the principal axes'
// 8 (6 when the short leg is lower than the bend, h < t + r, and no outline is drawn), the
// angle in degrees when flagRad is 0, radians when 1. A symmetric shape (no plate and legs of
// one height, or no rib thickness) has x and y for its axes and lists only the 10.
std::vector<PropertyValue> LowercaseTProperties(double B1, double d, double H, double B2, double h,
                                                double t, double r, int flagRad = 0);

// The slope of the closed U's sides (horizontal run per unit of height) and the factors of
// its bend spandrels. They need only H, B2 and B3, and are found before the dimensions are
// judged, so a U without height fails here.
struct ClosedUBend {
    double slope = 0;
    ObliqueSpandrel spandrel;
};
ClosedUBend closedUBendOf(double H, double B2, double B3);

// Plate B1 × d; rib H high below the plate, B2 wide at the plate and B3 at the bottom, t thick,
// inner bend radius r (mm): 10 rows. `bend` is closedUBendOf(H, B2, B3).
std::vector<PropertyValue> ClosedUProperties(const ClosedUBend& bend, double B1, double d, double H,
                                             double B2, double B3, double t, double r);
std::vector<PropertyValue> ClosedUProperties(double B1, double d, double H, double B2, double B3,
                                             double t, double r);

} // namespace engcalc
