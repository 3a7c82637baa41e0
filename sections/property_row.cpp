/*
 * Turns property values into list text: std::to_chars writes each number whatever the locale, and
 * the property's label goes in front of it.
 */
#include "property_row.h"

#include <charconv>
#include <cmath>

#include "number_text.h"

namespace engcalc {

Text formatPropertyValue(double value) {
    if (!std::isfinite(value)) {
        return normalForm(value);
    }
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 7);
    Text text(buffer, result.ptr);
    if (text.front() == '-' && value == 0) {
        text.erase(0, 1); // minus zero is written as zero
    }
    text[text.find('e')] = 'E';
    return text;
}

std::vector<Text> propertyLines(const std::vector<PropertyValue>& values) {
    std::vector<Text> lines;
    // An empty list is handled apart, since 2 * 0 - 1 would wrap round to a huge unsigned count
    // and make reserve throw.
    lines.reserve(values.empty() ? 0 : 2 * values.size() - 1);
    for (const PropertyValue& v : values) {
        if (!lines.empty()) {
            lines.emplace_back();
        }
        lines.push_back(v.label() + formatPropertyValue(v.value));
    }
    return lines;
}

} // namespace engcalc
