#pragma once
// The calculation sheet of one size checked as a beam: the inputs, the section with its
// catalog's standard, the loads, the effects, each check with its clause, formula, numbers and
// result, the conclusion and what is not checked.

#include <vector>

#include "beam_check.h"
#include "calculation_sheet.h"
#include "text.h"

namespace engcalc {

// `lightest`: the size is the lightest that passes every check.
CalculationSheet beamSheet(const BeamInput& input, const BeamSizeCheck& size, bool lightest,
                           const SheetParticulars& particulars = {});

// What is not checked for the input, one line each (code page 936).
std::vector<Text> beamNotChecked(const BeamInput& input);

} // namespace engcalc
