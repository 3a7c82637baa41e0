#include "column_command.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arguments.h"
#include "command_run.h"
#include "program_run.h"

namespace engcalc::cli {
namespace {

CommandRun runColumn(const std::vector<std::string>& args) {
    return runCommand(runColumnCommand, args);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part);) {
        parts.push_back(part);
    }
    return parts;
}

const std::string K_header =
    "型号\t理论重量_(kg/m)\tN_(kN)\tλx\tλy\t类别x\t类别y\tφ\t屈曲轴\tN/(φAf)\t"
    "λ/[λ]\t宽厚比/限值\t结果\t控制";

// The worked case HW 200×200×8×12, Q235, L 7 m, μx 1, μy 0.5 under 450 kN (see the library's
// tests: λx 81.28, a* → b, φx 0.6793; y b* → c, φy 0.6419), and the lightest HW that passes.
TEST(ColumnCommand, PrintsTheHeaderAndTheLightestSize) {
    const std::vector<std::string> args{"H型钢", "--length", "7",        "--mu-y", "0.5",
                                        "--N",   "450",      "--series", "HW"};
    const CommandRun r = runColumn(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 2u) << r.out;
    EXPECT_EQ(out[0], K_header);
    EXPECT_EQ(out[1], "H_175×175×7.5×11\t40.3692\t450\t93.294\t80.0204\tb\tc\t0.577953\ty\t"
                      "0.704209\t0.62196\t0.332748\t通过\t稳定");
    std::vector<std::string> all = args;
    all.push_back("--all");
    const std::vector<std::string> every = lines(runColumn(all).out);
    ASSERT_EQ(every.size(), 22u);
    EXPECT_EQ(every[5], "H_200×200×8×12\t50.4579\t450\t81.2812\t70.1032\tb\tc\t0.641911\ty\t"
                        "0.507271\t0.541875\t0.367753\t通过\t长细比");
}

// Every size in catalog order with --all whatever the exit status; none passing is status 1
// and the message.
TEST(ColumnCommand, NoneThatPasses) {
    const CommandRun r = runColumn({"槽钢", "--length", "20", "--N", "5000"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, K_header + "\n");
    EXPECT_EQ(r.err, "!没有满足全部验算的型号\n");
    const CommandRun all = runColumn({"3", "--length", "20", "--N", "5000", "--all"});
    EXPECT_EQ(all.status, 1);
    const std::vector<std::string> out = lines(all.out);
    ASSERT_EQ(out.size(), 42u);
    EXPECT_TRUE(out[1].starts_with("[50_50×37×4.5\t")) << out[1];
    EXPECT_TRUE(out[41].starts_with("[400c_400×104×14.5\t")) << out[41];
    for (std::size_t i = 1; i < out.size(); ++i) {
        EXPECT_TRUE(out[i].ends_with("\t-\t不通过\t稳定")) << out[i];
    }
}

// Angles: λx and λy about the principal axes; an unequal angle has no plate limit ("-"), the
// tie in weight goes to the earlier row; [λ] 0 leaves λ/[λ] as "-"; characteristic forces.
TEST(ColumnCommand, AnglesAndTheSlendernessSwitch) {
    const CommandRun tie = runColumn({"热轧不等边角钢", "--length", "1.2", "--N", "120"});
    EXPECT_EQ(tie.status, 0);
    EXPECT_EQ(lines(tie.out).at(1), "L10/8_100×80×6\t8.35039\t120\t33.4851\t87.4106\tb\tb\t"
                                    "0.638494\ty\t0.821768\t0.46379\t-\t通过\t稳定");
    EXPECT_EQ(lines(runColumn({"2", "--length", "3", "--N", "100"}).out).at(1),
              "L11_110×7\t11.9335\t100\t69.7468\t136.461\tb\tb\t0.359126\ty\t0.851959\t"
              "0.909743\t0.589364\t通过\t长细比");
    EXPECT_EQ(
        lines(runColumn({"2", "--length", "3", "--N", "100", "--limit-lambda", "0"}).out).at(1),
        "L11_110×7\t11.9335\t100\t69.7468\t136.461\tb\tb\t0.359126\ty\t0.851959\t-\t"
        "0.589364\t通过\t稳定");
    // N = 1.3·50 + 1.5·20 = 95 kN; --mu sets both factors
    const CommandRun characteristic = runColumn({"1", "--length", "2", "--NGk", "50", "--NQk", "20",
                                                 "--mu", "1", "--sheet", "L10/8_100×80×8"});
    EXPECT_EQ(characteristic.status, 0);
    EXPECT_NE(characteristic.out.find("N = γG·NGk + γQ·NQk = 1.3 × 50 + 1.5 × 20 = 95 kN\n"),
              std::string::npos);
    // a higher grade takes a* as a
    EXPECT_NE(runColumn({"2", "--length", "3", "--N", "100", "--grade", "Q355", "--all"})
                  .out.find("\ta\ta\t"),
              std::string::npos);
}

// The sheet of any size: status 0 when it passes, 1 and the message when it does not.
TEST(ColumnCommand, SheetOfOneSize) {
    const std::vector<std::string> base{"H型钢", "--length", "7", "--N", "450", "--sheet"};
    std::vector<std::string> passing = base;
    passing.push_back("H_200×204×12×12");
    const CommandRun ok = runColumn(passing);
    EXPECT_EQ(ok.status, 0);
    EXPECT_TRUE(ok.out.starts_with(
        "轴心受压构件计算书\n型号：HW200×204×12×12（H型钢），满足所列验算的最轻型号\n"))
        << ok.out;
    EXPECT_EQ(ok.err, "");
    std::vector<std::string> failing = base;
    failing.push_back("H_200×200×8×12");
    const CommandRun bad = runColumn(failing);
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.out.find("N/(φ·A·f) = 450 × 10^3/(0.30839 × 6427.8 × 215) = 1.0559 > 1，不满足"),
              std::string::npos)
        << bad.out;
    EXPECT_EQ(bad.err, "!HW200×200×8×12不满足所列验算\n");
    std::vector<std::string> unknown = base;
    unknown.push_back("H_1×1");
    EXPECT_EQ(runColumn(unknown).status, 2);
}

