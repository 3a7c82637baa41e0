#pragma once
// engcalc-cli beam FAMILY --span L [...]: the bending, shear and deflection checks of every
// size of a rolled beam family, and the lightest size that passes them.

#include <ostream>
#include <string>
#include <vector>

namespace engcalc::cli {

extern const char* const K_beam_usage;

// `args` are the arguments after "beam", in UTF-8. Writes the header line and the lightest
// passing size's line (every size's with --all) to `out`. Returns 0 when a size passes; 1 when
// none does ("!" and a message on `err`); 2 for wrong usage or a bad input value (a message and
// the usage on `err`).
int runBeamCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace engcalc::cli
