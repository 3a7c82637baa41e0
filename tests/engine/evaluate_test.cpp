#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "codec.h"
#include "evaluate.h"
#include "evaluate_request.h"
#include "function_names.h"
#include "math_constants.h"
#include "normalize.h"
#include "number_text.h"

namespace engcalc {
namespace {

Outcome<double> evaluateTyped(const char* expression, const char* x = "", const char* y = "",
                              AngleUnit unit = AngleUnit::Degrees) {
    return evaluate(cp936(expression), cp936(x), cp936(y), unit);
}

TEST(Evaluate, AnswersWithTheNumber) {
    const struct {
        const char* expression;
        const char* x;
        const char* y;
        AngleUnit unit;
        double expected;
    } cases[] = {
        {"2x+y", "3", "4", AngleUnit::Degrees, 10},
        {"（１＋２）×x", "-1.5", "", AngleUnit::Degrees, -4.5},
        {"asin(1)", "", "", AngleUnit::Degrees, 90},
        {"asin(1)", "", "", AngleUnit::Radians, K_pi / 2},
        {"cos(pi)", "", "", AngleUnit::Radians, -1},
        {"2E-3*y", "", "1000", AngleUnit::Degrees, 2},
    };
    for (const auto& c : cases) {
        const Outcome<double> r = evaluateTyped(c.expression, c.x, c.y, c.unit);
        ASSERT_TRUE(r.ok()) << c.expression << " " << toUtf8(r.fault().text);
        EXPECT_DOUBLE_EQ(r.value(), c.expected) << c.expression;
    }
}

// What the arithmetic cannot hold is a fault like any other, never an exception: a window that
// asks for a number names its field, where the calculator's "=" opens its report.
TEST(Evaluate, TheArithmeticsFailuresAreFaults) {
    const struct {
        const char* expression;
        const char* fault;
    } cases[] = {
        {"1E308*10", "E：浮点运算溢出"},
        {"10^400-10^400", "E：无效的浮点运算"},
        {"1E308+1E308", "E：浮点运算溢出"},
    };
    for (const auto& c : cases) {
        Outcome<double> r = Fault(Text());
        EXPECT_NO_THROW(r = evaluateTyped(c.expression)) << c.expression;
        ASSERT_FALSE(r.ok()) << c.expression;
        EXPECT_EQ(toUtf8(r.fault().text), c.fault) << c.expression;
    }
}

// The window's request is the numeric entry formatted: the same value in the normal form, the
// same error text, for values, faults of every stage and the angle unit.
TEST(Evaluate, TheRequestShowsWhatTheEntryAnswers) {
    const char* expressions[] = {"2+3*4", "sin(30)+x", "1/0",     "sqrt(-y)", "1~2",
                                 "(1+2",  "3**4",      "2x(y-1)", "lg(0)",    "x+y",
                                 "pi/3",  "1E400",     "asin(2)", "tan(45)",  "1.2.3"};
    for (const char* e : expressions) {
        for (const AngleUnit unit : {AngleUnit::Degrees, AngleUnit::Radians}) {
            const Outcome<double> r = evaluateTyped(e, "0.5", "2", unit);
            RequestState state;
            state.Flag_rad = unit == AngleUnit::Radians ? 1 : 0;
            const auto request = EvaluateRequest(state, cp936(e), "0.5", "2", false);
            ASSERT_TRUE(request.has_value()) << e;
            EXPECT_EQ(toUtf8(request->shown),
                      toUtf8(r.ok() ? normalForm(r.value()) : r.fault().text))
                << e;
            EXPECT_EQ(request->historyLine.has_value(), r.ok()) << e;
        }
    }
}

TEST(Evaluate, VariableTextsAreCheckedFirst) {
    const Outcome<double> r = evaluateTyped("1/0", "1x", "");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(toUtf8(r.fault().text), "E：自定义变量无效");
    EXPECT_EQ(r.fault().position, 0u);
    const Outcome<double> unassigned = evaluateTyped("x+y", "1", "");
    ASSERT_FALSE(unassigned.ok());
    EXPECT_EQ(toUtf8(unassigned.fault().text), "E：变量y未赋值");
}

// Positions count bytes from 1 in the normalized expression; `at` is the text found there.
TEST(Evaluate, FaultsOfTheChecksSayWhereTheExpressionWentWrong) {
    const struct {
        const char* typed;
        const char* error;
        std::size_t position;
        const char* at;
    } cases[] = {
        {"1+2)", "E：1个“)”未闭合", 4, ")"},
        {"(1+(2", "E：2个“(”未闭合", 1, "(1"},
        {"1+(2)+(3", "E：1个“(”未闭合", 7, "(3"},
        {"1+abc", "E：无法识别ABC", 3, "ABC"},
        {"2*(3+foo)", "E：无法识别FOO", 6, "FOO"},
        {"(1)+(2+)", "E：末位缺操作数", 7, "+)"},
        {"1.2.3+1", "E：1.2.3", 1, "1.2.3"},
        {"3**4", "E：运算符连续", 3, "*4"},
        {"sqrt(1)+sin", "E：函数缺参数", 9, "SIN"},
        {"2E+3+*4", "E：运算符连续", 6, "*4"},
        {"2E(3)", "E：尾数和幂必须常数", 3, "(3)"},
        {"+*3", "E：运算符连续", 2, "*3"},
        {"1+()", "E：空括号", 3, "()"},
        {"(2*(1+ +))", "E：末位缺操作数", 7, "+)"},
        {"4,5 * -", "E：末位缺操作数", 4, "-"},
        {"2x+sin(+y)", "E：变量y未赋值", 10, "Y)"},
        {"x*(+2)-y^x", "E：变量y未赋值", 8, "Y^"},
        {"+2E+3*y", "E：变量y未赋值", 7, "Y"},
    };
    for (const auto& c : cases) {
        const Outcome<double> r = evaluateTyped(c.typed, "1");
        ASSERT_FALSE(r.ok()) << c.typed;
        EXPECT_EQ(toUtf8(r.fault().text), c.error) << c.typed;
        EXPECT_EQ(r.fault().position, c.position) << c.typed;
        Text normalized = cp936(c.typed);
        NormalizeExpression(normalized);
        ASSERT_GE(normalized.size(), c.position) << c.typed;
        EXPECT_EQ(normalized.compare(c.position - 1, std::string(c.at).size(), c.at), 0)
            << c.typed << " normalized «" << normalized << "»";
    }
}

// Faults without a place in the normalized text: the typed text's reserved symbols and the
// operations without a value.
TEST(Evaluate, FaultsWithoutAPlaceHaveNoPosition) {
    for (const char* e : {"1/0", "sqrt(0-4)", "1~2", "3&4", "p2"}) {
        const Outcome<double> r = evaluateTyped(e);
        ASSERT_FALSE(r.ok()) << e;
        EXPECT_EQ(r.fault().position, 0u) << e;
    }
}

// Each listed function passes the syntax check under its name, reaches its operation in the
// evaluator and computes what its operation computes.
TEST(Evaluate, EveryListedFunctionIsKnownToTheCheckAndTheEvaluator) {
    for (const FunctionName& f : K_functions) {
        ASSERT_EQ(functionFor(f.evaluated), f.op) << f.name;
        const Outcome<double> r = evaluate(Text(f.name) + "(0.5)", "", "", AngleUnit::Radians);
        ASSERT_TRUE(r.ok()) << f.name << " " << toUtf8(r.fault().text);
        const Outcome<double, OperationFault> direct = applyOperation(f.op, 0, 0.5, true);
        ASSERT_TRUE(direct.ok()) << f.name;
        EXPECT_EQ(r.value(), direct.value()) << f.name;
    }
}

} // namespace
} // namespace engcalc
