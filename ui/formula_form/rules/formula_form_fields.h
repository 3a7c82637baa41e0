#pragma once
// The controls of the formula form that keep what the user left in them, by object name: a
// field for every quantity the formulas name (one for a name that several formulas share, such
// as E), a unit list for each of those with a choice of units, and a unit list for each kind
// of result. Angles follow the calculator's angle unit and keep no unit of their own.

#include <string>
#include <vector>

#include "formula_form.h"
#include "text.h"

namespace engcalc {

// "Edit_P", "Edit_自重集度" (UTF-8) for a quantity named so (code page 936).
std::string quantityFieldName(const Text& quantity);
// "CB_P": the quantity's unit list.
std::string quantityUnitListName(const Text& quantity);
// "CB_result_挠度": the unit list of a kind of result, by the kind's name.
std::string resultUnitListName(QuantityKind kind);

// Whether a value of this kind is given in a unit the user chooses in the form.
bool hasUnitChoice(QuantityKind kind, std::size_t unitCount);

// Every kept control of the form, each once, in the order of the formulas.
const std::vector<std::string>& formulaFormKeptControls();

} // namespace engcalc
