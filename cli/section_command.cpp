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

// "\n  I250a_250×116×8\n  I250b_250×118×10": the sizes a message offers, one per line.
std::string sizeLines(const std::vector<std::size_t>& sizes, const std::vector<Text>& names) {
    std::string lines;
    for (const std::size_t i : sizes) {
        lines += "\n  " + toUtf8(names[i]);
    }
    return lines;
}

// The size that the SIZE operand names, or the usage error's message: a listed name, a list
// index, or the names that the section table's search finds. A number that is an index and
// is also found in other sizes' names ("25": I360b by its place, I25a and I25b by their
// names) is ambiguous; a number beyond the list can only be searched for.
OrUsageError<std::size_t> sizeOf(const std::string& utf8, SectionFamily family,
                                 const std::vector<Text>& names) {
    const std::string familyName = toUtf8(familyItemText(family));
    const std::string listing = "；engcalc-cli section " + familyName + " 列出全部型号";
    const std::optional<Text> text = toCp936(utf8);
    if (text && text->find_first_not_of(' ') == Text::npos) {
        return "型号为空" + listing;
    }
    std::vector<std::size_t> found;
    for (std::size_t i = 0; text && i < names.size(); ++i) {
        if (names[i] == *text) {
            return i;
        }
        if (sizeMatches(family, i, names[i], *text)) {
            found.push_back(i);
        }
    }
    const std::optional<std::size_t> index = parseIndex(utf8);
    if (index && *index < names.size()) {
        if (found.empty() || (found.size() == 1 && found.front() == *index)) {
            return *index;
        }
        return quotedText(utf8) + "既是" + familyName + "的序号 " + std::to_string(*index) + "（" +
               toUtf8(names[*index]) + "），又符合" + familyName + "的 " +
               std::to_string(found.size()) + " 个型号；请写型号名称：" + sizeLines(found, names);
    }
    if (found.size() == 1) {
        return found.front();
    }
    if (found.empty()) {
        if (index) {
            return familyName + "的型号序号为 0 到 " + std::to_string(names.size() - 1);
        }
        return familyName + "没有型号" + quotedText(utf8) + listing;
    }
    return quotedText(utf8) + "符合" + familyName + "的 " + std::to_string(found.size()) +
           " 个型号：" + sizeLines(found, names);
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
    const OrUsageError<std::size_t> size = sizeOf(operands[1], *family, names);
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
