#include "result_display.h"

#include "number_text.h"

namespace engcalc {

std::optional<Text> ShownResult(const Text& held, bool scientific) {
    if (held.empty()) {
        return std::nullopt;
    }
    if (isErrorText(held) || held == "INF" || held == "-INF" || held == "NAN" || !scientific) {
        return held;
    }
    return scientificForm(convertNumber(held));
}

} // namespace engcalc
