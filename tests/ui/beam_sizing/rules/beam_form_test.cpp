#include <gtest/gtest.h>

#include "beam_form.h"
#include "codec.h"

namespace engcalc {
namespace {

BeamFormTexts floorBeam() {
    return {.support = 0,
            .span = "6",
            .gk = "10",
            .qk = "15",
            .Gk = {},
            .Qk = {},
            .grade = 0,
            .limit = "250",
            .gammaG = "1.3",
            .gammaQ = "1.5",
            .selfWeight = true,
            .restraint = 1,
            .braces = "2",
            .loadHeight = 0,
            .family = 1,
            .series = 0};
}

TEST(BeamForm, ReadsEveryFieldAndList) {
    BeamFormTexts texts = floorBeam();
    texts.support = 1;
    texts.span = " 3.5 ";
    texts.Gk = "20";
    texts.Qk = "3e1";
    texts.grade = 4;
    texts.limit = "400";
    texts.selfWeight = false;
    texts.family = 2;
    texts.series = 3;
    const auto input = readBeamForm(texts);
    ASSERT_TRUE(input);
    const BeamInput& in = input.value();
    EXPECT_EQ(in.support, BeamSupport::Cantilever);
    EXPECT_EQ(in.span, 3.5);
    EXPECT_EQ(in.gk, 10.0);
    EXPECT_EQ(in.qk, 15.0);
    EXPECT_EQ(in.Gk, 20.0);
    EXPECT_EQ(in.Qk, 30.0);
    EXPECT_EQ(in.grade, SteelGrade::Q460);
    EXPECT_EQ(in.limit, 400.0);
    EXPECT_EQ(in.gammaG, 1.3);
    EXPECT_EQ(in.gammaQ, 1.5);
    EXPECT_FALSE(in.selfWeight);
    EXPECT_EQ(in.family, SectionFamily::HBeam);
    EXPECT_EQ(in.series, HSeries::HN);
}

TEST(BeamForm, AnEmptyLoadFieldIsNoLoad) {
    BeamFormTexts texts = floorBeam();
    texts.qk = "";
    texts.Gk = "  ";
    const auto input = readBeamForm(texts);
    ASSERT_TRUE(input);
    EXPECT_EQ(input.value().qk, 0.0);
    EXPECT_EQ(input.value().Gk, 0.0);
}

TEST(BeamForm, AFieldWithoutANumberIsNamedInTheFault) {
    struct Case {
        const char* name;
        Text BeamFormTexts::*field;
        const char* text;
        BeamField expected;
    };
    const Case cases[] = {
        {"empty span", &BeamFormTexts::span, "", BeamField::Span},
        {"span with its unit", &BeamFormTexts::span, "6m", BeamField::Span},
        {"infinity spelled out", &BeamFormTexts::span, "inf", BeamField::Span},
        {"not a number", &BeamFormTexts::gk, "nan", BeamField::Gk},
        {"hexadecimal", &BeamFormTexts::Qk, "0x10", BeamField::PointQk},
        {"empty limit", &BeamFormTexts::limit, "", BeamField::Limit},
        {"empty factor", &BeamFormTexts::gammaG, " ", BeamField::GammaG},
        {"two points", &BeamFormTexts::gammaQ, "1.5.", BeamField::GammaQ},
    };
    for (const Case& c : cases) {
        BeamFormTexts texts = floorBeam();
        texts.*c.field = c.text;
        const auto input = readBeamForm(texts);
        ASSERT_FALSE(input) << c.name;
        EXPECT_EQ(input.fault().field, c.expected) << c.name;
        const Text name = beamFieldName(c.expected);
        ASSERT_FALSE(name.empty()) << c.name;
        const Text message = beamFaultText(input.fault());
        EXPECT_EQ(message.rfind(name, 0), 0u) << c.name << ": " << toUtf8(message);
    }
}

// Numbers that read but that the checks refuse: what reaches the table is their fault.
TEST(BeamForm, ANumberOutOfRangeIsRefusedByTheChecks) {
    struct Case {
        const char* name;
        Text BeamFormTexts::*field;
        const char* text;
        BeamField expected;
    };
    const Case cases[] = {
        {"span zero", &BeamFormTexts::span, "0", BeamField::Span},
        {"span past any double", &BeamFormTexts::span, "1e999", BeamField::Span},
        {"negative load", &BeamFormTexts::gk, "-1", BeamField::Gk},
        {"limit zero", &BeamFormTexts::limit, "0", BeamField::Limit},
        {"negative factor", &BeamFormTexts::gammaQ, "-1.5", BeamField::GammaQ},
    };
    for (const Case& c : cases) {
        BeamFormTexts texts = floorBeam();
        texts.*c.field = c.text;
        const auto input = readBeamForm(texts);
        ASSERT_TRUE(input) << c.name;
        const auto result = checkBeam(input.value());
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.fault().field, c.expected) << c.name;
    }
}

TEST(BeamForm, TheRestraintAndTheLoadsHeight) {
    struct Case {
        int restraint;
        const char* braces;
        bool deck;
        int n;
    };
    for (const Case& c : {Case{0, "", true, 0}, Case{1, "x", false, 0}, Case{2, "", false, 1},
                          Case{3, "4", false, 4}}) {
        BeamFormTexts texts = floorBeam();
        texts.restraint = c.restraint;
        texts.braces = c.braces;
        texts.loadHeight = 1;
        const auto input = readBeamForm(texts);
        ASSERT_TRUE(input) << c.restraint;
        EXPECT_EQ(input.value().deck, c.deck) << c.restraint;
        EXPECT_EQ(input.value().braces, c.n) << c.restraint;
        EXPECT_EQ(input.value().loadHeight, LoadHeight::BottomFlange);
    }
    BeamFormTexts texts = floorBeam();
    texts.restraint = 3;
    for (const char* bad : {"1.5", "-1", "", "two"}) {
        texts.braces = bad;
        const auto input = readBeamForm(texts);
        ASSERT_FALSE(input) << bad;
        EXPECT_EQ(input.fault().field, BeamField::Braces) << bad;
    }
    texts.braces = "1.5";
    EXPECT_EQ(toUtf8(beamFaultText(readBeamForm(texts).fault())),
              "跨中侧向支承点数 n 应为不小于 0 的整数");
    // a cantilever's stability needs the deck: the field is named, no verdict
    texts = floorBeam();
    texts.support = 1;
    const auto fault = checkBeam(readBeamForm(texts).value()).fault();
    EXPECT_EQ(toUtf8(beamFaultText(fault)),
              "侧向支承：整体稳定仅对简支梁按附录C验算；悬臂梁和两端固定梁须选铺板");
}

// Every numeric field reads as the formula form's do: a plain number exactly, otherwise the
// calculator's reading of the text, in no locale's way.
TEST(BeamForm, FieldNumbers) {
    EXPECT_EQ(fieldNumber("12.5"), 12.5);
    EXPECT_EQ(fieldNumber(" -0.25\t"), -0.25);
    EXPECT_EQ(fieldNumber("2E3"), 2000.0);
    EXPECT_EQ(fieldNumber("1.1e8"), 1.1e8);
    EXPECT_EQ(fieldNumber("6*2"), 12.0);
    EXPECT_EQ(fieldNumber(cp936("６")), 6.0);
    EXPECT_EQ(fieldNumber("1 2"), 12.0);
    EXPECT_EQ(fieldNumber("1,5"), 15.0);
    EXPECT_EQ(fieldNumber(""), std::nullopt);
    EXPECT_EQ(fieldNumber("+"), std::nullopt);
    EXPECT_EQ(fieldNumber("abc"), std::nullopt);
}

} // namespace
} // namespace engcalc
