#pragma once
// Whether a bracket-free piece of a normalized expression is well formed. Inner bracket
// groups have been replaced by the placeholder "#", an operand already judged.

#include <string_view>

#include "text.h"

namespace engcalc {

// True when `text` passes. Otherwise inserts the error text at the front of `Str_ans` (empty
// on entry) and returns false; only the first fault is reported.
bool CheckSyntax(std::string_view text, Text& Str_ans);

} // namespace engcalc
