#include "family_argument.h"

#include "arguments.h"
#include "codec.h"
#include "message_text.h"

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

} // namespace engcalc::cli
