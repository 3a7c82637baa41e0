/*
 * Runs CheckSyntax over a table of faulty texts and a list of acceptable ones, without evaluating
 * any of them. Faulty texts pass through cp936 on the way in, and the fault's text through toUtf8
 * on the way out, so the tables can stay in UTF-8.
 */
#include <gtest/gtest.h>

#include <optional>

#include "codec.h"
#include "syntax_check.h"

namespace engcalc {
namespace {

// Texts as the request passes them: normalized, inner groups replaced by "#".
TEST(CheckSyntax, ReportsEachFaultWithItsText) {
    // A row expects exactly one message, so where a text breaks several rules the row also fixes
    // which is reported. A sign after "^" or "*" counts as a second operator, and "2E3.0" is
    // refused although its exponent is a whole number.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"()", "E：空括号"},
        {"2ABC", "E：无法识别ABC"},
        {"SINX", "E：无法识别SINX"},
        {"DGR#", "E：无法识别DGR"},
        {"PI", "E：无法识别PI"},
        {"1+中", "E：无法识别中"},
        {"1.2.3+1", "E：1.2.3"},
        {"1.2.3+ABC", "E：无法识别ABC"}, // names are judged before numbers
        {"*3", "E：缺操作数"},
        {"(/2)", "E：缺操作数"},
        {"+", "E：“+”不能独立使用"},
        {"(+)", "E：“+”不能独立使用"},
        {"3+", "E：末位缺操作数"},
        {"(2^)", "E：末位缺操作数"},
        {"-", "E：“-”不能独立使用"},
        {"(-)", "E：“-”不能独立使用"},
        {"#E3", "E：尾数和幂必须常数"},
        {"2E#", "E：尾数和幂必须常数"},
        {"2E-#", "E：尾数和幂必须常数"},
        {"2+*3", "E：运算符连续"},
        {"2^-3", "E：运算符连续"},
        {"2*-3", "E：运算符连续"},
        {"", "E：运算符连续"},
        {"++3", "E：运算符连续"},
        {"E", "E：E不能单独使用"},
        {"2+E", "E：E不能单独使用"},
        {"SIN+1", "E：函数缺参数"},
        {"2*SIN", "E：函数缺参数"},
        {"SIN30", "E：未知错误"},
        {"LG2", "E：未知错误"},
        {"2E3E4", "E：未知错误"},
        {"2#", "E：未知错误"},
        {"E3", "E：E缺尾数"},
        {"2E", "E：E缺幂次"},
        {"-E", "E：E缺幂次"},
        {"2E1.5", "E：幂非整数"},
        {"2E3.0", "E：幂非整数"},
        {"X#", "E：未知字符"},
    };
    for (const auto& c : cases) {
        const Check<> checked = CheckSyntax(cp936(c.text));
        // Stops at the first text that is wrongly accepted, because the next line reads the fault.
        ASSERT_FALSE(checked.ok()) << c.text;
        EXPECT_EQ(toUtf8(checked.fault().text), c.error) << c.text;
    }
}

TEST(CheckSyntax, AcceptsWellFormedPieces) {
    // These are the counterparts of the faults above: "2E-3" passes where "2^-3" does not, and
    // "--3" passes where "++3" does not. Passing means only that no fault was found, as "." and
    // "(-*3)" show.
    for (const char* text : {"-3",    "(-3)",
                             "-#",    "-X",
                             "-SIN#", "2E-3",
                             "2E+3",  "2E++3",
                             "-2E3",  "2*#",
                             "#",     "(#*3)",
                             "--3",   "-+3",
                             "(-*3)", "2.5E3",
                             "X*Y+P", "SQRT#^2",
                             "1.",    ".",
                             "(+3)",  "ASIN#/ACOS#-ATAN#*LN#"}) {
        const Check<> checked = CheckSyntax(text);
        // The streamed message is evaluated only on failure, so the fault is read only when there
        // is one.
        EXPECT_TRUE(checked.ok()) << text << " " << toUtf8(checked.fault().text);
    }
}

} // namespace
} // namespace engcalc
