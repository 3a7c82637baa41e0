/*
 * Turns number texts into doubles and doubles back into result texts. Reading has two stages of
 * different strictness: IsNumberText only counts bytes and looks at their neighbours, while
 * convertNumber scans the full grammar before std::from_chars computes the value. A text such as
 * "1 2" or "+" therefore passes the first and still throws in the second. For writing, normalForm
 * and scientificForm settle non-finite values and zero themselves, then share roundToSignificant
 * and differ in how they lay out its digits.
 */
#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "byte_set.h"
#include "codec.h"
#include "errors.h"

namespace engcalc {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isExponentLetter(char c) {
    return c == 'E' || c == 'e';
}

constexpr ByteSet K_number_text_bytes("+-0.123456789Ee ");

[[noreturn]] void conversionFailed(std::string_view text, const char* why) {
    throw ConversionError("“" + toUtf8(text) + "”" + why);
}

// Significant digits d1…dn (trailing zeros dropped) and X with value = 0.d1…dn × 10^X.
struct Decimal {
    // For a non-zero value the first digit is never 0: 1234.5 is held as "12345" with exponent 4.
    std::string digits;
    int exponent = 0;
};

// The sign of a negative argument would be lost in the digit filter, so callers pass the absolute
// value and write the "-" themselves. The precision is one less than `significant` because one
// digit stands before the point. Rounding may carry into a new decade: 99999.7 to 5 digits prints
// as "1.0000e+05" and becomes "1" with exponent 6.
Decimal roundToSignificant(double magnitude, int significant) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                         std::chars_format::scientific, significant - 1);
    (void)ec; // the buffer holds any double with up to 17 digits
    const std::string_view s(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = s.find('e');
    Decimal d;
    for (char c : s.substr(0, e)) {
        if (isDigit(c)) {
            d.digits += c;
        }
    }
    // One digit has to stay, since both layouts read digits[0].
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    int power = 0;
    // std::from_chars reads a "-" but not a "+", so a plus is stepped over. The printed power
    // counts from the first digit, the stored exponent from a point before it, hence the 1 added
    // below.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), power);
    d.exponent = power + 1;
    return d;
}

// The power of ten of the leading digit of a valid, non-zero number text ("0123.4e5" gives 7),
// saturated far beyond the range of 64-bit reals.
long decimalMagnitude(std::string_view number) {
    // A missing "e" or point gives npos, which std::min turns into the end of the text.
    const std::size_t e = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t lead = mantissa.find_first_of("123456789");
    // With the leading digit before the point, "0123.4" has point 4 and lead 1, giving 2. After
    // the point, "0.05" has point 1 and lead 3, giving -2.
    long magnitude =
        lead < point ? static_cast<long>(point - lead - 1) : -static_cast<long>(lead - point);
    long power = 0;
    bool negativePower = false;
    // Further exponent digits are ignored once the power has reached 100000, so an exponent of any
    // length cannot overflow it.
    for (std::size_t i = e + 1; i < number.size(); ++i) {
        if (number[i] == '-') {
            negativePower = true;
        } else if (isDigit(number[i]) && power < 100000) {
            power = power * 10 + (number[i] - '0');
        }
    }
    return magnitude + (negativePower ? -power : power);
}

const char* nonFiniteText(double value) {
    // NaN compares false with everything, so without this test it would come out as "-INF".
    if (std::isnan(value)) {
        return "NAN";
    }
    return value > 0 ? "INF" : "-INF";
}

} // namespace

// Each sign must be accounted for by the start of the text or by an exponent letter right before
// it. "-1.5E-7" has two minuses and both places, so it passes; "1-2" has one minus and neither
// place, so it fails.
bool IsNumberText(std::string_view text) {
    int points = 0, plus = 0, minus = 0, letters = 0;
    bool exponentPlus = false, exponentMinus = false; // "E+" or "e+", "E-" or "e-"
    char previous = 0;
    for (char c : text) {
        if (!K_number_text_bytes.contains(c)) {
            return false;
        }
        points += c == '.';
        plus += c == '+';
        minus += c == '-';
        letters += isExponentLetter(c);
        exponentPlus = exponentPlus || (c == '+' && isExponentLetter(previous));
        exponentMinus = exponentMinus || (c == '-' && isExponentLetter(previous));
        previous = c;
    }
    if (points >= 2 || plus > 2 || minus > 2 || letters >= 2) {
        return false;
    }
    const bool startsPlus = !text.empty() && text.front() == '+';
    const bool startsMinus = !text.empty() && text.front() == '-';
    if (plus == 1 && !(startsPlus || exponentPlus)) {
        return false;
    }
    if (plus == 2 && !(startsPlus && exponentPlus)) {
        return false;
    }
    if (minus == 1 && !(startsMinus || exponentMinus)) {
        return false;
    }
    if (minus == 2 && !(startsMinus && exponentMinus)) {
        return false;
    }
    // A letter was counted, so the text is not empty and front() and back() are defined.
    if (letters == 1 && (isExponentLetter(text.front()) || isExponentLetter(text.back()))) {
        return false;
    }
    return true;
}

