#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "checked_arithmetic.h"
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
    EXPECT_THROW(radiansToDegrees(1e308), FloatingPointError);
}

TEST(ApplyOperation, DomainBoundariesAreValid) {
    Text answer;
    EXPECT_EQ(applyOperation(Operation::Asin, 0, -1, false, answer), -90);
    EXPECT_EQ(applyOperation(Operation::Acos, 0, 1, false, answer), 0);
    EXPECT_EQ(applyOperation(Operation::Sqrt, 0, 0, false, answer), 0);
    EXPECT_EQ(applyOperation(Operation::Lg, 0, 0, false, answer),
              -std::numeric_limits<double>::infinity());
    EXPECT_EQ(applyOperation(Operation::Power, -2, 3, false, answer), -8);
    EXPECT_EQ(applyOperation(Operation::Exponent, 2, 3, false, answer), 2000);
    EXPECT_EQ(applyOperation(Operation::Exponent, 1, 400, false, answer),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(answer, "");
}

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
