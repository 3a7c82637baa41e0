// Arbitrary texts in the formula form's fields for any template: its values, their units and
// the result's unit, under either angle unit. The form ends in a fault that names a field it
// has, or in its results, each with an expression that "=" evaluates to the same value; never
// in a crash, an escaping failure other than the arithmetic's own, or a hang.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "codec.h"
#include "errors.h"
#include "evaluate_request.h"
#include "formula_form.h"
#include "number_text.h"

namespace {

using namespace engcalc;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A byte stream read front to back; exhausted, it yields zeros.
struct Input {
    const std::uint8_t* data;
    std::size_t size;

    std::uint8_t byte() {
        if (size == 0) {
            return 0;
        }
        --size;
        return *data++;
    }
    // The bytes up to the next newline, as a field holds them (a line edit has no newline).
    Text field() {
        Text text;
        while (size > 0) {
            const char c = static_cast<char>(byte());
            if (c == '\n') {
                break;
            }
            text += c;
        }
        return text;
    }
    // A unit as the form's list offers it (its key or its label, or none chosen), or any text.
    Text unit(std::span<const FormulaUnit> units, bool typed) {
        if (typed) {
            return field();
        }
        const std::uint8_t pick = byte();
        const std::size_t k = pick % (units.size() + 1);
        if (k == units.size()) {
            return Text();
        }
        const FormulaUnit& u = units[k];
        const std::optional<Text> label = toCp936(u.label);
        return (pick & 0x80) != 0 && label ? *label : Text(u.key);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    const std::vector<FormulaTemplate>& templates = FormulaTemplates();
    const FormulaTemplate& formula = templates[in.byte() % templates.size()];
    const std::uint8_t flags = in.byte();
    const AngleUnit angleUnit = (flags & 1) != 0 ? AngleUnit::Radians : AngleUnit::Degrees;
    const bool typedUnits = (flags & 2) != 0;
    // fewer values than quantities count as empty fields
    const std::size_t given =
        (flags & 4) != 0 ? in.byte() % (formula.quantities.size() + 1) : formula.quantities.size();
    std::vector<QuantityValue> values;
    for (std::size_t i = 0; i < given; ++i) {
        QuantityValue value;
        value.unit = in.unit(formula.quantities[i].units, typedUnits);
        value.number = in.field();
        values.push_back(std::move(value));
    }
    const Text resultUnit = in.unit(formula.resultUnits, typedUnits);

    try {
        const auto outcome = evaluateFormula(formula, values, resultUnit, angleUnit);
        if (!outcome) {
            const FormulaFault& fault = outcome.fault();
            require(!fault.text.empty());
            require(!fault.quantity || *fault.quantity < formula.quantities.size());
            if (fault.kind == FormulaFaultKind::Empty) {
                require(fault.quantity.has_value());
                const std::size_t i = *fault.quantity;
                require(i >= values.size() ||
                        values[i].number.find_first_not_of(' ') == Text::npos);
            }
            return 0;
        }
        require(outcome->unit != nullptr);
        require(outcome->results.size() == (formula.twoResults ? 2u : 1u));
        for (const FormulaResult& result : outcome->results) {
            require(!result.name.empty() && !result.expression.empty());
            if (!std::isfinite(result.coherent)) {
                continue;
            }
            // the history line "=" makes of the expression holds the same value
            RequestState state;
            state.Flag_rad = angleUnit == AngleUnit::Radians ? 1 : 0;
            const auto request = EvaluateRequest(state, result.expression, "", "", false);
            require(request && request->historyLine);
            require(*request->historyLine == result.expression + "=" + normalForm(result.coherent));
        }
    } catch (const FloatingPointError&) {
        // the arithmetic's own failure, which the window reports
    }
    return 0;
}
