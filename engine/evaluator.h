#pragma once
// The value of a normalized expression that passed the bracket and syntax checks: sign
// rewrites, an operator stack into postfix order, then the postfix evaluation.

#include <string_view>

#include "calculator_state.h"
#include "fault.h"
#include "text.h"

namespace engcalc {

// The value, or the first fault met: an unassigned variable, too few operands, an undefined
// case of an operation. Reads Str_x, Str_y and Flag_rad of `state`. A number or variable text
// that is no number raises ConversionError; the arithmetic raises FloatingPointError.
Computed<double> EvaluateExpression(std::string_view expression, const CalculatorState& state);

} // namespace engcalc
