#pragma once
// The functions an expression may call, by name: the syntax check knows them by these names and
// the evaluator applies them by the same rows.

#include <string_view>

#include "operators.h"

namespace engcalc {

struct FunctionName {
    std::string_view name;      // as the normalized expression spells it
    std::string_view evaluated; // as the evaluator reads it, without the exponent letter "E"
    Operation op;
};

inline constexpr FunctionName K_functions[] = {
    {"SIN", "SIN", Operation::Sin},    {"COS", "COS", Operation::Cos},
    {"TAN", "TAN", Operation::Tan},    {"ASIN", "ASIN", Operation::Asin},
    {"ACOS", "ACOS", Operation::Acos}, {"ATAN", "ATAN", Operation::Atan},
    {"DEG", "DGR", Operation::Dgr},    {"RAD", "RAD", Operation::Rad},
    {"LG", "LG", Operation::Lg},       {"LN", "LN", Operation::Ln},
    {"SQRT", "SQRT", Operation::Sqrt},
};

// The one-letter names an operand may hold besides numbers: the variables, π and the letter of
// the power of ten.
inline constexpr std::string_view K_letter_names[] = {"X", "Y", "P", "E"};

// The row of a function, by its operation.
constexpr const FunctionName& functionRow(Operation op) {
    for (const FunctionName& f : K_functions) {
        if (f.op == op) {
            return f;
        }
    }
    return K_functions[0]; // every function has its row above
}

} // namespace engcalc
