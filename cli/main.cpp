// engcalc-cli: the calculator's logic for scripts and tests, UTF-8 in and out.

#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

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
    const char* usage;
};

// One row per subcommand (include its header above).
const Subcommand K_subcommands[] = {
    {"eval", engcalc::cli::runEvalCommand, engcalc::cli::K_eval_usage},
    {"custom", engcalc::cli::runCustomCommand, engcalc::cli::K_custom_usage},
    {"section", engcalc::cli::runSectionCommand, engcalc::cli::K_section_usage},
    {"table", engcalc::cli::runTableCommand, engcalc::cli::K_table_usage},
    {"select", engcalc::cli::runSelectCommand, engcalc::cli::K_select_usage},
    {"formula", engcalc::cli::runFormulaCommand, engcalc::cli::K_formula_usage},
};

void printUsage(std::ostream& out) {
    out << "usage:\n";
    for (const Subcommand& s : K_subcommands) {
        out << s.usage;
    }
    out << "engcalc-cli help [COMMAND]\n"
           "    This text, or the usage of one command.\n"
           "\n"
           "Options:\n"
           "  -h, --help     print this text and exit\n"
           "  --version      print the version and exit\n"
           "\n"
           "Texts are UTF-8 in and out. Exit status: 0 when every result is a value or a\n"
           "property list, 1 when any is an error text or a \"!\" report line, 2 for wrong "
           "usage.\n";
}

int usage(std::ostream& err) {
    printUsage(err);
    return 2;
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

// "help", "help COMMAND", "--help", "-h": the usage on standard output.
int help(const std::vector<std::string_view>& topics) {
    if (topics.empty()) {
        printUsage(std::cout);
        return 0;
    }
    if (topics.size() > 1) {
        std::cerr << "engcalc-cli: help 后只能写一个命令\n";
        return usage(std::cerr);
    }
    const Subcommand* s = findSubcommand(topics[0]);
    if (s == nullptr) {
        std::cerr << "engcalc-cli: 没有" << engcalc::cli::quotedText(topics[0]) << "的帮助；"
                  << commandChoices(false) << '\n';
        return usage(std::cerr);
    }
    std::cout << "usage: " << s->usage;
    return 0;
}

// The command that the arguments name, run; its exit status.
int run(int argc, char** argv) {
    if (argc < 2) {
        return usage(std::cerr);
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
        std::cerr << "engcalc-cli: 没有命令" << engcalc::cli::quotedText(name) << "；"
                  << commandChoices(true) << '\n';
        return usage(std::cerr);
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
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
