#pragma once
// engcalc-cli eval: one result line per expression, over one calculator state.

#include <iosfwd>
#include <string>
#include <vector>

namespace engcalc::cli {

extern const char* const K_eval_usage;

// `args` are the arguments after "eval". Expressions come from `args`, or one per line of
// `in` when there are none. Returns 0 when every result is a value, 1 when any is an error
// text or a "!" line, 2 for wrong usage (with the usage on `err`).
int runEvalCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

// The same, reading standard input.
int runEvalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace engcalc::cli
