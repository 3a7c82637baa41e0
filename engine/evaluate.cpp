#include "evaluate.h"

#include <string>
#include <string_view>
#include <utility>

#include "bracket_groups.h"
#include "byte_set.h"
#include "char_units.h"
#include "codec.h"
#include "errors.h"
#include "evaluator.h"
#include "normalize.h"
#include "number_text.h"
#include "small_vector.h"
#include "syntax_check.h"

namespace engcalc {
namespace {

struct Messages {
    Text invalidVariable = errorText("自定义变量无效");
    Text invalidSymbol = errorText("无效符号：");
    Text ampersand = errorText("无效符号：&&");
    Text trailingP = errorText("无效符号：P");
    Text unknownP = errorText("无法识别P");
    Text errorMark{K_error_mark};
    Text unclosedRight = cp936("个“)”未闭合");
    Text unclosedLeft = cp936("个“(”未闭合");
};

const Messages& messages() {
    static const Messages m;
    return m;
}

constexpr ByteSet K_reserved_symbols("~#!$%");

// The symbols the engine keeps for itself and a "P" that is not the start of "PI". The second
// byte of a two-byte character is part of that character, not a symbol. These faults are
// found in the text as typed, before it has a normalized form, so they carry no position.
Check<> scanRawText(std::string_view t) {
    const Messages& m = messages();
    for (std::size_t i = 0; i < t.size(); i += unitLength(t, i)) {
        const char c = t[i];
        if (!isAsciiUnit(t, i)) {
            continue;
        }
        if (K_reserved_symbols.contains(c)) {
            return Fault(m.invalidSymbol + c);
        }
        if (c == '&') {
            return Fault(m.ampersand);
        }
        if (c == 'P' || c == 'p') {
            if (i + 1 == t.size()) {
                return Fault(m.trailingP);
            }
            if (t[i + 1] != 'I' && t[i + 1] != 'i') {
                return Fault(m.unknownP);
            }
        }
    }
    return Passed{};
}

// The pairs without "(" and the pairs without ")" of the bracket pairing, counted as it would
// list them: a ")" met with no "(" open has no partner, and every "(" still open at the end
// is never closed. The fault is placed at the first ")" without a partner, or at the first
// "(" never closed: places looked for only after a fault, so the count stays one plain pass.
Check<> checkBracketCounts(std::string_view working) {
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
    if (withoutLeft == 0 && open == 0) {
        return Passed{};
    }
    std::size_t firstWithoutLeft = 0, outermostOpen = 0;
    long depth = 0;
    for (std::size_t i = 0; i < working.size(); ++i) {
        if (working[i] == '(') {
            if (depth++ == 0) {
                outermostOpen = i;
            }
        } else if (working[i] == ')') {
            if (depth == 0) {
                firstWithoutLeft = i;
                break;
            }
            --depth;
        }
    }
    if (withoutLeft != 0) {
        return Fault(messages().errorMark + std::to_string(withoutLeft) + messages().unclosedRight,
                     firstWithoutLeft + 1);
    }
    return Fault(messages().errorMark + std::to_string(open) + messages().unclosedLeft,
                 outermostOpen + 1);
}

// The checks in their order, on the normalized text.
Check<> checkNormalized(std::string_view normalized) {
    if (Check<> counts = checkBracketCounts(normalized); !counts) {
        return counts;
    }
    // The checks reduce a copy; the evaluator takes the normalized text, brackets and all.
    SmallText working;
    if (Check<> groups = checkBracketGroups(normalized, working); !groups) {
        return groups;
    }
    Check<> syntax = CheckSyntax(view(working));
    if (!syntax.ok() && syntax.fault().position != 0) {
        syntax.fault().position = positionBeforeReduction(normalized, syntax.fault().position);
    }
    return syntax;
}

} // namespace

Check<> checkVariables(const Text& x, const Text& y) {
    if (!IsNumberText(x) || !IsNumberText(y)) {
        return Fault(messages().invalidVariable);
    }
    return Passed{};
}

Outcome<double> evaluateChecked(const Text& expression, const Text& x, const Text& y,
                                AngleUnit unit) {
    if (Check<> raw = scanRawText(expression); !raw) {
        return std::move(raw).fault();
    }
    SmallText normalizedText;
    NormalizeExpression(expression, normalizedText);
    const std::string_view normalized = view(normalizedText);
    if (Check<> checked = checkNormalized(normalized); !checked) {
        return std::move(checked).fault();
    }
    return EvaluateExpression(normalized, x, y, unit);
}

Outcome<double> evaluate(const Text& expression, const Text& x, const Text& y, AngleUnit unit) {
    if (Check<> variables = checkVariables(x, y); !variables) {
        return std::move(variables).fault();
    }
    try {
        return evaluateChecked(expression, x, y, unit);
    } catch (const ConversionError&) {
        // A run of digits that passed the number check and lies beyond the range of reals.
        return Fault(errorText("数值超出范围"));
    } catch (const FloatingPointError& e) {
        return Fault(errorText(e.what()));
    }
}

} // namespace engcalc
