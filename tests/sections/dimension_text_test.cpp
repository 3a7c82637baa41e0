#include <gtest/gtest.h>

#include "dimension_text.h"
#include "number_text.h"

namespace engcalc {
namespace {

TEST(IsDimensionText, AcceptsNonNegativeNumbersWithOptionalNegativeExponent) {
    for (const char* text : {"12", "1.5", "+20", "2.5E-1", "3e+2", "5E-3", "+5", "1e-2", "+1E-3",
                             "0", ".", "", " ", "1 2", "+", " 7 "}) {
        EXPECT_TRUE(IsDimensionText(text)) << "«" << text << "»";
    }
}

TEST(IsDimensionText, RefusesEveryOtherMinusSign) {
    for (const char* text : {"-0", "-5", "-1E-3", "-", "5-3", "5E-3-1", "1E-5-", "1-2e-3"}) {
        EXPECT_FALSE(IsDimensionText(text)) << "«" << text << "»";
    }
    // These pass the variable-text check: only the minus rules refuse them.
    for (const char* text : {"-0", "-5", "-1E-3", "-", "-1e-5"}) {
        EXPECT_TRUE(IsNumberText(text)) << "«" << text << "» is a valid variable text";
    }
}

TEST(IsDimensionText, KeepsTheOtherRulesOfTheVariableCheck) {
    for (const char* text :
         {"1.2.3", "1+", "+1+2", "E5", "5E", "1E5E", "1x", "1,5", "\xA3\xB1", "++1E+2", "1e+2+"}) {
        EXPECT_FALSE(IsDimensionText(text)) << "«" << text << "»";
    }
    EXPECT_TRUE(IsDimensionText("+1E+3"));
}

} // namespace
} // namespace engcalc
