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

// 表3.5.1, 压弯构件: the flange outstand b/t of an I or H section.
inline constexpr ClassBounds K_compression_flange{{9, 11, 13, 15, 20}};

// The class of a ratio: the first class whose bound (× εk) it does not exceed; S5 past S4.
SectionClass classOf(double ratio, double epsK, const ClassBounds& bounds);

// GB 50017-2017 (3.5.1), 表3.5.1 注2: the web's stress gradient α0 = (σmax − σmin)/σmax, at
// most 2.0, and 2.0 where no edge of the web is in compression (σmax ≤ 0).
double stressGradient(double sigmaMax, double sigmaMin);
inline constexpr double K_stress_gradient_limit = 2.0;

// 表3.5.1, 压弯构件: the bounds of S1 to S4 of an I or H section's web h0/tw, εk applied:
// (33 + 13α0^1.3)εk, (38 + 13α0^1.39)εk, (45 + 25α0^1.66)εk for S1, S2 and S4; S3 takes the
// member's slenderness λx in the plane of bending, (16α0 + 0.5λx + 25)εk up to α0 = 1.6 and
// (48α0 + 0.5λx − 26.2)εk beyond, as GB 50017-2003 (5.4.2-1, -2) wrote it.
std::array<double, 4> compressionWebBounds(double alpha0, double lambdaX, double epsK);
inline constexpr double K_web_gradient_change = 1.6;

// The class of a web ratio against those bounds: past the S4 bound S5, else the first of S1
// to S3 whose bound it does not exceed, else S4. The S3 bound, which grows with λx, may lie
// below S1's or above S4's; a ratio past S4's bound is S5 whatever S3's reads.
SectionClass webClassOf(double ratio, const std::array<double, 4>& bounds);

// The bound of a class for the grade: factor × εk (the S5 bound unscaled).
double classBound(SectionClass sectionClass, double epsK, const ClassBounds& bounds);

// GB 50017-2017 6.1.2: γx = 1.05 for S1 to S3, 1.0 for S4 and S5.
double plasticFactorX(SectionClass sectionClass);

// "S1" … "S5".
std::string_view sectionClassName(SectionClass sectionClass);

} // namespace engcalc
