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

// What one ASCII byte is to the pipeline, looked up once: the byte it becomes (lower-case
// letters upper-cased), whether it goes, and its part in a product by juxtaposition: a number
// before a factor; a variable, pi or ")" before a factor or a number. A "*" goes between two
// characters when the first one's `before` and the second one's `after` share a bit.
struct AsciiClass {
    char to = 0;
    bool dropped = false;
    unsigned char before = 0; // 1 a number byte, 2 a factor that takes a number after it
    unsigned char after = 0;  // 1 a factor start, 2 a factor start or a number byte
};

constexpr std::array<AsciiClass, 128> asciiClasses() {
    constexpr ByteSet numberBytes("0.123456789");
    constexpr ByteSet factorStarts("XYP(ASCTDRL");
    constexpr ByteSet factorsBeforeNumbers("XYP)");
    std::array<AsciiClass, 128> classes{};
    for (unsigned b = 0; b < 128; ++b) {
        AsciiClass& k = classes[b];
        k.to = static_cast<char>(b >= 'a' && b <= 'z' ? b - 'a' + 'A' : b);
        k.dropped = k.to == ' ' || k.to == ',';
        k.before = static_cast<unsigned char>((numberBytes.contains(k.to) ? 1 : 0) |
                                              (factorsBeforeNumbers.contains(k.to) ? 2 : 0));
        k.after = static_cast<unsigned char>(
            (factorStarts.contains(k.to) ? 1 : 0) |
            (factorStarts.contains(k.to) || numberBytes.contains(k.to) ? 2 : 0));
    }
    return classes;
}

constexpr std::array<AsciiClass, 128> K_ascii_classes = asciiClasses();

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
    // `before` of the last character written; 0 after a character of its own.
    unsigned char previousBefore = 0;
    for (std::size_t i = 0; i < expression.size();) {
        auto byte = static_cast<unsigned char>(expression[i]);
        if (byte >= 0x80) {
            unsigned char unit[2] = {byte, 0};
            const std::size_t n = unitLength(expression, i);
            i += n;
            if (n == 2) {
                unit[1] = static_cast<unsigned char>(expression[i - 1]);
                upperCaseWide(unit[0], unit[1]);
                const char mapped = inTable(unit[0]) ? table[tableIndex(unit[0], unit[1])] : 0;
                if (mapped == K_full_width_blank) {
                    continue;
                }
                byte = static_cast<unsigned char>(mapped);
            }
            if (n == 1 || byte == 0) {
                // A character of its own (two bytes, or a lead byte cut off at the end): it
                // ends a "P" and takes no product.
                afterP = false;
                previousBefore = 0;
                out.append(reinterpret_cast<const char*>(unit), n);
                continue;
            }
        } else {
            ++i;
        }
        // An ASCII character, typed so or mapped from its full-width form.
        const AsciiClass& k = K_ascii_classes[byte];
        // "PI" is pi; dropping its "I" may bring the "P" next to another "I".
        if (afterP && k.to == 'I') {
            continue;
        }
        afterP = k.to == 'P';
        if (k.dropped) {
            continue;
        }
        if ((previousBefore & k.after) != 0) {
            out.push_back('*');
        }
        previousBefore = k.before;
        out.push_back(k.to);
    }
}

void NormalizeExpression(Text& expression) {
    SmallText out;
    NormalizeExpression(expression, out);
    expression.assign(out.data(), out.size());
}

} // namespace engcalc
