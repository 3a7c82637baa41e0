#pragma once
// engcalc-cli custom SHAPE [TEXT ...]: the property list of a user-defined section, as the
// section data dialog lists it after "计算".

#include <ostream>
#include <string>
#include <vector>

namespace engcalc::cli {

extern const char* const K_custom_usage;

// `args` are the arguments after "custom", in UTF-8. SHAPE is an entry text of the custom
// shape list ("圆管") or its index 0-6; the TEXTs are the dimension fields in order, missing
// ones empty. The command has no options: a TEXT that begins with "-" follows "--".
// Writes the list's lines to `out` in UTF-8. Returns 0 for a property list, 1 for a message
// line or a failure (a line "!" and the message), 2 for wrong usage (a message and where the
// help is on `err`).
int runCustomCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace engcalc::cli
