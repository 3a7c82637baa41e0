#pragma once
// The flexural buckling of a member about one axis (GB 50017-2017 7.2.1, appendix D): its
// slenderness, its class and curve, the normalized slenderness λn and the stability factor φ,
// and the steps the sheet sets them out in.

#include <vector>

#include "buckling_classes.h"
#include "design_check.h"
#include "materials.h"
#include "stability.h"

namespace engcalc {

enum class MemberAxis { X, Y };

struct AxisBuckling {
    double mu = 1;
    double effectiveLength = 0; // l0 = μ·L, m
    double radius = 0;          // i, mm
    double lambda = 0;          // l0/i, or an unequal angle's equivalent slenderness
    BucklingClass listed = BucklingClass::B;
    BucklingCurve curve = BucklingCurve::B;
    double lambdaN = 0;
    double phi = 1;
};

// λ = μ·L/i about one axis and its φ, for a member of `length` m and a radius of `radius` mm.
AxisBuckling axisBuckling(double mu, double length, double radius, BucklingClass listed,
                          SteelGrade grade);
// φ of a slenderness found otherwise (an unequal angle's equivalent slenderness).
AxisBuckling bucklingAt(double lambda, BucklingClass listed, SteelGrade grade);

// The steps of l0 and λ about an axis of an I, H or channel section (l0x = μx·L, λx = l0x/ix).
void appendSlendernessSteps(MemberAxis axis, const AxisBuckling& buckling, double length,
                            std::vector<Step>& steps);

// The steps of the class, λn and φ about an axis.
void appendStabilitySteps(MemberAxis axis, const AxisBuckling& buckling, SteelGrade grade,
                          std::vector<Step>& steps);

} // namespace engcalc
