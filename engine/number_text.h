#pragma once
// Number texts: the check of a variable text, the conversion of a number text to a 64-bit real,
// and the two forms in which a result is written.

#include <string_view>

#include "text.h"

namespace engcalc {

// Whether a variable text may stand for a number: allowed bytes and a plausible count and
// place of points, signs and exponent letters. The empty text passes.
bool IsNumberText(std::string_view text);

// Blanks, an optional sign, digits with an optional point and fraction, an optional exponent,
// blanks. Rounded to the nearest 64-bit real. Throws ConversionError for anything else and
// for a value beyond the range of 64-bit reals.
double convertNumber(std::string_view text);

// 15 significant digits, fixed between 10^-4 and 10^15, else "1.5E-7"; "INF", "-INF", "NAN".
Text normalForm(double value);

// The format "#.####E-0": 5 significant digits, a sign in the exponent only when negative.
Text scientificForm(double value);

} // namespace engcalc
