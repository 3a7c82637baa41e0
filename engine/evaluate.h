#pragma once
// The value of an expression as the calculator would compute it, for any window that needs a
// number rather than a text to show.

#include "calculator_state.h"
#include "outcome.h"
#include "text.h"

namespace engcalc {

// The value of `expression` (code page 936, as typed) with the variable texts `x` and `y` as an
// edit holds them (empty for an unassigned variable), or the fault of the first check or
// computation that failed, with the error text the result field would show: a run of digits
// beyond the range of reals is "E：数值超出范围", an overflow or an operation without a value of
// the arithmetic its own text ("E：浮点运算溢出"). Nothing the user types raises an exception.
Outcome<double> evaluate(const Text& expression, const Text& x, const Text& y, AngleUnit unit);

// The same, for variable texts that have passed the number-text check; here a number text
// that is no number raises ConversionError and the arithmetic FloatingPointError, as the
// calculator's "=" reports them.
Outcome<double> evaluateChecked(const Text& expression, const Text& x, const Text& y,
                                AngleUnit unit);

// The fault of variable texts that are not numbers, or nothing.
Check<> checkVariables(const Text& x, const Text& y);

} // namespace engcalc
