#pragma once
// A hot-rolled I-beam with tapered flanges, symmetric about both axes.

#include "spandrel.h"

namespace engcalc {

class IBeamSection {
public:
    // h height, b flange width, d web thickness, t flange thickness at the middle of each
    // outstand, r inner radius, s flange slope (rise per unit of run).
    IBeamSection(double h, double b, double d, double t, double r, double s);

    // r/2 rounded half up to 0.1 mm
    double toeRadius() const { return r1_; }
    const ObliqueSpandrel& spandrel() const { return k_; }

    double area() const { return A_; }    // mm²
    double surface() const { return S_; } // m² per metre
    double weight() const { return G_; }  // kg per metre
    double momentX() const { return Ix_; }
    double momentY() const { return Iy_; }
    double modulusX() const { return Wx_; }
    double modulusY() const { return Wy_; }
    double radiusX() const { return ix_; }
    double radiusY() const { return iy_; }

private:
    double r1_;
    ObliqueSpandrel k_;
    double A_ = 0, S_ = 0, G_ = 0, Ix_ = 0, Iy_ = 0, Wx_ = 0, Wy_ = 0, ix_ = 0, iy_ = 0;
};

} // namespace engcalc
