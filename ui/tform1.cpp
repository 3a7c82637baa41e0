/*
 * Builds the calculator's main window from two tables, one of controls and one of keypad keys, and
 * turns clicks, key presses and menu choices into edits of the expression, the variables and the
 * result. A key's handler reads an edit, passes its text and caret through a helper function and
 * writes the outcome back; "=" evaluates the expression with x and y, shows the answer and offers
 * a line to the history. The handlers share state_, which holds the chosen options and the edit
 * that takes keypad input, while history_ and the list box hold the same lines row for row. The
 * constructor creates the controls before it connects them, since the later steps use the member
 * pointers the earlier ones fill.
 */
#include "tform1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <variant>
#include <vector>

#include "error_report.h"
#include "evaluate_request.h"
#include "fonts.h"
#include "formula_library.h"
#include "history_list_box.h"
#include "qt_text.h"
#include "radio_group.h"
#include "reference_memo.h"
#include "result_display.h"

using namespace engcalc;

TForm1* Form1 = nullptr;

namespace {

// The system colour of inactive caption gradients (Windows' default) and money green.
const QColor K_window_colour(215, 228, 242);
const QColor K_memo_colour(192, 220, 192);
constexpr int K_default_pixels = 21;
constexpr int K_history_item_height = 16;
// History lines are measured in the larger font: "宋体" at 16 points.
constexpr int K_history_measure_points = 16;

// The default values are the window's main look, so an empty {} in the control table, as B_eq has,
// gives K_song at 21 pixels, neither bold nor blue.
struct Look {
    const char* family = K_song;
    int pixels = K_default_pixels;
    bool bold = false;
    bool blue = false;
};

constexpr Look K_px14{K_song, 14};
constexpr Look K_px16{K_song, 16};
constexpr Look K_px19{K_song, 19};
constexpr Look K_times14{K_times, 14};

// One control of the upper area and the section panel. The kind is the member it fills.
struct ControlRow {
    using Member =
        std::variant<QLineEdit * TForm1::*, QPushButton * TForm1::*, QLabel * TForm1::*,
                     QGroupBox * TForm1::*, RadioGroup * TForm1::*, QComboBox * TForm1::*,
                     HistoryListBox * TForm1::*, QFrame * TForm1::*, QPlainTextEdit * TForm1::*>;
    // The pointer type held here decides which class createControls constructs, and the new
    // control is stored through it into that field of the form.
    Member member;
    const char* name;
    // Looked up by object name among the controls already made, so the row of a parent must stand
    // before the rows of its children.
    const char* parent; // nullptr: the window
    // Relative to the parent: Label_x at (8, 25) in GB_var, itself at (186, 41), appears at (194,
    // 66) in the window.
    QRect geometry;
    // Read only for buttons, labels, group boxes and radio groups; for the other kinds it has no
    // effect.
    const char* caption;
    // The choices of a radio group or a drop-down list, in index order; the handlers work with
    // these indexes, so reordering them changes what a choice means.
    std::vector<const char*> items;
    const char* hint;
    Look look;
};

// Built once, on the first call. The rows hold pointers to members and not to controls, so the
// same table serves whichever form is being built.
const std::vector<ControlRow>& controlTable() {
    static const std::vector<ControlRow> rows = {
        {&TForm1::Edit_exp,
         "Edit_exp",
         nullptr,
         {0, 1, 657, 29},
         "",
         {},
         "表达式编辑窗口",
         {K_song, 21, false, true}},
        {&TForm1::RG_sel,
         "RG_sel",
         nullptr,
         {0, 41, 91, 81},
         "选中操作",
         {"替换选中", "引用选中"},
         nullptr,
         K_px14},
        {&TForm1::RG_angle,
         "RG_angle",
         nullptr,
         {98, 41, 81, 81},
         "角度单位",
         {"Deg", "Rad"},
         nullptr,
         K_px14},
        {&TForm1::GB_var, "GB_var", nullptr, {186, 41, 139, 81}, "自定义变量", {}, nullptr, K_px14},
        {&TForm1::Label_x, "Label_x", "GB_var", {8, 25, 14, 14}, "x:", {}, nullptr, K_px14},
        {&TForm1::Label_y, "Label_y", "GB_var", {8, 53, 14, 14}, "y:", {}, nullptr, K_px14},
        {&TForm1::Edit_x, "Edit_x", "GB_var", {32, 23, 99, 22}, "", {}, nullptr, K_px14},
        {&TForm1::Edit_y, "Edit_y", "GB_var", {32, 51, 99, 22}, "", {}, nullptr, K_px14},
        {&TForm1::RG_format,
         "RG_format",
         nullptr,
         {332, 41, 91, 81},
         "结果显示",
         {"常规", "科学计数"},
         nullptr,
         K_px14},
        {&TForm1::Edit_ans,
         "Edit_ans",
         nullptr,
         {430, 33, 224, 29},
         "",
         {},
         "计算结果显示窗口",
         {K_song, 21, true, false}},
        {&TForm1::B_ca,
         "B_ca",
         nullptr,
         {431, 66, 108, 28},
         "Clear All",
         {},
         "清空表达式窗口",
         K_px19},
        {&TForm1::B_bs, "B_bs", nullptr, {547, 66, 108, 28}, "←", {}, "向前删除一个字符", K_px19},
        {&TForm1::B_ins,
         "B_ins",
         nullptr,
         {431, 98, 108, 28},
         "Ins. Ans.",
         {},
         "将计算结果插入到表达式中",
         K_px19},
        {&TForm1::B_eq, "B_eq", nullptr, {547, 98, 108, 28}, "=", {}, nullptr, {}},
        {&TForm1::Label1, "Label1", nullptr, {4, 133, 70, 14}, "常用公式：", {}, nullptr, K_px14},
        {&TForm1::CB_fn_sel,
         "CB_fn_sel",
         nullptr,
         {80, 128, 100, 24},
         nullptr,
         {"数学", "结构力学", "材料力学", "机械液压"},
         nullptr,
         K_times14},
        {&TForm1::CB_rev, "CB_rev", nullptr, {179, 128, 478, 24}, nullptr, {}, nullptr, K_times14},
        {&TForm1::LB_histry,
         "LB_histry",
         nullptr,
         {0, 153, 657, 101},
         nullptr,
         {},
         "计算记录列表",
         K_px16},
        {&TForm1::Panel1, "Panel1", nullptr, {0, 255, 281, 177}, nullptr, {}, nullptr, {}},
        {&TForm1::Label3, "Label3", "Panel1", {3, 9, 70, 14}, "型材数据：", {}, nullptr, K_px14},
        {&TForm1::CB_type,
         "CB_type",
         "Panel1",
         {2, 29, 106, 22},
         nullptr,
         {"自定义截面", "热轧不等边角钢", "热轧等边角钢", "槽钢", "工字钢", "H型钢"},
         nullptr,
         K_px14},
        {&TForm1::CB_spec,
         "CB_spec",
         "Panel1",
         {108, 29, 167, 22},
         nullptr,
         {"圆管", "矩形管", "工字型", "槽型", "倒T型", "t型", "闭口U型"},
         nullptr,
         K_px14},
        {&TForm1::B_def,
         "B_def",
         "Panel1",
         {221, 5, 54, 22},
         "定义",
         {},
         "将型材截面数据插入表达式中",
         K_px14},
        {&TForm1::Label2, "Label2", "Panel1", {3, 58, 70, 14}, "常用数据：", {}, nullptr, K_px14},
        {&TForm1::M_help, "M_help", "Panel1", {2, 77, 274, 96}, nullptr, {}, nullptr, K_times14},
    };
    return rows;
}

// The keypad: five rows of seven 49 × 33 buttons.
constexpr int K_key_width = 49;
constexpr int K_key_height = 33;
// The fourth column ends at 447 + 49 = 496 and the fifth starts at 505: this gap of 9 pixels sets
// the left four columns apart from the right three, where the other gaps are 3 or 4.
constexpr int K_key_lefts[7] = {291, 343, 395, 447, 505, 558, 611};
constexpr int K_key_tops[5] = {256, 292, 328, 364, 400};

// A key's place is not stored here: it follows from the row's index in the table.
struct KeyRow {
    QPushButton* TForm1::*member;
    const char* name;
    const char* caption;
    const char* hint;
    void (TForm1::*click)();
};

// In grid order, row by row from the top left.
const std::vector<KeyRow>& keypadTable() {
    // Exactly 35 rows for the 7 by 5 grid. A key inserted in the middle shifts all later ones by a
    // place, and a 36th would need another entry in K_key_tops.
    static const std::vector<KeyRow> keys = {
        {&TForm1::B_sin, "B_sin", "sin", nullptr, &TForm1::B_sinClick},
        {&TForm1::B_asin, "B_asin", "asin", nullptr, &TForm1::B_asinClick},
        {&TForm1::B_x2, "B_x2", "x^2", nullptr, &TForm1::B_x2Click},
        {&TForm1::B_add, "B_add", "+", nullptr, &TForm1::B_addClick},
        {&TForm1::B_1, "B_1", "1", nullptr, &TForm1::B_1Click},
        {&TForm1::B_2, "B_2", "2", nullptr, &TForm1::B_2Click},
        {&TForm1::B_3, "B_3", "3", nullptr, &TForm1::B_3Click},
        {&TForm1::B_cos, "B_cos", "cos", nullptr, &TForm1::B_cosClick},
        {&TForm1::B_acos, "B_acos", "acos", nullptr, &TForm1::B_acosClick},
        {&TForm1::B_sqrt, "B_sqrt", "√ˉ", nullptr, &TForm1::B_sqrtClick},
        {&TForm1::B_sub, "B_sub", "-", nullptr, &TForm1::B_subClick},
        {&TForm1::B_4, "B_4", "4", nullptr, &TForm1::B_4Click},
        {&TForm1::B_5, "B_5", "5", nullptr, &TForm1::B_5Click},
        {&TForm1::B_6, "B_6", "6", nullptr, &TForm1::B_6Click},
        {&TForm1::B_tan, "B_tan", "tan", nullptr, &TForm1::B_tanClick},
        {&TForm1::B_atan, "B_atan", "atan", nullptr, &TForm1::B_atanClick},
        {&TForm1::B_rec, "B_rec", "1/x", nullptr, &TForm1::B_recClick},
        {&TForm1::B_mul, "B_mul", "×", nullptr, &TForm1::B_mulClick},
        {&TForm1::B_7, "B_7", "7", nullptr, &TForm1::B_7Click},
        {&TForm1::B_8, "B_8", "8", nullptr, &TForm1::B_8Click},
        {&TForm1::B_9, "B_9", "9", nullptr, &TForm1::B_9Click},
        {&TForm1::B_deg, "B_deg", "deg", "弧度转化为度", &TForm1::B_degClick},
        {&TForm1::B_rad, "B_rad", "rad", "度转化为弧度", &TForm1::B_radClick},
        {&TForm1::B_lg, "B_lg", "lg", nullptr, &TForm1::B_lgClick},
        {&TForm1::B_div, "B_div", "÷", nullptr, &TForm1::B_divClick},
        {&TForm1::B_0, "B_0", "0", nullptr, &TForm1::B_0Click},
        {&TForm1::B_pt, "B_pt", ".", nullptr, &TForm1::B_ptClick},
        {&TForm1::B_pi, "B_pi", "π", nullptr, &TForm1::B_piClick},
        {&TForm1::B_lbra, "B_lbra", "(", nullptr, &TForm1::B_lbraClick},
        {&TForm1::B_rbra, "B_rbra", ")", nullptr, &TForm1::B_rbraClick},
        {&TForm1::B_ln, "B_ln", "ln", nullptr, &TForm1::B_lnClick},
        {&TForm1::B_xy, "B_xy", "x^y", nullptr, &TForm1::B_xyClick},
        {&TForm1::B_x, "B_x", "x", "在表达式中输入字符x", &TForm1::B_xClick},
        {&TForm1::B_y, "B_y", "y", "在表达式中输入字符y", &TForm1::B_yClick},
        {&TForm1::B_E, "B_E", "E", "科学计数符，如0.02 = 2E-2", &TForm1::B_EClick},
    };
    return keys;
}

// The literals must be UTF-8 in the compiled program, since captions, hints and list items contain
// Chinese text and signs such as "√" and "÷".
QString qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Blue changes only the palette's Text role, the colour an edit draws its content in; the other
// colours stay as inherited.
void applyLook(QWidget* w, const Look& look) {
    w->setFont(pixelFont(look.family, look.pixels, look.bold));
    if (look.blue) {
        QPalette p = w->palette();
        p.setColor(QPalette::Text, Qt::blue);
        w->setPalette(p);
    }
}

// The validator restrains what the user types or pastes. Text set by code is not refused by it,
// though it is still cut to the maximum length. The edit owns the validator as its parent.
QLineEdit* makeEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(K_edit_max_length);
    edit->setValidator(new Cp936Validator(edit));
    return edit;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("计算器"));
    // CustomizeWindowHint drops the default title bar buttons, so only those named here appear.
    // There is no maximize button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(659, 433);
    move(392, 203);
    // Child widgets inherit this font unless they get their own: the keypad buttons, which
    // createKeypad gives no look, are drawn in it.
    setFont(pixelFont(K_song, K_default_pixels));
    QPalette p = palette();
    p.setColor(QPalette::Window, K_window_colour);
    setPalette(p);
    setAutoFillBackground(true);

    // The order matters: the initial state sets the menu items' flags, the connections need each
    // sender to exist and put the event filter on the children present by then, and the tab order
    // runs through both controls and keys.
    createControls();
    createKeypad();
    createHistoryMenu();
    setInitialState();
    createConnections();
    setTabOrder();
    Edit_exp->setFocus(Qt::OtherFocusReason);
    Form1OnCreate();
}

