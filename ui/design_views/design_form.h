#pragma once
// The pieces the design windows build their forms and sheets of: a number field with its unit,
// the lists' items, the 计算书 page with the sheet's particulars over its text, and 导出… of a
// sheet as a PDF with its drawings or as text, written whole or not at all.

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
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QTableView;
class QWidget;

namespace engcalc {

// A field with its unit at its right.
QWidget* withUnit(QWidget* field, const char* unit, QWidget* parent);

// A number field, wide enough for a load or a length with its decimals.
QLineEdit* numberField(const char* name, QWidget* parent);

void fillItems(QComboBox* combo, const std::vector<Text>& items);

// The table of checked sizes as the design windows show it ("TV_sizes"): whole rows chosen,
// sorted by a click on a header (型号 in catalog order), the sort arrow's room kept in the sorted
// column only.
QTableView* newSizesTable(QAbstractItemModel* sorted, QWidget* parent);

// Shows a design window on the family given (chosen in its list as a user would, so that the
// keeper writes it) and brings it to the front.
void openDesignWindowOn(QWidget* window, QComboBox* familyList,
                        std::span<const SectionFamily> families,
                        std::optional<SectionFamily> family);

// How a design window's inputs, table of sizes and tabs (图示, 计算书) share its width: side by
// side in one splitter, the table as wide as its columns need; on a screen too narrow for that
// beside a readable picture, the table becomes the tabs' first page (型号), every column in
// view.
class ResultsArrangement {
public:
    ResultsArrangement(QSplitter* panes, QWidget* inputs, QTableView* sizes, QTabWidget* tabs,
                       int leastPictureWidth);
    // For the window's width now, its own margins left out.
    void arrange(int width);
    bool sizesInTabs() const { return inTabs_; }

private:
    QSplitter* panes_;
    QWidget* inputs_;
    QTableView* sizes_;
    QTabWidget* tabs_;
    int leastPicture_;
    bool inTabs_ = false;
};

// The width a table needs to show every column whole, its row header and scroll bar included.
int tableWidthNeeded(const QTableView* view);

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
SheetPage newSheetPage(QWidget* parent);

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
