#include "property_table_commands.h"

#include <optional>

#include "arguments.h"
#include "codec.h"
#include "family_argument.h"
#include "message_text.h"
#include "property_table.h"
#include "size_condition.h"

namespace engcalc::cli {

const char* const K_table_usage =
    "engcalc-cli table FAMILY [--cm] [--rad]\n"
    "    一个热轧型钢类型（FAMILY：1-5 或热轧不等边角钢、热轧等边角钢、槽钢、工字钢、\n"
    "    H型钢）的全部型号，以制表符分隔的行输出：一行表头，\n"
    "    然后按型号表的顺序每个型号一行：型号、以 mm 计的尺寸、截面对话框列出的性质；\n"
    "    槽钢、工字钢和 H型钢再加 Sx（半截面面积矩）和 Ix/Sx，H型钢再加系列（HW、HM\n"
    "    或 HN）。\n"
    "    --cm：性质中的面积、惯性矩、截面模量和长度以 cm^2、cm^4、cm^3、cm 计。\n"
    "    --rad：角钢主轴的角度用弧度。\n"
    "    型钢数据依据：角钢、槽钢、工字钢为 GB/T 706-2016，H型钢为 GB/T 11263-1998。\n";

const char* const K_select_usage =
    "engcalc-cli select FAMILY CONDITION... [--cm] [--rad] [--all]\n"
    "    输出表头和满足每个 CONDITION 的最轻型号（理论重量最小）；--all：\n"
    "    满足的全部型号，由轻到重。\n"
    "    CONDITION：NAME OP NUMBER，写成一个参数（“Wx>=500”“Wx >= 500”；\n"
    "    一个参数可含多个条件，以空格分隔）。OP：>=、<=、>、< 之一。NAME：表头中“_(”\n"
    "    之前的列名，即尺寸（h、b、d、t、…）或性质（截面积、理论重量、X0、Ix、Wx、\n"
    "    ix、Sx、Ix/Sx、…；Ix 是惯性矩，ix 是回转半径），或 A、S、G 表示截面积、\n"
    "    表面积和理论重量。NUMBER：按表的单位（mm，加 --cm 时为 cm）。\n"
    "    退出状态：没有满足的型号时为 1，用法错误时为 2。\n";

namespace {

const std::vector<OptionRule> K_table_options = {{"cm", false}, {"rad", false}};
const std::vector<OptionRule> K_select_options = {{"cm", false}, {"rad", false}, {"all", false}};

int tableUsageError(std::ostream& err, const std::string& message) {
    return usageError(err, "table", message);
}

int selectUsageError(std::ostream& err, const std::string& message) {
    return usageError(err, "select", message);
}

struct TableRequest {
    PropertyTable table;
    std::vector<std::string> rest; // the operands after FAMILY
    bool all = false;
};

// The table that FAMILY and the options ask for, or the usage error's message.
OrUsageError<TableRequest> tableRequest(const std::vector<std::string>& args,
                                        const std::vector<OptionRule>& rules) {
    const OrUsageError<ParsedArguments> parsed = parseArguments(args, rules);
    if (!parsed) {
        return parsed.fault();
    }
    const std::vector<std::string>& operands = parsed->positional;
    if (operands.empty()) {
        return missingFamilyMessage();
    }
    if (namesCustomType(operands[0])) {
        return std::string("自定义截面没有性质表，请用 engcalc-cli custom");
    }
    const std::optional<SectionFamily> family = rolledFamilyOf(operands[0]);
    if (!family) {
        return unknownFamilyMessage(operands[0]);
    }
    const TableUnits units = parsed->has("cm") ? TableUnits::Centimetres : TableUnits::Millimetres;
    TableRequest request{buildPropertyTable(*family, units, parsed->has("rad") ? 1 : 0),
                         std::vector<std::string>(operands.begin() + 1, operands.end()),
                         parsed->has("all")};
    return request;
}

} // namespace

int runTableCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const OrUsageError<TableRequest> request = tableRequest(args, K_table_options);
    if (!request) {
        return tableUsageError(err, request.fault());
    }
    if (!request->rest.empty()) {
        return tableUsageError(err, "多余的参数" + quotedText(request->rest.front()));
    }
    out << toUtf8(tableTsv(request->table, allRows(request->table)));
    return 0;
}

int runSelectCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const OrUsageError<TableRequest> request = tableRequest(args, K_select_options);
    if (!request) {
        return selectUsageError(err, request.fault());
    }
    const PropertyTable& table = request->table;
    if (request->rest.empty()) {
        return selectUsageError(err, "缺少条件，如 Wx>=500");
    }
    std::vector<SizeCondition> conditions;
    for (std::size_t k = 0; k < request->rest.size(); ++k) {
        const std::string& argument = request->rest[k];
        const std::string which = "第 " + std::to_string(k + 1) + " 个条件";
        // the requirement box of the section table is an edit
        if (characterCount(argument) > K_edit_characters) {
            return selectUsageError(err, which + "超过 " + std::to_string(K_edit_characters) +
                                             " 个字符");
        }
        const std::optional<Text> text = toCp936(argument);
        if (!text) {
            return selectUsageError(err, which + "含有无效的 UTF-8 或代码页 936 无法表示的字符");
        }
        const ParsedConditions parsed = parseConditions(table, *text);
        if (!parsed) {
            return selectUsageError(
                err, shownInMessage(toUtf8(conditionErrorMessage(table, parsed.fault()))));
        }
        if (parsed->empty()) {
            return selectUsageError(err, which + "为空");
        }
        conditions.insert(conditions.end(), parsed->begin(), parsed->end());
    }
    std::vector<std::size_t> chosen = rowsMeetingLightestFirst(table, allRows(table), conditions);
    if (chosen.empty()) {
        out << "!" << toUtf8(cp936("没有满足全部条件的型号")) << "\n";
        return 1;
    }
    out << toUtf8(tableTsv(table, request->all ? chosen : std::vector{chosen.front()}));
    return 0;
}

} // namespace engcalc::cli
