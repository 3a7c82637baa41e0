#include <gtest/gtest.h>

#include "desktop_colours.h"

namespace engcalc {

void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

namespace {

TEST(RelativeLuminance, FollowsTheSrgbCurveAndTheEyesWeights) {
    EXPECT_DOUBLE_EQ(relativeLuminance(K_black), 0.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(K_white), 1.0);
    EXPECT_NEAR(relativeLuminance({128, 128, 128}), 0.21586, 1e-5);
    EXPECT_NEAR(relativeLuminance({255, 0, 0}), 0.2126, 1e-12);
    EXPECT_NEAR(relativeLuminance({0, 255, 0}), 0.7152, 1e-12);
    EXPECT_NEAR(relativeLuminance(K_blue), 0.0722, 1e-12);
    // Below the curve's knee the channel is linear: 10 / 255 / 12.92.
    EXPECT_NEAR(relativeLuminance({10, 10, 10}), 10 / 255.0 / 12.92, 1e-12);
}

struct ContrastCase {
    const char* name;
    Rgb a, b;
    double ratio;
};

class ContrastRatio : public testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastRatio, IsTheLighterOverTheDarkerLuminancePlusAFlare) {
    const ContrastCase& c = GetParam();
    EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.005);
    EXPECT_DOUBLE_EQ(contrastRatio(c.a, c.b), contrastRatio(c.b, c.a));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ContrastRatio,
    testing::Values(ContrastCase{"black_on_white", K_black, K_white, 21.0},
                    ContrastCase{"equal_colours", {90, 30, 200}, {90, 30, 200}, 1.0},
                    ContrastCase{"grey_119_on_white_just_short", {119, 119, 119}, K_white, 4.48},
                    ContrastCase{"blue_on_white", K_blue, K_white, 8.59},
                    // What a dark desktop made of the fixed colours.
                    ContrastCase{"light_text_on_the_classic_light_blue",
                                 {238, 238, 236},
                                 K_classic_caption_gradient,
                                 1.11},
                    ContrastCase{"light_text_on_money_green", {238, 238, 236}, K_money_green, 1.27},
                    ContrastCase{"blue_on_a_dark_base", K_blue, {45, 45, 45}, 1.60},
                    ContrastCase{"black_on_the_classic_light_blue", K_black,
                                 K_classic_caption_gradient, 16.27}),
    [](const testing::TestParamInfo<ContrastCase>& test) { return std::string(test.param.name); });

// Palettes as desktops give them: Qt's own light one, a light one with grey text, and dark ones
// in the manner of GNOME's and KDE's.
constexpr PaletteColours K_light{{239, 239, 239}, K_black, K_black, {48, 140, 198}, K_white};
constexpr PaletteColours K_light_grey_text{
    {239, 240, 241}, {35, 38, 41}, {35, 38, 41}, {61, 174, 233}, {252, 252, 252}};
constexpr PaletteColours K_gnome_dark{
    {53, 53, 53}, {238, 238, 236}, {238, 238, 236}, {21, 83, 158}, {45, 45, 45}};
constexpr PaletteColours K_kde_dark{
    {49, 54, 59}, {252, 252, 252}, {252, 252, 252}, {61, 174, 233}, {35, 38, 41}};
// Dim text and a white accent: only a trace of the accent keeps the text readable.
constexpr PaletteColours K_dim_text{
    {40, 40, 40}, {150, 150, 150}, {150, 150, 150}, K_white, {30, 30, 30}};
// A palette whose text does not read even on its own window colour.
constexpr PaletteColours K_unreadable{
    {100, 100, 100}, {120, 120, 120}, {120, 120, 120}, {0, 120, 215}, {100, 100, 100}};

struct SystemColourCase {
    const char* name;
    PaletteColours palette;
    Rgb captionGradient;
    Rgb buttonFace;
};

class SystemColours : public testing::TestWithParam<SystemColourCase> {};

TEST_P(SystemColours, KeepTheClassicValuesOnLightPalettesAndTurnDarkWithTheDesktop) {
    const SystemColourCase& c = GetParam();
    EXPECT_EQ(captionGradientColour(c.palette), c.captionGradient);
    EXPECT_EQ(buttonFaceColour(c.palette), c.buttonFace);
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, SystemColours,
    testing::Values(
        SystemColourCase{"qt_light", K_light, K_classic_caption_gradient, K_classic_button_face},
        SystemColourCase{"light_grey_text", K_light_grey_text, K_classic_caption_gradient,
                         K_classic_button_face},
        // Window colour with 15 % of the accent.
        SystemColourCase{"gnome_dark", K_gnome_dark, {48, 58, 69}, {53, 53, 53}},
        SystemColourCase{"kde_dark", K_kde_dark, {51, 72, 85}, {49, 54, 59}},
        // 3/16 of the 15 %: one step more reads at 4.47.
        SystemColourCase{"dim_text_white_accent", K_dim_text, {46, 46, 46}, {40, 40, 40}},
        SystemColourCase{"unreadable_palette_gets_its_own_window",
                         K_unreadable,
                         {100, 100, 100},
                         {100, 100, 100}}),
    [](const testing::TestParamInfo<SystemColourCase>& test) {
        return std::string(test.param.name);
    });

struct BlueCase {
    const char* name;
    Rgb base;
    Rgb blue;
    double least; // the contrast the blue reaches at least
};

class BlueText : public testing::TestWithParam<BlueCase> {};

TEST_P(BlueText, StaysBlueWhereItReadsElseTheLeastShadeThatReadsWithRoomToSpare) {
    const BlueCase& c = GetParam();
    const Rgb got = blueTextColour(c.base);
    EXPECT_EQ(got, c.blue);
    EXPECT_GE(contrastRatio(got, c.base), c.least);
}

INSTANTIATE_TEST_SUITE_P(
    Bases, BlueText,
    testing::Values(
        BlueCase{"white", K_white, K_blue, K_readable_contrast},
        BlueCase{"money_green", K_money_green, K_blue, K_readable_contrast},
        // The lightened blues read about a tenth lower as drawn in the thin face.
        BlueCase{"adwaita_dark_base", {36, 36, 36}, {143, 143, 255}, K_shaded_blue_contrast},
        BlueCase{"gnome_dark_base", {45, 45, 45}, {155, 155, 255}, K_shaded_blue_contrast},
        BlueCase{"kde_dark_base", {35, 38, 41}, {147, 147, 255}, K_shaded_blue_contrast},
        BlueCase{"black", K_black, {116, 116, 255}, K_shaded_blue_contrast},
        // Neither pure blue nor white reads on middle grey, and no navy reaches the
        // aim: the first navy that reads.
        BlueCase{"middle_grey", {128, 128, 128}, {0, 0, 96}, K_readable_contrast}),
    [](const testing::TestParamInfo<BlueCase>& test) { return std::string(test.param.name); });

TEST(Mix, MovesEachChannelTheFractionOfTheWayAndRounds) {
    EXPECT_EQ(mix({0, 0, 255}, K_white, 0.0), K_blue);
    EXPECT_EQ(mix({0, 0, 255}, K_white, 1.0), K_white);
    EXPECT_EQ(mix({53, 53, 53}, {21, 83, 158}, 0.15), (Rgb{48, 58, 69})); // 48.2, 57.5, 68.75
    EXPECT_EQ(mix(K_black, K_white, 2.0), K_white); // the fraction is held to 0 to 1
}

} // namespace
} // namespace engcalc
