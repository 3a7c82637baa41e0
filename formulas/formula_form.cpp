#include "formula_form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "codec.h"
#include "errors.h"
#include "evaluate.h"
#include "number_field.h"
#include "number_text.h"

namespace engcalc {
namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLeadByte(char c) {
    return (static_cast<unsigned char>(c) & 0x80) != 0;
}

// A product written by juxtaposition ("2xy", "ycos") becomes an explicit "*" once a name is
// a number, or "2*3" would read as 23.
bool joinsAProduct(char c) {
    return isAsciiLetter(c) || isDigit(c) || c == '.' || c == ')' || c == '(';
}

// The engine's function names as a right-hand side writes them, so that their letters are
// never taken for quantities.
constexpr std::array<std::string_view, 11> K_function_names = {
    "asin", "acos", "atan", "sqrt", "sin", "cos", "tan", "deg", "rad", "lg", "ln"};

// The right-hand side with each quantity's number in its place and "±" as `sign`.
Text substituted(const FormulaTemplate& formula, const std::vector<Text>& numbers, char sign) {
    static const Text plusMinus = cp936("±");
    // Longer names first, so that a name that holds another is taken whole.
    std::vector<std::size_t> order(formula.quantities.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return formula.quantities[a].name.size() > formula.quantities[b].name.size();
    });

    const Text& rhs = formula.rightHandSide;
    Text out;
    std::size_t i = 0;
    while (i < rhs.size()) {
        const std::string_view rest = std::string_view(rhs).substr(i);
        if (isAsciiLetter(rhs[i])) {
            const auto function =
                std::find_if(K_function_names.begin(), K_function_names.end(),
                             [&](std::string_view name) { return rest.starts_with(name); });
            if (function != K_function_names.end()) {
                out += *function;
                i += function->size();
                continue;
            }
        }
        const auto quantity = std::find_if(order.begin(), order.end(), [&](std::size_t q) {
            return rest.starts_with(formula.quantities[q].name);
        });
        if (quantity != order.end()) {
            if (!out.empty() && joinsAProduct(out.back()) && out.back() != '(') {
                out += '*';
            }
            out += numbers[*quantity];
            i += formula.quantities[*quantity].name.size();
            if (i < rhs.size() && joinsAProduct(rhs[i]) && rhs[i] != ')') {
                out += '*';
            }
            continue;
        }
        if (rest.starts_with(plusMinus)) {
            out += sign;
            i += plusMinus.size();
            continue;
        }
        const std::size_t width = isLeadByte(rhs[i]) && i + 1 < rhs.size() ? 2 : 1;
        out.append(rhs, i, width);
        i += width;
    }
    return out;
}

FormulaFault fault(FormulaFaultKind kind, std::optional<std::size_t> quantity, Text text) {
    return FormulaFault{kind, quantity, std::move(text)};
}

Text namedFault(const Text& name, const Text& what) {
    static const Text colon = cp936("：");
    return name + colon + what;
}

Text unknownUnitText(const Text& name, const Text& unit) {
    return namedFault(name, cp936("单位“") + unit + cp936("”不可用"));
}

// The value of an angle in the unit the calculator's trigonometric functions take.
double inAngleUnit(double value, const FormulaUnit& unit, AngleUnit angleUnit) {
    const bool givenInDegrees = unit.key == "deg";
    if (givenInDegrees == (angleUnit == AngleUnit::Degrees)) {
        return value;
    }
    return givenInDegrees ? value * std::numbers::pi / 180.0 : value * 180.0 / std::numbers::pi;
}

// The digits and the power of ten of the shortest decimal that reads back as `value` (> 0):
// value = 0.d1d2… × 10^exponent.
struct ShortestDecimal {
    std::string digits;
    int exponent;
};

ShortestDecimal shortestDecimal(double value) {
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::scientific);
    (void)ec;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = text.find('e');
    ShortestDecimal d{std::string(text.substr(0, e)), 0};
    d.digits.erase(std::remove(d.digits.begin(), d.digits.end(), '.'), d.digits.end());
    const std::string_view power = text.substr(e + 1);
    int p = 0;
    std::from_chars(power.data() + (power[0] == '+' ? 1 : 0), power.data() + power.size(), p);
    d.exponent = p + 1;
    return d;
}

Text fixedForm(const ShortestDecimal& d) {
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent <= 0) {
        return Text("0.").append(static_cast<std::size_t>(-d.exponent), '0').append(d.digits);
    }
    if (n <= d.exponent) {
        return d.digits + std::string(static_cast<std::size_t>(d.exponent - n), '0');
    }
    const auto whole = static_cast<std::size_t>(d.exponent);
    return d.digits.substr(0, whole).append(".").append(d.digits, whole);
}