// Form1 is cleared only if it points to this window, so destroying another instance leaves the
// pointer to the living one intact.
TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::createControls() {
    for (const ControlRow& row : controlTable()) {
        // findChild searches nested children too and gives null for an unknown name, which would
        // turn the control into a window of its own.
        QWidget* parent = row.parent ? findChild<QWidget*>(qs(row.parent)) : this;
        QStringList items;
        for (const char* item : row.items) {
            items << qs(item);
        }
        // The visitor is compiled once for each pointer type in the variant, and "if constexpr"
        // keeps only the constructor that fits. A new kind of control needs an entry in the
        // variant, and a branch of its own unless a parent is all its constructor takes.
        QWidget* w = std::visit(
            [&](auto member) -> QWidget* {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                Control* c = nullptr;
                if constexpr (std::is_same_v<Control, QLineEdit>) {
                    c = makeEdit(parent);
                } else if constexpr (std::is_same_v<Control, QPushButton> ||
                                     std::is_same_v<Control, QLabel> ||
                                     std::is_same_v<Control, QGroupBox>) {
                    c = new Control(qs(row.caption), parent);
                } else if constexpr (std::is_same_v<Control, RadioGroup>) {
                    c = new RadioGroup(qs(row.caption), items, parent);
                } else if constexpr (std::is_same_v<Control, QComboBox>) {
                    c = new QComboBox(parent);
                    c->addItems(items);
                } else if constexpr (std::is_same_v<Control, HistoryListBox>) {
                    c = new HistoryListBox(K_history_item_height, parent);
                } else {
                    c = new Control(parent);
                }
                // This fills the form's field; until the loop has passed a control's row, its
                // field must not be used.
                this->*member = c;
                return c;
            },
            row.member);
        w->setObjectName(qs(row.name));
        w->setGeometry(row.geometry);
        applyLook(w, row.look);
        if (row.hint) {
            w->setToolTip(qs(row.hint));
        }
    }

    Edit_ans->setReadOnly(true);
    // Tab still reaches these buttons, but a click on them leaves the focus in the edit, as with
    // the keypad keys.
    for (QPushButton* b : {B_ca, B_bs, B_ins, B_eq}) {
        b->setFocusPolicy(Qt::TabFocus);
    }
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel1->setLineWidth(1);
    M_help->setReadOnly(true);
    M_help->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    M_help->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memo = M_help->palette();
    memo.setColor(QPalette::Base, K_memo_colour);
    M_help->setPalette(memo);
    QStringList lines;
    for (const Text& line : ReferenceMemoLines()) {
        lines << toQString(line);
    }
    M_help->setPlainText(lines.join(QLatin1Char('\n')));
    // Index 0 matches the first entry of CB_fn_sel, which the drop-down shows once its items are
    // added. FormulaRows must have rows for it, as the result is dereferenced directly.
    for (const Text& row : *FormulaRows(0)) {
        CB_rev->addItem(toQString(row));
    }
}

