#include "beam_column_command.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arguments.h"
#include "command_run.h"
#include "program_run.h"

namespace engcalc::cli {
namespace {

CommandRun runBeamColumn(const std::vector<std::string>& args) {
    return runCommand(runBeamColumnCommand, args);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part);) {
        parts.push_back(part);
    }
    return parts;
}

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

const std::string K_header = "型号\t理论重量_(kg/m)\tN_(kN)\tMx_(kN·m)\tλx\tλy\tφx\tφy\tφb\tβmx\t"
                             "βtx\t截面等级\tγx\t强度\t平面内\t平面外\t宽厚比/限值\t结果\t控制";

const std::vector<std::string> K_hand{"H型钢", "--length", "6",   "--NGk",    "150", "--NQk",
                                      "50",    "--moment", "end", "--MGk",    "50",  "--MQk",
                                      "30",    "--ratio",  "0.5", "--series", "HN"};

// The hand-worked case of the library's tests (HN 400×200×8×13: strength 0.5604, in plane
// 0.4918, out of plane 0.8543, plates 0.4752) is the lightest HN that passes.
TEST(BeamColumnCommand, PrintsTheHeaderAndTheLightestSize) {
    const CommandRun r = runBeamColumn(K_hand);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 2u) << r.out;
    EXPECT_EQ(out[0], K_header);
    EXPECT_EQ(out[1], "H_400×200×8×13\t66.0323\t270\t110\t35.7421\t132.06\t0.950876\t0.378151\t"
                      "0.782937\t0.8\t0.833333\tS1\t1.05\t0.56041\t0.491842\t0.854256\t0.475245\t"
                      "通过\t平面外稳定");
}

// A negative number after an option is its value, as after "=".
TEST(BeamColumnCommand, NegativeRatio) {
    std::vector<std::string> spaced = K_hand;
    spaced[14] = "-0.5";
    const CommandRun r = runBeamColumn(spaced);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 2u);
    // βmx = 0.6 − 0.2 = 0.4, βtx = max(0.5, 1.5/3) = 0.5
    EXPECT_TRUE(out[1].starts_with("H_396×199×7×11\t56.6437\t270\t110\t")) << out[1];
    EXPECT_NE(out[1].find("\t0.4\t0.5\tS1\t"), std::string::npos) << out[1];
    std::vector<std::string> joined(K_hand.begin(), K_hand.end());
    joined.erase(joined.begin() + 13, joined.begin() + 15);
    joined.push_back("--ratio=-0.5");
    EXPECT_EQ(runBeamColumn(joined).out, r.out);
}

// Beyond 1.25·N'Ex the in-plane column reads "-" and governs; every size with --all.
TEST(BeamColumnCommand, BeyondTheReducedEulerLoadAndEverySize) {
    const std::vector<std::string> args{"5",   "--length", "7",   "--N",   "800", "--moment",
                                        "end", "--MGk",    "100", "--MQk", "0",   "--all"};
    const CommandRun r = runBeamColumn(args);
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 68u);
    EXPECT_EQ(out[1],
              "H_100×100×6×8\t17.1902\t800\t130\t167.456\t283.242\t0.255147\t0.0949871\t"
              "0.721124\t1\t1\tS1\t1.05\t9.22372\t-\t28.8447\t0.308333\t不通过\t平面内稳定");
    // none passing: status 1 and the message
    const CommandRun none = runBeamColumn(
        {"槽钢", "--length", "12", "--N", "3000", "--moment", "udl", "--gk", "50", "--qk", "50"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, K_header + "\n");
    EXPECT_EQ(none.err, "!没有满足全部验算的型号\n");
}

// The three moment cases and the sheet.
TEST(BeamColumnCommand, MomentCasesAndTheSheet) {
    const CommandRun udl = runBeamColumn({"4", "--length", "6", "--N", "300", "--moment", "udl",
                                          "--gk", "10", "--qk", "5", "--sheet", "I32a"});
    EXPECT_EQ(udl.status, 1);
    EXPECT_NE(udl.out.find("q = γG·gk + γQ·qk = 1.3 × 10 + 1.5 × 5 = 20.5 kN/m\n"),
              std::string::npos)
        << udl.out;
    EXPECT_NE(udl.out.find("Mx = qL^2/8 = 20.5 × 6^2/8 = 92.25 kN·m（跨中）"), std::string::npos);
    EXPECT_EQ(udl.err, "!I32a不满足所列验算\n");
    const CommandRun point =
        runBeamColumn({"4", "--length", "6", "--N", "300", "--moment", "point", "--Gk", "20",
                       "--Qk", "10", "--mu-y", "0.5", "--sheet", "I32a"});
    EXPECT_NE(point.out.find("Mx = PL/4 = 41 × 6/4 = 61.5 kN·m（跨中）"), std::string::npos)
        << point.out;
    const CommandRun sheet = runBeamColumn(with(K_hand, {"--sheet", "H_400×200×8×13"}));
    EXPECT_EQ(sheet.status, 0);
    EXPECT_TRUE(sheet.out.starts_with(
        "压弯构件计算书\n型号：HN400×200×8×13（H型钢 HN），满足所列验算的最轻型号\n"))
        << sheet.out;
}

