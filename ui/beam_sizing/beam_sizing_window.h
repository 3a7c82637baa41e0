#pragma once
// The beam sizing window "梁选型": the support, span, loads, grade, deflection limit, load
// factors and family of a beam; every size of the family checked as the user types, the
// lightest that passes marked and selected; the selected size drawn with its diagrams and set
// out in a calculation sheet that is copied or exported; a size chosen for the main window's
// section panel.

#include <QWidget>
#include <optional>

#include "beam_check.h"
#include "beam_form.h"
#include "beam_sheet.h"
#include "catalogs.h"
#include "design_form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace engcalc {

class BeamDrawing;
class CheckedSizesModel;

class BeamSizingWindow : public QWidget {
    Q_OBJECT
public:
    explicit BeamSizingWindow(QWidget* parent = nullptr);

    // Shows the window, on the family given when a beam is sized from it, and brings it to the
    // front.
    void openOn(std::optional<SectionFamily> family);

    // The calculation sheet of the selected size, as the library makes it (nothing when no size
    // is selected).
    std::optional<CalculationSheet> sheet() const;

signals:
    // A size chosen by a double-click or Enter: the family and its row in the catalog.
    void sizeChosen(engcalc::SectionFamily family, int row);

private:
    void createControls();
    void createConnections();

    BeamFormTexts formTexts() const;
    // Checks every size for the fields as they are now and selects the lightest that passes.
    void recompute();
    // The drawing and the sheet of the size selected now.
    void showSelected();
    const BeamSizeCheck* selectedSize() const;
    SheetParticulars particulars() const;
    void setFaultShown(bool fault);

    void TV_sizesActivate();
    void A_copyTrigger();
    void B_exportClick();
    // Writes the sheet to the file, as PDF with the drawing when its name ends in .pdf and as
    // UTF-8 text otherwise, replacing it only when the whole file is written.
    void exportTo(const QString& path);

    QComboBox* CB_support = nullptr;
    QLineEdit* Edit_span = nullptr;
    QLineEdit* Edit_gk = nullptr;
    QLineEdit* Edit_qk = nullptr;
    QLineEdit* Edit_Gk = nullptr;
    QLineEdit* Edit_Qk = nullptr;
    QLabel* L_point = nullptr; // where the concentrated load stands
    QComboBox* CB_grade = nullptr;
    QComboBox* CB_limit = nullptr; // 250, 400 or a typed n
    QLineEdit* Edit_gammaG = nullptr;
    QLineEdit* Edit_gammaQ = nullptr;
    QCheckBox* CK_self = nullptr;
    QComboBox* CB_restraint = nullptr; // 铺板, 仅支座处, 跨中1个支承, 跨中n个支承
    QLineEdit* Edit_braces = nullptr;  // n of 跨中n个支承
    QComboBox* CB_loadAt = nullptr;    // 上翼缘, 下翼缘
    SheetPage sheetPage_;              // the particulars over the sheet's text
    QComboBox* CB_family = nullptr;
    QComboBox* CB_series = nullptr;
    QLabel* L_fault = nullptr; // the field at fault, or what passes
    QTableView* TV_sizes = nullptr;
    QLabel* L_unchecked = nullptr;
    BeamDrawing* W_beam = nullptr;
    QPlainTextEdit* M_sheet = nullptr;
    QPushButton* B_export = nullptr;
    QAction* A_copy = nullptr;

    CheckedSizesModel* model_ = nullptr;
    BeamResult result_; // of the sizes shown
    QSortFilterProxyModel* sorted_ = nullptr;
    BeamInput input_{}; // the input of the result shown
    // The size the user selected last, kept while the fields pass through a fault or sizes
    // that fail.
    struct Looked {
        SectionFamily family;
        std::size_t row;
    };
    std::optional<Looked> looked_;
    bool recomputing_ = false;
};

} // namespace engcalc
