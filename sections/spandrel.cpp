#include "spandrel.h"

#include <cmath>

#include "checked_arithmetic.h"
#include "section_constants.h"

namespace engcalc {

double tenthSquared(double radius) {
    const Checked q = Checked(0.1) * radius;
    return (q * q).value();
}

double tenthFourth(double radius) {
    const Checked q2 = tenthSquared(radius);
    return (q2 * q2).value();
}

double RightAngleSpandrel::area() const {
    return (Checked(K_spandrel_area) * (Checked(radius) * radius)).value();
}

double RightAngleSpandrel::centroid() const {
    return (Checked(K_spandrel_centroid) * radius).value();
}

double RightAngleSpandrel::ownSecondMoment() const {
    return (Checked(tenthFourth(radius)) * K_spandrel_inertia).value();
}

double RightAngleSpandrel::ownProduct(int xEdge, int yEdge) const {
    const Checked r2 = Checked(radius) * radius;
    return (Checked(K_spandrel_product) * (r2 * r2) * (xEdge * yEdge)).value();
}

ObliqueSpandrel ObliqueSpandrel::forSlope(double s) {
    ObliqueSpandrel k;
    const double alpha = std::atan(s);
    const Checked phi = Checked(K_quarter_pi) - Checked(alpha) / 2;
    const Checked tanPhi = std::tan(phi.value());
    const Checked excess = tanPhi - phi; // tan φ − φ: the area per ρ²
    k.phi = phi.value();
    k.kA = (excess * 100).value();
    const Checked sinCos = Checked(std::sin(phi.value())) * std::cos(phi.value());
    k.kc = (Checked(1) - (tanPhi - sinCos) / (excess * 3)).value();
    k.kx = (Checked(1967.6) * (phi * phi) - Checked(2434.4) * phi + 773.62).value();
    k.ky = (Checked(1187.9) * (phi * phi) - Checked(1380.4) * phi + 426.83).value();
    return k;
}

double ObliqueSpandrel::area(double radius) const {
    return (Checked(tenthSquared(radius)) * kA).value();
}

double ObliqueSpandrel::centroidFromSquareEdge(double radius) const {
    return (Checked(kc) * radius).value();
}

double ObliqueSpandrel::centroidAlongEdge(double radius) const {
    return (Checked(std::tan(phi)) * kc * radius).value();
}

double ObliqueSpandrel::ownSecondMomentParallelToFlange(double radius) const {
    return (Checked(tenthFourth(radius)) * kx).value();
}

double ObliqueSpandrel::ownSecondMomentParallelToWeb(double radius) const {
    return (Checked(tenthFourth(radius)) * ky).value();
}

} // namespace engcalc
