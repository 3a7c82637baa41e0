#include "tform1.h"

#include <QAction>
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
#include <variant>
#include <vector>

#include "angle_unit_owner.h"
#include "beam_sizing_window.h"
#include "column_sizing_window.h"
#include "cp936_edit.h"
#include "desktop_palette.h"
#include "error_report.h"
#include "fonts.h"
#include "formula_form_window.h"
#include "formula_library.h"
#include "history_list_box.h"
#include "history_model.h"
#include "keep_on_screen.h"
#include "narrow_arrow_combo_style.h"
#include "qt_text.h"
#include "radio_group.h"
#include "reference_memo.h"
#include "section_dialog_rules.h"
#include "section_table_window.h"
#include "tform1_layout.h"
#include "tform3.h"

using namespace engcalc;

TForm1* Form1 = nullptr;

namespace {

constexpr int K_history_item_height = 16;

QString qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}

void applyLook(QWidget* w, const ControlLook& look) {
    w->setFont(pixelFont(look.family, look.pixels, look.bold));
}

// The desktop's colours on the window: the background of the caption gradient worked out from
// the palette, blue texts that read on the edits' base, the money-green memo in black. Every
// other colour is the palette's own.
void applyDesktopColours(TForm1* form, const std::vector<QWidget*>& blueTexts, QWidget* memoField,
                         const QPalette& desktop) {
    const PaletteColours colours = paletteColours(desktop);
    QPalette window;
    window.setColor(QPalette::Window, toQColor(captionGradientColour(colours)));
    form->setPalette(window);
    QPalette blue;
    blue.setColor(QPalette::Text, toQColor(blueTextColour(colours.base)));
    for (QWidget* w : blueTexts) {
        w->setPalette(blue);
    }
    QPalette memo;
    memo.setColor(QPalette::Base, toQColor(K_money_green));
    memo.setColor(QPalette::Text, toQColor(K_black));
    memoField->setPalette(memo);
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("计算器"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(659, 433);
    move(392, 203);
    keepOnScreen(this);
    setFont(pixelFont(K_song, K_default_pixels));
    setAutoFillBackground(true);

    createControls();
    std::vector<QWidget*> blueTexts;
    for (const Layout::ControlRow& row : Layout::controls()) {
        if (row.look.blue) {
            blueTexts.push_back(
                std::visit([this](auto member) -> QWidget* { return this->*member; }, row.member));
        }
    }
    followDesktopPalette(this, [this, blueTexts](const QPalette& desktop) {
        applyDesktopColours(this, blueTexts, M_help, desktop);
    });
    createKeypad();
    createHistoryMenu();
    createCopyCommands();
    createPutBackCommand();
    createFormulaFormCommand();
    setInitialState();
    angleUnit_ = new AngleUnitOwner(state_.Flag_rad, this);
    createConnections();
    setTabOrder();
    Edit_exp->setFocus(Qt::OtherFocusReason);
    Form1OnCreate();
}

TForm1::~TForm1() {
    if (Form3) {
        Form3->setHost(nullptr);
    }
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::createControls() {
    for (const Layout::ControlRow& row : Layout::controls()) {
        QWidget* parent = row.parent ? findChild<QWidget*>(qs(row.parent)) : this;
        QStringList items;
        for (const char* item : row.items) {
            items << qs(item);
        }
        QWidget* w = std::visit(
            [&](auto member) -> QWidget* {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                Control* c = nullptr;
                if constexpr (std::is_same_v<Control, QLineEdit>) {
                    c = newCp936Edit(parent);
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

    history_ = new HistoryModel(this);
    LB_histry->setModel(history_);
    Edit_ans->setReadOnly(true);
    for (QPushButton* b : {B_ca, B_bs, B_ins, B_eq}) {
        b->setFocusPolicy(Qt::TabFocus);
    }
    // The longest family names fill the whole box: they read whole only beside a narrow arrow.
    CB_type->setStyle(new NarrowArrowComboStyle(CB_type));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel1->setLineWidth(1);
    M_help->setReadOnly(true);
    M_help->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    M_help->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList lines;
    for (const Text& line : ReferenceMemoLines()) {
        lines << toQString(line);
    }
    M_help->setPlainText(lines.join(QLatin1Char('\n')));

    // The lists whose items the libraries define: the section types, the custom shapes the
    // size list starts with, the formula disciplines and the first discipline's formulas.
    const auto fill = [](QComboBox* list, const std::vector<Text>& items) {
        for (const Text& item : items) {
            list->addItem(toQString(item));
        }
    };
    std::vector<Text> families;
    for (int i = 0; i < K_family_count; ++i) {
        families.push_back(familyItemText(*sectionFamilyAt(i)));
    }
    fill(CB_type, families);
    fill(CB_spec, SizeListItems(SectionFamily::Custom));
    fill(CB_fn_sel, FormulaDisciplines());
    fill(CB_rev, *FormulaRows(0));
}

void TForm1::createKeypad() {
    const auto& keys = Layout::keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Layout::KeyRow& key = keys[i];
        auto* b = new QPushButton(qs(key.caption), this);
        b->setObjectName(qs(key.name));
        b->setGeometry(Layout::K_key_lefts[i % 7], Layout::K_key_tops[i / 7], Layout::K_key_width,
                       Layout::K_key_height);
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
    connect(PopMenu, &QMenu::aboutToShow, this, &TForm1::historyMenuAboutToShow);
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

void TForm1::setInitialState() {
    Flag_wrap = 0;
    state_ = RequestState{};
    Int_target = 3;
    sectionTable_ = SectionWorkingTable{};
    applyHistoryMenuFlags(flagsAfterClearing());
}

void TForm1::createConnections() {
    connect(B_eq, &QPushButton::clicked, this, guarded(this, &TForm1::B_eqClick));
    connect(B_ca, &QPushButton::clicked, this, guarded(this, &TForm1::B_caClick));
    connect(B_bs, &QPushButton::clicked, this, guarded(this, &TForm1::B_bsClick));
    connect(B_ins, &QPushButton::clicked, this, guarded(this, &TForm1::B_insClick));
    connect(B_def, &QPushButton::clicked, this, guarded(this, &TForm1::B_defClick));
    connect(B_table, &QPushButton::clicked, this, guarded(this, &TForm1::B_tableClick));
    connect(RG_sel, &RadioGroup::itemClicked, this, guarded(this, &TForm1::RG_selClick));
    connect(RG_angle, &RadioGroup::itemClicked, this, guarded(this, &TForm1::RG_angleClick));
    // A unit set elsewhere (a kept option, another window) shows in the group as well.
    connect(angleUnit_, &AngleUnitOwner::changed, RG_angle, &RadioGroup::setItemIndex);
    connect(RG_format, &RadioGroup::itemClicked, this, guarded(this, &TForm1::RG_formatClick));
    connect(CB_fn_sel, &QComboBox::activated, this, guarded(this, &TForm1::CB_fn_selChange));
    connect(CB_rev, &QComboBox::activated, this, guarded(this, &TForm1::CB_revChange));
    connect(CB_type, &QComboBox::activated, this, guarded(this, &TForm1::CB_typeChange));
    for (QLineEdit* edit : {Edit_exp, Edit_x, Edit_y}) {
        connect(static_cast<Cp936Edit*>(edit), &Cp936Edit::pasteRefused, this,
                [this, edit](PasteFault fault) {
                    runGuarded(this, [&] { pasteRefused(edit, fault); });
                });
    }
    connect(LB_histry, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        runGuarded(this, [&] { PopMenu_pop(); });
        PopMenu->popup(LB_histry->viewport()->mapToGlobal(at));
    });
    // The window sees every key before the control that has the focus, mouse clicks in the
    // edits choose the edit that takes keypad input, and the drop-down lists take the wheel
    // only while they have the focus.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

void TForm1::setTabOrder() {
    std::vector<QWidget*> order = {Edit_exp, Edit_ans, B_eq, LB_histry};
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
    order.insert(order.end(), {B_ln, CB_fn_sel, CB_type, CB_spec, B_def, B_table, M_help});
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress && watched->isWidgetType()) {
        // A key reaches the focus widget first and may then travel to its parents; the window
        // looks at it once, on its first receiver. The window's own focus widget is asked: the
        // application has none while the window system makes no window of the program the
        // active one (just after a message closed), and the window still gets the keys.
        auto* target = static_cast<QWidget*>(watched);
        QWidget* focus = focusWidget();
        const bool first = focus ? target == focus : target == this;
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

void TForm1::Form1OnKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        B_eq->click();
    } else if (key == Qt::Key_A && modifiers.testFlag(Qt::ControlModifier)) {
        Edit_exp->selectAll();
    } else if (key == Qt::Key_T && modifiers.testFlag(Qt::ControlModifier)) {
        B_table->click();
    } else if (key == Qt::Key_B && modifiers.testFlag(Qt::ControlModifier)) {
        runGuarded(this, [this] { openBeamSizing(); });
    } else if (key == Qt::Key_K && modifiers.testFlag(Qt::ControlModifier)) {
        runGuarded(this, [this] { openColumnSizing(); });
    } else if (key == Qt::Key_F && modifiers.testFlag(Qt::ControlModifier)) {
        if (N_form->isEnabled()) {
            N_form->trigger();
        }
    }
}
