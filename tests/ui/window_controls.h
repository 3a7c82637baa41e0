#pragma once
// The windows keep their controls to themselves; a test finds them as a user's
// assistive tool does, by the names the windows give them. A name a window no longer carries
// stops the test program at once with that name, rather than handing a test a null control.

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TForm1;
class TForm3;

namespace engcalc {
class FormulaFormWindow;
class FrozenColumnTableView;
class HistoryListBox;
class RadioGroup;
class SectionTableWindow;
} // namespace engcalc

struct Form1Controls {
    QLineEdit *Edit_exp, *Edit_ans, *Edit_x, *Edit_y;
    engcalc::RadioGroup *RG_sel, *RG_angle, *RG_format;
    QPushButton *B_ca, *B_bs, *B_ins, *B_eq;
    QComboBox *CB_fn_sel, *CB_rev;
    engcalc::HistoryListBox* LB_histry;
    QFrame* Panel1;
    QComboBox *CB_type, *CB_spec;
    QPushButton *B_def, *B_table;
    QPlainTextEdit* M_help;
    QPushButton *B_sin, *B_add, *B_pi, *B_1, *B_2, *B_3, *B_7, *B_x, *B_y;
    QMenu *PopMenu, *PopMenu_ans;
    QAction *N1, *N2, *N3, *N4, *N5, *N6, *N7, *N8, *N9, *N10;
};

struct Form3Controls {
    QLabel *L_para1, *L_para2, *L_para3, *L_para4, *L_para5, *L_para6, *L_para7;
    QLineEdit *E_para1, *E_para2, *E_para3, *E_para4, *E_para5, *E_para6, *E_para7;
    QListView* LB_dat;
    QPushButton *B_calc, *B_ins, *B_close;
    QMenu* PopMenu_dat;
    QAction *N_copy, *N_copy_all;
};

struct SectionTableControls {
    QComboBox *CB_family, *CB_unit;
    QLineEdit *Edit_search, *Edit_require;
    QLabel* L_require;
    engcalc::FrozenColumnTableView* TV_sizes;
    QPushButton *B_export, *B_beam, *B_close;
};

struct FormulaFormControls {
    QLabel *L_name, *L_formula, *L_fault;
    QPushButton *B_eq, *B_close;
};

// The controls of `form` (Form1 or Form3 when none is named). The lookup is remembered while
// the window lives.
const Form1Controls& form1(const TForm1* form = nullptr);
const Form3Controls& form3(const TForm3* form = nullptr);
// The controls of 型钢表 and of the formula form.
const SectionTableControls& tableControls(const engcalc::SectionTableWindow* window);
const FormulaFormControls& formControls(const engcalc::FormulaFormWindow* window);
