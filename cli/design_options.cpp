#include "design_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

#include "codec.h"
#include "errors.h"
#include "family_argument.h"
#include "message_text.h"
#include "number_text.h"

namespace engcalc::cli {

std::string sixDigits(double value) {
    std::array<char, 32> text{};
    const auto [end, fault] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 6);
    return fault == std::errc() ? std::string(text.data(), end) : std::string();
}

OrUsageError<double> numberOption(const ParsedArguments& parsed, const std::string& name,
                                  double otherwise) {
    if (!parsed.has(name)) {
        return otherwise;
    }
    const std::string text = parsed.value(name);
    try {
        if (!text.empty()) {
            return convertNumber(text);
        }
    } catch (const ConversionError&) {
    }
    return "--" + name + " 的值" + quotedText(text) + "不是数值";
}

std::optional<SteelGrade> gradeOf(const std::string& utf8) {
    for (std::size_t k = 0; k < K_steel_grade_count; ++k) {
        const auto grade = static_cast<SteelGrade>(k);
        if (utf8 == steelGradeName(grade)) {
            return grade;
        }
    }
    return std::nullopt;
}

std::optional<HSeries> seriesOf(const std::string& utf8) {
    for (const HSeries series : {HSeries::HW, HSeries::HM, HSeries::HN}) {
        if (utf8 == hSeriesName(series)) {
            return series;
        }
    }
    return std::nullopt;
}

int printSheet(const CalculationSheet& sheet, const RolledSize& size, bool passes,
               std::ostream& out, std::ostream& err) {
    out << toUtf8(sheetPlainText(sheet));
    if (!passes) {
        out.flush();
        err << "!" << toUtf8(size.shortName) << "不满足所列验算\n";
        return 1;
    }
    return 0;
}

OrUsageError<SectionFamily> memberFamily(const ParsedArguments& parsed,
                                         const std::vector<SectionFamily>& allowed,
                                         const std::string& refusal) {
    const std::vector<std::string>& operands = parsed.positional;
    if (operands.empty()) {
        return missingFamilyMessage();
    }
    if (operands.size() > 1) {
        return "多余的参数" + quotedText(operands[1]);
    }
    const std::optional<SectionFamily> family = rolledFamilyOf(operands[0]);
    if (!family && !namesCustomType(operands[0])) {
        return unknownFamilyMessage(operands[0]);
    }
    if (!family || std::find(allowed.begin(), allowed.end(), *family) == allowed.end()) {
        return quotedText(operands[0]) + refusal;
    }
    return *family;
}

} // namespace engcalc::cli
