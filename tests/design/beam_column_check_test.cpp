#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "beam_column_check.h"
#include "beam_column_sheet.h"
#include "codec.h"
#include "math_constants.h"

namespace engcalc {
namespace {

BeamColumnInput endMoments(SectionFamily family, double length, double N, double M1, double ratio) {
    BeamColumnInput in;
    in.member.family = family;
    in.member.length = length;
    in.member.designForce = true;
    in.member.N = N;
    in.member.gammaG = 1;
    in.moment = MomentCase::EndMoments;
    in.MGk = M1;
    in.ratio = ratio;
    return in;
}

BeamColumnSizeCheck checked(const BeamColumnInput& input, const std::string& name) {
    const auto result = checkBeamColumn(input);
    EXPECT_TRUE(result);
    for (const BeamColumnSizeCheck& size : result->sizes) {
        if (toUtf8(size.size.name) == name) {
            return size;
        }
    }
    throw std::runtime_error("no size " + name);
}

// Hand-worked: HN 400×200×8×13 (A 8411.75 mm², Ix 2.37044e8 mm⁴, Wx 1.185221e6 mm³,
// ix 167.869, iy 45.434, r 16), Q235, L 6 m, μx 1, NGk 150, NQk 50 kN, end moments MGk 50,
// MQk 30 kN·m, r = 0.5:
//   N = 1.3·150 + 1.5·50 = 270 kN; M1 = 1.3·50 + 1.5·30 = 110 kN·m; M2 = 55 kN·m; f = 215.
//   b = (200 − 8)/2 − 16 = 80, b/t = 6.154 ≤ 9: S1; h0 = 400 − 26 − 32 = 342;
//   σ = 270e3/8411.75 ± 110e6·171/2.37044e8 = 32.098 ± 79.352: 111.45 and −47.254;
//   α0 = 158.70/111.45 = 1.4240; S1 (33 + 13·1.424^1.3) = 53.58 ≥ h0/tw = 42.75: S1, γx 1.05.
//   Strength: (32.098 + 110e6/(1.05·1.185221e6))/215 = (32.098 + 88.389)/215 = 0.5604.
//   λx = 6000/167.869 = 35.742 (a): φx = 0.95088; N'Ex = π²·206000·8411.75/(1.1·35.742²)
//   = 12170 kN; βmx = 0.6 + 0.4·0.5 = 0.8;
//   in plane: 270e3/(0.95088·8411.75·215) + 0.8·110e6/(1.05·1.185221e6·(1 − 0.8·270/12170)·215)
//   = 0.15700 + 0.33483 = 0.4918.
//   λy = 6000/45.434 = 132.06 (b): φy = 0.37815; 132.06 > 120: (C.0.1-1) with βb 1.0, ηb 0:
//   (4320/132.06²)·(8411.75·400/1185221)·√(1 + (132.06·13/1760)²) = 0.98237, (C.0.1-7):
//   1.07 − 0.282/0.98237 = 0.78294; βtx = (2 + 0.5)/3 = 0.8333;
//   out of plane: 270e3/(0.37815·8411.75·215) + 0.8333·110e6/(0.78294·1.185221e6·215)
//   = 0.39480 + 0.45946 = 0.8543, governing.
//   Plates: max(6.154/15, 42.75/(45 + 25·1.424^1.66)) = max(0.4103, 42.75/89.954) = 0.4752.
TEST(BeamColumnCheck, HandWorkedEndMoments) {
    BeamColumnInput in = endMoments(SectionFamily::HBeam, 6, 0, 0, 0.5);
    in.member.designForce = false;
    in.member.NGk = 150;
    in.member.NQk = 50;
    in.member.gammaG = 1.3;
    in.MGk = 50;
    in.MQk = 30;
    const BeamColumnSizeCheck c = checked(in, "H_400×200×8×13");
    EXPECT_DOUBLE_EQ(c.N, 270);
    EXPECT_DOUBLE_EQ(c.load, 110);
    EXPECT_DOUBLE_EQ(c.M2, 55);
    EXPECT_DOUBLE_EQ(c.Mx, 110);
    EXPECT_DOUBLE_EQ(c.f, 215);
    const CompressionBendingSection& s = c.section;
    EXPECT_DOUBLE_EQ(s.b, 80);
    EXPECT_DOUBLE_EQ(s.h0, 342);
    EXPECT_NEAR(s.sigmaMax, 111.45, 5e-3);
    EXPECT_NEAR(s.sigmaMin, -47.254, 5e-3);
    EXPECT_NEAR(s.alpha0, 1.4240, 5e-5);
    EXPECT_EQ(s.sectionClass, SectionClass::S1);
    EXPECT_EQ(s.gammaX, 1.05);
    EXPECT_NEAR(c.check(CheckKind::Strength).ratio, 0.5604, 5e-5);
    EXPECT_NEAR(c.x.phi, 0.95088, 5e-5);
    EXPECT_NEAR(c.NEx, 12170, 1);
    EXPECT_DOUBLE_EQ(c.betaMx, 0.8);
    EXPECT_NEAR(c.check(CheckKind::InPlaneStability).ratio, 0.4918, 5e-5);
    EXPECT_NEAR(c.y.phi, 0.37815, 5e-5);
    EXPECT_NEAR(c.phiB, 0.78294, 5e-5);
    EXPECT_NEAR(c.betaTx, 2.5 / 3, 1e-15);
    EXPECT_NEAR(c.check(CheckKind::OutOfPlaneStability).ratio, 0.8543, 5e-5);
    EXPECT_NEAR(c.check(CheckKind::LocalStability).ratio, 0.4752, 5e-5);
    EXPECT_TRUE(c.verdict.passes);
    EXPECT_EQ(c.verdict.governing, CheckKind::OutOfPlaneStability);

    // held at a quarter of the length out of plane: λy = 66.03 ≤ 120, (C.0.5-1):
    // φb = 1.07 − 66.03²/44000 = 0.97091
    in.member.muY = 0.5;
    EXPECT_NEAR(checked(in, "H_400×200×8×13").phiB, 0.97091, 5e-5);
}

// The textbook's beam-column (崔佳《钢结构基本原理》习题答案, 重庆大学, m.xueke.org/wenku/
// 54219_16.html: a welded H section, N = 1600 kN, Mx = 400 kN·m, A = 215.2 cm², W1x = 4077.9
// cm³, γx = 1.05, βmx = βtx = 1.0, f = 205) prints N'Ex = π²EA/(1.1λx²) = 9644.4 kN at
// λx = 64.22, "94.71 + 107.71 = 202.42 N/mm²" in plane with φx = 0.785, and out of plane the
// terms 101.02 and 103.14 N/mm² with φy = 0.736 and φb = 0.951.
TEST(BeamColumnCheck, PublishedFormulas) {
    EXPECT_NEAR(reducedEulerLoad(21520, 64.22) / 1e3, 9644.4, 0.5);
    const double inPlane =
        *inPlaneStability(1600e3, 0.785, 21520, 1.0, 400e6, 1.05, 4077.9e3, 9644.4e3, 1);
    EXPECT_NEAR(inPlane, 202.42, 0.01);
    EXPECT_NEAR(1600e3 / (0.785 * 21520), 94.71, 0.005);
    const double outOfPlane =
        outOfPlaneStability(1600e3, 0.736, 21520, 1, 1, 400e6, 0.951, 4077.9e3, 1);
    EXPECT_NEAR(outOfPlane, 101.02 + 103.14, 0.01);
    EXPECT_NEAR(compressionBendingStrength(1600e3, 21520, 400e6, 1.05, 4077.9e3, 205),
                (1600e3 / 21520 + 400e6 / (1.05 * 4077.9e3)) / 205, 1e-12);
    // the in-plane formula holds while 0.8N/N'Ex < 1
    EXPECT_FALSE(
        inPlaneStability(1.25 * 9644.4e3, 0.5, 21520, 1, 400e6, 1.05, 4077.9e3, 9644.4e3, 205));
}

// The moment cases: M = max(|M1|, |r·M1|) with βmx = 0.6 + 0.4r, βtx = max(0.5, (2 + r)/3);
// M = qL²/8 with βmx = 1 − 0.18N/Ncr; M = PL/4 with βmx = 1 − 0.36N/Ncr; βtx 1.0 for both;
// Ncr = π²EIx/(μx·L)².
TEST(BeamColumnCheck, MomentCases) {
    struct Case {
        double ratio, betaMx, betaTx;
    };
    for (const Case& c : {Case{1, 1, 1}, Case{0, 0.6, 2.0 / 3}, Case{-0.5, 0.4, 0.5},
                          Case{-1, 0.2, 0.5}, Case{-0.2, 0.52, 0.6}}) {
        const BeamColumnSizeCheck s =
            checked(endMoments(SectionFamily::IBeam, 4, 300, 80, c.ratio), "I320a_320×130×9.5");
        EXPECT_NEAR(s.betaMx, c.betaMx, 1e-15) << c.ratio;
        EXPECT_NEAR(s.betaTx, c.betaTx, 1e-15) << c.ratio;
        EXPECT_DOUBLE_EQ(s.Mx, 80) << c.ratio;
        EXPECT_DOUBLE_EQ(s.M2, 80 * c.ratio) << c.ratio;
    }
    BeamColumnInput udl = endMoments(SectionFamily::IBeam, 6, 300, 0, 1);
    udl.moment = MomentCase::Uniform;
    udl.member.gammaQ = 1.5;
    udl.gk = 10;
    udl.qk = 5;
    const BeamColumnSizeCheck u = checked(udl, "I320a_320×130×9.5");
    // q = 10 + 1.5·5 = 17.5 kN/m, M = 17.5·36/8 = 78.75; Ncr = π²·206000·1.108028e8/6000²
    const double Ncr = K_pi * K_pi * 206000 * 1.108028e8 / 36e6 / 1e3;
    EXPECT_DOUBLE_EQ(u.load, 17.5);
    EXPECT_DOUBLE_EQ(u.Mx, 78.75);
    EXPECT_NEAR(u.Ncr, Ncr, 1e-3);
    EXPECT_NEAR(u.betaMx, 1 - 0.18 * 300 / Ncr, 1e-9);
    EXPECT_EQ(u.betaTx, 1);
    BeamColumnInput point = udl;
    point.moment = MomentCase::Point;
    point.Gk = 20;
    point.Qk = 10;
    point.member.muX = 0.7;
    const BeamColumnSizeCheck p = checked(point, "I320a_320×130×9.5");
    // P = 20 + 15 = 35 kN, M = 35·6/4 = 52.5; Ncr over (0.7·6 m)²
    EXPECT_DOUBLE_EQ(p.Mx, 52.5);
    EXPECT_NEAR(p.Ncr, Ncr / 0.49, 1e-3);
    EXPECT_NEAR(p.betaMx, 1 - 0.36 * 300 / (Ncr / 0.49), 1e-9);
    EXPECT_EQ(p.betaTx, 1);
}

// When 0.8N/N'Ex ≥ 1 the size does not pass: no in-plane ratio, and 平面内稳定 governs.
// H 100×100×6×8 over 7 m: λx = 7000/41.802 = 167.46, N'Ex = 144.3 kN, and 800 kN is far
// beyond 1.25·N'Ex.
TEST(BeamColumnCheck, BeyondTheReducedEulerLoad) {
    const BeamColumnSizeCheck c =
        checked(endMoments(SectionFamily::HBeam, 7, 800, 100, 1), "H_100×100×6×8");
    EXPECT_NEAR(c.NEx, 144.3, 0.1);
    const DesignCheck& inPlane = c.check(CheckKind::InPlaneStability);
    EXPECT_TRUE(inPlane.unbounded);
    EXPECT_FALSE(inPlane.passes());
    EXPECT_FALSE(c.verdict.passes);
    EXPECT_EQ(c.verdict.governing, CheckKind::InPlaneStability);
    // at exactly 1.25·N'Ex too
    BeamColumnInput at = endMoments(SectionFamily::HBeam, 7, 1.25 * c.NEx, 100, 1);
    EXPECT_TRUE(checked(at, "H_100×100×6×8").check(CheckKind::InPlaneStability).unbounded);
    at.member.N = 1.24 * c.NEx;
    EXPECT_FALSE(checked(at, "H_100×100×6×8").check(CheckKind::InPlaneStability).unbounded);
}

// φb: I and H sections by (C.0.5-1) up to λy = 120εk, beyond it (C.0.1-1) with βb 1.0 and
// ηb 0 and then (C.0.1-7), I-beams too; channels by (C.0.3) over l1 = μy·L, then (C.0.1-7).
TEST(BeamColumnCheck, OverallStabilityFactor) {
    // I32a over 3 m: λy = 3000/26.151 = 114.72 ≤ 120: 1.07 − 114.72²/44000 = 0.77090
    const BeamColumnSizeCheck near =
        checked(endMoments(SectionFamily::IBeam, 3, 100, 50, 1), "I320a_320×130×9.5");
    EXPECT_NEAR(near.phiB, 1.07 - near.y.lambda * near.y.lambda / 44000, 1e-12);
    EXPECT_NEAR(near.phiB, 0.77090, 5e-5);
    // over 3.3 m: λy = 126.19 > 120: (C.0.1-1) A = 6711.92, h 320, Wx 692517.5, t1 15
    const BeamColumnSizeCheck far =
        checked(endMoments(SectionFamily::IBeam, 3.3, 100, 50, 1), "I320a_320×130×9.5");
    const double l = far.y.lambda;
    const double elastic = 4320 / (l * l) * (6711.919 * 320 / 692517.5) *
                           std::sqrt(1 + std::pow(l * 15 / (4.4 * 320), 2));
    EXPECT_NEAR(far.phiB, std::min(1.0, 1.07 - 0.282 / elastic), 1e-6);
    // Q355: the limit is 120εk = 97.63; over 2.5 m λy = 95.60 stays below it, over 2.7 m
    // 103.25 lies beyond
    const double epsK2 = 235.0 / 355;
    BeamColumnInput q355 = endMoments(SectionFamily::IBeam, 2.5, 100, 50, 1);
    q355.member.grade = SteelGrade::Q355;
    const BeamColumnSizeCheck below = checked(q355, "I320a_320×130×9.5");
    EXPECT_NEAR(below.phiB, 1.07 - below.y.lambda * below.y.lambda / (44000 * epsK2), 1e-12);
    q355.member.length = 2.7;
    const BeamColumnSizeCheck beyond = checked(q355, "I320a_320×130×9.5");
    const double b = beyond.y.lambda;
    EXPECT_GT(b, 120 * std::sqrt(epsK2));
    const double beyondElastic = 4320 / (b * b) * (6711.919 * 320 / 692517.5) *
                                 std::sqrt(1 + std::pow(b * 15 / (4.4 * 320), 2)) * epsK2;
    EXPECT_NEAR(beyond.phiB, std::min(1.0, 1.07 - 0.282 / beyondElastic), 1e-6);
    // [25a (B 78, t 12, h 250) over 4 m: 570·78·12/(4000·250) = 0.53352 ≤ 0.6, kept;
    // over 2 m 1.06704 → 1.07 − 0.282/1.06704 = 0.80572
    EXPECT_NEAR(checked(endMoments(SectionFamily::Channel, 4, 100, 40, 1), "[250a_250×78×7").phiB,
                0.53352, 5e-6);
    EXPECT_NEAR(checked(endMoments(SectionFamily::Channel, 2, 100, 40, 1), "[250a_250×78×7").phiB,
                1.07 - 0.282 / 1.06704, 5e-6);
    BeamColumnInput held = endMoments(SectionFamily::Channel, 4, 100, 40, 1);
    held.member.muY = 0.5;
    EXPECT_NEAR(checked(held, "[250a_250×78×7").phiB, 1.07 - 0.282 / 1.06704, 5e-6);
}

// The classes in compression and bending: S4 takes γx 1.0; past S4 the size does not pass,
// its ratio the web's h0/tw over (45 + 25α0^1.66)εk. Axial force alone: α0 = 0.
//   H 582×300×12×17 (r 28), 200 kN over 1 m: h0 = 582 − 34 − 56 = 492, h0/tw = 41: past S1 33,
//   S2 38 and S3 (0.5·4.12 + 25) = 27.06, within S4 45: S4, 41/45 = 0.9111.
//   HN 298×149×5.5×8 (r 16): h0/tw = 250/5.5 = 45.45 > 45: S5, 1.0101.
TEST(BeamColumnCheck, ClassesAndTheS4Limit) {
    const BeamColumnSizeCheck s4 =
        checked(endMoments(SectionFamily::HBeam, 1, 200, 0, 1), "H_582×300×12×17");
    EXPECT_EQ(s4.section.alpha0, 0);
    EXPECT_EQ(s4.section.webClass, SectionClass::S4);
    EXPECT_EQ(s4.section.sectionClass, SectionClass::S4);
    EXPECT_EQ(s4.section.gammaX, 1.0);
    EXPECT_NEAR(s4.section.webBounds[2], 25 + 0.5 * s4.x.lambda, 1e-12);
    EXPECT_NEAR(s4.check(CheckKind::LocalStability).ratio, 41.0 / 45, 1e-12);
    EXPECT_TRUE(s4.verdict.passes);

    const BeamColumnSizeCheck s5 =
        checked(endMoments(SectionFamily::HBeam, 1, 200, 0, 1), "H_298×149×5.5×8");
    EXPECT_EQ(s5.section.sectionClass, SectionClass::S5);
    EXPECT_NEAR(s5.check(CheckKind::LocalStability).ratio, 250 / 5.5 / 45, 1e-12);
    EXPECT_FALSE(s5.verdict.passes);
    EXPECT_EQ(s5.verdict.governing, CheckKind::LocalStability);

    // pure bending: σmin = −σmax, α0 = 2.0
    const BeamColumnSizeCheck bent =
        checked(endMoments(SectionFamily::HBeam, 3, 0, 100, -1), "H_400×200×8×13");
    EXPECT_EQ(bent.section.alpha0, 2.0);
    EXPECT_NEAR(bent.section.webBounds[3], 45 + 25 * std::pow(2.0, 1.66), 1e-12);
    // neither force: σmax = 0, α0 = 2.0, every ratio 0
    const BeamColumnSizeCheck idle =
        checked(endMoments(SectionFamily::HBeam, 3, 0, 0, 1), "H_400×200×8×13");
    EXPECT_EQ(idle.section.alpha0, 2.0);
    EXPECT_EQ(idle.check(CheckKind::Strength).ratio, 0);
    EXPECT_EQ(idle.verdict.governing, CheckKind::LocalStability);
    // a channel's outstand is (B − tw) − r, its web flat with s = 1/10, r = t:
    // [250a: b = 78 − 7 − 12 = 59; h0 = 250 − 24 − 0.2·(35.5 − 12) − 24·√1.01 = 197.18
    const BeamColumnSizeCheck channel =
        checked(endMoments(SectionFamily::Channel, 3, 100, 20, 1), "[250a_250×78×7");
    EXPECT_DOUBLE_EQ(channel.section.b, 59);
    EXPECT_NEAR(channel.section.h0, 250 - 24 - 0.2 * (71.0 / 2 - 12) - 24 * std::sqrt(1.01), 1e-9);
}

// Angles are checked for axial compression only; every other refusal is a named fault.
TEST(BeamColumnCheck, Faults) {
    using enum MemberFaultReason;
    BeamColumnInput angle = endMoments(SectionFamily::EqualAngle, 3, 100, 10, 1);
    ASSERT_FALSE(checkBeamColumn(angle));
    EXPECT_EQ(checkBeamColumn(angle).fault().reason, AxialOnly);
    EXPECT_EQ(checkBeamColumn(angle).fault().field, MemberField::Family);
    struct Case {
        const char* what;
        void (*change)(BeamColumnInput&);
        MemberField field;
        MemberFaultReason reason;
        double limit;
    };
    const Case cases[] = {
        {"r 1.5", [](BeamColumnInput& in) { in.ratio = 1.5; }, MemberField::Ratio, AboveMaximum, 1},
        {"r −1.01", [](BeamColumnInput& in) { in.ratio = -1.01; }, MemberField::Ratio, BelowMinimum,
         -1},
        {"MGk −1", [](BeamColumnInput& in) { in.MGk = -1; }, MemberField::MGk, Negative, 0},
        {"MQk 2e5", [](BeamColumnInput& in) { in.MQk = 2e5; }, MemberField::MQk, AboveMaximum, 1e5},
        {"gk −1",
         [](BeamColumnInput& in) {
             in.moment = MomentCase::Uniform;
             in.gk = -1;
         },
         MemberField::UniformGk, Negative, 0},
        {"Qk nan",
         [](BeamColumnInput& in) {
             in.moment = MomentCase::Point;
             in.Qk = std::nan("");
         },
         MemberField::PointQk, NotFinite, 0},
        {"length 0", [](BeamColumnInput& in) { in.member.length = 0; }, MemberField::Length,
         NotPositive, 0},
        {"μx 0", [](BeamColumnInput& in) { in.member.muX = 0; }, MemberField::MuX, NotPositive, 0},
        {"N −5", [](BeamColumnInput& in) { in.member.N = -5; }, MemberField::N, Negative, 0},
    };
    for (const Case& c : cases) {
        BeamColumnInput in = endMoments(SectionFamily::HBeam, 3, 100, 10, 1);
        c.change(in);
        const auto result = checkBeamColumn(in);
        ASSERT_FALSE(result) << c.what;
        EXPECT_EQ(result.fault().field, c.field) << c.what;
        EXPECT_EQ(result.fault().reason, c.reason) << c.what;
        EXPECT_EQ(result.fault().limit, c.limit) << c.what;
    }
    // the fields of another case are not read
    BeamColumnInput uniform = endMoments(SectionFamily::HBeam, 3, 100, -10, 7);
    uniform.moment = MomentCase::Uniform;
    EXPECT_TRUE(checkBeamColumn(uniform));
}

// Over the extremes of every range each figure is finite and no sheet shows nan or inf.
TEST(BeamColumnCheck, EveryFigureFiniteAtTheExtremes) {
    int sheets = 0;
    for (const SectionFamily family :
         {SectionFamily::Channel, SectionFamily::IBeam, SectionFamily::HBeam}) {
        for (const MomentCase moment :
             {MomentCase::EndMoments, MomentCase::Uniform, MomentCase::Point}) {
            for (const double length : {0.1, 100.0}) {
                for (const double mu : {0.1, 10.0}) {
                    for (const double load : {0.0, 1e5}) {
                        BeamColumnInput in = endMoments(family, length, load, load, -1);
                        in.member.muX = mu;
                        in.member.muY = mu;
                        in.member.grade = load == 0 ? SteelGrade::Q460 : SteelGrade::Q235;
                        in.moment = moment;
                        in.gk = in.qk = in.Gk = in.Qk = load;
                        in.member.gammaQ = 10;
                        const auto result = checkBeamColumn(in);
                        ASSERT_TRUE(result);
                        for (const BeamColumnSizeCheck& c : result->sizes) {
                            const std::string what = toUtf8(c.size.name);
                            for (const double figure :
                                 {c.Mx, c.x.lambda, c.y.lambda, c.x.phi, c.y.phi, c.phiB, c.betaMx,
                                  c.betaTx, c.NEx, c.Ncr, c.section.alpha0, c.section.sigmaMax}) {
                                EXPECT_TRUE(std::isfinite(figure)) << what;
                            }
                            for (const DesignCheck& check : c.checks) {
                                EXPECT_TRUE(std::isfinite(check.ratio)) << what;
                            }
                        }
                        for (const std::size_t row : {std::size_t{0}, result->sizes.size() - 1}) {
                            const auto one = checkBeamColumnSize(in, row);
                            ASSERT_TRUE(one && *one);
                            const std::string text =
                                toUtf8(sheetPlainText(beamColumnSheet(in, **one, false)));
                            EXPECT_EQ(text.find("nan"), std::string::npos) << text;
                            EXPECT_EQ(text.find("inf"), std::string::npos) << text;
                            ++sheets;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(sheets, 3 * 3 * 8 * 2);
}

} // namespace
} // namespace engcalc
