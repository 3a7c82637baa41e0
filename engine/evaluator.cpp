#include "evaluator.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "byte_set.h"
#include "codec.h"
#include "function_names.h"
#include "number_text.h"
#include "operators.h"
#include "small_vector.h"

namespace engcalc {
namespace {

struct Messages {
    Text xUnassigned = errorText("变量x未赋值");
    Text yUnassigned = errorText("变量y未赋值");
    Text tooFewOperands = errorText("操作数不足");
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
    // A name holding the exponent letter is read under its evaluator name.
    constexpr const FunctionName& deg = functionRow(Operation::Dgr);
    static_assert(deg.name.size() == 3 && deg.evaluated.size() == 3);
    for (std::size_t i = 0; i + 2 < size; ++i) {
        if (w[i] == deg.name[0] && w[i + 1] == deg.name[1] && w[i + 2] == deg.name[2]) {
            w[i + 1] = deg.evaluated[1];
            w[i + 2] = deg.evaluated[2];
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

// The expression in postfix order: the operands' values in their slots and the entries that
// refer to them.
struct Postfix {
    SmallVector<double, 64> values;
    SmallVector<Entry, 128> entries;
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

// The shunting-yard pass: operands go straight to the postfix list, operations wait on a stack
// until an operation of lower priority, a ")" or the end moves them on.
class PostfixBuilder {
public:
    PostfixBuilder(const Text& x, const Text& y, std::size_t length, Postfix& out)
        : x_(x), y_(y), out_(out) {
        // Every token and every operator takes at least one byte, and every token ends at a
        // delimiter: long expressions get their lists at once instead of growing them.
        out_.entries.reserve(length);
        out_.values.reserve(length / 2 + 1);
    }

    // A number, a variable, "P" or a function name; an unassigned variable is a fault, answered
    // by its error text (nothing for a token taken).
    const Text* addToken(std::string_view token) {
        const bool single = token.size() == 1;
        if (single && (token[0] == 'X' || token[0] == 'Y')) {
            const bool isX = token[0] == 'X';
            Variable& v = isX ? x_ : y_;
            if (v.empty()) {
                return isX ? &messages().xUnassigned : &messages().yUnassigned;
            }
            addValue(v.value());
        } else if (single && token[0] == 'P') {
            addValue(K_pi);
        } else if (const auto f = startsWithLetter(token) ? functionFor(token) : std::nullopt) {
            stack_.push_back({false, *f});
        } else {
            addValue(convertNumber(token));
        }
        return nullptr;
    }

    // "(", ")" or an operator symbol; the end mark "#" adds nothing.
    void addDelimiter(char c) {
        if (c == '(') {
            stack_.push_back({true, {}});
        } else if (c == ')') {
            while (!stack_.empty() && !stack_.back().bracket) {
                moveTop();
            }
            if (!stack_.empty()) {
                stack_.pop_back();
            }
        } else if (const auto op = operatorFor(c)) {
            const unsigned p = priority(*op);
            while (!stack_.empty() && !stack_.back().bracket && !(priority(stack_.back().op) < p)) {
                moveTop();
            }
            stack_.push_back({false, *op});
        }
    }

    // Moves every operation still waiting to the list.
    void finish() {
        while (!stack_.empty()) {
            // A "(" left over can only come from an unchecked text; it is no operation.
            if (stack_.back().bracket) {
                stack_.pop_back();
            } else {
                moveTop();
            }
        }
    }

private:
    void addValue(double v) {
        out_.values.push_back(v);
        out_.entries.push_back({true, static_cast<std::uint32_t>(out_.values.size() - 1), {}});
    }
    void moveTop() {
        out_.entries.push_back({false, 0, stack_.back().op});
        stack_.pop_back();
    }

    Variable x_, y_;
    Postfix& out_;
    SmallVector<Pending, 64> stack_;
};

// The position from 1 in `expression` of its first variable token whose text is empty. The
// sign rewrite only drops a "+" next to another delimiter, so the expression holds the tokens
// the evaluator met, in the same order.
std::size_t firstUnassignedAt(std::string_view expression, const Text& x, const Text& y) {
    std::size_t tokenStart = 0;
    for (std::size_t i = 0; i <= expression.size(); ++i) {
        if (i < expression.size() && !K_delimiters.contains(expression[i])) {
            continue;
        }
        if (i == tokenStart + 1) {
            const char c = expression[tokenStart];
            if ((c == 'X' && x.empty()) || (c == 'Y' && y.empty())) {
                return tokenStart + 1;
            }
        }
        tokenStart = i + 1;
    }
    return 0;
}

// The sign-rewritten text in postfix order: every token ends at a delimiter.
Check<> toPostfix(std::string_view rewritten, const Text& x, const Text& y, Postfix& postfix) {
    PostfixBuilder builder(x, y, rewritten.size(), postfix);
    std::size_t tokenStart = 0;
    for (std::size_t i = 0; i < rewritten.size(); ++i) {
        const char c = rewritten[i];
        if (!K_delimiters.contains(c)) {
            continue;
        }
        const std::string_view token = rewritten.substr(tokenStart, i - tokenStart);
        tokenStart = i + 1;
        if (!token.empty()) {
            if (const Text* unassigned = builder.addToken(token)) {
                return Fault(*unassigned);
            }
        }
        builder.addDelimiter(c);
    }
    builder.finish();
    return Passed{};
}

// Runs the postfix list; each result takes the slot of its right operand. The live operands
// are those not yet consumed, the nearest to the current entry on top.
Outcome<double> evaluatePostfix(Postfix& postfix, bool radians) {
    auto& values = postfix.values;
    SmallVector<std::uint32_t, 64> live;
    for (const Entry& e : postfix.entries) {
        if (e.operand) {
            live.push_back(e.slot);
            continue;
        }
        const std::size_t needed = isBinary(e.op) ? 2 : 1;
        if (live.size() < needed) {
            return Fault(messages().tooFewOperands);
        }
        const std::uint32_t right = live.back();
        live.pop_back();
        double left = 0;
        if (needed == 2) {
            left = values[live.back()];
            live.pop_back();
        }
        const Outcome<double, OperationFault> r =
            applyOperation(e.op, left, values[right], radians);
        if (!r) {
            return Fault(*r.fault().text);
        }
        values[right] = r.value();
        live.push_back(right);
    }
    if (values.empty()) {
        return Fault(messages().tooFewOperands);
    }
    return values.back();
}

} // namespace

Outcome<double> EvaluateExpression(std::string_view expression, const Text& x, const Text& y,
                                   AngleUnit unit) {
    SmallText rewritten;
    rewriteSigns(expression, rewritten);
    Postfix postfix;
    if (Check<> built = toPostfix(view(rewritten), x, y, postfix); !built) {
        built.fault().position = firstUnassignedAt(expression, x, y);
        return std::move(built).fault();
    }
    return evaluatePostfix(postfix, unit == AngleUnit::Radians);
}

} // namespace engcalc
