#pragma once
// Spandrels: the small pieces between a sharp corner and the arc that rounds it. A rounded
// section is taken as its sharp-cornered figure plus or minus these pieces.

namespace engcalc {

// The spandrel of a corner whose two edges meet at a right angle, rounded with radius ρ.
struct RightAngleSpandrel {
    double radius = 0;

    // K_spandrel_area·ρ²
    double area() const;
    // Distance of the centroid from each of the two edges, inside the corner:
    // K_spandrel_centroid·ρ.
    double centroid() const;
    // Own second moment about an axis through the centroid parallel to either edge:
    // (0.1·ρ)⁴·K_spandrel_inertia.
    double ownSecondMoment() const;
    // Own product of inertia about its centroid, K_spandrel_product·ρ⁴ for a corner whose
    // straight edges run from the corner along +x and +y; an edge running along −x or −y
    // (xEdge or yEdge −1) mirrors the piece and flips the sign.
    double ownProduct(int xEdge, int yEdge) const;
};

// The shape factors of the spandrel of a corner whose edges meet at 90° plus or minus
// α = atan(s): a fillet between a web and a flange sloping by s, or the rounding at the tip
// of such a flange. They depend only on the slope, so a section computes them once.
struct ObliqueSpandrel {
    double phi = 0; // φ = π/4 − α/2
    double kA = 0;  // (tan φ − φ)·100
    double kc = 0;  // 1 − (tan φ − sin φ·cos φ)/((tan φ − φ)·3)
    double kx = 0;  // 1967.6·φ² − 2434.4·φ + 773.62
    double ky = 0;  // 1187.9·φ² − 1380.4·φ + 426.83

    static ObliqueSpandrel forSlope(double s);

    // (0.1·ρ)²·kA, that is ρ²·(tan φ − φ)
    double area(double radius) const;
    // Distance of the centroid from the edge square to the flange (web face or tip face): kc·ρ.
    double centroidFromSquareEdge(double radius) const;
    // Distance of the centroid from the sharp corner along that edge: tan φ·kc·ρ.
    double centroidAlongEdge(double radius) const;
    // Own second moment about the axis through the centroid parallel to the flange:
    // (0.1·ρ)⁴·kx.
    double ownSecondMomentParallelToFlange(double radius) const;
    // Own second moment about the axis through the centroid parallel to the web: (0.1·ρ)⁴·ky.
    double ownSecondMomentParallelToWeb(double radius) const;
};

// (0.1·ρ)², the scaling of the spandrel areas.
double tenthSquared(double radius);
// (0.1·ρ)⁴, the scaling of the spandrels' own second moments.
double tenthFourth(double radius);

} // namespace engcalc