// The scan decides the grammar because std::from_chars alone would accept "inf" and "nan", and
// would stop quietly before trailing bytes.
double convertNumber(std::string_view text) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ') {
            ++i;
        }
    };
    const auto skipDigits = [&] {
        const std::size_t first = i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
        return i - first;
    };

    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    // The number itself, without blanks and sign, is read in place.
    const std::size_t first = i;
    std::size_t digits = skipDigits();
    bool point = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        point = true;
        digits += skipDigits();
    }
    // "5.", ".5" and even "." go on from here; a text with neither digit nor point does not.
    if (digits == 0 && !point) {
        conversionFailed(text, "不是有效的数值");
    }
    if (i < text.size() && isExponentLetter(text[i])) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (skipDigits() == 0) {
            conversionFailed(text, "不是有效的数值");
        }
    }
    const std::string_view number = text.substr(first, i - first);
    skipBlanks();
    if (i != text.size()) {
        conversionFailed(text, "不是有效的数值");
    }

    double value = 0; // a lone point is zero, whatever its power of ten
    // std::from_chars would reject a number without mantissa digits, so "." and ".E5" skip it and
    // stay 0.
    if (digits != 0) {
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (ec == std::errc::result_out_of_range) {
            // The same error code reports values too large and too small, so the decimal magnitude
            // tells them apart: "1E400" gives 400 and throws, "1E-400" gives -400 and becomes 0.
            if (decimalMagnitude(number) > 0) {
                conversionFailed(text, "超出了实数的范围");
            }
            value = 0; // a value too small for 64 bits rounds to zero
        } else if (ec != std::errc() || end != number.data() + number.size()) {
            conversionFailed(text, "不是有效的数值");
        }
    }
    return negative ? -value : value;
}

Text normalForm(double value) {
    // These values must leave here, because their printed form has no "e" for roundToSignificant
    // to split at.
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    // Negative zero also equals 0, so "-0" is never written.
    if (value == 0) {
        return "0";
    }
    const Decimal d = roundToSignificant(std::fabs(value), 15);
    const int x = d.exponent;
    const int n = static_cast<int>(d.digits.size());
    Text out = value < 0 ? "-" : "";
    // The stored exponent is one above the written power: 1E15 has x = 16 and is written "1E15",
    // while 0.0001 has x = -3 and stays fixed as "0." + "000" + "1".
    if (x > 15 || x < -3) {
        out += d.digits[0];
        if (n > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        out += 'E';
        out += std::to_string(x - 1);
    } else if (x <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-x), '0');
        out += d.digits;
    } else {
        // Digits "12" with x = 4 are padded to "1200"; digits "125" with x = 2 are split into
        // "12.5".
        out.append(d.digits, 0, static_cast<std::size_t>(std::min(n, x)));
        if (n < x) {
            out.append(static_cast<std::size_t>(x - n), '0');
        } else if (n > x) {
            out += '.';
            out.append(d.digits, static_cast<std::size_t>(x));
        }
    }
    return out;
}

// Every finite value gets an exponent, even when it is 0: 12345.6 gives "1.2346E4" and 1.5 gives
// "1.5E0".
Text scientificForm(double value) {
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    if (value == 0) {
        return "0E0";
    }
    const Decimal d = roundToSignificant(std::fabs(value), 5);
    Text out = value < 0 ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += '.';
        out.append(d.digits, 1);
    }
    out += 'E';
    out += std::to_string(d.exponent - 1);
    return out;
}

} // namespace engcalc
