#pragma once
// The check of a dimension field of the custom section dialog: a non-negative number text.

#include <string_view>

namespace engcalc {

// The variable-text check with the minus sign allowed only in a negative exponent: no leading
// "-", at most one "-", and that one only as part of "E-" or "e-". The empty text passes.
bool IsDimensionText(std::string_view text);

} // namespace engcalc
