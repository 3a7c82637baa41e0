#include <gtest/gtest.h>

#include <string>

#include "codec.h"
#include "column_form.h"

namespace engcalc {
namespace {

// The first start reads as an axially loaded member of H-beams: 6 m, pinned at both ends,
// 300 + 200 kN, [λ] 150.
TEST(ColumnForm, TheFirstStartIsAnAxiallyLoadedMember) {
    const auto request = readColumnForm(firstColumnForm());
    ASSERT_TRUE(request);
    const auto* column = std::get_if<ColumnInput>(&request.value());
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->member.family, SectionFamily::HBeam);
    EXPECT_EQ(column->member.length, 6.0);
    EXPECT_EQ(column->member.muX, 1.0);
    EXPECT_EQ(column->member.muY, 1.0);
    EXPECT_EQ(designAxialForce(column->member), 1.3 * 300 + 1.5 * 200);
    EXPECT_EQ(column->limitLambda, 150.0);
}

// μ is an ideal end condition chosen from the list or a number typed; a moment case makes the
// member a beam-column and reads its own fields only.
TEST(ColumnForm, EndConditionsAndMomentCases) {
    ColumnFormTexts texts = firstColumnForm();
    texts.muX = endConditionItems()[1]; // 0.7 一端固定一端铰接
    texts.muY = Text("2*0.25");
    texts.limitLambda = Text("abc"); // not read for a beam-column
    texts.moment = static_cast<int>(MomentItem::EndMoments);
    texts.MGk = Text("50");
    texts.MQk = Text("");
    texts.ratio = Text("-0.5");
    const auto request = readColumnForm(texts);
    ASSERT_TRUE(request);
    const auto* bent = std::get_if<BeamColumnInput>(&request.value());
    ASSERT_NE(bent, nullptr);
    EXPECT_EQ(bent->member.muX, 0.7);
    EXPECT_EQ(bent->member.muY, 0.5);
    EXPECT_EQ(bent->moment, MomentCase::EndMoments);
    EXPECT_EQ(bent->MGk, 50.0);
    EXPECT_EQ(bent->MQk, 0.0);
    EXPECT_EQ(bent->ratio, -0.5);

    texts.moment = static_cast<int>(MomentItem::Uniform);
    texts.ratio = Text("x"); // the end moments' fields are not read either
    texts.gk = Text("4");
    const auto uniform = readColumnForm(texts);
    ASSERT_TRUE(uniform);
    EXPECT_EQ(std::get<BeamColumnInput>(uniform.value()).moment, MomentCase::Uniform);
    EXPECT_EQ(std::get<BeamColumnInput>(uniform.value()).gk, 4.0);
}

// A field without a number, a number out of range and what angles cannot take are named.
TEST(ColumnForm, FaultsNameTheField) {
    struct Case {
        const char* name;
        void (*change)(ColumnFormTexts&);
        const char* says;
    };
    const Case cases[] = {
        {"empty length", [](ColumnFormTexts& t) { t.length = Text(""); },
         "构件长度 L：请填入一个数"},
        {"a word for μ", [](ColumnFormTexts& t) { t.muY = Text("fixed"); },
         "计算长度系数 μy：不是一个数"},
        {"negative force", [](ColumnFormTexts& t) { t.NQk = Text("-1"); },
         "轴力可变值 NQk 不能为负"},
        {"ratio beyond 1",
         [](ColumnFormTexts& t) {
             t.moment = static_cast<int>(MomentItem::EndMoments);
             t.ratio = Text("1.5");
         },
         "端弯矩比 r = M2/M1 不能超过 1"},
        {"angles with a moment",
         [](ColumnFormTexts& t) {
             t.family = 3;
             t.moment = static_cast<int>(MomentItem::Point);
         },
         "角钢只按轴心受压验算：弯矩选“无（轴心受压）”"},
        {"angles with unequal μ",
         [](ColumnFormTexts& t) {
             t.family = 4;
             t.muY = Text("0.5");
         },
         "角钢绕主轴屈曲：μx 与 μy 应相同"},
    };
    for (const Case& c : cases) {
        ColumnFormTexts texts = firstColumnForm();
        c.change(texts);
        const auto request = readColumnForm(texts);
        ASSERT_FALSE(request) << c.name;
        EXPECT_EQ(toUtf8(columnFaultText(request.fault())), c.says) << c.name;
    }
}

} // namespace
} // namespace engcalc
