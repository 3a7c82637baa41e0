#include "section_copy_heading.h"

#include "property_copy.h"
#include "section_dialog_rules.h"

namespace engcalc {

namespace {

Text itemOf(SectionFamily family, int item) {
    const std::vector<Text> items = SizeListItems(family);
    return item >= 0 && static_cast<std::size_t>(item) < items.size()
               ? items[static_cast<std::size_t>(item)]
               : Text();
}

} // namespace

Text rolledSectionHeading(SectionFamily family, int sizeItem) {
    return familyItemText(family) + '\t' + itemOf(family, sizeItem) + '\n';
}

Text customShapeHeading(int shapeItem, const std::array<Text, 7>& texts) {
    const std::optional<DimensionFields> fields = CustomDimensionFields(shapeItem);
    if (!fields) {
        return {};
    }
    Text heading = familyItemText(SectionFamily::Custom) + '\t' +
                   itemOf(SectionFamily::Custom, shapeItem) + '\n';
    for (std::size_t i = 0; i < fields->labels.size() && i < texts.size(); ++i) {
        // The label and the text as one line: " H：" and "100" copy as "H<TAB>100".
        if (const std::optional<Text> row = propertyCopyLine(fields->labels[i] + texts[i])) {
            heading += *row + '\n';
        }
    }
    return heading;
}

} // namespace engcalc
