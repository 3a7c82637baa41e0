#pragma once
// A calculation sheet (计算书) as a document: a title, headings, lines of calculation, tables
// and the places of its drawings. The library lays it out as plain text; a window lays the
// same blocks out on pages.

#include <string_view>
#include <vector>

#include "text.h"

namespace engcalc {

enum class SheetDrawing { Member, CrossSection }; // the member with its loads, its cross-section

struct SheetBlock {
    enum class Kind { Heading, Line, Table, Drawing };
    Kind kind = Kind::Line;
    Text text;                           // a heading or a line (code page 936)
    std::vector<std::vector<Text>> rows; // a table's rows, the first its header
    SheetDrawing drawing = SheetDrawing::Member;
};

// Who and what the sheet is for, printed at its head when given.
struct SheetParticulars {
    Text project;      // 工程名称
    Text member;       // 构件编号
    Text calculatedBy; // 计算
    Text checkedBy;    // 校对
};

struct CalculationSheet {
    Text title;
    std::vector<SheetBlock> blocks;

    void heading(Text text);
    void line(Text text);
    void table(std::vector<std::vector<Text>> rows);
    void drawing(SheetDrawing which);
};

// The sheet as plain text, one line per row (code page 936): a table's columns aligned, a
// drawing left out.
Text sheetPlainText(const CalculationSheet& sheet);

// "一" … "十二": the numbers of the sheet's headings.
Text chineseOrdinal(int number);

} // namespace engcalc
