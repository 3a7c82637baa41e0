#pragma once
// A hot-rolled angle with a rounded inner corner and rounded leg tips. The heel is the origin,
// the long leg B runs up the y direction, the short leg b along x; both are d thick.

namespace engcalc {

class AngleSection {
public:
    // An equal-leg angle passes its leg length as both B and b.
    AngleSection(double longLeg, double shortLeg, double thickness, double innerRadius);

    double longLeg() const { return B_; }
    double shortLeg() const { return b_; }
    double thickness() const { return d_; }
    double innerRadius() const { return r_; }
    double toeRadius() const { return r1_; } // the whole part of d/3

    double area() const { return A_; }       // mm²
    double surface() const { return S_; }    // m² per metre
    double weight() const { return G_; }     // kg per metre
    double centroidX() const { return X0_; } // X0 from the back of the long leg
    double centroidY() const { return Y0_; } // Y0 from the back of the short leg
    double momentX() const { return Ix_; }   // about the centroidal axis parallel to x
    double momentY() const { return Iy_; }   // about the centroidal axis parallel to y
    double modulusX() const { return Wx_; }  // Ix/(B − Y0)
    double modulusY() const { return Wy_; }  // Iy/(b − X0)
    double radiusX() const { return ix_; }   // √(Ix/A)
    double radiusY() const { return iy_; }   // √(Iy/A)
    double productOfInertia() const { return Ixy_; }
    double principalAngle() const { return alpha_; } // α of the v axis from x, in radians
    double momentU() const { return Iu_; }           // the smaller principal moment
    double momentV() const { return Iv_; }           // the larger principal moment
    double radiusU() const { return iu_; }
    double radiusV() const { return iv_; }
    double modulusU() const { return Wu_; } // to the fibre farthest from the u axis
    double modulusV() const { return Wv_; }

private:
    double B_, b_, d_, r_, r1_;
    double A_ = 0, S_ = 0, G_ = 0, X0_ = 0, Y0_ = 0, Ix_ = 0, Iy_ = 0, Wx_ = 0, Wy_ = 0;
    double ix_ = 0, iy_ = 0, Ixy_ = 0, alpha_ = 0, Iu_ = 0, Iv_ = 0, iu_ = 0, iv_ = 0;
    double Wu_ = 0, Wv_ = 0;
};

} // namespace engcalc
