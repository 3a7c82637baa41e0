#include "dimension_text.h"

#include <algorithm>

#include "number_text.h"

namespace engcalc {

bool IsDimensionText(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        return false;
    }
    // With one "-" that is not in first place, the variable-text check already demands that it
    // follows an exponent letter; two are never a dimension.
    return std::count(text.begin(), text.end(), '-') <= 1 && IsNumberText(text);
}

} // namespace engcalc
