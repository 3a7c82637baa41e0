#include "property_copy.h"

#include "section_dialog_rules.h"

namespace engcalc {

std::optional<Text> propertyCopyLine(const Text& line) {
    if (line.empty()) {
        return std::nullopt;
    }
    const std::optional<Text> value = LineValue(line);
    if (!value) {
        return line;
    }
    // The label is what stands before the colon; the colon is two bytes.
    Text label = line.substr(0, line.size() - value->size() - 2);
    const std::size_t first = label.find_first_not_of(' ');
    const std::size_t last = label.find_last_not_of(' ');
    label = first == Text::npos ? Text() : label.substr(first, last - first + 1);
    return label + '\t' + *value;
}

std::optional<Text> propertyCopyTable(const std::vector<Text>& lines) {
    Text table;
    for (const Text& line : lines) {
        if (const std::optional<Text> row = propertyCopyLine(line)) {
            table += *row + '\n';
        }
    }
    if (table.empty()) {
        return std::nullopt;
    }
    return table;
}

} // namespace engcalc
