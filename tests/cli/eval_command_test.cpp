#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "beam_column_command.h"
#include "beam_command.h"
#include "column_command.h"
#include "command_run.h"
#include "custom_command.h"
#include "eval_command.h"
#include "formula_command.h"
#include "program_run.h"
#include "property_table_commands.h"
#include "section_command.h"

namespace engcalc::cli {
namespace {

CommandRun eval(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runEvalCommand(args, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(EvalCommand, PrintsOneLinePerExpressionOverOneState) {
    const struct {
        std::vector<std::string> args;
        const char* out;
        int status;
    } cases[] = {
        {{"1+2", "2x"}, "3\nE：变量x未赋值\n", 1},
        {{"--x", "-1.5", "2x"}, "-3\n", 0},
        {{"--x=-1.5", "2x"}, "-3\n", 0},
        {{"--x", "", "x"}, "E：变量x未赋值\n", 1},
        {{"--y=4", "--", "-y", "--x"}, "-4\nE：变量x未赋值\n", 1}, // an expression "--x"
        {{"--sci", "12345.678"}, "1.2346E4\n", 0},
        {{"--rad", "asin(1)"}, "1.5707963267949\n", 0},
        {{"--tsv", "1+2", "1/0"}, "3\t1+2=3\nE：除数不能为0\t\n", 1},
        {{"", "1"}, "\n1\n", 0},
        {{"1E308*10", "5"}, "!浮点运算溢出\n5\n", 1},
        {{"--x", "5 5", "x"}, "!“5 5”不是有效的数值\n", 1},
        {{"--x", "1x", "1"}, "E：自定义变量无效\n", 1},
        {{"\xFF"}, "!表达式含有无效的 UTF-8 或代码页 936 无法表示的字符\n", 1},
        {{"--y", "\xF0\x9F\x98\x80", "1"},
         "!变量y的文本含有无效的 UTF-8 或代码页 936 无法表示的字符\n",
         1},
        // the typographic signs of a formula copied from typeset text, read as a paste reads them
        {{"--tsv", "5−3", "2×3", "6÷4", "−2^2"},
         "2\t5-3=2\n6\t2*3=6\n1.5\t6/4=1.5\n4\t-2^2=4\n",
         0},
        {{"--x=−1.5", "--y", "−2", "x*y"}, "3\n", 0},
    };
    for (const auto& c : cases) {
        const CommandRun r = eval(c.args);
        EXPECT_EQ(r.out, c.out) << c.args.back();
        EXPECT_EQ(r.status, c.status) << c.args.back();
        EXPECT_EQ(r.err, "") << c.args.back();
    }
}

TEST(EvalCommand, ReadsStandardInputWithoutExpressions) {
    const CommandRun r = eval({"--tsv"}, "1+1\r\n\nsin(30)\n2*()");
    EXPECT_EQ(r.out, "2\t1+1=2\n\n0.5\tsin(30)=0.5\nE：空括号\t\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(eval({}, "7−2×3\n").out, "1\n");
}

// The expression a line gives, in what an edit holds: `count` characters, `unit` repeated after
// `first`.
std::string expressionOf(const std::string& first, const std::string& unit, std::size_t count) {
    std::string text = first;
    for (std::size_t n = 1; n < count; n += 2) {
        text += unit;
    }
    return text;
}

TEST(EvalCommand, ALineLongerThanAnEditHoldsIsNotCalculated) {
    const std::string tooLong = "E：表达式超过32767字";
    const std::string fullSum = expressionOf("1", "+1", 32767);    // 16384 ones
    const std::string wideSum = expressionOf("１", "＋１", 32767); // three bytes a character
    ASSERT_EQ(fullSum.size(), 32767u);
    const struct {
        const char* name;
        std::string input;
        std::string out;
        int status;
    } cases[] = {
        {"full", fullSum + "\n", "16384\n", 0},
        {"full before CR LF", fullSum + "\r\n2\n", "16384\n2\n", 0},
        {"full in wide characters", wideSum + "\n", "16384\n", 0},
        {"one more", fullSum + "+\n2\n", tooLong + "\n2\n", 1},
        {"one more before CR", fullSum + "1\r\n", tooLong + "\n", 1},
        {"100 000 digits", std::string(100000, '7') + "\n1+1", tooLong + "\n2\n", 1},
    };
    for (const auto& c : cases) {
        const CommandRun r = eval({}, c.input);
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
    }
    EXPECT_EQ(eval({"--tsv", fullSum + "1", "2"}).out, tooLong + "\t\n2\t2=2\n");
}

TEST(EvalCommand, AMessageQuotesAtMostWhatAnEditHoldsAndShowsControlCharacters) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        std::string out;
    } cases[] = {
        {"long number",
         {"--x", std::string(40000, '1'), "x"},
         "",
         "!“" + std::string(32767, '1') + "…”超出了实数的范围\n"},
        {"number an edit holds",
         {"--x", std::string(32767, '1'), "x"},
         "",
         "!“" + std::string(32767, '1') + "”超出了实数的范围\n"},
        {"NUL bytes", {}, std::string("\0\0\0\n", 4), "E：无法识别\\x00\\x00\\x00\n"},
        {"tab in a table line", {"--tsv"}, "1\t+1\n", "E：无法识别\\x09\t\n"},
        {"escape and delete", {}, "2*\x1b\x7f\n", "E：无法识别\\x1B\\x7F\n"},
    };
    for (const auto& c : cases) {
        const CommandRun r = eval(c.args, c.input);
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.status, 1) << c.name;
    }
}

TEST(EvalCommand, WrongUsageExitsWithTwoAndSaysWhatIsValid) {
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--x"}, "选项 --x 缺少值"},
        {{"--z", "1"}, "未知的选项「--z」；可用：--x --y --rad --sci --tsv --line-buffered"},
        {{"--rad=1"}, "选项 --rad 不带值"},
        {{"-3"}, "未知的选项「-3」；以“-”开头的文本请放在“--”之后"},
        // which of two texts of x was meant is not for the command to guess
        {{"--x", "1", "--x=2", "x"}, "选项 --x 给了两次"},
        {{"--rad", "--sci", "--rad", "1"}, "选项 --rad 给了两次"},
    };
    for (const auto& c : cases) {
        const CommandRun r = eval(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_EQ(r.out, "") << c.says;
        EXPECT_EQ(r.err, wrongUsage("eval", c.says));
    }
}

TEST(EngcalcCli, KeepsTheCommandLineContract) {
    const struct {
        const char* commandLine;
        const char* out;
        int status;
        const char* input = "";
    } cases[] = {
        {"eval '（１＋２）×３' --x=2 x", "9\n2\n", 0},
        {"eval --sci -- -12345.678", "-1.2346E4\n", 0},
        {"eval 'sqrt(-4)' 1", "E：负数平方根\n1\n", 1},
        {"eval < /dev/null", "", 0},
        {"eval --tsv", "E：变量x未赋值\t\n1\t1=1\n", 1, "x\\n1"},
        {"eval --x '' -- x ''", "E：变量x未赋值\n\n", 1},
        {"section 工字钢 'I100_100×68×4.5'",
         "  截面积_(mm^2)：1.4333014E+03\n\n 表面积_(m^2/m)：4.3227176E-01\n\n"
         "理论重量_(kg/m)：1.1251416E+01\n\n      Ix_(mm^4)：2.4508380E+06\n\n"
         "      Iy_(mm^4)：3.2777345E+05\n\n      Wx_(mm^3)：4.9016761E+04\n\n"
         "      Wy_(mm^3)：9.6403955E+03\n\n        ix_(mm)：4.1351241E+01\n\n"
         "        iy_(mm)：1.5122309E+01\n",
         0},
        {"section 3", nullptr, 0}, // the 41 names, checked below
        {"custom 圆管 100 10",
         "  截面积_(mm^2)：2.8274334E+03\n\n理论重量_(kg/m)：2.2195352E+01\n\n"
         "      Ix_(mm^4)：2.8981192E+06\n\n      Iy_(mm^4)：2.8981192E+06\n\n"
         "      Wx_(mm^3)：5.7962384E+04\n\n      Wy_(mm^3)：5.7962384E+04\n\n"
         "        ix_(mm)：3.2015621E+01\n\n        iy_(mm)：3.2015621E+01\n",
         0},
        {"custom 0 -- 100 -5", "输入数据不合理。\n", 1},
        {"custom 1 200 ''", "输入数据不完整。\n", 1},
        {"select 4 'Wx>=5e5' 'Wx<5.1e5'",
         "型号\th_(mm)\tb_(mm)\td_(mm)\tt_(mm)\tr_(mm)\t截面积_(mm^2)\t表面积_(m^2/m)\t"
         "理论重量_(kg/m)\tIx_(mm^4)\tIy_(mm^4)\tWx_(mm^3)\tWy_(mm^3)\tix_(mm)\tiy_(mm)\t"
         "Sx_(mm^3)\tIx/Sx_(mm)\n"
         "I280a_280×122×8.5\t280\t122\t8.5\t13.7\t10.5\t5.5373238E+03\t9.7805792E-01\t"
         "4.3467992E+01\t7.1153301E+07\t3.4407657E+06\t5.0823786E+05\t5.6405994E+04\t"
         "1.1335680E+02\t2.4927435E+01\t2.9266624E+05\t2.4312097E+02\n",
         0},
        {"select 槽钢 'Ix>1e99'", "!没有满足全部条件的型号\n", 1},
        {"table 5 --cm", nullptr, 0},
    };
    for (const auto& c : cases) {
        const CommandRun r = runProgram(c.commandLine, c.input);
        if (c.out != nullptr) {
            EXPECT_EQ(r.out, c.out) << c.commandLine;
        }
        EXPECT_EQ(r.status, c.status) << c.commandLine;
        EXPECT_EQ(r.err, "") << c.commandLine;
    }
    const CommandRun channels = runProgram("section 槽钢");
    EXPECT_EQ(std::count(channels.out.begin(), channels.out.end(), '\n'), 41);
    EXPECT_TRUE(channels.out.starts_with("[50_50×37×4.5\n[63_63×40×4.8\n")) << channels.out;

    // A report is a "!" line on standard output, its wording the engine's.
    const CommandRun report = runProgram("custom 矩形管 100 50 0 10");
    EXPECT_EQ(report.status, 1);
    EXPECT_TRUE(report.out.starts_with("!") && report.out.ends_with("\n")) << report.out;
    EXPECT_EQ(report.err, "");

    for (const char* commandLine :
         {"", "nosuch", "eval --x", "section", "section 槽钢 41", "custom", "custom 圆管 -5",
          "table", "select 4", "select 4 'Wx>=abc'"}) {
        const CommandRun r = runProgram(commandLine);
        EXPECT_EQ(r.status, 2) << commandLine;
        EXPECT_EQ(r.out, "") << commandLine;
        EXPECT_NE(r.err.find("\n详见 engcalc-cli help"), std::string::npos) << commandLine;
    }
}

// Every command with the help text that `help COMMAND` shows.
const struct {
    const char* name;
    const char* help;
} K_commands[] = {
    {"eval", K_eval_usage},   {"custom", K_custom_usage}, {"section", K_section_usage},
    {"table", K_table_usage}, {"select", K_select_usage}, {"formula", K_formula_usage},
    {"beam", K_beam_usage},   {"column", K_column_usage}, {"beam-column", K_beam_column_usage},
};

TEST(EngcalcCli, PrintsHelpAndVersionOnStandardOutput) {
    for (const char* commandLine : {"--help", "-h", "help"}) {
        const CommandRun r = runProgram(commandLine);
        EXPECT_EQ(r.status, 0) << commandLine;
        EXPECT_TRUE(r.out.starts_with("用法：\nengcalc-cli eval ")) << commandLine << "\n" << r.out;
        // every command's help, in the order of the list of commands
        std::size_t at = 0;
        for (const auto& command : K_commands) {
            at = r.out.find(command.help, at);
            EXPECT_NE(at, std::string::npos) << command.name;
        }
        EXPECT_NE(r.out.find("engcalc-cli help [COMMAND]"), std::string::npos) << commandLine;
        EXPECT_EQ(r.err, "") << commandLine;
    }
    const CommandRun version = runProgram("--version");
    EXPECT_EQ(version.out, "engcalc-cli " ENGCALC_VERSION "\n");
    EXPECT_EQ(version.status, 0);
}

// The manual page's synopsis is every line of the help that begins with the program's name: each
// must be the usage line of a command, never a line of what it means.
TEST(EngcalcCli, OnlyUsageLinesOfTheHelpBeginWithTheProgramsName) {
    std::istringstream help(runProgram("--help").out);
    std::vector<std::string> commands;
    for (std::string line; std::getline(help, line);) {
        if (line.starts_with("engcalc-cli ")) {
            commands.push_back(line.substr(12, line.find(' ', 12) - 12));
        }
    }
    EXPECT_EQ(commands,
              (std::vector<std::string>{"eval", "custom", "section", "table", "select", "formula",
                                        "formula", "beam", "column", "beam-column", "help"}));
}

TEST(EngcalcCli, EachCommandPrintsItsHelpWhereverHelpIsAskedFor) {
    for (const auto& command : K_commands) {
        const std::string name = command.name;
        const std::string help = std::string("用法：") + command.help;
        EXPECT_TRUE(help.starts_with("用法：engcalc-cli " + name + " ")) << name;
        // a request for help wins over the command's faults before it
        for (const std::string& commandLine :
             {"help " + name, "--help " + name, "-h " + name, name + " --help", name + " -h",
              name + " 1 --help", name + " --nosuch --help", name + " --help --"}) {
            const CommandRun r = runProgram(commandLine);
            EXPECT_EQ(r.status, 0) << commandLine;
            EXPECT_EQ(r.out, help) << commandLine;
            EXPECT_EQ(r.err, "") << commandLine;
        }
    }
    // after "--" it is an expression; after "=" the text of x
    const CommandRun expression = runProgram("eval -- --help");
    EXPECT_EQ(expression.status, 1);
    EXPECT_TRUE(expression.out.starts_with("E：")) << expression.out;
    EXPECT_EQ(runProgram("eval --x=--help x").out, "E：自定义变量无效\n");

    for (const char* commandLine : {"help help", "help --help", "--help help", "help -h"}) {
        const CommandRun r = runProgram(commandLine);
        EXPECT_EQ(r.status, 0) << commandLine;
        EXPECT_TRUE(r.out.starts_with("用法：engcalc-cli help [COMMAND]\n    ")) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << r.out;
        EXPECT_EQ(r.err, "") << commandLine;
    }
}

TEST(EngcalcCli, AWrongUsageIsOneLineAndWhereTheHelpIs) {
    const std::string commands =
        "可用：eval、custom、section、table、select、formula、beam、column、beam-column、help";
    const struct {
        const char* commandLine;
        std::string err;
    } cases[] = {
        {"", "engcalc-cli: 缺少命令；" + commands + "\n详见 engcalc-cli help\n"},
        {"nosuch", "engcalc-cli: 没有命令「nosuch」；" + commands + "\n详见 engcalc-cli help\n"},
        {"help nosuch", wrongUsage("help", "没有「nosuch」的帮助；" + commands)},
        {"help eval custom", wrongUsage("help", "help 后只能写一个命令")},
        {"eval --x", wrongUsage("eval", "选项 --x 缺少值")},
        {"custom 圆管 -5", wrongUsage("custom", "未知的选项「-5」；以“-”开头的文本请放在“--”之后")},
        {"section 3 --rad --rad", wrongUsage("section", "选项 --rad 给了两次")},
        {"table 3 4", wrongUsage("table", "多余的参数「4」")},
        {"select 4", wrongUsage("select", "缺少条件，如 Wx>=500")},
        {"formula 1 0 --unit mm --unit m", wrongUsage("formula", "选项 --unit 给了两次")},
    };
    for (const auto& c : cases) {
        const CommandRun r = runProgram(c.commandLine);
        EXPECT_EQ(r.status, 2) << c.commandLine;
        EXPECT_EQ(r.out, "") << c.commandLine;
        EXPECT_EQ(r.err, c.err) << c.commandLine;
    }
}

// engcalc-cli eval started with pipes on both sides, as a program that talks to it line by
// line starts it.
class TalkingProcess {
public:
    explicit TalkingProcess(const std::vector<std::string>& options) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            close(toChild[1]);
            close(fromChild[0]);
            std::vector<char*> argv{const_cast<char*>(ENGCALC_CLI_PATH), const_cast<char*>("eval")};
            for (const std::string& o : options) {
                argv.push_back(const_cast<char*>(o.c_str()));
            }
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        in_ = toChild[1];
        out_ = fromChild[0];
    }
    ~TalkingProcess() {
        closeInput();
        close(out_);
        if (pid_ > 0) {
            waitpid(pid_, nullptr, 0);
        }
    }
    TalkingProcess(const TalkingProcess&) = delete;
    TalkingProcess& operator=(const TalkingProcess&) = delete;

    void send(const std::string& text) {
        EXPECT_EQ(write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    void closeInput() {
        if (in_ >= 0) {
            close(in_);
            in_ = -1;
        }
    }
    // What arrives within `milliseconds`, up to the end of a line.
    std::string receive(int milliseconds) {
        std::string text;
        pollfd p{out_, POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, milliseconds) == 1 && read(out_, &c, 1) == 1) {
            text += c;
            if (c == '\n') {
                break;
            }
        }
        return text;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
};

TEST(EngcalcCli, FlushesEachLineWhenAskedAndWritesBlocksOtherwise) {
    TalkingProcess lineByLine({"--line-buffered"});
    for (const auto& [line, answer] :
         {std::pair{"1+1\n", "2\n"}, std::pair{"2x\n", "E：变量x未赋值\n"}}) {
        lineByLine.send(line);
        EXPECT_EQ(lineByLine.receive(10000), answer); // before the input ends
    }

    TalkingProcess blocks({});
    blocks.send("1+1\n");
    EXPECT_EQ(blocks.receive(200), ""); // held in the block
    blocks.closeInput();
    EXPECT_EQ(blocks.receive(10000), "2\n");
}

} // namespace
} // namespace engcalc::cli
