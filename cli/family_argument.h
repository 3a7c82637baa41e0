#pragma once
// The FAMILY operand of the section commands: an item text of the section type list
// ("热轧等边角钢") or its index 1-5.

#include <optional>
#include <string>

#include "catalogs.h"

namespace engcalc::cli {

// The rolled family that the UTF-8 operand names, or nothing.
std::optional<SectionFamily> rolledFamilyOf(const std::string& utf8);

// Whether the operand names the custom type, which has no catalog.
bool namesCustomType(const std::string& utf8);

} // namespace engcalc::cli
