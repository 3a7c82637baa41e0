#pragma once
// Loads on a member: the basic combination of GB 50068-2018 and the member's own weight.

namespace engcalc {

// Standard gravity, m/s²: the catalog's kg/m of mass to N/m of weight.
inline constexpr double K_gravity = 9.80665;

// The load factors of the basic combination in force since GB 50068-2018.
inline constexpr double K_default_gamma_g = 1.3;
inline constexpr double K_default_gamma_q = 1.5;

// The own weight of a member of `kilogramsPerMetre` as a uniform load, kN/m.
double selfWeightLoad(double kilogramsPerMetre);

// GB 50068-2018 (8.2.4-1), one variable action, γ0 = γL = 1: γG·Gk + γQ·Qk.
double basicCombination(double gammaG, double permanent, double gammaQ, double variable);

} // namespace engcalc
