#include "beam_check.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "catalogs.h"
#include "codec.h"
#include "rolled_steel_properties.h"
#include "size_names.h"

namespace engcalc {
namespace {

// The compression flange held by a deck: the strength and stiffness checks alone, as every
// case here was worked by hand before the overall stability was checked.
BeamInput held() {
    BeamInput in;
    in.deck = true;
    return in;
}

double flangeRatio(const BeamSizeCheck& c) {
    return c.section.b / c.size.outline.t;
}

double webRatio(const BeamSizeCheck& c) {
    return c.section.h0 / c.size.outline.tw;
}

BeamResult checked(const BeamInput& input) {
    auto outcome = checkBeam(input);
    if (!outcome) {
        ADD_FAILURE() << "field " << static_cast<int>(outcome.fault().field) << " reason "
                      << static_cast<int>(outcome.fault().reason);
        return {};
    }
    return std::move(outcome).value();
}

const BeamSizeCheck* sizeNamed(const BeamResult& result, const std::string& utf8Name) {
    for (const BeamSizeCheck& size : result.sizes) {
        if (toUtf8(size.size.name) == utf8Name) {
            return &size;
        }
    }
    ADD_FAILURE() << "no size " << utf8Name;
    return nullptr;
}

std::string lightestName(const BeamResult& result) {
    return result.lightest ? toUtf8(result.sizes.at(*result.lightest).size.name) : "(none)";
}

double catalogValue(SectionFamily family, std::size_t row, Property property) {
    for (const PropertyValue& v : RolledSteelProperties(family, catalogRows(family)[row], 0)) {
        if (v.property == property) {
            return v.value;
        }
    }
    ADD_FAILURE() << "no such property";
    return 0;
}

// 简支, L = 6 m, gk = 10, qk = 15 kN/m, Q235, I-beams. For I320b (h 320, b 132, d 11.5,
// t 15, r 11.5), from the catalog: A = 7351.92 mm², G = 57.7126 kg/m, Wx = 726 650.8 mm³,
// Ix = Wx·160 = 1.162641e8 mm⁴; S of the drawn half section = 426 147 mm³.
//   g = 57.7126·9.80665/1000 = 0.565967 kN/m
//   q = 1.3·(10 + 0.565967) + 1.5·15 = 36.23576 kN/m
//   M = q·6²/8 = 163.0609 kN·m, V = q·6/2 = 108.7073 kN
//   class: b = (132 − 11.5)/2 − 11.5 = 48.75, b/t = 3.25 ≤ 9 → S1;
//          h0 = 320 − 2·(15 + 60.25/12 + 11.5·tan(π/4 − atan(1/6)/2)) = 260.47, /11.5 = 22.65 → S1
//   γx = 1.05; t = 15 ≤ 16 → f = 215; d = 11.5 ≤ 16 → fv = 125
//   σ = 163.0609e6/(1.05·726 650.8) = 213.71 N/mm² → σ/f = 0.9940
//   τ = 108 707.3·426 147/(1.162641e8·11.5) = 34.65 N/mm² → τ/fv = 0.2772
//   v = 5·25.56597·6000⁴/(384·206 000·1.162641e8) = 18.013 mm, [v] = 6000/250 = 24
//   → v/[v] = 0.7506; bending governs, and I320b is the lightest size that passes.
TEST(BeamCheck, SimpleIBeamWorkedCase) {
    BeamInput in = held();
    in.span = 6;
    in.gk = 10;
    in.qk = 15;
    in.family = SectionFamily::IBeam;
    const BeamResult result = checked(in);
    EXPECT_EQ(result.sizes.size(), catalogRows(SectionFamily::IBeam).size());
    EXPECT_EQ(lightestName(result), "I320b_320×132×11.5");
    const BeamSizeCheck* c = sizeNamed(result, "I320b_320×132×11.5");
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->loads.selfWeight, 0.565967, 1e-6);
    EXPECT_NEAR(c->loads.q, 36.23576, 1e-5);
    EXPECT_NEAR(c->effects.moment, 163.0609, 1e-4);
    EXPECT_NEAR(c->effects.shear, 108.7073, 1e-4);
    EXPECT_NEAR(c->section.b, 48.75, 1e-9);
    EXPECT_NEAR(c->section.h0, 260.47, 0.01);
    EXPECT_EQ(c->section.sectionClass, SectionClass::S1);
    EXPECT_EQ(c->section.gammaX, 1.05);
    EXPECT_EQ(c->section.f, 215);
    EXPECT_EQ(c->section.fv, 125);
    EXPECT_NEAR(c->check(CheckKind::Bending).demand, 213.71, 0.01);
    EXPECT_NEAR(c->check(CheckKind::Shear).demand, 34.65, 0.01);
    EXPECT_NEAR(c->effects.deflection, 18.013, 1e-3);
    EXPECT_EQ(c->allowedDeflection, 24);
    EXPECT_NEAR(c->check(CheckKind::Bending).ratio, 0.9940, 5e-5);
    EXPECT_NEAR(c->check(CheckKind::Shear).ratio, 0.2772, 5e-5);
    EXPECT_NEAR(c->check(CheckKind::Deflection).ratio, 0.7506, 5e-5);
    EXPECT_TRUE(c->verdict.passes);
    EXPECT_EQ(c->verdict.governing, CheckKind::Bending);
    // the lighter size before it fails in bending
    const BeamSizeCheck* lighter = sizeNamed(result, "I320a_320×130×9.5");
    ASSERT_NE(lighter, nullptr);
    EXPECT_LT(lighter->size.weight, c->size.weight);
    EXPECT_GT(lighter->check(CheckKind::Bending).ratio, 1);
}

// 悬臂 L = 3 m, gk = 2 kN/m, Gk = 20, Qk = 30 kN at the free end, Q355, HN. For
// H 350×175×7×11 (r 16), from the catalog: A = 350·175 − 328·168 + (4 − π)·16² = 6365.75 mm²,
// G = 49.9712 kg/m, Wx = 782 241.9 mm³, Ix = Wx·175 = 1.368923e8 mm⁴; S = 438 050 mm³.
//   g = 0.490050 kN/m; q = 1.3·2.490050 = 3.237065 kN/m; P = 1.3·20 + 1.5·30 = 71 kN
//   M = q·3²/2 + 71·3 = 227.5668 kN·m, V = 3q + 71 = 80.7112 kN
//   b = (175 − 7)/2 − 16 = 68, b/t = 6.18; h0 = 350 − 22 − 32 = 296, h0/tw = 42.3; εk = 0.8136
//   → S1, γx = 1.05; t2 = 11 → f = 305; t1 = 7 → fv = 175
//   σ = 227.5668e6/(1.05·782 241.9) = 277.06 → σ/f = 0.9084
//   τ = 80 711.2·438 050/(1.368923e8·7) = 36.90 → τ/fv = 0.2108
//   v = 2.49005·3000⁴/(8·E·Ix) + 50 000·3000³/(3·E·Ix) = 0.8940 + 15.9576 = 16.852 mm;
//   [v] = 2·3000/250 = 24 mm (twice the length) → v/[v] = 0.7021
TEST(BeamCheck, CantileverHnWorkedCase) {
    BeamInput in = held();
    in.support = BeamSupport::Cantilever;
    in.span = 3;
    in.gk = 2;
    in.Gk = 20;
    in.Qk = 30;
    in.grade = SteelGrade::Q355;
    in.family = SectionFamily::HBeam;
    in.series = HSeries::HN;
    const BeamResult result = checked(in);
    EXPECT_EQ(result.sizes.size(), 34u);
    EXPECT_EQ(result.sizes.front().size.row, 33u);
    EXPECT_EQ(lightestName(result), "H_350×175×7×11");
    const BeamSizeCheck* c = sizeNamed(result, "H_350×175×7×11");
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->size.weight, 49.9712, 1e-4);
    EXPECT_NEAR(c->loads.P, 71, 1e-12);
    EXPECT_NEAR(c->effects.moment, 227.5668, 1e-4);
    EXPECT_NEAR(c->effects.shear, 80.7112, 1e-4);
    EXPECT_NEAR(flangeRatio(*c), 68.0 / 11, 1e-12);
    EXPECT_NEAR(webRatio(*c), 296.0 / 7, 1e-12);
    EXPECT_EQ(c->section.f, 305);
    EXPECT_EQ(c->section.fv, 175);
    EXPECT_NEAR(c->effects.deflection, 16.852, 1e-3);
    EXPECT_EQ(c->allowedDeflection, 24);
    EXPECT_NEAR(c->check(CheckKind::Bending).ratio, 0.9084, 5e-5);
    EXPECT_NEAR(c->check(CheckKind::Shear).ratio, 0.2108, 5e-5);
    EXPECT_NEAR(c->check(CheckKind::Deflection).ratio, 0.7021, 5e-5);
    EXPECT_TRUE(c->verdict.passes);
}

