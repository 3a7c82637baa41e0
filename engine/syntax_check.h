#pragma once
// Whether a bracket-free piece of a normalized expression is well formed. Inner bracket
// groups have been replaced by the placeholder "#", an operand already judged.

#include <string_view>

#include "outcome.h"

namespace engcalc {

// Passed, or the first fault: its error text and, where the check knows it, the byte position
// from 1 in `text` where the piece goes wrong (a placeholder "#" stands for its group).
Check<> CheckSyntax(std::string_view text);

} // namespace engcalc
