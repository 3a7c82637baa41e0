#pragma once
// An axially loaded rolled member checked by GB 50017-2017: for every size of a family its
// stability (7.2.1, appendix D), its slenderness (7.4.6) and the width-to-thickness ratios of
// its plates (7.3.1), and the lightest size that passes them all.

#include <cstddef>
#include <optional>
#include <vector>

#include "design_check.h"
#include "flexural_buckling.h"
#include "member_input.h"
#include "outcome.h"
#include "rolled_size.h"

namespace engcalc {

// GB 50017-2017 表7.4.6: [λ] of a column or a strut of a truss.
inline constexpr double K_default_lambda_limit = 150;

struct ColumnInput {
    MemberInput member;
    double limitLambda = K_default_lambda_limit; // [λ]; 0 leaves the slenderness unchecked
};

// An unequal angle's slenderness for flexural-torsional buckling (7.2.2): λz = 4.21·b1/t, λv
// about the minor principal axis and the equivalent slenderness λ they give.
struct EquivalentSlenderness {
    double lambdaZ = 0;
    double lambdaV = 0;
    double lambda = 0;
};

// The checks of one size, with every figure the calculation sheet shows.
struct ColumnSizeCheck {
    RolledSize size;
    double N = 0;         // design axial force, kN
    double epsK = 1;      // εk of the grade
    double thickness = 0; // of the thickest plate (the flange, an angle's leg), mm
    double f = 0;         // N/mm², by that plate
    // About x and y; an angle's about its major and its minor principal axis, an unequal
    // angle's minor one by its equivalent slenderness.
    AxisBuckling x;
    AxisBuckling y;
    std::optional<EquivalentSlenderness> equivalent; // unequal angles
    double phi = 1;                                  // the smaller of φx and φy
    MemberAxis axis = MemberAxis::X;                 // the axis it buckles about; a tie is x
    std::vector<DesignCheck> checks;                 // stability, slenderness, local stability
    Verdict verdict;

    const DesignCheck& check(CheckKind kind) const { return *findCheck(checks, kind); }
};

struct ColumnResult {
    std::vector<ColumnSizeCheck> sizes;  // catalog order, only the chosen series
    std::optional<std::size_t> lightest; // index into sizes; a tie is the earlier row
};

// The first fault of the input's numbers, as checkColumn refuses it.
std::optional<MemberFault> columnInputFault(const ColumnInput& input);

// Every size of the input's family (and series) checked, for a table: each check's figures,
// ratio and verdict, without its steps (kept for a hundred sizes, they would cost a window
// three times the checks themselves on every keystroke); a fault when an input is refused.
Outcome<ColumnResult, MemberFault> checkColumn(const ColumnInput& input);

// One size of the input's family checked with every step, for its calculation sheet; nothing
// for a row past the catalog's end.
Outcome<std::optional<ColumnSizeCheck>, MemberFault> checkColumnSize(const ColumnInput& input,
                                                                     std::size_t row);

// The thickest plate of a size, whose band of table 4.4.1 gives f: the flange of an I, H or
// channel section, the leg of an angle, mm.
double thickestPlate(const RolledSize& size);

// The steps of a web's flat h0 as a check measures it: H − 2t2 − 2r, or h − 2t − 2s·(w/2 − r)
// − 2r·√(1 + s²) where the flange's inner face slopes at s.
Step webFlatStep(const RolledSize& size, double h0);
// The step of a flange outstand b from the end of the root fillet.
Step outstandStep(const RolledSize& size, double b);

} // namespace engcalc
