#pragma once
// The computation behind every operator and function of an expression, with the domain checks
// that turn an undefined case into an error text, and the angle-unit conversions.

#include <optional>
#include <string_view>

#include "math_constants.h"
#include "outcome.h"
#include "text.h"

namespace engcalc {

// Degrees to radians, (x × π) × (1/180), and radians to degrees, (y × 180) × (1/π), formed in
// extended precision and rounded to 64 bits. A result beyond the 64-bit range raises
// FloatingPointError, as storing it would.
double degreesToRadians(double degrees);
double radiansToDegrees(double radians);

enum class Operation {
    Add,      // "+"
    Subtract, // "-"
    Multiply, // "*"
    Divide,   // "/"
    Power,    // "^"
    Exponent, // "E": a × 10^b
    Negate,   // "~"
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Lg,
    Ln,
    Sqrt,
    Rad,
    Dgr, // DEG, under its evaluator name
};

bool isBinary(Operation op);

// The operator for one of the bytes "+-*/^E~", or nothing.
std::optional<Operation> operatorFor(char symbol);

// The function for its name as the evaluator reads it (function_names.h), or nothing.
std::optional<Operation> functionFor(std::string_view name);

// An undefined case of an operation, by its constant error text. Light enough to be returned
// by every operation of an evaluation.
struct OperationFault {
    const Text* text;

    // No fault: an outcome holds a value beside it.
    static constexpr OperationFault none() { return {nullptr}; }
    constexpr bool isNone() const { return text == nullptr; }
};

// Applies `op` to `a` and `b` (the left and right operand; a unary operation uses `b` only).
// Returns the result, or the fault of an undefined case (a zero divisor, a root of a negative
// number …). The trigonometric functions work in radians when `radians` is set, else in
// degrees. Overflow and operations without a value in the arithmetic raise FloatingPointError.
Outcome<double, OperationFault> applyOperation(Operation op, double a, double b, bool radians);

} // namespace engcalc
