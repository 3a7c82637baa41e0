#include "beam_command.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arguments.h"
#include "command_run.h"
#include "program_run.h"

namespace engcalc::cli {
namespace {

CommandRun runBeam(const std::vector<std::string>& args) {
    return runCommand(runBeamCommand, args);
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

const std::string K_header = "型号\t理论重量_(kg/m)\tM_(kN·m)\tV_(kN)\t挠度_(mm)\t容许挠度_(mm)\t"
                             "截面等级\tγx\tf_(N/mm^2)\tfv_(N/mm^2)\tσ/f\tτ/fv\tv/[v]\tl1_(m)\tφb\t"
                             "M/(φb·Wx·f)\t结果\t控制";

// The first worked case (see the library's tests for the hand calculation): M = 163.0609,
// V = 108.7073, v = 18.0133 of [v] = 24, ratios 0.9940, 0.2772, 0.7506, to six digits.
TEST(BeamCommand, PrintsTheLightestPassingSize) {
    const CommandRun r = runBeam({"工字钢", "--span", "6", "--gk", "10", "--qk=15", "--deck"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = split(r.out, '\n');
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_EQ(lines[0], K_header);
    const std::vector<std::string> cells = split(lines[1], '\t');
    ASSERT_EQ(cells.size(), 18u);
    EXPECT_EQ(cells[0], "I320b_320×132×11.5");
    EXPECT_EQ(cells[2], "163.061");
    EXPECT_EQ(cells[3], "108.707");
    EXPECT_EQ(cells[4], "18.0133");
    EXPECT_EQ(cells[5], "24");
    EXPECT_EQ(cells[6], "S1");
    EXPECT_EQ(cells[7], "1.05");
    EXPECT_EQ(cells[8], "215");
    EXPECT_EQ(cells[9], "125");
    EXPECT_EQ(cells[10].substr(0, 5), "0.994");
    EXPECT_EQ(cells[11].substr(0, 5), "0.277");
    EXPECT_EQ(cells[12].substr(0, 5), "0.750");
    // the deck holds the flange: no stability figures
    EXPECT_EQ(cells[13], "-");
    EXPECT_EQ(cells[14], "-");
    EXPECT_EQ(cells[15], "-");
    EXPECT_EQ(cells[16], "通过");
    EXPECT_EQ(cells[17], "抗弯");
}

// The second worked case through the English support name and the index of the family.
TEST(BeamCommand, CantileverOfTheNarrowRun) {
    const CommandRun r =
        runBeam({"5", "--span", "3", "--support", "cantilever", "--gk", "2", "--Gk", "20", "--Qk",
                 "30", "--grade", "Q355", "--series", "HN", "--deck"});
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> lines = split(r.out, '\n');
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_TRUE(lines[1].starts_with("H_350×175×7×11\t49.9712\t227.567\t80.7112\t16.8516\t24\t"))
        << lines[1];
    // 悬臂 names the same support
    EXPECT_EQ(runBeam({"H型钢", "--span", "3", "--support", "悬臂", "--gk", "2", "--Gk", "20",
                       "--Qk", "30", "--grade", "Q355", "--series", "HN", "--deck"})
                  .out,
              r.out);
}

TEST(BeamCommand, AllListsEverySizeInCatalogOrder) {
    const CommandRun r = runBeam({"槽钢", "--span", "4", "--qk", "5", "--all", "--deck"});
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> lines = split(r.out, '\n');
    ASSERT_EQ(lines.size(), 42u); // the header and 41 channels
    EXPECT_TRUE(lines[1].starts_with("[50_50×37×4.5\t")) << lines[1];
    EXPECT_TRUE(lines[41].starts_with("[400c_400×104×14.5\t")) << lines[41];
    // the smallest channels are far too weak for 4 m
    EXPECT_NE(lines[1].find("\t不通过\t"), std::string::npos) << lines[1];
}

TEST(BeamCommand, NoSizePassesIsStatusOne) {
    const CommandRun r = runBeam({"槽钢", "--span", "20", "--qk", "100", "--deck"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, K_header + "\n");
    EXPECT_EQ(r.err, "!没有满足全部验算的型号\n");
    const CommandRun all = runBeam({"槽钢", "--span", "20", "--qk", "100", "--all", "--deck"});
    EXPECT_EQ(all.status, 1);
    EXPECT_EQ(split(all.out, '\n').size(), 42u);
}

TEST(BeamCommand, WrongUsageAndBadInputAreStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    for (const Case& c : {
             Case{{"工字钢"}, "缺少 --span（跨度，m）"},
             Case{{"工字钢", "--span", "0"}, "跨度 L（--span）应大于 0"},
             Case{{"工字钢", "--span", "0.05"}, "跨度 L（--span）不能小于 0.1"},
             Case{{"工字钢", "--span", "6", "--limit", "1e-308"},
                  "挠度限值 l/n 的 n（--limit）不能小于 1"},
             Case{{"工字钢", "--span", "6", "--support", "悬臂"},
                  "整体稳定仅对简支梁按附录C验算；悬臂梁和两端固定梁须选铺板（--deck）"},
             Case{{"工字钢", "--span", "12"}, "l1 超出表C.0.2范围（2–10 m）"},
             Case{{"工字钢", "--span", "6", "--braces", "1.5"},
                  "侧向支承点数 N（--braces）应为不小于 0 的整数"},
             Case{{"工字钢", "--span", "6", "--braces", "-1"},
                  "侧向支承点数 N（--braces）应为不小于 0 的整数"},
             Case{{"工字钢", "--span", "6", "--deck", "--braces", "1"},
                  "--deck 与 --braces 只能给出其一"},
             Case{{"工字钢", "--span", "6", "--load-at", "middle"},
                  "「middle」不是荷载作用位置；可用：上翼缘、下翼缘、top、bottom"},
             Case{{"工字钢", "--span", "6", "--sheet", "I99"},
                  "工字钢没有型号「I99」；engcalc-cli section 工字钢 列出全部型号"},
             Case{{"工字钢", "--span", "abc"}, "--span 的值「abc」不是数值"},
             Case{{"工字钢", "--span", ""}, "--span 的值「」不是数值"},
             Case{{"工字钢", "--span", "1e999"}, "--span 的值「1e999」不是数值"},
             Case{{"工字钢", "--span", "6", "--qk", "-1"}, "均布可变荷载 qk（--qk）不能为负"},
             Case{{"工字钢", "--span", "6", "--limit", "0"},
                  "挠度限值 l/n 的 n（--limit）应大于 0"},
             Case{{"工字钢", "--span", "6", "--gamma-g", "0"},
                  "永久荷载分项系数 γG（--gamma-g）应大于 0"},
             Case{{"工字钢", "--span", "6", "--support", "pinned"},
                  "「pinned」不是支承方式；可用：简支、悬臂、两端固定、simple、cantilever、fixed"},
             Case{{"工字钢", "--span", "6", "--grade", "Q345"},
                  "「Q345」不是钢材牌号；可用：Q235、Q355、Q390、Q420、Q460"},
             Case{{"工字钢", "--span", "6", "--series", "HN"}, "--series 只用于 H型钢"},
             Case{{"H型钢", "--span", "6", "--series", "HX"},
                  "「HX」不是 H型钢的系列；可用：HW、HM、HN"},
             Case{{"热轧等边角钢", "--span", "6"},
                  "「热轧等边角钢」不能作梁验算；可用：3 槽钢、4 工字钢、5 H型钢"},
             Case{{"自定义截面", "--span", "6"},
                  "「自定义截面」不能作梁验算；可用：3 槽钢、4 工字钢、5 H型钢"},
             Case{{"工字钢", "6"}, "多余的参数「6」"},
             Case{{"工字钢", "--span", "abc", "--span", "6"}, "选项 --span 给了两次"},
         }) {
        const CommandRun r = runBeam(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_EQ(r.err, wrongUsage("beam", c.message));
    }
}

TEST(BeamCommand, NoSelfWeightAndFactorsChangeTheLoads) {
    // I320b with no self-weight and γG = γQ = 1: q = 25 kN/m, M = 25·36/8 = 112.5 kN·m
    const CommandRun r =
        runBeam({"4", "--span", "6", "--gk", "10", "--qk", "15", "--no-self-weight", "--gamma-g",
                 "1", "--gamma-q", "1", "--all", "--deck"});
    EXPECT_EQ(r.status, 0);
    bool found = false;
    for (const std::string& line : split(r.out, '\n')) {
        if (line.starts_with("I320b_320×132×11.5\t")) {
            found = true;
            EXPECT_EQ(split(line, '\t')[2], "112.5");
            EXPECT_EQ(split(line, '\t')[3], "75");
        }
    }
    EXPECT_TRUE(found);
}

TEST(BeamCommand, HelpAndTheProgramItself) {
    const CommandRun help = runProgram("help beam");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, commandHelp(K_beam_usage));
    const CommandRun run = runProgram("beam 4 --span 6 --gk 10 --qk 15 --deck");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with(K_header + "\nI320b_320×132×11.5\t")) << run.out;
    const CommandRun none = runProgram("beam 3 --span 20 --qk 100 --deck");
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "!没有满足全部验算的型号\n");
}

// Held at the supports only, the first start's beam buckles sideways as I32b: the lightest
// size that passes its stability is I45a, with the table's 0.59 at l1 = 6 m.
TEST(BeamCommand, TheStabilityChoosesTheSize) {
    const CommandRun r = runBeam({"工字钢", "--span", "6", "--gk", "10", "--qk", "15"});
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> lines = split(r.out, '\n');
    ASSERT_EQ(lines.size(), 2u) << r.out;
    const std::vector<std::string> cells = split(lines[1], '\t');
    ASSERT_EQ(cells.size(), 18u);
    EXPECT_EQ(cells[0], "I450a_450×150×11.5");
    EXPECT_EQ(cells[13], "6");
    EXPECT_EQ(cells[14], "0.59");
    EXPECT_EQ(cells[17], "整体稳定");
    // bottom flange and braces raise φb: a lighter size passes
    for (const auto& extra : {std::vector<std::string>{"--load-at", "bottom"},
                              std::vector<std::string>{"--load-at", "下翼缘"},
                              std::vector<std::string>{"--braces", "1"}}) {
        std::vector<std::string> args{"工字钢", "--span", "6", "--gk", "10", "--qk", "15"};
        args.insert(args.end(), extra.begin(), extra.end());
        const CommandRun other = runBeam(args);
        EXPECT_EQ(other.status, 0) << extra[1];
        const double weight = std::stod(split(split(other.out, '\n')[1], '\t')[1]);
        EXPECT_LT(weight, 80.38) << extra[1];
    }
}

// The sheet of any size, found as `section` finds it; a size that fails says so on stderr.
TEST(BeamCommand, SheetOfASize) {
    const CommandRun r =
        runBeam({"H型钢", "--span", "6", "--gk", "10", "--qk", "8", "--sheet", "H_400×200×8×13"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("梁选型计算书\n")) << r.out;
    EXPECT_NE(r.out.find("M/(φb·Wx·f) = 116.29 × 10^6/(0.71853 × 1185221 × 215) = 0.6351"),
              std::string::npos)
        << r.out;
    const CommandRun weak =
        runBeam({"工字钢", "--span", "6", "--gk", "10", "--qk", "15", "--sheet", "I32b"});
    EXPECT_EQ(weak.status, 1);
    EXPECT_EQ(weak.err, "!I32b不满足所列验算\n");
    EXPECT_NE(weak.out.find("型号：I32b（工字钢）\n"), std::string::npos) << weak.out;
}

} // namespace
} // namespace engcalc::cli
