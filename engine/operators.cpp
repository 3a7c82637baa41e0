#include "operators.h"

#include <cmath>

#include "checked_arithmetic.h"
#include "codec.h"
#include "function_names.h"

namespace engcalc {
namespace {

// The nearest extended values to 1/180 and to the reciprocal of the 64-bit π.
constexpr long double K_one_180th = 1.0L / 180.0L;
constexpr long double K_one_over_pi = 1.0L / static_cast<long double>(K_pi);

struct Messages {
    Text divisionByZero = errorText("除数不能为0");
    Text negativeBase = errorText("基数<0时幂须整数");
    Text zeroBase = errorText("基数<0时幂须≥0");
    Text asinRange = errorText("反正弦超界");
    Text acosRange = errorText("反余弦超界");
    Text negativeLog = errorText("负数不能求对数");
    Text negativeRoot = errorText("负数平方根");
};

// The texts are built on the first call and live until the program ends, so a fault can carry a
// pointer to one without owning it.
const Messages& messages() {
    static const Messages m;
    return m;
}

// Storing an extended result as a 64-bit real overflows like any other store.
double toDouble(long double value) {
    const auto d = static_cast<double>(value);
    // Only an infinity created by the narrowing counts as overflow; an infinite or NaN argument
    // passes through unchanged.
    if (std::isinf(d) && std::isfinite(value)) {
        raiseOverflow();
    }
    return d;
}

Outcome<double, OperationFault> power(double a, double b) {
    // floor(b) < b holds just for a fractional exponent, so (-2)^3 gives -8 while (-8)^0.5 is
    // refused before std::pow could return NaN.
    if (a < 0 && std::floor(b) < b) {
        return OperationFault{&messages().negativeBase};
    }
    if (a == 0 && b < 0) {
        return OperationFault{&messages().zeroBase};
    }
    if (a == 0 && b == 0) {
        return 1.0;
    }
    return std::pow(a, b);
}

} // namespace

double degreesToRadians(double degrees) {
    return toDouble(static_cast<long double>(degrees) * static_cast<long double>(K_pi) *
                    K_one_180th);
}

double radiansToDegrees(double radians) {
    return toDouble(static_cast<long double>(radians) * 180.0L * K_one_over_pi);
}

// Relies on the declaration order of Operation: operations with two operands must come no later
// than Exponent, those with one after it. A misplaced one would make the evaluator take the wrong
// number of operands.
bool isBinary(Operation op) {
    return op <= Operation::Exponent;
}

// "-" always means subtraction here, because rewriteSigns has already turned a unary minus into
// "~". The end mark "#" has no operation, so the builder adds nothing for it.
std::optional<Operation> operatorFor(char symbol) {
    switch (symbol) {
    case '+':
        return Operation::Add;
    case '-':
        return Operation::Subtract;
    case '*':
        return Operation::Multiply;
    case '/':
        return Operation::Divide;
    case '^':
        return Operation::Power;
    case 'E':
        return Operation::Exponent;
    case '~':
        return Operation::Negate;
    default:
        return std::nullopt;
    }
}

// Matches the `evaluated` spelling, so "DGR" is found and "DEG" is not: its "E" would be taken as
// a delimiter. An unknown name gives nothing, and the builder then hands it to convertNumber,
// which throws.
std::optional<Operation> functionFor(std::string_view name) {
    for (const FunctionName& f : K_functions) {
        if (f.evaluated == name) {
            return f.op;
        }
    }
    return std::nullopt;
}

Outcome<double, OperationFault> applyOperation(Operation op, double a, double b, bool radians) {
    const Messages& m = messages();
    // A single operand arrives on the right; the evaluator passes 0 as `a`, which those cases do
    // not read.
    const double x = b;
    // The unit applies to what goes into SIN, COS and TAN and to what comes out of ASIN, ACOS and
    // ATAN.
    const auto angle = [&](double v) { return radians ? v : degreesToRadians(v); };
    const auto toUnit = [&](double v) { return radians ? v : radiansToDegrees(v); };
    switch (op) {
    case Operation::Add:
        return checkedAdd(a, b);
    case Operation::Subtract:
        return checkedSub(a, b);
    case Operation::Multiply:
        return checkedMul(a, b);
    case Operation::Divide:
        if (b == 0) {
            return OperationFault{&m.divisionByZero};
        }
        return checkedDiv(a, b);
    case Operation::Power:
        return power(a, b);
    case Operation::Exponent:
        // "E" is an ordinary operator, so its exponent may itself be computed: 2E(1+1) gives 2 ×
        // 10^2 = 200.
        return checkedMul(a, std::pow(10.0, b));
    case Operation::Negate:
        return -x;
    case Operation::Sin:
        return std::sin(angle(x));
    case Operation::Cos:
        return std::cos(angle(x));
    case Operation::Tan:
        return std::tan(angle(x));
    case Operation::Asin:
        if (x < -1 || x > 1) {
            return OperationFault{&m.asinRange};
        }
        return toUnit(std::asin(x));
    case Operation::Acos:
        if (x < -1 || x > 1) {
            return OperationFault{&m.acosRange};
        }
        return toUnit(std::acos(x));
    case Operation::Atan:
        return toUnit(std::atan(x));
    case Operation::Lg:
        if (x < 0) {
            return OperationFault{&m.negativeLog};
        }
        return std::log10(x);
    case Operation::Ln:
        if (x < 0) {
            return OperationFault{&m.negativeLog};
        }
        return std::log(x);
    case Operation::Sqrt:
        if (x < 0) {
            return OperationFault{&m.negativeRoot};
        }
        return std::sqrt(x);
    // RAD and DGR convert whatever the angle unit is: RAD(180) gives π in both.
    case Operation::Rad:
        return degreesToRadians(x);
    case Operation::Dgr:
        return radiansToDegrees(x);
    }
    return x; // every operation has its case above
}

} // namespace engcalc
