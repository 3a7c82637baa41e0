#pragma once
// A number typed in a field of a form: a plain decimal exactly as the number conversion reads
// it (so that "1.1e8" is the decimal's nearest real, not 1.1 times a power of ten), otherwise
// whatever the engine makes of the text as an expression ("6*2", a full-width "６", "2^3").

#include <optional>

#include "evaluate.h"
#include "outcome.h"
#include "text.h"

namespace engcalc {

// The value, or the error text the result field would show for the text. A run of digits
// beyond the range of reals is the fault "E：数值超出范围"; an overflow of the arithmetic the
// engine's report as a fault, never an exception.
Outcome<double> readNumberField(const Text& text, AngleUnit angleUnit = AngleUnit::Degrees);

// A number as every numeric field of the design windows reads it: blanks around it dropped,
// then readNumberField; nothing for a text that gives no number.
std::optional<double> fieldNumber(const Text& text);

} // namespace engcalc
