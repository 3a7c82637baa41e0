#include "number_field.h"

#include "codec.h"
#include "errors.h"
#include "number_text.h"

namespace engcalc {

Outcome<double> readNumberField(const Text& text, AngleUnit angleUnit) {
    try {
        return convertNumber(text);
    } catch (const ConversionError&) {
    }
    try {
        return evaluate(text, {}, {}, angleUnit);
    } catch (const ConversionError&) {
        // A run of digits beyond the range of reals, which the expression reads as a number
        // and cannot hold.
        return Fault(errorText("数值超出范围"));
    } catch (const FloatingPointError& e) {
        return Fault(errorText(e.what()));
    }
}

} // namespace engcalc
