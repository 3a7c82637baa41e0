#pragma once
// The class of a rolled section for flexural buckling about each axis, GB 50017-2017 tables
// 7.2.1-1 and 7.2.1-2, and the curve of appendix D a class stands for in a grade.

#include <string_view>

#include "materials.h"
#include "rolled_size.h"
#include "stability.h"

namespace engcalc {

// As the tables list them: a, a*, b, b*, c, d.
enum class BucklingClass { A, AStar, B, BStar, C, D };

// 表7.2.1-1 注1: a* is b for Q235 and a for the higher grades, b* is c for Q235 and b for the
// higher grades.
BucklingCurve curveOf(BucklingClass listed, SteelGrade grade);

// The classes of a rolled size about its x and y axes; an angle's about both principal axes.
struct AxisClasses {
    BucklingClass x = BucklingClass::B;
    BucklingClass y = BucklingClass::B;
};
// 表7.2.1-1: I-beams x a, y b; HW x a*, y b*; HM and HN x a, y b; channels b, b; angles a*.
// 表7.2.1-2: an I or H section with flanges of 40 mm or more, x b, y c.
AxisClasses bucklingClasses(const RolledSize& size);
inline constexpr double K_thick_flange = 40; // mm

// The line of the tables a size is classed by, as the sheet names it (UTF-8).
std::string_view bucklingClassRow(const RolledSize& size);

// "a", "a*", …; "a", "b", "c", "d" (ASCII).
std::string_view bucklingClassName(BucklingClass listed);
std::string_view bucklingCurveName(BucklingCurve curve);

} // namespace engcalc
