#include "section_command.h"

#include <exception>
#include <optional>

#include "arguments.h"
#include "codec.h"
#include "family_argument.h"
#include "rolled_steel_properties.h"
#include "section_table.h"
#include "size_names.h"

namespace engcalc::cli {

const char* const K_section_usage =
    "engcalc-cli section FAMILY [SIZE] [--rad]\n"
    "    FAMILY: 热轧不等边角钢, 热轧等边角钢, 槽钢, 工字钢, H型钢, or its index 1-5.\n"
    "    Without SIZE: the size names, one per line. SIZE: a listed name or its 0-based\n"
    "    index; prints the property list as the dialog lists it. --rad: the principal-axis\n"
    "    angle of angles in radians (degrees without it).\n";

namespace {

int usageError(std::ostream& err, const std::string& message) {
    err << "engcalc-cli: " << message << "\nusage: " << K_section_usage;
    return 2;
}

std::optional<std::size_t> sizeOf(const std::string& utf8, const std::vector<Text>& names) {
    if (const auto index = parseIndex(utf8)) {
        if (*index < names.size()) {
            return index;
        }
        return std::nullopt;
    }
    const std::optional<Text> text = toCp936(utf8);
    if (!text) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == *text) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

int runSectionCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<ParsedArguments> parsed = parseArguments(args, {{"rad", false}}, error);
    if (!parsed) {
        return usageError(err, error);
    }
    const std::vector<std::string>& operands = parsed->positional;
    const int flagRad = parsed->has("rad") ? 1 : 0;
    if (operands.empty()) {
        return usageError(err, "FAMILY is missing");
    }
    if (operands.size() > 2) {
        return usageError(err, "too many arguments");
    }
    if (namesCustomType(operands[0])) {
        return usageError(err, "the custom sections are listed by engcalc-cli custom");
    }
    const std::optional<SectionFamily> family = rolledFamilyOf(operands[0]);
    if (!family) {
        return usageError(err, "unknown FAMILY " + operands[0]);
    }
    const std::vector<Text> names = sizeNames(*family);
    if (operands.size() == 1) {
        for (const Text& name : names) {
            out << toUtf8(name) << "\n";
        }
        return 0;
    }
    const std::optional<std::size_t> size = sizeOf(operands[1], names);
    if (!size) {
        return usageError(err, "unknown SIZE " + operands[1] + " of " + operands[0]);
    }
    // The dialog reads the chosen size from the main window's copy of the catalog.
    SectionWorkingTable table;
    table.copyCatalog(*family);
    try {
        const auto rows = RolledSteelProperties(*family, table.rows.at(*size), flagRad);
        for (const Text& line : propertyLines(rows)) {
            out << toUtf8(line) << "\n";
        }
    } catch (const std::exception& e) {
        out << "!" << e.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace engcalc::cli
