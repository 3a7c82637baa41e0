#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../formulas/named_formula.h"
#include "command_run.h"
#include "formula_command.h"
#include "formula_library.h"
#include "program_run.h"

namespace engcalc::cli {
namespace {

CommandRun run(const std::vector<std::string>& args) {
    return runCommand(runFormulaCommand, args);
}

const std::vector<std::string> K_cantilever = {"P=20kN", "L=3m", "E=206000MPa", "I=1.1e8mm^4"};

std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The arguments for the template called `name`: its discipline and its name, then `rest`.
std::vector<std::string> named(const char* name, const std::vector<std::string>& rest) {
    const FormulaTemplate* formula = findFormulaNamed(name);
    if (formula == nullptr) {
        ADD_FAILURE() << "no template called " << name;
        return rest;
    }
    const Text& discipline = FormulaDisciplines().at(static_cast<std::size_t>(formula->discipline));
    return with({toUtf8(discipline), name}, rest);
}

TEST(FormulaCommand, EvaluatesTheCantileverOfTheExample) {
    // w = 20000·3000³/(3·206000·1.1e8) = 5.4e14/6.798e13 = 7.94351 mm
    for (const auto& head : std::vector<std::vector<std::string>>{
             {"结构力学", "0"}, {"1", "0"}, {"1", "悬臂梁末端挠度（末端集中载）"}}) {
        const CommandRun r = run(with(head, K_cantilever));
        EXPECT_EQ(r.status, 0) << head[0] << head[1] << r.err;
        EXPECT_EQ(r.out, "w=7.94351 mm\n");
        EXPECT_EQ(r.err, "");
    }
}

TEST(FormulaCommand, WritesTheResultInTheUnitAsked) {
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {named("悬臂梁末端挠度（末端集中载）", with(K_cantilever, {"--unit", "m"})),
         "w=0.00794351 m\n"},
        // the defaults: N, mm, MPa, mm⁴; blanks between number and unit
        {named("悬臂梁末端挠度（末端集中载）", {"P=20000", "L=3000", "E=206000", "I=1.1e8"}),
         "w=7.94351 mm\n"},
        {named("悬臂梁末端挠度（末端集中载）", {"P=20 kN", "L=300cm", "E=206GPa", "I=11000cm^4"}),
         "w=7.94351 mm\n"},
        // P·L/8 = 40000·5000/8 = 2.5e7 N·mm = 25 kN·m
        {named("两端固支梁最大弯矩（跨中集中载）", {"P=40kN", "L=5m", "--unit=kN*m"}),
         "M=25 kN·m\n"},
        {named("两端固支梁最大弯矩（跨中集中载）", {"P=40kN", "L=5m", "--unit", "kN·m"}),
         "M=25 kN·m\n"},
        {named("两端固支梁最大弯矩（跨中集中载）", {"P=40kN", "L=5m"}), "M=2.5e+07 N·mm\n"},
        // π²·E·I/L² = 9.8696044·206000·1e7/3000² = 2.0331385e13/9e6 N = 2259.04 kN
        {named("欧拉临界压力（铰支+铰支）", {"E=206000", "I=1000cm^4", "L=3m", "--unit", "kN"}),
         "F=2259.04 kN\n"},
        // ω = π²·√(206000·2.5e8/(5e-5·8000⁴)) = 156.509 rad/s, f = ω/2π = 24.9091 Hz
        {named("简支梁自由振动固有频率", {"k=1", "E=206000", "I=2.5e8", "自重集度=50kg/m", "L=8m"}),
         "ω=156.509 rad/s\n"},
        {named("简支梁自由振动固有频率",
               {"k=1", "E=206000", "I=2.5e8", "自重集度=50", "L=8m", "--unit", "Hz"}),
         "f=24.9091 Hz\n"},
        // θ = 5000·2500²/(2·200000·2e7) = 0.00390625 rad = 0.223812°
        {named("悬臂梁末端转角（末端集中载）",
               {"P=5kN", "L=2.5m", "E=200GPa", "I=2e7", "--unit", "deg"}),
         "θ=0.223812 °\n"},
        // x² − 5x + 6 = 0
        {named("一元二次方程解", {"a=1", "b=-5", "c=6"}), "x1=3\nx2=2\n"},
        {named("黄金分割", {}), "Ф=0.618034\n"},
        // 3-4-5 with the angle in degrees, by default and under --rad
        {named("余弦定理", {"x=3", "y=4", "夹角=90"}), "c=5 mm\n"},
        // √(3² + 40²) = √1609 = 40.1123 mm
        {named("余弦定理", {"x=3", "y=4cm", "夹角=90deg", "--rad", "--unit", "cm"}),
         "c=4.01123 cm\n"},
        {named("余弦定理", {"x=3", "y=4", "夹角=1.5707963267948966rad", "--rad"}), "c=5 mm\n"},
        // 100/2·sin 60° = 43.3013 MPa
        {named("单向应力状态的剪应力", {"横截面正应力=100", "与横截面夹角=30"}), "τ=43.3013 MPa\n"},
        // π/40000·(100² − 50²)·16 = 9.42478 t
        {named("油缸拉力(mm, MPa, t)", {"缸径=100", "杆径=50mm", "油压=16MPa"}), "F=9.42478 t\n"},
        // the rows' tonne is 10 kN
        {named("油缸拉力(mm, MPa, t)", {"缸径=100", "杆径=50", "油压=16", "--unit", "kN"}),
         "F=94.2478 kN\n"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, 0) << c.out << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

TEST(FormulaCommand, TsvAddsTheHistoryLineOfEquals) {
    const CommandRun r = run(named("悬臂梁末端挠度（末端集中载）", with(K_cantilever, {"--tsv"})));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "w=7.94351 mm\t20000*3000^3/(3*206000*110000000)=7.94351279788173\n");
}

TEST(FormulaCommand, ListsEveryTemplateWithItsQuantitiesKindsAndUnits) {
    const CommandRun all = run({});
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 1 + 27);
    EXPECT_TRUE(all.out.starts_with("学科号\t学科\t行\t名称\t公式\t结果\t量\n")) << all.out;
    EXPECT_NE(
        all.out.find("\n1\t结构力学\t0\t悬臂梁末端挠度（末端集中载）\tw=P*L^3/(3*E*I)\t"
                     "w：末端挠度，挠度（mm m）\tP：末端集中载荷，力（N kN）；"
                     "L：悬臂长度，长度（mm cm m）；E：弹性模量，弹性模量/应力（MPa GPa Pa）；"
                     "I：截面惯性矩，惯性矩（mm^4 cm^4 m^4）\n"),
        std::string::npos)
        << all.out;
    const CommandRun cylinders = run({"机械液压"});
    EXPECT_EQ(
        cylinders.out,
        "学科号\t学科\t行\t名称\t公式\t结果\t量\n"
        "3\t机械液压\t0\t油缸拉力(mm, MPa, t)\tF=π/40000*(缸径^2-杆径^2)*油压\t"
        "F：油缸拉力，吨位（t kN）\t缸径：油缸内径，长度（mm）；杆径：活塞杆直径，长度（mm）；"
        "油压：工作油压，弹性模量/应力（MPa）\n"
        "3\t机械液压\t1\t油缸推力(mm, MPa, t)\tF=π/40000*缸径^2*油压\t"
        "F：油缸推力，吨位（t "
        "kN）\t缸径：油缸内径，长度（mm）；油压：工作油压，弹性模量/应力（MPa）\n");
}

TEST(FormulaCommand, AWrongNumberOrAFailedRightHandSideExitsWithOne) {
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {named("悬臂梁末端挠度（末端集中载）", {"P=", "L=3m", "E=206000", "I=1e8"}),
         "P：请输入数值\n"},
        {named("悬臂梁末端挠度（末端集中载）", {"P=kN", "L=3m", "E=206000", "I=1e8"}),
         "P：请输入数值\n"},
        {named("悬臂梁末端挠度（末端集中载）", {"P=20", "L=1/0", "E=206000", "I=1e8"}),
         "L：E：除数不能为0\n"},
        {named("悬臂梁末端挠度（末端集中载）", {"P=20", "L=3", "E=abc", "I=1e8"}),
         "E：E：无法识别abc\n"},
        // a value may be an expression, as a field of the form may
        {named("悬臂梁末端挠度（末端集中载）", {"P=2*x", "L=3", "E=206000", "I=1e8"}),
         "P：E：变量x未赋值\n"},
        {named("一元二次方程解", {"a=1", "b=1", "c=1"}),
         "无实根：x1=-0.5+0.866025i，x2=-0.5-0.866025i\n"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.out;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

TEST(FormulaCommand, AMissingOrUnknownQuantityOrUnitExitsWithTwo) {
    const std::string beamQuantities = "可用：P、L、E、I";
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {named("悬臂梁末端挠度（末端集中载）", {"P=20kN", "L=3m", "E=206000"}),
         "缺少量I（截面惯性矩）"},
        {named("悬臂梁末端挠度（末端集中载）", with(K_cantilever, {"q=5"})),
         "「q」不是悬臂梁末端挠度（末端集中载）的量；" + beamQuantities},
        {named("悬臂梁末端挠度（末端集中载）", with(K_cantilever, {"P=3"})), "量「P」给了两次"},
        {named("悬臂梁末端挠度（末端集中载）", with(K_cantilever, {"P"})),
         "「P」不是 NAME=VALUE；" + beamQuantities},
        {named("悬臂梁末端挠度（末端集中载）", {"P=20kN", "L=3ft", "E=206000", "I=1e8"}),
         "「ft」不是L的单位；可用：mm、cm、m"},
        {named("悬臂梁末端挠度（末端集中载）", {"P=20kN", "L=3m", "E=206000", "I=1e8mm"}),
         "「mm」不是I的单位；可用：mm^4、cm^4、m^4"},
        {named("悬臂梁末端挠度（末端集中载）", {"P=20kn", "L=3m", "E=206000", "I=1e8"}),
         "「kn」不是P的单位；可用：N、kN"},
        {named("悬臂梁末端挠度（末端集中载）", with(K_cantilever, {"--unit", "kN"})),
         "「kN」不是w的单位；可用：mm、m"},
        {named("油缸推力(mm, MPa, t)", {"缸径=8cm", "油压=20"}), "「cm」不是缸径的单位；可用：mm"},
        {named("油缸推力(mm, MPa, t)", {"缸径=80", "油压=20", "--unit", "N"}),
         "「N」不是F的单位；可用：t、kN"},
        {{"4"}, "「4」不是学科；可用：0 数学、1 结构力学、2 材料力学、3 机械液压"},
        {{"1", "4"},
         "「4」不是结构力学的公式；可用：0 悬臂梁末端挠度（末端集中载）、"
         "1 悬臂梁末端转角（末端集中载）、2 悬臂梁末端挠度（均布载）、3 悬臂梁末端转角（均布载）、"
         "5 简支梁跨中挠度（跨中集中载）、6 简支梁端部转角（跨中集中载）、"
         "7 简支梁跨中挠度（均布载）、8 简支梁端部转角（均布载）、"
         "10 两端固支梁最大弯矩（跨中集中载）、11 两端固支梁跨中挠度（跨中集中载）、"
         "12 两端固支梁最大弯矩（均布载）、13 两端固支梁跨中挠度（均布载）、"
         "15 欧拉临界压力（铰支+铰支）、16 欧拉临界压力（固支+铰支）、"
         "17 欧拉临界压力（固支+自由）、18 欧拉临界压力（固支+竖滑）、"
         "19 欧拉临界压力（固支+平滑）、21 简支梁自由振动固有频率"},
        {{"0", "黄金"}, "「黄金」不是数学的公式；可用：0 余弦定理、1 黄金分割、2 一元二次方程解"},
        {named("黄金分割", {"x=1"}), "「x」不是黄金分割的量；本公式没有量"},
        {named("一元二次方程解", {"a=1kN", "b=1", "c=1"}), "「kN」不是a的单位；它是纯数，没有单位"},
        {named("一元二次方程解", {"a=1", "b=-3", "c=2", "--unit", "m"}),
         "「m」不是x的单位；它是纯数，没有单位"},
        {{"--sci"}, "未知的选项「--sci」；可用：--unit --rad --tsv"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, wrongUsage("formula", c.says));
    }
}

TEST(FormulaCommand, TheProgramAnswersTheExampleAndHelpFormula) {
    const CommandRun example = runProgram("formula 结构力学 0 P=20kN L=3m E=206000MPa I=1.1e8mm^4");
    EXPECT_EQ(example.status, 0);
    EXPECT_EQ(example.out, "w=7.94351 mm\n");
    EXPECT_EQ(example.err, "");
    const CommandRun help = runProgram("help formula");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, std::string("用法：") + K_formula_usage);
}

} // namespace
} // namespace engcalc::cli
