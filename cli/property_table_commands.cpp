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
    "    Every size of a rolled family (FAMILY: 1-5 or 热轧不等边角钢, 热轧等边角钢, 槽钢, "
    "工字钢,\n"
    "    H型钢) as tab-separated lines: a header line, then one line per size in catalog order:\n"
    "    型号, the dimensions in mm, the properties as the section dialog lists them; for\n"
    "    槽钢, 工字钢 and H型钢 then Sx (the first moment of the half section) and Ix/Sx, and\n"
    "    for H型钢 the run 系列 (HW, HM, HN).\n"
    "    --cm: areas, moments, moduli and lengths of the properties in cm^2, cm^4, cm^3, cm.\n"
    "    --rad: the principal-axis angle of angles in radians.\n"
    "    型钢数据依据：角钢、槽钢、工字钢为 GB/T 706-2016，H型钢为 GB/T 11263-1998。\n";

const char* const K_select_usage =
    "engcalc-cli select FAMILY CONDITION... [--cm] [--rad] [--all]\n"
    "    The header line and the lightest size (least 理论重量) that meets every CONDITION;\n"
    "    --all: every size that meets them, lightest first. CONDITION: NAME OP NUMBER, as one\n"
    "    argument (\"Wx>=500\", \"Wx >= 500\"; one argument may hold several, blank-separated),\n"
    "    OP one of >= <= > <, NAME a column's header before \"_(\": a dimension (h, b, d, t, …)\n"
    "    or a property (截面积, 理论重量, X0, Ix, Wx, ix, Sx, Ix/Sx, …; Ix is a moment, ix a\n"
    "    radius), or A, S, G for the area, surface and weight; NUMBER in the table's units\n"
    "    (mm, or cm with --cm).\n"
    "    Exit status 1 when no size meets them, 2 for wrong usage.\n";

namespace {

const std::vector<OptionRule> K_table_options = {{"cm", false}, {"rad", false}};
const std::vector<OptionRule> K_select_options = {{"cm", false}, {"rad", false}, {"all", false}};

int usageError(std::ostream& err, const std::string& message, const char* usage) {
    err << "engcalc-cli: " << message << "\nusage: " << usage;
    return 2;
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
        return usageError(err, request.fault(), K_table_usage);
    }
    if (!request->rest.empty()) {
        return usageError(err, "多余的参数" + quotedText(request->rest.front()), K_table_usage);
    }
    out << toUtf8(tableTsv(request->table, allRows(request->table)));
    return 0;
}

int runSelectCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const OrUsageError<TableRequest> request = tableRequest(args, K_select_options);
    if (!request) {
        return usageError(err, request.fault(), K_select_usage);
    }
    const PropertyTable& table = request->table;
    if (request->rest.empty()) {
        return usageError(err, "缺少条件，如 Wx>=500", K_select_usage);
    }
    std::vector<SizeCondition> conditions;
    for (std::size_t k = 0; k < request->rest.size(); ++k) {
        const std::string& argument = request->rest[k];
        const std::string which = "第 " + std::to_string(k + 1) + " 个条件";
        // the requirement box of the section table is an edit
        if (characterCount(argument) > K_edit_characters) {
            return usageError(err, which + "超过 " + std::to_string(K_edit_characters) + " 个字符",
                              K_select_usage);
        }
        const std::optional<Text> text = toCp936(argument);
        if (!text) {
            return usageError(err, which + "含有无效的 UTF-8 或代码页 936 无法表示的字符",
                              K_select_usage);
        }
        const ParsedConditions parsed = parseConditions(table, *text);
        if (!parsed) {
            return usageError(err,
                              shownInMessage(toUtf8(conditionErrorMessage(table, parsed.fault()))),
                              K_select_usage);
        }
        if (parsed->empty()) {
            return usageError(err, which + "为空", K_select_usage);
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
