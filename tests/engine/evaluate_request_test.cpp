#include <gtest/gtest.h>

#include <string>

#include "codec.h"
#include "errors.h"
#include "evaluate_request.h"

namespace engcalc {
namespace {

struct Case {
    const char* expression; // UTF-8, as typed
    const char* shown;      // UTF-8
    const char* x = "";
    const char* y = "";
    bool radians = false;
};

std::string shownFor(const Case& c, RequestState& state) {
    state.Flag_rad = c.radians ? 1 : 0;
    const auto result = EvaluateRequest(state, cp936(c.expression), cp936(c.x), cp936(c.y), false);
    return result ? toUtf8(result->shown) : "<nothing>";
}

void expectShown(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        RequestState state;
        EXPECT_EQ(shownFor(c, state), c.shown)
            << "expression «" << c.expression << "» x «" << c.x << "» y «" << c.y << "»";
    }
}

TEST(EvaluateRequest, ComputesValuesInTheNormalForm) {
    expectShown({
        {"2+3*4", "14"},
        {"(2+3)*4", "20"},
        {"2^3^2", "64"},
        {"-2^2", "4"},
        {"2^(-2)", "0.25"},
        {"2E3", "2000"},
        {"2E-3", "0.002"},
        {"1.5E+2", "150"},
        {"2E3^2", "4000000"},
        {"2^3E2", "2.03703597633449E90"},
        {"-2E2", "-200"},
        {"-x", "-3", "3"},
        {"x*y", "-3", "1.5", "-2"},
        {"2x3", "6", "1"},
        {"3(x+1)(x-1)", "9", "2"},
        {"pi", "3.14159265358979"},
        {"2pi", "6.28318530717959"},
        {"ＰＩ", "3.14159265358979"},
        {"Π*2", "6.28318530717959"},
        {"π", "3.14159265358979"},
        {"（１＋２）＾２", "9"},
        {"3×4÷2", "6"},
        {"ｓｉｎ（３０）", "0.5"},
        {"1 000,5", "10005"},
        {"1，000", "1000"},
        {".", "0"},
        {"5.", "5"},
        {".5", "0.5"},
        {"0.1+0.2", "0.3"},
        {"1/3", "0.333333333333333"},
        {"((1+2)*3)", "9"},
        {"-(3)", "-3"},
        {"(-3)", "-3"},
        {"(+3)", "3"},
        {"2E+3", "2000"},
        {"2*(-3)", "-6"},
        {"-sqrt(4)", "-2"},
        {"0/5", "0"},
        {"10^400", "INF"},
        {"lg(0)", "-INF"},
        {"ln(0)", "-INF"},
        {"10^-400", "E：运算符连续"},
        {"10^(-400)", "0"},
        {"1E400", "INF"},
        {"1E-400", "0"},
    });
}

TEST(EvaluateRequest, AppliesOperatorsAndFunctions) {
    expectShown({
        {"(-2)^3", "-8"},
        {"(-2)^2", "4"},
        {"0^0", "1"},
        {"0^2", "0"},
        {"sin(30)", "0.5"},
        {"sin(30)^2", "0.25"},
        {"-sin(30)", "-0.5"},
        {"2sin(30)", "1"},
        {"sin(180)", "1.22464679914735E-16"},
        {"cos(90)", "6.12323399573677E-17"},
        {"tan(90)", "1.63312393531954E16"},
        {"asin(1)", "90"},
        {"asin(-1)", "-90"},
        {"acos(-1)", "180"},
        {"atan(1)", "45"},
        {"sin(pi/2)", "1", "", "", true},
        {"asin(1)", "1.5707963267949", "", "", true},
        {"lg(1000)", "3"},
        {"ln(1)", "0"},
        {"sqrt(2)", "1.4142135623731"},
        {"sqrt(0)", "0"},
        {"rad(180)", "3.14159265358979"},
        {"rad(180)", "3.14159265358979", "", "", true},
        {"deg(pi)", "180"},
        {"deg(pi)", "180", "", "", true},
        {"cos(0)+tan(45)", "2"},
    });
}

TEST(EvaluateRequest, ReportsFaultsAsErrorTexts) {
    expectShown({
        {"1+2", "E：自定义变量无效", "abc"},
        {"1+2", "E：自定义变量无效", "", "1x"},
        {"2#3", "E：无效符号：#"},
        {"2~3", "E：无效符号：~"},
        {"5!", "E：无效符号：!"},
        {"a&b", "E：无效符号：&&"},
        {"2p", "E：无效符号：P"},
        {"2*P", "E：无效符号：P"},
        {"PX", "E：无法识别P"},
        {"(2#", "E：无效符号：#"},
        {"Ｐ", "3.14159265358979"}, // the scan looks at the ASCII "P" only
        {")(", "E：1个“)”未闭合"},
        {"(()", "E：1个“(”未闭合"},
        {"((1+2)", "E：1个“(”未闭合"},
        {"())(", "E：1个“)”未闭合"},
        {"))((", "E：2个“)”未闭合"},
        {"()", "E：空括号"},
        {"2*()", "E：空括号"},
        {"(1+)*2", "E：末位缺操作数"},
        {"   ", "E：运算符连续"},
        {"　,，", "E：运算符连续"},
        {"1/0", "E：除数不能为0"},
        {"(-8)^(1/3)", "E：基数<0时幂须整数"},
        {"0^(-1)", "E：基数<0时幂须≥0"},
        {"asin(1.0001)", "E：反正弦超界"},
        {"acos(-2)", "E：反余弦超界"},
        {"ln(-1)", "E：负数不能求对数"},
        {"lg(-0.5)", "E：负数不能求对数"},
        {"sqrt(-4)", "E：负数平方根"},
        {"x*y", "E：变量y未赋值", "2"},
        {"x", "E：变量x未赋值"},
        {"1/0+x", "E：变量x未赋值"},
        {"--3", "E：操作数不足"},
        {"-+3", "E：操作数不足"},
        {"(-*3)", "E：操作数不足"},
        {"2E-*3", "E：操作数不足"},
        {"dgr(1)", "E：无法识别DGR"},
        {"sinx", "E：无法识别SINX"},
        {"2abc", "E：无法识别ABC"},
        {"2+中文", "E：无法识别中文"},
        {"sin30", "E：未知错误"},
    });
}

// `head`, then `unit` n times, then `tail`.
std::string repeat(const std::string& head, const std::string& unit, int n,
                   const std::string& tail = "") {
    std::string t = head;
    for (int i = 0; i < n; ++i) {
        t += unit;
    }
    return t + tail;
}

// Far beyond a typical expression: the working texts and lists outgrow their first room.
TEST(EvaluateRequest, LongExpressionsKeepEveryTermAndGroup) {
    const std::string name(300, 'Q');
    const struct {
        std::string expression;
        const char* shown;
    } cases[] = {
        {repeat("1", "+1", 4999), "5000"},
        {repeat("0", "+(1)", 2000), "2000"},
        {repeat("", "2x", 1000), "1"}, // x is 0.5
        {repeat("", "(", 3000, "2") + std::string(3000, ')'), "2"},
        {repeat("", "-(", 1001, "1") + std::string(1001, ')'), "-1"},
        {repeat("", "sqrt(", 500, "1") + std::string(500, ')'), "1"},
        {repeat("1", "-1", 3000, "+sin(30)"), "-2998.5"},
        {repeat("1", "+1", 3000, "+(1+)"), "E：末位缺操作数"},
        {repeat("1", "+1", 3000, "+(1"), "E：1个“(”未闭合"},
        {repeat("1", "+1", 3000, "/(1-1)"), "E：除数不能为0"},
    };
    for (const auto& c : cases) {
        RequestState state;
        const auto r = EvaluateRequest(state, c.expression, "0.5", "", false);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(toUtf8(r->shown), c.shown) << c.expression.substr(0, 40);
        EXPECT_EQ(r->historyLine.has_value(), !isErrorText(r->shown));
    }

    RequestState state;
    const auto r = EvaluateRequest(state, repeat("1", "+1", 3000, "+" + name), "", "", false);
    EXPECT_EQ(toUtf8(r->shown), "E：无法识别" + name);
}

TEST(EvaluateRequest, EmptyExpressionChangesNothing) {
    const RequestState before{{1, "7", "8"}, 1, "5"};
    RequestState state = before;
    EXPECT_FALSE(EvaluateRequest(state, "", "abc", "x", false).has_value());
    EXPECT_EQ(state.Flag_sci, before.Flag_sci);
    EXPECT_EQ(state.Str_x, before.Str_x);
    EXPECT_EQ(state.Str_y, before.Str_y);
    EXPECT_EQ(state.Str_ans, before.Str_ans);
}

TEST(EvaluateRequest, SuccessSetsStateAndHistoryLine) {
    RequestState state;
    const auto result = EvaluateRequest(state, cp936("12345.678"), "1", "2", true);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->shown, "1.2346E4");
    ASSERT_TRUE(result->historyLine.has_value());
    EXPECT_EQ(*result->historyLine, "12345.678=12345.678");
    EXPECT_EQ(state.Str_ans, "12345.678");
    EXPECT_EQ(state.Flag_sci, 1);
    EXPECT_EQ(state.Str_x, "1");
    EXPECT_EQ(state.Str_y, "2");

