#pragma once
// The classes of a section's plates by their width-to-thickness ratio, GB 50017-2017 table
// 3.5.1, and what a class means for the plastic development factor γx.

#include <array>
#include <string_view>

namespace engcalc {

enum class SectionClass { S1, S2, S3, S4, S5 };

// The bounds of the classes S1 to S5 of one plate, as multiples of εk; the S5 bound is not
// scaled by the grade.
struct ClassBounds {
    std::array<double, 5> factors;
};

// 表3.5.1, 受弯构件: the flange outstand b/t and the web h0/tw of an I or H section.
inline constexpr ClassBounds K_bending_flange{{9, 11, 13, 15, 20}};
inline constexpr ClassBounds K_bending_web{{65, 72, 93, 124, 250}};

// The class of a ratio: the first class whose bound (× εk) it does not exceed; S5 past S4.
SectionClass classOf(double ratio, double epsK, const ClassBounds& bounds);

// The bound of a class for the grade: factor × εk (the S5 bound unscaled).
double classBound(SectionClass sectionClass, double epsK, const ClassBounds& bounds);

// GB 50017-2017 6.1.2: γx = 1.05 for S1 to S3, 1.0 for S4 and S5.
double plasticFactorX(SectionClass sectionClass);

// "S1" … "S5".
std::string_view sectionClassName(SectionClass sectionClass);

} // namespace engcalc
