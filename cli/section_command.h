#pragma once
// engcalc-cli section FAMILY [SIZE] [--rad]: the size names of a rolled-steel family, or the
// property list of one size as the section data dialog lists it.

#include <ostream>
#include <string>
#include <vector>

namespace engcalc::cli {

extern const char* const K_section_usage;

// `args` are the arguments after "section", in UTF-8. FAMILY is an item text of the section
// type list ("热轧等边角钢") or its index 1-5; SIZE a listed size name, its 0-based index or
// what the section table's search finds in one size (a number that is also found in other
// sizes' names is refused, both readings listed);
// --rad gives the principal-axis angle in radians; an operand that begins with "-" follows
// "--". Writes UTF-8 lines to `out`.
// Returns 0 for a list, 1 when the computation fails (a line "!" and the message), 2 for wrong
// usage (a message on `err`).
int runSectionCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace engcalc::cli
