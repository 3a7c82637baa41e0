#include "tube_properties.h"

#include <array>

#include "checked_arithmetic.h"
#include "section_constants.h"
#include "spandrel.h"

namespace engcalc {

namespace {

constexpr double K_one_sixty_fourth = 0.015625;
constexpr double K_one_twelfth = 1.0 / 12;

// A corner spandrel's share of a rectangular tube's second moment about an axis at `distance`
// from its centroid: its own second moment plus the parallel-axis term.
Checked cornerShare(const RightAngleSpandrel& corner, Checked distance) {
    return Checked(corner.area()) * square(distance) + corner.ownSecondMoment();
}

} // namespace

std::vector<PropertyValue> RoundTubeProperties(double outerDiameter, double wallThickness) {
    const Checked D = outerDiameter, t = wallThickness;
    const Checked d = D - Checked(2) * t; // inner diameter

    const Checked A = D * D * K_quarter_pi - square(d) * K_quarter_pi;
    const Checked G = A * K_weight;
    const Checked I = (square(square(D)) - square(square(d))) * K_pi * K_one_sixty_fourth;
    const Checked W = I * 2 / D;
    const Checked i = checkedSqrt(I / A);

    static constexpr std::array<Property, 8> listed = {
        Property::Area, Property::Weight, Property::Ix, Property::Iy,
        Property::Wx,   Property::Wy,     Property::ix, Property::iy,
    };
    return propertyValuesOf(listed, {A, G, I, I, W, W, i, i});
}

std::vector<PropertyValue> RectTubeProperties(double outerHeight, double outerWidth,
                                              double wallThickness, double innerRadius) {
    const Checked H = outerHeight, B = outerWidth, t = wallThickness, r = innerRadius;
    const Checked R = t + r;
    const RightAngleSpandrel outer{R.value()}, inner{r.value()};
    const Checked hi = H - Checked(2) * t, bi = B - Checked(2) * t; // the hollow

    const Checked A = H * B - hi * bi - Checked(4) * outer.area() + Checked(4) * inner.area();
    const Checked P = (H + B) * 2 - R * 2 * K_four_minus_pi;
    const Checked S = P * K_surface;
    const Checked G = A * K_weight;
    // The four outer spandrels are taken away at the outer corners, the four inner ones given
    // back a wall thickness further in.
    const Checked Ix = (cube(H) * B - cube(hi) * bi) * K_one_twelfth -
                       Checked(4) * cornerShare(outer, H / 2 - outer.centroid()) +
                       Checked(4) * cornerShare(inner, H / 2 - t - inner.centroid());
    const Checked Iy = (cube(B) * H - cube(bi) * hi) * K_one_twelfth -
                       Checked(4) * cornerShare(outer, B / 2 - outer.centroid()) +
                       Checked(4) * cornerShare(inner, B / 2 - t - inner.centroid());
    const Checked Wx = Ix * 2 / H;
    const Checked Wy = Iy * 2 / B;
    const Checked ix = checkedSqrt(Ix / A);
    const Checked iy = checkedSqrt(Iy / A);

    static constexpr std::array<Property, 9> listed = {
        Property::Area, Property::Surface, Property::Weight, Property::Ix, Property::Iy,
        Property::Wx,   Property::Wy,      Property::ix,     Property::iy,
    };
    return propertyValuesOf(listed, {A, S, G, Ix, Iy, Wx, Wy, ix, iy});
}

} // namespace engcalc
