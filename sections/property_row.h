#pragma once
// A listed section property and the lines of the section data dialog's list.

#include <array>
#include <cstddef>
#include <vector>

#include "checked_arithmetic.h"

#include "text.h"

namespace engcalc {

struct PropertyRow {
    Text label; // 17 bytes, ending in the full-width colon
    double value = 0;
    bool operator==(const PropertyRow&) const = default;
};

// The rows of a property list: each label with the value in the same place.
template <std::size_t N>
std::vector<PropertyRow> propertyRowsOf(const std::array<Text, N>& labels,
                                        const std::array<Checked, N>& values) {
    std::vector<PropertyRow> rows;
    rows.reserve(N);
    for (std::size_t k = 0; k < N; ++k) {
        rows.push_back({labels[k], values[k].value()});
    }
    return rows;
}

// The format "0.0000000E+00": 8 significant digits, a signed power of at least two digits.
// Infinities and NaN are written as in the normal form.
Text formatPropertyValue(double value);

// One line per row, label and value, with an empty line between two rows: 2·n − 1 lines.
std::vector<Text> propertyLines(const std::vector<PropertyRow>& rows);

} // namespace engcalc
