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

namespace {

// "\n  I250a_250×116×8\n  I250b_250×118×10": the sizes a message offers, one per line.
std::string sizeLines(const std::vector<std::size_t>& sizes, const std::vector<Text>& names) {
    std::string lines;
    for (const std::size_t i : sizes) {
        lines += "\n  " + toUtf8(names[i]);
    }
    return lines;
}

} // namespace

// The size that the SIZE operand names, or the usage error's message: a listed name, a list
// index, or the names that the section table's search finds. A number that is an index and
// is also found in other sizes' names ("25": I360b by its place, I25a and I25b by their
// names) is ambiguous; a number beyond the list can only be searched for.
OrUsageError<std::size_t> sizeArgument(const std::string& utf8, SectionFamily family,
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

} // namespace engcalc::cli