void TForm1::createKeypad() {
    const auto& keys = keypadTable();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const KeyRow& key = keys[i];
        auto* b = new QPushButton(qs(key.caption), this);
        b->setObjectName(qs(key.name));
        // Index 10, the "-" key, has column 10 % 7 = 3 and row 10 / 7 = 1, so it lies at (447,
        // 292).
        b->setGeometry(K_key_lefts[i % 7], K_key_tops[i / 7], K_key_width, K_key_height);
        if (key.hint) {
            b->setToolTip(qs(key.hint));
        }
        // A click leaves the focus, and with it the selection, in the edit the key works on.
        b->setFocusPolicy(Qt::TabFocus);
        this->*key.member = b;
        connect(b, &QPushButton::clicked, this, guarded(this, key.click));
    }
}

void TForm1::createHistoryMenu() {
    PopMenu = new QMenu(this);
    PopMenu->setObjectName(QStringLiteral("PopMenu"));
    // The slot is a reference to the form's field, so each call both adds the action and stores
    // it. Actions appear in the order of the calls, which is why the separator is created between
    // the clearing items and the ones that use a line.
    const auto item = [&](QAction*& slot, const char* name, const char* caption,
                          void (TForm1::*click)()) {
        slot = PopMenu->addAction(qs(caption));
        slot->setObjectName(qs(name));
        connect(slot, &QAction::triggered, this, guarded(this, click));
    };
    item(N1, "N1", "清除选中行(&L)", &TForm1::N1Click);
    item(N2, "N2", "清除全部(&A)", &TForm1::N2Click);
    N5 = PopMenu->addSeparator();
    N5->setObjectName(QStringLiteral("N5"));
    item(N4, "N4", "插入结果(&R)", &TForm1::N4Click);
    item(N3, "N3", "替换表达式(&E)", &TForm1::N3Click);
}

