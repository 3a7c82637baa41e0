#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "codec.h"
#include "column_check.h"
#include "column_sheet.h"

namespace engcalc {
namespace {

ColumnInput column(SectionFamily family, double length, double N) {
    ColumnInput in;
    in.member.family = family;
    in.member.length = length;
    in.member.designForce = true;
    in.member.N = N;
    return in;
}

// The size of the result with that catalog name.
const ColumnSizeCheck& named(const ColumnResult& result, const std::string& name) {
    for (const ColumnSizeCheck& size : result.sizes) {
        if (toUtf8(size.size.name) == name) {
            return size;
        }
    }
    throw std::runtime_error("no size " + name);
}

ColumnSizeCheck checked(const ColumnInput& input, const std::string& name) {
    const auto result = checkColumn(input);
    EXPECT_TRUE(result);
    return named(result.value(), name);
}

// The worked case: HW 200×200×8×12 (A 6427.8 mm², ix 86.121 mm), Q235, L 7 m, μx 1:
//   λx = 7000/86.121 = 81.28; a* is b in Q235; λn = (81.28/π)·√(235/206000) = 0.87386;
//   K = 0.965 + 0.3·0.87386 + 0.87386² = 1.9908; φx = [K − √(K² − 4λn²)]/(2λn²) = 0.6793.
// A published exam problem (app.ixiawen.com/question/27498657: "两端铰接的轴心受压柱，长为7m，
// 轴心压力设计值N=450kN……HW200×200×8×12，A=64.28cm2，ix=8.61cm，iy=4.99cm") prints
// "λ=81.3，查表得φ=0.679", its weak axis held at mid-height (μy = 0.5).
TEST(ColumnCheck, WorkedCaseAndPublishedHW200) {
    ColumnInput in = column(SectionFamily::HBeam, 7, 450);
    in.member.muY = 0.5;
    const ColumnSizeCheck c = checked(in, "H_200×200×8×12");
    EXPECT_NEAR(c.size.area, 6428, 0.5); // printed 64.28 cm²
    EXPECT_NEAR(c.size.ix, 86.1, 0.05);  // printed 8.61 cm
    EXPECT_NEAR(c.x.lambda, 81.28, 5e-3);
    EXPECT_NEAR(c.x.lambda, 81.3, 0.05);
    EXPECT_EQ(c.x.listed, BucklingClass::AStar);
    EXPECT_EQ(c.x.curve, BucklingCurve::B);
    EXPECT_NEAR(c.x.phi, 0.6793, 5e-5);
    EXPECT_NEAR(c.x.phi, 0.679, 5e-4);
    // y: λy = 3500/49.926 = 70.10, b* is c in Q235: φy = 0.6419 < φx
    EXPECT_NEAR(c.y.lambda, 70.103, 5e-4);
    EXPECT_EQ(c.y.curve, BucklingCurve::C);
    EXPECT_NEAR(c.y.phi, 0.64191, 5e-5);
    EXPECT_EQ(c.axis, MemberAxis::Y);
    EXPECT_EQ(c.phi, c.y.phi);
    // N/(φAf) = 450e3/(0.64191·6427.8·215) = 0.5073
    EXPECT_NEAR(c.check(CheckKind::AxialStability).ratio, 0.5073, 5e-5);
    EXPECT_TRUE(c.verdict.passes);
}

// A published exam problem (app.ixiawen.com/question/45427941: "长7m，轴心压力设计值
// N=450kN，容许长细比[λ]=150。采用热轧工字钢Ⅰ32a，截面特性A=67.0cm2，ix=12.8cm，iy=2.62cm")
// prints "λmax=λy=133.6，查表得稳定系数φ=0.372": the weak axis held at mid-height. The catalog's
// iy of I32a is 26.151 mm, so λy = 3500/26.151 = 133.84 and φ = 0.3703 (b); at the printed
// 133.6, 0.3714.
TEST(ColumnCheck, PublishedI32a) {
    ColumnInput in = column(SectionFamily::IBeam, 7, 450);
    in.member.muY = 0.5;
    const ColumnSizeCheck c = checked(in, "I320a_320×130×9.5");
    EXPECT_NEAR(c.size.area, 6700, 15);
    EXPECT_NEAR(c.y.lambda, 133.6, 0.3);
    EXPECT_NEAR(c.phi, 0.372, 2e-3);
    EXPECT_EQ(c.axis, MemberAxis::Y);
    EXPECT_EQ(c.y.curve, BucklingCurve::B);
    EXPECT_EQ(c.x.curve, BucklingCurve::A);
    EXPECT_NEAR(axialStabilityFactor(BucklingCurve::B, normalizedSlenderness(133.6, 235)), 0.372,
                1e-3);
    // the printed λmax/[λ] = 133.6/150 < 1 and N/(φA) = 450e3/(0.372·6700) = 180.6 ≤ 215
    EXPECT_NEAR(c.check(CheckKind::Slenderness).ratio, 133.84 / 150, 1e-4);
    EXPECT_NEAR(c.check(CheckKind::AxialStability).demand, 181.0, 1.5);
    EXPECT_TRUE(c.verdict.passes);
}

// Hand-worked, an unequal angle: L10/8 100×80×8 (A 1395.74 mm², iv 35.548, iu 17.078 mm),
// L 2 m, μ 1, NGk 50, NQk 20 kN, Q235:
//   N = 1.3·50 + 1.5·20 = 95 kN; λx = 2000/35.548 = 56.262; λv = 2000/17.078 = 117.11;
//   λz = 4.21·100/8 = 52.625 ≤ λv: λ = 117.11·[1 + 0.25·(52.625/117.11)²] = 123.02;
//   a* → b: λn = 1.3226, K = 0.965 + 0.3·1.3226 + 1.3226² = 3.1111,
//   φ = [3.1111 − √(3.1111² − 4·1.3226²)]/(2·1.3226²) = 0.42118;
//   N/(φAf) = 95e3/(0.42118·1395.74·215) = 0.7517; λmax = λv: 117.11/150 = 0.7807;
//   no width-to-thickness limit for an unequal angle.
TEST(ColumnCheck, HandWorkedUnequalAngle) {
    ColumnInput in = column(SectionFamily::UnequalAngle, 2, 0);
    in.member.designForce = false;
    in.member.NGk = 50;
    in.member.NQk = 20;
    const ColumnSizeCheck c = checked(in, "L10/8_100×80×8");
    EXPECT_DOUBLE_EQ(c.N, 95);
    ASSERT_TRUE(c.equivalent);
    EXPECT_NEAR(c.x.lambda, 56.262, 5e-4);
    EXPECT_NEAR(c.equivalent->lambdaV, 117.11, 5e-3);
    EXPECT_DOUBLE_EQ(c.equivalent->lambdaZ, 4.21 * 100 / 8);
    EXPECT_NEAR(c.y.lambda, 123.02, 5e-3);
    EXPECT_NEAR(c.phi, 0.42118, 5e-5);
    EXPECT_EQ(c.axis, MemberAxis::Y);
    EXPECT_NEAR(c.check(CheckKind::AxialStability).ratio, 0.7517, 5e-5);
    EXPECT_NEAR(c.check(CheckKind::Slenderness).ratio, 0.7807, 5e-5);
    EXPECT_FALSE(c.check(CheckKind::LocalStability).applies);
    EXPECT_EQ(c.verdict.governing, CheckKind::Slenderness);
}

// 7.2.2: λz above λv takes the other line, λz·[1 + 0.25(λv/λz)²]. L5/3.2 50×32×4 over 0.3 m:
// λv = 300/6.9498 = 43.167 < λz = 4.21·50/4 = 52.625: λ = 52.625·(1 + 0.25·0.67285) = 61.477.
TEST(ColumnCheck, UnequalAngleWhenTorsionGoverns) {
    const ColumnSizeCheck c =
        checked(column(SectionFamily::UnequalAngle, 0.3, 10), "L5/3.2_50×32×4");
    ASSERT_TRUE(c.equivalent);
    EXPECT_LT(c.equivalent->lambdaV, c.equivalent->lambdaZ);
    const double v = c.equivalent->lambdaV, z = c.equivalent->lambdaZ;
    EXPECT_NEAR(v, 43.167, 5e-3);
    EXPECT_NEAR(c.y.lambda, z * (1 + 0.25 * (v / z) * (v / z)), 1e-12);
    EXPECT_NEAR(c.y.lambda, 61.477, 5e-3);
    // the slenderness check takes l0/iu, not the equivalent slenderness
    EXPECT_NEAR(c.check(CheckKind::Slenderness).demand, v, 1e-12);
}

// Equal angles: φ about the minor principal axis (iu) and the major one (iv) too, both a*,
// no flexural-torsional term; a* is a above Q235. The legs' limit (7.3.1-5/-6) takes l0/iu.
// L10 100×10 (iu 19.657, iv 38.458 mm; w = 100 − 10 − 12 = 78, w/t = 7.8):
//   L 3 m: λ = 152.61 > 80: [w/t] = 5 + 0.125·152.61 = 24.077, 0.3240;
//   L 1 m: λ = 50.87 ≤ 80: [w/t] = 15, 0.5200.
TEST(ColumnCheck, EqualAngles) {
    ColumnInput in = column(SectionFamily::EqualAngle, 3, 100);
    const ColumnSizeCheck c = checked(in, "L10_100×10");
    EXPECT_FALSE(c.equivalent);
    EXPECT_NEAR(c.y.lambda, 3000 / c.size.iMin, 1e-12);
    EXPECT_NEAR(c.x.lambda, 3000 / c.size.iMax, 1e-12);
    EXPECT_NEAR(c.size.iMin, 19.657, 5e-4);
    EXPECT_EQ(c.x.curve, BucklingCurve::B);
    EXPECT_EQ(c.y.curve, BucklingCurve::B);
    EXPECT_EQ(c.phi, c.y.phi);
    EXPECT_NEAR(c.check(CheckKind::LocalStability).ratio, 7.8 / (5 + 0.125 * c.y.lambda), 1e-12);
    EXPECT_NEAR(c.check(CheckKind::LocalStability).ratio, 0.3240, 5e-5);
    // λ 152.61 > [λ] 150: the slenderness fails and governs though the stability passes
    EXPECT_NEAR(c.check(CheckKind::Slenderness).ratio, 1.0174, 5e-5);
    EXPECT_FALSE(c.verdict.passes);
    EXPECT_EQ(c.verdict.governing, CheckKind::Slenderness);

    in.member.length = 1;
    EXPECT_NEAR(checked(in, "L10_100×10").check(CheckKind::LocalStability).ratio, 7.8 / 15, 1e-12);
    in.member.grade = SteelGrade::Q355;
    const ColumnSizeCheck q355 = checked(in, "L10_100×10");
    EXPECT_EQ(q355.x.curve, BucklingCurve::A);
    EXPECT_EQ(q355.y.curve, BucklingCurve::A);
    EXPECT_DOUBLE_EQ(q355.f, 305);
}

// f by the band of the thickest plate: HW 300×300×10×15 (t2 15) 215, HW 350×350×12×19 205,
// H 498×432×45×70 200 with classes b and c; Q355 at 70 mm 280.
TEST(ColumnCheck, StrengthByTheThickestPlate) {
    ColumnInput in = column(SectionFamily::HBeam, 3, 1000);
    const auto result = checkColumn(in);
    ASSERT_TRUE(result);
    EXPECT_DOUBLE_EQ(named(*result, "H_300×300×10×15").f, 215);
    EXPECT_DOUBLE_EQ(named(*result, "H_350×350×12×19").f, 205);
    const ColumnSizeCheck& thick = named(*result, "H_498×432×45×70");
    EXPECT_DOUBLE_EQ(thick.thickness, 70);
    EXPECT_DOUBLE_EQ(thick.f, 200);
    EXPECT_EQ(thick.x.curve, BucklingCurve::B);
    EXPECT_EQ(thick.y.curve, BucklingCurve::C);
    in.member.grade = SteelGrade::Q355;
    EXPECT_DOUBLE_EQ(checked(in, "H_498×432×45×70").f, 280);
    // an I-beam's flange is its thickest plate
    EXPECT_DOUBLE_EQ(checked(column(SectionFamily::IBeam, 3, 10), "I100_100×68×4.5").f, 215);
    EXPECT_DOUBLE_EQ(checked(column(SectionFamily::IBeam, 3, 10), "I100_100×68×4.5").thickness,
                     7.6);
}

// 7.3.1 for I and H sections, λ held to 30 … 100. H 198×99×4.5×7 (r 13) in Q460, L 1 m:
//   λ = max(12.09, 45.53) = 45.53; εk = 0.71475; h0 = 198 − 2·7 − 2·13 = 158,
//   h0/tw = 35.111 > (25 + 0.5·45.53)·0.71475 = 34.139: 1.0285, the size fails though its
//   stability ratio is 0.013.
// I10 (h 100, b 68, d 4.5, t 7.6, r 6.5, s = 1/6) in Q235, L 0.5 m: λ = max(12.09, 33.06) held
//   to 33.06; w = 31.75, h0 = 100 − 15.2 − 2·(1/6)·(15.875 − 6.5) − 2·6.5·√(1 + 1/36) = 68.496.
TEST(ColumnCheck, LocalStabilityOfIAndHSections) {
    ColumnInput in = column(SectionFamily::HBeam, 1, 10);
    in.member.grade = SteelGrade::Q460;
    const ColumnSizeCheck h = checked(in, "H_198×99×4.5×7");
    const DesignCheck& local = h.check(CheckKind::LocalStability);
    EXPECT_NEAR(local.ratio, 35.111111 / ((25 + 0.5 * h.y.lambda) * epsilonK(SteelGrade::Q460)),
                1e-6);
    EXPECT_NEAR(local.ratio, 1.0285, 5e-5);
    EXPECT_LT(h.check(CheckKind::AxialStability).ratio, 0.02);
    EXPECT_FALSE(h.verdict.passes);
    EXPECT_EQ(h.verdict.governing, CheckKind::LocalStability);

    const ColumnSizeCheck i = checked(column(SectionFamily::IBeam, 0.5, 10), "I100_100×68×4.5");
    const double h0 = 100 - 15.2 - 2.0 / 6 * (31.75 / 2 - 6.5) - 13 * std::sqrt(1 + 1.0 / 36);
    EXPECT_NEAR(h0, 68.496, 5e-4);
    const double lambda = std::max(i.x.lambda, i.y.lambda);
    EXPECT_GT(lambda, 30);
    const double expected =
        std::max((31.75 - 6.5) / 7.6 / (10 + 0.1 * lambda), h0 / 4.5 / (25 + 0.5 * lambda));
    EXPECT_NEAR(i.check(CheckKind::LocalStability).ratio, expected, 1e-9);

    // held: a stocky H at 0.1 m takes λ = 30, a slender one at 12 m λ = 100
    const ColumnSizeCheck stocky = checked(column(SectionFamily::HBeam, 0.1, 10), "H_200×200×8×12");
    EXPECT_NEAR(stocky.check(CheckKind::LocalStability).ratio,
                std::max(80.0 / 12 / 13, 144.0 / 8 / 40), 1e-12);
    const ColumnSizeCheck slender = checked(column(SectionFamily::HBeam, 12, 10), "H_200×200×8×12");
    EXPECT_NEAR(slender.check(CheckKind::LocalStability).ratio,
                std::max(80.0 / 12 / 20, 144.0 / 8 / 75), 1e-12);
}

// Channels and unequal angles have no limit of 7.3.1: the check does not apply, and the
// sheet lists it as not checked.
TEST(ColumnCheck, NoPlateLimitForChannelsAndUnequalAngles) {
    for (const SectionFamily family : {SectionFamily::Channel, SectionFamily::UnequalAngle}) {
        const auto result = checkColumn(column(family, 2, 50));
        ASSERT_TRUE(result);
        for (const ColumnSizeCheck& size : result->sizes) {
            EXPECT_FALSE(size.check(CheckKind::LocalStability).applies) << toUtf8(size.size.name);
        }
        bool listed = false;
        for (const Text& line : columnNotChecked(column(family, 2, 50))) {
            listed |= toUtf8(line).find("未验算局部稳定") != std::string::npos;
        }
        EXPECT_TRUE(listed) << toUtf8(familyItemText(family));
    }
    // a channel's classes are b and b
    const auto channels = checkColumn(column(SectionFamily::Channel, 2, 50));
    EXPECT_EQ(channels->sizes.front().x.curve, BucklingCurve::B);
    EXPECT_EQ(channels->sizes.front().y.curve, BucklingCurve::B);
}

// [λ] 0 turns the slenderness check off; otherwise λmax/[λ], λmax the larger of λx and λy.
TEST(ColumnCheck, SlendernessLimit) {
    ColumnInput in = column(SectionFamily::IBeam, 7, 450);
    in.member.muY = 0.5;
    in.limitLambda = 120;
    const ColumnSizeCheck c = checked(in, "I320a_320×130×9.5");
    EXPECT_NEAR(c.check(CheckKind::Slenderness).ratio, c.y.lambda / 120, 1e-12);
    EXPECT_FALSE(c.verdict.passes);
    EXPECT_EQ(c.verdict.governing, CheckKind::Slenderness);
    in.limitLambda = 0;
    const ColumnSizeCheck off = checked(in, "I320a_320×130×9.5");
    EXPECT_FALSE(off.check(CheckKind::Slenderness).applies);
    EXPECT_TRUE(off.verdict.passes);
    EXPECT_EQ(off.verdict.governing, CheckKind::AxialStability);
}

// The lightest passing size; a tie in weight goes to the earlier catalog row. L10/8 100×80×6
// and L11/7 110×70×6 weigh the same; over 1.2 m under 120 kN both pass and nothing lighter
// does.
TEST(ColumnCheck, LightestPassingSizeAndTies) {
    const auto result = checkColumn(column(SectionFamily::UnequalAngle, 1.2, 120));
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->lightest);
    const ColumnSizeCheck& lightest = result->sizes[*result->lightest];
    EXPECT_EQ(toUtf8(lightest.size.name), "L10/8_100×80×6");
    const ColumnSizeCheck& twin = named(*result, "L11/7_110×70×6");
    EXPECT_EQ(twin.size.weight, lightest.size.weight);
    EXPECT_TRUE(twin.verdict.passes);
    EXPECT_LT(lightest.size.row, twin.size.row);
    for (const ColumnSizeCheck& size : result->sizes) {
        if (size.verdict.passes) {
            EXPECT_GE(size.size.weight, lightest.size.weight) << toUtf8(size.size.name);
        }
    }
    // none passes: no lightest, every size still listed
    const auto none = checkColumn(column(SectionFamily::Channel, 20, 5000));
    EXPECT_FALSE(none->lightest);
    EXPECT_EQ(none->sizes.size(), catalogRows(SectionFamily::Channel).size());
}

// The series keeps its rows only; the custom type has none.
TEST(ColumnCheck, SeriesAndFamilies) {
    ColumnInput in = column(SectionFamily::HBeam, 3, 100);
    in.member.series = HSeries::HM;
    const auto hm = checkColumn(in);
    EXPECT_EQ(hm->sizes.size(), 12u);
    for (const ColumnSizeCheck& size : hm->sizes) {
        EXPECT_EQ(size.size.series, HSeries::HM);
    }
    EXPECT_TRUE(checkColumn(column(SectionFamily::Custom, 3, 100))->sizes.empty());
    EXPECT_EQ(checkColumn(column(SectionFamily::EqualAngle, 3, 100))->sizes.size(), 114u);
    EXPECT_FALSE(*checkColumnSize(column(SectionFamily::EqualAngle, 3, 100), 114));
}

// Each refused value is a named fault with its limit.
TEST(ColumnCheck, Faults) {
    using enum MemberFaultReason;
    struct Case {
        const char* what;
        void (*change)(ColumnInput&);
        MemberField field;
        MemberFaultReason reason;
        double limit;
    };
    const Case cases[] = {
        {"length 0", [](ColumnInput& in) { in.member.length = 0; }, MemberField::Length,
         NotPositive, 0},
        {"length 0.05", [](ColumnInput& in) { in.member.length = 0.05; }, MemberField::Length,
         BelowMinimum, 0.1},
        {"length 101", [](ColumnInput& in) { in.member.length = 101; }, MemberField::Length,
         AboveMaximum, 100},
        {"length nan", [](ColumnInput& in) { in.member.length = std::nan(""); },
         MemberField::Length, NotFinite, 0},
        {"μx 0", [](ColumnInput& in) { in.member.muX = 0; }, MemberField::MuX, NotPositive, 0},
        {"μy −1", [](ColumnInput& in) { in.member.muY = -1; }, MemberField::MuY, NotPositive, 0},
        {"μx 10.5", [](ColumnInput& in) { in.member.muX = 10.5; }, MemberField::MuX, AboveMaximum,
         10},
        {"μy 0.05", [](ColumnInput& in) { in.member.muY = 0.05; }, MemberField::MuY, BelowMinimum,
         0.1},
        {"N −1", [](ColumnInput& in) { in.member.N = -1; }, MemberField::N, Negative, 0},
        {"N 1e5+", [](ColumnInput& in) { in.member.N = 100001; }, MemberField::N, AboveMaximum,
         1e5},
        {"NGk −1",
         [](ColumnInput& in) {
             in.member.designForce = false;
             in.member.NGk = -1;
         },
         MemberField::NGk, Negative, 0},
        {"NQk inf",
         [](ColumnInput& in) {
             in.member.designForce = false;
             in.member.NQk = std::numeric_limits<double>::infinity();
         },
         MemberField::NQk, NotFinite, 0},
        {"γG 0", [](ColumnInput& in) { in.member.gammaG = 0; }, MemberField::GammaG, NotPositive,
         0},
        {"γQ 11", [](ColumnInput& in) { in.member.gammaQ = 11; }, MemberField::GammaQ, AboveMaximum,
         10},
        {"[λ] −1", [](ColumnInput& in) { in.limitLambda = -1; }, MemberField::LimitLambda, Negative,
         0},
        {"[λ] 1001", [](ColumnInput& in) { in.limitLambda = 1001; }, MemberField::LimitLambda,
         AboveMaximum, 1000},
        {"angle μx ≠ μy",
         [](ColumnInput& in) {
             in.member.family = SectionFamily::EqualAngle;
             in.member.muY = 0.8;
         },
         MemberField::MuY, UnequalLengths, 0},
    };
    for (const Case& c : cases) {
        ColumnInput in = column(SectionFamily::HBeam, 3, 100);
        c.change(in);
        const auto result = checkColumn(in);
        ASSERT_FALSE(result) << c.what;
        EXPECT_EQ(result.fault().field, c.field) << c.what;
        EXPECT_EQ(result.fault().reason, c.reason) << c.what;
        EXPECT_EQ(result.fault().limit, c.limit) << c.what;
        EXPECT_FALSE(checkColumnSize(in, 0)) << c.what;
    }
    // the characteristic values are not read with a design value, nor N without one
    ColumnInput design = column(SectionFamily::HBeam, 3, 100);
    design.member.NGk = -5;
    EXPECT_TRUE(checkColumn(design));
    design.member.designForce = false;
    design.member.NGk = 5;
    design.member.N = -5;
    EXPECT_TRUE(checkColumn(design));
}

bool finite(double value) {
    return std::isfinite(value);
}

// Over the extremes of every range each figure of every size is finite, and its sheet shows
// no "nan" or "inf".
TEST(ColumnCheck, EveryFigureFiniteAtTheExtremes) {
    int sheets = 0;
    for (const SectionFamily family : K_rolled_families) {
        for (const double length : {0.1, 100.0}) {
            for (const double mu : {0.1, 10.0}) {
                for (const double N : {0.0, 1e5}) {
                    for (const SteelGrade grade : {SteelGrade::Q235, SteelGrade::Q460}) {
                        ColumnInput in = column(family, length, N);
                        in.member.muX = mu;
                        in.member.muY = mu;
                        in.member.grade = grade;
                        in.limitLambda = N == 0 ? 1000 : 0;
                        const auto result = checkColumn(in);
                        ASSERT_TRUE(result);
                        for (const ColumnSizeCheck& c : result->sizes) {
                            const std::string what = toUtf8(c.size.name);
                            EXPECT_TRUE(finite(c.x.lambda) && finite(c.y.lambda) && finite(c.phi) &&
                                        c.phi > 0 && finite(c.f) && c.f > 0)
                                << what;
                            for (const DesignCheck& check : c.checks) {
                                EXPECT_TRUE(finite(check.ratio) && finite(check.demand)) << what;
                            }
                        }
                        // the sheets of the first and the last size
                        for (const std::size_t row : {std::size_t{0}, result->sizes.size() - 1}) {
                            const auto one = checkColumnSize(in, row);
                            ASSERT_TRUE(one && *one);
                            const std::string text =
                                toUtf8(sheetPlainText(columnSheet(in, **one, false)));
                            EXPECT_EQ(text.find("nan"), std::string::npos) << text;
                            EXPECT_EQ(text.find("inf"), std::string::npos) << text;
                            ++sheets;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(sheets, 5 * 16 * 2);
    // characteristic loads at the top of their range with the largest factors
    ColumnInput in = column(SectionFamily::EqualAngle, 100, 0);
    in.member.designForce = false;
    in.member.NGk = 1e5;
    in.member.NQk = 1e5;
    in.member.gammaG = 10;
    in.member.gammaQ = 10;
    const auto result = checkColumn(in);
    ASSERT_TRUE(result);
    EXPECT_DOUBLE_EQ(result->sizes.front().N, 2e6);
    for (const ColumnSizeCheck& c : result->sizes) {
        EXPECT_TRUE(finite(c.check(CheckKind::AxialStability).ratio));
    }
}

} // namespace
} // namespace engcalc