// "d1.d2…E-7": what the engine reads as d1.d2… × 10^(−7).
Text exponentForm(const ShortestDecimal& d) {
    Text out = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        out.append(".").append(d.digits, 1);
    }
    return out.append("E").append(std::to_string(d.exponent - 1));
}

bool readsBackAs(const Text& number, double value) {
    // a mantissa times a power of ten that overflows reads as no value
    const Outcome<double> read = evaluate(number, {}, {}, AngleUnit::Degrees);
    return read.ok() && *read == value;
}

bool equalIgnoringAsciiCase(char a, char b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(a) == lower(b);
}

// The length of the part of `typed` from `at` that the engine's normalization turns into
// `spelled` (upper case, blanks and commas dropped, "pi" as "P"), or nothing.
std::optional<std::size_t> typedSpellingAt(const Text& typed, std::size_t at,
                                           std::string_view spelled) {
    static const Text wideBlank = cp936("\u3000");
    std::size_t i = at;
    for (std::size_t k = 0; k < spelled.size(); ++k) {
        // what the normalization drops, inside the quoted part
        while (k > 0 && i < typed.size() &&
               (typed[i] == ' ' || typed[i] == ',' || typed.compare(i, 2, wideBlank) == 0)) {
            i += typed[i] == ' ' || typed[i] == ',' ? 1u : 2u;
        }
        if (i >= typed.size()) {
            return std::nullopt;
        }
        if (isLeadByte(spelled[k])) {
            if (k + 1 >= spelled.size() || typed.compare(i, 2, spelled.substr(k, 2)) != 0) {
                return std::nullopt;
            }
            i += 2;
            ++k;
            continue;
        }
        if (!equalIgnoringAsciiCase(typed[i], spelled[k])) {
            return std::nullopt;
        }
        ++i;
        if (spelled[k] == 'P' && i < typed.size() && (typed[i] == 'i' || typed[i] == 'I')) {
            ++i; // pi, written P once normalized
        }
    }
    return i - at;
}

// The engine quotes the name it does not know as it reads it, in capitals ("E：无法识别ABC"); the
// form quotes the field's text as typed ("E：无法识别abc"). A quote that cannot be found in the
// typed text is left as the engine wrote it.
Text quotedAsTyped(const Text& engineText, const Text& typed) {
    static const Text prefixes[] = {errorText("无法识别"), errorText("无效符号：")};
    for (const Text& prefix : prefixes) {
        if (!engineText.starts_with(prefix) || engineText.size() == prefix.size()) {
            continue;
        }
        const std::string_view quoted = std::string_view(engineText).substr(prefix.size());
        for (std::size_t at = 0; at < typed.size(); at += isLeadByte(typed[at]) ? 2u : 1u) {
            if (const std::optional<std::size_t> length = typedSpellingAt(typed, at, quoted)) {
                return prefix + typed.substr(at, *length);
            }
        }
    }
    return engineText;
}

// A number as printf's "%g" writes it, but in no locale's decimal comma.
Text sixDigits(double value) {
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, 6);
    return Text(buffer.data(), written.ptr);
}

// The two conjugate roots of a·x² + b·x + c = 0 whose b² − 4ac is negative, as one line:
// "无实根：x1=-0.5+0.866025i，x2=-0.5-0.866025i"; nothing where the discriminant is not negative
// in plain arithmetic (the engine's own fault stands then).
std::optional<Text> conjugateRoots(const FormulaTemplate& formula,
                                   const std::vector<double>& values) {
    double a = 0, b = 0, c = 0;
    for (std::size_t i = 0; i < formula.quantities.size() && i < values.size(); ++i) {
        const Text& name = formula.quantities[i].name;
        (name == "a" ? a : name == "b" ? b : c) = values[i];
    }
    const double discriminant = b * b - 4 * a * c;
    if (!(discriminant < 0) || a == 0 || !std::isfinite(discriminant)) {
        return std::nullopt;
    }
    const double re = -b / (2 * a);
    const double im = std::sqrt(-discriminant) / std::fabs(2 * a);
    const auto root = [&](char sign) {
        Text text = re == 0 ? Text(sign == '-' ? "-" : "") : sixDigits(re) + sign;
        return text + sixDigits(im) + "i";
    };
    const Text& x = formula.resultName;
    return cp936("无实根：") + x + "1=" + root('+') + cp936("，") + x + "2=" + root('-');
}

} // namespace

const Text& resultNameIn(const FormulaTemplate& formula, const FormulaUnit& unit) {
    return formula.renamed && formula.renamed->unitKey == unit.key ? formula.renamed->name
                                                                   : formula.resultName;
}

const Text& resultMeaningIn(const FormulaTemplate& formula, const FormulaUnit& unit) {
    return formula.renamed && formula.renamed->unitKey == unit.key ? formula.renamed->meaning
                                                                   : formula.resultMeaning;
}