// Needs the history menu, whose items receive their flags here: with no line in the list they
// start as they are after a clear.
void TForm1::setInitialState() {
    state_ = CalculatorState{};
    sectionTable_ = SectionWorkingTable{};
    applyHistoryMenuFlags(flagsAfterClearing());
}

void TForm1::createConnections() {
    connect(B_eq, &QPushButton::clicked, this, guarded(this, &TForm1::B_eqClick));
    connect(B_ca, &QPushButton::clicked, this, guarded(this, &TForm1::B_caClick));
    connect(B_bs, &QPushButton::clicked, this, guarded(this, &TForm1::B_bsClick));
    connect(B_ins, &QPushButton::clicked, this, guarded(this, &TForm1::B_insClick));
    connect(B_def, &QPushButton::clicked, this, guarded(this, &TForm1::B_defClick));
    connect(RG_sel, &RadioGroup::itemClicked, this, guarded(this, &TForm1::RG_selClick));
    connect(RG_angle, &RadioGroup::itemClicked, this, guarded(this, &TForm1::RG_angleClick));
    connect(RG_format, &RadioGroup::itemClicked, this, guarded(this, &TForm1::RG_formatClick));
    // QComboBox emits activated only for a choice made by the user. Filling a list or setting its
    // index from code therefore runs no handler, and the expression is not overwritten when CB_rev
    // is refilled.
    connect(CB_fn_sel, &QComboBox::activated, this, guarded(this, &TForm1::CB_fn_selChange));
    connect(CB_rev, &QComboBox::activated, this, guarded(this, &TForm1::CB_revChange));
    connect(CB_type, &QComboBox::activated, this, guarded(this, &TForm1::CB_typeChange));
    // The items' flags are brought up to date before the menu opens. The position comes in the
    // coordinates of the list's viewport, hence the mapping through it; popup returns at once and
    // the chosen action arrives by its own signal.
    connect(LB_histry, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        runGuarded(this, [&] { PopMenu_pop(); });
        PopMenu->popup(LB_histry->viewport()->mapToGlobal(at));
    });
    // The window sees every key before the control that has the focus, mouse clicks in the
    // edits choose the edit that takes keypad input, and the drop-down lists take the wheel
    // only while they have the focus.
    installEventFilter(this);
    // The search is recursive and so includes controls inside the panels and the radio buttons,
    // but a widget created after this loop gets no filter and must have it installed separately.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

