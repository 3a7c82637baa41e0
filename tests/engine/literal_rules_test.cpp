// The engine's single-pass forms against straightforward versions of the literal rules
// ("search from the start, replace, search again", front insertion into the bracket lists,
// the position adjustment of every later pair, the backward search for operands), on many
// generated inputs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bracket_groups.h"
#include "checked_array.h"
#include "codec.h"
#include "errors.h"
#include "evaluate_request.h"
#include "evaluator.h"
#include "find_brackets.h"
#include "normalize.h"
#include "number_text.h"
#include "operators.h"
#include "small_vector.h"
#include "syntax_check.h"

namespace engcalc {
namespace {

// ---- literal normalization -------------------------------------------------------------

// A copy of `t` with `count` bytes at `i` replaced by `to` (built anew: GCC 12 warns wrongly
// about in-place replacement).
Text spliced(const Text& t, std::size_t i, std::size_t count, std::string_view to) {
    // A count of 0 inserts `to` before index i. The sum i + count may equal the size, which leaves
    // an empty tail; beyond that substr throws.
    return t.substr(0, i) + Text(to) + t.substr(i + count);
}

// A byte with the high bit set leads a two-byte character. At the very end of the text it counts
// as one byte, so stepping by units from a valid index cannot pass t.size().
std::size_t unitAt(const Text& t, std::size_t i) {
    return (static_cast<unsigned char>(t[i]) & 0x80) && i + 1 < t.size() ? 2 : 1;
}

// The first occurrence of `pattern` that starts on a character boundary.
std::size_t findOnBoundary(const Text& t, std::string_view pattern) {
    // Stepping by whole characters keeps a match from starting in a trail byte: in B0 A3 B1 A1 the
    // middle bytes A3 B1 are not a character. Near the end compare() shortens the piece, which
    // then differs from the pattern.
    for (std::size_t i = 0; i < t.size(); i += unitAt(t, i)) {
        if (t.compare(i, pattern.size(), pattern) == 0) {
            return i;
        }
    }
    return Text::npos;
}

// The search restarts at the front after each replacement, so text formed by one replacement is
// found by the next: "PII" becomes "PI", then "P". It ends only if `to` does not bring `from`
// back.
void replaceEvery(Text& t, std::string_view from, std::string_view to) {
    for (std::size_t i; (i = findOnBoundary(t, from)) != Text::npos;) {
        t = spliced(t, i, from.size(), to);
    }
}

// Works in three stages whose order matters: capitals first, since the replacement table lists
// only capitals; then the replacements; last the implicit products, which must see the text with
// blanks and commas already gone.
Text literalNormalize(Text t) {
    for (std::size_t i = 0; i < t.size(); i += unitAt(t, i)) {
        auto& lead = reinterpret_cast<unsigned char&>(t[i]);
        if (lead >= 'a' && lead <= 'z') {
            lead -= 'a' - 'A';
        } else if (unitAt(t, i) == 2) {
            auto& trail = reinterpret_cast<unsigned char&>(t[i + 1]);
            // Code page 936 places the full-width Latin and the Greek small letters 0x20 above
            // their capitals. Changing the trail byte leaves the lead byte alone, so the step to
            // the next character stays right.
            if ((lead == 0xA3 && trail >= 0xE1 && trail <= 0xFA) ||
                (lead == 0xA6 && trail >= 0xC1 && trail <= 0xD8)) {
                trail -= 0x20;
            }
        }
    }
    const Text from =
        cp936("０．１２３４５６７８９（）＋－＊×／÷＾ＡＣＤＥＧＩＬＮＯＰＱＲＳＴＸＹΠ，");
    const std::string_view to = "0.123456789()+-**//^ACDEGILNOPQRSTXYP,";
    // Entry k of `from` is the byte pair at 2k and becomes the single byte to[k]; for k = 2 the
    // pair at 4 and 5, a full-width "1", becomes "1". Both tables must keep the same order and
    // length.
    for (std::size_t k = 0; k < to.size(); ++k) {
        replaceEvery(t, std::string_view(from).substr(2 * k, 2), to.substr(k, 1));
    }
    // The two-byte blank goes before pi is joined and the ASCII blank after it, so "P I" ends as
    // "PI" while the same text with a wide blank ends as "P".
    replaceEvery(t, "\xA1\xA1", "");
    replaceEvery(t, "PI", "P");
    replaceEvery(t, " ", "");
    replaceEvery(t, ",", "");
    const std::string_view number = "0.123456789";
    const std::string_view factor = "XYP(ASCTDRL";
    const auto inSet = [](std::string_view set, char c) {
        return set.find(c) != std::string_view::npos;
    };
    // An inserted "*" lands at position a + 1, and ++a moves onto it, so the checks that follow
    // find no factor there. "2X3" becomes "2*X3" at a = 1 and "2*X*3" at a = 3. The size is read
    // anew in each round because the text grows.
    for (std::size_t a = 1; a < t.size(); ++a) { // a counts from 1: t[a - 1] is the byte at a
        const auto at = [&](std::size_t p) { return t[p - 1]; };
        if (inSet(number, at(a)) && inSet(factor, at(a + 1))) {
            t = spliced(t, a, 0, "*");
            ++a;
        }
        for (char v : {'X', 'Y', 'P', ')'}) {
            if (at(a) == v && (inSet(factor, at(a + 1)) || inSet(number, at(a + 1)))) {
                t = spliced(t, a, 0, "*");
                ++a;
            }
        }
    }
    return t;
}

// Pieces whose two-byte characters have both bytes above 0x80, so that the byte rules and the
// character rules of the implicit products agree.
const std::vector<std::string>& pieces() {
    static const std::vector<std::string> p = [] {
        std::vector<std::string> v;
        for (const char* s : {"0", "1", "2", "9", ".", "x", "X", "y", "Y", "p", "P", "i",
                              "I", "(", ")", "+", "-", "*", "/", "^", "E", "e", "s", "S",
                              "A", "C", "T", "D", "R", "L", "N", "Q", " ", ",", "#", "~"}) {
            v.push_back(s);
        }
        for (const char* s : {"　", "Ｐ", "Ｉ", "ｐ", "ｉ", "（", "）", "１", "．", "×", "÷", "Π",
                              "π", "ｘ", "ｓ", "中", "，", "＊"}) {
            v.push_back(cp936(s));
        }
        return v;
    }();
    return p;
}

// The length counts pieces, not bytes, and may be 0. A piece listed twice in the alphabet is drawn
// twice as often. The seed repeats a run with the same standard library; another library may map
// the random bits to other texts.
Text randomText(std::mt19937& rng, const std::vector<std::string>& alphabet,
                std::size_t maxPieces) {
    std::uniform_int_distribution<std::size_t> length(0, maxPieces);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    Text t;
    for (std::size_t n = length(rng); n > 0; --n) {
        t += alphabet[pick(rng)];
    }
    return t;
}

TEST(LiteralRules, NormalizationMatchesRepeatedSearchAndInsertion) {
    std::mt19937 rng(1);
    for (int i = 0; i < 30000; ++i) {
        // The input is kept because NormalizeExpression rewrites its argument in place, and a
        // failure should show the text as generated.
        const Text input = randomText(rng, pieces(), 24);
        Text fast = input;
        NormalizeExpression(fast);
        ASSERT_EQ(fast, literalNormalize(input)) << toUtf8(input);
    }
}

// ---- literal bracket pairing -------------------------------------------------------------

IntArray literalFindBrackets(std::string_view t) {
    // Open entries, with R = 0, stay at the front, and finished ones gather at the back. For
    // "(())" the lists go from L = 2 1, R = 0 0 to L = 1 2, R = 0 3 and then L = 2 1, R = 3 4.
    std::vector<std::int32_t> L, R;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto p = static_cast<std::int32_t>(i + 1);
        if (t[i] == '(') {
            L.insert(L.begin(), p);
            R.insert(R.begin(), 0);
        } else if (t[i] == ')') {
            // Finished entries have R of at least 1, so a 0 at the front proves that some "(" is
            // still open. That pair moves to the back, which orders finished pairs by their ")".
            if (!L.empty() && R.front() == 0) {
                const std::int32_t l = L.front();
                L.erase(L.begin());
                R.erase(R.begin());
                L.push_back(l);
                R.push_back(p);
            } else {
                L.push_back(0);
                R.push_back(p);
            }
        }
    }
    IntArray out;
    for (auto v : L) {
        out.append(v);
    }
    for (auto v : R) {
        out.append(v);
    }
    return out;
}

// Both brackets are listed twice to make nested and paired groups more frequent in the random
// texts.
const std::vector<std::string> K_bracket_pieces = {"(", ")",   "(", ")", "1", "+", "-", "*",
                                                   "X", "SIN", "E", "2", ".", "^", "#"};

TEST(LiteralRules, BracketPairingMatchesFrontInsertion) {
    std::mt19937 rng(2);
    for (int i = 0; i < 30000; ++i) {
        const Text t = randomText(rng, K_bracket_pieces, 20);
        ASSERT_EQ(FindBrackets(t), literalFindBrackets(t)) << t;
    }
}

// ---- literal check of the bracket groups -------------------------------------------------

bool literalCheckGroups(Text& working, Text& Str_ans) {
    // Pairs come in the order of their ")", so an inner group is checked and reduced to "#" before
    // the group around it. The text must be balanced, since a 0 in L or R would give wrong
    // substring bounds.
    const IntArray pairs = FindBrackets(working);
    const std::size_t n = pairs.length() / 2;
    std::vector<std::int32_t> L(n), R(n);
    for (std::size_t k = 0; k < n; ++k) {
        L[k] = pairs[k];
        R[k] = pairs[n + k];
    }
    for (std::size_t k = 0; k < n; ++k) {
        const auto first = static_cast<std::size_t>(L[k] - 1);
        const auto count = static_cast<std::size_t>(R[k] - L[k] + 1);
        if (const auto checked = CheckSyntax(working.substr(first, count)); !checked) {
            Str_ans.insert(0, checked.fault().text);
            return false;
        }
        working = spliced(working, first, count, "#");
        // Replacing R − L + 1 bytes by one shortens the text by R − L, so later positions right of
        // the group move left. In "((1)+(2))" the first group spans 2 to 4; the second moves from
        // 6–8 to 4–6, and the outer one from 1–9 to 1–7.
        for (std::size_t l = k + 1; l < n; ++l) {
            if (L[k] < L[l]) {
                L[l] -= R[k] - L[k];
            }
            if (R[k] < R[l]) {
                R[l] -= R[k] - L[k];
            }
        }
    }
    return true;
}

// The depth is tested after every character, because ")(" ends at 0 too and yet has no pair.
bool balanced(std::string_view t) {
    int depth = 0;
    for (char c : t) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

TEST(LiteralRules, GroupCheckMatchesReplacementWithPositionAdjustment) {
    std::mt19937 rng(3);
    int passed = 0;
    for (int i = 0; i < 30000; ++i) {
        const Text t = randomText(rng, K_bracket_pieces, 20);
        // Unbalanced texts are skipped: the literal check cuts out substrings by both positions of
        // a pair.
        if (!balanced(t)) {
            continue;
        }
        SmallText fast;
        Text slow = t, slowAns;
        const auto fastChecked = checkBracketGroups(t, fast);
        const bool fastOk = fastChecked.ok();
        const bool slowOk = literalCheckGroups(slow, slowAns);
        ASSERT_EQ(fastOk, slowOk) << t;
        ASSERT_EQ(toUtf8(fastOk ? Text() : fastChecked.fault().text), toUtf8(slowAns)) << t;
        // The reduced texts are compared only on success; after a fault the two sides need agree
        // only on the message.
        if (fastOk) {
            ASSERT_EQ(view(fast), slow) << t;
            ++passed;
        }
    }
    EXPECT_GT(passed, 100); // the generated texts reach the passing path too
}

// ---- literal evaluator -------------------------------------------------------------------

void literalReplaceEvery(Text& t, std::string_view from, std::string_view to) {
    // This search ignores character boundaries, unlike replaceEvery. The patterns passed to it are
    // ASCII, and the generated two-byte characters have no ASCII byte in them.
    for (std::size_t i; (i = t.find(from)) != Text::npos;) {
        t = spliced(t, i, from.size(), to);
    }
}

// Index 0 of the table serves every name that is not one of the seven signs, so functions bind
// tightest with 6. "~" has 5 and "^" 3, hence "-2^2" applies the sign to 2 before the power. "("
// would get 6 as well, so callers test for it first.
unsigned literalPriority(const Text& op) {
    static constexpr unsigned table[8] = {6, 1, 1, 2, 2, 3, 4, 5};
    const std::size_t p = std::string_view("+-*/^E~").find(op);
    return table[op.size() == 1 && p != std::string_view::npos ? p + 1 : 0];
}

// Both lookups are dereferenced without a test, so the name must be one the evaluator has put on
// its operator stack.
Operation literalOperation(const Text& name) {
    if (name.size() == 1) {
        return *operatorFor(name[0]);
    }
    return *functionFor(name);
}

// Rewrites signs, turns the text into postfix form with an operator stack, then computes from left
// to right. In `postfix` a positive entry i means values[i − 1], a negative entry −i means
// operators[i − 1], and 0 marks an operand already used.
void literalEvaluate(std::string_view expression, const CalculatorState& state, Text& Str_ans,
                     double& result) {
    Text w(expression);
    // The closing "#" is a delimiter, so the last operand is taken from `token` like the others.
    // It also makes w[0] valid for an empty expression.
    w += '#';
    // "E" is a delimiter and would cut "DEG" apart; the substitute has no "E" in it.
    literalReplaceEvery(w, "DEG", "DGR");
    // A sign is recognized by what precedes it: the start of the text, "E" or "(". There a minus
    // becomes "~" and a plus disappears, so "-1+(-2E+3)" becomes "~1+(~2E3)#". The remaining "+"
    // and "-" are binary.
    if (w[0] == '-') {
        w[0] = '~';
    }
    literalReplaceEvery(w, "E-", "E~");
    literalReplaceEvery(w, "(-", "(~");
    if (w[0] == '+') {
        w.erase(0, 1);
    }
    literalReplaceEvery(w, "E+", "E");
    literalReplaceEvery(w, "(+", "(");

    const std::string_view delimiters = "+-*/^E~()#";
    const std::string_view functions = "SIN COS TAN ASIN ACOS ATAN DEG RAD LG LN SQRT DGR RAD";
    RealArray values;
    TextArray operators, stack;
    IntArray postfix;
    Text token;
    // The operator is appended before its index is taken, so length() is already its position
    // counted from 1; negating it sets it apart from operands.
    const auto moveTop = [&] {
        operators.append(stack.back());
        postfix.append(-static_cast<std::int32_t>(operators.length()));
        stack.removeLast();
    };
    const auto slot = [&](double v) {
        values.append(v);
        postfix.append(static_cast<std::int32_t>(values.length()));
    };
    for (char c : w) {
        if (delimiters.find(c) == std::string_view::npos) {
            token += c;
            continue;
        }
        // The operand in front of a delimiter enters `postfix` before the delimiter is handled, or
        // an operator could come out ahead of its right operand.
        if (!token.empty()) {
            if (token == "X" || token == "Y") {
                // The variable's text is converted as a whole, sign included: with x = "-1.5" the
                // value −1.5 fills one slot and no "~" operator arises.
                const Text& v = token == "X" ? state.Str_x : state.Str_y;
                if (v.empty()) {
                    Str_ans.insert(0, cp936(token == "X" ? "E：变量x未赋值" : "E：变量y未赋值"));
                    return;
                }
                slot(convertNumber(v));
            } else if (token == "P") {
                slot(3.141592653589793);
            } else if (functions.find(token) != std::string_view::npos) {
                // A function waits on the stack below its "(" and moves out once the group is
                // closed and a later operator or the end of the text pops it.
                stack.append(token);
            } else {
                slot(convertNumber(token));
            }
            token.clear();
        }
        if (c == '(') {
            stack.append("(");
        } else if (c == ')') {
            // The loop relies on a matching "(" being on the stack, which passesChecks has ensured
            // by refusing unpaired brackets.
            while (stack.back() != "(") {
                moveTop();
            }
            stack.removeLast();
        } else if (c != '#') {
            const Text o(1, c);
            // Equal priority does not count as lower, so an equal operator on the stack moves out
            // first and chains group from the left: "2^3^2" is computed as (2^3)^2 = 64.
            if (stack.empty() || stack.back() == "(" ||
                literalPriority(stack.back()) < literalPriority(o)) {
                stack.append(o);
            } else {
                do {
                    moveTop();
                } while (!stack.empty() && stack.back() != "(" &&
                         !(literalPriority(stack.back()) < literalPriority(o)));
                stack.append(o);
            }
        }
    }
    while (!stack.empty()) {
        moveTop();
    }
    for (std::size_t r = 0; r < postfix.length(); ++r) {
        if (postfix[r] > 0) {
            continue;
        }
        const Operation op = literalOperation(operators[static_cast<std::size_t>(-postfix[r] - 1)]);
        std::int32_t found[2] = {0, 0};
        const int needed = isBinary(op) ? 2 : 1;
        int got = 0;
        // The nearest unused operand is the right one, the next the left one. "2-3-4" has the
        // postfix form 1 2 −1 3 −2: the first minus takes slots 2 and 1 and stores −1 in slot 2,
        // the second takes slots 3 and 2 and stores −5 in slot 3.
        for (std::size_t s = r; s-- > 0 && got < needed;) {
            if (postfix[s] > 0) {
                found[got++] = postfix[s];
                postfix[s] = 0;
            }
        }
        if (got < needed) {
            Str_ans.insert(0, cp936("E：操作数不足"));
            return;
        }
        const double right = values[static_cast<std::size_t>(found[0] - 1)];
        const double left = needed == 2 ? values[static_cast<std::size_t>(found[1] - 1)] : 0;
        const auto v = applyOperation(op, left, right, state.Flag_rad != 0);
        if (!v) {
            Str_ans.insert(0, *v.fault().text);
            return;
        }
        values[static_cast<std::size_t>(found[0] - 1)] = v.value();
        // The operator's entry now refers to the slot of its result, so later operators find it as
        // an ordinary operand.
        postfix[r] = found[0];
    }
    // Results go into the slot of the right operand, so the total of an expression ends in the
    // last slot.
    result = values.back();
}

// Everything a caller can observe from one evaluation: the message, the value or the kind of
// exception. Two NaN values count as equal, since == between them is false and would report a
// difference where both sides agree.
struct Outcome {
    Text answer;
    std::optional<double> value;
    std::string thrown;
    bool operator==(const Outcome& o) const {
        const bool sameValue =
            value.has_value() == o.value.has_value() &&
            (!value || *value == *o.value || (std::isnan(*value) && std::isnan(*o.value)));
        return answer == o.answer && sameValue && thrown == o.thrown;
    }
};

// Both evaluators are called through the same signature. A value is recorded only when no message
// was written and nothing was thrown; other exception types pass through and fail the test.
template <typename Evaluate>
Outcome outcomeOf(Evaluate evaluate, const Text& t, const CalculatorState& state) {
    Outcome o;
    double v = 0;
    try {
        evaluate(t, state, o.answer, v);
        if (o.answer.empty()) {
            o.value = v;
        }
    } catch (const ConversionError&) {
        o.thrown = "conversion";
    } catch (const FloatingPointError&) {
        o.thrown = "floating point";
    }
    return o;
}

// The engine's evaluator in the literal evaluator's form.
void engineEvaluate(const Text& t, const CalculatorState& state, Text& Str_ans, double& result) {
    const auto computed = EvaluateExpression(t, state.Str_x, state.Str_y, state.angleUnit());
    if (!computed) {
        Str_ans.insert(0, computed.fault().text);
    } else {
        result = computed.value();
    }
}

// A position 0 marks a bracket without partner and must be refused before the groups are checked.
// What remains after the groups have become "#" is then checked as one more expression.
bool passesChecks(const Text& normalized) {
    const IntArray pairs = FindBrackets(normalized);
    for (auto p : pairs) {
        if (p == 0) {
            return false;
        }
    }
    SmallText working;
    return checkBracketGroups(normalized, working).ok() && CheckSyntax(view(working)).ok();
}

// The empty y sends texts with "y" down the path of the unassigned variable, and the parity of i
// alternates the angle unit. The final count guards against a generator whose texts nearly all
// fail the checks.
TEST(LiteralRules, EvaluatorMatchesTheBackwardOperandSearch) {
    const std::vector<std::string> tokens = {
        "1",   "2",    "0",    "3.5", ".",  "7.", "x",  "y",  "pi", "+",    "-",
        "-",   "*",    "/",    "^",   "E",  "(",  "(",  ")",  ")",  "sin(", "sqrt(",
        "lg(", "deg(", "rad(", "ln(", "e-", "e+", "(-", "E3", "2",  "9"};
    std::mt19937 rng(4);
    CalculatorState state;
    state.Str_x = "-1.5";
    state.Str_y = "";
    int evaluated = 0;
    for (int i = 0; i < 200000; ++i) {
        Text t = randomText(rng, tokens, 12);
        NormalizeExpression(t);
        if (!passesChecks(t)) {
            continue;
        }
        state.Flag_rad = i % 2;
        ++evaluated;
        ASSERT_EQ(outcomeOf(engineEvaluate, t, state), outcomeOf(literalEvaluate, t, state)) << t;
    }
    EXPECT_GT(evaluated, 5000);
}

// ---- literal syntax check ----------------------------------------------------------------

bool literalCheckSyntax(Text t, Text& Str_ans) {
    // The stages below run in a fixed order and the first fault ends the check, so a text with
    // several faults gets the message of the earliest stage. Returning false here lets a stage
    // report and leave in one statement.
    const auto fail = [&](const char* utf8, std::string_view detail = {}) {
        Str_ans.insert(0, cp936(utf8) + Text(detail));
        return false;
    };
    constexpr auto npos = std::string_view::npos;
    const std::string_view structural = "-*+/^0.123456789#";
    // The hyphens around each name force a match of the whole run: "IN" is refused although "SIN"
    // contains it. A run cannot hold a hyphen itself, because "-" is structural.
    const std::string_view names =
        "-SIN-COS-TAN-ASIN-ACOS-ATAN-DEG-RAD-LG-LN-SQRT-DEG-RAD-X-Y-P-E-";
    const std::string_view number = "0.123456789";
    const std::string_view operators = "-+*^/";
    const std::string_view light = "~0.123456789#";
    const std::string_view functions = "SIN COS TAN ASIN ACOS ATAN DEG RAD LG LN SQRT DEG RAD";
    const auto in = [](std::string_view s, std::string_view part) { return s.find(part) != npos; };

    // Only the outer brackets of a group are removed; groups inside it have been replaced by "#"
    // before.
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        if (t.size() == 2) {
            return fail("E：空括号");
        }
        t = t.substr(1, t.size() - 2);
    }
    Text run;
    // The extra round at i == t.size() closes a run that reaches the end of the text. This stage
    // also refuses a typed "~" or blank, so a later "~" comes from sign rewriting.
    for (std::size_t i = 0; i <= t.size(); i += i < t.size() ? unitAt(t, i) : 1) {
        if (i < t.size() && !(unitAt(t, i) == 1 && in(structural, t.substr(i, 1)))) {
            run += t.substr(i, unitAt(t, i));
        } else if (!run.empty()) {
            if (!in(names, "-" + run + "-")) {
                return fail("E：无法识别", run);
            }
            run.clear();
        }
    }
    Text digits;
    // "#" ends a run of digits as letters and operators do. Two points in one run are a fault that
    // names the run, as in "1.2.3".
    for (std::size_t i = 0; i <= t.size(); ++i) {
        if (i < t.size() && in(number, t.substr(i, 1))) {
            digits += t[i];
            continue;
        }
        if (std::count(digits.begin(), digits.end(), '.') > 1) {
            return fail("E：", digits);
        }
        digits.clear();
    }
    // Only one leading sign is taken here. In "+*2" the plus is dropped and "*" is left in front,
    // which the term loop reports as consecutive operators.
    if (!t.empty() && in(operators, t.substr(0, 1))) {
        if (t[0] == '-') {
            t[0] = '~';
        } else if (t[0] == '+') {
            t.erase(0, 1);
            if (t.empty()) {
                return fail("E：“+”不能独立使用");
            }
        } else {
            return fail("E：缺操作数");
        }
    }
    // A lone "-" is already "~" at this point, so it escapes this test and gets its own message
    // below.
    if (!t.empty() && in(operators, t.substr(t.size() - 1))) {
        return fail("E：末位缺操作数");
    }
    if (!t.empty() && t.back() == '~') {
        return fail("E：“-”不能独立使用");
    }
    // Hiding the sign of an exponent keeps "2E-3" in one piece when terms are split at operators.
    // The test after it refuses a bracket group as mantissa or exponent, such as "#E3".
    literalReplaceEvery(t, "E-", "E~");
    literalReplaceEvery(t, "E+", "E");
    if (in(t, "#E") || in(t, "E#") || in(t, "E~#")) {
        return fail("E：尾数和幂必须常数");
    }
    // The added "+" closes the last term and the blank ends the loop; no other blank can occur,
    // since the name stage refuses it.
    t += "+ ";
    Text s;
    for (char c : t) {
        if (c == ' ') {
            return true;
        }
        if (!in(operators, Text(1, c))) {
            s += c;
            continue;
        }
        // m is the length of the term and h the number of its characters outside `light`. They
        // select the branch: "X" has h = m = 1, "12" has h = 0, "2E3" has h = 1 and "SIN#" has h =
        // 3 with m = 4.
        const std::size_t m = s.size();
        const auto h = static_cast<std::size_t>(
            std::count_if(s.begin(), s.end(), [&](char b) { return !in(light, Text(1, b)); }));
        if (m == 0) {
            return fail("E：运算符连续");
        }
        if (h == m) {
            if (s == "X" || s == "Y" || s == "P") {
            } else if (s == "E") {
                return fail("E：E不能单独使用");
            } else if (in(functions, s)) {
                return fail("E：函数缺参数");
            } else {
                // Joined names arise when "E+" loses its plus: "E+X" passes the name stage as two
                // names and arrives here as "EX".
                return fail("E：未知变量", s);
            }
        } else if (h == 0) {
            // A group must stand alone or behind a single "~"; "##" and "2#" are two operands
            // without an operator.
            if (!((!in(s, "~") && !in(s, "#")) || (s[0] == '~' && !in(s, "#")) || s == "#" ||
                  s == "~#")) {
                return fail("E：未知错误");
            }
        } else if (h == 1) {
            if (s == "~X" || s == "~Y" || s == "~P") {
            } else if (in(s, "E") && !in(s, "#")) {
                // v is the position of "E" counted from 1, so v == 1 means that nothing precedes
                // it ("E3") and v == m that nothing follows ("2E").
                const std::size_t v = s.find('E') + 1;
                if (v == 1) {
                    return fail("E：E缺尾数");
                }
                if (v == m) {
                    return fail("E：E缺幂次");
                }
                if (in(s.substr(v), ".")) {
                    return fail("E：幂非整数");
                }
            } else {
                return fail("E：未知字符");
            }
        } else {
            // With two or more letters the term must be a function applied to a group, "SIN#" or
            // "~SIN#"; the substrings cut off the "#" and the sign.
            const bool plain = s.back() == '#' && in(functions, s.substr(0, m - 1));
            const bool negated =
                s[0] == '~' && s.back() == '#' && in(functions, s.substr(1, m - 2));
            if (!plain && !negated) {
                return fail("E：未知错误");
            }
        }
        s.clear();
    }
    return true;
}

TEST(LiteralRules, SyntaxCheckMatchesTheStagesOnACopy) {
    const std::vector<std::string> pieces = {
        "1", "2", "0", ".", "E",   "E",  "-",    "-",   "+",   "+",  "*", "/",   "^", "#",
        "~", "X", "Y", "P", "SIN", "LG", "SQRT", "DEG", "DGR", "IN", "S", "N C", "Q", cp936("中")};
    std::mt19937 rng(5);
    int passed = 0;
    std::vector<Text> errors;
    for (int i = 0; i < 100000; ++i) {
        Text t = randomText(rng, pieces, 8);
        // Every third text gets outer brackets, to reach the stage that strips them and the empty
        // group.
        if (i % 3 == 0) {
            t = "(" + t + ")";
        }
        Text slowAns;
        const auto fastChecked = CheckSyntax(t);
        const bool fastOk = fastChecked.ok();
        const Text fastAns = fastOk ? Text() : fastChecked.fault().text;
        ASSERT_EQ(fastOk, literalCheckSyntax(t, slowAns)) << toUtf8(t);
        ASSERT_EQ(toUtf8(fastAns), toUtf8(slowAns)) << toUtf8(t);
        passed += fastOk;
        if (!fastOk && std::find(errors.begin(), errors.end(), fastAns) == errors.end()) {
            errors.push_back(fastAns);
        }
    }
    // The generated texts reach the passing path and the faults of every stage.
    EXPECT_GT(passed, 1000);
    // Distinct texts are counted, and some messages include the offending part, so different
    // unknown names count separately.
    EXPECT_GE(errors.size(), 30u);
}

// ---- bracket counts of the request -------------------------------------------------------

TEST(LiteralRules, RequestBracketCountsMatchThePairing) {
    const std::vector<std::string> pieces = {"(", ")", "(", ")", "1", "+", "2", " "};
    std::mt19937 rng(6);
    for (int i = 0; i < 20000; ++i) {
        const Text typed = randomText(rng, pieces, 16);
        if (typed.empty()) {
            continue;
        }
        Text normalized = typed;
        NormalizeExpression(normalized);
        // The expected counts come from the normalized text, while the request below receives the
        // text as typed.
        const IntArray pairs = FindBrackets(normalized);
        const std::size_t n = pairs.length() / 2;
        int withoutLeft = 0, withoutRight = 0;
        for (std::size_t k = 0; k < n; ++k) {
            // A 0 in the first half is a ")" without partner, one in the second half a "(" never
            // closed.
            withoutLeft += pairs[k] == 0;
            withoutRight += pairs[n + k] == 0;
        }
        // Missing left brackets take precedence: ")(" lacks one of each, but only the ")" is
        // reported.
        const std::string expected =
            withoutLeft != 0    ? "E：" + std::to_string(withoutLeft) + "个“)”未闭合"
            : withoutRight != 0 ? "E：" + std::to_string(withoutRight) + "个“(”未闭合"
                                : "";
        RequestState state;
        const std::string shown = toUtf8(EvaluateRequest(state, typed, "", "", false)->shown);
        // With all brackets paired the request may show a value or another fault, so only the
        // absence of the bracket message is checked.
        if (expected.empty()) {
            EXPECT_EQ(shown.find("未闭合"), std::string::npos) << typed;
        } else {
            EXPECT_EQ(shown, expected) << typed;
        }
    }
}

} // namespace
} // namespace engcalc
