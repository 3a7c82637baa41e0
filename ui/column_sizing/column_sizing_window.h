#pragma once
// The column sizing window "柱选型": the family, grade, length, end restraint and axial force of
// a member, with a moment about its strong axis or none; every size of the family checked as
// the user types, as an axially loaded member or as a beam-column, the lightest that passes
// marked and selected; the selected size drawn and set out in a calculation sheet that is
// copied or exported; a size chosen for the main window's section panel.

#include <QWidget>
#include <optional>
#include <variant>

#include "beam_column_check.h"
#include "catalogs.h"
#include "column_check.h"
#include "column_form.h"
#include "design_form.h"

class QAction;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace engcalc {

class CheckedSizesModel;
class ColumnDrawing;
struct ColumnPicture;

class ColumnSizingWindow : public QWidget {
    Q_OBJECT
public:
    explicit ColumnSizingWindow(QWidget* parent = nullptr);

    // Shows the window, on the family given when a column is sized from it, and brings it to
    // the front.
    void openOn(std::optional<SectionFamily> family);

    // The calculation sheet of the selected size (nothing when no size is selected).
    std::optional<CalculationSheet> sheet() const;

signals:
    // A size chosen by a double-click or Enter: the family and its row in the catalog.
    void sizeChosen(engcalc::SectionFamily family, int row);

private:
    void createControls();
    void createConnections();

    ColumnFormTexts formTexts() const;
    // Checks every size for the fields as they are now and selects the lightest that passes.
    void recompute();
    // The fields of the moment case chosen, and of the axial member, shown; the others hidden.
    void showMomentFields();
    void showSelected();
    // The row in `sizes` of the table's current size.
    std::optional<std::size_t> selectedIndex() const;
    std::optional<ColumnPicture> picture() const;

    void TV_sizesActivate();
    void A_copyTrigger();
    void B_exportClick();

    QComboBox* CB_family = nullptr;
    QComboBox* CB_series = nullptr;
    QComboBox* CB_grade = nullptr;
    QLineEdit* Edit_length = nullptr;
    QComboBox* CB_muX = nullptr; // a typed μ or an ideal end condition
    QComboBox* CB_muY = nullptr;
    QLineEdit* Edit_NGk = nullptr;
    QLineEdit* Edit_NQk = nullptr;
    QComboBox* CB_moment = nullptr;
    QLineEdit* Edit_MGk = nullptr;
    QLineEdit* Edit_MQk = nullptr;
    QLineEdit* Edit_ratio = nullptr;
    QLineEdit* Edit_gk = nullptr;
    QLineEdit* Edit_qk = nullptr;
    QLineEdit* Edit_Gk = nullptr;
    QLineEdit* Edit_Qk = nullptr;
    QLineEdit* Edit_gammaG = nullptr;
    QLineEdit* Edit_gammaQ = nullptr;
    QLineEdit* Edit_limitLambda = nullptr;
    QLabel* L_fault = nullptr;
    QTableView* TV_sizes = nullptr;
    QLabel* L_unchecked = nullptr;
    ColumnDrawing* W_column = nullptr;
    SheetPage sheetPage_;
    QPushButton* B_export = nullptr;
    QAction* A_copy = nullptr;
    QFormLayout* form_ = nullptr; // the inputs
    // The rows of the form, hidden with the fields of another moment case.
    std::vector<std::pair<QWidget*, QWidget*>> endRows_, uniformRows_, pointRows_, axialRows_;

    // The table of an axially loaded member and that of a beam-column, their columns differing.
    CheckedSizesModel* columnModel_ = nullptr;
    CheckedSizesModel* beamColumnModel_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    std::optional<ColumnRequest> request_;                // of the result shown
    std::variant<ColumnResult, BeamColumnResult> result_; // of the sizes shown
    bool recomputing_ = false;
};

} // namespace engcalc
