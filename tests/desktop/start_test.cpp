// How the program's start ends: the window systems it can open, and the status of a start
// that failed.

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "start.h"

namespace {

struct SessionCase {
    const char* name;
    std::vector<std::string> arguments;
    engcalc::DisplayEnvironment environment;
    bool missing;
};

class GraphicalSession : public testing::TestWithParam<SessionCase> {};

TEST_P(GraphicalSession, IsFoundWhereQtCanOpenAWindow) {
    const SessionCase& c = GetParam();
    EXPECT_EQ(engcalc::graphicalSessionMissing(c.arguments, c.environment), c.missing);
}

const SessionCase K_sessions[] = {
    {"nothing_set", {"engcalc"}, {"", "", ""}, true},
    {"an_x11_display", {"engcalc"}, {"", ":0", ""}, false},
    {"a_wayland_compositor", {"engcalc"}, {"", "", "wayland-0"}, false},
    {"xcb_asked_without_an_x11_display", {"engcalc"}, {"xcb", "", "wayland-0"}, true},
    {"wayland_asked_without_a_compositor", {"engcalc"}, {"wayland", ":0", ""}, true},
    {"a_list_with_one_that_opens", {"engcalc"}, {"wayland;xcb", ":0", ""}, false},
    {"a_list_with_none_that_opens", {"engcalc"}, {"wayland-egl;xcb", "", ""}, true},
    {"offscreen_needs_no_display", {"engcalc"}, {"offscreen", "", ""}, false},
    {"a_platform_with_options", {"engcalc"}, {"xcb:nograb", "", ""}, true},
    {"the_platform_option_over_the_environment",
     {"engcalc", "-platform", "offscreen"},
     {"xcb", "", ""},
     false},
    {"the_platform_option_with_two_dashes",
     {"engcalc", "--platform", "xcb"},
     {"offscreen", "", ""},
     true},
    {"the_display_option", {"engcalc", "-display", ":1"}, {"xcb", "", ""}, false},
    {"a_platform_option_after_the_end_of_options",
     {"engcalc", "--", "-platform", "offscreen"},
     {"", "", ""},
     true},
    {"a_platform_option_without_its_value", {"engcalc", "-platform"}, {"", "", ""}, true},
};

INSTANTIATE_TEST_SUITE_P(Start, GraphicalSession, testing::ValuesIn(K_sessions),
                         [](const testing::TestParamInfo<SessionCase>& test) {
                             return std::string(test.param.name);
                         });

TEST(StartStatus, IsTheEventLoopsWhenTheStartSucceeds) {
    std::vector<std::string> reports;
    const auto report = [&](const std::string& message) { reports.push_back(message); };
    EXPECT_EQ(engcalc::runStart([] { return 0; }, report), 0);
    EXPECT_EQ(engcalc::runStart([] { return 3; }, report), 3);
    EXPECT_TRUE(reports.empty());
}

TEST(StartStatus, IsAFailureWhenTheStartThrows) {
    std::vector<std::string> reports;
    const auto report = [&](const std::string& message) { reports.push_back(message); };
    EXPECT_EQ(engcalc::runStart([]() -> int { throw std::runtime_error("窗口无法建立"); }, report),
              1);
    EXPECT_EQ(engcalc::runStart([]() -> int { throw 7; }, report), 1);
    EXPECT_EQ(reports, (std::vector<std::string>{"窗口无法建立", ""}));
}

} // namespace