// The largest effects of 10 kN/m or 10 kN on a 4 m span of I200a (γ = 1, no self-weight, so
// that the design and characteristic loads are the same), against the closed forms with EI of
// the catalog's Ix.
struct EffectCase {
    BeamSupport support;
    bool uniform;
    double moment, shear; // kN·m, kN
    double vFactor;       // v = vFactor·w·L³ (point) or vFactor·w·L⁴ (uniform) / EI
    double allowed;       // mm
};

class BeamEffectsOfSupport : public ::testing::TestWithParam<EffectCase> {};

TEST_P(BeamEffectsOfSupport, LargestEffectsAreTheClosedForms) {
    const EffectCase& e = GetParam();
    BeamInput in = held();
    in.support = e.support;
    in.span = 4;
    (e.uniform ? in.gk : in.Gk) = 10;
    in.gammaG = 1;
    in.selfWeight = false;
    in.family = SectionFamily::IBeam;
    const BeamResult result = checked(in);
    const BeamSizeCheck* c = sizeNamed(result, "I200a_200×100×7");
    ASSERT_NE(c, nullptr);
    const double EI = 206000 * catalogValue(SectionFamily::IBeam, c->size.row, Property::Ix);
    const double v = e.uniform ? e.vFactor * 10 * std::pow(4000.0, 4) / EI
                               : e.vFactor * 10000 * std::pow(4000.0, 3) / EI;
    EXPECT_NEAR(c->effects.moment, e.moment, 1e-9);
    EXPECT_NEAR(c->effects.shear, e.shear, 1e-9);
    EXPECT_NEAR(c->effects.deflection / v, 1, 1e-12);
    EXPECT_EQ(c->allowedDeflection, e.allowed);
}

