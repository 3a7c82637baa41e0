#pragma once
// The principal axes of a section that is not symmetric: the product of inertia from the
// section's pieces, the principal moments and the angle of the axes, and the section moduli
// about them, taken at the point of the outline farthest from each axis.

#include <span>
#include <vector>

#include "checked_arithmetic.h"
#include "property_row.h"

namespace engcalc {

struct Point {
    double x = 0;
    double y = 0;
};

// A piece of a section: its area (negative for a piece taken away), its centroid and its own
// product of inertia about axes through that centroid parallel to x and y.
struct SectionPiece {
    Checked area;
    Checked x;
    Checked y;
    Checked ownProduct = 0;
};

// Ixy = ∫(x − xc)(y − yc) dA about the centroid of the pieces together, positive where the
// area lies mostly in the first and third quadrants. Formed from the pieces two by two,
// Σ Ai·Aj·(xi − xj)·(yi − yj) / ΣA, so that a section whose pieces mirror each other gives
// exactly zero.
Checked productOfInertia(std::span<const SectionPiece> pieces);

struct PrincipalAxes {
    double Iu = 0;    // the smaller principal moment
    double Iv = 0;    // the larger principal moment
    double angle = 0; // of the v axis from the x axis, counter-clockwise, in (−π/2, π/2]
};
PrincipalAxes principalAxesOf(Checked Ix, Checked Iy, Checked Ixy);

// An arc of an outer rounded corner: centre, radius, and the directions (radians,
// counter-clockwise from +x, from ≤ to) of its two ends seen from the centre.
struct OutlineArc {
    Point centre;
    double radius = 0;
    double from = 0;
    double to = 0;
};

// The points of a section's outline that can lie farthest from an axis: the corners of its
// straight edges and the arcs of its outer rounded corners. Concave parts never do.
struct SectionOutline {
    std::vector<Point> corners;
    std::vector<OutlineArc> arcs;
};

// The largest distance of the outline from the line through `through` at `angle` (radians).
double farthestDistance(const SectionOutline& outline, Point through, double angle);

// The principal-axis rows that follow a custom shape's list: Ixy, Iu, Iv, Wu, Wv, iu, iv and
// the angle of the v axis, in degrees (flagRad 0) or radians (1). Without an outline (a shape
// that draws none) the two moduli are left out.
void appendPrincipalAxisRows(std::vector<PropertyValue>& list, Checked area, Checked Ix, Checked Iy,
                             Checked Ixy, Point centroid, const SectionOutline* outline,
                             int flagRad);

} // namespace engcalc
