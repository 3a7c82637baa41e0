// engcalc-cli: the calculator's logic for scripts and tests, UTF-8 in and out.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "custom_command.h"
#include "eval_command.h"
#include "section_command.h"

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
};

int usage(std::ostream& err) {
    err << "usage:\n";
    for (const Subcommand& s : K_subcommands) {
        err << s.usage;
    }
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage(std::cerr);
    }
    const std::string_view name = argv[1];
    for (const Subcommand& s : K_subcommands) {
        if (s.name == name) {
            const std::vector<std::string> args(argv + 2, argv + argc);
            try {
                return s.run(args, std::cout, std::cerr);
            } catch (const std::exception& e) {
                std::cout.flush();
                std::cerr << "engcalc-cli: " << e.what() << '\n';
                return 1;
            }
        }
    }
    std::cerr << "engcalc-cli: unknown command " << name << '\n';
    return usage(std::cerr);
}
