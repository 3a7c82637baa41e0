#include "custom_section_input.h"

#include <gtest/gtest.h>

#include <string>

#include "codec.h"
#include "section_dialog_rules.h"

namespace engcalc {
namespace {

constexpr int K_custom_type = 0;

std::array<Text, 7> fields(std::initializer_list<const char*> utf8) {
    std::array<Text, 7> texts;
    std::size_t k = 0;
    for (const char* t : utf8) {
        texts.at(k++) = cp936(t);
    }
    return texts;
}

// The size list's entries while the custom type is chosen: each names its shape and shows its
// diagram.
TEST(CustomSectionInput, EachSizeListEntryNamesItsShapeAndDiagram) {
    const struct {
        CustomShape shape;
        const char* name;
        const char* diagram;
    } entries[] = {
        {CustomShape::RoundTube, "圆管", "I_usr_cir"},
        {CustomShape::RectTube, "矩形管", "I_usr_rect"},
        {CustomShape::IShape, "工字型", "I_usr_itype"},
        {CustomShape::Channel, "槽型", "I_usr_chan"},
        {CustomShape::InvertedT, "倒T型", "I_usr_rttype"},
        {CustomShape::LowercaseT, "t型", "I_usr_ttype"},
        {CustomShape::ClosedU, "闭口U型", "I_usr_cutype"},
    };
    const std::vector<Text> items = SizeListItems(SectionFamily::Custom);
    ASSERT_EQ(items.size(), std::size(entries));
    for (int index = 0; index < static_cast<int>(std::size(entries)); ++index) {
        const auto& e = entries[index];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(customShapeOfItem(index), e.shape);
        EXPECT_EQ(toUtf8(items[static_cast<std::size_t>(index)]), e.name);
        EXPECT_EQ(CustomDiagramName(index), std::optional<std::string>(e.diagram));
    }
    for (int index : {-1, 7, 100}) {
        EXPECT_EQ(customShapeOfItem(index), std::nullopt) << index;
        EXPECT_EQ(CustomDiagramName(index), std::nullopt) << index;
    }
}

TEST(CustomSectionInput, LeavesTheListAloneForRolledTypesAndUnknownShapes) {
    const auto texts = fields({"100", "10"});
    EXPECT_FALSE(CalculateCustomSectionAndField(1, 0, texts));
    EXPECT_FALSE(CalculateCustomSectionAndField(5, 0, texts));
    EXPECT_FALSE(CalculateCustomSectionAndField(K_custom_type, -1, texts));
    EXPECT_FALSE(CalculateCustomSectionAndField(K_custom_type, 7, texts));
}

// The entry's shape reads only its own first edits, and a refusal names the edit the caret
// goes to.
TEST(CustomSectionInput, TheEntrysShapeReadsItsOwnEdits) {
    const auto tube = CalculateCustomSectionAndField(K_custom_type, 0,
                                                     fields({"100", "10", "", "x", "", "", ""}));
    ASSERT_TRUE(tube);
    EXPECT_EQ(tube->lines,
              CalculateCustomSection(CustomShape::RoundTube, fields({"100", "10"})).lines);
    EXPECT_EQ(tube->refusedField, std::nullopt);

    const auto rect = CalculateCustomSectionAndField(K_custom_type, 1, fields({"100", "10"}));
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->lines, std::vector<Text>{incompleteInputMessage()});
    EXPECT_EQ(rect->refusedField, 2u);

    const auto deck = CalculateCustomSectionAndField(
        K_custom_type, 6, fields({"299", "14", "280", "300", "180", "8", "40"}));
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->lines, std::vector<Text>{unreasonableInputMessage()});
    EXPECT_EQ(deck->refusedField, 0u);
}

} // namespace
} // namespace engcalc
