#include "evaluate_request.h"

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
bool scanRawText(std::string_view t, Text& Str_ans) {
    const Messages& m = messages();
    for (std::size_t i = 0; i < t.size(); i += unitLength(t, i)) {
        const char c = t[i];
        if (!isAsciiUnit(t, i)) {
            continue;
        }
        if (K_reserved_symbols.contains(c)) {
            Str_ans = m.invalidSymbol + c;
            return false;
        }
        if (c == '&') {
            Str_ans = m.ampersand;
            return false;
        }
        if (c == 'P' || c == 'p') {
            if (i + 1 == t.size()) {
                Str_ans = m.trailingP;
                return false;
            }
            if (t[i + 1] != 'I' && t[i + 1] != 'i') {
                Str_ans = m.unknownP;
                return false;
            }
        }
    }
    return true;
}

// The pairs without "(" and the pairs without ")" of the bracket pairing, counted as it would
// list them: a ")" met with no "(" open has no partner, and every "(" still open at the end
// is never closed.
bool checkBracketCounts(std::string_view working, Text& Str_ans) {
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
        Str_ans = messages().errorMark + std::to_string(withoutLeft) + messages().unclosedRight;
        return false;
    }
    if (open != 0) {
        Str_ans = messages().errorMark + std::to_string(open) + messages().unclosedLeft;
        return false;
    }
    return true;
}

} // namespace

std::optional<EvaluateResult> EvaluateRequest(CalculatorState& state, const Text& expression,
                                              const Text& x, const Text& y, bool scientific) {
    if (expression.empty()) {
        return std::nullopt;
    }
    state.Flag_sci = scientific ? 1 : 0;
    const auto failed = [&] { return EvaluateResult{state.Str_ans, std::nullopt}; };
    if (!IsNumberText(x) || !IsNumberText(y)) {
        state.Str_ans = messages().invalidVariable;
        return failed();
    }
    state.Str_x = x;
    state.Str_y = y;
    state.Str_ans.clear();

    if (!scanRawText(expression, state.Str_ans)) {
        return failed();
    }
    // The normalized text is kept for the evaluator, brackets and all; the checks reduce a
    // copy of it.
    SmallText normalizedText;
    NormalizeExpression(expression, normalizedText);
    const std::string_view normalized = view(normalizedText);
    if (!checkBracketCounts(normalized, state.Str_ans)) {
        return failed();
    }
    SmallText working;
    working.append(normalized.data(), normalized.size());
    if (!checkBracketGroups(working, state.Str_ans) || !CheckSyntax(view(working), state.Str_ans)) {
        return failed();
    }

    double value = 0;
    EvaluateExpression(normalized, state, state.Str_ans, value);
    if (!state.Str_ans.empty()) {
        return failed();
    }
    state.Str_ans = normalForm(value);
    EvaluateResult result{scientific ? scientificForm(value) : state.Str_ans, Text()};
    Text& line = *result.historyLine;
    line.reserve(expression.size() + 1 + state.Str_ans.size());
    line.append(expression).append("=").append(state.Str_ans);
    return result;
}

} // namespace engcalc
