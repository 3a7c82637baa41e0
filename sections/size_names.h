#pragma once
// The names under which the catalog sizes are listed: "L2.5/1.6_25×16×3", "[140a_140×58×6",
// "I630c_630×180×17", "H_100×100×6×8".

#include <vector>

#include "catalogs.h"
#include "text.h"

namespace engcalc {

// The name of one row of a rolled family; empty for the custom type.
Text sizeName(SectionFamily family, const SectionRowValues& row);

// The names of every row of the family's catalog, in row order.
std::vector<Text> sizeNames(SectionFamily family);

} // namespace engcalc
