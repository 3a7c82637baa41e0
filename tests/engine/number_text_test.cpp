/*
 * Number texts pass two gates of different strictness. IsNumberText is a loose check that accepts
 * even "", "+" and "5 5", while convertNumber throws ConversionError for these, so passing the
 * first does not promise a value. The opposite direction is tested through normalForm and
 * scientificForm, whose output is compared character by character.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "errors.h"
#include "number_text.h"

namespace engcalc {
namespace {

TEST(IsNumberText, AcceptsPlausibleNumbers) {
    for (const char* text : {"12", "-1.5", "+3", "1e5", "1.5E-3", "-1E-3", "+1E+3", ".", "", " 7 ",
                             "5 5", "-", "+", " ", "-E5"}) {
        EXPECT_TRUE(IsNumberText(text)) << '"' << text << '"';
    }
}

TEST(IsNumberText, RejectsMisplacedSignsPointsAndLetters) {
    for (const char* text : {"1.2.3", "1-2", "--1", "1+", "E5", "5E", "1E5E", "1x", "+1+2",
                             "\xA3\xB1" /* full-width 1 */, "1e", "e", "++1", "1E+5+"}) {
        EXPECT_FALSE(IsNumberText(text)) << '"' << text << '"';
    }
}

// The values are compared exactly, so the conversion must give the same double as the compiler
// does for the literal. Too small a number becomes 0, whereas "1e400" in the next test is an
// error.
TEST(ConvertNumber, ReadsTheNumberGrammar) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{".", 0},     {"5.", 5},      {".5", 0.5}, {"1e-3", 0.001},
                 {" 2 ", 2},   {"-1.5", -1.5}, {"+3", 3},   {"1.5E+2", 150},
                 {"0.1", 0.1}, {"1e-400", 0},  {"007", 7},  {"-.25e1", -2.5}};
    for (const auto& c : cases) {
        EXPECT_EQ(convertNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ConvertNumber, FailsOnTextsThatPassTheCheckButAreNoNumber) {
    for (const char* text :
         {"5 5", "- 5", "1 E5", "+", "-", " ", "", "-E5", "1e", "1e+", "1e400", "abc"}) {
        EXPECT_THROW(convertNumber(text), ConversionError) << '"' << text << '"';
    }
}

TEST(ConvertNumber, FailureMessageNamesTheText) {
    try {
        convertNumber("5 5");
        FAIL() << "no exception";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "“5 5”不是有效的数值");
    }
}

struct FormCase {
    double value;
    const char* text;
};

// Trailing zeros are dropped after rounding: the square root of 2 rounds to 1.41421356237310 and
// is written without the last 0. Rounding can also carry into the exponent, which turns
// 999999999999999.9 into "1E15". Negative zero loses its sign.
TEST(NormalForm, WritesFifteenSignificantDigits) {
    const FormCase cases[] = {
        {14, "14"},
        {-2.5, "-2.5"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1.5E-7"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {123456789012345678.0, "1.23456789012346E17"},
        {std::sqrt(2.0), "1.4142135623731"},
        {0, "0"},
        {-0.0, "0"},
        {3.141592653589793, "3.14159265358979"},
        {-1.5e300, "-1.5E300"},
        {999999999999999.4, "999999999999999"},
        {999999999999999.9, "1E15"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalForm(c.value), c.text) << c.value;
    }
}

// The mantissa keeps at most five digits: 12345.678 rounds to 1.2346, and 99999.5 carries over to
// "1E5".
TEST(ScientificForm, WritesFiveSignificantDigits) {
    const FormCase cases[] = {
        {12345.678, "1.2346E4"}, {1, "1E0"},
        {2.5, "2.5E0"},          {100, "1E2"},
        {0.5, "5E-1"},           {-0.00012345, "-1.2345E-4"},
        {123456, "1.2346E5"},    {0, "0E0"},
        {99999.5, "1E5"},        {0.02, "2E-2"},
        {-1e300, "-1E300"},      {std::numeric_limits<double>::infinity(), "INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scientificForm(c.value), c.text) << c.value;
    }
}

} // namespace
} // namespace engcalc
