#pragma once
// The typed values of a section's property list and the lines of the section data dialog's
// list made from them.

#include <array>
#include <cstddef>
#include <vector>

#include "checked_arithmetic.h"
#include "section_property.h"
#include "text.h"

namespace engcalc {

// The values of a property list: each property with the value in the same place.
template <std::size_t N>
std::vector<PropertyValue> propertyValuesOf(const std::array<Property, N>& properties,
                                            const std::array<Checked, N>& values) {
    std::vector<PropertyValue> list;
    list.reserve(N);
    for (std::size_t k = 0; k < N; ++k) {
        list.push_back({properties[k], values[k].value()});
    }
    return list;
}

// The format "0.0000000E+00": 8 significant digits, a signed power of at least two digits.
// Infinities and NaN are written as in the normal form.
Text formatPropertyValue(double value);

// One line per property, label and value, with an empty line between two: 2·n − 1 lines.
std::vector<Text> propertyLines(const std::vector<PropertyValue>& values);

} // namespace engcalc
