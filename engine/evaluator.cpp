#include "evaluator.h"

#include <cstdint>
#include <optional>

#include "byte_set.h"
#include "codec.h"
#include "number_text.h"
#include "operators.h"
#include "small_vector.h"

namespace engcalc {
namespace {

struct Messages {
    Text xUnassigned = cp936("E：变量x未赋值");
    Text yUnassigned = cp936("E：变量y未赋值");
    Text tooFewOperands = cp936("E：操作数不足");
};

const Messages& messages() {
    static const Messages m;
    return m;
}

constexpr ByteSet K_delimiters("+-*/^E~()#");

// A minus is unary at the start, after "(" and after "E"; a plus there is dropped, also when
// dropping one brings the "E" or "(" next to another plus. The end mark "#" closes the text.
void rewriteSigns(std::string_view expression, SmallText& t) {
    t.append(expression.data(), expression.size());
    t.push_back('#');
    char* w = t.data();
    const std::size_t size = t.size();
    for (std::size_t i = 0; i + 2 < size; ++i) {
        if (w[i] == 'D' && w[i + 1] == 'E' && w[i + 2] == 'G') {
            w[i + 1] = 'G';
            w[i + 2] = 'R';
        }
    }
    if (w[0] == '-') {
        w[0] = '~';
    }
    for (std::size_t i = 1; i < size; ++i) {
        if (w[i] == '-' && (w[i - 1] == 'E' || w[i - 1] == '(')) {
            w[i] = '~';
        }
    }
    const std::size_t first = w[0] == '+' ? 1 : 0;
    // Every "E+" goes first, then every "(+" of what is left: two filters in a row.
    char lastAfterE = 0;  // the last byte the "E+" rule kept
    std::size_t kept = 0; // bytes both rules kept, compacted to the front
    for (std::size_t i = first; i < size; ++i) {
        const char c = w[i];
        if (c == '+' && lastAfterE == 'E') {
            continue;
        }
        lastAfterE = c;
        if (c == '+' && kept > 0 && w[kept - 1] == '(') {
            continue;
        }
        w[kept++] = c;
    }
    t.resize(kept);
}

// Every function name begins with a letter; a number never does.
bool startsWithLetter(std::string_view token) {
    return token[0] >= 'A' && token[0] <= 'Z';
}

// What waits on the operator stack: a bracket barrier or an operation.
struct Pending {
    bool bracket;
    Operation op;
};

unsigned priority(Operation op) {
    switch (op) {
    case Operation::Add:
    case Operation::Subtract:
        return 1;
    case Operation::Multiply:
    case Operation::Divide:
        return 2;
    case Operation::Power:
        return 3;
    case Operation::Exponent:
        return 4;
    case Operation::Negate:
        return 5;
    default:
        return 6; // a function name
    }
}

// A postfix entry: a value slot, or an operation.
struct Entry {
    bool operand;
    std::uint32_t slot;
    Operation op;
};

// The variable's value, converted once for all its uses in the expression.
class Variable {
public:
    explicit Variable(const Text& text) : text_(text) {}
    bool empty() const { return text_.empty(); }
    double value() {
        if (!value_) {
            value_ = convertNumber(text_);
        }
        return *value_;
    }

private:
    const Text& text_;
    std::optional<double> value_;
};

} // namespace

void EvaluateExpression(std::string_view expression, const CalculatorState& state, Text& Str_ans,
                        double& result) {
    const Messages& m = messages();
    SmallText rewritten;
    rewriteSigns(expression, rewritten);
    const std::string_view w = view(rewritten);
    Variable x(state.Str_x), y(state.Str_y);

    SmallVector<double, 64> values;
    SmallVector<Entry, 128> postfix;
    SmallVector<Pending, 64> stack;
    // Every token and every operator takes at least one byte, and every token ends at a
    // delimiter: long expressions get their lists at once instead of growing them.
    postfix.reserve(w.size());
    values.reserve(w.size() / 2 + 1);
    const auto pushValue = [&](double v) {
        values.push_back(v);
        postfix.push_back({true, static_cast<std::uint32_t>(values.size() - 1), {}});
    };
    const auto moveTop = [&] {
        postfix.push_back({false, 0, stack.back().op});
        stack.pop_back();
    };

    std::size_t tokenStart = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const char c = w[i];
        if (!K_delimiters.contains(c)) {
            continue;
        }
        const std::string_view token = w.substr(tokenStart, i - tokenStart);
        tokenStart = i + 1;
        if (!token.empty()) {
            const bool single = token.size() == 1;
            if (single && (token[0] == 'X' || token[0] == 'Y')) {
                const bool isX = token[0] == 'X';
                Variable& v = isX ? x : y;
                if (v.empty()) {
                    Str_ans.insert(0, isX ? m.xUnassigned : m.yUnassigned);
                    return;
                }
                pushValue(v.value());
            } else if (single && token[0] == 'P') {
                pushValue(K_pi);
            } else if (const auto f = startsWithLetter(token) ? functionFor(token) : std::nullopt) {
                stack.push_back({false, *f});
            } else {
                pushValue(convertNumber(token));
            }
        }
        if (c == '(') {
            stack.push_back({true, {}});
        } else if (c == ')') {
            while (!stack.empty() && !stack.back().bracket) {
                moveTop();
            }
            if (!stack.empty()) {
                stack.pop_back();
            }
        } else if (const auto op = operatorFor(c)) {
            const unsigned p = priority(*op);
            while (!stack.empty() && !stack.back().bracket && !(priority(stack.back().op) < p)) {
                moveTop();
            }
            stack.push_back({false, *op});
        }
    }
    while (!stack.empty()) {
        // A "(" left over can only come from an unchecked text; it is no operation.
        if (stack.back().bracket) {
            stack.pop_back();
        } else {
            moveTop();
        }
    }

    // The live operands are those not yet consumed, the nearest to the current entry on top.
    SmallVector<std::uint32_t, 64> live;
    for (const Entry& e : postfix) {
        if (e.operand) {
            live.push_back(e.slot);
            continue;
        }
        const std::size_t needed = isBinary(e.op) ? 2 : 1;
        if (live.size() < needed) {
            Str_ans.insert(0, m.tooFewOperands);
            return;
        }
        const std::uint32_t right = live.back();
        live.pop_back();
        double left = 0;
        if (needed == 2) {
            left = values[live.back()];
            live.pop_back();
        }
        const auto r = applyOperation(e.op, left, values[right], state.Flag_rad != 0, Str_ans);
        if (!r) {
            return;
        }
        values[right] = *r;
        live.push_back(right);
    }
    if (values.empty()) {
        Str_ans.insert(0, m.tooFewOperands);
        return;
    }
    result = values.back();
}

} // namespace engcalc