TEST(BeamColumnCommand, WrongUsageAndBadValues) {
    const std::vector<std::string> base{"4", "--length", "3", "--N", "100"};
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"热轧等边角钢", "--length", "3", "--N", "1", "--moment", "end"}, "角钢只按轴心受压验算"},
        {{"1", "--length", "3"}, "角钢只按轴心受压验算"},
        {{"自定义截面"}, "「自定义截面」不能作压弯构件验算；可用：3 槽钢、4 工字钢、5 H型钢"},
        {base, "缺少 --moment（end、udl 或 point）"},
        {with(base, {"--moment", "axial"}), "「axial」不是弯矩情形；可用：end、udl、point"},
        {with(base, {"--moment", "end", "--MGk", "1"}),
         "--moment end 缺少 --MQk（可变荷载产生的端弯矩，kN·m）"},
        {with(base, {"--moment", "udl", "--qk", "1"}),
         "--moment udl 缺少 --gk（均布永久荷载，kN/m）"},
        {with(base, {"--moment", "point", "--Gk", "1"}),
         "--moment point 缺少 --Qk（跨中集中可变荷载，kN）"},
        {with(base, {"--moment", "udl", "--gk", "1", "--qk", "1", "--MGk", "5"}),
         "--MGk 只用于 --moment end；--moment udl 用 --gk 与 --qk"},
        {with(base, {"--moment", "point", "--Gk", "1", "--Qk", "1", "--ratio", "0.5"}),
         "--ratio 只用于 --moment end；--moment point 用 --Gk 与 --Qk"},
        {with(base, {"--moment", "end", "--MGk", "1", "--MQk", "1", "--gk", "2"}),
         "--gk 只用于 --moment udl；--moment end 用 --MGk 与 --MQk"},
        {with(base, {"--moment", "end", "--MGk", "1", "--MQk", "1", "--ratio", "1.2"}),
         "端弯矩比 r = M2/M1（--ratio）不能超过 1"},
        {with(base, {"--moment", "end", "--MGk", "1", "--MQk", "1", "--ratio", "-2"}),
         "端弯矩比 r = M2/M1（--ratio）不能小于 -1"},
        {with(base, {"--moment", "end", "--MGk", "-1", "--MQk", "1"}),
         "永久荷载产生的端弯矩 MGk（--MGk）不能为负"},
        {with(base, {"--moment", "udl", "--gk", "1", "--qk", "x"}), "--qk 的值「x」不是数值"},
        {with(base, {"--moment", "point", "--Gk", "1", "--Qk", "2e5"}),
         "集中可变荷载 Qk（--Qk）不能超过 100000"},
        {with(base, {"--moment", "end", "--MGk", "1", "--MQk", "1", "--limit-lambda", "150"}),
         "未知的选项「--limit-lambda」；可用：--length --mu-x --mu-y --mu --NGk --NQk --N --grade "
         "--gamma-g --gamma-q --series --all --sheet --moment --MGk --MQk --ratio --gk --qk --Gk "
         "--Qk"},
    };
    for (const auto& c : cases) {
        const CommandRun r = runBeamColumn(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_EQ(r.err, wrongUsage("beam-column", c.message)) << r.err;
    }
}

TEST(BeamColumnCommand, HelpThroughTheProgram) {
    for (const char* commandLine : {"help beam-column", "beam-column --help", "beam-column 2 -h"}) {
        const CommandRun r = runProgram(commandLine);
        EXPECT_EQ(r.status, 0) << commandLine;
        EXPECT_EQ(r.out, commandHelp(K_beam_column_usage)) << commandLine;
    }
    const CommandRun angle = runProgram("beam-column 2 --length 3 --N 1");
    EXPECT_EQ(angle.status, 2);
    EXPECT_EQ(angle.err, wrongUsage("beam-column", "角钢只按轴心受压验算"));
}

} // namespace
} // namespace engcalc::cli
