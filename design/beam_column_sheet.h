#pragma once
// The calculation sheet of one size checked as a member in compression and bending: the
// inputs, the section with its catalog's standard, the axial force and the moment, each check
// with its clause, formula, numbers and result, the conclusion and what is not checked.

#include <vector>

#include "beam_column_check.h"
#include "calculation_sheet.h"
#include "text.h"

namespace engcalc {

// `lightest`: the size is the lightest that passes every check.
CalculationSheet beamColumnSheet(const BeamColumnInput& input, const BeamColumnSizeCheck& size,
                                 bool lightest, const SheetParticulars& particulars = {});

// What is not checked for the input, one line each (code page 936).
std::vector<Text> beamColumnNotChecked(const BeamColumnInput& input);

} // namespace engcalc
