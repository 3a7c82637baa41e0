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

BeamResult checked(const BeamInput& input) {
    auto outcome = checkBeam(input);
    if (!outcome) {
        ADD_FAILURE() << toUtf8(outcome.fault().message);
        return {};
    }
    return std::move(outcome).value();
}

const SizeCheck* sizeNamed(const BeamResult& result, const std::string& utf8Name) {
    for (const SizeCheck& size : result.sizes) {
        if (toUtf8(size.name) == utf8Name) {
            return &size;
        }
    }
    ADD_FAILURE() << "no size " << utf8Name;
    return nullptr;
}

std::string lightestName(const BeamResult& result) {
    return result.lightest ? toUtf8(result.sizes.at(*result.lightest).name) : "(none)";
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
    BeamInput in;
    in.span = 6;
    in.gk = 10;
    in.qk = 15;
    in.family = SectionFamily::IBeam;
    const BeamResult result = checked(in);
    EXPECT_EQ(result.sizes.size(), catalogRows(SectionFamily::IBeam).size());
    EXPECT_EQ(lightestName(result), "I320b_320×132×11.5");
    const SizeCheck* c = sizeNamed(result, "I320b_320×132×11.5");
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->selfWeight, 0.565967, 1e-6);
    EXPECT_NEAR(c->designQ, 36.23576, 1e-5);
    EXPECT_NEAR(c->moment, 163.0609, 1e-4);
    EXPECT_NEAR(c->shear, 108.7073, 1e-4);
    EXPECT_NEAR(c->b, 48.75, 1e-9);
    EXPECT_NEAR(c->h0, 260.47, 0.01);
    EXPECT_EQ(c->sectionClass, SectionClass::S1);
    EXPECT_EQ(c->gammaX, 1.05);
    EXPECT_EQ(c->f, 215);
    EXPECT_EQ(c->fv, 125);
    EXPECT_NEAR(c->sigma, 213.71, 0.01);
    EXPECT_NEAR(c->tau, 34.65, 0.01);
    EXPECT_NEAR(c->deflection, 18.013, 1e-3);
    EXPECT_EQ(c->allowedDeflection, 24);
    EXPECT_NEAR(c->bendingRatio, 0.9940, 5e-5);
    EXPECT_NEAR(c->shearRatio, 0.2772, 5e-5);
    EXPECT_NEAR(c->deflectionRatio, 0.7506, 5e-5);
    EXPECT_TRUE(c->passes);
    EXPECT_EQ(c->governing, BeamCheckKind::Bending);
    // the lighter size before it fails in bending
    const SizeCheck* lighter = sizeNamed(result, "I320a_320×130×9.5");
    ASSERT_NE(lighter, nullptr);
    EXPECT_LT(lighter->weight, c->weight);
    EXPECT_GT(lighter->bendingRatio, 1);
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
    BeamInput in;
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
    EXPECT_EQ(result.sizes.front().row, 33u);
    EXPECT_EQ(lightestName(result), "H_350×175×7×11");
    const SizeCheck* c = sizeNamed(result, "H_350×175×7×11");
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->weight, 49.9712, 1e-4);
    EXPECT_NEAR(c->designP, 71, 1e-12);
    EXPECT_NEAR(c->moment, 227.5668, 1e-4);
    EXPECT_NEAR(c->shear, 80.7112, 1e-4);
    EXPECT_NEAR(c->flangeRatio, 68.0 / 11, 1e-12);
    EXPECT_NEAR(c->webRatio, 296.0 / 7, 1e-12);
    EXPECT_EQ(c->f, 305);
    EXPECT_EQ(c->fv, 175);
    EXPECT_NEAR(c->deflection, 16.852, 1e-3);
    EXPECT_EQ(c->allowedDeflection, 24);
    EXPECT_NEAR(c->bendingRatio, 0.9084, 5e-5);
    EXPECT_NEAR(c->shearRatio, 0.2108, 5e-5);
    EXPECT_NEAR(c->deflectionRatio, 0.7021, 5e-5);
    EXPECT_TRUE(c->passes);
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
    BeamInput in;
    in.support = e.support;
    in.span = 4;
    (e.uniform ? in.gk : in.Gk) = 10;
    in.gammaG = 1;
    in.selfWeight = false;
    in.family = SectionFamily::IBeam;
    const BeamResult result = checked(in);
    const SizeCheck* c = sizeNamed(result, "I200a_200×100×7");
    ASSERT_NE(c, nullptr);
    const double EI = 206000 * catalogValue(SectionFamily::IBeam, c->row, Property::Ix);
    const double v = e.uniform ? e.vFactor * 10 * std::pow(4000.0, 4) / EI
                               : e.vFactor * 10000 * std::pow(4000.0, 3) / EI;
    EXPECT_NEAR(c->moment, e.moment, 1e-9);
    EXPECT_NEAR(c->shear, e.shear, 1e-9);
    EXPECT_NEAR(c->deflection / v, 1, 1e-12);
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
        BeamInput in;
        in.support = support;
        in.span = 5;
        in.gk = 8;
        in.Gk = 30;
        in.gammaG = 1;
        in.family = SectionFamily::HBeam;
        const BeamResult result = checked(in);
        const SizeCheck& c = result.sizes.at(40);
        const double EI = c.E * c.Ix;
        const double h = 1e-3;
        double largestM = 0, largestV = 0, largestV_ = 0;
        for (int i = 1; i < 100; ++i) {
            const double x = 5.0 * i / 100 + 0.013; // stay off the point load's kink
            const BeamEffects a = beamEffectsAt(support, 5, c, x - h);
            const BeamEffects m = beamEffectsAt(support, 5, c, x);
            const BeamEffects b = beamEffectsAt(support, 5, c, x + h);
            EXPECT_NEAR((b.moment - a.moment) / (2 * h), m.shear, 1e-6 * c.shear);
            const double curvature =
                (b.deflection - 2 * m.deflection + a.deflection) / (h * h * 1e6);
            EXPECT_NEAR(curvature, -m.moment * 1e6 / EI, 1e-4 * c.moment * 1e6 / EI);
            largestV = std::max(largestV, std::abs(m.deflection));
        }
        for (const double x : {0.0, 2.5, 5.0}) {
            const BeamEffects e = beamEffectsAt(support, 5, c, x);
            largestM = std::max(largestM, std::abs(e.moment));
            largestV_ = std::max(largestV_, std::abs(e.deflection));
        }
        EXPECT_NEAR(largestM, c.moment, 1e-9 * c.moment);
        EXPECT_NEAR(largestV_, c.deflection, 1e-9 * c.deflection);
        EXPECT_LE(largestV, c.deflection * (1 + 1e-12));
        EXPECT_NEAR(std::abs(beamEffectsAt(support, 5, c, 0).shear), c.shear, 1e-9 * c.shear);
    }
}

