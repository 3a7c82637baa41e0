/*
 * Each function throws FloatingPointError with its own message and never returns to the operator.
 */
#include "checked_arithmetic.h"

namespace engcalc {

void raiseOverflow() {
    throw FloatingPointError("浮点运算溢出");
}
void raiseInvalidOperation() {
    throw FloatingPointError("无效的浮点运算");
}
void raiseDivisionByZero() {
    throw FloatingPointError("浮点除数为零");
}

} // namespace engcalc
