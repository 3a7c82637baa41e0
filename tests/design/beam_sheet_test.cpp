#include <gtest/gtest.h>

#include <string>

#include "beam_check.h"
#include "beam_sheet.h"
#include "codec.h"

namespace engcalc {
namespace {

// The sheet as UTF-8, to read its lines against the hand calculation.
struct Checked {
    BeamInput input;
    SizeCheck size;
    std::string sheet;
};

Checked lightestOf(const BeamInput& input) {
    const auto result = checkBeam(input);
    EXPECT_TRUE(result);
    EXPECT_TRUE(result.value().lightest);
    const SizeCheck& size = result.value().sizes.at(*result.value().lightest);
    return {input, size, toUtf8(beamSheet(input, size, true))};
}

// 简支, L = 6 m, gk = 10, qk = 15 kN/m, Q235, 工字钢. I320b: 理论重量 57.713 kg/m,
// Ix = 116 264 133 mm⁴, Wx = 726 651 mm³ (the catalog's), tw = 11.5, t = 15 mm.
//   g = 57.713 × 9.80665/1000 = 0.565971 kN/m
//   q = 1.3 × (10 + 0.565971) + 1.5 × 15 = 36.23576 kN/m;  qk' = 25.565971 kN/m
//   M = 36.23576 × 36/8 = 163.0609 kN·m;  V = 36.23576 × 3 = 108.7073 kN
//   σ = 163.0609e6/(1.05 × 726651) = 213.714 N/mm²; f = 215 (t = 15 ≤ 16): 0.9940
//   v = 5 × 25.565971 × 6000⁴/(384 × 206000 × 116264133) = 18.0133 mm; [v] = 24: 0.7506
//   τ/fv = 0.2772 (fv = 125, tw = 11.5 ≤ 16)
TEST(BeamSheet, FirstWorkedCaseShowsEachFormulaWithItsNumbers) {
    BeamInput input;
    input.span = 6;
    input.gk = 10;
    input.qk = 15;
    const Checked c = lightestOf(input);
    EXPECT_EQ(toUtf8(c.size.name), "I320b_320×132×11.5");
    const char* const lines[] = {
        "型号：I320b_320×132×11.5（工字钢），满足全部验算的最轻型号\n",
        "支座：简支；跨度 L = 6 m\n",
        "钢号 Q235；挠度限值 l/250；γG = 1.3，γQ = 1.5；计入自重\n",
        "自重 g = 理论重量 × 9.80665/1000 = 57.713 × 9.80665/1000 = 0.56597 kN/m\n",
        "设计值 q = γG·(gk + g) + γQ·qk = 1.3 × (10 + 0.56597) + 1.5 × 15 = 36.236 kN/m\n",
        "M = qL^2/8 + PL/4 = 36.236 × 6^2/8 + 0 × 6/4 = 163.06 kN·m\n",
        "V = qL/2 + P/2 = 36.236 × 6/2 + 0/2 = 108.71 kN\n",
        "= 18.013 mm\n",
        "截面等级 S1，γx = 1.05（第6.1.2条）\n",
        "f = 215 N/mm^2（表4.4.1，Q235，厚度 15 mm）\n",
        "σ = M/(γx·Wx) = 163.06 × 10^6/(1.05 × 726651) = 213.71 N/mm^2\n",
        "σ/f = 213.71/215 = 0.9940 ≤ 1，满足\n",
        "六、抗剪强度（GB 50017-2017 第6.1.3条）\n",
        "fv = 125 N/mm^2（表4.4.1，Q235，厚度 11.5 mm）\n",
        "τ/fv = 34.648/125 = 0.2772 ≤ 1，满足\n",
        "[v] = l/250，l = L = 6000 mm；[v] = 6000/250 = 24 mm\n",
        "v/[v] = 18.013/24 = 0.7506 ≤ 1，满足\n",
        "σ/f = 0.9940，τ/fv = 0.2772，v/[v] = 0.7506；控制：抗弯；结果：通过\n",
    };
    std::size_t from = 0;
    for (const char* line : lines) {
        const std::size_t at = c.sheet.find(line, from);
        EXPECT_NE(at, std::string::npos) << "missing, or out of order: " << line << "\n" << c.sheet;
        from = at == std::string::npos ? from : at;
    }
    // The clause of the bending check, and the deflection limit's table.
    EXPECT_NE(c.sheet.find("GB 50017-2017 第6.1.1条"), std::string::npos);
    EXPECT_NE(c.sheet.find("附录B 表B.1.1"), std::string::npos);
}

// The same I320b's S and h0 from the catalog's outline (r1 = 5.8 by the I-beams' rule):
//   w = (132 − 11.5)/2 = 60.25, s = 1/6, rise = 10.0417, tt = 15 − rise/2 = 9.97917,
//   φ = π/4 − atan(1/6)/2 = 0.702824, tan φ = 0.847127, kA = 0.144303, kc = 0.182439
//   S = 132·9.97917·(160 − 4.98958) + 2·(60.25·10.0417/2)·(160 − 9.97917 − 3.34722)
//       + 11.5·(160 − 9.97917)²/2 + 2·kA·11.5²·(160 − 15 − 5.02083 − tanφ·kc·11.5)
//       − 2·kA·5.8²·(160 − 15 + 5.02083 + tanφ·kc·5.8) = 426147.18 mm³
//   h0 = 320 − 2·(15 + 5.02083 + 11.5·0.847127) = 260.474 mm
TEST(BeamSheet, TheHalfSectionMomentAndTheWebFlatShowTheirPieces) {
    BeamInput input;
    input.span = 6;
    input.gk = 10;
    input.qk = 15;
    const Checked c = lightestOf(input);
    const char* const lines[] = {
        "其中 n = 2，w = 60.25 mm，翼缘内侧坡度 s = 1/6，rise = w·s = 10.042 mm，tt = t - rise/2 = "
        "9.9792 mm，r = 11.5 mm，r1 = 5.8 mm\n",
        "φ = π/4 - atan(s)/2 = 0.70282，kA = tanφ - φ = 0.1443，kc = 1 - (tanφ - sinφ·cosφ)/(3kA) "
        "= "
        "0.18244\n",
        "S = 132 × 9.9792 × (160 - 9.9792/2) + 2 × (60.25 × 10.042/2) × (160 - 9.9792 - 10.042/3) "
        "+ "
        "11.5 × (160 - 9.9792)^2/2 + 2 × 0.1443 × 11.5^2 × (160 - 15 - 10.042/2 - 0.84713 × "
        "0.18244 × 11.5) - 2 × 0.1443 × 5.8^2 × (160 - 15 + 10.042/2 + 0.84713 × 0.18244 × 5.8) = "
        "426147 mm^3\n",
        "腹板 h0 = h - 2(t + rise/2 + r·tanφ)（腹板平直段高度） = 320 - 2 × (15 + 10.042/2 + 11.5 "
        "× "
        "0.84713) = 260.47 mm",
    };
    for (const char* line : lines) {
        EXPECT_NE(c.sheet.find(line), std::string::npos) << line << "\n" << c.sheet;
    }
    EXPECT_NEAR(c.size.S, 426147.18, 0.01);
    EXPECT_NEAR(c.size.h0, 260.474, 0.001);
}

// An H-beam's flanges are flat: s = 0 and h0 = H − 2t2 − 2r.
TEST(BeamSheet, AnHBeamsFlatFlangesTakeNoTaper) {
    BeamInput input;
    input.family = SectionFamily::HBeam;
    input.span = 6;
    input.gk = 10;
    input.qk = 15;
    const Checked c = lightestOf(input);
    EXPECT_NE(c.sheet.find("翼缘内侧坡度 s = 0，rise = w·s = 0 mm"), std::string::npos) << c.sheet;
    EXPECT_NE(c.sheet.find("腹板 h0 = H - 2t2 - 2r = "), std::string::npos) << c.sheet;
}

// 悬臂, L = 3 m, gk = 2 kN/m, Gk = 20, Qk = 30 kN, Q355, HN → H_350×175×7×11 with σ/f 0.9084,
// τ/fv 0.2108, v/[v] 0.7021. P = 1.3 × 20 + 1.5 × 30 = 71 kN at the free end; the deflection
// limit is taken over twice the length: [v] = 2 × 3000/250 = 24 mm. The plates (H = 350,
// B = 175, t1 = 7, t2 = 11, r = 16; εk = √(235/355) = 0.813616): flange b = (175 − 7)/2 − 16 =
// 68, b/t = 6.1818 ≤ 9εk = 7.3225: S1; web h0 = 350 − 2·11 − 2·16 = 296, h0/tw = 42.286 ≤
// 65εk = 52.885: S1.
TEST(BeamSheet, CantileverSheetPutsThePointLoadAtTheFreeEndAndDoublesTheLength) {
    BeamInput input;
    input.support = BeamSupport::Cantilever;
    input.span = 3;
    input.gk = 2;
    input.Gk = 20;
    input.Qk = 30;
    input.grade = SteelGrade::Q355;
    input.family = SectionFamily::HBeam;
    input.series = HSeries::HN;
    const Checked c = lightestOf(input);
    EXPECT_EQ(toUtf8(c.size.name), "H_350×175×7×11");
    // q from the size's own weight; M = q·3²/2 + 71 × 3.
    const double q = 1.3 * (2 + c.size.weight * 9.80665 / 1000);
    EXPECT_NEAR(c.size.moment, q * 9 / 2 + 213, 1e-9);
    for (const char* part : {
             "型号：H_350×175×7×11（H型钢 HN），满足全部验算的最轻型号",
             "集中荷载（自由端）：永久 Gk = 20 kN，可变 Qk = 30 kN",
             "设计值 P = γG·Gk + γQ·Qk = 1.3 × 20 + 1.5 × 30 = 71 kN",
             "M = qL^2/2 + PL = ",
             " + 71 × 3 = ",
             "V = qL + P = ",
             "腹板厚度 tw = 7 mm（t1）；翼缘厚度 t = 11 mm（t2）",
             "l = 2L（悬臂） = 6000 mm；[v] = 6000/250 = 24 mm",
             "εk = √(235/fy) = √(235/355) = 0.81362\n",
             "翼缘 b = (B - tw)/2 - r = (175 - 7)/2 - 16 = 68 mm，b/t = 68/11 = 6.1818 → S1（≤ 9εk "
             "= "
             "7.3225）\n",
             "腹板 h0 = H - 2t2 - 2r = 350 - 2 × 11 - 2 × 16 = 296 mm，h0/tw = 296/7 = 42.286 → "
             "S1（≤ 65εk = 52.885）\n",
             "f = 305 N/mm^2（表4.4.1，Q355，厚度 11 mm）\n",
             "fv = 175 N/mm^2（表4.4.1，Q355，厚度 7 mm）\n",
             "σ/f = 0.9084，τ/fv = 0.2108，v/[v] = 0.7021；控制：抗弯；结果：通过",
         }) {
        EXPECT_NE(c.sheet.find(part), std::string::npos) << part << "\n" << c.sheet;
    }
}

TEST(BeamSheet, ListsWhatIsNotCheckedAndAFailingSizeSaysSo) {
    BeamInput input;
    input.span = 6;
    input.gk = 10;
    input.qk = 15;
    const auto result = checkBeam(input);
    ASSERT_TRUE(result);
    const SizeCheck& light = result.value().sizes.front(); // I100: far too small
    ASSERT_FALSE(light.passes);
    const std::string sheet = toUtf8(beamSheet(input, light, false));
    EXPECT_EQ(sheet.find("最轻"), std::string::npos);
    EXPECT_NE(sheet.find(" > 1，不满足"), std::string::npos);
    EXPECT_NE(sheet.find("结果：不通过"), std::string::npos);
    const std::size_t list = sheet.find("九、未验算\n");
    ASSERT_NE(list, std::string::npos);
    for (const Text& item : beamNotChecked()) {
        EXPECT_NE(sheet.find("· " + toUtf8(item) + "\n", list), std::string::npos) << toUtf8(item);
    }
    EXPECT_NE(sheet.find("整体稳定", list), std::string::npos);
    EXPECT_NE(sheet.find("腹板局部稳定", list), std::string::npos);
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
