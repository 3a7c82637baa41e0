// engcalc-cli: the calculator's logic for scripts and tests, UTF-8 in and out.

#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "arguments.h"
#include "beam_column_command.h"
#include "beam_command.h"
#include "column_command.h"
#include "custom_command.h"
#include "eval_command.h"
#include "formula_command.h"
#include "message_text.h"
#include "property_table_commands.h"
#include "section_command.h"
#include "standard_streams.h"

namespace {

using Command = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

struct Subcommand {
    std::string_view name;
    Command run;
    const char* help; // its usage lines and what they mean, as `help COMMAND` prints them
};

// One row per subcommand (include its header above).
const Subcommand K_subcommands[] = {
    {"eval", engcalc::cli::runEvalCommand, engcalc::cli::K_eval_usage},
    {"custom", engcalc::cli::runCustomCommand, engcalc::cli::K_custom_usage},
    {"section", engcalc::cli::runSectionCommand, engcalc::cli::K_section_usage},
    {"table", engcalc::cli::runTableCommand, engcalc::cli::K_table_usage},
    {"select", engcalc::cli::runSelectCommand, engcalc::cli::K_select_usage},
    {"formula", engcalc::cli::runFormulaCommand, engcalc::cli::K_formula_usage},
    {"beam", engcalc::cli::runBeamCommand, engcalc::cli::K_beam_usage},
    {"column", engcalc::cli::runColumnCommand, engcalc::cli::K_column_usage},
    {"beam-column", engcalc::cli::runBeamColumnCommand, engcalc::cli::K_beam_column_usage},
};

constexpr const char* K_help_help =
    "engcalc-cli help [COMMAND]\n"
    "    全部命令的说明，或一个命令的说明（与 engcalc-cli COMMAND --help 相同）。\n";

// The program's help: the manual page is made from it, its usage lines are the synopsis.
void printUsage(std::ostream& out) {
    out << "用法：\n";
    for (const Subcommand& s : K_subcommands) {
        out << s.help;
    }
    out << K_help_help
        << "\n"
           "选项：\n"
           "  -h, --help     显示本说明并退出\n"
           "  --version      显示版本并退出\n"
           "\n"
           "输入和输出的文本均为 UTF-8。退出状态：每个结果都是数值或性质列表时为 0，\n"
           "任何一个是错误文本或以“!”开头的报告行时为 1，用法错误时为 2。用法错误时，\n"
           "标准错误上是说明错在哪里的一行和“详见 engcalc-cli help COMMAND”。\n";
}

// "可用：eval、custom、…", with "help" when it is a command the user could have meant.
std::string commandChoices(bool withHelp) {
    std::string choices = "可用：";
    for (const Subcommand& s : K_subcommands) {
        choices += (&s == K_subcommands ? "" : "、") + std::string(s.name);
    }
    return withHelp ? choices + "、help" : choices;
}

const Subcommand* findSubcommand(std::string_view name) {
    for (const Subcommand& s : K_subcommands) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

// "help", "help COMMAND", "--help", "-h": the help on standard output.
int help(const std::vector<std::string_view>& topics) {
    using engcalc::cli::usageError;
    if (topics.empty()) {
        printUsage(std::cout);
        return 0;
    }
    if (topics.size() > 1) {
        return usageError(std::cerr, "help", "help 后只能写一个命令");
    }
    const std::string_view topic = topics[0];
    if (topic == "help" || topic == "--help" || topic == "-h") {
        std::cout << engcalc::cli::commandHelp(K_help_help);
        return 0;
    }
    const Subcommand* s = findSubcommand(topic);
    if (s == nullptr) {
        return usageError(std::cerr, "help",
                          "没有" + engcalc::cli::quotedText(topic) + "的帮助；" +
                              commandChoices(true));
    }
    std::cout << engcalc::cli::commandHelp(s->help);
    return 0;
}

// The command that the arguments name, run; its exit status.
int run(int argc, char** argv) {
    using engcalc::cli::usageError;
    if (argc < 2) {
        return usageError(std::cerr, "", "缺少命令；" + commandChoices(true));
    }
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        return help(std::vector<std::string_view>(argv + 2, argv + argc));
    }
    if (name == "--version") {
        std::cout << "engcalc-cli " ENGCALC_VERSION "\n";
        return 0;
    }
    const Subcommand* s = findSubcommand(name);
    if (s == nullptr) {
        return usageError(std::cerr, "",
                          "没有命令" + engcalc::cli::quotedText(name) + "；" +
                              commandChoices(true));
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (engcalc::cli::asksForHelp(args)) {
        std::cout << engcalc::cli::commandHelp(s->help);
        return 0;
    }
    try {
        return s->run(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "engcalc-cli: " << e.what() << '\n';
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    engcalc::cli::holdClosedStandardDescriptors();
    // Standard output is written in blocks, not a line at a time, and reading standard input
    // does not flush it (the eval command flushes each line itself when it talks to a
    // terminal). A failed write is remembered and a failed read throws, so that both are
    // reported rather than taken for success or for the end of the input.
    engcalc::cli::DescriptorOutput output(STDOUT_FILENO);
    engcalc::cli::DescriptorInput input(STDIN_FILENO);
    std::streambuf* const ownOutput = std::cout.rdbuf(&output);
    std::streambuf* const ownInput = std::cin.rdbuf(&input);
    std::cin.tie(nullptr);
    int status = run(argc, argv);
    std::cout.flush();
    if (output.failed()) {
        std::cerr << "engcalc-cli: " << output.failure() << '\n';
        status = 1;
    }
    // The streams outlive main's locals: give them back their own buffers first.
    std::cout.rdbuf(ownOutput);
    std::cin.rdbuf(ownInput);
    return status;
}
