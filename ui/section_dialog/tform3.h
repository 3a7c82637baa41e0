#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "catalogs.h"
#include "section_dialog_host.h"
#include "section_property.h"
#include "text.h"

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;

namespace engcalc {
class PropertyListModel;
class SectionDiagram;
} // namespace engcalc

// The section data dialog: a section's diagram, its dimensions and its property list. Built
// once, hidden; the main window's define/view button prepares it anew each time.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // The define/view command for the main window's choice: the common reset, then the rolled
    // family's fields, diagram and property list (`row` the working-table row of the chosen
    // size) or the custom shape (specIndex the shape); then the dialog is shown and brought to
    // the front, where it stands if already open. flagRad is the unit of the principal-axis
    // angle, also for the custom shapes "计算" lists afterwards.
    void PrepareSectionDialog(engcalc::SectionFamily family, int specIndex,
                              const engcalc::SectionRowValues& row, int flagRad);
    // The window the dialog inserts into, asks for the chosen section and opens the table from;
    // without one those commands do nothing.
    void setHost(engcalc::SectionDialogHost* host) { host_ = host; }

    // The custom shape calculated last: its entry in the size list and its property values.
    struct CalculatedShape {
        int item = -1;
        std::vector<engcalc::PropertyValue> values;
    };
    // Nothing before the first calculation that gave properties.
    const std::optional<CalculatedShape>& lastCalculatedShape() const { return lastShape_; }

protected:
    // Enter on "计算" calculates, as Space does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls, by the names the window gives them (tests find them by those names).
    QLabel *L_para1 = nullptr, *L_para2 = nullptr, *L_para3 = nullptr, *L_para4 = nullptr;
    QLabel *L_para5 = nullptr, *L_para6 = nullptr, *L_para7 = nullptr;
    QLineEdit *E_para1 = nullptr, *E_para2 = nullptr, *E_para3 = nullptr, *E_para4 = nullptr;
    QLineEdit *E_para5 = nullptr, *E_para6 = nullptr, *E_para7 = nullptr;
    QListView* LB_dat = nullptr;
    QPushButton* B_calc = nullptr;
    QPushButton* B_ins = nullptr;
    QPushButton* B_close = nullptr;
    // The property list's menu: the selected line, or every property line, for the clipboard.
    QMenu* PopMenu_dat = nullptr;
    QAction* N_copy = nullptr;
    QAction* N_copy_all = nullptr;

    // The twelve diagrams, all on the same spot; one is visible after each preparation.
    engcalc::SectionDiagram *I_section1 = nullptr, *I_section2 = nullptr, *I_section3 = nullptr;
    engcalc::SectionDiagram *I_section4 = nullptr, *I_section5 = nullptr;
    engcalc::SectionDiagram *I_usr_cir = nullptr, *I_usr_rect = nullptr, *I_usr_itype = nullptr;
    engcalc::SectionDiagram *I_usr_chan = nullptr, *I_usr_ttype = nullptr;
    engcalc::SectionDiagram *I_usr_rttype = nullptr, *I_usr_cutype = nullptr;

    // The custom-shape branch, after the common reset: the shape's captions, its empty
    // fields, its diagram, and "计算" enabled.
    void PrepareCustomShape(int shape);

    // The handlers run only through the connections made in createConnections.
    // A change of the selected line: "插入到表达式" only for a line that holds a value.
    void LB_datClick();
    // The value of the selected line into the main window's expression at its caret.
    void B_insClick();
    // Empties the list and hides the dialog.
    void B_closeClick();
    // The custom shape chosen in the main window now, computed from the seven edits.
    void B_calcClick();

    // tform3_copy.cpp: the property list's copy commands.
    void createCopyCommands();
    void enableCopyCommands();
    void N_copyClick();
    void N_copy_allClick();

    void createControls();
    void createConnections();
    void setTabOrder();
    // Hides the fields 3 to 7 and every diagram, empties the first two fields and the list,
    // disables "计算" and "插入到表达式".
    void resetSection();
    void showFields(const std::vector<engcalc::Text>& labels,
                    const std::vector<engcalc::Text>& texts);
    void showDiagram(const std::string& name);
    // Replaces the list's lines without running the line-click command.
    void setListLines(const std::vector<engcalc::Text>& lines);

    std::array<QLabel*, 7> labels() const;
    std::array<QLineEdit*, 7> edits() const;
    std::array<engcalc::SectionDiagram*, 12> diagrams() const;
    // The selected line of the property list, or nothing.
    std::optional<engcalc::Text> selectedLine() const;

    engcalc::PropertyListModel* lines_ = nullptr; // the lines LB_dat shows
    engcalc::SectionDialogHost* host_ = nullptr;
    // The angle unit of the last preparation: a custom shape's principal-axis angle is listed
    // in it, as a rolled angle's is.
    int flagRad_ = 0;
    std::optional<CalculatedShape> lastShape_;
    // What the list's lines are of, the first rows of "全部复制": the section prepared, or the
    // custom shape and the dimensions of the last calculation.
    engcalc::Text copyHeading_;
};

extern TForm3* Form3;
