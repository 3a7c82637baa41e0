#pragma once
// A listed section property and the lines of the section data dialog's list.

#include <vector>

#include "text.h"

namespace engcalc {

struct PropertyRow {
    Text label; // 17 bytes, ending in the full-width colon
    double value = 0;
    bool operator==(const PropertyRow&) const = default;
};

// The format "0.0000000E+00": 8 significant digits, a signed power of at least two digits.
// Infinities and NaN are written as in the normal form.
Text FormatPropertyValue(double value);

// One line per row, label and value, with an empty line between two rows: 2·n − 1 lines.
std::vector<Text> PropertyLines(const std::vector<PropertyRow>& rows);

} // namespace engcalc
