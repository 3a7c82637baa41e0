#pragma once

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "evaluate_request.h"
#include "formula_form_host.h"
#include "history.h"
#include "section_dialog_host.h"
#include "section_table.h"
#include "text.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace engcalc {
enum class PasteFault;
class AngleUnitOwner;
class HistoryListBox;
class HistoryModel;
class RadioGroup;
class SectionTableWindow;
class BeamSizingWindow;
class ColumnSizingWindow;
class FormulaFormWindow;
} // namespace engcalc

// The calculator window: expression editor, result field, keypad, options, variables, history
// list and its menu, formula library, reference memo and the section panel. It owns the
// calculator state and the section working table.
class TForm1 : public QWidget,
               private engcalc::SectionDialogHost,
               private engcalc::FormulaFormHost {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The history's commands that the keeper follows: whether the history is kept across
    // sessions, and putting back the lines of the last clear (enabled by whoever keeps them).
    QAction* N8 = nullptr;
    QAction* N10 = nullptr;

    // The angle unit's one owner: RG_angle sets it, and the evaluation, RG_angle and the section
    // windows follow it.
    engcalc::AngleUnitOwner& angleUnit() const { return *angleUnit_; }

    // The lines of an earlier session join the list by its rules, oldest first.
    void restoreHistory(const std::vector<engcalc::HistoryEntry>& entries);
    // The list's lines with what each was computed with, oldest first.
    const std::vector<engcalc::HistoryEntry>& historyEntries() const;
    // Cleared lines go back in front of the list, by its rules.
    void putBackHistory(const std::vector<engcalc::HistoryEntry>& entries);
    // The file where the history is kept, if it is: an export onto it is written as the keeper
    // writes it.
    void setKeptHistoryFile(const QString& path) { keptHistoryFile_ = path; }

signals:
    // A calculation added its line to the history, with what it was computed with; "清除选中行"
    // deleted a line and "清除全部" all of them; the user asked for the lines of the last clear
    // back.
    void historyLineAdded(const engcalc::Text& line, const engcalc::HistoryContext& context);
    void historyLinesDeleted(const std::vector<engcalc::Text>& lines);
    void historyLinesCleared(const std::vector<engcalc::HistoryEntry>& entries);
    void historyPutBackRequested();
    // The history menu is about to open.
    void historyMenuAboutToShow();
    // A side window this window opens (the section table, the beam sizing window, the formula
    // form) was built, before it is first shown; it names itself by its object name.
    void sideWindowBuilt(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls, by the names the window gives them (tests find them by those names).
    QLineEdit* Edit_exp = nullptr;
    QLineEdit* Edit_ans = nullptr;
    QLineEdit* Edit_x = nullptr;
    QLineEdit* Edit_y = nullptr;
    engcalc::RadioGroup* RG_sel = nullptr;
    engcalc::RadioGroup* RG_angle = nullptr;
    engcalc::RadioGroup* RG_format = nullptr;
    QPushButton* B_ca = nullptr;
    QPushButton* B_bs = nullptr;
    QPushButton* B_ins = nullptr;
    QPushButton* B_eq = nullptr;
    QComboBox* CB_fn_sel = nullptr;
    QComboBox* CB_rev = nullptr;
    engcalc::HistoryListBox* LB_histry = nullptr;
    QFrame* Panel1 = nullptr;
    QComboBox* CB_type = nullptr;
    QComboBox* CB_spec = nullptr;
    QPushButton* B_def = nullptr;
    QPushButton* B_table = nullptr; // opens the section table beside the panel
    QPlainTextEdit* M_help = nullptr;

    QPushButton *B_sin = nullptr, *B_add = nullptr, *B_pi = nullptr;
    QPushButton *B_1 = nullptr, *B_2 = nullptr, *B_3 = nullptr, *B_7 = nullptr;
    QPushButton *B_x = nullptr, *B_y = nullptr;

    QMenu* PopMenu = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N5 = nullptr;
    QAction* N4 = nullptr;
    QAction* N3 = nullptr;
    // The history's copy and export commands, and the result field's copy menu.
    QAction* N6 = nullptr;
    QAction* N7 = nullptr;
    QMenu* PopMenu_ans = nullptr;
    QAction* N9 = nullptr;

    // The captions, the variables' group and the rest of the keypad.
    QGroupBox* GB_var = nullptr;
    QLabel* Label_x = nullptr;
    QLabel* Label_y = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton *B_asin = nullptr, *B_x2 = nullptr;
    QPushButton *B_cos = nullptr, *B_acos = nullptr, *B_sqrt = nullptr, *B_sub = nullptr;
    QPushButton *B_4 = nullptr, *B_5 = nullptr, *B_6 = nullptr;
    QPushButton *B_tan = nullptr, *B_atan = nullptr, *B_rec = nullptr, *B_mul = nullptr;
    QPushButton *B_8 = nullptr, *B_9 = nullptr;
    QPushButton *B_deg = nullptr, *B_rad = nullptr, *B_lg = nullptr, *B_div = nullptr;
    QPushButton *B_0 = nullptr, *B_pt = nullptr;
    QPushButton *B_lbra = nullptr, *B_rbra = nullptr, *B_ln = nullptr, *B_xy = nullptr;
    QPushButton* B_E = nullptr;

    // The fixed layout as data (tform1_layout.h).
    struct Layout;

    // The handlers run only through the connections made in createConnections, createKeypad
    // and createHistoryMenu, by the user's clicks, keys and choices.

    // The section panel: a new family in CB_type, and the define/view button.
    void CB_typeChange();
    void B_defClick();
    // The section table on the family chosen here, in the angle unit chosen here.
    void B_tableClick();
    // A size chosen in the section table, taken into CB_type and CB_spec as the user picks.
    void chooseTableSize(engcalc::SectionFamily family, int row);
    // What the section dialog asks of this window.
    void insertIntoExpression(const engcalc::Text& value) override;
    engcalc::SectionChoice chosenSection() const override;
    void openSectionTable() override;
    // The beam sizing window, on the family given when a beam is sized from it (Ctrl+B here
    // and in the section dialog, "梁选型…" in the section table).
    void openBeamSizing() override;
    void openBeamSizingOn(std::optional<engcalc::SectionFamily> family);
    // The column sizing window, likewise (Ctrl+K here and in the section dialog, "柱选型…" in
    // the section table).
    void openColumnSizing() override;
    void openColumnSizingOn(std::optional<engcalc::SectionFamily> family);

    // Keypad text at the caret of the target edit, over its selection.
    void InsertText(const engcalc::Text& t);
    // A function text ("sin()") into Edit_exp, wrapping the selection in wrap mode.
    void InsertFunction(const engcalc::Text& f);

    void B_eqClick();
    void B_caClick();
    void B_bsClick();
    void B_insClick();

    void B_1Click();
    void B_2Click();
    void B_3Click();
    void B_4Click();
    void B_5Click();
    void B_6Click();
    void B_7Click();
    void B_8Click();
    void B_9Click();
    void B_0Click();
    void B_ptClick();
    void B_piClick();
    void B_addClick();
    void B_subClick();
    void B_mulClick();
    void B_divClick();
    void B_recClick();
    void B_xyClick();
    void B_degClick();
    void B_lgClick();
    void B_x2Click();
    void B_sqrtClick();
    void B_radClick();
    void B_sinClick();
    void B_cosClick();
    void B_tanClick();
    void B_asinClick();
    void B_acosClick();
    void B_atanClick();
    void B_lbraClick();
    void B_rbraClick();
    void B_lnClick();
    void B_xClick();
    void B_yClick();
    void B_EClick();

    void RG_selClick();
    void RG_angleClick();
    void RG_formatClick();
    void Edit_xOnClick();
    void Edit_yOnClick();
    void Edit_expOnClick();
    // A paste that an edit refused, said in the result field.
    void pasteRefused(const QLineEdit* edit, engcalc::PasteFault fault);
    // Sees every key of the window before the focused control; never consumes it.
    void Form1OnKeyDown(int key, Qt::KeyboardModifiers modifiers);

    void PopMenu_pop();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N10Click();
    void createPutBackCommand();

    void CB_fn_selChange();
    void CB_revChange();
    // The formula form "代入数值" for the formula chosen in CB_rev, from the menus of CB_rev and
    // Edit_exp and by Ctrl+F; offered only while CB_rev shows a formula.
    void createFormulaFormCommand();
    void enableFormulaFormCommand();
    void N_formClick();
    // What the formula form asks of this window.
    std::optional<engcalc::Text> evaluateAsTyped(const engcalc::Text& expression) override;
    engcalc::Text resultShown() const override;
    std::optional<engcalc::ChosenSectionValues> chosenSectionValues() const override;

    void createControls();
    void createKeypad();
    void createHistoryMenu();
    void setInitialState();
    void createConnections();
    void setTabOrder();
    void Form1OnCreate() {}

    QLineEdit* targetEdit() const;
    // Names, variable texts or "Pi" from the keypad: into Edit_exp, or focus back to the
    // variable field that takes keypad input.
    void insertOrRefocus(const engcalc::Text& t);
    void offerHistoryLine(const engcalc::Text& line);
    // The horizontal extent grown for lines that joined the list.
    void widenForLines(const QStringList& shown);
    // tform1_copy.cpp: the copy, export and keep commands.
    void createCopyCommands();
    void enableCopyCommands();
    void N6Click();
    void N7Click();
    void exportHistoryTo(const QString& path);
    void N9Click();
    void applyHistoryMenuFlags(const engcalc::HistoryMenuFlags& flags);
    engcalc::HistoryMenuFlags historyMenuFlags() const;
    // The selected history line split into expression and result, or nothing.
    std::optional<engcalc::HistoryLineParts> selectedHistoryLine() const;

    std::int32_t Flag_wrap = 0;   // keypad with a selection: 0 replace it, 1 wrap it
    engcalc::RequestState state_; // Flag_rad, Flag_sci, Str_x, Str_y, Str_ans
    engcalc::AngleUnitOwner* angleUnit_ = nullptr; // writes state_.Flag_rad
    std::int32_t Int_target = 3; // edit taking keypad text: 1 x, 2 y, 3 the expression
    engcalc::SectionWorkingTable sectionTable_{};
    engcalc::HistoryModel* history_ = nullptr; // the lines LB_histry shows
    QString keptHistoryFile_;
    std::unique_ptr<engcalc::SectionTableWindow> tableWindow_;  // built when first opened
    std::unique_ptr<engcalc::BeamSizingWindow> beamWindow_;     // built when first opened
    std::unique_ptr<engcalc::ColumnSizingWindow> columnWindow_; // built when first opened
    QAction* N_form = nullptr;
    std::unique_ptr<engcalc::FormulaFormWindow> formWindow_; // built when first opened
};

extern TForm1* Form1;
