#pragma once
// Mathematical constants shared by the expression engine and the section formulas.

namespace engcalc {

// The 64-bit real nearest to π: the value of "P" in an expression and the π of every section
// formula.
inline constexpr double K_pi = 3.141592653589793;

} // namespace engcalc
