#include "value_with_unit.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace engcalc::cli {

namespace {

// The length of the number that begins `text` as the number conversion reads one (blanks, a
// sign, digits with a point, an exponent), or 0 when it begins with none.
std::size_t numberPrefix(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t first = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        return i - first;
    };
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t count = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        count += digits();
    }
    if (count == 0) {
        return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        const std::size_t mantissaEnd = i++;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (digits() == 0) {
            i = mantissaEnd;
        }
    }
    return i;
}

Text trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos
               ? Text()
               : Text(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// No unit is spelled with more bytes than its key or its UTF-8 label has.
std::size_t longestSpelling(std::span<const FormulaUnit> units) {
    std::size_t longest = 0;
    for (const FormulaUnit& unit : units) {
        longest = std::max({longest, unit.key.size(), unit.label.size()});
    }
    return longest;
}

} // namespace

SplitValue splitValue(const Text& text, std::span<const FormulaUnit> units,
                      const UnitSpelling& spelling) {
    const std::string_view view(text);
    const std::size_t end = view.find_last_not_of(' ') + 1; // 0 for a blank text
    const std::size_t longest = longestSpelling(units);
    // Every character from the first is stepped over, so that the ending starts on a
    // character and not on the second byte of one; an ending that starts on a blank is the
    // same unit as the one after the blanks.
    for (std::size_t at = 0; at < end;) {
        if (end - at <= longest && view[at] != ' ' && spelling(view.substr(at, end - at))) {
            return {{trimmed(view.substr(0, at)), Text(view.substr(at, end - at))}, std::nullopt};
        }
        at += (static_cast<unsigned char>(view[at]) & 0x80) != 0 ? 2u : 1u;
    }
    const std::size_t number = numberPrefix(view);
    const Text rest = trimmed(view.substr(number));
    if (number > 0 && !rest.empty() &&
        (std::isalpha(static_cast<unsigned char>(rest[0])) != 0 ||
         (static_cast<unsigned char>(rest[0]) & 0x80) != 0)) {
        return {{}, rest};
    }
    return {{text, Text()}, std::nullopt};
}

SplitValue splitValue(const Text& text, std::span<const FormulaUnit> units) {
    return splitValue(text, units,
                      [units](std::string_view name) { return findUnit(units, name); });
}

} // namespace engcalc::cli
