#include "deck_plate_properties.h"

#include <array>
#include <cmath>
#include <optional>

#include "checked_arithmetic.h"
#include "principal_axes.h"
#include "section_constants.h"

namespace engcalc {

std::vector<PropertyValue> LowercaseTProperties(double plateWidth, double plateThickness,
                                                double longLeg, double bottomWidth, double shortLeg,
                                                double ribThickness, double innerRadius,
                                                int flagRad) {
    const Checked B1 = plateWidth, d = plateThickness, H = longLeg, B2 = bottomWidth, h = shortLeg,
                  t = ribThickness, r = innerRadius;
    const Checked kA = K_spandrel_area, kc = K_spandrel_centroid, kI = K_spandrel_inertia;
    // The two bends: the outer spandrels are cut off the sharp corners of the rib, the inner
    // ones are added into the sharp inner corners.
    const Checked R = r + t;
    const Checked aR = kA * square(R), ar = kA * square(r);
    const Checked jR = Checked(tenthFourth(R.value())) * kI,
                  jr = Checked(tenthFourth(r.value())) * kI;
    const Checked bottom = B2 - Checked(2) * t; // the bottom between the legs

    const Checked A = B1 * d + H * t + bottom * t + h * t - Checked(2) * aR + Checked(2) * ar;
    const Checked G = A * K_weight;
    // First moment about the long leg's mid-thickness line, on which the plate and the long
    // leg lie.
    const Checked N = bottom * t * (B2 / 2 - t / 2) + h * t * (B2 - t) - aR * (kc * R - t / 2) -
                      aR * (B2 - t / 2 - kc * R) + ar * (kc * r + t / 2) +
                      ar * (B2 - kc * r - Checked(3) * t / 2);
    const Checked Xo = N / A + t / 2;
    // First moment about the bottom line.
    const Checked M = (d / 2 + H) * B1 * d + H * t * H / 2 + h * t * h / 2 + bottom * t * t / 2 -
                      Checked(2) * aR * kc * R + Checked(2) * ar * (kc * r + t);
    const Checked Yo = M / A;
    const Checked Ix = cube(d) * B1 / 12 + square(d / 2 + H - Yo) * B1 * d + cube(H) * t / 12 +
                       square(H / 2 - Yo) * t * H + cube(t) * bottom / 12 +
                       square(t / 2 - Yo) * bottom * t + cube(h) * t / 12 +
                       square(h / 2 - Yo) * t * h -
                       Checked(2) * (square(Yo - kc * R) * kA * square(R) + jR) +
                       Checked(2) * (square(Yo - t - kc * r) * kA * square(r) + jr);
    const Checked Iy =
        cube(B1) * d / 12 + square(t / 2 - Xo) * B1 * d + cube(t) * H / 12 +
        square(t / 2 - Xo) * H * t + cube(bottom) * t / 12 + square(B2 / 2 - Xo) * bottom * t +
        cube(t) * h / 12 + square(B2 - t / 2 - Xo) * t * h + jr +
        square(kc * r + t - Xo) * kA * square(r) + jr +
        square(B2 - t - kc * r - Xo) * kA * square(r) - jR - square(kc * R - Xo) * kA * square(R) -
        jR - square(B2 - kc * R - Xo) * kA * square(R);
    const Checked Wxu = Ix / (H + d - Yo); // top of the plate
    const Checked Wxd = Ix / Yo;           // bottom of the rib
    const Checked ix = checkedSqrt(Ix / A);
    const Checked iy = checkedSqrt(Iy / A);

    static constexpr std::array<Property, 10> listed = {
        Property::Area, Property::Weight, Property::Xo,  Property::Yo, Property::Ix,
        Property::Iy,   Property::Wxu,    Property::Wxd, Property::ix, Property::iy,
    };
    std::vector<PropertyValue> list =
        propertyValuesOf(listed, {A, G, Xo, Yo, Ix, Iy, Wxu, Wxd, ix, iy});

    // The pieces of Ix and Iy. Each outer spandrel is followed by the inner one of its bend,
    // so that a rib without thickness, whose two coincide, leaves exactly nothing; their own
    // products cancel in the mirrored pairs of the two bends.
    const RightAngleSpandrel outer{R.value()}, inner{r.value()};
    const std::array<SectionPiece, 8> pieces = {{
        {B1 * d, t / 2, H + d / 2},
        {H * t, t / 2, H / 2},
        {bottom * t, B2 / 2, t / 2},
        {h * t, B2 - t / 2, h / 2},
        {-aR, kc * R, kc * R, -outer.ownProduct(1, 1)},
        {ar, t + kc * r, t + kc * r, inner.ownProduct(1, 1)},
        {-aR, B2 - kc * R, kc * R, -outer.ownProduct(-1, 1)},
        {ar, B2 - t - kc * r, t + kc * r, inner.ownProduct(-1, 1)},
    }};
    const Checked Ixy = productOfInertia(pieces);
    // Without its plate a rib whose legs are equal is a U, mirrored about its mid-width, and a
    // rib without thickness leaves the plate alone: their axes are x and y, whatever rounding
    // leaves of the product of the pieces.
    const bool symmetric = (B1 * d).value() == 0 ? H.value() == h.value() : t.value() == 0;
    if (!symmetric) {
        // A short leg lower than the bend leaves no outline to measure from.
        std::optional<SectionOutline> outline;
        if (h >= R) {
            outline.emplace();
            if ((B1 * d).value() > 0) {
                for (const Checked y : {H, H + d}) {
                    outline->corners.push_back({(t / 2 - B1 / 2).value(), y.value()});
                    outline->corners.push_back({(t / 2 + B1 / 2).value(), y.value()});
                }
            }
            if (t.value() > 0) {
                outline->corners.push_back({0, H.value()});
                outline->corners.push_back({t.value(), H.value()});
                outline->corners.push_back({(B2 - t).value(), h.value()});
                outline->corners.push_back({B2.value(), h.value()});
                // the outer bends, a quarter turn each
                outline->arcs.push_back(
                    {{R.value(), R.value()}, R.value(), K_pi, K_pi + K_half_pi});
                outline->arcs.push_back(
                    {{(B2 - R).value(), R.value()}, R.value(), K_pi + K_half_pi, K_two_pi});
            }
        }
        appendPrincipalAxisRows(list, A, Ix, Iy, Ixy, {Xo.value(), Yo.value()},
                                outline ? &*outline : nullptr, flagRad);
    }
    return list;
}

ClosedUBend closedUBendOf(double H, double B2, double B3) {
    ClosedUBend bend;
    bend.slope = ((Checked(B2) - B3) * 0.5 / H).value();
    bend.spandrel = ObliqueSpandrel::forSlope(bend.slope);
    return bend;
}

std::vector<PropertyValue> ClosedUProperties(const ClosedUBend& bend, double plateWidth,
                                             double plateThickness, double ribHeight,
                                             double topWidth, double bottomWidth,
                                             double ribThickness, double innerRadius) {
    const Checked B1 = plateWidth, d = plateThickness, H = ribHeight, B2 = topWidth,
                  B3 = bottomWidth, t = ribThickness, r = innerRadius;
    const Checked s = bend.slope;
    const Checked kA = bend.spandrel.kA, kc = bend.spandrel.kc, kx = bend.spandrel.kx,
                  ky = bend.spandrel.ky;
    const Checked tanPhi = std::tan(bend.spandrel.phi);

    const Checked tw = t / std::cos(std::atan(s.value())); // horizontal width of a side
    const Checked bt = B2 - Checked(2) * tw;               // inner width at the plate
    const Checked b0 = B3 - Checked(2) * tw;    // bottom between the sides, at the outer line
    const Checked bi = Checked(2) * s * t + b0; // inner width at the inner bottom
    const Checked R = r + t;
    const Checked tR = tenthSquared(R.value()), tr = tenthSquared(r.value());
    const Checked aR = tR * kA, ar = tr * kA; // the bend spandrels' areas
    const Checked qR = tenthFourth(R.value()), qr = tenthFourth(r.value());
    const Checked hi = H - t; // height of the hollow

    const Checked A = B1 * d + (B2 + B3) * H * 0.5 - (bt + bi) * hi * 0.5 - aR * 2 + ar * 2;
    const Checked G = A * K_weight;
    // First moment about the bottom line; the trapezoid factors are the centroid heights of the
    // outer trapezoid above its bottom and of the hollow above its own bottom.
    const Checked M = (d / 2 + H) * B1 * d +
                      (Checked(2) * B2 + B3) / ((B2 + B3) * 3) * H * (B2 + B3) * H * 0.5 -
                      (bt + bi) * hi * 0.5 * ((Checked(2) * bt + bi) / ((bt + bi) * 3) * hi + t) -
                      aR * R * kc * 2 + ar * (r * kc + t) * 2;
    const Checked Yo = M / A;
    // The sides as parallelograms of horizontal width tw, the bottom as a trapezoid t high.
    const Checked Ix =
        cube(d) * B1 / 12 + square(d / 2 + H - Yo) * B1 * d +
        Checked(2) * (cube(H) * tw / 12 + square(H / 2 - Yo) * tw * H) +
        (bi * bi + Checked(4) * bi * b0 + b0 * b0) * cube(t) / ((bi + b0) * 36) +
        square((Checked(2) * b0 + bi) / ((bi + b0) * 3) * t + Yo - t) * (bi + b0) * t * 0.5 +
        Checked(2) * (square(Yo - t - kc * r) * tr * kA + qr * kx) -
        Checked(2) * (square(Yo - kc * R) * tR * kA + qR * kx);
    const Checked Iy = cube(B1) * d / 12 + (B3 * B3 + B2 * B2) * (B2 + B3) * H / 48 -
                       (bi * bi + bt * bt) * (bt + bi) * hi / 48 +
                       Checked(2) * (square(bi / 2 - tanPhi * kc * r) * tr * kA + qr * ky) -
                       Checked(2) * (square(B3 / 2 - tanPhi * kc * R) * tR * kA + qR * ky);
    const Checked Wxu = Ix / (H + d - Yo);
    const Checked Wxd = Ix / Yo;
    const Checked Wy = Iy * 2 / B1; // the plate is the widest part
    const Checked ix = checkedSqrt(Ix / A);
    const Checked iy = checkedSqrt(Iy / A);

    static constexpr std::array<Property, 10> listed = {
        Property::Area, Property::Weight, Property::Yo, Property::Ix, Property::Iy,
        Property::Wxu,  Property::Wxd,    Property::Wy, Property::ix, Property::iy,
    };
    return propertyValuesOf(listed, {A, G, Yo, Ix, Iy, Wxu, Wxd, Wy, ix, iy});
}

std::vector<PropertyValue> ClosedUProperties(double B1, double d, double H, double B2, double B3,
                                             double t, double r) {
    return ClosedUProperties(closedUBendOf(H, B2, B3), B1, d, H, B2, B3, t, r);
}

} // namespace engcalc
