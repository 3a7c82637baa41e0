#pragma once
// engcalc-cli eval: one result line per expression, over one calculator state.

#include <iosfwd>
#include <string>
#include <vector>

namespace engcalc::cli {

extern const char* const K_eval_usage;

// `args` are the arguments after "eval". Expressions come from `args`, or one per line of
// `in` when there are none; "−", "×" and "÷" in them are read as a paste into the window reads
// them. Returns 0 when every result is a value, 1 when any is an error text or a "!" line, 2
// for wrong usage (a message on `err`). Each result line is flushed when `outputIsTerminal` or
// with --line-buffered.
int runEvalCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err, bool outputIsTerminal = false);

// The same, reading standard input; lines are flushed when standard output is a terminal.
int runEvalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace engcalc::cli
