#include "normalize.h"

#include <array>
#include <string_view>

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

bool isNumberByte(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

bool isFactorStart(char c) {
    return std::string_view("XYP(ASCTDRL").find(c) != std::string_view::npos;
}

// Upper-cases the ASCII letters, the full-width Latin letters and the Greek letters, so that
// «ｓｉｎ» and «π» reach the full-width mapping as «ＳＩＮ» and «Π».
void upperCase(Text& t) {
    for (std::size_t i = 0; i < t.size(); i += unitLength(t, i)) {
        const auto lead = static_cast<unsigned char>(t[i]);
        if (lead >= 'a' && lead <= 'z') {
            t[i] = static_cast<char>(lead - 'a' + 'A');
        } else if (unitLength(t, i) == 2) {
            const auto trail = static_cast<unsigned char>(t[i + 1]);
            if (lead == 0xA3 && trail >= 0xE1 && trail <= 0xFA) {
                t[i + 1] = static_cast<char>(trail - 0x20);
            } else if (lead == 0xA6 && trail >= 0xC1 && trail <= 0xD8) {
                t[i + 1] = static_cast<char>(trail - 0x20);
            }
        }
    }
}

// One left-to-right pass that writes each unit through `keep`; `keep` appends what stays.
template <typename Keep> Text rewriteUnits(const Text& t, Keep keep) {
    Text out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t n = unitLength(t, i);
        keep(out, std::string_view(t).substr(i, n));
        i += n;
    }
    return out;
}

} // namespace

void NormalizeExpression(Text& expression) {
    Text t = expression;
    upperCase(t);

    const auto& table = fullWidthTable();
    t = rewriteUnits(t, [&](Text& out, std::string_view u) {
        const char ascii = u.size() == 2 ? table[pairCode(static_cast<unsigned char>(u[0]),
                                                          static_cast<unsigned char>(u[1]))]
                                         : 0;
        if (ascii != 0) {
            out += ascii;
        } else {
            out += u;
        }
    });

    t = rewriteUnits(t, [](Text& out, std::string_view u) {
        if (u != "\xA1\xA1") {
            out += u;
        }
    });

    // Removing the "I" of "PI" may bring the "P" next to another "I": «PII» is «P» too.
    bool afterP = false;
    t = rewriteUnits(t, [&](Text& out, std::string_view u) {
        if (afterP && u == "I") {
            return;
        }
        afterP = u == "P";
        out += u;
    });

    t = rewriteUnits(t, [](Text& out, std::string_view u) {
        if (u != " ") {
            out += u;
        }
    });
    t = rewriteUnits(t, [](Text& out, std::string_view u) {
        if (u != ",") {
            out += u;
        }
    });

    // A product written by juxtaposition: a number, a variable, pi or ")" directly before a
    // factor (and, after anything but a number, before a number too).
    char previous = 0;
    t = rewriteUnits(t, [&](Text& out, std::string_view u) {
        const char c = u.size() == 1 ? u[0] : 0;
        if (c != 0 && previous != 0) {
            const bool afterNumber = isNumberByte(previous) && isFactorStart(c);
            const bool afterFactor =
                std::string_view("XYP)").find(previous) != std::string_view::npos &&
                (isFactorStart(c) || isNumberByte(c));
            if (afterNumber || afterFactor) {
                out += '*';
            }
        }
        previous = c;
        out += u;
    });

    expression = std::move(t);
}

} // namespace engcalc
