#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "codec.h"
#include "formula_form.h"
#include "formula_form_fields.h"
#include "kept_options.h"

namespace engcalc {
namespace {

bool kept(const std::string& control) {
    const auto& controls = formulaFormKeptControls();
    return std::find(controls.cbegin(), controls.cend(), control) != controls.cend();
}

TEST(FormulaFormFields, EachKeptControlIsOneRowWithAKeyOfItsOwn) {
    std::set<std::string_view> keys;
    std::size_t formRows = 0;
    for (const KeptOptionRow& row : keptOptionRows()) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        if (row.window == "FormulaFormWindow") {
            ++formRows;
            EXPECT_TRUE(kept(std::string(row.control))) << row.control;
            EXPECT_EQ(row.kind, KeptKind::Typed);
        }
    }
    EXPECT_EQ(formRows, formulaFormKeptControls().size());
}

TEST(FormulaFormFields, TheFormsTextsRoundTripAndWhatIsNotKeptStaysOut) {
    KeptOptions options;
    options.formulaForm["Edit_P"] = "12";
    options.formulaForm["CB_P"] = "kN";
    options.formulaForm["Edit_E"] = ""; // emptied by the user: kept empty
    options.formulaForm[resultUnitListName(QuantityKind::Moment)] = "kN*m";
    options.formulaForm["Edit_自重集度"] = cp936("７８.５");
    const StoredOptions stored = storedOptions(options);
    EXPECT_EQ(stored.values.at("formula/Edit_P"), "12");
    EXPECT_EQ(stored.values.at("formula/CB_result_弯矩"), "kN*m");
    EXPECT_EQ(stored.values.at("formula/Edit_自重集度"), "７８.５");
    EXPECT_EQ(restoreOptions(stored), options);

    // Nothing typed yet: nothing is stored, and the form keeps what it puts in first (E).
    const StoredOptions none = storedOptions(KeptOptions{});
    EXPECT_FALSE(none.values.contains("formula/Edit_E"));
    EXPECT_TRUE(restoreOptions(none).formulaForm.empty());

    // A text no field can hold is left out, as for the calculator's own fields.
    StoredOptions damaged;
    damaged.values.emplace("formula/Edit_P", "12€");
    damaged.values.emplace("formula/Edit_L", "3");
    const KeptOptions back = restoreOptions(damaged);
    EXPECT_FALSE(back.formulaForm.contains("Edit_P"));
    EXPECT_EQ(back.formulaForm.at("Edit_L"), "3");
}

} // namespace
} // namespace engcalc
