#pragma once
// The NAME=VALUE[UNIT] arguments of engcalc-cli formula: the value that the engine reads and
// the unit written after it.

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "formula_form.h"
#include "text.h"

namespace engcalc::cli {

// VALUE[UNIT] split into the number and the unit, or the unit that the quantity has not.
struct SplitValue {
    QuantityValue value;
    std::optional<Text> unknownUnit;
};

// The unit of the quantity that a text spells, or nullptr (findUnit over its units).
using UnitSpelling = std::function<const FormulaUnit*(std::string_view)>;

// The code page 936 text split at its longest ending that spells one of `units` ("mm" before
// "m", "MPa" before "Pa"), blanks around both parts dropped. Without such an ending, a number
// followed by a word is a number in a unit the quantity has not; anything else ("1/0", "2*3")
// is an expression for the engine to judge. `spelling` is asked only about endings no longer
// than a unit's key or label, so a value costs time in proportion to its length.
SplitValue splitValue(const Text& text, std::span<const FormulaUnit> units,
                      const UnitSpelling& spelling);

// The same with findUnit.
SplitValue splitValue(const Text& text, std::span<const FormulaUnit> units);

} // namespace engcalc::cli
