#include "sheet_writing.h"

#include <algorithm>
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

void writeChecksAndConclusion(CalculationSheet& sheet, SheetHeadings& headings,
                              const std::vector<DesignCheck>& checks, const Verdict& verdict,
                              const std::vector<Text>& notChecked) {
    // The checks in the order of the standard's clauses.
    std::vector<const DesignCheck*> ordered;
    for (const DesignCheck& check : checks) {
        ordered.push_back(&check);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const DesignCheck* a, const DesignCheck* b) { return a->kind < b->kind; });
    for (const DesignCheck* check : ordered) {
        headings.next(SheetLine() << checkTitle(check->kind) << "（GB 50017-2017 " << check->clause
                                  << "）");
        for (const Step& step : check->steps) {
            sheet.line(stepText(step));
        }
    }
    headings.next(cp936("结论"));
    std::vector<std::vector<Text>> table{
        {cp936("验算"), cp936("条文"), cp936("比值"), cp936("结果")}};
    for (const DesignCheck* check : ordered) {
        const bool ratio = check->applies && !check->unbounded;
        table.push_back(
            {checkTitle(check->kind), cp936(check->clause),
             ratio ? checkRatioName(check->kind) + " = " + sheetRatio(check->ratio) : Text("-"),
             check->applies ? verdictName(check->passes()) : cp936("不验算")});
    }
    sheet.table(std::move(table));
    sheet.line(SheetLine() << "控制：" << checkName(verdict.governing) << "；结果："
                           << verdictName(verdict.passes)
                           << (verdict.passes ? "（满足所列验算）" : "（不满足所列验算）"));
    headings.next(cp936("未验算"));
    for (const Text& item : notChecked) {
        sheet.line(SheetLine() << "· " << item);
    }
}

} // namespace engcalc
