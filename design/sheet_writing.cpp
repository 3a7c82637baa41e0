#include "sheet_writing.h"

#include <array>
#include <utility>

#include "codec.h"
#include "design_check.h"

namespace engcalc {

SheetLine& SheetLine::operator<<(const char* utf8) {
    text_ += cp936(utf8);
    return *this;
}

SheetLine& SheetLine::operator<<(std::string_view utf8) {
    text_ += cp936(utf8);
    return *this;
}

SheetLine& SheetLine::operator<<(const Text& cp936Text) {
    text_ += cp936Text;
    return *this;
}

SheetLine& SheetLine::operator<<(double value) {
    text_ += sheetFigure(value);
    return *this;
}

void SheetHeadings::next(const Text& title) {
    sheet_.heading(chineseOrdinal(++count_) + cp936("、") + title);
}

void writeParticulars(CalculationSheet& sheet, const SheetParticulars& particulars) {
    const std::array<std::pair<const char*, const Text*>, 4> fields{{
        {"工程名称：", &particulars.project},
        {"构件编号：", &particulars.member},
        {"计算：", &particulars.calculatedBy},
        {"校对：", &particulars.checkedBy},
    }};
    SheetLine head;
    bool any = false;
    for (const auto& [label, value] : fields) {
        if (!value->empty()) {
            head << (any ? "　" : "") << label << *value;
            any = true;
        }
    }
    if (any) {
        sheet.line(head);
    }
}

} // namespace engcalc
