#pragma once
// Whether a bracket-free piece of a normalized expression is well formed. Inner bracket
// groups have been replaced by the placeholder "#", an operand already judged.

#include <optional>
#include <string_view>

#include "text.h"

namespace engcalc {

// Nothing when `text` passes; otherwise the error text of the first fault.
std::optional<Text> CheckSyntax(std::string_view text);

} // namespace engcalc
