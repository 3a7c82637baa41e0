#pragma once
// The options that engcalc-cli column and beam-column share: the family, the length and the
// factors μ, the axial force, the grade, the load factors, the H-beam run, --all and --sheet;
// and the words of a member's faults.

#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "member_input.h"

namespace engcalc::cli {

// The shared options; a command adds its own.
std::vector<OptionRule> memberOptions();

struct MemberRequest {
    MemberInput member;
    bool all = false;
    std::optional<std::string> sheet; // the SIZE of --sheet
};

// The member that the parsed arguments describe, or the usage error's message. `family` is
// the operand's, already read.
OrUsageError<MemberRequest> memberRequest(const ParsedArguments& parsed, SectionFamily family);

// A fault of the input as one line, naming the field by its option.
std::string memberFaultMessage(const MemberFault& fault, const ParsedArguments& parsed);

// The lines of the table, tab-separated, ending in a line break.
std::string tableLine(const std::vector<std::string>& fields);

} // namespace engcalc::cli
