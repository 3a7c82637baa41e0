#include "normalize.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "byte_set.h"
#include "char_units.h"
#include "codec.h"

namespace engcalc {
namespace {

constexpr std::string_view K_full_width_to = "0.123456789()+-**//^ACDEGILNOPQRSTXYP,";

// Every mapped symbol and the full-width blank have a lead byte from A1 to A6 (punctuation,
// full-width Latin, Greek), so a small table of those rows holds them all.
constexpr unsigned K_first_lead = 0xA1;
constexpr unsigned K_last_lead = 0xA6;
constexpr char K_full_width_blank = 1; // table mark: the character is removed

std::size_t tableIndex(unsigned char lead, unsigned char trail) {
    return (lead - K_first_lead) * 256 + trail;
}

bool inTable(unsigned char lead) {
    return lead >= K_first_lead && lead <= K_last_lead;
}

// ASCII byte for each mapped two-byte symbol, the blank mark for "　", 0 for the rest.
using FullWidthTable = std::array<char, (K_last_lead - K_first_lead + 1) * 256>;

const FullWidthTable& fullWidthTable() {
    static const FullWidthTable table = [] {
        FullWidthTable t{};
        const Text from =
            cp936("０．１２３４５６７８９（）＋－＊×／÷＾ＡＣＤＥＧＩＬＮＯＰＱＲＳＴＸＹΠ，");
        const auto set = [&](unsigned char lead, unsigned char trail, char to) {
            if (!inTable(lead)) {
                throw std::logic_error("full-width symbol outside the table");
            }
            t[tableIndex(lead, trail)] = to;
        };
        for (std::size_t i = 0; i < K_full_width_to.size(); ++i) {
            set(static_cast<unsigned char>(from[2 * i]),
                static_cast<unsigned char>(from[2 * i + 1]), K_full_width_to[i]);
        }
        set(0xA1, 0xA1, K_full_width_blank);
        return t;
    }();
    return table;
}

constexpr ByteSet K_number_bytes("0.123456789");
constexpr ByteSet K_factor_starts("XYP(ASCTDRL");
constexpr ByteSet K_factors_before_numbers("XYP)");

// Upper-cases the full-width Latin letters and the Greek letters (the ASCII ones are done
// byte by byte), so that «ｓｉｎ» and «π» reach the full-width mapping as «ＳＩＮ» and «Π».
void upperCaseWide(unsigned char lead, unsigned char& trail) {
    if ((lead == 0xA3 && trail >= 0xE1 && trail <= 0xFA) ||
        (lead == 0xA6 && trail >= 0xC1 && trail <= 0xD8)) {
        trail = static_cast<unsigned char>(trail - 0x20);
    }
}

} // namespace

void NormalizeExpression(std::string_view expression, SmallText& out) {
    // The steps run as one pipeline over the characters: each step is a left-to-right filter
    // that looks only at what the steps before it let through, so feeding every character
    // through all of them in turn gives the same text as running the steps one after the
    // other, each until no occurrence is left.
    const FullWidthTable& table = fullWidthTable();
    out.reserve(out.size() + expression.size() + expression.size() / 2 + 1);
    bool afterP = false; // the last character after the full-width blanks went was "P"
    char previous = 0;   // the last character written, 0 for a two-byte one
    for (std::size_t i = 0; i < expression.size();) {
        const std::size_t n = unitLength(expression, i);
        unsigned char unit[2] = {static_cast<unsigned char>(expression[i]), 0};
        std::size_t length = 1;
        if (n == 1) {
            if (unit[0] >= 'a' && unit[0] <= 'z') {
                unit[0] = static_cast<unsigned char>(unit[0] - 'a' + 'A');
            }
        } else {
            unit[1] = static_cast<unsigned char>(expression[i + 1]);
            upperCaseWide(unit[0], unit[1]);
            length = 2;
            if (inTable(unit[0])) {
                const char mapped = table[tableIndex(unit[0], unit[1])];
                if (mapped == K_full_width_blank) {
                    i += n;
                    continue;
                }
                if (mapped != 0) {
                    unit[0] = static_cast<unsigned char>(mapped);
                    length = 1;
                }
            }
        }
        i += n;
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
            out.push_back('*');
        }
        previous = c;
        if (length == 1) {
            out.push_back(static_cast<char>(unit[0]));
        } else {
            out.append(reinterpret_cast<const char*>(unit), 2);
        }
    }
}

void NormalizeExpression(Text& expression) {
    SmallText out;
    NormalizeExpression(expression, out);
    expression.assign(out.data(), out.size());
}

} // namespace engcalc
