#pragma once
// The section table "型钢表": every size of a rolled family with its dimensions and properties,
// sorted by any column, searched by name, filtered by a requirement ("Wx>=500 iy>=3") with the
// lightest size that meets it marked; copied as tab-separated text or exported as CSV, and a
// size chosen for the main window's section panel.

#include <QWidget>

#include "catalogs.h"
#include "frozen_column_table_view.h"
#include "property_table.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace engcalc {

class PropertyTableFilter;
class PropertyTableModel;

class SectionTableWindow : public QWidget {
    Q_OBJECT
public:
    explicit SectionTableWindow(QWidget* parent = nullptr);

    // Shows the window on a rolled family (the custom type keeps the family shown) with the
    // angle unit of the main window, and brings it to the front.
    void openOn(SectionFamily family, int flagRad);
    // The angle unit of the principal-axis angle: 0 degrees, 1 radians.
    void setAngleUnit(int flagRad);

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    // A size chosen by a double-click or Enter: the family and its row in the catalog.
    void sizeChosen(engcalc::SectionFamily family, int row);
    // "梁选型…": a beam to be sized from the family shown.
    void beamSizingRequested(engcalc::SectionFamily family);
    // "柱选型…": a column to be sized from the family shown.
    void columnSizingRequested(engcalc::SectionFamily family);

private:
    // The controls, by the names the window gives them (tests find them by those names).
    QComboBox* CB_family = nullptr; // the five rolled families
    QComboBox* CB_unit = nullptr;   // "mm" as the property list, "cm" as the published tables
    QLineEdit* Edit_search = nullptr;
    QLineEdit* Edit_require = nullptr;
    QLabel* L_require = nullptr;               // the fault of the requirement, or what meets it
    FrozenColumnTableView* TV_sizes = nullptr; // the size names stay at its left when it scrolls
    QPushButton* B_export = nullptr;
    QPushButton* B_beam = nullptr;   // sizes a beam from the family shown
    QPushButton* B_column = nullptr; // sizes a column from the family shown
    QPushButton* B_close = nullptr;
    QLabel* L_empty = nullptr; // in the table: why no size is shown
    QAction* A_copy = nullptr;

    void createControls();
    void createConnections();

    void CB_familyChange();
    void CB_unitChange();
    void Edit_searchChange();
    void Edit_requireChange();
    void TV_sizesActivate();
    void A_copyTrigger();
    void B_exportClick();
    // Writes the rows shown to the file, replacing it only when the whole file is written.
    void exportTo(const QString& path);

    SectionFamily family() const;
    // Builds the table for the family, unit and angle unit chosen now; the sort column stays.
    void rebuildTable();
    // Parses the requirement against the table and filters; marks and selects the lightest
    // size that meets it.
    void applyRequirement();
    void markLightest();
    // Says in the table why no size is left, when none is.
    void showEmptyNote();
    // The requirement's note as high as the lines its text takes.
    void fitRequireNote();

    // The text and width the requirement's note was last fitted to.
    struct FittedNote {
        QString text;
        int width = -1;
    } fittedNote_;
    bool requirementFaulty_ = false; // L_require shows the requirement's fault
    PropertyTableModel* model_ = nullptr;
    PropertyTableFilter* filter_ = nullptr;
    int flagRad_ = 0;
};

} // namespace engcalc
