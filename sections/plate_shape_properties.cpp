#include "plate_shape_properties.h"

#include <algorithm>
#include <array>

#include "checked_arithmetic.h"
#include "principal_axes.h"
#include "section_constants.h"

namespace engcalc {

namespace {

// The rows of the I shape and of the inverted T, which list the same properties.
constexpr std::array<Property, 11> K_symmetric_shape_properties = {
    Property::Area, Property::Surface, Property::Weight, Property::yo, Property::Ix, Property::Iy,
    Property::Wxu,  Property::Wxd,     Property::Wy,     Property::ix, Property::iy,
};

} // namespace

std::vector<PropertyValue> IShapeProperties(double height, double topWidth, double topThickness,
                                            double bottomWidth, double bottomThickness,
                                            double webThickness) {
    const Checked H = height, B1 = topWidth, d1 = topThickness, B2 = bottomWidth,
                  d2 = bottomThickness, t = webThickness;

    const Checked hw = H - d1 - d2;
    const Checked A = B1 * d1 + B2 * d2 + hw * t;
    const Checked P = (H + B1 + B2 - t) * 2;
    const Checked S = P * K_surface;
    // First moment about the top edge.
    const Checked M = d1 * d1 * B1 * 0.5 + (H - d2 * 0.5) * B2 * d2 + hw * t * (H + d1 - d2) * 0.5;
    const Checked yo = H - M / A;
    const Checked G = A * K_weight;
    const Checked Ix = cube(d1) * B1 / 12 + square(H - yo - d1 / 2) * B1 * d1 + cube(d2) * B2 / 12 +
                       square(yo - d2 / 2) * B2 * d2 + cube(hw) * t / 12 +
                       square((H - d1 + d2) / 2 - yo) * hw * t;
    const Checked Iy = (cube(B1) * d1 + cube(B2) * d2 + cube(t) * hw) / 12;
    const Checked Wxu = Ix / (H - yo);
    const Checked Wxd = Ix / yo;
    // The extreme fibre about the vertical axis is the edge of the widest plate; the web
    // always has a height, so a web wider than both flanges is that plate.
    const Checked Bmax = std::max({B1, B2, t});
    const Checked Wy = Iy * 2 / Bmax;
    const Checked ix = checkedSqrt(Ix / A);
    const Checked iy = checkedSqrt(Iy / A);

    return propertyValuesOf(K_symmetric_shape_properties,
                            {A, S, G, yo, Ix, Iy, Wxu, Wxd, Wy, ix, iy});
}

std::vector<PropertyValue> ChannelProperties(double height, double topWidth, double topThickness,
                                             double bottomWidth, double bottomThickness,
                                             double webThickness, int flagRad) {
    const Checked H = height, B1 = topWidth, d1 = topThickness, B2 = bottomWidth,
                  d2 = bottomThickness, t = webThickness;

    const Checked hw = H - d2 - d1;
    const Checked A = B2 * d2 + B1 * d1 + hw * t;
    const Checked P = (H + B2 + B1 - t) * 2;
    const Checked S = P * K_surface;
    const Checked G = A * K_weight;
    const Checked xo = (t * t * hw + B2 * B2 * d2 + B1 * B1 * d1) * 0.5 / A;
    const Checked yo =
        (d2 * d2 * B2 * 0.5 + (H - d1 * 0.5) * B1 * d1 + hw * t * (H + d2 - d1) * 0.5) / A;
    const Checked Ix = cube(d2) * B2 / 12 + square(yo - d2 / 2) * B2 * d2 + cube(d1) * B1 / 12 +
                       square(H - yo - d1 / 2) * B1 * d1 + cube(hw) * t / 12 +
                       square((H + d2 - d1) / 2 - yo) * hw * t;
    const Checked Iy = cube(B2) * d2 / 12 + square(B2 / 2 - xo) * B2 * d2 + cube(B1) * d1 / 12 +
                       square(B1 / 2 - xo) * B1 * d1 + cube(t) * hw / 12 +
                       square(t / 2 - xo) * hw * t;
    const Checked Wxu = Ix / (H - yo);
    const Checked Wxd = Ix / yo;
    // The right-hand fibre is the free edge of the wider flange, or the face of the web when
    // the web is wider than both flanges.
    const Checked right = std::max(B2 >= B1 ? B2 : B1, t);
    const Checked Wyr = Iy / (right - xo);
    const Checked Wyl = Iy / xo;
    const Checked ix = checkedSqrt(Ix / A);
    const Checked iy = checkedSqrt(Iy / A);

    static constexpr std::array<Property, 13> listed = {
        Property::Area, Property::Surface, Property::Weight, Property::xo,  Property::yo,
        Property::Ix,   Property::Iy,      Property::Wxu,    Property::Wxd, Property::Wyr,
        Property::Wyl,  Property::ix,      Property::iy,
    };
    std::vector<PropertyValue> list =
        propertyValuesOf(listed, {A, S, G, xo, yo, Ix, Iy, Wxu, Wxd, Wyr, Wyl, ix, iy});

    // The plates' heights are taken from mid-height, so that equal flanges mirror each other
    // exactly and leave no product of inertia.
    const std::array<SectionPiece, 3> plates = {{
        {B2 * d2, B2 / 2, (d2 - H) / 2},
        {B1 * d1, B1 / 2, (H - d1) / 2},
        {hw * t, t / 2, (d2 - d1) / 2},
    }};
    const Checked Ixy = productOfInertia(plates);
    if (Ixy.value() != 0) {
        SectionOutline outline;
        const auto addPlate = [&](Checked width, Checked bottom, Checked top) {
            if ((width * (top - bottom)).value() > 0) { // a plate without area is no edge
                for (const Checked y : {bottom, top}) {
                    outline.corners.push_back({0, y.value()});
                    outline.corners.push_back({width.value(), y.value()});
                }
            }
        };
        addPlate(B2, 0, d2);
        addPlate(t, d2, H - d1);
        addPlate(B1, H - d1, H);
        appendPrincipalAxisRows(list, A, Ix, Iy, Ixy, {xo.value(), yo.value()}, &outline, flagRad);
    }
    return list;
}

std::vector<PropertyValue> InvertedTProperties(double height, double flangeWidth,
                                               double flangeThickness, double webThickness) {
    const Checked H = height, B = flangeWidth, d = flangeThickness, t = webThickness;

    // The web over the full height and the two flange parts beside it.
    const Checked A = B * d + (H - d) * t;
    const Checked P = (H + B) * 2;
    const Checked S = P * K_surface;
    const Checked yo = ((B - t) * d * d * 0.5 + H * t * H * 0.5) / A;
    const Checked G = A * K_weight;
    const Checked Ix = cube(d) * (B - t) / 12 + square(yo - d / 2) * (B - t) * d +
                       cube(H) * t / 12 + square(H / 2 - yo) * t * H;
    const Checked Iy = cube(t) * (H - d) / 12 + cube(B) * d / 12;
    const Checked Wxu = Ix / (H - yo);
    const Checked Wxd = Ix / yo;
    const Checked Wy = Iy * 2 / B;
    const Checked ix = checkedSqrt(Ix / A);
    const Checked iy = checkedSqrt(Iy / A);

    return propertyValuesOf(K_symmetric_shape_properties,
                            {A, S, G, yo, Ix, Iy, Wxu, Wxd, Wy, ix, iy});
}

} // namespace engcalc
