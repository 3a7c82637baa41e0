#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "catalogs.h"
#include "codec.h"
#include "formula_form.h"
#include "formula_form_fields.h"
#include "formula_library.h"
#include "kept_options.h"
#include "section_dialog_rules.h"
#include "table_units.h"

namespace engcalc {
namespace {

TEST(KeptOptions, RoundTripOfEveryOption) {
    KeptOptions options;
    options.sel = 1;
    options.angle = 1;
    options.format = 1;
    options.x = cp936("1.5");
    options.y = cp936("-2E3");
    options.discipline = 3;
    options.family = 5;
    options.size = static_cast<int>(SizeListItems(SectionFamily::HBeam).size()) - 1;
    options.keepHistory = false;
    options.tableFamily = 4;
    options.tableUnit = 1;
    options.beamSupport = 2;
    options.beamSpan = cp936("7.5");
    options.beamGk = cp936("");
    options.beamQk = cp936("2");
    options.beamPointGk = cp936("12");
    options.beamPointQk = cp936("x");
    options.beamGrade = 4;
    options.beamLimit = cp936("300");
    options.beamGammaG = cp936("1.0");
    options.beamGammaQ = cp936("1.4");
    options.beamSelfWeight = false;
    options.beamFamily = 2;
    options.beamSeries = 3;
    EXPECT_EQ(restoreOptions(storedOptions(options)), options);
}

TEST(KeptOptions, NothingStoredIsTheFirstStart) {
    EXPECT_EQ(restoreOptions({}), KeptOptions{});
    EXPECT_TRUE(KeptOptions{}.keepHistory);
}

// What a settings file of version 1.0.0 holds: the lists' items by position.
StoredOptions v1(std::map<std::string, std::string, std::less<>> values) {
    return {std::move(values), true};
}

// What a settings file holds now: the lists' items by name.
StoredOptions byName(std::map<std::string, std::string, std::less<>> values) {
    return {std::move(values), false};
}

TEST(KeptOptions, ValuesThatNoLongerFitFallBackToTheFirstStart) {
    const int sizes = static_cast<int>(SizeListItems(SectionFamily::EqualAngle).size());
    const std::string longest(32767, '7');
    struct Case {
        const char* name;
        StoredOptions stored;
        KeptOptions expected;
    };
    const auto kept = [](auto set) {
        KeptOptions k;
        set(k);
        return k;
    };
    const Case cases[] = {
        {"radio index 2", v1({{"options/RG_angle", "2"}}), {}},
        {"negative radio index", v1({{"options/RG_sel", "-1"}}), {}},
        {"discipline past the list", v1({{"formulas/CB_fn_sel", "4"}}), {}},
        {"family past the list", v1({{"sections/CB_type", "6"}, {"sections/CB_spec", "1"}}), {}},
        {"size past its family's list",
         v1({{"sections/CB_type", "2"}, {"sections/CB_spec", std::to_string(sizes)}}),
         kept([](auto& k) { k.family = 2; })},
        {"last size of the family",
         v1({{"sections/CB_type", "2"}, {"sections/CB_spec", std::to_string(sizes - 1)}}),
         kept([&](auto& k) {
             k.family = 2;
             k.size = sizes - 1;
         })},
        {"text outside code page 936", v1({{"fields/Edit_x", "\xf0\x9f\x98\x80"}}), {}},
        {"euro sign", v1({{"fields/Edit_y", "\xe2\x82\xac"}}), {}},
        {"not UTF-8", v1({{"fields/Edit_x", "\xff"}}), {}},
        {"longer than an edit holds", v1({{"fields/Edit_x", longest + "7"}}), {}},
        {"as long as an edit holds", v1({{"fields/Edit_x", longest}}),
         kept([&](auto& k) { k.x = longest; })},
        {"table family past the list", v1({{"table/CB_family", "5"}}), {}},
        {"table unit past the list", v1({{"table/CB_unit", "2"}}), {}},
        {"chinese text", v1({{"fields/Edit_y", "截面"}}),
         kept([](auto& k) { k.y = cp936("截面"); })},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(restoreOptions(c.stored), c.expected) << c.name;
    }
}

// The lists' items are kept by the names the lists show, so that a list that grows or is
// ordered anew still restores the item the user chose.
TEST(KeptOptions, ListItemsAreStoredByTheirNames) {
    const std::vector<Text> hBeams = SizeListItems(SectionFamily::HBeam);
    KeptOptions options;
    options.discipline = 2;
    options.family = static_cast<int>(SectionFamily::HBeam);
    options.size = static_cast<int>(hBeams.size()) - 1;
    options.tableFamily = 1;
    options.tableUnit = 1;
    const StoredOptions stored = storedOptions(options);
    EXPECT_FALSE(stored.listsByPosition);
    const auto value = [&](const char* key) { return cp936(stored.values.at(key)); };
    EXPECT_EQ(value("formulas/CB_fn_sel"), FormulaDisciplines()[2]);
    EXPECT_EQ(value("sections/CB_type"), familyItemText(SectionFamily::HBeam));
    EXPECT_EQ(value("sections/CB_spec"), hBeams.back());
    EXPECT_EQ(value("table/CB_family"), familyItemText(K_rolled_families[1]));
    EXPECT_EQ(value("table/CB_unit"), TableUnitItems()[1]);
    // Radio groups keep their item's position, flags and texts as they are.
    EXPECT_EQ(stored.values.at("options/RG_angle"), "0");
    EXPECT_EQ(stored.values.at("history/keep"), "true");
}

TEST(KeptOptions, ANameNoListShowsOrAPositionInANewFileFallsBack) {
    const std::string hBeam = toUtf8(familyItemText(SectionFamily::HBeam));
    const std::string firstSize = toUtf8(SizeListItems(SectionFamily::HBeam).front());
    const std::string secondOfTheFirstFamily = toUtf8(SizeListItems(*sectionFamilyAt(0)).at(1));
    struct Case {
        const char* name;
        StoredOptions stored;
        KeptOptions expected;
    };
    const KeptOptions hBeamFirst = [] {
        KeptOptions k;
        k.family = static_cast<int>(SectionFamily::HBeam);
        return k;
    }();
    const Case cases[] = {
        {"unknown family", byName({{"sections/CB_type", "no such family"}}), {}},
        {"a position where a name belongs", byName({{"sections/CB_type", "3"}}), {}},
        {"size of another family",
         byName({{"sections/CB_type", hBeam},
                 {"sections/CB_spec", toUtf8(SizeListItems(SectionFamily::EqualAngle).back())}}),
         hBeamFirst},
        {"size without its family", byName({{"sections/CB_spec", firstSize}}), {}},
        // A name the first family's list shows as well: it still goes with its family.
        {"family fell back, size falls back with it",
         byName({{"sections/CB_type", "?"}, {"sections/CB_spec", secondOfTheFirstFamily}}),
         {}},
        {"unit by a name the list does not show", byName({{"table/CB_unit", "m"}}), {}},
        {"flag that is neither", byName({{"history/keep", "maybe"}}), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(restoreOptions(c.stored), c.expected) << c.name;
    }
}

// The formula form's kept fields, one row each.
bool formKeeps(const std::string& control) {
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
            EXPECT_TRUE(formKeeps(std::string(row.control))) << row.control;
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