Text substitutedNumber(double value) {
    if (value == 0 || !std::isfinite(value)) {
        return "0";
    }
    const ShortestDecimal d = shortestDecimal(std::fabs(value));
    // As the result field writes numbers: fixed from 10^-4 to below 10^15. Beyond, the power of
    // ten is a product of the engine's own, which may round apart from the decimal's value.
    Text number = fixedForm(d);
    if (d.exponent > 15 || d.exponent < -3) {
        const Text power = exponentForm(d);
        if (readsBackAs(power, std::fabs(value))) {
            number = power;
        }
    }
    return value < 0 ? Text("(-").append(number).append(")") : number;
}

Outcome<FormulaEvaluation, FormulaFault> evaluateFormula(const FormulaTemplate& formula,
                                                         std::span<const QuantityValue> values,
                                                         const Text& resultUnit,
                                                         AngleUnit angleUnit) {
    static const QuantityValue K_none;
    const auto valueOf = [&](std::size_t i) -> const QuantityValue& {
        return i < values.size() ? values[i] : K_none;
    };

    // The units first: a unit that does not exist is a slip in how the values were written,
    // whatever the numbers hold.
    std::vector<const FormulaUnit*> units;
    for (std::size_t i = 0; i < formula.quantities.size(); ++i) {
        const FormulaQuantity& q = formula.quantities[i];
        const Text& unit = valueOf(i).unit;
        const FormulaUnit* found = unit.empty() ? &q.units.front() : findUnit(q.units, unit);
        if (found == nullptr) {
            return fault(FormulaFaultKind::UnknownUnit, i, unknownUnitText(q.name, unit));
        }
        units.push_back(found);
    }
    const FormulaUnit* shownUnit = resultUnit.empty() ? &formula.resultUnits.front()
                                                      : findUnit(formula.resultUnits, resultUnit);
    if (shownUnit == nullptr) {
        return fault(FormulaFaultKind::UnknownUnit, std::nullopt,
                     unknownUnitText(formula.resultName, resultUnit));
    }

    std::vector<Text> numbers;
    std::vector<double> coherentValues;
    for (std::size_t i = 0; i < formula.quantities.size(); ++i) {
        const FormulaQuantity& q = formula.quantities[i];
        const Text& number = valueOf(i).number;
        if (number.find_first_not_of(' ') == Text::npos) {
            return fault(FormulaFaultKind::Empty, i, namedFault(q.name, cp936("请输入数值")));
        }
        const Outcome<double> read = readNumberField(number, angleUnit);
        if (!read) {
            return fault(FormulaFaultKind::WrongNumber, i,
                         namedFault(q.name, quotedAsTyped(read.fault().text, number)));
        }
        const double coherent = q.kind == QuantityKind::Angle
                                    ? inAngleUnit(*read, *units[i], angleUnit)
                                    : units[i]->toCoherent(*read);
        if (!std::isfinite(coherent)) {
            return fault(FormulaFaultKind::WrongNumber, i,
                         namedFault(q.name, errorText("数值超出范围")));
        }
        numbers.push_back(substitutedNumber(coherent));
        coherentValues.push_back(coherent);
    }

    FormulaEvaluation evaluation{{}, shownUnit};
    const std::string_view signs = formula.twoResults ? "+-" : "+";
    for (std::size_t k = 0; k < signs.size(); ++k) {
        Text expression = substituted(formula, numbers, signs[k]);
        const Outcome<double> value = evaluate(expression, {}, {}, angleUnit);
        if (!value) {
            static const Text negativeRoot = errorText("负数平方根");
            if (formula.twoResults && value.fault().text == negativeRoot) {
                if (std::optional<Text> roots = conjugateRoots(formula, coherentValues)) {
                    return fault(FormulaFaultKind::NoRealRoots, std::nullopt, std::move(*roots));
                }
            }
            return fault(FormulaFaultKind::Evaluation, std::nullopt, value.fault().text);
        }
        Text name = resultNameIn(formula, *shownUnit);
        if (formula.twoResults) {
            name += static_cast<char>('1' + k);
        }
        evaluation.results.push_back(
            {std::move(name), std::move(expression), *value, shownUnit->fromCoherent(*value)});
    }
    return evaluation;
}

Text formulaResultLine(const FormulaResult& result, const FormulaUnit& unit) {
    Text line = result.name;
    line.append("=");
    if (!std::isfinite(result.value)) {
        // a power that overflows: "INF", "-INF" or "NAN", as the result field says it
        line.append(normalForm(result.value));
    } else {
        line.append(sixDigits(result.value));
    }
    if (!unit.label.empty()) {
        line.append(" ").append(toCp936(unit.label).value_or(Text(unit.key)));
    }
    return line;
}

} // namespace engcalc