SizeCheck hSize(SteelGrade grade, const std::string& name) {
    BeamInput in;
    in.span = 6;
    in.gk = 10;
    in.grade = grade;
    in.family = SectionFamily::HBeam;
    const BeamResult result = checked(in);
    const SizeCheck* c = sizeNamed(result, name);
    return c ? *c : SizeCheck{};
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
        const SizeCheck c = hSize(k.grade, name);
        SCOPED_TRACE(toUtf8(steelGradeName(k.grade)));
        EXPECT_NEAR(c.flangeRatio, 11.3, 1e-12);
        EXPECT_EQ(c.flangeClass, k.expected);
        EXPECT_EQ(c.webClass, SectionClass::S1);
        EXPECT_EQ(c.sectionClass, k.expected);
        EXPECT_EQ(c.gammaX, k.gammaX);
        if (k.expected != SectionClass::S5) {
            EXPECT_EQ(c.Wx, c.WxCatalog);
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
    const SizeCheck c = hSize(SteelGrade::Q460, "H_388×402×15×15");
    EXPECT_NEAR(c.WxCatalog, 2535934, 1);
    EXPECT_NEAR(c.Wx, 2453750, 1);
    EXPECT_NEAR(c.sigma, c.moment * 1e6 / c.Wx, 1e-9 * c.sigma);
}

// H 596×199×10×15 (r 24): h0/tw = (596 − 30 − 48)/10 = 51.8. Web limits 65εk, 72εk:
// Q420 48.62 < 51.8 ≤ 53.86 → S2; Q460 51.46 < 51.8 ≤ 66.47 (93εk) → S3.
TEST(BeamCheck, WebClassOfADeepThinWeb) {
    EXPECT_EQ(hSize(SteelGrade::Q420, "H_596×199×10×15").webClass, SectionClass::S2);
    EXPECT_EQ(hSize(SteelGrade::Q460, "H_596×199×10×15").webClass, SectionClass::S3);
    EXPECT_EQ(hSize(SteelGrade::Q460, "H_596×199×10×15").sectionClass, SectionClass::S3);
    EXPECT_EQ(hSize(SteelGrade::Q235, "H_596×199×10×15").webClass, SectionClass::S1);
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
        SCOPED_TRACE(toUtf8(steelGradeName(b.grade)) + " " + std::to_string(b.thickness));
        EXPECT_EQ(steelStrength(b.grade, b.thickness), b.f);
        EXPECT_EQ(steelShearStrength(b.grade, b.thickness), b.fv);
    }
    EXPECT_FALSE(steelStrength(SteelGrade::Q460, 100.5).has_value());
}

