#include <gtest/gtest.h>

#include <string>

#include "beam_check.h"
#include "beam_sheet.h"
#include "codec.h"

namespace engcalc {
namespace {

// One size checked and its sheet as UTF-8, to read its lines against the hand calculation.
struct Sheet {
    BeamSizeCheck size;
    std::string text;
    bool has(const std::string& line) const { return text.find(line) != std::string::npos; }
};

Sheet sheetOf(const BeamInput& input, const std::string& shortName,
              const SheetParticulars& particulars = {}) {
    const auto result = checkBeam(input);
    EXPECT_TRUE(result);
    for (const BeamSizeCheck& size : result.value().sizes) {
        if (toUtf8(size.size.shortName) == shortName) {
            const bool lightest =
                result.value().lightest && &result.value().sizes[*result.value().lightest] == &size;
            return {size, toUtf8(sheetPlainText(beamSheet(input, size, lightest, particulars)))};
        }
    }
    ADD_FAILURE() << "no size " << shortName;
    return {};
}

BeamInput floorBeam() {
    BeamInput in;
    in.span = 6;
    in.gk = 10;
    in.qk = 15;
    in.family = SectionFamily::IBeam;
    return in;
}

// 简支, L = 6 m, gk = 10, qk = 15 kN/m, Q235, 工字钢, the flange held by a deck. I32b: 理论重量
// 57.713 kg/m, Ix = 116 264 133 mm⁴, Wx = 726 651 mm³, tw = 11.5, t = 15 mm.
//   q = 1.3 × (10 + 0.565971) + 1.5 × 15 = 36.23576 kN/m;  M = 36.23576 × 36/8 = 163.06 kN·m
//   σ = 163.0609e6/(1.05 × 726651) = 213.71 N/mm²; f = 215: 0.9940
TEST(BeamSheet, EachFormulaWithItsNumbersAndClause) {
    BeamInput in = floorBeam();
    in.deck = true;
    const Sheet s = sheetOf(in, "I32b");
    EXPECT_TRUE(s.has("型号：I32b（工字钢），满足所列验算的最轻型号")) << s.text;
    EXPECT_TRUE(s.has("I32b（型钢表 I320b_320×132×11.5，GB/T 706-2016）")) << s.text;
    EXPECT_TRUE(s.has("设计值 q = γG·(gk + g) + γQ·qk = 1.3 × (10 + 0.56597) + 1.5 × 15 = "
                      "36.236 kN/m"))
        << s.text;
    EXPECT_TRUE(s.has("M = qL^2/8 + PL/4 = 36.236 × 6^2/8 + 0 × 6/4 = 163.06 kN·m")) << s.text;
    EXPECT_TRUE(s.has("五、抗弯强度（GB 50017-2017 第6.1.1条）")) << s.text;
    EXPECT_TRUE(s.has("σ = M/(γx·Wx) = 163.06 × 10^6/(1.05 × 726651) = 213.71 N/mm^2")) << s.text;
    EXPECT_TRUE(s.has("σ/f = 213.71/215 = 0.9940 ≤ 1，满足")) << s.text;
    EXPECT_TRUE(s.has("[v] = l/n = 6000/250 = 24 mm（l = L）")) << s.text;
    EXPECT_TRUE(s.has("结构重要性系数 γ0 = 1.0")) << s.text;
    // with a deck the stability is named as not checked, in its place and in the list
    EXPECT_TRUE(s.has("七、整体稳定（GB 50017-2017 第6.2.2条、附录C）\n受压翼缘有铺板（6.2.1），"
                      "不验算整体稳定"))
        << s.text;
    EXPECT_TRUE(s.has("· 受压翼缘有铺板（6.2.1），不验算整体稳定")) << s.text;
    EXPECT_TRUE(s.has("控制：抗弯；结果：通过（满足所列验算）")) << s.text;
    // torsion is a channel's
    EXPECT_FALSE(s.has("扭转")) << s.text;
}

// HN 400×200×8×13, Q235, 简支 L = 6 m, gk 10, qk 8 kN/m on the top flange, supports only,
// worked by hand: ξ = 6000·13/(200·400) = 0.9750, βb = 0.69 + 0.13ξ = 0.8167, λy = 6000/45.434 =
// 132.06, φb = 0.8023 → φb' = 1.07 − 0.282/0.8023 = 0.7185; M = 116.29 kN·m,
// M/(φb·Wx·f) = 116.29e6/(0.7185·1 185 221·215) = 0.6351.
TEST(BeamSheet, TheStabilityCheckShowsEachFactorWithItsClause) {
    BeamInput in;
    in.span = 6;
    in.gk = 10;
    in.qk = 8;
    in.family = SectionFamily::HBeam;
    const Sheet s = sheetOf(in, "HN400×200×8×13", {cp936("仓库扩建"), "L-3", cp936("张"), ""});
    EXPECT_TRUE(s.text.starts_with("梁选型计算书\n工程名称：仓库扩建　构件编号：L-3　计算：张\n"))
        << s.text;
    EXPECT_TRUE(s.has("l1 = L/(n + 1) = 6/(0 + 1) = 6 m")) << s.text;
    EXPECT_TRUE(s.has("λy = l1/iy = 6 × 10^3/45.434 = 132.06")) << s.text;
    EXPECT_TRUE(s.has("ξ = l1·t1/(b1·h) = 6000 × 13/(200 × 400) = 0.975")) << s.text;
    EXPECT_TRUE(s.has("βb = 0.81675（表C.0.1，均布荷载作用于上翼缘")) << s.text;
    EXPECT_TRUE(s.has(" = 0.80234（式C.0.1-1，ηb = 0）")) << s.text;
    EXPECT_TRUE(s.has("φb' = 1.07 - 0.282/φb = 1.07 - 0.282/0.80234 = 0.71853（式C.0.1-7）"))
        << s.text;
    EXPECT_TRUE(s.has("M/(φb·Wx·f) = 116.29 × 10^6/(0.71853 × 1185221 × 215) = 0.6351 ≤ 1，满足"))
        << s.text;
    EXPECT_TRUE(s.has("控制：整体稳定；结果：通过")) << s.text;
    EXPECT_FALSE(s.has("不验算整体稳定")) << s.text;
}

// I36a, Q355, a point load on the top flange, l1 = 6 m: 表C.0.2 row 1, group 36–63, the 6 m
// column 0.68; φb = 0.68 × 235/355 = 0.4501, below 0.6: no correction.
TEST(BeamSheet, AnIBeamSheetNamesTheTableRowGroupAndColumns) {
    BeamInput in;
    in.span = 6;
    in.Gk = 10;
    in.grade = SteelGrade::Q355;
    in.family = SectionFamily::IBeam;
    const Sheet s = sheetOf(in, "I36a");
    EXPECT_TRUE(s.has("表C.0.2 第1项（集中荷载作用于上翼缘），36号工字钢属 36～63 一组，l1 = 6 m "
                      "查 6 m 与 7 m 两栏：表值 = 0.68 + (0.56 - 0.68) × (6 - 6)/(7 - 6) = 0.68"))
        << s.text;
    EXPECT_TRUE(s.has("φb = 表值·εk^2 = 0.68 × 0.81362^2 = 0.45014")) << s.text;
    EXPECT_TRUE(s.has("φb ≤ 0.6，不作修正（式C.0.1-7）")) << s.text;
}

TEST(BeamSheet, AChannelsSheetListsTorsionAndAFailingSizeSaysSo) {
    BeamInput in = floorBeam();
    in.family = SectionFamily::Channel;
    in.deck = true;
    const Sheet s = sheetOf(in, "[10");
    EXPECT_TRUE(s.has("· 未验算槽钢的扭转")) << s.text;
    EXPECT_TRUE(s.has("结果：不通过（不满足所列验算）")) << s.text;
    EXPECT_FALSE(s.has("最轻")) << s.text;
}

TEST(BeamSheet, FiguresAndRatios) {
    struct Case {
        double value;
        const char* figure;
    };
    const Case cases[] = {
        {0.5659712, "0.56597"},
        {116264133.4, "116264133"},
        {6.0, "6"},
        {0.125, "0.125"},
        {-0.0, "0"},
        {1234.5678, "1234.6"},
        {1e-14, "0"},
        {-2.5, "-2.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sheetFigure(c.value), c.figure) << c.value;
    }
    EXPECT_EQ(sheetRatio(0.99402), "0.9940");
    EXPECT_EQ(sheetRatio(1.00004), "1.0000");
}

} // namespace
} // namespace engcalc
