#include <gtest/gtest.h>

#include <limits>

#include "codec.h"
#include "property_row.h"

namespace engcalc {
namespace {

TEST(FormatPropertyValue, WritesEightDigitsAndASignedPower) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0.0000000E+00"},
        {-0.0, "0.0000000E+00"},
        {116.19966882517615, "1.1619967E+02"},
        {0.0796393797973719, "7.9639380E-02"},
        {-2232.6, "-2.2326000E+03"},
        {4.7673239e7, "4.7673239E+07"},
        {1.5e-120, "1.5000000E-120"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatPropertyValue(c.value), c.text) << c.value;
    }
}

TEST(PropertyLines, SeparatesRowsWithEmptyLines) {
    const std::vector<PropertyValue> rows = {{Property::Area, 116.19966882517615},
                                             {Property::Surface, 0.0796393797973719},
                                             {Property::Weight, 0.9121674}};
    const std::vector<Text> lines = propertyLines(rows);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(toUtf8(lines[0]), "  截面积_(mm^2)：1.1619967E+02");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(toUtf8(lines[2]), " 表面积_(m^2/m)：7.9639380E-02");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(rows[0].label().size(), 17u);
    EXPECT_TRUE(propertyLines({}).empty());
}

} // namespace
} // namespace engcalc
