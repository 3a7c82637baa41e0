#include <gtest/gtest.h>

#include "catalogs.h"
#include "codec.h"
#include "property_copy.h"
#include "property_row.h"
#include "rolled_steel_properties.h"

namespace engcalc {
namespace {

TEST(propertyCopyLine, LabelAndValueInTwoColumns) {
    struct Case {
        const char* name;
        Text line;
        std::optional<Text> copied;
    };
    const Case cases[] = {
        {"property line", cp936("  截面积_(mm^2)：1.1619967E+02"),
         cp936("截面积_(mm^2)\t1.1619967E+02")},
        {"blanks before the colon", cp936(" Ix  ：2.0E+00"), cp936("Ix\t2.0E+00")},
        {"message", cp936("输入数据不完整。"), cp936("输入数据不完整。")},
        {"empty separator line", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(propertyCopyLine(c.line), c.copied) << c.name;
    }
}

TEST(propertyCopyTable, EveryPropertyRowWithoutTheSeparators) {
    const SectionRowValues& row = catalogRows(SectionFamily::UnequalAngle)[0];
    const std::vector<Text> lines =
        propertyLines(RolledSteelProperties(SectionFamily::UnequalAngle, row, 0));
    const std::optional<Text> table = propertyCopyTable(lines);
    ASSERT_TRUE(table);
    std::size_t rows = 0;
    std::size_t tabs = 0;
    for (char c : *table) {
        rows += c == '\n';
        tabs += c == '\t';
    }
    EXPECT_EQ(rows, (lines.size() + 1) / 2); // every other line is a separator
    EXPECT_EQ(tabs, rows);
    EXPECT_EQ(table->substr(0, table->find('\n')), cp936("截面积_(mm^2)\t1.1619967E+02"));
    EXPECT_EQ(table->back(), '\n');
    EXPECT_EQ(propertyCopyTable({"", ""}), std::nullopt);
    EXPECT_EQ(propertyCopyTable({cp936("输入数据不合理。")}), cp936("输入数据不合理。\n"));
}

} // namespace
} // namespace engcalc
