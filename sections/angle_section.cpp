#include "angle_section.h"

#include <cmath>

#include "checked_arithmetic.h"
#include "section_constants.h"

namespace engcalc {

AngleSection::AngleSection(double longLeg, double shortLeg, double thickness, double innerRadius)
    : B_(longLeg), b_(shortLeg), d_(thickness), r_(innerRadius), r1_(std::trunc(thickness / 3)) {
    const Checked B = B_, b = b_, d = d_, r = r_, r1 = r1_;
    const Checked e = K_angle_centroid;
    const Checked k = K_spandrel_area;
    const Checked F = k * square(r);      // spandrel added in the inner corner
    const Checked T = k * square(r1);     // spandrel taken off at each leg tip
    const Checked heelFillet = d + e * r; // centroid of F from both backs
    const Checked tipInner = d - e * r1;  // centroid of T from the back of its own leg

    const Checked A = d * (b - d) + B * d + F - Checked(2) * T;
    A_ = A.value();
    S_ = ((Checked(2) * (B + b - d) + Checked(2) * d - Checked(2) * r - Checked(4) * r1 +
           r * K_half_pi + r1 * K_pi) *
          K_surface)
             .value();
    G_ = (A * K_weight).value();

    // The centroid from the back of one leg and the second moment about the axis through the
    // centroid parallel to that leg, for the leg `along` (measured along the other one's back)
    // and the leg `across`. Both directions use this one evaluation, so an equal-leg angle
    // gives bit-for-bit equal results and its principal axes lie exactly at 45°.
    const auto centroidFrom = [&](Checked along, Checked across) {
        return (square(d) * (along - d) / 2 + d * square(across) / 2 + heelFillet * F -
                tipInner * T - (across - e * r1) * T) /
               A;
    };
    const auto momentAbout = [&](Checked along, Checked across, Checked centroid) {
        const Checked aboutBack = square(heelFillet) * F + cube(d) * (along - d) / 3 +
                                  d * cube(across) / 3 - square(tipInner) * T -
                                  square(across - e * r1) * T;
        return aboutBack - A * square(centroid);
    };
    const Checked X0 = centroidFrom(B, b);
    const Checked Y0 = centroidFrom(b, B);
    const Checked Iy = momentAbout(B, b, X0);
    const Checked Ix = momentAbout(b, B, Y0);
    X0_ = X0.value();
    Y0_ = Y0.value();
    Ix_ = Ix.value();
    Iy_ = Iy.value();
    Wx_ = (Ix / (B - Y0)).value();
    Wy_ = (Iy / (b - X0)).value();
    ix_ = checkedSqrt(Ix / A).value();
    iy_ = checkedSqrt(Iy / A).value();

    const Checked Ixy = (square(d) * square(b) + square(d) * square(B) - square(square(d))) / 4 +
                        square(heelFillet) * F - (b - e * r1) * tipInner * T -
                        (B - e * r1) * tipInner * T - A * X0 * Y0;
    Ixy_ = Ixy.value();
    const Checked difference = Iy - Ix;
    alpha_ = difference.value() == 0 ? K_quarter_pi
                                     : std::atan((Checked(2) * Ixy / difference).value()) / 2;

    const Checked R = checkedSqrt(square((Ix - Iy) / 2) + square(Ixy));
    const Checked mean = (Ix + Iy) / 2;
    const Checked Iu = mean - R;
    const Checked Iv = mean + R;
    Iu_ = Iu.value();
    Iv_ = Iv.value();
    iu_ = checkedSqrt(Iu / A).value();
    iv_ = checkedSqrt(Iv / A).value();

    const Checked tanA = std::tan(alpha_), sinA = std::sin(alpha_), cosA = std::cos(alpha_);
    // The u modulus is taken at the fibre farthest from the u axis. On an unequal-leg angle
    // that is the short leg's tip rounding; on an equal-leg angle the heel lies farther on the
    // other side, and dividing by the tip's distance would overstate the modulus by some 15 %.
    const Checked toe = r1 + (b - r1 - X0 - tanA * (Y0 - (d - r1))) * cosA;
    const Checked heel = X0 * cosA + Y0 * sinA;
    Wu_ = (Iu / (heel > toe ? heel : toe)).value();
    // the outer corner at the end of the long leg, square to the v axis
    Wv_ = (Iv / ((B - Y0) / cosA - (tanA * (B - Y0) - X0) * sinA)).value();
}

} // namespace engcalc
