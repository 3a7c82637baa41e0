#pragma once
// The reference lines of the data memo: two constants and common unit conversions.

#include <vector>

#include "text.h"

namespace engcalc {

const std::vector<Text>& ReferenceMemoLines();

} // namespace engcalc