// Wrong usage and refused values: one line and the pointer to the help, exit status 2.
TEST(ColumnCommand, WrongUsageAndBadValues) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{}, "缺少型钢类型；可用：1 热轧不等边角钢、2 热轧等边角钢、3 槽钢、4 工字钢、5 H型钢"},
        {{"自定义截面", "--length", "3", "--N", "1"},
         "「自定义截面」不能作轴心受压构件验算；可用：1 热轧不等边角钢、2 热轧等边角钢、3 槽钢、"
         "4 工字钢、5 H型钢"},
        {{"6", "--length", "3", "--N", "1"},
         "「6」不是型钢类型；可用：1 热轧不等边角钢、2 热轧等边角钢、3 槽钢、4 工字钢、5 H型钢"},
        {{"4", "--N", "1"}, "缺少 --length（构件长度，m）"},
        {{"4", "--length", "3"},
         "缺少轴力：--NGk 与 --NQk（永久、可变荷载产生的轴力，kN），或 --N（轴力设计值，kN）"},
        {{"4", "--length", "3", "--NGk", "1"}, "缺少 --NQk（可变荷载产生的轴力，kN）"},
        {{"4", "--length", "3", "--NQk", "1"}, "缺少 --NGk（永久荷载产生的轴力，kN）"},
        {{"4", "--length", "3", "--N", "1", "--NGk", "1"},
         "轴力给 --NGk 与 --NQk（标准值），或给 --N（设计值），不能同时给出"},
        {{"4", "--length", "3", "--N", "1", "--mu", "1", "--mu-y", "0.5"},
         "--mu 同时给出 μx 与 μy，不能再给 --mu-x 或 --mu-y"},
        {{"4", "--length", "abc", "--N", "1"}, "--length 的值「abc」不是数值"},
        {{"4", "--length", "0", "--N", "1"}, "构件长度 L（--length）应大于 0"},
        {{"4", "--length", "0.05", "--N", "1"}, "构件长度 L（--length）不能小于 0.1"},
        {{"4", "--length", "101", "--N", "1"}, "构件长度 L（--length）不能超过 100"},
        {{"4", "--length", "3", "--N", "-1"}, "轴力设计值 N（--N）不能为负"},
        {{"4", "--length", "3", "--N", "1e6"}, "轴力设计值 N（--N）不能超过 100000"},
        {{"4", "--length", "3", "--NGk", "-2", "--NQk", "1"},
         "永久荷载产生的轴力 NGk（--NGk）不能为负"},
        {{"4", "--length", "3", "--N", "1", "--mu", "0"}, "计算长度系数 μx（--mu）应大于 0"},
        {{"4", "--length", "3", "--N", "1", "--mu-y", "11"},
         "计算长度系数 μy（--mu-y）不能超过 10"},
        {{"4", "--length", "3", "--N", "1", "--gamma-q", "0"},
         "可变荷载分项系数 γQ（--gamma-q）应大于 0"},
        {{"4", "--length", "3", "--N", "1", "--limit-lambda", "-5"},
         "容许长细比 [λ]（--limit-lambda）不能为负"},
        {{"2", "--length", "3", "--N", "1", "--mu-x", "0.7"},
         "角钢绕主轴屈曲，μx 与 μy 应相同（用 --mu 给出）"},
        {{"4", "--length", "3", "--N", "1", "--series", "HW"}, "--series 只用于 H型钢"},
        {{"5", "--length", "3", "--N", "1", "--series", "HX"},
         "「HX」不是 H型钢的系列；可用：HW、HM、HN"},
        {{"5", "--length", "3", "--N", "1", "--grade", "Q345"},
         "「Q345」不是钢材牌号；可用：Q235、Q355、Q390、Q420、Q460"},
        {{"5", "--length", "3", "--length", "4", "--N", "1"}, "选项 --length 给了两次"},
        {{"5", "4", "--length", "3", "--N", "1"}, "多余的参数「4」"},
    };
    for (const auto& c : cases) {
        const CommandRun r = runColumn(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_EQ(r.err, wrongUsage("column", c.message)) << r.err;
    }
    // the moment options are beam-column's
    EXPECT_EQ(usageMessage(runColumn({"4", "--length", "3", "--N", "1", "--moment", "end"}))
                  .substr(0, 30),
              std::string("未知的选项「--moment」；可用：").substr(0, 30));
}

TEST(ColumnCommand, HelpThroughTheProgram) {
    for (const char* commandLine : {"help column", "column --help", "column 4 --length -h"}) {
        const CommandRun r = runProgram(commandLine);
        EXPECT_EQ(r.status, 0) << commandLine;
        EXPECT_EQ(r.out, commandHelp(K_column_usage)) << commandLine;
    }
    const CommandRun r = runProgram("column 工字钢 --length 7 --mu-y 0.5 --N 450");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.starts_with(K_header + "\nI")) << r.out;
}

} // namespace
} // namespace engcalc::cli
