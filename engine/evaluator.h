#pragma once
// The value of a normalized expression that passed the bracket and syntax checks: sign
// rewrites, an operator stack into postfix order, then the postfix evaluation.

#include <string_view>

#include "calculator_state.h"
#include "outcome.h"
#include "text.h"

namespace engcalc {

// The value, or the first fault met: an unassigned variable (placed at its token in
// `expression`), too few operands, an undefined case of an operation. `x` and `y` are the variable
// texts (empty when unassigned), `unit` the trigonometric functions' angle unit. A number or
// variable text that is no number raises ConversionError; the arithmetic raises FloatingPointError.
Outcome<double> EvaluateExpression(std::string_view expression, const Text& x, const Text& y,
                                   AngleUnit unit);

} // namespace engcalc
