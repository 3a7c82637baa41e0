#pragma once
// Constants of the rolled and custom section formulas.

namespace engcalc {

inline constexpr double K_spandrel_area = 0.21460183660255172;     // 1 − π/4
inline constexpr double K_spandrel_centroid = 0.22336793894575213; // 1 − 1/(6·(1 − π/4))
inline constexpr double K_spandrel_inertia = 75.4512;         // own second moment, per (0.1·ρ)⁴
inline constexpr double K_angle_centroid = 0.223367938945752; // the angle's 15-digit copy
inline constexpr double K_weight = 0.00785;                   // kg/m per mm² (7.85 g/cm³)
inline constexpr double K_surface = 0.001;                    // mm of perimeter to m²/m
inline constexpr double K_four_minus_pi = 0.8584073464102069;
inline constexpr double K_pi = 3.141592653589793;
inline constexpr double K_half_pi = 1.5707963267948966;
inline constexpr double K_two_pi = 6.283185307179586;
inline constexpr double K_quarter_pi = 0.7853981633974483;

} // namespace engcalc
