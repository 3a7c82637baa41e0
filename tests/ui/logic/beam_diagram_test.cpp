#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "beam_check.h"
#include "beam_diagram.h"

namespace engcalc {
namespace {

// E·I = 10¹² N·mm² turns the closed forms in kN and m straight into mm: kN·m³ / (10¹² N·mm²)
// = 10¹² N·mm³ / 10¹² N·mm².
constexpr double K_unit_stiffness = 1e12;

struct ExtremeCase {
    const char* name;
    DiagramLoads loads;
    // Worked by hand from the closed forms (values in kN·m, kN, mm).
    double largestMoment, smallestMoment, largestShear, smallestShear, deflection;
};

class DiagramExtremes : public testing::TestWithParam<ExtremeCase> {};

TEST_P(DiagramExtremes, MatchTheClosedFormsAtTheirPlaces) {
    const ExtremeCase& c = GetParam();
    const BeamDiagrams d = sampleDiagrams(c.loads);
    const auto highest = [](const Diagram& diagram) {
        double value = 0.0;
        for (const DiagramPoint& p : diagram.extremes) {
            value = std::max(value, p.value);
        }
        return value;
    };
    const auto lowest = [](const Diagram& diagram) {
        double value = 0.0;
        for (const DiagramPoint& p : diagram.extremes) {
            value = std::min(value, p.value);
        }
        return value;
    };
    EXPECT_NEAR(highest(d.moment), c.largestMoment, 1e-9);
    EXPECT_NEAR(lowest(d.moment), c.smallestMoment, 1e-9);
    EXPECT_NEAR(highest(d.shear), c.largestShear, 1e-9);
    EXPECT_NEAR(lowest(d.shear), c.smallestShear, 1e-9);
    EXPECT_NEAR(highest(d.deflection), c.deflection, 1e-9);
    EXPECT_NEAR(lowest(d.deflection), 0.0, 1e-12); // a beam under load only sags
}

// Simple, 6 m, q = 10, P = 20: M = 10·36/8 + 20·6/4 = 45 + 30 = 75; V = ±(30 + 10) = ±40;
// v = 5·10·6⁴/384 + 20·6³/48 = 168.75 + 90 = 258.75.
// Cantilever, 3 m, q = 2, P = 10: M = −(2·9/2 + 10·3) = −39; V = 2·3 + 10 = 16;
// v = 2·3⁴/8 + 10·3³/3 = 20.25 + 90 = 110.25.
// Fixed, 6 m, q = 10, P = 20: ends −(10·36/12 + 20·6/8) = −45, mid 10·36/24 + 20·6/8 = 30;
// V = ±40; v = 10·6⁴/384 + 20·6³/192 = 33.75 + 22.5 = 56.25.
INSTANTIATE_TEST_SUITE_P(
    EachSupport, DiagramExtremes,
    testing::Values(ExtremeCase{"simple",
                                {DiagramSupport::Simple, 6, 10, 20, 10, 20, K_unit_stiffness},
                                75,
                                0,
                                40,
                                -40,
                                258.75},
                    ExtremeCase{"cantilever",
                                {DiagramSupport::Cantilever, 3, 2, 10, 2, 10, K_unit_stiffness},
                                0,
                                -39,
                                16,
                                0,
                                110.25},
                    ExtremeCase{"fixed",
                                {DiagramSupport::Fixed, 6, 10, 20, 10, 20, K_unit_stiffness},
                                30,
                                -45,
                                40,
                                -40,
                                56.25}),
    [](const testing::TestParamInfo<ExtremeCase>& info) { return std::string(info.param.name); });

TEST(BeamDiagram, ThePointLoadShowsAsAJumpInTheShear) {
    const DiagramLoads loads{DiagramSupport::Simple, 4, 0, 30, 0, 30, K_unit_stiffness};
    const BeamDiagrams d = sampleDiagrams(loads, 8);
    const auto at = std::find_if(d.shear.points.cbegin(), d.shear.points.cend(),
                                 [](const DiagramPoint& p) { return p.x == 2.0; });
    ASSERT_NE(at, d.shear.points.cend());
    ASSERT_NE(at + 1, d.shear.points.cend());
    EXPECT_EQ(at->value, 15.0);
    EXPECT_EQ((at + 1)->x, 2.0);
    EXPECT_EQ((at + 1)->value, -15.0);
}

TEST(BeamDiagram, AnOddNumberOfStepsStillSamplesMidSpan) {
    const DiagramLoads loads{DiagramSupport::Simple, 5, 8, 0, 8, 0, K_unit_stiffness};
    const BeamDiagrams d = sampleDiagrams(loads, 7);
    // 8·5²/8 = 25 at x = 2.5 only.
    ASSERT_EQ(d.moment.extremes.size(), 1u);
    EXPECT_EQ(d.moment.extremes[0].x, 2.5);
    EXPECT_DOUBLE_EQ(d.moment.extremes[0].value, 25.0);
}

// The diagrams of a checked size reach the effects the checks worked out for it, for each
// support: two computations of one beam that must agree.
TEST(BeamDiagram, ExtremesAreTheEffectsOfTheChecks) {
    for (const BeamSupport support :
         {BeamSupport::Simple, BeamSupport::Cantilever, BeamSupport::Fixed}) {
        BeamInput input;
        input.support = support;
        input.span = 4.5;
        input.gk = 6;
        input.qk = 4;
        input.Gk = 12;
        input.Qk = 9;
        input.family = SectionFamily::HBeam;
        const auto result = checkBeam(input);
        ASSERT_TRUE(result);
        const SizeCheck& size = result.value().sizes.at(10);
        const DiagramSupport drawn = support == BeamSupport::Simple ? DiagramSupport::Simple
                                     : support == BeamSupport::Cantilever
                                         ? DiagramSupport::Cantilever
                                         : DiagramSupport::Fixed;
        const DiagramLoads loads{drawn,           input.span,           size.designQ,
                                 size.designP,    size.characteristicQ, size.characteristicP,
                                 size.E * size.Ix};
        const BeamDiagrams d = sampleDiagrams(loads);
        double moment = 0.0;
        for (const DiagramPoint& p : d.moment.extremes) {
            moment = std::max(moment, std::abs(p.value));
        }
        double shear = 0.0;
        for (const DiagramPoint& p : d.shear.extremes) {
            shear = std::max(shear, std::abs(p.value));
        }
        SCOPED_TRACE(static_cast<int>(support));
        EXPECT_NEAR(moment, size.moment, 1e-9 * size.moment);
        EXPECT_NEAR(shear, size.shear, 1e-9 * size.shear);
        ASSERT_EQ(d.deflection.extremes.size(), 1u);
        EXPECT_NEAR(d.deflection.extremes[0].value, size.deflection, 1e-9 * size.deflection);
        for (const double x : {0.0, 1.1, 2.25, 3.7}) {
            const BeamEffects effects = beamEffectsAt(support, input.span, size, x);
            EXPECT_NEAR(momentAt(loads, x), effects.moment, 1e-9 * size.moment) << x;
            EXPECT_NEAR(deflectionAt(loads, x), effects.deflection, 1e-9 * size.deflection) << x;
        }
    }
}

} // namespace
} // namespace engcalc
