#include "formula_command.h"

#include <cstddef>
#include <exception>
#include <optional>
#include <string_view>

#include "arguments.h"
#include "codec.h"
#include "formula_form.h"
#include "formula_library.h"
#include "message_text.h"
#include "number_text.h"
#include "value_with_unit.h"

namespace engcalc::cli {

const char* const K_formula_usage =
    "engcalc-cli formula [DISCIPLINE]\n"
    "    公式模板（或一个学科的模板），以制表符分隔的行输出：一行表头，\n"
    "    然后每个模板一行：学科号、学科、行、名称、公式、结果和量（每个量及其含义、\n"
    "    种类和单位）。\n"
    "engcalc-cli formula DISCIPLINE ROW NAME=VALUE[UNIT] ... [--unit UNIT] [--rad] [--tsv]\n"
    "    计算一个模板，输出“名称=值 单位”（“±”的两个根为 x1 和 x2）。DISCIPLINE：\n"
    "    数学、结构力学、材料力学、机械液压，或其编号 0-3。ROW：\n"
    "    列出的行（在公式列表中的位置，从 0 起），或公式的名称。\n"
    "    每个量一个 NAME=VALUE[UNIT]，UNIT 为 N kN mm cm m MPa GPa Pa mm^4 cm^4 m^4\n"
    "    N/mm kN/m kg/m deg rad 之一；不写 UNIT 时为 N、mm、MPa、mm^4、N/mm、kg/m、\n"
    "    deg。机械液压各行读 mm 和 MPa，结果为 t。\n"
    "    --unit：结果的单位，还可以是 N*mm kN*m（N·mm kN·m）rad/s Hz。--rad：\n"
    "    计算器的角度单位为 Rad。--tsv：每行后加一个制表符和“=”的历史行。\n"
    "    退出状态：错误文本或报告为 1；缺少、未知或重复的量，或未知的单位为 2。\n";

namespace {

// `item` after the others in `list`, `separator` between them.
void appendJoined(std::string& list, std::string_view separator, std::string_view item) {
    if (!list.empty()) {
        list.append(separator);
    }
    list.append(item);
}

int usageError(std::ostream& err, const std::string& message) {
    return cli::usageError(err, "formula", message);
}

std::string disciplineChoices() {
    std::string choices;
    const std::vector<Text>& names = FormulaDisciplines();
    for (std::size_t i = 0; i < names.size(); ++i) {
        appendJoined(choices, "、", std::to_string(i) + ' ' + toUtf8(names[i]));
    }
    return "可用：" + choices;
}

std::optional<int> disciplineOf(const std::string& utf8) {
    const std::vector<Text>& names = FormulaDisciplines();
    if (const auto index = parseIndex(utf8)) {
        return *index < names.size() ? std::optional(static_cast<int>(*index)) : std::nullopt;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (toUtf8(names[i]) == utf8) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

// The rows of a discipline that hold a formula: "0 余弦定理、1 黄金分割、…".
std::string rowChoices(int discipline) {
    std::string choices;
    for (const FormulaTemplate& t : FormulaTemplates()) {
        if (t.discipline == discipline) {
            appendJoined(choices, "、", std::to_string(t.row) + ' ' + toUtf8(t.name));
        }
    }
    return "可用：" + choices;
}

const FormulaTemplate* templateOf(int discipline, const std::string& utf8) {
    if (const auto index = parseIndex(utf8)) {
        return *index <= 1000 ? findFormulaTemplate(discipline, static_cast<int>(*index)) : nullptr;
    }
    for (const FormulaTemplate& t : FormulaTemplates()) {
        if (t.discipline == discipline && toUtf8(t.name) == utf8) {
            return &t;
        }
    }
    return nullptr;
}

std::string unitKeys(std::span<const FormulaUnit> units) {
    std::string keys;
    for (const FormulaUnit& unit : units) {
        appendJoined(keys, " ", unit.key);
    }
    return keys;
}

// "P：末端集中载荷，力（N kN）"; a pure number has no units to list.
std::string described(const Text& name, const Text& meaning, QuantityKind kind,
                      std::span<const FormulaUnit> units) {
    std::string text = toUtf8(name) + "：" + toUtf8(meaning) + "，" + toUtf8(kindName(kind));
    const std::string keys = unitKeys(units);
    return keys.empty() ? text : text + "（" + keys + "）";
}

void writeList(std::ostream& out, std::optional<int> only) {
    out << "学科号\t学科\t行\t名称\t公式\t结果\t量\n";
    for (const FormulaTemplate& t : FormulaTemplates()) {
        if (only && t.discipline != *only) {
            continue;
        }
        std::string quantities;
        for (const FormulaQuantity& q : t.quantities) {
            appendJoined(quantities, "；", described(q.name, q.meaning, q.kind, q.units));
        }
        out << t.discipline << '\t'
            << toUtf8(FormulaDisciplines()[static_cast<std::size_t>(t.discipline)]) << '\t' << t.row
            << '\t' << toUtf8(t.name) << '\t' << toUtf8(t.resultName + "=" + t.rightHandSide)
            << '\t' << described(t.resultName, t.resultMeaning, t.resultKind, t.resultUnits) << '\t'
            << quantities << '\n';
    }
}

std::string quantityChoices(const FormulaTemplate& t) {
    std::string names;
    for (const FormulaQuantity& q : t.quantities) {
        appendJoined(names, "、", toUtf8(q.name));
    }
    return names.empty() ? "本公式没有量" : "可用：" + names;
}

std::string unitChoices(std::span<const FormulaUnit> units) {
    std::string keys;
    for (const FormulaUnit& unit : units) {
        appendJoined(keys, "、", unit.key);
    }
    return keys.empty() ? std::string("它是纯数，没有单位") : "可用：" + keys;
}

int evaluateOne(const FormulaTemplate& t, const std::vector<std::string>& assignments,
                const ParsedArguments& parsed, std::ostream& out, std::ostream& err) {
    std::vector<std::optional<QuantityValue>> values(t.quantities.size());
    for (const std::string& assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos) {
            return usageError(err,
                              quotedText(assignment) + "不是 NAME=VALUE；" + quantityChoices(t));
        }
        const std::string name = assignment.substr(0, equals);
        const std::optional<Text> value = toCp936(assignment.substr(equals + 1));
        std::size_t q = 0;
        while (q < t.quantities.size() && toUtf8(t.quantities[q].name) != name) {
            ++q;
        }
        if (q == t.quantities.size()) {
            return usageError(err, quotedText(name) + "不是" + toUtf8(t.name) + "的量；" +
                                       quantityChoices(t));
        }
        if (values[q]) {
            return usageError(err, "量" + quotedText(name) + "给了两次");
        }
        if (!value) {
            out << "!" << name << "的值含有无效的 UTF-8 或代码页 936 无法表示的字符\n";
            return 1;
        }
        const SplitValue split = splitValue(*value, t.quantities[q].units);
        if (split.unknownUnit) {
            return usageError(err, quotedText(toUtf8(*split.unknownUnit)) + "不是" + name +
                                       "的单位；" + unitChoices(t.quantities[q].units));
        }
        values[q] = split.value;
    }
    std::vector<QuantityValue> given;
    for (std::size_t q = 0; q < values.size(); ++q) {
        if (!values[q]) {
            return usageError(err, "缺少量" + toUtf8(t.quantities[q].name) + "（" +
                                       toUtf8(t.quantities[q].meaning) + "）");
        }
        given.push_back(*values[q]);
    }
    const std::optional<Text> resultUnit = toCp936(parsed.value("unit"));
    if (!resultUnit || (!resultUnit->empty() && findUnit(t.resultUnits, *resultUnit) == nullptr)) {
        return usageError(err, quotedText(parsed.value("unit")) + "不是" + toUtf8(t.resultName) +
                                   "的单位；" + unitChoices(t.resultUnits));
    }

    try {
        const AngleUnit angleUnit = parsed.has("rad") ? AngleUnit::Radians : AngleUnit::Degrees;
        const auto evaluation = evaluateFormula(t, given, *resultUnit, angleUnit);
        if (!evaluation) {
            if (evaluation.fault().kind == FormulaFaultKind::UnknownUnit) {
                return usageError(err, toUtf8(evaluation.fault().text));
            }
            out << shownInMessage(toUtf8(evaluation.fault().text)) << "\n";
            return 1;
        }
        for (const FormulaResult& r : evaluation->results) {
            out << toUtf8(formulaResultLine(r, *evaluation->unit));
            if (parsed.has("tsv")) {
                out << '\t' << toUtf8(r.expression + "=" + normalForm(r.coherent));
            }
            out << "\n";
        }
        return 0;
    } catch (const std::exception& e) { // the engine's arithmetic and anything else alike
        out << "!" << shownInMessage(e.what()) << "\n";
        return 1;
    }
}

} // namespace

int runFormulaCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const OrUsageError<ParsedArguments> parsed =
        parseArguments(args, {{"unit", true}, {"rad", false}, {"tsv", false}});
    if (!parsed) {
        return usageError(err, parsed.fault());
    }
    const std::vector<std::string>& operands = parsed->positional;
    if (operands.empty()) {
        writeList(out, std::nullopt);
        return 0;
    }
    const std::optional<int> discipline = disciplineOf(operands[0]);
    if (!discipline) {
        return usageError(err, quotedText(operands[0]) + "不是学科；" + disciplineChoices());
    }
    if (operands.size() == 1) {
        writeList(out, discipline);
        return 0;
    }
    const FormulaTemplate* t = templateOf(*discipline, operands[1]);
    if (t == nullptr) {
        return usageError(err,
                          quotedText(operands[1]) + "不是" +
                              toUtf8(FormulaDisciplines()[static_cast<std::size_t>(*discipline)]) +
                              "的公式；" + rowChoices(*discipline));
    }
    return evaluateOne(*t, {operands.begin() + 2, operands.end()}, *parsed, out, err);
}

} // namespace engcalc::cli
