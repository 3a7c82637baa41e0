#pragma once
// The units the section table offers for its columns.

#include <vector>

#include "text.h"

namespace engcalc {

// The section table's units as its list shows them.
const std::vector<Text>& TableUnitItems();

} // namespace engcalc
