#pragma once
// Command-line options shared by the subcommands: "--name VALUE" or "--name=VALUE" (a value
// may begin with "-"), flags "--name", and "--" ending the options; and how a subcommand
// answers wrong usage and a request for its help.

#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "outcome.h"

namespace engcalc::cli {

// An option a subcommand accepts.
struct OptionRule {
    std::string name; // without the leading "--"
    bool takesValue;
};

struct ParsedArguments {
    std::map<std::string, std::string> options; // a flag maps to the empty text
    std::vector<std::string> positional;

    bool has(const std::string& name) const { return options.count(name) != 0; }
    std::string value(const std::string& name) const {
        const auto it = options.find(name);
        return it == options.end() ? std::string() : it->second;
    }
};

// What a subcommand's arguments ask for, or the message of the usage error (UTF-8).
template <typename T> using OrUsageError = Outcome<T, std::string>;

// The options and the other arguments, or the usage error of an unknown option, a missing
// value, a value given to a flag or an option given twice (which of two values was meant is
// not for the program to guess). An argument that begins with "-" (other than "-" itself) is
// an option until "--"; after "--" every argument is positional.
OrUsageError<ParsedArguments> parseArguments(const std::vector<std::string>& args,
                                             const std::vector<OptionRule>& rules);

// A list index written with decimal digits only ("0", "7", "012"), or nothing. Every
// subcommand reads its indexes this way, so "+1", " 1" or "1.0" are names, not indexes.
std::optional<std::size_t> parseIndex(const std::string& text);

// Whether a subcommand's arguments ask for its help: "--help" or "-h" anywhere before "--",
// even where an option would take it for its value (such a value is written "--x=--help").
// The program answers it for every subcommand before the subcommand reads its options.
bool asksForHelp(const std::vector<std::string>& args);

// The full help of a subcommand, as `help COMMAND` and `COMMAND --help` print it: "用法：" and
// the subcommand's help text (its usage lines, each beginning with "engcalc-cli", and what
// they mean).
std::string commandHelp(std::string_view helpText);

// Wrong usage of `engcalc-cli COMMAND`: on `err` the line "engcalc-cli: MESSAGE" (a message
// that lists candidates has them on lines of their own) and the line
// "详见 engcalc-cli help COMMAND", where the full help is. Returns the exit status 2. An empty
// `command` points at the program's help.
int usageError(std::ostream& err, std::string_view command, std::string_view message);

} // namespace engcalc::cli
