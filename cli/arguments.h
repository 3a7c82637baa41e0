#pragma once
// Command-line options shared by the subcommands: "--name VALUE" or "--name=VALUE" (a value
// may begin with "-"), flags "--name", and "--" ending the options.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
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
// value or a value given to a flag. An argument that begins with "-" (other than "-"
// itself) is an option until "--"; after "--" every argument is positional. The last of
// repeated options wins.
OrUsageError<ParsedArguments> parseArguments(const std::vector<std::string>& args,
                                             const std::vector<OptionRule>& rules);

// A list index written with decimal digits only ("0", "7", "012"), or nothing. Every
// subcommand reads its indexes this way, so "+1", " 1" or "1.0" are names, not indexes.
std::optional<std::size_t> parseIndex(const std::string& text);

} // namespace engcalc::cli
