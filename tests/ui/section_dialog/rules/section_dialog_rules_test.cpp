#include "section_dialog_rules.h"

#include <gtest/gtest.h>
#include <set>

#include "catalogs.h"
#include "codec.h"

namespace engcalc {
namespace {

std::vector<std::string> utf8(const std::vector<Text>& texts) {
    std::vector<std::string> out;
    for (const Text& t : texts) {
        out.push_back(toUtf8(t));
    }
    return out;
}

TEST(SectionPanel, CustomTypeListsTheSevenShapesUnderDefine) {
    EXPECT_EQ(toUtf8(DefineButtonCaption(SectionFamily::Custom)), "定义");
    EXPECT_EQ(
        utf8(SizeListItems(SectionFamily::Custom)),
        (std::vector<std::string>{"圆管", "矩形管", "工字型", "槽型", "倒T型", "t型", "闭口U型"}));
}

TEST(SectionPanel, RolledFamilyListsItsSizesUnderView) {
    for (const SectionFamily family : K_rolled_families) {
        EXPECT_EQ(toUtf8(DefineButtonCaption(family)), "查看");
        EXPECT_EQ(SizeListItems(family).size(), catalogRows(family).size())
            << toUtf8(familyItemText(family));
    }
    const std::vector<Text> equal = SizeListItems(SectionFamily::EqualAngle);
    EXPECT_EQ(toUtf8(equal.front()), "L2_20×3");
    EXPECT_EQ(toUtf8(equal.back()), "L25_250×35");
}

struct RolledCase {
    const char* name;
    SectionFamily family;
    int row;
    std::vector<std::string> labels;
    std::vector<std::string> texts;
};

void PrintTo(const RolledCase& c, std::ostream* os) {
    *os << c.name;
}

class RolledFields : public testing::TestWithParam<RolledCase> {};

TEST_P(RolledFields, ShowTheFamilysCaptionsAndTheRowInNormalForm) {
    const RolledCase& c = GetParam();
    const auto fields =
        RolledDimensionFields(c.family, catalogRows(c.family)[static_cast<std::size_t>(c.row)]);
    ASSERT_TRUE(fields);
    EXPECT_EQ(utf8(fields->labels), c.labels);
    EXPECT_EQ(utf8(fields->texts), c.texts);
}

INSTANTIATE_TEST_SUITE_P(Families, RolledFields,
                         testing::Values(RolledCase{"UnequalAngle",
                                                    SectionFamily::UnequalAngle,
                                                    0,
                                                    {"B：", "b：", "d：", "r："},
                                                    {"25", "16", "3", "3.5"}},
                                         RolledCase{"EqualAngleShowsOneLeg",
                                                    SectionFamily::EqualAngle,
                                                    0,
                                                    {"b：", "d：", "r："},
                                                    {"20", "3", "3.5"}},
                                         RolledCase{"ChannelRadiusIsItsFlangeThickness",
                                                    SectionFamily::Channel,
                                                    4,
                                                    {"h：", "b：", "d：", "t：", "r："},
                                                    {"100", "48", "5.3", "8.5", "8.5"}},
                                         RolledCase{"IBeamLeavesOutTheVariantCode",
                                                    SectionFamily::IBeam,
                                                    44,
                                                    {"h：", "b：", "d：", "t：", "r："},
                                                    {"630", "180", "17", "22", "15"}},
                                         RolledCase{"HBeamWebAndFlangeAsDAndT",
                                                    SectionFamily::HBeam,
                                                    0,
                                                    {"H：", "B：", "d：", "t：", "r："},
                                                    {"100", "100", "6", "8", "10"}}),
                         [](const testing::TestParamInfo<RolledCase>& test) {
                             return std::string(test.param.name);
                         });

TEST(DialogFields, NoRolledFieldsForTheCustomType) {
    EXPECT_FALSE(RolledDimensionFields(SectionFamily::Custom, SectionRowValues{}));
    EXPECT_FALSE(RolledDiagramName(SectionFamily::Custom));
}

TEST(DialogFields, CustomShapeStartsWithItsCaptionsAndEmptyTexts) {
    const auto tube = CustomDimensionFields(0);
    ASSERT_TRUE(tube);
    EXPECT_EQ(utf8(tube->labels), (std::vector<std::string>{"D：", "t："}));
    EXPECT_EQ(utf8(tube->texts), (std::vector<std::string>{"", ""}));
    const auto deck = CustomDimensionFields(6);
    ASSERT_TRUE(deck);
    EXPECT_EQ(utf8(deck->labels),
              (std::vector<std::string>{"B1：", " d：", " H：", "B2：", "B3：", " t：", " r："}));
    EXPECT_EQ(deck->texts.size(), 7u);
    EXPECT_FALSE(CustomDimensionFields(-1));
    EXPECT_FALSE(CustomDimensionFields(7));
}

TEST(DialogDiagrams, EveryChoiceHasItsOwnDiagramAndTheTShapesCross) {
    std::set<std::string> shown;
    for (const SectionFamily family : K_rolled_families) {
        shown.insert(*RolledDiagramName(family));
    }
    for (int shape = 0; shape < 7; ++shape) {
        shown.insert(*CustomDiagramName(shape));
    }
    EXPECT_EQ(shown, std::set<std::string>(DiagramNames().begin(), DiagramNames().end()));
    EXPECT_EQ(shown.size(), 12u);
    EXPECT_EQ(*RolledDiagramName(SectionFamily::Channel), "I_section3");
    EXPECT_EQ(*CustomDiagramName(4), "I_usr_rttype"); // 倒T型
    EXPECT_EQ(*CustomDiagramName(5), "I_usr_ttype");  // t型
    EXPECT_FALSE(CustomDiagramName(7));
}

struct LineCase {
    const char* name;
    const char* line;
    bool insertable;
    std::optional<std::string> value;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class ListLines : public testing::TestWithParam<LineCase> {};

TEST_P(ListLines, YieldTheTextAfterTheFirstColonUnlessEmptyOrAMessage) {
    const LineCase& c = GetParam();
    const Text line = cp936(c.line);
    EXPECT_EQ(IsInsertableLine(line), c.insertable);
    const std::optional<Text> value = InsertionValue(line);
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (value) {
        EXPECT_EQ(toUtf8(*value), *c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ListLines,
    testing::Values(
        LineCase{"PropertyLine", "  截面积_(mm^2)：1.1619967E+02", true, "1.1619967E+02"},
        LineCase{"NegativeValue", "      Ix_(mm^4)：-2.2326000E+03", true, "-2.2326000E+03"},
        LineCase{"OnlyTheFirstColonSplits", "a：b：c", true, "b：c"},
        LineCase{"ColonAtTheEnd", "        X0_(mm)：", true, ""},
        // 埃 ends in A3 and 好 begins with BA: the bytes of "：" straddle two characters
        LineCase{"ColonBytesAcrossTwoCharacters", "埃好：5", true, "5"},
        LineCase{"NoColon", "abc", true, std::nullopt},
        LineCase{"EmptyLine", "", false, std::nullopt},
        LineCase{"IncompleteMessage", "输入数据不完整。", false, std::nullopt},
        LineCase{"UnreasonableMessage", "输入数据不合理。", false, std::nullopt},
        LineCase{"InputInsideALine", "x：请输入", false, std::nullopt}),
    [](const testing::TestParamInfo<LineCase>& test) { return std::string(test.param.name); });

} // namespace
} // namespace engcalc