INSTANTIATE_TEST_SUITE_P(Supports, BeamEffectsOfSupport,
                         ::testing::Values(
                             // qL²/8, qL/2, 5/384; PL/4, P/2, 1/48
                             EffectCase{BeamSupport::Simple, true, 20, 20, 5.0 / 384, 16},
                             EffectCase{BeamSupport::Simple, false, 10, 5, 1.0 / 48, 16},
                             // qL²/2, qL, 1/8; PL, P, 1/3; the limit on twice the length
                             EffectCase{BeamSupport::Cantilever, true, 80, 40, 1.0 / 8, 32},
                             EffectCase{BeamSupport::Cantilever, false, 40, 10, 1.0 / 3, 32},
                             // qL²/12, qL/2, 1/384; PL/8, P/2, 1/192
                             EffectCase{BeamSupport::Fixed, true, 40.0 / 3, 20, 1.0 / 384, 16},
                             EffectCase{BeamSupport::Fixed, false, 5, 5, 1.0 / 192, 16}));

// Along the beam the diagrams hang together as a beam's do: dM/dx = V and
// d²v/dx² = −M/EI, by central differences, and the largest values are the size's figures.
TEST(BeamCheck, DiagramsAgreeWithTheLargestEffects) {
    for (const BeamSupport support :
         {BeamSupport::Simple, BeamSupport::Cantilever, BeamSupport::Fixed}) {
        SCOPED_TRACE(toUtf8(beamSupportName(support)));
        BeamInput in = held();
        in.support = support;
        in.span = 5;
        in.gk = 8;
        in.Gk = 30;
        in.gammaG = 1;
        in.family = SectionFamily::HBeam;
        const BeamResult result = checked(in);
        const BeamSizeCheck& c = result.sizes.at(40);
        const BeamLoading loading = c.loading(in);
        const double EI = loading.stiffness;
        const double h = 1e-3;
        double largestM = 0, largestV = 0, largestV_ = 0;
        for (int i = 1; i < 100; ++i) {
            const double x = 5.0 * i / 100 + 0.013; // stay off the point load's kink
            EXPECT_NEAR((momentAt(loading, x + h) - momentAt(loading, x - h)) / (2 * h),
                        shearAt(loading, x), 1e-6 * c.effects.shear);
            const double curvature = (deflectionAt(loading, x + h) - 2 * deflectionAt(loading, x) +
                                      deflectionAt(loading, x - h)) /
                                     (h * h * 1e6);
            EXPECT_NEAR(curvature, -momentAt(loading, x) * 1e6 / EI,
                        1e-4 * c.effects.moment * 1e6 / EI);
            largestV = std::max(largestV, std::abs(deflectionAt(loading, x)));
        }
        for (const double x : {0.0, 2.5, 5.0}) {
            largestM = std::max(largestM, std::abs(momentAt(loading, x)));
            largestV_ = std::max(largestV_, std::abs(deflectionAt(loading, x)));
        }
        EXPECT_NEAR(largestM, c.effects.moment, 1e-9 * c.effects.moment);
        EXPECT_NEAR(largestV_, c.effects.deflection, 1e-9 * c.effects.deflection);
        EXPECT_LE(largestV, c.effects.deflection * (1 + 1e-12));
        EXPECT_NEAR(std::abs(shearAt(loading, 0)), c.effects.shear, 1e-9 * c.effects.shear);
    }
}

