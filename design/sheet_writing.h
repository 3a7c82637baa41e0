#pragma once
// The pieces every calculation sheet is written with: a line put together from UTF-8 words and
// sheet figures, the numbered headings, the particulars at the head, the checks and the
// conclusion at the end.

#include <string_view>
#include <vector>

#include "calculation_sheet.h"
#include "design_check.h"
#include "text.h"

namespace engcalc {

// A line written readably in UTF-8 and converted once; every figure is a sheet figure.
class SheetLine {
public:
    SheetLine& operator<<(const char* utf8);
    SheetLine& operator<<(std::string_view utf8);
    SheetLine& operator<<(const Text& cp936Text);
    SheetLine& operator<<(double value);
    operator Text() const { return text_; }

private:
    Text text_;
};

// "一、输入", "二、截面", …: each heading numbered after the one before.
class SheetHeadings {
public:
    explicit SheetHeadings(CalculationSheet& sheet) : sheet_(sheet) {}
    void next(const Text& title);

private:
    CalculationSheet& sheet_;
    int count_ = 0;
};

// The line "工程名称：… 构件编号：… 计算：… 校对：…" of the particulars given, if any.
void writeParticulars(CalculationSheet& sheet, const SheetParticulars& particulars);

// Each check under its heading, then the conclusion's table, the governing check and the
// result, then what is not checked.
void writeChecksAndConclusion(CalculationSheet& sheet, SheetHeadings& headings,
                              const std::vector<DesignCheck>& checks, const Verdict& verdict,
                              const std::vector<Text>& notChecked);

} // namespace engcalc
