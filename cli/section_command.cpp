#include "section_command.h"

#include <exception>
#include <optional>

#include "arguments.h"
#include "codec.h"
#include "family_argument.h"
#include "message_text.h"
#include "rolled_steel_properties.h"
#include "section_table.h"
#include "size_condition.h"
#include "size_names.h"

namespace engcalc::cli {

const char* const K_section_usage =
    "engcalc-cli section FAMILY [SIZE] [--rad]\n"
    "    FAMILY：热轧不等边角钢、热轧等边角钢、槽钢、工字钢、H型钢，或其序号 1-5。\n"
    "    不给 SIZE：每行一个型号名称。SIZE：列出的名称、从 0 起的序号，\n"
    "    或截面表的型号搜索只找到一个型号的文本（“I25a”“25a”“100x68”）：\n"
    "    输出截面对话框列出的性质。一个数既是序号、又能搜到别的型号时有两种读法：\n"
    "    两者都列出，请写型号名称。\n"
    "    --rad：角钢主轴的角度用弧度（不加时为度）。\n";

namespace {

int usageError(std::ostream& err, const std::string& message) {
    return cli::usageError(err, "section", message);
}

} // namespace

int runSectionCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const OrUsageError<ParsedArguments> parsed = parseArguments(args, {{"rad", false}});
    if (!parsed) {
        return usageError(err, parsed.fault());
    }
    const std::vector<std::string>& operands = parsed->positional;
    const int flagRad = parsed->has("rad") ? 1 : 0;
    if (operands.empty()) {
        return usageError(err, missingFamilyMessage());
    }
    if (operands.size() > 2) {
        return usageError(err, "多余的参数" + quotedText(operands[2]));
    }
    if (namesCustomType(operands[0])) {
        return usageError(err, "自定义截面没有型号表，请用 engcalc-cli custom");
    }
    const std::optional<SectionFamily> family = rolledFamilyOf(operands[0]);
    if (!family) {
        return usageError(err, unknownFamilyMessage(operands[0]));
    }
    const std::vector<Text> names = sizeNames(*family);
    if (operands.size() == 1) {
        for (const Text& name : names) {
            out << toUtf8(name) << "\n";
        }
        return 0;
    }
    const OrUsageError<std::size_t> size = sizeArgument(operands[1], *family, names);
    if (!size) {
        return usageError(err, size.fault());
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
        out << "!" << shownInMessage(e.what()) << "\n";
        return 1;
    }
    return 0;
}

} // namespace engcalc::cli
