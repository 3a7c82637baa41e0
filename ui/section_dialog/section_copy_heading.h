#pragma once
// What the copy of the whole property list opens with, so that the pasted table says which
// section it is of; rows as the copied property lines have them, label and value separated by
// a tab and ended by LF.

#include <array>

#include "catalogs.h"
#include "text.h"

namespace engcalc {

// A rolled section: its type and its size as the section panel lists them,
// "槽钢<TAB>[50_50×37×4.5".
Text rolledSectionHeading(SectionFamily family, int sizeItem);

// A custom shape (the size list's entry `shapeItem` of the custom type): "自定义截面<TAB>圆管",
// then each of the shape's dimensions as its symbol and the text it was calculated from,
// "D<TAB>100". Nothing for an entry that is no shape.
Text customShapeHeading(int shapeItem, const std::array<Text, 7>& texts);

} // namespace engcalc
