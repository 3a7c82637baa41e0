#include "channel_section.h"

#include <cmath>

#include "checked_arithmetic.h"
#include "section_constants.h"

namespace engcalc {

ChannelSection::ChannelSection(double h, double b, double d, double t, double r, double s)
    : r_(r), k_(ObliqueSpandrel::forSlope(s)) {
    const Checked H = h, B = b, D = d, T = t, R = r, S = s;
    const Checked kA = k_.kA, kc = k_.kc, kx = k_.kx, ky = k_.ky, phi = k_.phi;
    const Checked tanPhi = std::tan(k_.phi);
    const Checked cosSlope = std::cos(std::atan(s));

    const Checked w = B - D;                 // flange outstand
    const Checked tt = T - w * S / 2;        // flange thickness at the tip
    const Checked rise = w * S;              // height of the flange's taper over the outstand
    const Checked wedge = square(w) * S / 2; // area of that taper
    const Checked af = square(Checked(0.1) * R) * kA;  // fillet at the web
    const Checked at = square(Checked(0.05) * R) * kA; // rounding at the tip, radius r/2
    const Checked filletX = D + kc * R;
    const Checked tipX = B - kc * R / 2;
    const Checked filletY = H / 2 - T - rise / 2 - tanPhi * kc * R;
    const Checked tipY = H / 2 - T + rise / 2 + tanPhi * kc * R / 2;
    const Checked filletOwn = square(square(Checked(0.1) * R));
    const Checked tipOwn = square(square(Checked(0.05) * R));

    const Checked A = Checked(2) * (af + w * T - at) + H * D;
    A_ = A.value();
    // back, outer flange faces, tips and inner web face, sloped inner faces; each fillet
    // replaces its two tangent lengths by its arc, each tip rounding one of them
    const Checked P = Checked(2) * H + Checked(2) * B - Checked(2) * rise +
                      Checked(2) * w / cosSlope - Checked(6) * R * tanPhi + Checked(6) * R * phi;
    S_ = (P * K_surface).value();
    G_ = (A * K_weight).value();

    const Checked X0 =
        (Checked(2) * (af * filletX + tt * w * (D + w / 2) + wedge * (D + w / 3) - at * tipX) +
         H * square(D) / 2) /
        A;
    X0_ = X0.value();

    const Checked Ix =
        Checked(2) * (w * cube(tt) / 12 + w * tt * square(H / 2 - tt / 2) + w * cube(rise) / 36 +
                      wedge * square(H / 2 - tt - rise / 3) + af * square(filletY) -
                      at * square(tipY) + filletOwn * kx - tipOwn * kx) +
        D * cube(H) / 12;
    const Checked Iy =
        Checked(2) * (cube(w) * tt / 12 + w * tt * square(D + w / 2 - X0) + cube(w) * rise / 36 +
                      wedge * square(D + w / 3 - X0) + filletOwn * ky + af * square(filletX - X0) -
                      tipOwn * ky - at * square(tipX - X0)) +
        cube(D) * H / 12 + H * D * square(D / 2 - X0);
    Ix_ = Ix.value();
    Iy_ = Iy.value();
    Wx_ = (Checked(2) * Ix / H).value();
    Wy_ = (Iy / (B - X0)).value();
    ix_ = checkedSqrt(Ix / A).value();
    iy_ = checkedSqrt(Iy / A).value();
}

} // namespace engcalc