// f goes by the flange, fv by the web: H 344×348×10×16 has t2 = 16 ("≤ 16"), H 900×300×16×28
// a 16 mm web under a 28 mm flange, H 498×432×45×70 a 45 mm web and a 70 mm flange.
TEST(BeamCheck, StrengthsByTheThicknessChecked) {
    const SizeCheck a = hSize(SteelGrade::Q235, "H_344×348×10×16");
    EXPECT_EQ(a.f, 215);
    const SizeCheck b = hSize(SteelGrade::Q235, "H_900×300×16×28");
    EXPECT_EQ(b.f, 205);
    EXPECT_EQ(b.fv, 125);
    EXPECT_EQ(hSize(SteelGrade::Q235, "H_498×432×45×70").f, 200);
    EXPECT_EQ(hSize(SteelGrade::Q355, "H_498×432×45×70").f, 280);
    EXPECT_EQ(hSize(SteelGrade::Q355, "H_498×432×45×70").fv, 165); // 45 mm web: ≤ 63
    EXPECT_EQ(hSize(SteelGrade::Q390, "H_498×432×45×70").f, 295);
}

// The results say that webs need no buckling check: every web of the three families is
// below 0.92 of 80εk in every grade.
TEST(BeamCheck, EveryWebIsBelowTheBucklingBound) {
    for (const SectionFamily family :
         {SectionFamily::IBeam, SectionFamily::Channel, SectionFamily::HBeam}) {
        BeamInput in;
        in.span = 1;
        in.grade = SteelGrade::Q460;
        in.family = family;
        for (const SizeCheck& c : checked(in).sizes) {
            EXPECT_LT(c.webRatio, 0.92 * 80 * c.epsK) << toUtf8(c.name);
        }
    }
}

TEST(BeamCheck, SeriesChooseTheCatalogsRuns) {
    BeamInput in;
    in.span = 6;
    in.family = SectionFamily::HBeam;
    EXPECT_EQ(checked(in).sizes.size(), 67u);
    in.series = HSeries::HW;
    const BeamResult hw = checked(in);
    ASSERT_EQ(hw.sizes.size(), 21u);
    EXPECT_EQ(toUtf8(hw.sizes.back().name), "H_498×432×45×70");
    in.series = HSeries::HM;
    const BeamResult hm = checked(in);
    ASSERT_EQ(hm.sizes.size(), 12u);
    EXPECT_EQ(toUtf8(hm.sizes.front().name), "H_148×100×6×9");
    EXPECT_EQ(hm.sizes.front().row, 21u);
}

