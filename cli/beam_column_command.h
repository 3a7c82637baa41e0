#pragma once
// engcalc-cli beam-column FAMILY --length L [...] --moment …: the strength, in-plane and
// out-of-plane stability and plate class checks of every size of a rolled family in
// compression and bending about its strong axis, and the lightest size that passes.

#include <ostream>
#include <string>
#include <vector>

namespace engcalc::cli {

extern const char* const K_beam_column_usage;

// `args` are the arguments after "beam-column", in UTF-8. Writes the header line and the
// lightest passing size's line (every size's with --all), or the sheet of --sheet SIZE, to
// `out`. Returns 0 when a size passes (the size of --sheet); 1 when none does ("!" and a
// message on `err`); 2 for wrong usage or a bad value (a message on `err`).
int runBeamColumnCommand(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err);

} // namespace engcalc::cli