    // The history line holds the expression as typed, before normalization.
    const auto typed = EvaluateRequest(state, cp936("（１＋２）×3 "), "", "", false);
    ASSERT_TRUE(typed && typed->historyLine);
    EXPECT_EQ(toUtf8(*typed->historyLine), "（１＋２）×3 =9");
    EXPECT_EQ(state.Flag_sci, 0);
}

TEST(EvaluateRequest, FailureKeepsOrUpdatesStateAsItGoes) {
    RequestState state;
    state.Str_x = "old";
    // The variable check fails before the variables are taken.
    auto r = EvaluateRequest(state, "1", "1x", "2", true);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->historyLine.has_value());
    EXPECT_EQ(state.Str_x, "old");
    EXPECT_EQ(state.Flag_sci, 1);
    EXPECT_EQ(toUtf8(state.Str_ans), "E：自定义变量无效");

    // A later failure has taken them; the error text shows in either display.
    r = EvaluateRequest(state, "1/0", "4", "5", true);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(toUtf8(r->shown), "E：除数不能为0");
    EXPECT_FALSE(r->historyLine.has_value());
    EXPECT_EQ(state.Str_x, "4");
    EXPECT_EQ(state.Str_y, "5");
    EXPECT_EQ(r->shown, state.Str_ans);
}