// Lists the controls in the order Tab visits them, which differs from the order of the tables; a
// control added to a table has to be added here as well to get a definite place.
void TForm1::setTabOrder() {
    std::vector<QWidget*> order = {Edit_exp, Edit_ans, B_eq, LB_histry};
    // The radio buttons are chained one by one, since they and not the group take the focus.
    const auto radioItems = [&](RadioGroup* group) {
        for (int i = 0; i < group->count(); ++i) {
            order.push_back(group->item(i));
        }
    };
    radioItems(RG_angle);
    order.insert(order.end(), {Edit_x, Edit_y});
    radioItems(RG_format);
    order.insert(order.end(), {B_ins, B_ca, B_bs});
    for (QPushButton* key :
         {B_1,   B_2,   B_3,    B_4,    B_5,    B_6,    B_7,    B_8,  B_9,  B_0,    B_pt,  B_pi,
          B_add, B_sub, B_mul,  B_div,  B_rec,  B_xy,   B_deg,  B_lg, B_x2, B_sqrt, B_rad, B_sin,
          B_cos, B_tan, B_asin, B_acos, B_atan, B_lbra, B_rbra, B_x,  B_y,  B_E}) {
        order.push_back(key);
    }
    order.push_back(CB_rev);
    radioItems(RG_sel);
    order.insert(order.end(), {B_ln, CB_fn_sel, CB_type, CB_spec, B_def, M_help});
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        // The qualified name is needed because the form's own setTabOrder hides the static one.
        // Each call puts the second widget right behind the first, so the chain is built from
        // front to back.
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
}

