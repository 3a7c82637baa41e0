#pragma once

#include <cstdint>

#include "text.h"

namespace engcalc {

// What the main window remembers between commands.
struct CalculatorState {
    std::int32_t Flag_wrap = 0;  // keypad with a selection: 0 replace it, 1 wrap it
    std::int32_t Flag_rad = 0;   // trigonometric unit: 0 degrees, otherwise radians
    std::int32_t Flag_sci = 0;   // result display: 0 normal, 1 scientific
    std::int32_t Int_target = 3; // edit taking keypad text: 1 x, 2 y, 3 the expression
    Text Str_x;                  // variable texts taken by the last evaluation
    Text Str_y;
    Text Str_ans; // last result in the normal form, or the last error text
};

} // namespace engcalc
