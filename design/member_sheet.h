#pragma once
// What the sheets of a column and of a beam-column share: the chosen size, the member's
// inputs, the section's figures, the axial force.

#include <vector>

#include "calculation_sheet.h"
#include "design_check.h"
#include "member_input.h"
#include "rolled_size.h"
#include "sheet_writing.h"
#include "text.h"

namespace engcalc {

// "型号：HW200×200×8×12（H型钢），满足所列验算的最轻型号"
void writeChosenSize(CalculationSheet& sheet, const MemberInput& input, const RolledSize& size,
                     bool lightest);

// The length, the factors μ, the axial force as given, the grade and the load factors.
void writeMemberInputs(CalculationSheet& sheet, const MemberInput& input);

// The size's names, drawing, dimensions and the figures the checks take.
void writeMemberSection(CalculationSheet& sheet, const RolledSize& size);

// N = γG·NGk + γQ·NQk, or N as given.
void writeAxialForce(CalculationSheet& sheet, const MemberInput& input, double N);

} // namespace engcalc
