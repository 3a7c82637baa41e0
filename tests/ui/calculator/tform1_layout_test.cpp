// The calculator window as it opens: its controls, their places, fonts and texts, the tab order,
// the history menu's items and the reference memo.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "fonts.h"
#include "history_list_box.h"
#include "layout_properties.h"
#include "picture_checks.h"
#include "radio_group.h"

#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

using engcalc::RadioGroup;

// Checks the calculator window as it looks before anyone works with it, and ends by saving
// pictures of it empty and in use. Controls are looked up by object name under Form1 and compared
// with tables of texts, hints, fonts and places. The geometry and tab order checks go through
// helpers in the layout namespace, several of which return a list of faults, so a failure names
// the controls concerned. The picture helpers work alike: an empty string means that nothing is
// wrong. A control that is renamed, moved or added therefore usually needs a change in more than
// one table here.
class Form1LayoutTest : public WindowFixture {
    Q_OBJECT

private slots:
    // Reads the state before any input, so its order matters: the click on B_7 comes last because
    // it fills the expression that was just checked to be empty.
    void startsEmptyWithFirstItemsChosen() {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("计算器"));
        for (QLineEdit* edit :
             {form1().Edit_exp, form1().Edit_ans, form1().Edit_x, form1().Edit_y}) {
            QCOMPARE(edit->text(), QString());
        }
        QVERIFY(form1().Edit_ans->isReadOnly());
        for (RadioGroup* group : {form1().RG_sel, form1().RG_angle, form1().RG_format}) {
            QCOMPARE(group->itemIndex(), 0);
        }
        QCOMPARE(form1().CB_fn_sel->currentText(), QStringLiteral("数学"));
        // The formula list depends on the subject chosen in CB_fn_sel; these three entries and the
        // cosine rule belong to the first subject, 数学.
        QCOMPARE(form1().CB_rev->count(), 3);
        QCOMPARE(form1().CB_rev->currentText(),
                 QStringLiteral("余弦定理：c=sqrt(x^2+y^2-2xycos(夹角))"));
        QCOMPARE(form1().CB_type->currentText(), QStringLiteral("自定义截面"));
        QCOMPARE(form1().CB_spec->currentText(), QStringLiteral("圆管"));
        QCOMPARE(form1().CB_spec->count(), 7);
        QCOMPARE(form1().LB_histry->count(), 0);
        // With an empty history the four flags of the history menu have to be off.
        QCOMPARE(historyMenuFlags(), QList<bool>({false, false, false, false}));
        QVERIFY(form1().N5->isSeparator());
        // The expression has the focus from the start, so typing works without a click.
        QCOMPARE(QApplication::focusWidget(), form1().Edit_exp);

