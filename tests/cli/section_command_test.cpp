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
    const CommandRun byIndex = run({"1", "13"});
    EXPECT_EQ(byIndex.out, run({"1", "L6.3/4_63×40×4"}).out);
    EXPECT_EQ(byName.status, 0);
    EXPECT_EQ(byIndex.status, 0);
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
                                                 {"2", "--rad", "13"}}) {
        const CommandRun r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(lines(r.out).back(), " 主轴转角_(rad)：7.8539816E-01");
    }
    EXPECT_EQ(lines(run({"2", "13"}).out).back(), " 主轴转角_(deg)：4.5000000E+01");
}

TEST(SectionCommand, ChannelIBeamAndHBeamLists) {
    EXPECT_EQ(lines(run({"槽钢", "[100_100×48×5.3"}).out).size(), 19u);
    const auto ibeam = lines(run({"工字钢", "I100_100×68×4.5"}).out);
    ASSERT_EQ(ibeam.size(), 17u);
    EXPECT_EQ(ibeam.back(), "        iy_(mm)：1.5122309E+01");
    EXPECT_EQ(lines(run({"5", "66"}).out).size(), 17u);
}

const std::string K_families = "可用：1 热轧不等边角钢、2 热轧等边角钢、3 槽钢、4 工字钢、5 H型钢";

TEST(SectionCommand, WrongUsageExitsWithTwoAndSaysWhatIsValid) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{}, "缺少型钢类型；" + K_families},
        {{"--rad"}, "缺少型钢类型；" + K_families},
        {{"0"}, "「0」不是型钢类型；" + K_families},
        {{"6"}, "「6」不是型钢类型；" + K_families},
        {{"角钢"}, "「角钢」不是型钢类型；" + K_families},
        {{"自定义截面"}, "自定义截面没有型号表，请用 engcalc-cli custom"},
        {{"\xff\xfe"}, "「\\xFF\\xFE」不是型钢类型；" + K_families},
        {{"\x1b[2J"}, "「\\x1B[2J」不是型钢类型；" + K_families},
        {{"3", "41"}, "槽钢的型号序号为 0 到 40"},
        {{"3", "-1"}, "未知的选项「-1」；以“-”开头的文本请放在“--”之后"},
        {{"3", "--", "-1"}, "槽钢没有型号「-1」；engcalc-cli section 槽钢 列出全部型号"},
        {{"3", "L2_20×3"}, "槽钢没有型号「L2_20×3」；engcalc-cli section 槽钢 列出全部型号"},
        {{"工字钢", "I26"}, "工字钢没有型号「I26」；engcalc-cli section 工字钢 列出全部型号"},
        {{"3", ""}, "型号为空；engcalc-cli section 槽钢 列出全部型号"},
        {{"3", "0", "1"}, "多余的参数「1」"},
        {{"3", "--deg"}, "未知的选项「--deg」；可用：--rad"},
        {{"3", "--rad=1"}, "选项 --rad 不带值"},
        {{"--", "--rad"}, "「--rad」不是型钢类型；" + K_families},
    };
    for (const Case& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, wrongUsage("section", c.says));
    }
}

TEST(SectionCommand, SizeIsWhatTheTableSearchFindsInExactlyOneSize) {
    const struct {
        const char* family;
        const char* size;
        const char* name;
    } cases[] = {
        {"工字钢", "I25a", "I250a_250×116×8"},
        {"4", "I250a", "I250a_250×116×8"},
        {"工字钢", "i250A", "I250a_250×116×8"},
        {"工字钢", "25a", "I250a_250×116×8"},
        {"工字钢", "I 25a", "I250a_250×116×8"},
        {"工字钢", "I250a_250x116x8", "I250a_250×116×8"},
        {"工字钢", "I100_100*68*4.5", "I100_100×68×4.5"},
        {"槽钢", "[6.3", "[63_63×40×4.8"},
        {"1", "L2.5/1.6_25x16x4", "L2.5/1.6_25×16×4"},
        {"H型钢", "h_100x100", "H_100×100×6×8"},
    };
    for (const auto& c : cases) {
        const CommandRun bySearch = run({c.family, c.size});
        EXPECT_EQ(bySearch.status, 0) << c.size << "\n" << bySearch.err;
        EXPECT_EQ(bySearch.out, run({c.family, c.name}).out) << c.size;
        EXPECT_NE(bySearch.out, "") << c.size;
    }
}

TEST(SectionCommand, ASizeTextThatFindsSeveralSizesListsThem) {
    const struct {
        const char* family;
        const char* size;
        std::string says;
    } cases[] = {
        {"工字钢", "I25", "「I25」符合工字钢的 2 个型号：\n  I250a_250×116×8\n  I250b_250×118×10"},
        {"5", "H_200x2", "「H_200x2」符合H型钢的 2 个型号：\n  H_200×200×8×12\n  H_200×204×12×12"},
        {"槽钢", "[25",
         "「[25」符合槽钢的 3 个型号：\n  [250a_250×78×7\n  [250b_250×80×9\n  "
         "[250c_250×82×11"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run({c.family, c.size});
        EXPECT_EQ(r.status, 2) << c.size;
        EXPECT_EQ(r.out, "") << c.size;
        EXPECT_EQ(r.err, wrongUsage("section", c.says));
    }
}

// "25" is the 25th I-beam, I360b, and the search finds it in I25a and I25b: which was meant is
// for the user to say. A number beyond the list can only be a search.
TEST(SectionCommand, ANumberThatIsAnIndexAndPartOfSizeNamesIsAmbiguous) {
    const struct {
        const char* family;
        const char* size;
        std::string says;
    } cases[] = {
        {"工字钢", "25",
         "「25」既是工字钢的序号 25（I360b_360×138×12），又符合工字钢的 2 个型号；请写型号名称："
         "\n  I250a_250×116×8\n  I250b_250×118×10"},
        {"3", "25",
         "「25」既是槽钢的序号 25（[270c_270×86×11.5），又符合槽钢的 3 个型号；请写型号名称："
         "\n  [250a_250×78×7\n  [250b_250×80×9\n  [250c_250×82×11"},
        {"工字钢", "100", "「100」符合工字钢的 2 个型号：\n  I100_100×68×4.5\n  I200a_200×100×7"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run({c.family, c.size});
        EXPECT_EQ(r.status, 2) << c.size;
        EXPECT_EQ(r.out, "") << c.size;
        EXPECT_EQ(r.err, wrongUsage("section", c.says));
    }
    // an index that no size name holds is the size at that place
    EXPECT_EQ(run({"工字钢", "41"}).out, run({"工字钢", "I560c_560×170×16.5"}).out);
    EXPECT_EQ(run({"槽钢", "025"}).out, run({"槽钢", "[270c_270×86×11.5"}).out);
    EXPECT_NE(run({"工字钢", "41"}).out, "");
}

TEST(SectionCommand, DoubleDashEndsTheOptions) {
    const CommandRun r = run({"--", "2", "L2_20×3"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(lines(r.out).size(), 35u);
    EXPECT_EQ(run({"--", "2", "L2_20×3", "--rad"}).status, 2); // a third operand
}

} // namespace
} // namespace engcalc::cli
