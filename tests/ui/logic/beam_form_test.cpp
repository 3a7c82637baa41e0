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
        BeamInputField expected;
    };
    const Case cases[] = {
        {"empty span", &BeamFormTexts::span, "", BeamInputField::Span},
        {"span with its unit", &BeamFormTexts::span, "6m", BeamInputField::Span},
        {"infinity spelled out", &BeamFormTexts::span, "inf", BeamInputField::Span},
        {"not a number", &BeamFormTexts::gk, "nan", BeamInputField::Gk},
        {"a comma for the point", &BeamFormTexts::qk, "1,5", BeamInputField::Qk},
        {"hexadecimal", &BeamFormTexts::Qk, "0x10", BeamInputField::PointQk},
        {"empty limit", &BeamFormTexts::limit, "", BeamInputField::Limit},
        {"empty factor", &BeamFormTexts::gammaG, " ", BeamInputField::GammaG},
        {"two points", &BeamFormTexts::gammaQ, "1.5.", BeamInputField::GammaQ},
    };
    for (const Case& c : cases) {
        BeamFormTexts texts = floorBeam();
        texts.*c.field = c.text;
        const auto input = readBeamForm(texts);
        ASSERT_FALSE(input) << c.name;
        EXPECT_EQ(input.fault().field, c.expected) << c.name;
        const Text name = beamFieldName(c.expected);
        ASSERT_FALSE(name.empty()) << c.name;
        EXPECT_EQ(input.fault().message.rfind(name, 0), 0u)
            << c.name << ": " << toUtf8(input.fault().message);
    }
}

// Numbers that read but that the checks refuse: what reaches the table is their fault.
TEST(BeamForm, ANumberOutOfRangeIsRefusedByTheChecks) {
    struct Case {
        const char* name;
        Text BeamFormTexts::*field;
        const char* text;
        BeamInputField expected;
    };
    const Case cases[] = {
        {"span zero", &BeamFormTexts::span, "0", BeamInputField::Span},
        {"span past any double", &BeamFormTexts::span, "1e999", BeamInputField::Span},
        {"negative load", &BeamFormTexts::gk, "-1", BeamInputField::Gk},
        {"limit zero", &BeamFormTexts::limit, "0", BeamInputField::Limit},
        {"negative factor", &BeamFormTexts::gammaQ, "-1.5", BeamInputField::GammaQ},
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

TEST(BeamForm, FieldNumbers) {
    EXPECT_EQ(fieldNumber("12.5"), 12.5);
    EXPECT_EQ(fieldNumber(" -0.25\t"), -0.25);
    EXPECT_EQ(fieldNumber("2E3"), 2000.0);
    EXPECT_EQ(fieldNumber(""), std::nullopt);
    EXPECT_EQ(fieldNumber("1 2"), std::nullopt);
    EXPECT_EQ(fieldNumber("+"), std::nullopt);
}

} // namespace
} // namespace engcalc