// A 20 m simple channel under 100 kN/m: the heaviest channel, [400c, already fails in
// bending (M ≈ 1.5·100·400/8 = 7500 kN·m against ~1 MN·m of capacity).
TEST(BeamCheck, NoSizePasses) {
    BeamInput in;
    in.span = 20;
    in.qk = 100;
    in.family = SectionFamily::Channel;
    const BeamResult result = checked(in);
    EXPECT_EQ(result.sizes.size(), catalogRows(SectionFamily::Channel).size());
    EXPECT_FALSE(result.lightest.has_value());
    for (const SizeCheck& c : result.sizes) {
        EXPECT_FALSE(c.passes);
        EXPECT_EQ(toUtf8(beamVerdictName(c.passes)), "不通过");
    }
}

// A ratio of exactly 1 passes: a deflection limit n chosen so that [v] equals v.
TEST(BeamCheck, RatioOfOnePasses) {
    BeamInput in;
    in.span = 6;
    in.gk = 10;
    in.family = SectionFamily::IBeam;
    const BeamResult before = checked(in);
    const SizeCheck* first = sizeNamed(before, "I400a_400×142×10.5");
    ASSERT_NE(first, nullptr);
    in.limit = 6000 / first->deflection;
    const BeamResult after = checked(in);
    const SizeCheck* again = sizeNamed(after, "I400a_400×142×10.5");
    ASSERT_NE(again, nullptr);
    EXPECT_LE(again->deflectionRatio, 1);
    EXPECT_NEAR(again->deflectionRatio, 1, 1e-12);
    EXPECT_EQ(again->passes, again->bendingRatio <= 1 && again->shearRatio <= 1);
}

struct BadInput {
    BeamInputField field;
    double value;
    const char* message;
};

void PrintTo(const BadInput& b, std::ostream* os) {
    *os << b.message;
}

class BeamBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(BeamBadInput, NamesTheFieldAndGivesNoResult) {
    const BadInput& b = GetParam();
    BeamInput in;
    in.span = 6;
    in.gk = 1;
    in.family = SectionFamily::IBeam;
    double* fields[] = {&in.span, &in.gk,    &in.qk,     &in.Gk,
                        &in.Qk,   &in.limit, &in.gammaG, &in.gammaQ};
    *fields[static_cast<int>(b.field)] = b.value;
    const auto outcome = checkBeam(in);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.fault().field, b.field);
    EXPECT_EQ(toUtf8(outcome.fault().message), b.message);
}

constexpr double K_nan = std::numeric_limits<double>::quiet_NaN();
constexpr double K_inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Fields, BeamBadInput,
    ::testing::Values(BadInput{BeamInputField::Span, 0, "跨度 L 应大于 0"},
                      BadInput{BeamInputField::Span, -3, "跨度 L 应大于 0"},
                      BadInput{BeamInputField::Span, K_nan, "跨度 L 应为有限的数值"},
                      BadInput{BeamInputField::Span, K_inf, "跨度 L 应为有限的数值"},
                      BadInput{BeamInputField::Span, 100.5, "跨度 L 不能超过 100"},
                      BadInput{BeamInputField::Gk, -0.1, "均布永久荷载 gk 不能为负"},
                      BadInput{BeamInputField::Qk, -K_inf, "均布可变荷载 qk 应为有限的数值"},
                      BadInput{BeamInputField::PointGk, -1, "集中永久荷载 Gk 不能为负"},
                      BadInput{BeamInputField::PointQk, 1e5, "集中可变荷载 Qk 不能超过 10000"},
                      BadInput{BeamInputField::Limit, 0, "挠度限值 l/n 的 n 应大于 0"},
                      BadInput{BeamInputField::GammaG, 0, "永久荷载分项系数 γG 应大于 0"},
                      BadInput{BeamInputField::GammaQ, -1.5, "可变荷载分项系数 γQ 应大于 0"},
                      BadInput{BeamInputField::GammaQ, 11, "可变荷载分项系数 γQ 不能超过 10"}));

