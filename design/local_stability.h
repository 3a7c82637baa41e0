#pragma once
// The width-to-thickness limits of the plates of an axially loaded member, GB 50017-2017 7.3.1:
// the web and the flange outstands of an I or H section, the legs of an equal angle.

namespace engcalc {

// 7.3.1: the slenderness the limits of an I or H section take, λ held to 30 … 100.
double heldSlenderness(double lambda);
inline constexpr double K_held_slenderness_least = 30;
inline constexpr double K_held_slenderness_most = 100;

// GB 50017-2017 (7.3.1-1): h0/tw ≤ (25 + 0.5λ)εk.
double axialWebLimit(double lambda, double epsK);

// GB 50017-2017 (7.3.1-2): b/t ≤ (10 + 0.1λ)εk.
double axialFlangeLimit(double lambda, double epsK);

// GB 50017-2017 (7.3.1-5), (7.3.1-6): an equal angle's w/t ≤ 15εk while λ ≤ 80εk, else
// 5εk + 0.125λ, λ about the minor principal axis.
double equalAngleLegLimit(double lambda, double epsK);
inline constexpr double K_angle_slenderness_change = 80; // × εk

} // namespace engcalc
