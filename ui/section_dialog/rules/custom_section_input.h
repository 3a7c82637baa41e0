#pragma once
// The calculate command of the section dialog for a user-defined shape: which shape the size
// list's entry names, and the seven dimension edits' texts read for it.

#include <array>
#include <optional>

#include "custom_section.h"
#include "custom_shape.h"
#include "text.h"

namespace engcalc {

// The shape of a size-list entry while the custom section type is chosen, or nothing outside
// the seven entries.
std::optional<CustomShape> customShapeOfItem(int index);

// The new content of the dialog's property list with the field the caret goes to, or nothing
// when the list must stay as it is (a rolled-steel type is chosen, or the entry is no shape).
// The texts are those of E_para1 to E_para7; only the shape's first fields are read. Throws as
// CalculateCustomSection: the caller's list must then keep its lines. flagRad is the unit of
// the principal-axis angle as CalculateCustomSection takes it.
std::optional<CustomCalculation> CalculateCustomSectionAndField(int typeIndex, int shapeIndex,
                                                                const std::array<Text, 7>& texts,
                                                                int flagRad = 0);
} // namespace engcalc