        QVERIFY(!Form3->isVisible());
        // Keypad text goes to the expression.
        click(form1().B_7);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("7"));
    }

    // The size is fixed by equal minimum and maximum sizes. The window flags are checked as well,
    // because a maximize button would offer something the window cannot do.
    void keepsItsSizeAndHasNoMaximizeButton() {
        QCOMPARE(Form1->size(), QSize(659, 433));
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
        const Qt::WindowFlags flags = Form1->windowFlags();
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        // Qt clamps resize() to the minimum and maximum size, so the request for 900 by 700 has to
        // leave 659 by 433.
        Form1->resize(900, 700);
        QCOMPARE(Form1->size(), QSize(659, 433));
        QCOMPARE(Form1->palette().color(QPalette::Window), QColor(215, 228, 242));
        QCOMPARE(form1().Panel1->palette().color(QPalette::Window), QColor(215, 228, 242));
        QCOMPARE(form1().M_help->palette().color(QPalette::Base), QColor(192, 220, 192));
        QCOMPARE(form1().Edit_exp->palette().color(QPalette::Text), QColor(Qt::blue));
    }

    // One row for each control, tagged with its object name. The kind column holds a Qt base
    // class, not the exact class: RG_sel is a RadioGroup but is listed as QGroupBox.
    void controlsShowTheirTextsHintsAndFaces_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        const QString song = QStringLiteral("宋体");
        const QString times = QStringLiteral("Times New Roman");
        // Only the result field is bold, so bold is a default argument and the other rows leave it
        // out.
        const auto row = [](const char* name, const char* kind, const char* parent,
                            const QString& text, const QString& hint, const QString& family,
                            int pixels, bool bold = false) {
            QTest::newRow(name) << QString::fromUtf8(kind) << QString::fromUtf8(parent) << text
                                << hint << family << pixels << bold;
        };
        row("Edit_exp", "QLineEdit", "Form1", "", "表达式编辑窗口", song, 21);
        row("RG_sel", "QGroupBox", "Form1", "选中操作", "", song, 14);
        row("RG_angle", "QGroupBox", "Form1", "角度单位", "", song, 14);
        row("GB_var", "QGroupBox", "Form1", "自定义变量", "", song, 14);
        row("Label_x", "QLabel", "GB_var", "x:", "", song, 14);
        row("Label_y", "QLabel", "GB_var", "y:", "", song, 14);
        row("Edit_x", "QLineEdit", "GB_var", "", "", song, 14);
        row("Edit_y", "QLineEdit", "GB_var", "", "", song, 14);
        row("RG_format", "QGroupBox", "Form1", "结果显示", "", song, 14);
        row("Edit_ans", "QLineEdit", "Form1", "", "计算结果显示窗口", song, 21, true);
        row("B_ca", "QPushButton", "Form1", "Clear All", "清空表达式窗口", song, 19);
        row("B_bs", "QPushButton", "Form1", "←", "向前删除一个字符", song, 19);
        row("B_ins", "QPushButton", "Form1", "Ins. Ans.", "将计算结果插入到表达式中", song, 19);
        row("B_eq", "QPushButton", "Form1", "=", "", song, 21);
        row("Label1", "QLabel", "Form1", "常用公式：", "", song, 14);
        row("CB_fn_sel", "QComboBox", "Form1", "数学", "", times, 14);
        row("CB_rev", "QComboBox", "Form1", "余弦定理：c=sqrt(x^2+y^2-2xycos(夹角))", "", times,
            14);
        // The text column is empty for the list, the panel and the memo because the slot reads no
        // text from such widgets. It does not say that the memo is blank; referenceMemo() checks
        // its lines.
        row("LB_histry", "QListView", "Form1", "", "计算记录列表", song, 16);
        row("Panel1", "QFrame", "Form1", "", "", song, 21);
        row("Label3", "QLabel", "Panel1", "型材数据：", "", song, 14);
        row("CB_type", "QComboBox", "Panel1", "自定义截面", "", song, 14);
        row("CB_spec", "QComboBox", "Panel1", "圆管", "", song, 14);
        row("B_def", "QPushButton", "Panel1", "定义", "将型材截面数据插入表达式中", song, 14);
        row("B_table", "QPushButton", "Panel1", "型钢表",
            "一类型钢的全部型号：排序、查找、按要求选型 (Ctrl+T)", song, 14);
        row("Label2", "QLabel", "Panel1", "常用数据：", "", song, 14);
        row("M_help", "QPlainTextEdit", "Panel1", "", "", times, 14);

        struct Key {
            const char* name;
            const char* caption;
            const char* hint;
        };
        // The keys share class, parent, font and size, so the table holds just what differs: name,
        // caption and hint. A caption need not be the text a key inserts: B_mul shows × but puts *
        // into the expression.
        const Key grid[5][7] = {
            {{"B_sin", "sin", ""},
             {"B_asin", "asin", ""},
             {"B_x2", "x^2", ""},
             {"B_add", "+", ""},
             {"B_1", "1", ""},
             {"B_2", "2", ""},
             {"B_3", "3", ""}},
            {{"B_cos", "cos", ""},
             {"B_acos", "acos", ""},
             {"B_sqrt", "√ˉ", ""},
             {"B_sub", "-", ""},
             {"B_4", "4", ""},
             {"B_5", "5", ""},
             {"B_6", "6", ""}},
            {{"B_tan", "tan", ""},
             {"B_atan", "atan", ""},
             {"B_rec", "1/x", ""},
             {"B_mul", "×", ""},
             {"B_7", "7", ""},
             {"B_8", "8", ""},
             {"B_9", "9", ""}},
            {{"B_deg", "deg", "弧度转化为度"},
             {"B_rad", "rad", "度转化为弧度"},
             {"B_lg", "lg", ""},
             {"B_div", "÷", ""},
             {"B_0", "0", ""},
             {"B_pt", ".", ""},
             {"B_pi", "π", ""}},
            {{"B_lbra", "(", ""},
             {"B_rbra", ")", ""},
             {"B_ln", "ln", ""},
             {"B_xy", "x^y", ""},
             {"B_x", "x", "在表达式中输入字符x"},
             {"B_y", "y", "在表达式中输入字符y"},
             {"B_E", "E", "科学计数符，如0.02 = 2E-2"}},
        };
        // Turns the table into 35 more rows of the same form, so the keys go through the same
        // checks as the controls above.
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 7; ++c) {
                const Key& k = grid[r][c];
                row(k.name, "QPushButton", "Form1", QString::fromUtf8(k.caption),
                    QString::fromUtf8(k.hint), song, 21);
            }
        }
    }

    void controlsShowTheirTextsHintsAndFaces() {
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        auto* c = Form1->findChild<QWidget*>(QString::fromUtf8(QTest::currentDataTag()));
        // Stops the row when the name is not found, before the pointer is used below.
        QVERIFY(c);
        // inherits() also accepts subclasses. On a failure the message gives the class the control
        // really has.
        QVERIFY2(c->inherits(kind.toLatin1()), c->metaObject()->className());
        QCOMPARE(c->parentWidget()->objectName(), parent);
        // Each kind of widget keeps its text elsewhere. These five classes do not derive from one
        // another, so the order of the casts does not matter, and a widget that matches none
        // leaves the string empty.
        QString shown;
        if (auto* e = qobject_cast<QLineEdit*>(c)) {
            shown = e->text();
        } else if (auto* b = qobject_cast<QPushButton*>(c)) {
            shown = b->text();
        } else if (auto* l = qobject_cast<QLabel*>(c)) {
            shown = l->text();
        } else if (auto* g = qobject_cast<QGroupBox*>(c)) {
            shown = g->title();
        } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
            shown = cb->currentText();
        }
        QCOMPARE(shown, text);
        QCOMPARE(c->toolTip(), hint);
        // This is the family the control asks for, not the face that gets drawn;
        // fontsResolveToTheInstalledFaces() looks at that.
        QCOMPARE(c->font().family(), family);
        QCOMPARE(c->font().pixelSize(), pixels);
        QCOMPARE(c->font().bold(), bold);
    }

    // Radio groups and combo boxes share one table, since both come down to an ordered list of
    // texts. The order counts, because other slots choose items by index.
    void radioGroupsListTheirItems_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("RG_sel") << "RG_sel" << QStringList{"替换选中", "引用选中"};
        QTest::newRow("RG_angle") << "RG_angle" << QStringList{"Deg", "Rad"};
        QTest::newRow("RG_format") << "RG_format" << QStringList{"常规", "科学计数"};
        QTest::newRow("CB_fn_sel")
            << "CB_fn_sel" << QStringList{"数学", "结构力学", "材料力学", "机械液压"};
        QTest::newRow("CB_type") << "CB_type"
                                 << QStringList{"自定义截面", "热轧不等边角钢", "热轧等边角钢",
                                                "槽钢",       "工字钢",         "H型钢"};
        QTest::newRow("CB_spec") << "CB_spec" << QStringList{"圆管",  "矩形管", "工字型", "槽型",
                                                             "倒T型", "t型",    "闭口U型"};
    }

    // Looks for a radio group first and then for a combo box of that name. If neither exists, the
    // list stays empty and the final comparison fails, so a wrong name cannot pass unnoticed.
    void radioGroupsListTheirItems() {
        QFETCH(QString, group);
        QFETCH(QStringList, items);
        QStringList shown;
        if (auto* g = Form1->findChild<RadioGroup*>(group)) {
            for (int i = 0; i < g->count(); ++i) {
                shown << g->item(i)->text();
                // The items lie inside the frame, below the caption.
                QVERIFY(g->rect().contains(g->item(i)->geometry()));
            }
        } else if (auto* cb = Form1->findChild<QComboBox*>(group)) {
            // A box that is not editable lets the user choose only from the listed texts.
            QVERIFY(!cb->isEditable());
            for (int i = 0; i < cb->count(); ++i) {
                shown << cb->itemText(i);
            }
        }
        QCOMPARE(shown, items);
    }

    // QFontInfo reports the face Qt really uses, where QFont holds only the request. The result
    // depends on the fonts installed on the machine, so the slot fails where these faces are
    // absent, and pixel checks made there could not be relied on.
    void fontsResolveToTheInstalledFaces() {
        QCOMPARE(QFontInfo(form1().Edit_exp->font()).family(), QStringLiteral("AR PL UMing CN"));
        QCOMPARE(QFontInfo(form1().CB_rev->font()).family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(QFontInfo(engcalc::pixelFont(engcalc::K_new_song, 16)).family(),
                 QStringLiteral("AR PL UMing CN"));
        QCOMPARE(QFontInfo(engcalc::pixelFont(engcalc::K_ms_sans, 16)).family(),
                 QStringLiteral("DejaVu Sans"));
        // The Ming face draws a Chinese character twice as wide as a Latin letter.
        const QFontMetrics m(form1().LB_histry->font());
        // Both widths come from the history list's own font, so the ratio holds for the text as it
        // is drawn there.
        QCOMPARE(m.horizontalAdvance(QStringLiteral("夹")), 2 * m.horizontalAdvance('x'));
    }

    void tabVisitsEveryEnabledControlOnceInTheLayoutsOrder() {
        // Keyboard order, not screen order: B_ln comes after RG_sel, apart from the other keys. A
        // radio group appears once under its own name, and the read-only Edit_ans and M_help are
        // stops too.
        const QStringList expected = {
            "Edit_exp",  "Edit_ans", "B_eq",   "LB_histry", "RG_angle", "Edit_x", "Edit_y",
            "RG_format", "B_ins",    "B_ca",   "B_bs",      "B_1",      "B_2",    "B_3",
            "B_4",       "B_5",      "B_6",    "B_7",       "B_8",      "B_9",    "B_0",
            "B_pt",      "B_pi",     "B_add",  "B_sub",     "B_mul",    "B_div",  "B_rec",
            "B_xy",      "B_deg",    "B_lg",   "B_x2",      "B_sqrt",   "B_rad",  "B_sin",
            "B_cos",     "B_tan",    "B_asin", "B_acos",    "B_atan",   "B_lbra", "B_rbra",
            "B_x",       "B_y",      "B_E",    "CB_rev",    "RG_sel",   "B_ln",   "CB_fn_sel",
            "CB_type",   "CB_spec",  "B_def",  "B_table",   "M_help"};
        // Round the whole cycle and back to the start: each stop once, in this order.
        QCOMPARE(layout::tabCycle(form1().Edit_exp), expected);
        // And no enabled control is left out of it.
        QStringList stops = layout::tabStops(Form1);
        // Sorting both lists leaves order out of this comparison, since the cycle above has
        // settled it. What remains is whether an enabled control is missing from the expected list
        // or listed there without being a stop.
        QStringList inOrder = expected;
        stops.sort();
        inOrder.sort();
        QCOMPARE(stops, inOrder);
    }

    void everyControlLiesInsideItsParent() {
        // The keypad's last column reaches one pixel past the right edge, as the layout puts it.
        const QStringList lastColumn = {"B_3", "B_6", "B_9", "B_pi", "B_E"};
        // The last column is passed as an exception here and then checked by itself below, so its
        // overhang cannot grow unseen.
        const QStringList faults = layout::outsideTheirParent(Form1, lastColumn);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        for (const QString& name : lastColumn) {
            // QRect::right() is the last pixel inside the rectangle: 658 for a window 659 wide.
            // The keys of this column therefore have to end at 659.
            QCOMPARE(Form1->findChild<QWidget*>(name)->geometry().right(),
                     Form1->rect().right() + 1);
        }
    }

    void noTwoControlsOverlap() {
        // The two formula lists share one pixel column, where the layout puts them.
        const QStringList faults = layout::overlappingSiblings(
            Form1, {{QStringLiteral("CB_fn_sel"), QStringLiteral("CB_rev")}});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        // The excused pair is measured too: one shared column is accepted, and a second one would
        // fail.
        QCOMPARE(form1().CB_fn_sel->geometry().intersected(form1().CB_rev->geometry()).width(), 1);
    }

    // Gathers the captions that do not fit and reports them together, so one run shows the whole
    // extent after a change of font or text.
    void everyCaptionFitsItsControl() {
        const QStringList faults = layout::cutCaptions(Form1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // The names are resolved to buttons first and their geometry is compared afterwards, each key
    // with its neighbours and with the first key of its row and column. Moving two keys into each
    // other's places fails even if the picture still looks regular.
    void keypadStandsInItsGrid() {
        // Which key stands where is the point here: five rows of seven keys of one size.
        const QList<QStringList> names = {
            {"B_sin", "B_asin", "B_x2", "B_add", "B_1", "B_2", "B_3"},
            {"B_cos", "B_acos", "B_sqrt", "B_sub", "B_4", "B_5", "B_6"},
            {"B_tan", "B_atan", "B_rec", "B_mul", "B_7", "B_8", "B_9"},
            {"B_deg", "B_rad", "B_lg", "B_div", "B_0", "B_pt", "B_pi"},
            {"B_lbra", "B_rbra", "B_ln", "B_xy", "B_x", "B_y", "B_E"},
        };
        QList<QList<QPushButton*>> grid;
        for (const QStringList& row : names) {
            grid.append(QList<QPushButton*>());
            for (const QString& name : row) {
                auto* key = Form1->findChild<QPushButton*>(name);
                // A missing key ends the slot here under its own name, so the loops below never
                // meet a null pointer.
                QVERIFY2(key, qPrintable(name));
                grid.back().append(key);
            }
        }
        for (int r = 0; r < grid.size(); ++r) {
            for (int c = 0; c < grid[r].size(); ++c) {
                QPushButton* key = grid[r][c];
                QCOMPARE(key->size(), QSize(49, 33));
                // The first key of the row sets the height for the row, and the top key of the
                // column sets the left edge for the column.
                QCOMPARE(key->y(), grid[r][0]->y());
                QCOMPARE(key->x(), grid[0][c]->x());
                if (c > 0) {
                    // right() still belongs to the neighbour, so a greater x means that no pixel
                    // is shared. Keys that touch would pass.
                    QVERIFY2(key->x() > grid[r][c - 1]->geometry().right(),
                             qPrintable(key->objectName()));
                }
                if (r > 0) {
                    QVERIFY2(key->y() > grid[r - 1][c]->geometry().bottom(),
                             qPrintable(key->objectName()));
                }
            }
        }
        // The grid fills the window's lower right corner beside the section panel.
        QCOMPARE(grid[0][0]->pos(), QPoint(291, 256));
        // With a key of 49 by 33 this places B_E at (611, 400). The bottom, 432, is the window's
        // last row, while 659 is the one pixel past its right edge.
        QCOMPARE(grid[4][6]->geometry().bottomRight(), QPoint(659, 432));
    }

    // Pins the menu's order and wording. The member names do not follow the order on screen: N5 is
    // the separator in third place, and N4 stands before N3.
    void historyMenuItems() {
        const auto actions = form1().PopMenu->actions();
        // The count comes first because a failed comparison leaves the slot, which keeps the
        // indexes up to 10 below within the list.
        QCOMPARE(actions.size(), 11);
        QCOMPARE(actions[0], form1().N1);
        QCOMPARE(actions[1], form1().N2);
        QCOMPARE(actions[2], form1().N5);
        QCOMPARE(actions[3], form1().N4);
        QCOMPARE(actions[4], form1().N3);
        // Copy, export and keeping follow, each group behind a separator.
        QVERIFY(actions[5]->isSeparator() && actions[8]->isSeparator());
        QCOMPARE(actions[6], form1().N6);
        QCOMPARE(actions[7], form1().N7);
        QCOMPARE(actions[9], Form1->N8);
        // Putting the last clear back stands beside the keeping, disabled while nothing keeps it.
        QCOMPARE(actions[10], Form1->N10);
        QCOMPARE(Form1->N10->text(), QStringLiteral("恢复清除的记录(&U)"));
        QVERIFY(!Form1->N10->isEnabled());
        QCOMPARE(form1().N6->text(), QStringLiteral("复制(&C)"));
        QCOMPARE(form1().N7->text(), QStringLiteral("导出记录(&X)…"));
        QCOMPARE(Form1->N8->text(), QStringLiteral("保留记录(&K)"));
        // Keeping the history can be switched off, and it is on when the window opens.
        QVERIFY(Form1->N8->isCheckable() && Form1->N8->isChecked());
        QCOMPARE(form1().N1->text(), QStringLiteral("清除选中行(&L)"));
        QCOMPARE(form1().N2->text(), QStringLiteral("清除全部(&A)"));
        QCOMPARE(form1().N4->text(), QStringLiteral("插入结果(&R)"));
        QCOMPARE(form1().N3->text(), QStringLiteral("替换表达式(&E)"));
        QVERIFY(form1().N5->isSeparator() && form1().N5->isEnabled());
        for (QAction* a : {form1().N1, form1().N2, form1().N3, form1().N4}) {
            QCOMPARE(a->objectName().isEmpty(), false);
        }
    }

    // Samples the memo by its first, twelfth and last line. The line count is compared before
    // them, so the indexes are in range and an added or lost line shows up at once.
    void referenceMemo() {
        const QStringList lines = form1().M_help->toPlainText().split('\n');
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines[0], QStringLiteral("e（自然对数的底）：2.718281828459"));
        QCOMPARE(lines[11], QStringLiteral("1巴（bar）= 100（kPa）"));
        QCOMPARE(lines[16], QStringLiteral("1牛·米/秒 = 1（W） = 1（J/s）"));
        QVERIFY(form1().M_help->isReadOnly());
        QCOMPARE(form1().M_help->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // The pictures of the README, each checked for what it is there to show.
    void writesScreenshots() {
        // The folder comes from a macro that has to be defined when this file is compiled.
        const QString dir = QStringLiteral(ENGCALC_SCREENSHOT_DIR);
        const QImage start = picture::of(Form1);
        // Each picture is saved before it is judged, so it lies on disk for a look when one of the
        // checks fails.
        QVERIFY(Form1->grab().save(dir + "/form1.png"));
        QCOMPARE(picture::blankIn(start), QString());
        // The memo's lines are drawn in it.
        QCOMPARE(
            picture::blankIn(start, form1().M_help->geometry().translated(form1().Panel1->pos())),
            QString());
        // x needs its value first, because the next expression uses it. The three evaluations
        // leave the three history lines that are counted below.
        type(form1().Edit_x, "2");
        evaluate("sqrt(x^2+3^2)*sin(30)");
        evaluate("(sqrt(5)-1)/2");
        evaluate("1/3");
        // Typed after the last evaluation, so the picture shows a new expression above the result
        // of 1/3.
        type(form1().Edit_exp, "2*x+夹角");
        select(form1().Edit_exp, 4);
        const QImage inUse = picture::of(Form1);
        QVERIFY(Form1->grab().save(dir + "/form1_in_use.png"));
        // The expression in blue, the result and each of the three history lines drawn.
        QCOMPARE(picture::lacksColour(inUse, form1().Edit_exp->geometry(), Qt::blue, 40),
                 QString());
        // Four pixels are cut off on each side, which keeps the edge of the field out of the area
        // searched, so that a border alone does not count as a drawn result.
        QCOMPARE(picture::blankIn(inUse, form1().Edit_ans->geometry().adjusted(4, 4, -4, -4)),
                 QString());
        // visualRect() gives places relative to the list's viewport, but the picture has the
        // window's coordinates. mapTo() supplies the offset between the two, including the frame
        // around the viewport.
        QWidget* lines = form1().LB_histry->viewport();
        auto* view = qobject_cast<QAbstractItemView*>(form1().LB_histry);
        // Fixes the number of rows before the loop asks the model for them.
        QCOMPARE(view->model()->rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            const QRect line = view->visualRect(view->model()->index(row, 0));
            QCOMPARE(picture::blankIn(inUse, line.translated(lines->mapTo(Form1, QPoint(0, 0)))),
                     QString());
        }
        const QImage dialog = picture::of(Form3);
        QVERIFY(Form3->grab().save(dir + "/form3.png"));
        QCOMPARE(picture::blankIn(dialog), QString());
    }
};

// Form1LayoutTest gets its own main(), so this file builds into a program apart from the keypad
// checks.
QTEST_MAIN(Form1LayoutTest)
#include "tform1_layout_test.moc"
