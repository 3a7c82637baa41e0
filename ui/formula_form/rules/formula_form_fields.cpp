#include "formula_form_fields.h"

#include <algorithm>

#include "codec.h"

namespace engcalc {

std::string quantityFieldName(const Text& quantity) {
    return "Edit_" + toUtf8(quantity);
}

std::string quantityUnitListName(const Text& quantity) {
    return "CB_" + toUtf8(quantity);
}

std::string resultUnitListName(QuantityKind kind) {
    return "CB_result_" + toUtf8(kindName(kind));
}

bool hasUnitChoice(QuantityKind kind, std::size_t unitCount) {
    return kind != QuantityKind::Angle && unitCount > 1;
}

const std::vector<std::string>& formulaFormKeptControls() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        const auto add = [&out](std::string name) {
            if (std::find(out.cbegin(), out.cend(), name) == out.cend()) {
                out.push_back(std::move(name));
            }
        };
        for (const FormulaTemplate& formula : FormulaTemplates()) {
            for (const FormulaQuantity& quantity : formula.quantities) {
                add(quantityFieldName(quantity.name));
                if (hasUnitChoice(quantity.kind, quantity.units.size())) {
                    add(quantityUnitListName(quantity.name));
                }
            }
            if (hasUnitChoice(formula.resultKind, formula.resultUnits.size())) {
                add(resultUnitListName(formula.resultKind));
            }
        }
        return out;
    }();
    return names;
}

} // namespace engcalc
