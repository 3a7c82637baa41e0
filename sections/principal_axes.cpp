#include "principal_axes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "rolled_steel_properties.h"
#include "section_constants.h"

namespace engcalc {

Checked productOfInertia(std::span<const SectionPiece> pieces) {
    Checked area = 0, pairs = 0, own = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const SectionPiece& a = pieces[i];
        area += a.area;
        own += a.ownProduct;
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const SectionPiece& b = pieces[j];
            pairs += a.area * b.area * (a.x - b.x) * (a.y - b.y);
        }
    }
    return pairs / area + own;
}

PrincipalAxes principalAxesOf(Checked Ix, Checked Iy, Checked Ixy) {
    const Checked mean = (Ix + Iy) / 2;
    const Checked half = (Ix - Iy) / 2;
    const Checked radius = checkedSqrt(square(half) + square(Ixy));
    PrincipalAxes axes;
    axes.Iu = (mean - radius).value();
    axes.Iv = (mean + radius).value();
    // The moment about an axis at θ is mean + half·cos 2θ − Ixy·sin 2θ: largest where
    // (cos 2θ, sin 2θ) points along (half, −Ixy).
    double angle = std::atan2(-Ixy.value(), half.value()) / 2;
    if (angle <= -K_half_pi) { // the same axis as +90°
        angle += K_pi;
    }
    axes.angle = angle;
    return axes;
}

namespace {

// The largest value of (p − through)·direction over the arc.
double farthestAlong(const OutlineArc& arc, Point through, double angle) {
    const double cx = std::cos(angle), cy = std::sin(angle);
    const auto along = [&](double px, double py) {
        return (px - through.x) * cx + (py - through.y) * cy;
    };
    double best = std::max(along(arc.centre.x + arc.radius * std::cos(arc.from),
                                 arc.centre.y + arc.radius * std::sin(arc.from)),
                           along(arc.centre.x + arc.radius * std::cos(arc.to),
                                 arc.centre.y + arc.radius * std::sin(arc.to)));
    // Between its ends the arc reaches farthest where its radius points along the direction.
    const double turn = std::fmod(std::fmod(angle - arc.from, K_two_pi) + K_two_pi, K_two_pi);
    if (arc.from + turn <= arc.to) {
        best = std::max(best, along(arc.centre.x, arc.centre.y) + arc.radius);
    }
    return best;
}

} // namespace

double farthestDistance(const SectionOutline& outline, Point through, double angle) {
    // Distances from the line are measured along its normal, on both sides.
    double best = 0;
    for (const double normal : {angle + K_half_pi, angle - K_half_pi}) {
        const double nx = std::cos(normal), ny = std::sin(normal);
        for (const Point& p : outline.corners) {
            best = std::max(best, (p.x - through.x) * nx + (p.y - through.y) * ny);
        }
        for (const OutlineArc& arc : outline.arcs) {
            best = std::max(best, farthestAlong(arc, through, normal));
        }
    }
    return best;
}

void appendPrincipalAxisRows(std::vector<PropertyValue>& list, Checked area, Checked Ix, Checked Iy,
                             Checked Ixy, Point centroid, const SectionOutline* outline,
                             int flagRad) {
    const PrincipalAxes axes = principalAxesOf(Ix, Iy, Ixy);
    const Checked Iu = axes.Iu, Iv = axes.Iv;
    Checked Wu = 0, Wv = 0;
    if (outline) {
        // the u axis lies square to the v axis
        Wu = Iu / farthestDistance(*outline, centroid, axes.angle - K_half_pi);
        Wv = Iv / farthestDistance(*outline, centroid, axes.angle);
    }
    const Checked iu = checkedSqrt(Iu / area);
    const Checked iv = checkedSqrt(Iv / area);

    list.push_back({Property::Ixy, Ixy.value()});
    list.push_back({Property::Iu, Iu.value()});
    list.push_back({Property::Iv, Iv.value()});
    if (outline) {
        list.push_back({Property::Wu, Wu.value()});
        list.push_back({Property::Wv, Wv.value()});
    }
    list.push_back({Property::iu, iu.value()});
    list.push_back({Property::iv, iv.value()});
    if (flagRad == 1) {
        list.push_back({Property::AngleRad, axes.angle});
    } else {
        list.push_back({Property::AngleDeg, principalAngleDegrees(axes.angle)});
    }
}

} // namespace engcalc
