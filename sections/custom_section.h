#pragma once
// The calculate command of the section dialog for a user-defined shape: the dimension texts
// are checked, read and judged, and the shape's property lines are produced.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "custom_shape.h"
#include "text.h"

namespace engcalc {

// "输入数据不完整。": a dimension field of the shape is empty.
const Text& incompleteInputMessage();
// "输入数据不合理。": a field is not a non-negative number, or the dimensions do not fit.
const Text& unreasonableInputMessage();

// Whether the dimensions, in the order of the shape's fields, pass the shape's check.
bool customShapeAccepts(CustomShape shape, const std::vector<double>& values);
// The field (0 for the first) that the first failed condition of the shape's check involves,
// the first of them where it involves several; nothing when the check accepts the dimensions.
std::optional<std::size_t> customShapeRefusedField(CustomShape shape,
                                                   const std::vector<double>& values);

// The outcome of "计算": the new content of the list and, when a message refuses the texts,
// the field the user has to look at: the first empty one, else the first unreasonable text,
// else the field the shape's check points at.
struct CustomCalculation {
    std::vector<Text> lines;
    std::optional<std::size_t> refusedField;
};

// The new content of the dialog's property list, or nothing when the list must stay as it is
// (a rolled-steel type is chosen, or the shape index is outside the catalogue). A single
// message line when a field is empty or unreasonable. The texts are those of E_para1 to
// E_para7; only the shape's first fields are read. Throws ConversionError for a text that
// passes the check but is no number, FloatingPointError when the formulas divide by zero,
// overflow or have no value: the caller's list must then keep its lines.
std::optional<std::vector<Text>> CalculateCustomSection(int typeIndex, int shapeIndex,
                                                        const std::array<Text, 7>& texts);
// The same calculation with the refused field; nothing, and the same exceptions, as above.
std::optional<CustomCalculation> CalculateCustomSectionAndField(int typeIndex, int shapeIndex,
                                                                const std::array<Text, 7>& texts);

} // namespace engcalc