TEST(EvaluateRequest, ReportedErrorsLeaveTheAnswerEmpty) {
    const struct {
        std::string expression;
        const char* x;
    } cases[] = {
        {"x+1", "5 5"},   // passes the variable check, is no number
        {"x", "-"},       //
        {"x", " "},       //
        {"1E308*10", ""}, // the product overflows when it is stored
        {"10^400-10^400", ""},
        {"lg(0)*0", ""},
        {"0E400", ""},
        {"deg(1E308)", ""},
        {"1" + std::string(400, '0') + "+1", ""}, // beyond the range of 64-bit reals
    };
    for (const auto& c : cases) {
        RequestState state;
        state.Str_ans = "1";
        EXPECT_THROW(EvaluateRequest(state, c.expression, c.x, "", false), ReportedError)
            << c.expression;
        EXPECT_EQ(state.Str_ans, "") << c.expression;
    }
}

TEST(EvaluateRequest, FloatingPointAndConversionFailuresHaveTheirOwnKinds) {
    RequestState state;
    EXPECT_THROW(EvaluateRequest(state, "1E308*10", "", "", false), FloatingPointError);
    EXPECT_THROW(EvaluateRequest(state, "x", "5 5", "", false), ConversionError);
}

} // namespace
} // namespace engcalc
