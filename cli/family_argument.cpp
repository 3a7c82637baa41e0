#include "family_argument.h"

#include "arguments.h"
#include "codec.h"
#include "message_text.h"
#include "size_condition.h"

namespace engcalc::cli {

std::optional<SectionFamily> rolledFamilyOf(const std::string& utf8) {
    if (const auto index = parseIndex(utf8)) {
        if (*index >= 1 && *index <= 5) {
            return sectionFamilyAt(static_cast<int>(*index));
        }
        return std::nullopt;
    }
    const std::optional<Text> text = toCp936(utf8);
    if (!text) {
        return std::nullopt;
    }
    for (const SectionFamily family : K_rolled_families) {
        if (*text == familyItemText(family)) {
            return family;
        }
    }
    return std::nullopt;
}

bool namesCustomType(const std::string& utf8) {
    return toCp936(utf8) == familyItemText(SectionFamily::Custom);
}

namespace {

std::string rolledFamilyChoices() {
    std::string choices = "可用：";
    for (int index = 1; index <= static_cast<int>(K_rolled_families.size()); ++index) {
        choices += (index > 1 ? "、" : "") + std::to_string(index) + ' ' +
                   toUtf8(familyItemText(*sectionFamilyAt(index)));
    }
    return choices;
}

} // namespace

std::string missingFamilyMessage() {
    return "缺少型钢类型；" + rolledFamilyChoices();
}

std::string unknownFamilyMessage(const std::string& utf8) {
    return quotedText(utf8) + "不是型钢类型；" + rolledFamilyChoices();
}

// The size that the SIZE operand names, or the usage error's message: a listed name or index
// first, else the names that the section table's search finds.
OrUsageError<std::size_t> sizeArgument(const std::string& utf8, SectionFamily family,
                                       const std::vector<Text>& names) {
    const std::string familyName = toUtf8(familyItemText(family));
    const std::string listing = "；engcalc-cli section " + familyName + " 列出全部型号";
    if (const auto index = parseIndex(utf8)) {
        if (*index < names.size()) {
            return *index;
        }
        return familyName + "的型号序号为 0 到 " + std::to_string(names.size() - 1);
    }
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
    if (found.size() == 1) {
        return found.front();
    }
    if (found.empty()) {
        return familyName + "没有型号" + quotedText(utf8) + listing;
    }
    std::string error =
        quotedText(utf8) + "符合" + familyName + "的 " + std::to_string(found.size()) + " 个型号：";
    for (const std::size_t i : found) {
        error += "\n  " + toUtf8(names[i]);
    }
    return error;
}

} // namespace engcalc::cli
