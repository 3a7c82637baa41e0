#include "kept_options.h"

#include "catalogs.h"
#include "char_units.h"
#include "codec.h"
#include "edit_commands.h"
#include "formula_library.h"
#include "section_dialog_rules.h"

namespace engcalc {
namespace {

constexpr int K_option_items = 2; // the radio groups and the table's units

int indexOr0(const std::optional<int>& stored, int count) {
    return stored && *stored >= 0 && *stored < count ? *stored : 0;
}

} // namespace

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
    options.sel = indexOr0(stored.sel, K_option_items);
    options.angle = indexOr0(stored.angle, K_option_items);
    options.format = indexOr0(stored.format, K_option_items);
    const auto text = [](const std::optional<std::string>& utf8) {
        return utf8 ? editableText(*utf8).value_or(Text()) : Text();
    };
    options.x = text(stored.x);
    options.y = text(stored.y);
    options.discipline = indexOr0(stored.discipline, static_cast<int>(FormulaDisciplines().size()));
    options.family = indexOr0(stored.family, K_family_count);
    // A size belongs to its family: when the family fell back, so does the size.
    const bool familyKept = stored.family && *stored.family == options.family;
    options.size =
        familyKept
            ? indexOr0(stored.size,
                       static_cast<int>(SizeListItems(*sectionFamilyAt(options.family)).size()))
            : 0;
    options.keepHistory = stored.keepHistory.value_or(true);
    options.tableFamily = indexOr0(stored.tableFamily, static_cast<int>(K_rolled_families.size()));
    options.tableUnit = indexOr0(stored.tableUnit, K_option_items);
    return options;
}

StoredOptions storedOptions(const KeptOptions& options) {
    StoredOptions stored;
    stored.sel = options.sel;
    stored.angle = options.angle;
    stored.format = options.format;
    stored.x = toUtf8(options.x);
    stored.y = toUtf8(options.y);
    stored.discipline = options.discipline;
    stored.family = options.family;
    stored.size = options.size;
    stored.keepHistory = options.keepHistory;
    stored.tableFamily = options.tableFamily;
    stored.tableUnit = options.tableUnit;
    return stored;
}

} // namespace engcalc
