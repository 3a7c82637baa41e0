#pragma once
// Constants of the rolled and custom section formulas.

#include "math_constants.h"

namespace engcalc {

inline constexpr double K_spandrel_area = 0.21460183660255172;     // 1 − π/4
inline constexpr double K_spandrel_centroid = 0.22336793894575213; // 1 − 1/(6·(1 − π/4))
inline constexpr double K_spandrel_inertia = 75.4512;         // own second moment, per (0.1·ρ)⁴
inline constexpr double K_angle_centroid = 0.223367938945752; // the angle's 15-digit copy
inline constexpr double K_weight = 0.00785;                   // kg/m per mm² (7.85 g/cm³)
inline constexpr double K_surface = 0.001;                    // mm of perimeter to m²/m
inline constexpr double K_four_minus_pi = 4 - K_pi;           // 4 − π, formed exactly
// halving and doubling are exact, so these are the 64-bit reals nearest to π/2, 2π and π/4
inline constexpr double K_half_pi = K_pi / 2;
inline constexpr double K_two_pi = K_pi * 2;
inline constexpr double K_quarter_pi = K_pi / 4;
// The right-angle spandrel's own product of inertia per ρ⁴, its straight edges along +x and
// +y from the corner: ∫xy dA − (∫x dA)²/A over the spandrel of unit radius.
inline constexpr double K_spandrel_product =
    (19.0 / 24 - K_pi / 4) - (5.0 / 6 - K_pi / 4) * (5.0 / 6 - K_pi / 4) / (1 - K_pi / 4);

} // namespace engcalc
