#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "codec.h"
#include "formula_form.h"
#include "formula_form_fields.h"

namespace engcalc {
namespace {

bool kept(const std::string& control) {
    const auto& controls = formulaFormKeptControls();
    return std::find(controls.cbegin(), controls.cend(), control) != controls.cend();
}

// One field serves every formula that names a quantity: it must mean one kind of value there.
TEST(FormulaFormFields, AQuantityNameIsOneKindInEveryFormula) {
    std::map<Text, std::pair<QuantityKind, std::size_t>> seen;
    for (const FormulaTemplate& formula : FormulaTemplates()) {
        for (const FormulaQuantity& q : formula.quantities) {
            const auto [at, first] = seen.try_emplace(q.name, q.kind, q.units.size());
            EXPECT_TRUE(first || at->second == std::pair(q.kind, q.units.size()))
                << toUtf8(formula.name) << ' ' << toUtf8(q.name);
        }
    }
}

TEST(FormulaFormFields, FieldsAndUnitChoicesAreKeptButNotTheAngleOrAStatedUnit) {
    for (const char* control :
         {"Edit_P", "CB_P", "Edit_E", "CB_E", "Edit_I", "CB_I", "Edit_q", "CB_q", "Edit_自重集度",
          "Edit_夹角", "Edit_缸径", "Edit_油压", "CB_result_挠度", "CB_result_转角",
          "CB_result_弯矩", "CB_result_力", "CB_result_长度", "CB_result_弹性模量/应力"}) {
        EXPECT_TRUE(kept(control)) << control;
    }
    // the calculator's angle unit, a single kg/m, the units the cylinder rows' names state,
    // a pure number's
    for (const char* control : {"CB_夹角", "CB_与横截面夹角", "CB_自重集度", "CB_缸径", "CB_油压",
                                "CB_a", "CB_k", "CB_result_数值"}) {
        EXPECT_FALSE(kept(control)) << control;
    }
    // E once, for all the beam and column formulas that name it
    EXPECT_EQ(
        std::count(formulaFormKeptControls().cbegin(), formulaFormKeptControls().cend(), "Edit_E"),
        1);
}

} // namespace
} // namespace engcalc