// Only the wheel over an unfocused list is swallowed. Keys and clicks are looked at here and then
// go on to their widget, which still handles them in its usual way.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress && watched->isWidgetType()) {
        // A key reaches the focus widget first and may then travel to its parents; the window
        // looks at it once, on its first receiver.
        auto* target = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        // With no focus widget the window itself is the first receiver, so Enter works then too.
        const bool first = focus ? target == focus : target == this;
        // The menu and the open drop-down lists are windows of their own, so an Enter that picks
        // an entry there does not start a calculation.
        if (first && target->window() == this) {
            const auto* key = static_cast<QKeyEvent*>(event);
            runGuarded(this, [&] { Form1OnKeyDown(key->key(), key->modifiers()); });
        }
    } else if (type == QEvent::Wheel && qobject_cast<QComboBox*>(watched) &&
               !static_cast<QWidget*>(watched)->hasFocus()) {
        // The wheel turns a list only when the user works in it: scrolling with the pointer
        // over the formula list would otherwise replace the expression.
        return true;
    } else if (type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // Only a left button released inside the edit counts: a drag that begins in Edit_x and
        // ends outside it leaves the keypad's target as it was. Edit_ans matches none of the cases
        // below and never becomes the target.
        if (edit && mouse->button() == Qt::LeftButton &&
            edit->rect().contains(mouse->position().toPoint())) {
            if (edit == Edit_x) {
                runGuarded(this, [&] { Edit_xOnClick(); });
            } else if (edit == Edit_y) {
                runGuarded(this, [&] { Edit_yOnClick(); });
            } else if (edit == Edit_exp) {
                runGuarded(this, [&] { Edit_expOnClick(); });
            }
        }
    }
    return false;
}

// Every value other than 1 and 2 means the expression, including the 3 that a click on Edit_exp
// sets, so the result is never null once the controls exist.
QLineEdit* TForm1::targetEdit() const {
    switch (state_.Int_target) {
    case 1:
        return Edit_x;
    case 2:
        return Edit_y;
    default:
        return Edit_exp;
    }
}

// Goes to whichever edit was clicked last, x and y included, unlike InsertFunction.
void TForm1::InsertText(const Text& t) {
    QLineEdit* edit = targetEdit();
    writeEdit(*edit, insertOverSelection(readEdit(*edit), t));
}

// Works on the expression whatever the target is: after a click in Edit_x, "7" goes into x but
// "sin" still goes into Edit_exp. Flag_wrap carries the choice made in RG_sel.
void TForm1::InsertFunction(const Text& f) {
    writeEdit(*Edit_exp, insertFunction(readEdit(*Edit_exp), f, state_.Flag_wrap != 0));
}

// Pi, x and y are not entered into the variable edits. With one of those as the target the text is
// dropped, and the edit only gets the focus back with its caret where it was.
void TForm1::insertOrRefocus(const Text& t) {
    if (state_.Int_target == 1 || state_.Int_target == 2) {
        QLineEdit* edit = targetEdit();
        focusEditAt(*edit, readEdit(*edit).caret);
        return;
    }
    InsertText(t);
}

void TForm1::B_eqClick() {
    const auto result =
        EvaluateRequest(state_, toTextLossy(Edit_exp->text()), toTextLossy(Edit_x->text()),
                        toTextLossy(Edit_y->text()), RG_format->itemIndex() == 1);
    // Without a result the answer shown before and the history both stay as they are.
    if (!result) {
        return;
    }
    Edit_ans->setText(toQString(result->shown));
    // An answer can be shown without yielding a history line, so the two are handled separately.
    if (result->historyLine) {
        offerHistoryLine(*result->historyLine);
    }
}

