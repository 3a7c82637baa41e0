#include "custom_command.h"

#include <array>
#include <cstddef>
#include <exception>
#include <optional>

#include "arguments.h"
#include "codec.h"
#include "custom_section.h"
#include "custom_shape.h"
#include "message_text.h"

namespace engcalc::cli {

const char* const K_custom_usage =
    "engcalc-cli custom SHAPE [TEXT ...]\n"
    "    SHAPE：圆管、矩形管、工字型、槽型、倒T型、t型、闭口U型，或其序号 0-6。\n"
    "    TEXT：依次为各尺寸框的文本，缺少的为空：圆管 D t；矩形管 H B t r；工字型、\n"
    "    槽型 H B1 d1 B2 d2 t；倒T型 H B d t；t型 B1 d H B2 h t r；闭口U型 B1 d H B2\n"
    "    B3 t r。以“-”开头的 TEXT 放在“--”之后。\n"
    "    输出“计算”后列表中的各行，或“!”和报告的消息。\n";

namespace {

int usageError(std::ostream& err, const std::string& message) {
    return cli::usageError(err, "custom", message);
}

// The shapes with their indexes, for a message: "可用：0 圆管、1 矩形管、…".
std::string shapeChoices() {
    std::string choices = "可用：";
    for (std::size_t index = 0; index < K_custom_shapes.size(); ++index) {
        choices += (index > 0 ? "、" : "") + std::to_string(index) + ' ' +
                   toUtf8(shapeName(K_custom_shapes[index]));
    }
    return choices;
}

// The dimensions' names as the captions give them: "D、t".
std::string dimensionNames(CustomShape shape) {
    static const Text colon = cp936("：");
    std::string names;
    for (const Text& label : parameterLabels(shape)) {
        Text name = label.substr(0, label.rfind(colon));
        name.erase(0, name.find_first_not_of(' '));
        names += (names.empty() ? "" : "、") + toUtf8(name);
    }
    return names;
}

std::optional<CustomShape> shapeOf(const std::string& utf8) {
    // a shape by its number in the list of shapes, 0 to 6, or by its name
    if (const auto index = parseIndex(utf8)) {
        return *index < K_custom_shapes.size() ? std::optional(K_custom_shapes[*index])
                                               : std::nullopt;
    }
    const std::optional<Text> text = toCp936(utf8);
    if (!text) {
        return std::nullopt;
    }
    for (const CustomShape shape : K_custom_shapes) {
        if (*text == shapeName(shape)) {
            return shape;
        }
    }
    return std::nullopt;
}

} // namespace

int runCustomCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const OrUsageError<ParsedArguments> parsed = parseArguments(args, {});
    if (!parsed) {
        return usageError(err, parsed.fault());
    }
    const std::vector<std::string>& operands = parsed->positional;
    if (operands.empty()) {
        return usageError(err, "缺少截面形状；" + shapeChoices());
    }
    const std::optional<CustomShape> shape = shapeOf(operands[0]);
    if (!shape) {
        return usageError(err, quotedText(operands[0]) + "不是截面形状；" + shapeChoices());
    }
    const std::size_t fieldCount = static_cast<std::size_t>(parameterCount(*shape));
    if (operands.size() - 1 > fieldCount) {
        return usageError(err, toUtf8(shapeName(*shape)) + "只有 " + std::to_string(fieldCount) +
                                   " 个尺寸：" + dimensionNames(*shape));
    }

    // The dialog's edits hold only what code page 936 can represent.
    std::array<Text, K_max_parameter_count> texts;
    for (std::size_t k = 1; k < operands.size(); ++k) {
        const std::optional<Text> text = toCp936(operands[k]);
        if (!text) {
            out << "!第" << k << "个尺寸的文本含有无效的 UTF-8 或代码页 936 无法表示的字符\n";
            return 1;
        }
        texts[k - 1] = *text;
    }
    try {
        const CustomCalculation outcome = CalculateCustomSection(*shape, texts);
        for (const Text& line : outcome.lines) {
            out << toUtf8(line) << "\n";
        }
        return outcome.refusedField ? 1 : 0;
    } catch (const std::exception& e) {
        out << "!" << shownInMessage(e.what()) << "\n";
        return 1;
    }
}

} // namespace engcalc::cli
