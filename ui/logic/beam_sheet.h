#pragma once
// The calculation sheet (计算书) of one checked size: the inputs, each formula with its
// numbers put in and the clause it comes from, each ratio, the result and what is not
// checked; as text in code page 936, one line per row, for the window, the clipboard and the
// exported file.

#include "beam_check.h"
#include "text.h"

namespace engcalc {

// `lightest`: the size is the lightest that passes every check.
Text beamSheet(const BeamInput& input, const SizeCheck& size, bool lightest);

// A figure of the sheet: five significant digits, no trailing zeros, never an exponent.
Text sheetFigure(double value);
// A ratio of the sheet: four decimals.
Text sheetRatio(double value);

} // namespace engcalc