// A line that history_ does not accept must not reach the list box either: the menu commands use
// the selected row as an index into history_, so both have to hold the same lines in the same
// order.
void TForm1::offerHistoryLine(const Text& line) {
    if (!history_.offer(line)) {
        return;
    }
    const QString shown = toQString(line);
    LB_histry->addItem(shown);
    QFont measure(QString::fromUtf8(K_song));
    measure.setPointSize(K_history_measure_points);
    // Measured at 16 points while the rows are drawn at 16 pixels; at 96 dots per inch 16 points
    // are about 21 pixels, so the width leaves room to spare. The extent only grows here: after a
    // line of 700 pixels, one of 400 changes nothing.
    const int width = QFontMetrics(measure, LB_histry).horizontalAdvance(shown);
    if (LB_histry->horizontalExtent() < width) {
        LB_histry->setHorizontalExtent(width);
    }
}

// Empties the target edit only: after a click in Edit_y it clears y and leaves the expression, the
// answer and the history alone.
void TForm1::B_caClick() {
    writeEdit(*targetEdit(), {Text(), 0});
}

void TForm1::B_bsClick() {
    QLineEdit* edit = targetEdit();
    writeEdit(*edit, deleteBackward(readEdit(*edit)));
}

void TForm1::B_insClick() {
    // insertAnswer may give nothing, and then the expression keeps its text and caret. The answer
    // goes into Edit_exp even while x or y is the keypad's target.
    if (const auto outcome = insertAnswer(readEdit(*Edit_exp), toTextLossy(Edit_ans->text()))) {
        writeEdit(*Edit_exp, *outcome);
    }
}

// The digit, point, operator, bracket and E keys all insert at the target edit through InsertText,
// so numbers such as 2E-2 can be entered for x and y too.
void TForm1::B_1Click() {
    InsertText("1");
}
void TForm1::B_2Click() {
    InsertText("2");
}
void TForm1::B_3Click() {
    InsertText("3");
}
void TForm1::B_4Click() {
    InsertText("4");
}
void TForm1::B_5Click() {
    InsertText("5");
}
void TForm1::B_6Click() {
    InsertText("6");
}
void TForm1::B_7Click() {
    InsertText("7");
}
void TForm1::B_8Click() {
    InsertText("8");
}
void TForm1::B_9Click() {
    InsertText("9");
}
void TForm1::B_0Click() {
    InsertText("0");
}
void TForm1::B_ptClick() {
    InsertText(".");
}
void TForm1::B_addClick() {
    InsertText("+");
}
void TForm1::B_subClick() {
    InsertText("-");
}
void TForm1::B_mulClick() {
    // The text inserted is the operator the expression uses, not the sign on the key: "×" gives
    // "*", "÷" gives "/" and "x^y" gives "^".
    InsertText("*");
}
void TForm1::B_divClick() {
    InsertText("/");
}
void TForm1::B_xyClick() {
    InsertText("^");
}
void TForm1::B_lbraClick() {
    InsertText("(");
}
void TForm1::B_rbraClick() {
    InsertText(")");
}
void TForm1::B_EClick() {
    InsertText("E");
}
void TForm1::B_piClick() {
    insertOrRefocus("Pi");
}
void TForm1::B_xClick() {
    insertOrRefocus("x");
}
void TForm1::B_yClick() {
    insertOrRefocus("y");
}
void TForm1::B_sqrtClick() {
    // The function keys pass the name together with its empty pair of brackets; "1/()" for the
    // reciprocal takes the same path.
    InsertFunction("sqrt()");
}
void TForm1::B_degClick() {
    InsertFunction("deg()");
}
void TForm1::B_radClick() {
    InsertFunction("rad()");
}
void TForm1::B_lgClick() {
    InsertFunction("lg()");
}
void TForm1::B_lnClick() {
    InsertFunction("ln()");
}
void TForm1::B_sinClick() {
    InsertFunction("sin()");
}
void TForm1::B_cosClick() {
    InsertFunction("cos()");
}
void TForm1::B_tanClick() {
    InsertFunction("tan()");
}
void TForm1::B_asinClick() {
    InsertFunction("asin()");
}
void TForm1::B_acosClick() {
    InsertFunction("acos()");
}
void TForm1::B_atanClick() {
    InsertFunction("atan()");
}
void TForm1::B_recClick() {
    InsertFunction("1/()");
}

void TForm1::B_x2Click() {
    writeEdit(*Edit_exp, insertSquare(readEdit(*Edit_exp), state_.Flag_wrap != 0));
}

void TForm1::RG_selClick() {
    state_.Flag_wrap = RG_sel->itemIndex() != 0 ? 1 : 0;
}

