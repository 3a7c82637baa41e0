/*
 * Failures take two routes here. An operand outside an operation's domain comes back from
 * applyOperation as a fault with a message, while arithmetic that has no usable value throws
 * FloatingPointError. Infinity and NaN can be ordinary results, so the tests fix for which
 * operands they pass and for which they raise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "checked_arithmetic.h"
#include "codec.h"
#include "errors.h"
#include "operators.h"

namespace engcalc {
namespace {

TEST(AngleConversion, FormsTheProductsInExtendedPrecision) {
    // (x × π) × (1/180) rounded once: the naive double product differs from it for 1°.
    const long double exact = 1.0L * static_cast<long double>(K_pi) * (1.0L / 180.0L);
    EXPECT_EQ(degreesToRadians(1), static_cast<double>(exact));
    EXPECT_EQ(degreesToRadians(180), K_pi);
    EXPECT_EQ(radiansToDegrees(K_pi), 180);
    EXPECT_EQ(radiansToDegrees(K_pi / 2), 90);
    EXPECT_EQ(radiansToDegrees(std::numeric_limits<double>::infinity()),
              std::numeric_limits<double>::infinity());
    // The product, about 5.7e309, exceeds the range of a double and raises, although an infinite
    // argument is passed through.
    EXPECT_THROW(radiansToDegrees(1e308), FloatingPointError);
}

// Unary operations take their operand from b and leave a at 0. Exponent computes a × 10^b, so 2
// and 3 give 2000, and 1 and 400 give infinity, not an exception.
TEST(ApplyOperation, DomainBoundariesAreValid) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        Operation op;
        double a, b, expected;
    } cases[] = {
        {Operation::Asin, 0, -1, -90},      {Operation::Acos, 0, 1, 0},
        {Operation::Sqrt, 0, 0, 0},         {Operation::Lg, 0, 0, -inf},
        {Operation::Power, -2, 3, -8},      {Operation::Exponent, 2, 3, 2000},
        {Operation::Exponent, 1, 400, inf},
    };
    for (const auto& c : cases) {
        // The last argument false selects degrees, which is why the arc sine of −1 is −90.
        const Outcome<double, OperationFault> r = applyOperation(c.op, c.a, c.b, false);
        ASSERT_TRUE(r.ok()) << toUtf8(*r.fault().text);
        EXPECT_EQ(r.value(), c.expected) << c.a << " " << c.b;
    }
}

TEST(ApplyOperation, UndefinedCasesAreFaults) {
    const struct {
        Operation op;
        double a, b;
        const char* error;
    } cases[] = {
        {Operation::Divide, 1, 0, "E：除数不能为0"},
        {Operation::Power, -2, 0.5, "E：基数<0时幂须整数"},
        {Operation::Power, 0, -1, "E：基数<0时幂须≥0"},
        {Operation::Asin, 0, 1.5, "E：反正弦超界"},
        {Operation::Acos, 0, -1.5, "E：反余弦超界"},
        {Operation::Ln, 0, -1, "E：负数不能求对数"},
        {Operation::Sqrt, 0, -4, "E：负数平方根"},
    };
    for (const auto& c : cases) {
        const Outcome<double, OperationFault> r = applyOperation(c.op, c.a, c.b, false);
        ASSERT_FALSE(r.ok()) << c.error;
        EXPECT_EQ(toUtf8(*r.fault().text), c.error);
    }
}

// Overflow from finite operands raises, as does a finite number divided by 0. An infinite operand
// is accepted where the result is defined, and a NaN operand is handed on silently.
TEST(CheckedArithmetic, RaisesForOperationsWithoutAValue) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(checkedSub(inf, inf), FloatingPointError);
    EXPECT_THROW(checkedMul(0, inf), FloatingPointError);
    EXPECT_THROW(checkedDiv(inf, inf), FloatingPointError);
    EXPECT_THROW(checkedMul(1e308, 10), FloatingPointError);
    EXPECT_THROW(checkedDiv(1, 0), FloatingPointError);
    EXPECT_THROW(checkedDiv(0, 0), FloatingPointError);
    EXPECT_EQ(checkedAdd(inf, 1), inf);
    EXPECT_EQ(checkedDiv(inf, 0), inf);
    EXPECT_TRUE(std::isnan(checkedAdd(nan, 1)));
    EXPECT_TRUE(std::isnan(checkedMul(nan, inf)));
}

} // namespace
} // namespace engcalc
