#pragma once
// The property list of a catalog size, as the section data dialog shows it.

#include <vector>

#include "catalogs.h"
#include "property_row.h"

namespace engcalc {

// The flange slope of I-beams: the double nearest to 1/6.
inline constexpr double K_ibeam_slope = 1.0 / 6;
// The flange slope of channels.
inline constexpr double K_channel_slope = 0.1;

// The principal-axis angle in degrees: (α·180)·(1/π) formed in extended precision, with 1/π
// the extended value nearest to the reciprocal of the 64-bit π.
double principalAngleDegrees(double alphaRadians);

// The property values of a rolled family for one row of the section working table, in listed
// order: 18 for angles (the principal-axis angle last, in degrees when flagRad is 0, radians
// when 1), 10 for channels, 9 for I-beams and H-beams. Nothing for the custom type.
std::vector<PropertyValue> RolledSteelProperties(SectionFamily family, const SectionRowValues& row,
                                                 int flagRad);

} // namespace engcalc
