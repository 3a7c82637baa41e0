#pragma once
// The program's own arithmetic: an overflow when a result is stored, an operation without a
// value (∞ − ∞, 0 × ∞, ∞ ÷ ∞) or a division of a finite non-zero number by zero raises
// FloatingPointError instead of going on with an infinity or a NaN. As in hardware, a NaN
// operand passes through quietly, and so does an infinite result of an infinite operand.

#include <cmath>

#include "errors.h"

namespace engcalc {

[[noreturn]] void raiseOverflow();
[[noreturn]] void raiseInvalidOperation();
[[noreturn]] void raiseDivisionByZero();

namespace detail {
inline double checkedResult(double r, double a, double b) {
    if (std::isfinite(r)) {
        return r;
    }
    if (std::isnan(r)) {
        if (std::isnan(a) || std::isnan(b)) {
            return r;
        }
        raiseInvalidOperation();
    }
    if (std::isfinite(a) && std::isfinite(b)) {
        raiseOverflow();
    }
    return r;
}
} // namespace detail

inline double checkedAdd(double a, double b) {
    return detail::checkedResult(a + b, a, b);
}
inline double checkedSub(double a, double b) {
    return detail::checkedResult(a - b, a, b);
}
inline double checkedMul(double a, double b) {
    return detail::checkedResult(a * b, a, b);
}
inline double checkedDiv(double a, double b) {
    if (b == 0 && std::isfinite(a)) {
        if (a == 0) {
            raiseInvalidOperation();
        }
        raiseDivisionByZero();
    }
    return detail::checkedResult(a / b, a, b);
}

// A 64-bit real whose operators are the checked ones, so that a formula reads as a formula.
class Checked {
public:
    constexpr Checked(double v = 0) : v_(v) {}
    constexpr double value() const { return v_; }
    constexpr explicit operator double() const { return v_; }

    friend Checked operator+(Checked a, Checked b) { return checkedAdd(a.v_, b.v_); }
    friend Checked operator-(Checked a, Checked b) { return checkedSub(a.v_, b.v_); }
    friend Checked operator*(Checked a, Checked b) { return checkedMul(a.v_, b.v_); }
    friend Checked operator/(Checked a, Checked b) { return checkedDiv(a.v_, b.v_); }
    friend constexpr Checked operator-(Checked a) { return Checked(-a.v_); }
    Checked& operator+=(Checked b) { return *this = *this + b; }
    Checked& operator-=(Checked b) { return *this = *this - b; }
    Checked& operator*=(Checked b) { return *this = *this * b; }
    Checked& operator/=(Checked b) { return *this = *this / b; }
    friend constexpr auto operator<=>(Checked a, Checked b) = default;

private:
    double v_;
};

} // namespace engcalc

namespace engcalc {

// The square root is an operation of the arithmetic unit, not a library call: a negative
// operand has no value.
inline Checked checkedSqrt(Checked x) {
    if (x.value() < 0) {
        raiseInvalidOperation();
    }
    return std::sqrt(x.value());
}

inline Checked square(Checked x) {
    return x * x;
}
inline Checked cube(Checked x) {
    return x * x * x;
}

} // namespace engcalc
