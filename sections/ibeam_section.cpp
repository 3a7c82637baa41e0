/*
 * Builds a tapered section from rectangles, triangles and rounded corners, adding the root fillets
 * and taking away the toe roundings. One set of spandrel factors, found from the slope before the
 * constructor body runs, serves both, since root and toe corners open at the same angle. The area
 * comes first in the body because the weight and the radii of gyration need it.
 */
#include "ibeam_section.h"

#include <cmath>

#include "checked_arithmetic.h"
#include "section_constants.h"

namespace engcalc {

// r = 9.5 gives floor(96 · 0.5) = 48, hence a toe radius of 4.8.
IBeamSection::IBeamSection(double h, double b, double d, double t, double r, double s)
    : r1_(std::floor(((Checked(10) * r + 1) * 0.5).value()) * 0.1),
      k_(ObliqueSpandrel::forSlope(s)) {
    const Checked H = h, B = b, D = d, T = t, R = r, R1 = r1_, S = s;
    const Checked kA = k_.kA, kc = k_.kc, kx = k_.kx, ky = k_.ky, phi = k_.phi;
    const Checked tanPhi = std::tan(k_.phi);
    const Checked cosSlope = std::cos(std::atan(s));

    const Checked w = B - D;          // the two outstands together
    // As w spans both outstands, half the rise of one is w·S/4: w 120, S 0.1 and T 10 leave 7.
    const Checked tt = T - w * S / 4; // flange thickness at the tips
    // kA goes with a tenth of the radius squared, whereas excess takes the full radius; the two
    // must not be swapped.
    const Checked af = square(Checked(0.1) * R) * kA;
    const Checked at = square(Checked(0.1) * R1) * kA;
    const Checked excess = tanPhi - phi; // spandrel area per radius squared

    const Checked A = Checked(4) * square(R) * excess + Checked(2) * w * T + D * H -
                      Checked(4) * square(R1) * excess;
    A_ = A.value();
    // Each of the eight roundings replaces two tangents of radius·tan φ with an arc of 2φ·radius.
    const Checked P = Checked(2) * H + Checked(2) * B - Checked(2) * w * S +
                      Checked(2) * w / cosSlope - Checked(8) * (R + R1) * tanPhi +
                      Checked(8) * (R + R1) * phi;
    S_ = (P * K_surface).value();
    G_ = (A * K_weight).value();

    // The upper half, doubled. The triangles are w·S/2 high, so their centroid lies a third of
    // that, w·S/6, below the tip thickness.
    const Checked Ix =
        Checked(2) *
        (w * cube(tt) / 12 + w * tt * square(H / 2 - tt / 2) + w * cube(w * S / 2) / 36 +
         (square(w) * S / 4) * square(H / 2 - tt - w * S / 6) + D * cube(H / 2) / 12 +
         (H / 2) * D * square(H / 4) + Checked(2) * square(square(Checked(0.1) * R)) * kx +
         Checked(2) * af * square(H / 2 - T - w * S / 4 - tanPhi * kc * R) -
         Checked(2) * square(square(Checked(0.1) * R1)) * kx -
         Checked(2) * at * square(H / 2 - T + w * S / 4 + tanPhi * kc * R1));
    const Checked half = w / 2; // one outstand
    // One quadrant times four; the web is centred on the y axis and is added once, without a
    // shift.
    const Checked Iy =
        Checked(4) * (cube(half) * tt / 12 + half * tt * square(D / 2 + w / 4) +
                      cube(half) * (w * S / 2) / 36 + (square(w) * S / 8) * square(D / 2 + w / 6) +
                      square(square(Checked(0.1) * R)) * ky + af * square(D / 2 + kc * R) -
                      square(square(Checked(0.1) * R1)) * ky - at * square(B / 2 - kc * R1)) +
        cube(D) * H / 12;
    Ix_ = Ix.value();
    Iy_ = Iy.value();
    Wx_ = (Checked(2) * Ix / H).value();
    Wy_ = (Checked(2) * Iy / B).value();
    ix_ = checkedSqrt(Ix / A).value();
    iy_ = checkedSqrt(Iy / A).value();
}

} // namespace engcalc
