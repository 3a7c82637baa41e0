#pragma once
// What the result field shows of the held result when the display form changes.

#include <optional>

#include "text.h"

namespace engcalc {

// Nothing when no result is held (the field keeps its text). An error text and the texts of
// values that are not finite are shown as held; a number is shown in the scientific form when
// `scientific`, else as held. Throws ConversionError if a held number text is no number.
std::optional<Text> ShownResult(const Text& held, bool scientific);

} // namespace engcalc
