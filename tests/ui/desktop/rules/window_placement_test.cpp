#include <gtest/gtest.h>

#include <vector>

#include "window_placement.h"

namespace engcalc {
namespace {

// The main window's frame at its place (659 x 433 client area, a 2-pixel border and a
// 30-pixel title bar) and the section dialog's.
constexpr ScreenRect K_main{392, 203, 663, 465};
constexpr ScreenRect K_dialog{337, 182, 652, 280};

struct FitCase {
    const char* name;
    ScreenRect frame;
    ScreenRect available;
    ScreenRect expected;
};

class FitOnScreen : public testing::TestWithParam<FitCase> {};

TEST_P(FitOnScreen, MovesTheLeastDistanceThatShowsTheWholeFrame) {
    const FitCase& c = GetParam();
    EXPECT_EQ(fitOnScreen(c.frame, c.available), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FitOnScreen,
    testing::Values(
        FitCase{"main_fits_1280x1024_in_place", K_main, {0, 0, 1280, 1024}, K_main},
        FitCase{"dialog_fits_1280x1024_in_place", K_dialog, {0, 0, 1280, 1024}, K_dialog},
        FitCase{"main_1024x600_back_from_right_and_bottom",
                K_main,
                {0, 0, 1024, 600},
                {361, 135, 663, 465}},
        FitCase{
            "main_1024x600_under_a_top_panel", K_main, {0, 27, 1024, 573}, {361, 135, 663, 465}},
        FitCase{
            "main_1024x600_above_a_bottom_panel", K_main, {0, 0, 1024, 552}, {361, 87, 663, 465}},
        FitCase{"dialog_1024x600_fits_in_place", K_dialog, {0, 0, 1024, 600}, K_dialog},
        FitCase{"main_800x600_back_from_right_and_bottom",
                K_main,
                {0, 0, 800, 600},
                {137, 135, 663, 465}},
        FitCase{"dialog_800x600_sideways", K_dialog, {0, 0, 800, 600}, {148, 182, 652, 280}},
        FitCase{"second_screen_right_of_the_first",
                {1920 + 1500, 900, 663, 465},
                {1920, 0, 1920, 1080},
                {1920 + 1257, 615, 663, 465}},
        FitCase{"left_and_above_the_area_come_back_to_its_edges",
                {-300, -40, 663, 465},
                {1920, 0, 1920, 1080},
                {1920, 0, 663, 465}},
        FitCase{"wider_than_the_screen_left_edge_at_the_screens",
                K_main,
                {0, 0, 640, 480},
                {0, 15, 663, 465}},
        FitCase{"larger_both_ways_top_left_at_the_screens",
                K_main,
                {100, 50, 600, 400},
                {100, 50, 663, 465}},
        FitCase{
            "exactly_as_large_as_the_area", {5, 7, 800, 600}, {0, 0, 800, 600}, {0, 0, 800, 600}},
        FitCase{"touching_the_right_edge_stays",
                {361, 0, 663, 465},
                {0, 0, 1024, 600},
                {361, 0, 663, 465}}),
    [](const testing::TestParamInfo<FitCase>& test) { return std::string(test.param.name); });

struct ScreenCase {
    const char* name;
    ScreenRect frame;
    std::vector<ScreenRect> screens;
    std::size_t primary;
    std::size_t expected;
};

class ScreenOfFrame : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenOfFrame, TakesTheScreenOfTheCentreThenTheLargestOverlapThenThePrimary) {
    const ScreenCase& c = GetParam();
    EXPECT_EQ(screenOfFrame(c.frame, c.screens, c.primary), c.expected);
}

const std::vector<ScreenRect> K_two{{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}};

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenOfFrame,
    testing::Values(
        ScreenCase{"on_the_first", K_main, K_two, 1, 0},
        ScreenCase{"on_the_second", {2312, 203, 663, 465}, K_two, 0, 1},
        // Centre at 1920: the left edge of the second screen.
        ScreenCase{"centre_on_the_seam", {1589, 100, 663, 465}, K_two, 0, 1},
        ScreenCase{"centre_off_but_overlapping_the_second", {3700, 900, 663, 465}, K_two, 0, 1},
        ScreenCase{"monitor_gone_goes_to_the_primary", {4000, 200, 663, 465}, K_two, 1, 1},
        ScreenCase{"huge_restored_position_goes_to_the_primary",
                   {2147483000, 2147483000, 663, 465},
                   K_two,
                   0,
                   0}),
    [](const testing::TestParamInfo<ScreenCase>& test) { return std::string(test.param.name); });

// The calculator's frame at its first place under a window manager (a 1-pixel border and a
// 20-pixel title bar).
constexpr ScreenRect K_calculator{392, 203, 661, 454};

struct BesideCase {
    const char* name;
    ScreenRect calculator;
    int width;
    int height;
    ScreenRect available;
    ScreenRect expected;
};

class BesideTheCalculator : public testing::TestWithParam<BesideCase> {};

TEST_P(BesideTheCalculator, TakesTheFirstSideWithRoomElseCoversTheLeastButTheTop) {
    const BesideCase& c = GetParam();
    const ScreenRect got = besideTheCalculator(c.calculator, c.width, c.height, c.available);
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(fitOnScreen(got, c.available), got) << "off the area";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BesideTheCalculator,
    testing::Values(
        // a gap of 4 px between the frames
        BesideCase{"right_where_there_is_room",
                   K_calculator,
                   650,
                   269,
                   {0, 0, 1920, 1080},
                   {1057, 203, 650, 269}},
        BesideCase{"right_moved_up_to_stay_on_the_screen",
                   {392, 900, 661, 454},
                   650,
                   269,
                   {0, 0, 1920, 1080},
                   {1057, 811, 650, 269}},
        BesideCase{"left_when_the_right_is_short",
                   {1200, 203, 661, 454},
                   650,
                   269,
                   {0, 0, 1920, 1080},
                   {546, 203, 650, 269}},
        BesideCase{"below_when_neither_side_has_room",
                   K_calculator,
                   650,
                   269,
                   {0, 0, 1280, 1024},
                   {392, 661, 650, 269}},
        BesideCase{"above_when_only_the_top_has_room",
                   {392, 700, 661, 454},
                   650,
                   269,
                   {0, 0, 1280, 1154},
                   {392, 427, 650, 269}},
        BesideCase{"under_a_top_panel_and_beside_a_left_one",
                   {60, 27, 661, 454},
                   400,
                   300,
                   {48, 27, 1232, 997},
                   {725, 27, 400, 300}},
        // 1024 x 600: no side has room; left of it, level with its bottom, covers least.
        BesideCase{"no_room_left_level_with_the_bottom",
                   {361, 146, 661, 454},
                   650,
                   269,
                   {0, 0, 1024, 600},
                   {0, 331, 650, 269}},
        BesideCase{"no_room_right_level_with_the_bottom",
                   {0, 146, 661, 454},
                   500,
                   269,
                   {0, 0, 1024, 600},
                   {524, 331, 500, 269}},
        // Below covers less than beside, and leaves the calculator's top free.
        BesideCase{"no_room_below_at_the_screens_bottom",
                   {200, 100, 661, 454},
                   900,
                   200,
                   {0, 0, 1024, 600},
                   {124, 400, 900, 200}},
        BesideCase{"a_window_larger_than_the_screen_at_its_top_left",
                   K_calculator,
                   2000,
                   1200,
                   {0, 0, 1280, 1024},
                   {0, 0, 2000, 1200}}),
    [](const testing::TestParamInfo<BesideCase>& test) { return std::string(test.param.name); });

struct ShrinkCase {
    const char* name;
    ScreenRect frame;
    ScreenRect available;
    ScreenRect expected;
};

class ShrunkToArea : public testing::TestWithParam<ShrinkCase> {};

TEST_P(ShrunkToArea, KeepsTheCornerAndNoMoreThanTheAreasSize) {
    const ShrinkCase& c = GetParam();
    EXPECT_EQ(shrunkToArea(c.frame, c.available), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ShrunkToArea,
    testing::Values(
        ShrinkCase{"fits_as_it_is", {10, 20, 800, 500}, {0, 0, 1024, 600}, {10, 20, 800, 500}},
        ShrinkCase{
            "kept_on_a_larger_screen", {40, 60, 1202, 921}, {0, 0, 1024, 600}, {40, 60, 1024, 600}},
        ShrinkCase{"only_too_tall", {0, 0, 900, 700}, {0, 27, 1024, 573}, {0, 0, 900, 573}},
        ShrinkCase{"exactly_the_area", {0, 0, 1024, 600}, {0, 0, 1024, 600}, {0, 0, 1024, 600}}),
    [](const testing::TestParamInfo<ShrinkCase>& test) { return std::string(test.param.name); });

} // namespace
} // namespace engcalc
