/*
 * Runs one calculation against the caller's state: the variables are checked, then stored, the
 * expression is evaluated, and the value or the fault's text becomes the last answer.
 */
#include "evaluate_request.h"

#include <optional>

#include "evaluate.h"
#include "number_text.h"

namespace engcalc {

std::optional<EvaluateResult> EvaluateRequest(RequestState& state, const Text& expression,
                                              const Text& x, const Text& y, bool scientific) {
    if (expression.empty()) {
        return std::nullopt;
    }
    state.Flag_sci = scientific ? 1 : 0;
    // A fault is the answer: it is shown, and kept as the last answer.
    const auto failed = [&](Fault&& fault) {
        state.Str_ans = std::move(fault.text);
        return EvaluateResult{state.Str_ans, std::nullopt};
    };
    // Checked before the assignments below, so refused variables leave the stored ones unchanged.
    if (Check<> variables = checkVariables(x, y); !variables) {
        return failed(std::move(variables).fault());
    }
    state.Str_x = x;
    state.Str_y = y;
    // If the evaluation throws, the last answer stays empty rather than stale.
    state.Str_ans.clear();

    Outcome<double> computed =
        evaluateChecked(expression, state.Str_x, state.Str_y, state.angleUnit());
    if (!computed) {
        return failed(std::move(computed).fault());
    }
    const double value = computed.value();
    state.Str_ans = normalForm(value);
    // Only the shown text turns scientific; the empty Text engages historyLine for the dereference
    // below.
    EvaluateResult result{scientific ? scientificForm(value) : state.Str_ans, Text()};
    Text& line = *result.historyLine;
    line.reserve(expression.size() + 1 + state.Str_ans.size());
    line.append(expression).append("=").append(state.Str_ans);
    return result;
}

} // namespace engcalc
