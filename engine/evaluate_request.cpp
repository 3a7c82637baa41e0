#include "evaluate_request.h"

#include <optional>
#include <string>
#include <string_view>

#include "bracket_groups.h"
#include "byte_set.h"
#include "char_units.h"
#include "codec.h"
#include "evaluator.h"
#include "normalize.h"
#include "number_text.h"
#include "small_vector.h"
#include "syntax_check.h"

namespace engcalc {
namespace {

struct Messages {
    Text invalidVariable = cp936("E：自定义变量无效");
    Text invalidSymbol = cp936("E：无效符号：");
    Text ampersand = cp936("E：无效符号：&&");
    Text trailingP = cp936("E：无效符号：P");
    Text unknownP = cp936("E：无法识别P");
    Text errorMark = cp936("E：");
    Text unclosedRight = cp936("个“)”未闭合");
    Text unclosedLeft = cp936("个“(”未闭合");
};

const Messages& messages() {
    static const Messages m;
    return m;
}

constexpr ByteSet K_reserved_symbols("~#!$%");

// The symbols the engine keeps for itself and a "P" that is not the start of "PI". The second
// byte of a two-byte character is part of that character, not a symbol.
std::optional<Text> scanRawText(std::string_view t) {
    const Messages& m = messages();
    for (std::size_t i = 0; i < t.size(); i += unitLength(t, i)) {
        const char c = t[i];
        if (!isAsciiUnit(t, i)) {
            continue;
        }
        if (K_reserved_symbols.contains(c)) {
            return m.invalidSymbol + c;
        }
        if (c == '&') {
            return m.ampersand;
        }
        if (c == 'P' || c == 'p') {
            if (i + 1 == t.size()) {
                return m.trailingP;
            }
            if (t[i + 1] != 'I' && t[i + 1] != 'i') {
                return m.unknownP;
            }
        }
    }
    return std::nullopt;
}

// The pairs without "(" and the pairs without ")" of the bracket pairing, counted as it would
// list them: a ")" met with no "(" open has no partner, and every "(" still open at the end
// is never closed.
std::optional<Text> checkBracketCounts(std::string_view working) {
    long open = 0, withoutLeft = 0;
    for (char c : working) {
        if (c == '(') {
            ++open;
        } else if (c == ')') {
            if (open == 0) {
                ++withoutLeft;
            } else {
                --open;
            }
        }
    }
    if (withoutLeft != 0) {
        return messages().errorMark + std::to_string(withoutLeft) + messages().unclosedRight;
    }
    if (open != 0) {
        return messages().errorMark + std::to_string(open) + messages().unclosedLeft;
    }
    return std::nullopt;
}

// The checks in their order, on the normalized text; nothing when it passes them all.
std::optional<Text> checkNormalized(std::string_view normalized) {
    if (auto fault = checkBracketCounts(normalized)) {
        return fault;
    }
    // The checks reduce a copy; the evaluator takes the normalized text, brackets and all.
    SmallText working;
    working.append(normalized.data(), normalized.size());
    if (auto fault = checkBracketGroups(working)) {
        return fault;
    }
    return CheckSyntax(view(working));
}

} // namespace

std::optional<EvaluateResult> EvaluateRequest(CalculatorState& state, const Text& expression,
                                              const Text& x, const Text& y, bool scientific) {
    if (expression.empty()) {
        return std::nullopt;
    }
    state.Flag_sci = scientific ? 1 : 0;
    // A fault is the answer: it is shown, and kept as the last answer.
    const auto failed = [&](const Text& errorText) {
        state.Str_ans = errorText;
        return EvaluateResult{state.Str_ans, std::nullopt};
    };
    if (!IsNumberText(x) || !IsNumberText(y)) {
        return failed(messages().invalidVariable);
    }
    state.Str_x = x;
    state.Str_y = y;
    state.Str_ans.clear();

    if (const auto fault = scanRawText(expression)) {
        return failed(*fault);
    }
    SmallText normalizedText;
    NormalizeExpression(expression, normalizedText);
    const std::string_view normalized = view(normalizedText);
    if (const auto fault = checkNormalized(normalized)) {
        return failed(*fault);
    }
    const Computed<double> computed = EvaluateExpression(normalized, state);
    if (computed.fault) {
        return failed(computed.fault.text());
    }
    const double value = computed.value;
    state.Str_ans = normalForm(value);
    EvaluateResult result{scientific ? scientificForm(value) : state.Str_ans, Text()};
    Text& line = *result.historyLine;
    line.reserve(expression.size() + 1 + state.Str_ans.size());
    line.append(expression).append("=").append(state.Str_ans);
    return result;
}

} // namespace engcalc
