#pragma once

#include <cstdint>

#include "text.h"

namespace engcalc {

// The unit of the trigonometric functions' angles.
enum class AngleUnit { Degrees, Radians };

// What an evaluation reads: the variable texts and the angle unit.
struct CalculatorState {
    std::int32_t Flag_rad = 0; // trigonometric unit: 0 degrees, otherwise radians
    Text Str_x;                // variable texts taken by the last evaluation
    Text Str_y;

    AngleUnit angleUnit() const { return Flag_rad != 0 ? AngleUnit::Radians : AngleUnit::Degrees; }
};

} // namespace engcalc
