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

} // namespace engcalc
