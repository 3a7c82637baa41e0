#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "buckling_classes.h"
#include "codec.h"
#include "design_check.h"
#include "local_stability.h"
#include "materials.h"
#include "math_constants.h"
#include "rolled_size.h"
#include "section_classes.h"
#include "stability.h"

namespace engcalc {
namespace {

double phiAt(BucklingCurve curve, double lambda, SteelGrade grade = SteelGrade::Q235) {
    return axialStabilityFactor(curve, normalizedSlenderness(lambda, steelYield(grade)));
}

// The printed tables D.0.1 to D.0.4 give φ to three decimals at whole λ/εk; (D.0.5) must
// round to them. The values at λ = 100 are those quoted in every textbook (a 0.638, b 0.555,
// c 0.463); the other a-curve rows are those of the printed table D.0.1.
TEST(AxialStability, AppendixDFormulaRoundsToThePrintedTables) {
    using enum BucklingCurve;
    struct Row {
        BucklingCurve curve;
        double lambda;
        double printed;
    };
    const Row rows[] = {
        {A, 100, 0.638}, {B, 100, 0.555}, {C, 100, 0.463}, {A, 50, 0.916},
        {A, 120, 0.494}, {A, 130, 0.434}, {B, 80, 0.688},  {B, 30, 0.936},
        {B, 150, 0.308}, {C, 50, 0.775},  {A, 0, 1.000},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(phiAt(r.curve, r.lambda), r.printed, 5e-4)
            << bucklingCurveName(r.curve) << " at " << r.lambda;
    }
    // the tables are in λ/εk: Q355 at λ = 100εk reads the Q235 value at 100
    const double epsK = epsilonK(SteelGrade::Q355);
    EXPECT_NEAR(phiAt(B, 100 * epsK, SteelGrade::Q355), 0.555, 5e-4);
    EXPECT_NEAR(phiAt(C, 100 * epsK, SteelGrade::Q355), phiAt(C, 100), 1e-12);
}

// λn = (λ/π)·√(fy/E); up to 0.215 the parabola 1 − α1·λn², beyond it the quadratic's root;
// the factors of c and d change above λn = 1.05.
TEST(AxialStability, BranchesOfD05) {
    EXPECT_NEAR(normalizedSlenderness(100, 235), 100 / K_pi * std::sqrt(235.0 / 206000), 1e-15);
    EXPECT_DOUBLE_EQ(axialStabilityFactor(BucklingCurve::A, 0.215), 1 - 0.41 * 0.215 * 0.215);
    EXPECT_DOUBLE_EQ(axialStabilityFactor(BucklingCurve::D, 0.2), 1 - 1.35 * 0.04);
    const double n = 0.3;
    const double s = 0.965 + 0.3 * n + n * n;
    EXPECT_DOUBLE_EQ(axialStabilityFactor(BucklingCurve::B, n),
                     (s - std::sqrt(s * s - 4 * n * n)) / (2 * n * n));
    struct Case {
        BucklingCurve curve;
        double lambdaN, alpha1, alpha2, alpha3;
    };
    const Case cases[] = {
        {BucklingCurve::A, 2.0, 0.41, 0.986, 0.152},  {BucklingCurve::B, 2.0, 0.65, 0.965, 0.300},
        {BucklingCurve::C, 1.05, 0.73, 0.906, 0.595}, {BucklingCurve::C, 1.06, 0.73, 1.216, 0.302},
        {BucklingCurve::D, 1.05, 1.35, 0.868, 0.915}, {BucklingCurve::D, 1.06, 1.35, 1.375, 0.432},
    };
    for (const Case& c : cases) {
        const CurveFactors k = curveFactors(c.curve, c.lambdaN);
        EXPECT_EQ(k.alpha1, c.alpha1) << bucklingCurveName(c.curve) << " " << c.lambdaN;
        EXPECT_EQ(k.alpha2, c.alpha2) << bucklingCurveName(c.curve) << " " << c.lambdaN;
        EXPECT_EQ(k.alpha3, c.alpha3) << bucklingCurveName(c.curve) << " " << c.lambdaN;
    }
}

// Published figures beside ours, each read off a printed table to three decimals:
//  - a truss chord of two angles, 钢结构课程设计 杆件设计示例 (360docs.net/doc/0b17934437):
//    "λmax=λx=115.8，查表得φmin=0.459" (b);
//  - a beam-column of a welded H section, 崔佳《钢结构基本原理》习题答案 (重庆大学,
//    m.xueke.org/wenku/54219_16.html): λx = 14000/218 = 64.22, φx = 0.785; λy = 7000/96.6 =
//    72.46, φy = 0.736 (both b).
TEST(AxialStability, PublishedFactors) {
    EXPECT_NEAR(phiAt(BucklingCurve::B, 115.8), 0.459, 1e-3);
    EXPECT_NEAR(phiAt(BucklingCurve::B, 14000.0 / 218), 0.785, 1e-3);
    EXPECT_NEAR(14000.0 / 218, 64.22, 5e-3);
    EXPECT_NEAR(phiAt(BucklingCurve::B, 7000 / 96.6), 0.736, 1e-3);
}

// (C.0.5-1): 1.07 − λy²/(44000·εk²), never above 1.0. The textbook beam-column above prints
// "φb = 1.07 − 72.46²/44000 = 0.951".
TEST(UniformBending, C051) {
    EXPECT_NEAR(uniformBendingStabilityFactor(72.46, 1), 0.951, 5e-4);
    EXPECT_EQ(uniformBendingStabilityFactor(30, 1), 1.0); // 1.0495 held to 1.0
    EXPECT_NEAR(uniformBendingFormula(30, 1), 1.07 - 900.0 / 44000, 1e-15);
    const double epsK = epsilonK(SteelGrade::Q355);
    EXPECT_NEAR(uniformBendingStabilityFactor(100, epsK), 1.07 - 10000 / (44000 * epsK * epsK),
                1e-15);
    EXPECT_NEAR(inelasticFormula(0.9), 1.07 - 0.282 / 0.9, 1e-15);
}

RolledSize sizeNamed(SectionFamily family, const std::string& name) {
    for (std::size_t row = 0; row < catalogRows(family).size(); ++row) {
        RolledSize size = *rolledSize(family, row);
        if (toUtf8(size.name) == name) {
            return size;
        }
    }
    throw std::runtime_error("no size " + name);
}

// Tables 7.2.1-1 and 7.2.1-2 by family and run, and what a* and b* stand for by grade.
TEST(BucklingClasses, ByFamilyRunAndFlangeThickness) {
    using enum BucklingClass;
    struct Case {
        SectionFamily family;
        const char* name;
        BucklingClass x, y;
    };
    const Case cases[] = {
        {SectionFamily::IBeam, "I320a_320×130×9.5", A, B},
        {SectionFamily::HBeam, "H_200×200×8×12", AStar, BStar},
        {SectionFamily::HBeam, "H_428×407×20×35", AStar, BStar},
        {SectionFamily::HBeam, "H_458×417×30×50", B, C},
        {SectionFamily::HBeam, "H_498×432×45×70", B, C},
        {SectionFamily::HBeam, "H_294×200×8×12", A, B}, // HM
        {SectionFamily::HBeam, "H_400×200×8×13", A, B}, // HN
        {SectionFamily::Channel, "[250a_250×78×7", B, B},
        {SectionFamily::EqualAngle, "L10_100×10", AStar, AStar},
        {SectionFamily::UnequalAngle, "L10/8_100×80×8", AStar, AStar},
    };
    for (const Case& c : cases) {
        const AxisClasses classes = bucklingClasses(sizeNamed(c.family, c.name));
        EXPECT_EQ(classes.x, c.x) << c.name;
        EXPECT_EQ(classes.y, c.y) << c.name;
    }
    // only those two H-beams have flanges of 40 mm or more
    int thick = 0;
    for (const SectionFamily family : {SectionFamily::IBeam, SectionFamily::HBeam}) {
        for (std::size_t row = 0; row < catalogRows(family).size(); ++row) {
            thick += bucklingClasses(*rolledSize(family, row)).y == C;
        }
    }
    EXPECT_EQ(thick, 2);
    EXPECT_EQ(curveOf(AStar, SteelGrade::Q235), BucklingCurve::B);
    EXPECT_EQ(curveOf(BStar, SteelGrade::Q235), BucklingCurve::C);
    for (const SteelGrade grade :
         {SteelGrade::Q355, SteelGrade::Q390, SteelGrade::Q420, SteelGrade::Q460}) {
        EXPECT_EQ(curveOf(AStar, grade), BucklingCurve::A) << steelGradeName(grade);
        EXPECT_EQ(curveOf(BStar, grade), BucklingCurve::B) << steelGradeName(grade);
        EXPECT_EQ(curveOf(C, grade), BucklingCurve::C) << steelGradeName(grade);
    }
}

// The sheet names the line of table 7.2.1-1 by b/h: it must hold for every size it names.
TEST(BucklingClasses, TheSheetsRowHoldsForEverySize) {
    for (const SectionFamily family : {SectionFamily::IBeam, SectionFamily::HBeam}) {
        for (std::size_t row = 0; row < catalogRows(family).size(); ++row) {
            const RolledSize size = *rolledSize(family, row);
            const std::string line(bucklingClassRow(size));
            const double ratio = size.outline.B / size.outline.h;
            if (line.find("b/h > 0.8") != std::string::npos) {
                EXPECT_GT(ratio, 0.8) << toUtf8(size.name);
            } else if (line.find("b/h ≤ 0.8") != std::string::npos) {
                EXPECT_LE(ratio, 0.8) << toUtf8(size.name);
            } else {
                EXPECT_GE(size.outline.t, K_thick_flange) << toUtf8(size.name);
            }
        }
    }
}

// 7.3.1: λ held to 30 … 100 for I and H sections; the equal angle's two lines meet at 80εk.
TEST(PlateLimits, AxiallyLoadedMembers) {
    EXPECT_EQ(heldSlenderness(12), 30);
    EXPECT_EQ(heldSlenderness(64.5), 64.5);
    EXPECT_EQ(heldSlenderness(180), 100);
    EXPECT_DOUBLE_EQ(axialWebLimit(100, 1), 75);
    EXPECT_DOUBLE_EQ(axialFlangeLimit(30, 1), 13);
    const double epsK = epsilonK(SteelGrade::Q355);
    EXPECT_DOUBLE_EQ(axialWebLimit(50, epsK), 50 * epsK);
    EXPECT_DOUBLE_EQ(equalAngleLegLimit(80, 1), 15);
    EXPECT_DOUBLE_EQ(equalAngleLegLimit(81, 1), 5 + 0.125 * 81);
    // the change in Q355 lies at 80εk = 65.07
    EXPECT_DOUBLE_EQ(equalAngleLegLimit(65, epsK), 15 * epsK);
    EXPECT_DOUBLE_EQ(equalAngleLegLimit(70, epsK), 5 * epsK + 0.125 * 70);
}

// 表3.5.1, compression and bending: α0 from the web's edge stresses and the web's bounds, S3
// taking λx; S5 beyond the S4 bound whatever S3's reads.
TEST(SectionClasses, CompressionAndBending) {
    EXPECT_EQ(stressGradient(100, 100), 0);
    EXPECT_DOUBLE_EQ(stressGradient(100, -20), 1.2);
    EXPECT_EQ(stressGradient(100, -150), 2.0); // 2.5 held to 2.0
    EXPECT_EQ(stressGradient(0, 0), 2.0);
    EXPECT_EQ(stressGradient(-5, -10), 2.0);

    // α0 = 0, λx = 50: 33, 38, 16·0 + 25 + 25 = 50, 45
    const auto low = compressionWebBounds(0, 50, 1);
    EXPECT_DOUBLE_EQ(low[0], 33);
    EXPECT_DOUBLE_EQ(low[1], 38);
    EXPECT_DOUBLE_EQ(low[2], 50);
    EXPECT_DOUBLE_EQ(low[3], 45);
    // α0 = 2, λx = 60, Q355: (33 + 13·2^1.3)εk, (38 + 13·2^1.39)εk, (96 + 30 − 26.2)εk,
    // (45 + 25·2^1.66)εk
    const double epsK = epsilonK(SteelGrade::Q355);
    const auto high = compressionWebBounds(2, 60, epsK);
    EXPECT_NEAR(high[0], (33 + 13 * std::pow(2, 1.3)) * epsK, 1e-12);
    EXPECT_NEAR(high[1], (38 + 13 * std::pow(2, 1.39)) * epsK, 1e-12);
    EXPECT_NEAR(high[2], 99.8 * epsK, 1e-12);
    EXPECT_NEAR(high[3], (45 + 25 * std::pow(2, 1.66)) * epsK, 1e-12);
    EXPECT_NEAR(compressionWebBounds(1.6, 0, 1)[2], 16 * 1.6 + 25, 1e-12);

    // S3 below S1 (α0 = 0, λx = 10: 33, 38, 30, 45) and S3 above S4 (λx = 50)
    const auto stocky = compressionWebBounds(0, 10, 1);
    EXPECT_EQ(webClassOf(31, stocky), SectionClass::S1);
    EXPECT_EQ(webClassOf(37, stocky), SectionClass::S2);
    EXPECT_EQ(webClassOf(40, stocky), SectionClass::S4);
    EXPECT_EQ(webClassOf(46, stocky), SectionClass::S5);
    EXPECT_EQ(webClassOf(40, low), SectionClass::S3);
    EXPECT_EQ(webClassOf(47, low), SectionClass::S5); // within S3's 50, past S4's 45

    EXPECT_EQ(classOf(9, 1, K_compression_flange), SectionClass::S1);
    EXPECT_EQ(classOf(14, 1, K_compression_flange), SectionClass::S4);
    EXPECT_EQ(classOf(15.01, 1, K_compression_flange), SectionClass::S5);
    EXPECT_EQ(plasticFactorX(SectionClass::S3), 1.05);
    EXPECT_EQ(plasticFactorX(SectionClass::S4), 1.0);
}

DesignCheck check(CheckKind kind, double ratio, bool applies = true, bool unbounded = false) {
    DesignCheck c{.kind = kind, .applies = applies, .ratio = ratio};
    c.unbounded = unbounded;
    return c;
}

// A tie between equal ratios goes to the kind listed first: 稳定, 长细比, 局部稳定 for a
// column; 强度, 平面内稳定, 平面外稳定, 局部稳定 for a beam-column; an unbounded check governs
// and fails.
TEST(Verdicts, TieOrdersOfMembers) {
    using enum CheckKind;
    const std::array<DesignCheck, 3> column{check(LocalStability, 0.8), check(Slenderness, 0.8),
                                            check(AxialStability, 0.8)};
    EXPECT_EQ(verdictOf(column).governing, AxialStability);
    const std::array<DesignCheck, 2> slender{check(LocalStability, 0.8), check(Slenderness, 0.8)};
    EXPECT_EQ(verdictOf(slender).governing, Slenderness);
    const std::array<DesignCheck, 4> member{check(LocalStability, 0.7),
                                            check(OutOfPlaneStability, 0.7),
                                            check(InPlaneStability, 0.7), check(Strength, 0.7)};
    EXPECT_EQ(verdictOf(member).governing, Strength);
    const std::array<DesignCheck, 3> planes{
        check(LocalStability, 0.7), check(OutOfPlaneStability, 0.7), check(InPlaneStability, 0.7)};
    EXPECT_EQ(verdictOf(planes).governing, InPlaneStability);
    const std::array<DesignCheck, 2> local{check(LocalStability, 0.7),
                                           check(OutOfPlaneStability, 0.7)};
    EXPECT_EQ(verdictOf(local).governing, OutOfPlaneStability);

    const std::array<DesignCheck, 3> beyond{check(Strength, 3.5),
                                            check(InPlaneStability, 0, true, true),
                                            check(OutOfPlaneStability, 2)};
    const Verdict v = verdictOf(beyond);
    EXPECT_FALSE(v.passes);
    EXPECT_EQ(v.governing, InPlaneStability);
    // a check that does not apply neither fails nor governs
    const std::array<DesignCheck, 2> off{check(AxialStability, 0.5), check(Slenderness, 9, false)};
    EXPECT_TRUE(verdictOf(off).passes);
    EXPECT_EQ(verdictOf(off).governing, AxialStability);
}

} // namespace
} // namespace engcalc
