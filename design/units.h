#pragma once
// The unit conversions of the design checks: loads in kN and m, sections in mm, stresses in
// N/mm².

namespace engcalc {

inline constexpr double K_mm_per_m = 1000;
inline constexpr double K_mm_per_cm = 10;
inline constexpr double K_n_per_kn = 1000;
inline constexpr double K_nmm_per_knm = 1e6; // N·mm in a kN·m

} // namespace engcalc
