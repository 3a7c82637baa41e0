#include "kept_options.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "beam_form.h"
#include "catalogs.h"
#include "char_units.h"
#include "codec.h"
#include "edit_commands.h"
#include "formula_form_fields.h"
#include "formula_library.h"
#include "section_dialog_rules.h"
#include "table_units.h"

namespace engcalc {
namespace {

constexpr int K_radio_items = 2;

std::vector<Text> disciplines(const KeptOptions&) {
    return FormulaDisciplines();
}

std::vector<Text> families(const KeptOptions&) {
    std::vector<Text> items;
    for (int i = 0; i < K_family_count; ++i) {
        items.push_back(familyItemText(*sectionFamilyAt(i)));
    }
    return items;
}

std::vector<Text> sizes(const KeptOptions& before) {
    return SizeListItems(*sectionFamilyAt(before.family));
}

std::vector<Text> tableFamilies(const KeptOptions&) {
    std::vector<Text> items;
    for (const SectionFamily f : K_rolled_families) {
        items.push_back(familyItemText(f));
    }
    return items;
}

std::vector<Text> tableUnits(const KeptOptions&) {
    return TableUnitItems();
}

std::vector<Text> beamSupports(const KeptOptions&) {
    return beamSupportItems();
}

std::vector<Text> beamGrades(const KeptOptions&) {
    return steelGradeItems();
}

std::vector<Text> beamFamilies(const KeptOptions&) {
    return beamFamilyItems();
}

std::vector<Text> beamSeries(const KeptOptions&) {
    return hSeriesItems();
}

std::vector<Text> beamRestraints(const KeptOptions&) {
    return restraintItems();
}

std::vector<Text> columnFamilies(const KeptOptions&) {
    return columnFamilyItems();
}

std::vector<Text> columnMoments(const KeptOptions&) {
    return momentItems();
}

std::vector<Text> beamLoadHeights(const KeptOptions&) {
    return loadHeightItems();
}

using K = KeptKind;
constexpr std::string_view K_main = "Form1";
constexpr std::string_view K_table = "SectionTableWindow";
constexpr std::string_view K_beam = "BeamSizingWindow";
constexpr std::string_view K_column = "ColumnSizingWindow";
constexpr std::string_view K_formula_form = "FormulaFormWindow";

// In the order they are restored: a size after its family.
const auto K_rows = std::to_array<KeptOptionRow>({
    {"options/RG_sel", K::Position, K_main, "RG_sel", &KeptOptions::sel, K_radio_items},
    {"options/RG_angle", K::Position, K_main, "RG_angle", &KeptOptions::angle, K_radio_items},
    {"options/RG_format", K::Position, K_main, "RG_format", &KeptOptions::format, K_radio_items},
    {"fields/Edit_x", K::Typed, K_main, "Edit_x", &KeptOptions::x},
    {"fields/Edit_y", K::Typed, K_main, "Edit_y", &KeptOptions::y},
    {"formulas/CB_fn_sel", K::Named, K_main, "CB_fn_sel", &KeptOptions::discipline, 0, disciplines},
    {"sections/CB_type", K::Named, K_main, "CB_type", &KeptOptions::family, 0, families},
    {"sections/CB_spec", K::Named, K_main, "CB_spec", &KeptOptions::size, 0, sizes, true},
    {"history/keep", K::Flag, K_main, "N8", &KeptOptions::keepHistory},
    {"table/CB_family", K::Named, K_table, "CB_family", &KeptOptions::tableFamily, 0,
     tableFamilies},
    {"table/CB_unit", K::Named, K_table, "CB_unit", &KeptOptions::tableUnit, 0, tableUnits},
    {"beam/CB_support", K::Named, K_beam, "CB_support", &KeptOptions::beamSupport, 0, beamSupports},
    {"beam/Edit_span", K::Typed, K_beam, "Edit_span", &KeptOptions::beamSpan},
    {"beam/Edit_gk", K::Typed, K_beam, "Edit_gk", &KeptOptions::beamGk},
    {"beam/Edit_qk", K::Typed, K_beam, "Edit_qk", &KeptOptions::beamQk},
    {"beam/Edit_Gk", K::Typed, K_beam, "Edit_Gk", &KeptOptions::beamPointGk},
    {"beam/Edit_Qk", K::Typed, K_beam, "Edit_Qk", &KeptOptions::beamPointQk},
    {"beam/CB_grade", K::Named, K_beam, "CB_grade", &KeptOptions::beamGrade, 0, beamGrades},
    {"beam/Edit_limit", K::Typed, K_beam, "Edit_limit", &KeptOptions::beamLimit},
    {"beam/Edit_gammaG", K::Typed, K_beam, "Edit_gammaG", &KeptOptions::beamGammaG},
    {"beam/Edit_gammaQ", K::Typed, K_beam, "Edit_gammaQ", &KeptOptions::beamGammaQ},
    {"beam/CK_self", K::Flag, K_beam, "CK_self", &KeptOptions::beamSelfWeight},
    {"beam/CB_family", K::Named, K_beam, "CB_family", &KeptOptions::beamFamily, 0, beamFamilies},
    {"beam/CB_series", K::Named, K_beam, "CB_series", &KeptOptions::beamSeries, 0, beamSeries},
    {"beam/CB_restraint", K::Named, K_beam, "CB_restraint", &KeptOptions::beamRestraint, 0,
     beamRestraints},
    {"beam/Edit_braces", K::Typed, K_beam, "Edit_braces", &KeptOptions::beamBraces},
    {"beam/CB_loadAt", K::Named, K_beam, "CB_loadAt", &KeptOptions::beamLoadHeight, 0,
     beamLoadHeights},
    {"sheet/Edit_project", K::Typed, K_beam, "Edit_project", &KeptOptions::sheetProject},
    {"sheet/Edit_member", K::Typed, K_beam, "Edit_member", &KeptOptions::sheetMember},
    {"sheet/Edit_calculatedBy", K::Typed, K_beam, "Edit_calculatedBy",
     &KeptOptions::sheetCalculatedBy},
    {"sheet/Edit_checkedBy", K::Typed, K_beam, "Edit_checkedBy", &KeptOptions::sheetCheckedBy},
    {"column/CB_family", K::Named, K_column, "CB_family", &KeptOptions::columnFamily, 0,
     columnFamilies},
    {"column/CB_series", K::Named, K_column, "CB_series", &KeptOptions::columnSeries, 0,
     beamSeries},
    {"column/CB_grade", K::Named, K_column, "CB_grade", &KeptOptions::columnGrade, 0, beamGrades},
    {"column/Edit_length", K::Typed, K_column, "Edit_length", &KeptOptions::columnLength},
    {"column/Edit_muX", K::Typed, K_column, "Edit_muX", &KeptOptions::columnMuX},
    {"column/Edit_muY", K::Typed, K_column, "Edit_muY", &KeptOptions::columnMuY},
    {"column/Edit_NGk", K::Typed, K_column, "Edit_NGk", &KeptOptions::columnNGk},
    {"column/Edit_NQk", K::Typed, K_column, "Edit_NQk", &KeptOptions::columnNQk},
    {"column/CB_moment", K::Named, K_column, "CB_moment", &KeptOptions::columnMoment, 0,
     columnMoments},
    {"column/Edit_MGk", K::Typed, K_column, "Edit_MGk", &KeptOptions::columnMGk},
    {"column/Edit_MQk", K::Typed, K_column, "Edit_MQk", &KeptOptions::columnMQk},
    {"column/Edit_ratio", K::Typed, K_column, "Edit_ratio", &KeptOptions::columnRatio},
    {"column/Edit_gk", K::Typed, K_column, "Edit_gk", &KeptOptions::columnGk},
    {"column/Edit_qk", K::Typed, K_column, "Edit_qk", &KeptOptions::columnQk},
    {"column/Edit_Gk", K::Typed, K_column, "Edit_Gk", &KeptOptions::columnPointGk},
    {"column/Edit_Qk", K::Typed, K_column, "Edit_Qk", &KeptOptions::columnPointQk},
    {"column/Edit_gammaG", K::Typed, K_column, "Edit_gammaG", &KeptOptions::columnGammaG},
    {"column/Edit_gammaQ", K::Typed, K_column, "Edit_gammaQ", &KeptOptions::columnGammaQ},
    {"column/Edit_limitLambda", K::Typed, K_column, "Edit_limitLambda",
     &KeptOptions::columnLimitLambda},
    {"column/Edit_project", K::Typed, K_column, "Edit_project", &KeptOptions::columnProject},
    {"column/Edit_member", K::Typed, K_column, "Edit_member", &KeptOptions::columnMember},
    {"column/Edit_calculatedBy", K::Typed, K_column, "Edit_calculatedBy",
     &KeptOptions::columnCalculatedBy},
    {"column/Edit_checkedBy", K::Typed, K_column, "Edit_checkedBy", &KeptOptions::columnCheckedBy},
});

// The fixed rows, then one for each field and unit list of the formula form.
const std::vector<KeptOptionRow>& allRows() {
    static const std::vector<KeptOptionRow> rows = [] {
        std::vector<KeptOptionRow> out(K_rows.cbegin(), K_rows.cend());
        static std::vector<std::string> keys;
        const std::vector<std::string>& controls = formulaFormKeptControls();
        keys.reserve(controls.size());
        for (const std::string& control : controls) {
            keys.push_back("formula/" + control);
            out.push_back(
                {keys.back(), K::Typed, K_formula_form, control, &KeptOptions::formulaForm});
        }
        return out;
    }();
    return rows;
}

std::optional<int> number(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, fault] = std::from_chars(text.data(), end, value);
    return fault == std::errc() && at == end && !text.empty() ? std::optional(value) : std::nullopt;
}

std::optional<int> indexIn(const std::optional<int>& index, std::size_t count) {
    return index && *index >= 0 && static_cast<std::size_t>(*index) < count ? index : std::nullopt;
}

// Puts the stored value of one row into the options when it fits.
bool restoreRow(const KeptOptionRow& row, const std::string& stored, bool listsByPosition,
                KeptOptions& options) {
    switch (row.kind) {
    case KeptKind::Position:
        if (const auto index = indexIn(number(stored), static_cast<std::size_t>(row.count))) {
            options.*std::get<int KeptOptions::*>(row.field) = *index;
            return true;
        }
        return false;
    case KeptKind::Named: {
        const std::vector<Text> items = row.items(options);
        std::optional<int> index;
        if (listsByPosition) {
            index = indexIn(number(stored), items.size());
        } else if (const std::optional<Text> name = toCp936(stored)) {
            if (const auto at = std::find(items.cbegin(), items.cend(), *name);
                at != items.cend()) {
                index = static_cast<int>(at - items.cbegin());
            }
        }
        if (index) {
            options.*std::get<int KeptOptions::*>(row.field) = *index;
            return true;
        }
        return false;
    }
    case KeptKind::Typed:
        if (std::optional<Text> text = editableText(stored)) {
            keptText(options, row) = std::move(*text);
            return true;
        }
        return false;
    case KeptKind::Flag:
        if (stored == "true" || stored == "false") {
            options.*std::get<bool KeptOptions::*>(row.field) = stored == "true";
            return true;
        }
        return false;
    }
    return false;
}

} // namespace

