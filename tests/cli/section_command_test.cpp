#include "section_command.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_run.h"

namespace engcalc::cli {
namespace {

CommandRun run(const std::vector<std::string>& args) {
    return runCommand(runSectionCommand, args);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

TEST(SectionCommand, WithoutSizeListsTheSizeNames) {
    for (const std::string family : {"热轧等边角钢", "2"}) {
        const CommandRun r = run({family});
        EXPECT_EQ(r.status, 0);
        const auto names = lines(r.out);
        ASSERT_EQ(names.size(), 114u) << family;
        EXPECT_EQ(names.front(), "L2_20×3");
        EXPECT_EQ(names.back(), "L25_250×35");
        EXPECT_EQ(r.err, "");
    }
    EXPECT_EQ(lines(run({"H型钢"}).out).size(), 67u);
    EXPECT_EQ(lines(run({"5"}).out).at(21), "H_148×100×6×9");
}

TEST(SectionCommand, SizeByNameOrIndexGivesTheDialogsList) {
    const CommandRun byName = run({"热轧不等边角钢", "L2.5/1.6_25×16×3"});
    const CommandRun byIndex = run({"1", "0"});
    EXPECT_EQ(byName.status, 0);
    EXPECT_EQ(byName.out, byIndex.out);
    const auto l = lines(byName.out);
    ASSERT_EQ(l.size(), 35u);
    EXPECT_EQ(l[0], "  截面积_(mm^2)：1.1619967E+02");
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[2], " 表面积_(m^2/m)：7.9639380E-02");
    EXPECT_EQ(l[34], " 主轴转角_(deg)：2.1403575E+01");
    EXPECT_EQ(byName.out.back(), '\n');
}

TEST(SectionCommand, RadiansOptionMayStandAnywhereBeforeTheEndOfOptions) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--rad", "2", "L2_20×3"},
                                                 {"2", "L2_20×3", "--rad"},
                                                 {"2", "--rad", "0"}}) {
        const CommandRun r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(lines(r.out).back(), " 主轴转角_(rad)：7.8539816E-01");
    }
    EXPECT_EQ(lines(run({"2", "0"}).out).back(), " 主轴转角_(deg)：4.5000000E+01");
}

TEST(SectionCommand, ChannelIBeamAndHBeamLists) {
    EXPECT_EQ(lines(run({"槽钢", "[100_100×48×5.3"}).out).size(), 19u);
    const auto ibeam = lines(run({"工字钢", "I100_100×68×4.5"}).out);
    ASSERT_EQ(ibeam.size(), 17u);
    EXPECT_EQ(ibeam.back(), "        iy_(mm)：1.5122309E+01");
    EXPECT_EQ(lines(run({"5", "66"}).out).size(), 17u);
}

TEST(SectionCommand, WrongUsageExitsWithTwoAndShowsTheUsage) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const std::vector<Case> cases = {
        {{}, "FAMILY is missing"},
        {{"--rad"}, "FAMILY is missing"},
        {{"0"}, "unknown FAMILY"},
        {{"6"}, "unknown FAMILY"},
        {{"角钢"}, "unknown FAMILY"},
        {{"自定义截面"}, "custom"},
        {{"\xff\xfe"}, "unknown FAMILY"},
        {{"3", "41"}, "unknown SIZE"},
        {{"3", "-1"}, "unknown option -1"},
        {{"3", "--", "-1"}, "unknown SIZE -1"},
        {{"3", "L2_20×3"}, "unknown SIZE"},
        {{"3", ""}, "unknown SIZE"},
        {{"3", "0", "1"}, "too many arguments"},
        {{"3", "--deg"}, "unknown option --deg"},
        {{"3", "--rad=1"}, "takes no value"},
        {{"--", "--rad"}, "unknown FAMILY --rad"},
    };
    for (const Case& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: engcalc-cli section FAMILY [SIZE] [--rad]\n"),
                  std::string::npos);
    }
}

TEST(SectionCommand, DoubleDashEndsTheOptions) {
    const CommandRun r = run({"--", "2", "0"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(lines(r.out).size(), 35u);
    EXPECT_EQ(run({"--", "2", "0", "--rad"}).status, 2); // a third operand
}

} // namespace
} // namespace engcalc::cli
