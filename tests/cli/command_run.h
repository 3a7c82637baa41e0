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

// What a wrong usage says before its usage text, without the program's name.
inline std::string usageMessage(const CommandRun& r) {
    const std::string name = "engcalc-cli: ";
    const std::size_t end = r.err.find("\nusage: ");
    if (!r.err.starts_with(name) || end == std::string::npos) {
        return "(no message and usage: " + r.err + ")";
    }
    return r.err.substr(name.size(), end - name.size());
}

} // namespace engcalc::cli