BeamSizeCheck hSize(SteelGrade grade, const std::string& name) {
    BeamInput in = held();
    in.span = 6;
    in.gk = 10;
    in.grade = grade;
    in.family = SectionFamily::HBeam;
    const BeamResult result = checked(in);
    const BeamSizeCheck* c = sizeNamed(result, name);
    return c ? *c : BeamSizeCheck{};
}

// H 388×402×15×15 (r 24): b = (402 − 15)/2 − 24 = 169.5, b/t = 11.3. Flange limits 13εk and
// 15εk: Q235 13 → S3; Q355 (εk 0.8136) 10.58 < 11.3 ≤ 12.20 → S4; Q390 (0.7762) 10.09 < 11.3 ≤
// 11.64 → S4; Q420 (0.7480) 11.22 < 11.3 → S5; Q460 (0.7148) 10.72 → S5. Its web,
// h0/tw = (388 − 30 − 48)/15 = 20.7, stays S1.
TEST(BeamCheck, FlangeClassOfAWideThinFlange) {
    const char* name = "H_388×402×15×15";
    struct Case {
        SteelGrade grade;
        SectionClass expected;
        double gammaX;
    };
    for (const Case& k : {Case{SteelGrade::Q235, SectionClass::S3, 1.05},
                          Case{SteelGrade::Q355, SectionClass::S4, 1.0},
                          Case{SteelGrade::Q390, SectionClass::S4, 1.0},
                          Case{SteelGrade::Q420, SectionClass::S5, 1.0},
                          Case{SteelGrade::Q460, SectionClass::S5, 1.0}}) {
        const BeamSizeCheck c = hSize(k.grade, name);
        SCOPED_TRACE(toUtf8(steelGradeName(k.grade)));
        EXPECT_NEAR(flangeRatio(c), 11.3, 1e-12);
        EXPECT_EQ(c.section.flangeClass, k.expected);
        EXPECT_EQ(c.section.webClass, SectionClass::S1);
        EXPECT_EQ(c.section.sectionClass, k.expected);
        EXPECT_EQ(c.section.gammaX, k.gammaX);
        if (k.expected != SectionClass::S5) {
            EXPECT_EQ(c.section.Wx, c.size.Wx);
        }
    }
}

