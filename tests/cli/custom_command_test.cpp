#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"
#include "custom_command.h"

namespace engcalc::cli {
namespace {

CommandRun run(const std::vector<std::string>& args) {
    return runCommand(runCustomCommand, args);
}

TEST(CustomCommand, PrintsThePropertyListWithItsEmptyLines) {
    const CommandRun byName = run({"圆管", "100", "10"});
    EXPECT_EQ(byName.status, 0);
    EXPECT_EQ(byName.out, "  截面积_(mm^2)：2.8274334E+03\n\n"
                          "理论重量_(kg/m)：2.2195352E+01\n\n"
                          "      Ix_(mm^4)：2.8981192E+06\n\n"
                          "      Iy_(mm^4)：2.8981192E+06\n\n"
                          "      Wx_(mm^3)：5.7962384E+04\n\n"
                          "      Wy_(mm^3)：5.7962384E+04\n\n"
                          "        ix_(mm)：3.2015621E+01\n\n"
                          "        iy_(mm)：3.2015621E+01\n");
    EXPECT_EQ(byName.err, "");
    const CommandRun byIndex = run({"0", "100", "10"});
    EXPECT_EQ(byIndex.status, 0);
    EXPECT_EQ(byIndex.out, byName.out);
}

// The lowercase t of B1 = 300, d = 12, H = 200, B2 = 80, h = 60, t = 6, r = 10 lists its
// principal axes after its own ten rows, as the dialog does; a channel with equal flanges
// lists none.
TEST(CustomCommand, AsymmetricShapesPrintTheirPrincipalAxes) {
    const CommandRun t = run({"t型", "300", "12", "200", "80", "60", "6", "10"});
    EXPECT_EQ(t.status, 0);
    const std::string axes = "        iy_(mm)：7.2877368E+01\n\n"
                             "     Ixy_(mm^4)：-5.3913720E+06\n\n"
                             "      Iu_(mm^4)：2.4438644E+07\n\n"
                             "      Iv_(mm^4)：3.5300126E+07\n\n"
                             "      Wu_(mm^3)：1.7185973E+05\n\n"
                             "      Wv_(mm^3)：2.2257540E+05\n\n"
                             "        iu_(mm)：6.6652429E+01\n\n"
                             "        iv_(mm)：8.0106094E+01\n\n"
                             " 主轴转角_(deg)：4.1548422E+01\n";
    EXPECT_TRUE(t.out.ends_with(axes)) << t.out;

    const CommandRun symmetric = run({"槽型", "300", "100", "12", "100", "12", "8"});
    EXPECT_EQ(symmetric.status, 0);
    // the channel's own 13 rows, iy last
    EXPECT_EQ(std::count(symmetric.out.begin(), symmetric.out.end(), '\n'), 25);
    const std::string& out = symmetric.out;
    EXPECT_TRUE(out.substr(out.rfind('\n', out.size() - 2) + 1).starts_with("        iy_(mm)："))
        << out;
    EXPECT_EQ(symmetric.out.find("Ixy"), std::string::npos);
}

TEST(CustomCommand, EveryShapeIsReachableByNameAndIndex) {
    const std::vector<std::string> names = {"圆管",  "矩形管", "工字型", "槽型",
                                            "倒T型", "t型",    "闭口U型"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // No dimensions at all: the first field is empty.
        const CommandRun byName = run({names[i]});
        const CommandRun byIndex = run({std::to_string(i)});
        EXPECT_EQ(byName.status, 1) << names[i];
        EXPECT_EQ(byName.out, "输入数据不完整。\n") << names[i];
        EXPECT_EQ(byIndex.out, byName.out) << i;
    }
}

TEST(CustomCommand, ReadsTheShapeIndexAsTheSectionCommandReadsItsIndexes) {
    // Leading zeros are digits like any other; a sign or a blank makes the text a name.
    EXPECT_EQ(run({"06"}).out, "输入数据不完整。\n");
    EXPECT_EQ(run({"001", "200", "100", "8", "12"}).out,
              run({"矩形管", "200", "100", "8", "12"}).out);
    for (const char* notAnIndex : {"+1", " 1", "1.0", "07"}) {
        const CommandRun r = run({notAnIndex});
        EXPECT_EQ(r.status, 2) << notAnIndex;
        EXPECT_NE(usageMessage(r).find("不是截面形状"), std::string::npos) << notAnIndex;
    }
}

TEST(CustomCommand, MessagesAndReportsExitWithOne) {
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"圆管", "100"}, "输入数据不完整。\n"},
        {{"圆管", "100", ""}, "输入数据不完整。\n"},
        {{"圆管", "--", "100", "-5"}, "输入数据不合理。\n"},
        {{"圆管", "--", "100", "--rad"}, "输入数据不合理。\n"},
        {{"矩形管", "40", "100", "10", "10"}, "输入数据不合理。\n"},
        // The report's wording is the engine's: only the mark is ours.
        {{"圆管", "100", " "}, "!"},
        {{"矩形管", "100", "50", "0", "10"}, "!"},
        {{"圆管", "100", "１０"}, "输入数据不合理。\n"},
        {{"圆管", "100", "\xff"}, "!第2个尺寸的文本含有无效的 UTF-8 或代码页 936 无法表示的字符\n"},
        {{"圆管", "100", "😀"}, "!第2个尺寸的文本含有无效的 UTF-8 或代码页 936 无法表示的字符\n"},
        // a report quotes at most what the dimension's edit holds
        {{"圆管", std::string(40000, '1'), "10"},
         "!“" + std::string(32767, '1') + "…”超出了实数的范围\n"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.out;
        if (c.out == "!") {
            EXPECT_TRUE(r.out.starts_with("!") && r.out.size() > 2 && r.out.ends_with("\n") &&
                        r.out.find('\n') == r.out.size() - 1)
                << r.out;
        } else {
            EXPECT_EQ(r.out, c.out);
        }
    }
}

TEST(CustomCommand, WrongUsageExitsWithTwoAndSaysWhatIsValid) {
    const std::string shapes =
        "可用：0 圆管、1 矩形管、2 工字型、3 槽型、4 倒T型、5 t型、6 闭口U型";
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{}, "缺少截面形状；" + shapes},
        {{"7"}, "「7」不是截面形状；" + shapes},
        {{"-1"}, "未知的选项「-1」；以“-”开头的文本请放在“--”之后"},
        {{"圆"}, "「圆」不是截面形状；" + shapes},
        {{"热轧等边角钢"}, "「热轧等边角钢」不是截面形状；" + shapes},
        {{"圆管", "1", "2", "3"}, "圆管只有 2 个尺寸：D、t"},
        {{"闭口U型", "1", "2", "3", "4", "5", "6", "7", "8"},
         "闭口U型只有 7 个尺寸：B1、d、H、B2、B3、t、r"},
        {{"--rad", "0"}, "未知的选项「--rad」；本命令没有选项"},
        {{"圆管", "100", "-5"}, "未知的选项「-5」；以“-”开头的文本请放在“--”之后"},
        {{"\xff"}, "「\\xFF」不是截面形状；" + shapes},
    };
    for (const auto& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, wrongUsage("custom", c.says));
    }
}

} // namespace
} // namespace engcalc::cli
