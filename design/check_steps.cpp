#include "check_steps.h"

namespace engcalc {

Step strengthStep(std::string_view name, double value, SteelGrade grade, double thickness) {
    Step step{
        .formula = name, .result = value, .unit = "N/mm^2", .note = "（表4.4.1，{s}，厚度 {} mm）"};
    step.texts = {steelGradeName(grade)};
    step.values = {thickness};
    return step;
}

Step ratioStep(std::string_view formula, double demand, double capacity, double ratio) {
    Step step{.formula = formula, .numbers = "{}/{} = {r}"};
    step.values = {demand, capacity, ratio};
    step.note = verdictNote(ratio);
    return step;
}

std::string_view verdictNote(double ratio) {
    return ratio <= 1 ? " ≤ 1，满足" : " > 1，不满足";
}

void dropSteps(std::vector<DesignCheck>& checks) {
    for (DesignCheck& check : checks) {
        std::vector<Step>().swap(check.steps);
    }
}

} // namespace engcalc
