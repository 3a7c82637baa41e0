#include "formula_form.h"

#include "codec.h"

namespace engcalc {

std::span<const FormulaUnit> unitsOf(QuantityKind) {
    return {};
}

Text kindName(QuantityKind) {
    return {};
}

const FormulaUnit* findUnit(std::span<const FormulaUnit>, std::string_view) {
    return nullptr;
}

const std::vector<FormulaTemplate>& FormulaTemplates() {
    static const std::vector<FormulaTemplate> none;
    return none;
}

const FormulaTemplate* findFormulaTemplate(int, int) {
    return nullptr;
}

Outcome<FormulaEvaluation, FormulaFault>
evaluateFormula(const FormulaTemplate&, std::span<const QuantityValue>, const Text&, AngleUnit) {
    return FormulaFault{FormulaFaultKind::Evaluation, std::nullopt, errorText("未完成")};
}

Text substitutedNumber(double) {
    return {};
}

Text formulaResultLine(const FormulaResult&, const FormulaUnit&) {
    return {};
}

} // namespace engcalc
