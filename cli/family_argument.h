#pragma once
// The FAMILY operand of the section commands: an item text of the section type list
// ("热轧等边角钢") or its index 1-5.

#include <optional>
#include <string>

#include <cstddef>
#include <vector>

#include "arguments.h"
#include "catalogs.h"
#include "text.h"

namespace engcalc::cli {

// The rolled family that the UTF-8 operand names, or nothing.
std::optional<SectionFamily> rolledFamilyOf(const std::string& utf8);

// Whether the operand names the custom type, which has no catalog.
bool namesCustomType(const std::string& utf8);

// The messages of a FAMILY operand that is missing or names no rolled family; both list the
// families with their indexes ("可用：1 热轧不等边角钢、2 …").
std::string missingFamilyMessage();
std::string unknownFamilyMessage(const std::string& utf8);

// The size that a SIZE operand names among the family's `names`, or the usage error's message:
// a listed name or index first, else the names that the section table's search finds.
OrUsageError<std::size_t> sizeArgument(const std::string& utf8, SectionFamily family,
                                       const std::vector<Text>& names);

} // namespace engcalc::cli
