#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "beam_check.h"
#include "codec.h"
#include "stability.h"

namespace engcalc {
namespace {

const BeamSizeCheck& named(const BeamResult& result, const std::string& shortName) {
    for (const BeamSizeCheck& size : result.sizes) {
        if (toUtf8(size.size.shortName) == shortName) {
            return size;
        }
    }
    throw std::runtime_error("no size " + shortName);
}

double phiB(const BeamSizeCheck& size) {
    return size.check(CheckKind::Stability).figures.at(1).value;
}

// 表 C.0.1 item by item: the four lines in ξ up to 2.0 and their values beyond, one brace,
// two or more, and note 4's point load on a brace.
TEST(Stability, TableC01) {
    using enum LoadKind;
    using enum LoadHeight;
    struct Case {
        LateralBracing bracing;
        double xi, betaB;
    };
    const Case cases[] = {
        {{0, Uniform, TopFlange}, 1.0, 0.82},    {{0, Uniform, TopFlange}, 2.5, 0.95},
        {{0, Uniform, BottomFlange}, 2.0, 1.33}, {{0, Uniform, BottomFlange}, 2.01, 1.33},
        {{0, Point, TopFlange}, 0.5, 0.82},      {{0, Point, TopFlange}, 3, 1.09},
        {{0, Point, BottomFlange}, 1.0, 1.95},   {{0, Point, BottomFlange}, 2.2, 1.67},
        {{1, Uniform, TopFlange}, 1, 1.15},      {{1, Uniform, BottomFlange}, 1, 1.40},
        {{1, Point, TopFlange}, 1, 1.75},        {{1, Point, BottomFlange}, 1, 1.75},
        {{2, Uniform, TopFlange}, 1, 1.20},      {{4, Uniform, BottomFlange}, 1, 1.40},
        {{2, Point, BottomFlange}, 1, 1.40},     {{3, Point, BottomFlange}, 1, 1.20},
        {{3, Point, TopFlange}, 1, 1.20},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(equivalentMomentFactor(c.bracing, c.xi), c.betaB, 1e-12)
            << c.bracing.braces << " braces, xi " << c.xi;
    }
}

// 表 C.0.2: the row and group by the load and the I-beam's number, read linearly between the
// columns, the 2 m column below 2 m and nothing beyond 10 m.
TEST(Stability, TableC02) {
    const LateralBracing uniformTop{0, LoadKind::Uniform, LoadHeight::TopFlange};
    const LateralBracing pointBottom{0, LoadKind::Point, LoadHeight::BottomFlange};
    const LateralBracing braced{2, LoadKind::Point, LoadHeight::TopFlange};
    struct Case {
        double number;
        LateralBracing bracing;
        double l1;
        int row, group;
        double value;
    };
    const Case cases[] = {
        {20, uniformTop, 6, 3, 1, 0.57},  {22, uniformTop, 6.5, 3, 2, (0.60 + 0.51) / 2},
        {40, uniformTop, 10, 3, 2, 0.36}, {45, uniformTop, 1.2, 3, 3, 2.60},
        {32, pointBottom, 3, 2, 2, 2.80}, {63, pointBottom, 9.25, 2, 3, 0.69 - 0.09 * 0.25},
        {36, braced, 4, 5, 2, 1.24},      {12.6, braced, 2, 5, 1, 2.20},
    };
    for (const Case& c : cases) {
        const auto reading = iBeamStabilityFactor(c.number, c.bracing, c.l1, 1.0);
        ASSERT_TRUE(reading) << c.number;
        EXPECT_EQ(reading->row, c.row) << c.number;
        EXPECT_EQ(reading->group, c.group) << c.number;
        EXPECT_NEAR(reading->value, c.value, 1e-12) << c.number << " at " << c.l1;
    }
    // row 1 groups 36 with the deepest, rows 2 to 5 with 22–40
    const LateralBracing pointTop{0, LoadKind::Point, LoadHeight::TopFlange};
    EXPECT_EQ(iBeamStabilityFactor(36, pointTop, 6, 1)->group, 3);
    EXPECT_EQ(iBeamStabilityFactor(36, uniformTop, 6, 1)->group, 2);
    EXPECT_FALSE(iBeamStabilityFactor(36, uniformTop, 10.01, 1));
}

// (C.0.1-7) above 0.6, never above 1.0; (C.0.3) for channels.
TEST(Stability, InelasticRangeAndChannels) {
    EXPECT_EQ(inelasticStabilityFactor(0.6), 0.6);
    EXPECT_NEAR(inelasticStabilityFactor(0.8023), 1.07 - 0.282 / 0.8023, 1e-12);
    EXPECT_EQ(inelasticStabilityFactor(5), 1.0);
    // [25a (b 78, t 12, h 250) over l1 = 4 m in Q235: 570·78·12/(4000·250) = 0.5335
    EXPECT_NEAR(channelStabilityFactor(78, 12, 4000, 250, 1.0), 0.53352, 1e-5);
}

// Worked by hand (see the sheet's test): HN 400×200×8×13, Q235, L 6 m, gk 10, qk 8, top
// flange, supports only: φb 0.8023 → 0.7185, M/(φb·Wx·f) 0.6351; I36a, Q355, a point load on
// the top flange over 6 m: 0.68·235/355 = 0.4501.
TEST(Stability, HandWorkedCases) {
    BeamInput h;
    h.span = 6;
    h.gk = 10;
    h.qk = 8;
    h.family = SectionFamily::HBeam;
    const BeamResult hs = checkBeam(h).value();
    const BeamSizeCheck& hn = named(hs, "HN400×200×8×13");
    EXPECT_NEAR(phiB(hn), 0.7185, 5e-5);
    EXPECT_NEAR(hn.effects.moment, 116.29, 5e-3);
    EXPECT_NEAR(hn.check(CheckKind::Stability).ratio, 0.6351, 5e-5);
    EXPECT_EQ(hn.verdict.governing, CheckKind::Stability);

    BeamInput i;
    i.span = 6;
    i.Gk = 10;
    i.grade = SteelGrade::Q355;
    i.family = SectionFamily::IBeam;
    EXPECT_NEAR(phiB(named(checkBeam(i).value(), "I36a")), 0.4501, 5e-5);
}

// Published figures beside the computed ones. An exam problem (ppkao.com, 钢结构 题库: "截面采用
// 普通工字钢I50a，材料为Q235，……跨中无任何侧向支承点") prints for I50a 整体稳定系数 φb
// 集中荷载作用于上翼缘 0.5, 均布荷载作用于上翼缘 0.44, and for I45a under a uniform load
// "φb=0.44": table C.0.2's values at l1 = 8 m.
TEST(Stability, PublishedIBeamFactors) {
    struct Case {
        const char* size;
        bool point;
        double printed;
    };
    for (const Case& c :
         {Case{"I50a", true, 0.5}, Case{"I50a", false, 0.44}, Case{"I45a", false, 0.44}}) {
        BeamInput in;
        in.span = 8;
        (c.point ? in.Gk : in.gk) = 10;
        in.family = SectionFamily::IBeam;
        EXPECT_NEAR(phiB(named(checkBeam(in).value(), c.size)), c.printed, 5e-3) << c.size;
    }
}

// The first start's beam: I32b passed bending at 0.9940 but buckles sideways with its flange
// held at the supports only; the lightest size now passes the stability check too.
TEST(Stability, TheFirstStartBeamIsSizedForItsStability) {
    BeamInput in;
    in.span = 6;
    in.gk = 10;
    in.qk = 15;
    in.family = SectionFamily::IBeam;
    const BeamResult result = checkBeam(in).value();
    const BeamSizeCheck& i32b = named(result, "I32b");
    EXPECT_NEAR(i32b.check(CheckKind::Stability).ratio, 1.74, 0.03);
    EXPECT_FALSE(i32b.verdict.passes);
    ASSERT_TRUE(result.lightest);
    const BeamSizeCheck& chosen = result.sizes[*result.lightest];
    EXPECT_EQ(toUtf8(chosen.size.shortName), "I45a");
    EXPECT_LE(chosen.check(CheckKind::Stability).ratio, 1);
    in.deck = true;
    const BeamResult decked = checkBeam(in).value();
    EXPECT_EQ(toUtf8(decked.sizes[*decked.lightest].size.shortName), "I32b");
    EXPECT_FALSE(decked.sizes.front().check(CheckKind::Stability).applies);
}

// Both kinds of load: the smaller φb; the self-weight alone counts as a uniform load.
TEST(Stability, TheLoadsChooseTheRow) {
    BeamInput in;
    in.span = 6;
    EXPECT_EQ(stabilityLoadKinds(in), std::vector<LoadKind>{LoadKind::Uniform});
    in.Qk = 5;
    EXPECT_EQ(stabilityLoadKinds(in), std::vector<LoadKind>{LoadKind::Point});
    in.qk = 1;
    EXPECT_EQ(stabilityLoadKinds(in), (std::vector<LoadKind>{LoadKind::Uniform, LoadKind::Point}));
    in.family = SectionFamily::HBeam;
    const BeamResult both = checkBeam(in).value();
    in.Qk = 0;
    const BeamResult uniform = checkBeam(in).value();
    in.Qk = 5;
    in.qk = 0;
    const BeamResult point = checkBeam(in).value();
    for (std::size_t k = 0; k < both.sizes.size(); ++k) {
        EXPECT_EQ(phiB(both.sizes[k]), std::min(phiB(uniform.sizes[k]), phiB(point.sizes[k])));
    }
}

// A cantilever or a fixed beam needs the deck; an I-beam's l1 beyond 10 m is outside the
// table; the count of braces has its range.
TEST(Stability, FaultsOfTheRestraint) {
    BeamInput in;
    in.span = 6;
    in.support = BeamSupport::Cantilever;
    EXPECT_EQ(checkBeam(in).fault().reason, FaultReason::NeedsDeck);
    EXPECT_EQ(checkBeam(in).fault().field, BeamField::Restraint);
    in.deck = true;
    EXPECT_TRUE(checkBeam(in));
    in = BeamInput{};
    in.span = 21;
    in.braces = 1;
    EXPECT_EQ(checkBeam(in).fault().reason, FaultReason::OutsideTable);
    EXPECT_EQ(checkBeam(in).fault().limit, 10);
    in.braces = 2;
    EXPECT_TRUE(checkBeam(in));
    in.family = SectionFamily::HBeam;
    in.braces = 0;
    EXPECT_TRUE(checkBeam(in)); // H-beams and channels have no table
    in.braces = 101;
    EXPECT_EQ(checkBeam(in).fault().reason, FaultReason::AboveMaximum);
}

// Every figure of every check stays finite over the corners of the accepted ranges.
TEST(Stability, EveryFigureIsFiniteAtTheRangesEnds) {
    for (const SectionFamily family :
         {SectionFamily::Channel, SectionFamily::IBeam, SectionFamily::HBeam}) {
        for (const double span : {0.1, 10.0, 100.0}) {
            for (const double load : {0.0, 1e-300, 10000.0}) {
                for (const double limit : {1.0, 10000.0}) {
                    for (const int braces : {0, 1, 9, 100}) {
                        BeamInput in;
                        in.family = family;
                        in.span = span;
                        in.gk = in.qk = in.Gk = in.Qk = load;
                        in.gammaG = in.gammaQ = load == 0 ? 1e-300 : 10;
                        in.limit = limit;
                        in.braces = braces;
                        in.selfWeight = load != 0;
                        const auto result = checkBeam(in);
                        if (!result) {
                            EXPECT_EQ(result.fault().reason, FaultReason::OutsideTable);
                            continue;
                        }
                        for (const BeamSizeCheck& size : result->sizes) {
                            for (const DesignCheck& check : size.checks) {
                                EXPECT_TRUE(std::isfinite(check.ratio) &&
                                            std::isfinite(check.demand) &&
                                            std::isfinite(check.capacity))
                                    << toUtf8(size.size.name) << " span " << span;
                                for (const Step& step : check.steps) {
                                    EXPECT_TRUE(std::isfinite(step.result.value_or(0)));
                                    for (const double value : step.values) {
                                        EXPECT_TRUE(std::isfinite(value));
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace engcalc
