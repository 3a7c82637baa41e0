#pragma once
// What "=" does: checks and evaluates the expression over the calculator state.

#include <cstdint>
#include <optional>

#include "calculator_state.h"
#include "text.h"

namespace engcalc {

// What the request keeps between requests besides what evaluation reads.
struct RequestState : CalculatorState {
    std::int32_t Flag_sci = 0; // result display: 0 normal, 1 scientific
    Text Str_ans;              // last result in the normal form, or the last error text
};

struct EvaluateResult {
    Text shown;                      // the result field's text: a value or an error text
    std::optional<Text> historyLine; // expression "=" value, after a success only
};

// Nothing for an empty expression (the state is left alone). Otherwise sets Flag_sci, checks
// the variable texts, and leaves Str_x, Str_y and Str_ans as the evaluation left them: the
// normal form of the value or the first error text. ConversionError and FloatingPointError
// propagate with Str_ans empty.
std::optional<EvaluateResult> EvaluateRequest(RequestState& state, const Text& expression,
                                              const Text& x, const Text& y, bool scientific);

} // namespace engcalc
