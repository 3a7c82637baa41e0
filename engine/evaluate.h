#pragma once
// The value of an expression as the calculator would compute it, for any window that needs a
// number rather than a text to show.

#include "calculator_state.h"
#include "outcome.h"
#include "text.h"

namespace engcalc {

// The value of `expression` (code page 936, as typed) with the variable texts `x` and `y` as an
// edit holds them (empty for an unassigned variable), or the fault of the first check or
// computation that failed, with the error text the result field would show. A number or
// variable text that passed its check yet is no number raises ConversionError; the arithmetic
// raises FloatingPointError.
Outcome<double> evaluate(const Text& expression, const Text& x, const Text& y, AngleUnit unit);

// The same, for variable texts that have passed the number-text check.
Outcome<double> evaluateChecked(const Text& expression, const Text& x, const Text& y,
                                AngleUnit unit);

// The fault of variable texts that are not numbers, or nothing.
Check<> checkVariables(const Text& x, const Text& y);

} // namespace engcalc
