#pragma once
// The pieces the design windows build their forms and sheets of: a number field with its unit,
// the lists' items, what a sizing window shows around its inputs (the table of sizes, the
// drawing and the 计算书 page, the commands), and 导出… of a sheet as a PDF with its drawings
// or as text, written whole or not at all.

#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "calculation_sheet.h"
#include "catalogs.h"
#include "rolled_size.h"
#include "sheet_pdf.h"
#include "text.h"

class QAbstractItemModel;
class QAction;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QWidget;

namespace engcalc {

// A field with its unit at its right.
QWidget* withUnit(QWidget* field, const char* unit, QWidget* parent);

// A number field, wide enough for a load or a length with its decimals.
QLineEdit* numberField(const char* name, QWidget* parent);

void fillItems(QComboBox* combo, const std::vector<Text>& items);

// Shows a design window on the family given (chosen in its list as a user would, so that the
// keeper writes it) and brings it to the front.
void openDesignWindowOn(QWidget* window, QComboBox* familyList,
                        std::span<const SectionFamily> families,
                        std::optional<SectionFamily> family);

// The 计算书 page: 工程名称, 构件编号, 计算, 校对 over the sheet's text ("M_sheet").
struct SheetPage {
    QWidget* page = nullptr;
    QLineEdit* project = nullptr;
    QLineEdit* member = nullptr;
    QLineEdit* calculatedBy = nullptr;
    QLineEdit* checkedBy = nullptr;
    QPlainTextEdit* text = nullptr;

    SheetParticulars particulars() const;
    // Every particular, for the window to follow their edits.
    std::vector<QLineEdit*> fields() const;
};

// What a sizing window (梁选型, 柱选型) shows around its own inputs and drawing. The inputs
// with the field at fault under them ("L_fault") scroll on a low screen ("SA_inputs"); the
// table of checked sizes ("TV_sizes", sorted by a click on a header, 型号 in catalog order); the
// drawing and the 计算书 page on tabs ("TC_view"); what no check covers ("L_unchecked");
// 复制计算书 ("A_copy", Ctrl+C, also in the table's and the drawing's menus); 导出… ("B_export")
// and 关闭 ("B_close", also Esc), which closes the window. The inputs, the table and the tabs
// share the width in one splitter ("SP_results"), the table as wide as its columns need; on a
// screen too narrow for that beside a readable drawing, the table becomes the tabs' first page
// (型号), every column in view.
struct SizingWindowParts {
    QLabel* fault = nullptr;
    QSortFilterProxyModel* sorted = nullptr; // over the model of checked sizes
    QTableView* sizes = nullptr;
    QLabel* unchecked = nullptr;
    SheetPage sheet;
    QAction* copy = nullptr;
    QPushButton* exportButton = nullptr;
};
// Builds them into `window`, which has no layout yet: `form` is the group of its inputs,
// `drawing` its picture of the member, `sizes` the model of checked sizes.
SizingWindowParts buildSizingWindow(QWidget* window, QWidget* form, QWidget* drawing,
                                    QAbstractItemModel* sizes);

// 导出…: the save dialog of a sheet named `name` (without its suffix), PDF or text; `write`
// is called with the path chosen.
void askSheetPath(QWidget* parent, const QString& name,
                  const std::function<void(const QString&)>& write);

// Writes the sheet to `path`: as PDF with the member's drawing and the section's sketch when
// the name ends in .pdf, as UTF-8 text otherwise; a message names the cause when it is not
// written, and a file of that name keeps what it held.
void exportSheet(QWidget* parent, const QString& path, const CalculationSheet& sheet,
                 const SheetParticulars& particulars, const MemberPainter& paintMember,
                 const RolledSize& size);

} // namespace engcalc