TEST(BeamCheck, ZeroLoadsAreAccepted) {
    BeamInput in;
    in.span = 6;
    in.selfWeight = false;
    in.family = SectionFamily::IBeam;
    const BeamResult result = checked(in);
    ASSERT_FALSE(result.sizes.empty());
    EXPECT_EQ(result.sizes.front().moment, 0);
    EXPECT_EQ(result.lightest, 0u); // every size passes; the lightest is the first
    // three ratios of 0 tie: bending governs, before shear and deflection
    for (const SizeCheck& c : result.sizes) {
        EXPECT_EQ(c.governing, BeamCheckKind::Bending);
    }
}

// A long simple span under a uniform permanent load alone (no self-weight): the ratio of the
// deflection check to the bending check is independent of the load,
//   (v/[v])/(σ/f) = (5qk·L⁴/(384EI)·n/L) / (qL²/(8γx·Wx·f)) = (5/48)·(qk/q)·L·n·γx·f/(E·h/2)
// with Wx = 2Ix/h and qk/q = 1/1.3. At L = 12 m, n = 250 it is 5.27 for I100
// (0.10417/1.3·12 000·250·1.05·215/(206 000·50)) and 0.80 for I630 (f = 205, h/2 = 315).
TEST(BeamCheck, LongSpanDeflectionAgainstBending) {
    BeamInput in;
    in.span = 12;
    in.gk = 5;
    in.selfWeight = false;
    in.family = SectionFamily::IBeam;
    const BeamResult result = checked(in);
    for (const SizeCheck& c : result.sizes) {
        SCOPED_TRACE(toUtf8(c.name));
        const double h = catalogRows(SectionFamily::IBeam)[c.row][0];
        const double expected = 5.0 / 48 / 1.3 * 12000 * 250 * c.gammaX * c.f / (206000 * h / 2);
        EXPECT_NEAR(c.deflectionRatio / c.bendingRatio, expected, 1e-9 * expected);
        if (expected > 1 && c.deflectionRatio > c.shearRatio) {
            EXPECT_EQ(c.governing, BeamCheckKind::Deflection);
        }
    }
    EXPECT_EQ(result.sizes.front().governing, BeamCheckKind::Deflection);
}

// A short simple span under a point load at mid-span (no self-weight): shear against bending is
//   (τ/fv)/(σ/f) = ((P/2)·S/(Ix·tw)/fv) / ((PL/4)/(γx·Wx·f)) = 2·S·γx·Wx·f/(Ix·tw·fv·L).
// For I100 (S = 28 176 mm³, Wx = Ix/50, tw = 4.5) at L = 0.3 m:
// 2·28 176·1.05·215/(50·4.5·125·300) = 1.508, so shear governs.
TEST(BeamCheck, ShortSpanShearAgainstBending) {
    BeamInput in;
    in.span = 0.3;
    in.Gk = 100;
    in.selfWeight = false;
    in.family = SectionFamily::IBeam;
    const BeamResult result = checked(in);
    for (const SizeCheck& c : result.sizes) {
        const double expected = 2 * c.S * c.gammaX * c.WxCatalog * c.f / (c.Ix * c.tw * c.fv * 300);
        EXPECT_NEAR(c.shearRatio / c.bendingRatio, expected, 1e-9 * expected) << toUtf8(c.name);
    }
    const SizeCheck& first = result.sizes.front();
    EXPECT_NEAR(first.shearRatio / first.bendingRatio, 1.508, 1e-3);
    EXPECT_EQ(first.governing, BeamCheckKind::Shear);
}

TEST(BeamCheck, NamesAsShown) {
    EXPECT_EQ(toUtf8(beamSupportName(BeamSupport::Fixed)), "两端固定");
    EXPECT_EQ(toUtf8(steelGradeName(SteelGrade::Q390)), "Q390");
    EXPECT_EQ(toUtf8(beamCheckName(BeamCheckKind::Shear)), "抗剪");
    EXPECT_EQ(toUtf8(sectionClassName(SectionClass::S5)), "S5");
    EXPECT_EQ(toUtf8(beamVerdictName(true)), "通过");
    EXPECT_EQ(toUtf8(beamFieldName(BeamInputField::PointQk)), "集中可变荷载 Qk");
    EXPECT_EQ(beamNotChecked().size(), 8u);
}

} // namespace
} // namespace engcalc
