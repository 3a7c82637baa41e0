#include "normalize.h"

#include <array>
#include <string_view>

#include "byte_set.h"
#include "char_units.h"
#include "codec.h"

namespace engcalc {
namespace {

constexpr std::string_view K_full_width_to = "0.123456789()+-**//^ACDEGILNOPQRSTXYP,";

unsigned pairCode(unsigned char lead, unsigned char trail) {
    return lead << 8 | trail;
}

// ASCII byte for each mapped two-byte symbol, 0 for the rest.
const std::array<char, 65536>& fullWidthTable() {
    static const std::array<char, 65536> table = [] {
        std::array<char, 65536> t{};
        const Text from =
            cp936("０．１２３４５６７８９（）＋－＊×／÷＾ＡＣＤＥＧＩＬＮＯＰＱＲＳＴＸＹΠ，");
        for (std::size_t i = 0; i < K_full_width_to.size(); ++i) {
            t[pairCode(static_cast<unsigned char>(from[2 * i]),
                       static_cast<unsigned char>(from[2 * i + 1]))] = K_full_width_to[i];
        }
        return t;
    }();
    return table;
}

constexpr ByteSet K_number_bytes("0.123456789");
constexpr ByteSet K_factor_starts("XYP(ASCTDRL");
constexpr ByteSet K_factors_before_numbers("XYP)");

// Upper-cases the ASCII letters, the full-width Latin letters and the Greek letters, so that
// «ｓｉｎ» and «π» reach the full-width mapping as «ＳＩＮ» and «Π».
void upperCase(unsigned char& lead, unsigned char* trail) {
    if (trail == nullptr) {
        if (lead >= 'a' && lead <= 'z') {
            lead = static_cast<unsigned char>(lead - 'a' + 'A');
        }
    } else if ((lead == 0xA3 && *trail >= 0xE1 && *trail <= 0xFA) ||
               (lead == 0xA6 && *trail >= 0xC1 && *trail <= 0xD8)) {
        *trail = static_cast<unsigned char>(*trail - 0x20);
    }
}

} // namespace

void NormalizeExpression(Text& expression) {
    // The steps run as one pipeline over the characters: each step is a left-to-right filter
    // that looks only at what the steps before it let through, so feeding every character
    // through all of them in turn gives the same text as running the steps one after the
    // other, each until no occurrence is left.
    const auto& table = fullWidthTable();
    Text out;
    out.reserve(expression.size() + expression.size() / 2);
    bool afterP = false; // the last character after the full-width blanks went was "P"
    char previous = 0;   // the last character written, 0 for a two-byte one
    for (std::size_t i = 0; i < expression.size();) {
        const std::size_t n = unitLength(expression, i);
        unsigned char unit[2] = {static_cast<unsigned char>(expression[i]),
                                 n == 2 ? static_cast<unsigned char>(expression[i + 1])
                                        : static_cast<unsigned char>(0)};
        i += n;
        upperCase(unit[0], n == 2 ? &unit[1] : nullptr);
        std::size_t length = n;
        if (n == 2) {
            if (const char ascii = table[pairCode(unit[0], unit[1])]; ascii != 0) {
                unit[0] = static_cast<unsigned char>(ascii);
                length = 1;
            } else if (unit[0] == 0xA1 && unit[1] == 0xA1) {
                continue; // the full-width blank
            }
        }
        const char c = length == 1 ? static_cast<char>(unit[0]) : 0;
        // "PI" is pi; dropping its "I" may bring the "P" next to another "I".
        if (afterP && c == 'I') {
            continue;
        }
        afterP = c == 'P';
        if (c == ' ' || c == ',') {
            continue;
        }
        // A product by juxtaposition: a number before a factor; a variable, pi or ")" before
        // a factor or a number.
        if (c != 0 && previous != 0 &&
            ((K_number_bytes.contains(previous) && K_factor_starts.contains(c)) ||
             (K_factors_before_numbers.contains(previous) &&
              (K_factor_starts.contains(c) || K_number_bytes.contains(c))))) {
            out += '*';
        }
        previous = c;
        out.append(reinterpret_cast<const char*>(unit), length);
    }
    expression = std::move(out);
}

} // namespace engcalc
