#pragma once
// What a member in compression is checked with: its family, its length and end restraint, the
// axial force and the grade; the range each number is held to and the fault of one outside it.

#include <cstddef>
#include <optional>

#include "catalogs.h"
#include "h_series.h"
#include "loads.h"
#include "materials.h"

namespace engcalc {

struct MemberInput {
    SectionFamily family = SectionFamily::HBeam;
    HSeries series = HSeries::All; // H-beams only
    double length = 0;             // L, m
    double muX = 1;                // the effective lengths l0x = μx·L and l0y = μy·L
    double muY = 1;
    // The axial force as its characteristic parts NGk and NQk, or as the design value N, kN.
    bool designForce = false;
    double NGk = 0;
    double NQk = 0;
    double N = 0;
    SteelGrade grade = SteelGrade::Q235;
    double gammaG = K_default_gamma_g;
    double gammaQ = K_default_gamma_q;
};

// The design axial force, kN: γG·NGk + γQ·NQk, or N as given.
double designAxialForce(const MemberInput& input);

// Whether a catalog row belongs to the chosen series (H-beams; every row of another family).
bool inSeries(const MemberInput& input, std::size_t row);

enum class MemberField {
    Family,
    Length,
    MuX,
    MuY,
    NGk,
    NQk,
    N,
    GammaG,
    GammaQ,
    LimitLambda,
    MGk,       // end moment, permanent part
    MQk,       // end moment, variable part
    Ratio,     // M2/M1
    UniformGk, // kN/m
    UniformQk,
    PointGk, // kN
    PointQk,
};

enum class MemberFaultReason {
    NotFinite,      // infinite or not a number
    NotPositive,    // zero or less where it must be above zero
    Negative,       // below zero
    BelowMinimum,   // below `limit`
    AboveMaximum,   // above `limit`
    UnequalLengths, // an angle buckles about its principal axes: μx and μy must be equal
    AxialOnly,      // an angle is checked for axial compression only, not with a moment
};

struct MemberFault {
    MemberField field = MemberField::Length;
    MemberFaultReason reason = MemberFaultReason::NotPositive;
    double limit = 0;
};

// The range of each number field. Within them every figure of every check is finite.
double memberFieldMinimum(MemberField field);
double memberFieldMaximum(MemberField field);

// The fault of one number of a field: not finite, below zero (or not above it, for a length, a
// factor μ or γ), or outside the field's range.
std::optional<MemberFault> numberFault(MemberField field, double value);

// The first fault of the member's numbers, and of an angle's unequal μx and μy.
std::optional<MemberFault> memberInputFault(const MemberInput& input);

} // namespace engcalc
