#include "number_field.h"

#include "errors.h"
#include "number_text.h"

namespace engcalc {

Outcome<double> readNumberField(const Text& text, AngleUnit angleUnit) {
    try {
        return convertNumber(text);
    } catch (const ConversionError&) {
    }
    return evaluate(text, {}, {}, angleUnit);
}

std::optional<double> fieldNumber(const Text& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == Text::npos) {
        return std::nullopt;
    }
    const std::size_t last = text.find_last_not_of(" \t");
    const Outcome<double> value = readNumberField(text.substr(first, last - first + 1));
    return value ? std::optional<double>(*value) : std::nullopt;
}

} // namespace engcalc
