#pragma once
// A command of engcalc-cli run in-process, with its exit status and what it wrote to each
// stream.

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace engcalc::cli {

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

using Command = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

inline CommandRun runCommand(Command command, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = command(args, out, err);
    return {status, out.str(), err.str()};
}

// What standard error holds after a wrong usage of `engcalc-cli COMMAND`: the message, and the
// line that points at the command's help.
inline std::string wrongUsage(const std::string& command, const std::string& message) {
    return "engcalc-cli: " + message + "\n详见 engcalc-cli help " + command + "\n";
}

// What a wrong usage says, without the program's name and what follows the message: the line
// that points at the help, or the whole usage of a command that still prints it.
inline std::string usageMessage(const CommandRun& r) {
    const std::string name = "engcalc-cli: ";
    std::size_t end = r.err.find("\n详见 engcalc-cli help");
    if (end == std::string::npos) {
        end = r.err.find("\nusage: ");
    }
    if (!r.err.starts_with(name) || end == std::string::npos) {
        return "(no message and pointer to the help: " + r.err + ")";
    }
    return r.err.substr(name.size(), end - name.size());
}

} // namespace engcalc::cli
