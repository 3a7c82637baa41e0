#pragma once
// Structural steel by GB 50017-2017: the grades, their yield strength, the design strengths by
// thickness band (table 4.4.1), the modulus of elasticity and εk.

#include <cstddef>
#include <optional>
#include <string_view>

namespace engcalc {

enum class SteelGrade { Q235, Q355, Q390, Q420, Q460 };
inline constexpr std::size_t K_steel_grade_count = 5;

// GB 50017-2017 表4.4.8: E, N/mm².
inline constexpr double K_steel_modulus = 206000;
// The yield strength εk is referred to, N/mm² (Q235).
inline constexpr double K_reference_yield = 235;

// "Q235" … "Q460".
std::string_view steelGradeName(SteelGrade grade);

// The grade's nominal yield strength fy, N/mm² (the number of its name).
double steelYield(SteelGrade grade);

// GB 50017-2017 (3.5.1 注 1): εk = √(235/fy).
double epsilonK(SteelGrade grade);

// GB 50017-2017 表4.4.1: f and fv for a plate of `thickness` mm, nothing beyond the grade's
// thickest band. Each band includes its upper limit.
std::optional<double> steelStrength(SteelGrade grade, double thickness);
std::optional<double> steelShearStrength(SteelGrade grade, double thickness);

} // namespace engcalc
