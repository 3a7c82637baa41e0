#pragma once
// A hot-rolled channel with tapered flanges. The back of the web is at x = 0, the flanges
// reach to x = b, and the x axis is the horizontal axis of symmetry.

#include "spandrel.h"

namespace engcalc {

class ChannelSection {
public:
    // h height, b flange width, d web thickness, t flange thickness at the middle of the
    // outstand, r inner radius, s flange slope (rise per unit of run).
    ChannelSection(double h, double b, double d, double t, double r, double s);

    double toeRadius() const { return r_ / 2; }
    const ObliqueSpandrel& spandrel() const { return k_; }

    double area() const { return A_; }       // mm²
    double surface() const { return S_; }    // m² per metre
    double weight() const { return G_; }     // kg per metre
    double centroidX() const { return X0_; } // X0 from the back of the web
    double momentX() const { return Ix_; }
    double momentY() const { return Iy_; } // about the axis through the centroid
    double modulusX() const { return Wx_; }
    double modulusY() const { return Wy_; } // Iy/(b − X0), to the flange tips
    double radiusX() const { return ix_; }
    double radiusY() const { return iy_; }

private:
    double r_;
    ObliqueSpandrel k_;
    double A_ = 0, S_ = 0, G_ = 0, X0_ = 0, Ix_ = 0, Iy_ = 0, Wx_ = 0, Wy_ = 0, ix_ = 0, iy_ = 0;
};

} // namespace engcalc
