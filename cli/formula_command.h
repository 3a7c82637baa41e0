#pragma once
// engcalc-cli formula [DISCIPLINE [ROW NAME=VALUE[UNIT] ...]]: the formula templates with their
// quantities, or one template evaluated with values in units.

#include <ostream>
#include <string>
#include <vector>

namespace engcalc::cli {

extern const char* const K_formula_usage;

// `args` are the arguments after "formula", in UTF-8. Without operands (or with DISCIPLINE
// only) writes the templates as tab-separated lines with a header line. With DISCIPLINE, ROW
// and one NAME=VALUE[UNIT] per quantity writes "名称=值 单位" per result. Returns 0 for a list
// or results, 1 for an error text or a report ("!" and the message), 2 for wrong usage (a
// missing, unknown or repeated quantity, an unknown unit; a message on `err`).
int runFormulaCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace engcalc::cli
