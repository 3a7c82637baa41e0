#pragma once
// The value of a normalized expression that passed the bracket and syntax checks: sign
// rewrites, an operator stack into postfix order, then the postfix evaluation.

#include <string_view>

#include "calculator_state.h"
#include "text.h"

namespace engcalc {

// On success writes `result` and leaves `Str_ans` empty. On a fault inserts the error text at
// the front of `Str_ans` (empty on entry) and leaves `result` alone. Reads Str_x, Str_y and
// Flag_rad of `state`. A number or variable text that is no number raises ConversionError; the
// arithmetic raises FloatingPointError.
void EvaluateExpression(std::string_view expression, const CalculatorState& state, Text& Str_ans,
                        double& result);

} // namespace engcalc