void TForm1::RG_angleClick() {
    // Follows the order of RG_angle's items: 0 is Deg, 1 is Rad.
    state_.Flag_rad = RG_angle->itemIndex() != 0 ? 1 : 0;
}

// Shows the stored answer again in the new format without evaluating the expression. It starts
// from Str_ans and not from the text in Edit_ans, and if there is nothing to show the display
// stays unchanged.
void TForm1::RG_formatClick() {
    state_.Flag_sci = RG_format->itemIndex() == 1 ? 1 : 0;
    if (const auto shown = ShownResult(state_.Str_ans, state_.Flag_sci == 1)) {
        Edit_ans->setText(toQString(*shown));
    }
}

void TForm1::Edit_xOnClick() {
    state_.Int_target = 1;
}
void TForm1::Edit_yOnClick() {
    state_.Int_target = 2;
}
void TForm1::Edit_expOnClick() {
    state_.Int_target = 3;
}

void TForm1::Form1OnKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Goes through the button's click, so Enter runs the same guarded handler as the mouse.
        B_eq->click();
    } else if (key == Qt::Key_A && modifiers.testFlag(Qt::ControlModifier)) {
        // Selects the expression even when the focus is in another edit, which also receives the
        // key afterwards.
        Edit_exp->selectAll();
    }
}

// The menu items' enabled states are the only record of the flags; flagsOnPopup starts from them,
// so they are read back here rather than kept in a second copy.
HistoryMenuFlags TForm1::historyMenuFlags() const {
    return {N1->isEnabled(), N2->isEnabled(), N3->isEnabled(), N4->isEnabled()};
}

void TForm1::applyHistoryMenuFlags(const HistoryMenuFlags& flags) {
    N1->setEnabled(flags.N1);
    N2->setEnabled(flags.N2);
    N3->setEnabled(flags.N3);
    N4->setEnabled(flags.N4);
}

void TForm1::PopMenu_pop() {
    applyHistoryMenuFlags(
        flagsOnPopup(historyMenuFlags(), LB_histry->selectedRow() >= 0, history_.size()));
}

// Removes the same row from history_ and the list box, which keeps their indexes matched. takeItem
// hands the item over to the caller, hence the delete. Selection and current row are then reset,
// so that the next command does not act on the line that moved up into the gap.
void TForm1::N1Click() {
    const int row = LB_histry->selectedRow();
    if (row >= 0) {
        history_.removeAt(static_cast<std::size_t>(row));
        delete LB_histry->takeItem(row);
    }
    LB_histry->clearSelection();
    LB_histry->setCurrentRow(-1);
    applyHistoryMenuFlags(flagsAfterClearing());
}

void TForm1::N2Click() {
    history_.clear();
    LB_histry->clear();
    applyHistoryMenuFlags(flagsAfterClearing());
}

// Takes the line from history_ by the selected row, not from the text displayed in the list; with
// no row selected it gives nothing, and N3Click and N4Click then do nothing.
std::optional<HistoryLineParts> TForm1::selectedHistoryLine() const {
    const int row = LB_histry->selectedRow();
    if (row < 0) {
        return std::nullopt;
    }
    return splitHistoryLine(history_.at(static_cast<std::size_t>(row)));
}

void TForm1::N3Click() {
    if (const auto parts = selectedHistoryLine()) {
        // The caret goes behind the last character: for the expression "1+2" it is set to 3, so
        // typing continues at the end.
        writeEdit(*Edit_exp, {parts->expression, parts->expression.size()});
        Edit_ans->setText(toQString(parts->result));
    }
}

void TForm1::N4Click() {
    if (const auto parts = selectedHistoryLine()) {
        writeEdit(*Edit_exp, insertHistoryResult(readEdit(*Edit_exp), parts->result));
    }
}

void TForm1::CB_fn_selChange() {
    // An index without formulas gives null, and the list then keeps its present rows.
    const std::vector<Text>* rows = FormulaRows(CB_fn_sel->currentIndex());
    if (!rows) {
        return;
    }
    CB_rev->clear();
    for (const Text& row : *rows) {
        CB_rev->addItem(toQString(row));
    }
    CB_rev->setCurrentIndex(0);
}

void TForm1::CB_revChange() {
    // Replaces the whole expression, whichever edit is the keypad's target, with what
    // formulaRightSide takes from the chosen row.
    Edit_exp->setText(toQString(formulaRightSide(toTextLossy(CB_rev->currentText()))));
}
