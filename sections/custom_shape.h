#pragma once
// The catalogue of user-defined section shapes: their entries in the size list, the dimension
// fields each one asks for and the diagram that shows them.

#include <optional>
#include <vector>

#include "text.h"

namespace engcalc {

// The index of the entry in the size list while the custom section type is chosen.
enum class CustomShape {
    RoundTube = 0,
    RectTube = 1,
    IShape = 2,
    Channel = 3,
    InvertedT = 4,
    LowercaseT = 5,
    ClosedU = 6,
};

inline constexpr int K_custom_shape_count = 7;
// The dialog has seven dimension edits; the shape with the most parameters uses them all.
inline constexpr int K_max_parameter_count = 7;

// The shape of a size-list index, or nothing outside 0 to 6.
std::optional<CustomShape> customShapeAt(int index);

// The entry text of the size list ("圆管", "矩形管", ...), in code page 936.
Text shapeName(CustomShape shape);

// How many dimension edits the shape uses: E_para1 to E_paraN.
int parameterCount(CustomShape shape);

// The captions of L_para1 to L_paraN, in code page 936, each ending in the full-width colon.
std::vector<Text> parameterLabels(CustomShape shape);

// The object name of the shape's diagram ("I_usr_cir", ...).
const char* diagramName(CustomShape shape);

} // namespace engcalc
