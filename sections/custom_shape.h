#pragma once
// The user-defined section shapes: their names, and the dimensions each one is given by.

#include <array>
#include <vector>

#include "text.h"

namespace engcalc {

enum class CustomShape {
    RoundTube,
    RectTube,
    IShape,
    Channel,
    InvertedT,
    LowercaseT,
    ClosedU,
};

inline constexpr int K_custom_shape_count = 7;
// The shape with the most dimensions has seven.
inline constexpr int K_max_parameter_count = 7;

// Every shape, in the order they are listed.
inline constexpr std::array<CustomShape, K_custom_shape_count> K_custom_shapes{
    CustomShape::RoundTube, CustomShape::RectTube,   CustomShape::IShape,  CustomShape::Channel,
    CustomShape::InvertedT, CustomShape::LowercaseT, CustomShape::ClosedU,
};

// The shape's name ("圆管", "矩形管", ...), in code page 936.
Text shapeName(CustomShape shape);

// How many dimensions the shape is given by.
int parameterCount(CustomShape shape);

// The captions of the shape's dimensions in their order, in code page 936, each ending in the
// full-width colon.
std::vector<Text> parameterLabels(CustomShape shape);

} // namespace engcalc