std::span<const KeptOptionRow> keptOptionRows() {
    return allRows();
}

Text& keptText(KeptOptions& options, const KeptOptionRow& row) {
    if (const auto* byControl =
            std::get_if<std::map<std::string, Text, std::less<>> KeptOptions::*>(&row.field)) {
        auto& texts = options.**byControl;
        const auto at = texts.find(row.control);
        return at != texts.end() ? at->second : texts[std::string(row.control)];
    }
    return options.*std::get<Text KeptOptions::*>(row.field);
}

const Text* keptText(const KeptOptions& options, const KeptOptionRow& row) {
    if (const auto* byControl =
            std::get_if<std::map<std::string, Text, std::less<>> KeptOptions::*>(&row.field)) {
        const auto& texts = options.**byControl;
        const auto at = texts.find(row.control);
        return at != texts.end() ? &at->second : nullptr;
    }
    return &(options.*std::get<Text KeptOptions::*>(row.field));
}

std::optional<Text> editableText(const std::string& utf8) {
    std::optional<Text> text = toCp936(utf8);
    if (!text) {
        return std::nullopt;
    }
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text->size(); i += unitLength(*text, i)) {
        if (static_cast<unsigned char>((*text)[i]) == 0x80) {
            return std::nullopt;
        }
        ++characters;
    }
    if (characters > static_cast<std::size_t>(K_edit_max_length)) {
        return std::nullopt;
    }
    return text;
}

