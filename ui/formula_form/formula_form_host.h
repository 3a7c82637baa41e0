#pragma once
// What the formula form asks of the window it serves: the form knows nothing of the calculator
// window's controls.

#include <optional>
#include <vector>

#include "section_property.h"
#include "text.h"

namespace engcalc {

// The section chosen in the section panel: the size or shape as its list names it, and its
// property values in the list's units (mm, mm², mm³, mm⁴).
struct ChosenSectionValues {
    Text name;
    std::vector<PropertyValue> values;
};

class FormulaFormHost {
public:
    // The expression evaluated as "=" evaluates a typed one: the result field shows it and a
    // success adds its line to the history. The line added, or nothing after an error text.
    virtual std::optional<Text> evaluateAsTyped(const Text& expression) = 0;
    // What the result field shows now: after a refused expression, the calculator's error text.
    virtual Text resultShown() const = 0;
    // The rolled size chosen now, or the custom shape calculated last while the custom type is
    // chosen; nothing when there is none.
    virtual std::optional<ChosenSectionValues> chosenSectionValues() const = 0;

protected:
    ~FormulaFormHost() = default;
};

} // namespace engcalc
