#pragma once
// engcalc-cli table FAMILY [--cm] [--rad]: every size of a rolled family with its dimensions
// and properties, one tab-separated line each.
// engcalc-cli select FAMILY CONDITION... [--cm] [--rad] [--all]: the lightest size that meets
// every condition ("Wx>=500"), or all of them, lightest first.

#include <ostream>
#include <string>
#include <vector>

namespace engcalc::cli {

extern const char* const K_table_usage;
extern const char* const K_select_usage;

// `args` are the arguments after "table", in UTF-8. Writes the header line and one line per
// size to `out`. Returns 0, or 2 for wrong usage (a message on `err`).
int runTableCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// `args` are the arguments after "select". Writes the header line and the chosen sizes' lines
// to `out`. Returns 0 when a size meets the conditions; 1 when none does (one line "!" and a
// message); 2 for wrong usage or a bad condition (the message names the condition and the
// fault on `err`).
int runSelectCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace engcalc::cli