// The same size in Q460 is S5: each compression outstand is kept to 15εk·t2
// = 15·0.714751·15 = 160.819 mm, so a strip 169.5 − 160.819 = 8.6809 mm wide and 15 thick is
// taken out of each; A = 17 924.44 mm² and Ix = 4.919712e8 mm⁴ from the catalog.
//   removed 2·8.6809·15 = 260.428 mm² at 194 − 7.5 = 186.5 mm from the axis
//   A' = 17 664.01; the axis moves 260.428·186.5/17 664.01 = 2.74965 mm
//   I' = 4.919712e8 − 2·(8.6809·15³/12 + 8.6809·15·186.5²) − 17 664.01·2.74965² = 4.827745e8
//   W = I'/(194 + 2.74965) = 2 453 750 mm³ (the full section's is 2 535 934)
TEST(BeamCheck, EffectiveModulusOfAnS5Flange) {
    const BeamSizeCheck c = hSize(SteelGrade::Q460, "H_388×402×15×15");
    EXPECT_NEAR(c.size.Wx, 2535934, 1);
    EXPECT_NEAR(c.section.Wx, 2453750, 1);
    EXPECT_NEAR(c.check(CheckKind::Bending).demand, c.effects.moment * 1e6 / c.section.Wx,
                1e-9 * c.check(CheckKind::Bending).demand);
}

// H 596×199×10×15 (r 24): h0/tw = (596 − 30 − 48)/10 = 51.8. Web limits 65εk, 72εk:
// Q420 48.62 < 51.8 ≤ 53.86 → S2; Q460 51.46 < 51.8 ≤ 66.47 (93εk) → S3.
TEST(BeamCheck, WebClassOfADeepThinWeb) {
    EXPECT_EQ(hSize(SteelGrade::Q420, "H_596×199×10×15").section.webClass, SectionClass::S2);
    EXPECT_EQ(hSize(SteelGrade::Q460, "H_596×199×10×15").section.webClass, SectionClass::S3);
    EXPECT_EQ(hSize(SteelGrade::Q460, "H_596×199×10×15").section.sectionClass, SectionClass::S3);
    EXPECT_EQ(hSize(SteelGrade::Q235, "H_596×199×10×15").section.webClass, SectionClass::S1);
}

// Each band includes its upper limit.
TEST(BeamCheck, StrengthBandEdges) {
    struct Band {
        SteelGrade grade;
        double thickness, f, fv;
    };
    for (const Band& b :
         {Band{SteelGrade::Q235, 16.0, 215, 125}, Band{SteelGrade::Q235, 16.01, 205, 120},
          Band{SteelGrade::Q235, 40.0, 205, 120}, Band{SteelGrade::Q235, 40.5, 200, 115},
          Band{SteelGrade::Q235, 100, 200, 115}, Band{SteelGrade::Q355, 63, 290, 165},
          Band{SteelGrade::Q355, 63.5, 280, 160}, Band{SteelGrade::Q355, 80, 280, 160},
          Band{SteelGrade::Q355, 80.5, 270, 155}, Band{SteelGrade::Q390, 63.5, 295, 170},
          Band{SteelGrade::Q420, 16, 375, 215}, Band{SteelGrade::Q420, 50, 320, 185},
          Band{SteelGrade::Q460, 40, 390, 225}, Band{SteelGrade::Q460, 100, 340, 195}}) {
        SCOPED_TRACE(std::string(steelGradeName(b.grade)) + " " + std::to_string(b.thickness));
        EXPECT_EQ(steelStrength(b.grade, b.thickness), b.f);
        EXPECT_EQ(steelShearStrength(b.grade, b.thickness), b.fv);
    }
    EXPECT_FALSE(steelStrength(SteelGrade::Q460, 100.5).has_value());
}