KeptOptions restoreOptions(const StoredOptions& stored) {
    KeptOptions options;
    bool previousKept = false;
    for (const KeptOptionRow& row : allRows()) {
        const auto value = stored.values.find(row.key);
        const bool kept = value != stored.values.end() && (!row.withPrevious || previousKept) &&
                          restoreRow(row, value->second, stored.listsByPosition, options);
        previousKept = kept;
    }
    return options;
}

StoredOptions storedOptions(const KeptOptions& options) {
    StoredOptions stored;
    for (const KeptOptionRow& row : allRows()) {
        std::string value;
        switch (row.kind) {
        case KeptKind::Position:
            value = std::to_string(options.*std::get<int KeptOptions::*>(row.field));
            break;
        case KeptKind::Named: {
            const std::vector<Text> items = row.items(options);
            const int index = options.*std::get<int KeptOptions::*>(row.field);
            if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
                continue;
            }
            value = toUtf8(items[static_cast<std::size_t>(index)]);
            break;
        }
        case KeptKind::Typed:
            if (const Text* text = keptText(options, row)) {
                value = toUtf8(*text);
                break;
            }
            continue;
        case KeptKind::Flag:
            value = options.*std::get<bool KeptOptions::*>(row.field) ? "true" : "false";
            break;
        }
        stored.values.emplace(row.key, std::move(value));
    }
    return stored;
}

} // namespace engcalc
