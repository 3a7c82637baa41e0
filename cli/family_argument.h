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

// The messages of a FAMILY operand that is missing or names no rolled family; both list the
// families with their indexes ("可用：1 热轧不等边角钢、2 …").
std::string missingFamilyMessage();
std::string unknownFamilyMessage(const std::string& utf8);

} // namespace engcalc::cli
