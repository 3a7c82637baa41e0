#pragma once
// A hot-rolled H-beam: two parallel flanges B × t2 and the web t1 between them, with a fillet
// of radius r in each web-to-flange corner and square tips.

namespace engcalc {

class HBeamSection {
public:
    HBeamSection(double height, double flangeWidth, double webThickness, double flangeThickness,
                 double innerRadius);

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
    double A_ = 0, S_ = 0, G_ = 0, Ix_ = 0, Iy_ = 0, Wx_ = 0, Wy_ = 0, ix_ = 0, iy_ = 0;
};

} // namespace engcalc
