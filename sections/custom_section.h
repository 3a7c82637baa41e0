#pragma once
// The properties of a user-defined shape: its dimension texts are checked, read and judged, and
// the shape's property values and lines are produced.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "custom_shape.h"
#include "outcome.h"
#include "section_property.h"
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

// The properties of a shape from its dimensions, in the order of its fields, or the field the
// shape's check points at when it refuses them. Throws FloatingPointError when the formulas
// divide by zero, overflow or have no value (the closed U finds the slope of its sides before
// the check, so a U without height fails so). The principal-axis angle of the asymmetric
// shapes is in degrees when flagRad is 0, radians when 1.
struct RefusedField {
    std::size_t field = 0; // 0 for the first
};
using CustomProperties = Outcome<std::vector<PropertyValue>, RefusedField>;
CustomProperties CustomSectionProperties(CustomShape shape, const std::vector<double>& dimensions,
                                         int flagRad = 0);

// The outcome of "计算" for a shape: the new content of the property list and, when a message
// refuses the texts, the field to look at: the first empty one, else the first unreasonable
// text, else the field the shape's check points at.
struct CustomCalculation {
    std::vector<Text> lines;
    std::optional<std::size_t> refusedField;
    std::vector<PropertyValue> values{}; // the properties the lines list, after a success
};

// The texts of the shape's dimensions, from the first (only as many as the shape has are
// read; a missing one counts as empty): the property lines, or a single message line when a text is
// empty or unreasonable. Throws ConversionError for a text that passes the check but is no number,
// and as CustomSectionProperties: the caller's list must then keep its lines.
CustomCalculation CalculateCustomSection(CustomShape shape, std::span<const Text> texts,
                                         int flagRad = 0);

} // namespace engcalc
