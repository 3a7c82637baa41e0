/*
 * Works out all the section's properties once, in the constructor, from rectangles and four corner
 * fillets, so that the getters only return stored numbers.
 */
#include "hbeam_section.h"

#include "checked_arithmetic.h"
#include "section_constants.h"

namespace engcalc {

HBeamSection::HBeamSection(double height, double flangeWidth, double webThickness,
                           double flangeThickness, double innerRadius) {
    const Checked H = height, B = flangeWidth, t1 = webThickness, t2 = flangeThickness,
                  r = innerRadius;
    const Checked k = K_spandrel_area, c = K_spandrel_centroid;
    // Raising a tenth of r to the fourth power makes the constant a fillet's own inertia at r =
    // 10.
    const Checked J = square(square(Checked(0.1) * r)) * K_spandrel_inertia;
    const Checked inner = H - Checked(2) * t2; // clear height between the flanges

    // the four fillets add (1 − π/4)·r² each
    const Checked A = H * B - inner * (B - t1) + Checked(K_four_minus_pi) * square(r);
    A_ = A.value();
    // Each fillet swaps 2r of straight edge for an arc of πr/2: r = 10 shortens the outline by
    // about 17.2 in all.
    const Checked P =
        Checked(2) * H + Checked(4) * B + Checked(K_two_pi) * r - Checked(8) * r - Checked(2) * t1;
    S_ = (P * K_surface).value();
    G_ = (A * K_weight).value();

    // Both side gaps are centred on the x axis, so one rectangle B − t1 wide stands for them
    // without a shift term.
    const Checked Ix = B * cube(H) / 12 - (B - t1) * cube(inner) / 12 +
                       Checked(4) * (J + k * square(r) * square(H / 2 - t2 - c * r));
    const Checked Iy = Checked(2) * t2 * cube(B) / 12 + inner * cube(t1) / 12 +
                       Checked(4) * (J + k * square(r) * square(t1 / 2 + c * r));
    Ix_ = Ix.value();
    Iy_ = Iy.value();
    Wx_ = (Checked(2) * Ix / H).value();
    Wy_ = (Checked(2) * Iy / B).value();
    ix_ = checkedSqrt(Ix / A).value();
    iy_ = checkedSqrt(Iy / A).value();
}

} // namespace engcalc
