#include "value_with_unit.h"

#include <cstddef>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "codec.h"

namespace engcalc::cli {
namespace {

TEST(SplitValue, TheUnitIsTheLongestEndingThatSpellsOneOfTheQuantitys) {
    const struct {
        QuantityKind kind;
        const char* text; // UTF-8
        const char* number;
        const char* unit;
    } cases[] = {
        {QuantityKind::Force, "20kN", "20", "kN"},
        {QuantityKind::Length, "5mm", "5", "mm"}, // "mm" before "m"
        {QuantityKind::Stress, "  7  MPa  ", "7", "MPa"},
        {QuantityKind::Stress, "7Pa", "7", "Pa"},
        {QuantityKind::SecondMoment, "1.1e8mm^4", "1.1e8", "mm^4"},
        {QuantityKind::Length, "1/2 m", "1/2", "m"},
        {QuantityKind::Force, "kN", "", "kN"},
        {QuantityKind::Angle, "30°", "30", "°"},
        {QuantityKind::Angle, "2 DEG", "2", "DEG"},
        {QuantityKind::Moment, "3N·mm", "3", "N·mm"},
        {QuantityKind::Length, "1/0", "1/0", ""}, // an expression for the engine to judge
        {QuantityKind::Length, "", "", ""},
        {QuantityKind::Length, "   ", "   ", ""},
    };
    for (const auto& c : cases) {
        const SplitValue split = splitValue(cp936(c.text), unitsOf(c.kind));
        EXPECT_FALSE(split.unknownUnit) << c.text;
        EXPECT_EQ(toUtf8(split.value.number), c.number) << c.text;
        EXPECT_EQ(toUtf8(split.value.unit), c.unit) << c.text;
    }
}

TEST(SplitValue, ANumberFollowedByAWordThatIsNoUnitNamesTheWord) {
    const struct {
        const char* text;
        const char* unknown;
    } cases[] = {
        {"3ft", "ft"},
        {"3 kn", "kn"},
        // the second byte of "刴" in code page 936 is "m", which is no unit there
        {"5刴", "刴"},
        {"1e8 毫米", "毫米"},
    };
    for (const auto& c : cases) {
        const SplitValue split = splitValue(cp936(c.text), unitsOf(QuantityKind::Length));
        ASSERT_TRUE(split.unknownUnit) << c.text;
        EXPECT_EQ(toUtf8(*split.unknownUnit), c.unknown);
    }
}

// Each ending of a long value once copied and looked up made a 131 000-character value cost
// some 8.6e9 bytes of endings; only the few endings as long as a unit can be one.
TEST(SplitValue, ALongValueIsSplitWithTheWorkOfAShortOne) {
    const std::size_t n = 131000;
    const Text digits(n, '1');
    const struct {
        const char* name;
        Text text;
        Text number;
        Text unit;
    } cases[] = {
        {"digits and a unit", digits + "kN", digits, "kN"},
        {"digits", digits, digits, ""},
        {"blanks before the unit", "1" + Text(n, ' ') + "kN", "1", "kN"},
        {"blanks after the unit", "1kN" + Text(n, ' '), "1", "kN"},
        {"blanks", Text(n, ' '), Text(n, ' '), ""},
    };
    const auto units = unitsOf(QuantityKind::Force);
    for (const auto& c : cases) {
        std::size_t bytesAsked = 0;
        const SplitValue split = splitValue(c.text, units, [&](std::string_view name) {
            bytesAsked += name.size();
            return findUnit(units, name);
        });
        EXPECT_EQ(split.value.number, c.number) << c.name;
        EXPECT_EQ(split.value.unit, c.unit) << c.name;
        EXPECT_LE(bytesAsked, 8u) << c.name;
    }
}

} // namespace
} // namespace engcalc::cli
