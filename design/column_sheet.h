#pragma once
// The calculation sheet of one size checked as an axially loaded member: the inputs, the
// section with its catalog's standard, the axial force, each check with its clause, formula,
// numbers and result, the conclusion and what is not checked.

#include <vector>

#include "calculation_sheet.h"
#include "column_check.h"
#include "text.h"

namespace engcalc {

// `lightest`: the size is the lightest that passes every check.
CalculationSheet columnSheet(const ColumnInput& input, const ColumnSizeCheck& size, bool lightest,
                             const SheetParticulars& particulars = {});

// What is not checked for the input, one line each (code page 936).
std::vector<Text> columnNotChecked(const ColumnInput& input);

} // namespace engcalc