// f goes by the flange, fv by the web: H 344×348×10×16 has t2 = 16 ("≤ 16"), H 900×300×16×28
// a 16 mm web under a 28 mm flange, H 498×432×45×70 a 45 mm web and a 70 mm flange.
TEST(BeamCheck, StrengthsByTheThicknessChecked) {
    const BeamSizeCheck a = hSize(SteelGrade::Q235, "H_344×348×10×16");
    EXPECT_EQ(a.section.f, 215);
    const BeamSizeCheck b = hSize(SteelGrade::Q235, "H_900×300×16×28");
    EXPECT_EQ(b.section.f, 205);
    EXPECT_EQ(b.section.fv, 125);
    EXPECT_EQ(hSize(SteelGrade::Q235, "H_498×432×45×70").section.f, 200);
    EXPECT_EQ(hSize(SteelGrade::Q355, "H_498×432×45×70").section.f, 280);
    EXPECT_EQ(hSize(SteelGrade::Q355, "H_498×432×45×70").section.fv, 165); // 45 mm web: ≤ 63
    EXPECT_EQ(hSize(SteelGrade::Q390, "H_498×432×45×70").section.f, 295);
}

// The results say that webs need no buckling check: every web of the three families is
// below 0.92 of 80εk in every grade.
TEST(BeamCheck, EveryWebIsBelowTheBucklingBound) {
    for (const SectionFamily family :
         {SectionFamily::IBeam, SectionFamily::Channel, SectionFamily::HBeam}) {
        BeamInput in = held();
        in.span = 1;
        in.grade = SteelGrade::Q460;
        in.family = family;
        for (const BeamSizeCheck& c : checked(in).sizes) {
            EXPECT_LT(webRatio(c), 0.92 * 80 * c.section.epsK) << toUtf8(c.size.name);
            // and no flange passes the S5 limit, which the class leaves unchecked
            EXPECT_LE(flangeRatio(c), 20) << toUtf8(c.size.name);
        }
    }
}

TEST(BeamCheck, SeriesChooseTheCatalogsRuns) {
    BeamInput in = held();
    in.span = 6;
    in.family = SectionFamily::HBeam;
    EXPECT_EQ(checked(in).sizes.size(), 67u);
    in.series = HSeries::HW;
    const BeamResult hw = checked(in);
    ASSERT_EQ(hw.sizes.size(), 21u);
    EXPECT_EQ(toUtf8(hw.sizes.back().size.name), "H_498×432×45×70");
    in.series = HSeries::HM;
    const BeamResult hm = checked(in);
    ASSERT_EQ(hm.sizes.size(), 12u);
    EXPECT_EQ(toUtf8(hm.sizes.front().size.name), "H_148×100×6×9");
    EXPECT_EQ(hm.sizes.front().size.row, 21u);
}

// A 20 m simple channel under 100 kN/m: the heaviest channel, [400c, already fails in
// bending (M ≈ 1.5·100·400/8 = 7500 kN·m against ~1 MN·m of capacity).
TEST(BeamCheck, NoSizePasses) {
    BeamInput in = held();
    in.span = 20;
    in.qk = 100;
    in.family = SectionFamily::Channel;
    const BeamResult result = checked(in);
    EXPECT_EQ(result.sizes.size(), catalogRows(SectionFamily::Channel).size());
    EXPECT_FALSE(result.lightest.has_value());
    for (const BeamSizeCheck& c : result.sizes) {
        EXPECT_FALSE(c.verdict.passes);
        EXPECT_EQ(toUtf8(verdictName(c.verdict.passes)), "不通过");
    }
}

// A ratio of exactly 1 passes: a deflection limit n chosen so that [v] equals v.
TEST(BeamCheck, RatioOfOnePasses) {
    BeamInput in = held();
    in.span = 6;
    in.gk = 10;
    in.family = SectionFamily::IBeam;
    const BeamResult before = checked(in);
    const BeamSizeCheck* first = sizeNamed(before, "I400a_400×142×10.5");
    ASSERT_NE(first, nullptr);
    in.limit = 6000 / first->effects.deflection;
    const BeamResult after = checked(in);
    const BeamSizeCheck* again = sizeNamed(after, "I400a_400×142×10.5");
    ASSERT_NE(again, nullptr);
    EXPECT_LE(again->check(CheckKind::Deflection).ratio, 1);
    EXPECT_NEAR(again->check(CheckKind::Deflection).ratio, 1, 1e-12);
    EXPECT_EQ(again->verdict.passes, again->check(CheckKind::Bending).ratio <= 1 &&
                                         again->check(CheckKind::Shear).ratio <= 1);
}

struct BadInput {
    BeamField field;
    double value;
    FaultReason reason;
    double limit;
};

class BeamBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(BeamBadInput, NamesTheFieldAndGivesNoResult) {
    const BadInput& b = GetParam();
    BeamInput in = held();
    in.span = 6;
    in.gk = 1;
    in.family = SectionFamily::IBeam;
    double* fields[] = {&in.span, &in.gk,    &in.qk,     &in.Gk,
                        &in.Qk,   &in.limit, &in.gammaG, &in.gammaQ};
    *fields[static_cast<int>(b.field)] = b.value;
    const auto outcome = checkBeam(in);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.fault().field, b.field);
    EXPECT_EQ(outcome.fault().reason, b.reason);
    EXPECT_EQ(outcome.fault().limit, b.limit);
}

constexpr double K_nan = std::numeric_limits<double>::quiet_NaN();
constexpr double K_inf = std::numeric_limits<double>::infinity();

using enum BeamField;
using enum FaultReason;
INSTANTIATE_TEST_SUITE_P(
    Fields, BeamBadInput,
    ::testing::Values(BadInput{Span, 0, NotPositive, 0}, BadInput{Span, -3, NotPositive, 0},
                      BadInput{Span, K_nan, NotFinite, 0}, BadInput{Span, K_inf, NotFinite, 0},
                      BadInput{Span, 0.05, BelowMinimum, 0.1},
                      BadInput{Span, 100.5, AboveMaximum, 100}, BadInput{Gk, -0.1, Negative, 0},
                      BadInput{Qk, -K_inf, NotFinite, 0}, BadInput{PointGk, -1, Negative, 0},
                      BadInput{PointQk, 1e5, AboveMaximum, 10000},
                      BadInput{Limit, 0, NotPositive, 0}, BadInput{Limit, 0.5, BelowMinimum, 1},
                      BadInput{GammaG, 0, NotPositive, 0}, BadInput{GammaQ, -1.5, NotPositive, 0},
                      BadInput{GammaQ, 11, AboveMaximum, 10}));

// A short simple span under a point load at mid-span (no self-weight): shear against bending is
//   (τ/fv)/(σ/f) = ((P/2)·S/(Ix·tw)/fv) / ((PL/4)/(γx·Wx·f)) = 2·S·γx·Wx·f/(Ix·tw·fv·L).
// For I100 (S = 28 176 mm³, Wx = Ix/50, tw = 4.5) at L = 0.3 m:
// 2·28 176·1.05·215/(50·4.5·125·300) = 1.508, so shear governs.
TEST(BeamCheck, ShortSpanShearAgainstBending) {
    BeamInput in = held();
    in.span = 0.3;
    in.Gk = 100;
    in.selfWeight = false;
    in.family = SectionFamily::IBeam;
    const BeamResult result = checked(in);
    for (const BeamSizeCheck& c : result.sizes) {
        const double expected = 2 * c.size.Sx * c.section.gammaX * c.size.Wx * c.section.f /
                                (c.size.Ix * c.size.outline.tw * c.section.fv * 300);
        EXPECT_NEAR(c.check(CheckKind::Shear).ratio / c.check(CheckKind::Bending).ratio, expected,
                    1e-9 * expected)
            << toUtf8(c.size.name);
    }
    const BeamSizeCheck& first = result.sizes.front();
    EXPECT_NEAR(first.check(CheckKind::Shear).ratio / first.check(CheckKind::Bending).ratio, 1.508,
                1e-3);
    EXPECT_EQ(first.verdict.governing, CheckKind::Shear);
}

TEST(BeamCheck, NamesAsShown) {
    EXPECT_EQ(toUtf8(beamSupportName(BeamSupport::Fixed)), "两端固定");
    EXPECT_EQ(steelGradeName(SteelGrade::Q390), "Q390");
    EXPECT_EQ(toUtf8(checkName(CheckKind::Shear)), "抗剪");
    EXPECT_EQ(toUtf8(checkName(CheckKind::Stability)), "整体稳定");
    EXPECT_EQ(sectionClassName(SectionClass::S5), "S5");
    EXPECT_EQ(toUtf8(verdictName(true)), "通过");
}

} // namespace
} // namespace engcalc
