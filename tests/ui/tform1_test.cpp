// The calculator window driven through its real widgets, offscreen.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "fonts.h"
#include "history_list_box.h"
#include "radio_group.h"
#include "tform1.h"
#include "tform3.h"

using engcalc::RadioGroup;

// Runs the calculator window through clicks, keys and popup lists, then reads the outcome from its
// widgets and from calculatorState(). For each test, init() builds a new TForm1 and a hidden
// TForm3, and cleanup() deletes both, so no text, history or mode passes from one test to the
// next. The usual path is evaluate(), which fills Edit_exp and presses B_eq, after which Edit_ans
// and LB_histry are compared. Slots ending in _data fill the table that Qt Test feeds row by row
// to the slot of the same name. Error reports are separate message boxes, so a test that expects
// one must take it with takeReport() before it ends, or cleanup() fails it.
class Form1Test : public QObject {
    Q_OBJECT

private:
    // The same object as Form1, under a shorter name. It is valid from init() to cleanup() and
    // must not be deleted through this pointer as well.
    TForm1* w = nullptr;

    // The error reports on screen, by message.
    static QList<QMessageBox*> openReports() {
        // Searches the application's top-level widgets, since a report is a window of its own and
        // not a part of w that findChild would be sure to reach. Hidden boxes are passed over, so
        // a report that was closed but not yet destroyed does not count.
        QList<QMessageBox*> boxes;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                boxes << box;
            }
        }
        return boxes;
    }

    // The one report a command was expected to show, closed by its button.
    static QString takeReport() {
        // A wrong number of reports comes back as a text instead of a failure here. With none open
        // the caller gets "<0 reports open>", which fails its check of the title and names the
        // count in the output.
        const auto boxes = openReports();
        if (boxes.size() != 1) {
            return QStringLiteral("<%1 reports open>").arg(boxes.size());
        }
        QMessageBox* box = boxes.first();
        // Text and title are copied before the button is pressed, because a box that deletes
        // itself on closing could not be read afterwards.
        const QString text = box->text();
        const QString title = box->windowTitle();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        // Handles what the click has queued, so the caller meets the window with the box already
        // gone.
        QApplication::processEvents();
        return title + QLatin1Char('|') + text;
    }

    // Presses and releases at the centre of the widget. Focus changes and the clicked signal thus
    // come about as for a user, which calling a handler directly would skip.
    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // A mouse click into an edit, then the caret and selection the case needs.
    static void clickEdit(QLineEdit* edit) { QTest::mouseClick(edit, Qt::LeftButton); }

    // The text goes in first, because setText drops the selection and moves the caret to the end.
    // No mouse click is made, so the field that receives keypad digits stays what it was; tests
    // that need another one call clickEdit().
    static void setEdit(QLineEdit* edit, const QString& text, int start, int length) {
        edit->setText(text);
        if (length > 0) {
            // Start and length count QString characters, so a Chinese character is one: 2 and 2 on
            // "1+30" select "30", and 4 and 2 on "cos(夹角)" select "夹角".
            edit->setSelection(start, length);
        } else {
            edit->setCursorPosition(start);
        }
    }

    static int caretStart(const QLineEdit* edit) {
        return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    }

    // Replaces the whole expression and presses the equals button. An empty text is sent through
    // the same click, and whatever report the evaluation raises stays open for the caller.
    void evaluate(const QString& expression) {
        w->Edit_exp->setText(expression);
        click(w->B_eq);
    }

    // Lines come in list order, the oldest first, as "expression=result".
    QStringList historyLines() const {
        QStringList lines;
        for (int i = 0; i < w->LB_histry->count(); ++i) {
            lines << w->LB_histry->item(i)->text();
        }
        return lines;
    }

    // The index counts from 0. Choosing the item that is already chosen is allowed, as the keypad
    // rows without wrapping do.
    void chooseRadio(RadioGroup* group, int index) { click(group->item(index)); }

    // Picks an item from the open drop-down list with the mouse, as a user does.
    static void chooseItem(QComboBox* combo, int index) {
        // The list must be open and scrolled before the position is asked for: a row far down,
        // such as 21 of 22, has its rectangle outside the visible part until scrollTo() brings it
        // in. The click goes to the viewport, which is the widget that takes the mouse in an item
        // view and whose coordinates visualRect() uses.
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        const QModelIndex item = combo->model()->index(index, 0);
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        QApplication::processEvents();
    }

    // Sends the context menu event itself, since QTest::mouseClick delivers just a press and a
    // release. The point lies 5 pixels inside the lower right corner, below the lines while the
    // history is short, so that opening the menu does not point at one of them.
    void openHistoryMenu() {
        const QPoint at = w->LB_histry->viewport()->rect().bottomRight() - QPoint(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at,
                                w->LB_histry->viewport()->mapToGlobal(at));
        // The test goes on while the menu is open, so the handler has to return after showing it.
        // A menu run in its own loop would hold this call until somebody closed it.
        QApplication::sendEvent(w->LB_histry->viewport(), &event);
        QApplication::processEvents();
    }

    // The order is N1, N2, N3, N4: clear line, clear all, replace expression, insert result. It
    // differs from the menu, where N4 stands before N3, so {false, true, false, false} means that
    // just "clear all" is offered.
    QList<bool> menuFlags() const {
        return {w->N1->isEnabled(), w->N2->isEnabled(), w->N3->isEnabled(), w->N4->isEnabled()};
    }

    // A menu command by its access key, in the open menu.
    void menuKey(Qt::Key key) {
        // The menu must have been opened before, because opening it is what brings the enabled
        // states up to date.
        QTest::keyClick(w->PopMenu, key);
        QApplication::processEvents();
        // A disabled command ignores its key and leaves the menu on screen. Hiding it here gives
        // the same end state in both cases, and does nothing when the command has closed it
        // already.
        w->PopMenu->hide();
    }

    // The row must exist, since item() gives null for one out of range. The rectangle is in
    // viewport coordinates, hence the click on the viewport.
    void selectHistoryRow(int row) {
        const QRect r = w->LB_histry->visualItemRect(w->LB_histry->item(row));
        QTest::mouseClick(w->LB_histry->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    // Qt Test calls this once before the first init(), so the substitutions stand before a window
    // creates its fonts.
    void initTestCase() { engcalc::InstallFontSubstitutions(); }

    void init() {
        // The windows are stored in the globals Form1 and Form3, not just in this class, so that
        // code which uses those names finds them.
        Form1 = new TForm1;
        Form3 = new TForm3;
        Form3->hide();
        w = Form1;
        w->show();
        w->activateWindow();
        // Without an active window QApplication::focusWidget() is null, and the many checks of
        // focus and keys would fail for a reason that has nothing to do with the calculator.
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    // A test that leaves an error report open did not expect it: fail it.
    void cleanup() {
        // Texts are gathered and boxes closed before the windows go, so that a leftover report is
        // not counted in the next test.
        const auto boxes = openReports();
        QStringList texts;
        for (QMessageBox* box : boxes) {
            texts << box->text();
            box->close();
        }
        w->PopMenu->hide();
        delete Form3;
        delete Form1;
        Form3 = nullptr;
        w = nullptr;
        // The verdict comes last because QVERIFY2 returns from the function when it fails. Placed
        // earlier, it would leave both windows alive and w set.
        QVERIFY2(texts.isEmpty(), qPrintable("unexpected error report: " + texts.join("; ")));
    }

    void startsEmptyWithFirstItemsChosen() {
        QCOMPARE(w->windowTitle(), QStringLiteral("计算器"));
        for (QLineEdit* edit : {w->Edit_exp, w->Edit_ans, w->Edit_x, w->Edit_y}) {
            QCOMPARE(edit->text(), QString());
        }
        QVERIFY(w->Edit_ans->isReadOnly());
        for (RadioGroup* group : {w->RG_sel, w->RG_angle, w->RG_format}) {
            QCOMPARE(group->itemIndex(), 0);
        }
        QCOMPARE(w->CB_fn_sel->currentText(), QStringLiteral("数学"));
        QCOMPARE(w->CB_rev->count(), 3);
        QCOMPARE(w->CB_rev->currentText(),
                 QStringLiteral("余弦定理：c=sqrt(x^2+y^2-2xycos(夹角))"));
        QCOMPARE(w->CB_type->currentText(), QStringLiteral("自定义截面"));
        QCOMPARE(w->CB_spec->currentText(), QStringLiteral("圆管"));
        QCOMPARE(w->CB_spec->count(), 7);
        QCOMPARE(w->LB_histry->count(), 0);
        // Before the menu has been opened for the first time its line commands are already off.
        QCOMPARE(menuFlags(), QList<bool>({false, false, false, false}));
        QVERIFY(w->N5->isSeparator());
        QCOMPARE(QApplication::focusWidget(), w->Edit_exp);

        const auto& s = w->calculatorState();
        QCOMPARE(s.Flag_wrap, 0);
        QCOMPARE(s.Flag_rad, 0);
        QCOMPARE(s.Flag_sci, 0);
        // 3 is the expression as keypad target; a click into Edit_x changes it to 1, as
        // keypadFollowsTheLastClickedEdit() shows.
        QCOMPARE(s.Int_target, 3);
        QVERIFY(s.Str_x.empty() && s.Str_y.empty() && s.Str_ans.empty());
        QVERIFY(!Form3->isVisible());
        // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing beside
        // 0.0, so a cell passes just when it is exactly zero.
        for (const auto& row : w->sectionWorkingTable().rows) {
            for (double cell : row) {
                QCOMPARE(cell, 0.0);
            }
        }
        // Keypad text goes to the expression.
        click(w->B_7);
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("7"));
    }

    void keepsItsSizeAndHasNoMaximizeButton() {
        QCOMPARE(w->size(), QSize(659, 433));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        // With equal minimum and maximum sizes Qt clamps the request, so 900 by 700 leaves 659 by
        // 433.
        w->resize(900, 700);
        QCOMPARE(w->size(), QSize(659, 433));
        QCOMPARE(w->palette().color(QPalette::Window), QColor(215, 228, 242));
        QCOMPARE(w->Panel1->palette().color(QPalette::Window), QColor(215, 228, 242));
        // A text edit paints its background with the Base role and not with Window, so the colour
        // is looked up there.
        QCOMPARE(w->M_help->palette().color(QPalette::Base), QColor(192, 220, 192));
        QCOMPARE(w->Edit_exp->palette().color(QPalette::Text), QColor(Qt::blue));
    }

    // The name of a row is also the object name of the widget, and layoutTable() finds the widget
    // by it. A row for a new widget must therefore carry exactly that name.
    void layoutTable_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        const QString song = QStringLiteral("宋体");
        const QString times = QStringLiteral("Times New Roman");
        // Names and kinds arrive as UTF-8 literals. Bold is false unless given, and Edit_ans is
        // the one row that passes true.
        const auto row = [](const char* name, const char* kind, const char* parent, QRect g,
                            const QString& text, const QString& hint, const QString& family,
                            int pixels, bool bold = false) {
            QTest::newRow(name) << QString::fromUtf8(kind) << QString::fromUtf8(parent) << g << text
                                << hint << family << pixels << bold;
        };
        // Geometry is relative to the parent named in the row: Label_x at 8, 25 lies inside
        // GB_var, which itself starts at 186, 41 in the window.
        row("Edit_exp", "QLineEdit", "Form1", {0, 1, 657, 29}, "", "表达式编辑窗口", song, 21);
        row("RG_sel", "QGroupBox", "Form1", {0, 41, 91, 81}, "选中操作", "", song, 14);
        row("RG_angle", "QGroupBox", "Form1", {98, 41, 81, 81}, "角度单位", "", song, 14);
        row("GB_var", "QGroupBox", "Form1", {186, 41, 139, 81}, "自定义变量", "", song, 14);
        row("Label_x", "QLabel", "GB_var", {8, 25, 14, 14}, "x:", "", song, 14);
        row("Label_y", "QLabel", "GB_var", {8, 53, 14, 14}, "y:", "", song, 14);
        row("Edit_x", "QLineEdit", "GB_var", {32, 23, 99, 22}, "", "", song, 14);
        row("Edit_y", "QLineEdit", "GB_var", {32, 51, 99, 22}, "", "", song, 14);
        row("RG_format", "QGroupBox", "Form1", {332, 41, 91, 81}, "结果显示", "", song, 14);
        row("Edit_ans", "QLineEdit", "Form1", {430, 33, 224, 29}, "", "计算结果显示窗口", song, 21,
            true);
        row("B_ca", "QPushButton", "Form1", {431, 66, 108, 28}, "Clear All", "清空表达式窗口", song,
            19);
        row("B_bs", "QPushButton", "Form1", {547, 66, 108, 28}, "←", "向前删除一个字符", song, 19);
        row("B_ins", "QPushButton", "Form1", {431, 98, 108, 28}, "Ins. Ans.",
            "将计算结果插入到表达式中", song, 19);
        row("B_eq", "QPushButton", "Form1", {547, 98, 108, 28}, "=", "", song, 21);
        row("Label1", "QLabel", "Form1", {4, 133, 70, 14}, "常用公式：", "", song, 14);
        row("CB_fn_sel", "QComboBox", "Form1", {80, 128, 100, 24}, "数学", "", times, 14);
        row("CB_rev", "QComboBox", "Form1", {179, 128, 478, 24},
            "余弦定理：c=sqrt(x^2+y^2-2xycos(夹角))", "", times, 14);
        row("LB_histry", "QListWidget", "Form1", {0, 153, 657, 101}, "", "计算记录列表", song, 16);
        row("Panel1", "QFrame", "Form1", {0, 255, 281, 177}, "", "", song, 21);
        row("Label3", "QLabel", "Panel1", {3, 9, 70, 14}, "型材数据：", "", song, 14);
        row("CB_type", "QComboBox", "Panel1", {2, 29, 106, 22}, "自定义截面", "", song, 14);
        row("CB_spec", "QComboBox", "Panel1", {108, 29, 167, 22}, "圆管", "", song, 14);
        row("B_def", "QPushButton", "Panel1", {221, 5, 54, 22}, "定义",
            "将型材截面数据插入表达式中", song, 14);
        row("Label2", "QLabel", "Panel1", {3, 58, 70, 14}, "常用数据：", "", song, 14);
        // The text is given as empty because layoutTable() reads none from a text edit, not
        // because the memo is empty. Its lines are checked in referenceMemo(); the empty texts of
        // LB_histry and Panel1 have the same reason.
        row("M_help", "QPlainTextEdit", "Panel1", {2, 77, 274, 96}, "", "", times, 14);

        struct Key {
            const char* name;
            const char* caption;
            const char* hint;
        };
        // Rows run from top to bottom and columns from left to right, matching tops and lefts
        // below. Moving an entry changes the place expected of that button.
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
        // The columns are listed because their spacing varies: 52 pixels between the first four,
        // then 58, then 53. Rows are 36 apart, which leaves 3 pixels between buttons 33 high. B_5,
        // in row 1 and column 5, is thus expected at 558, 292.
        const int lefts[7] = {291, 343, 395, 447, 505, 558, 611};
        const int tops[5] = {256, 292, 328, 364, 400};
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 7; ++c) {
                const Key& k = grid[r][c];
                row(k.name, "QPushButton", "Form1", {lefts[c], tops[r], 49, 33},
                    QString::fromUtf8(k.caption), QString::fromUtf8(k.hint), song, 21);
            }
        }
    }

    void layoutTable() {
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        // The tag of the current data row serves as the object name. A misspelt row ends at the
        // next check instead of reading through a null pointer.
        auto* c = w->findChild<QWidget*>(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(c);
        // inherits() also accepts subclasses, so a RadioGroup passes as QGroupBox. On failure the
        // real class name is printed.
        QVERIFY2(c->inherits(kind.toLatin1()), c->metaObject()->className());
        QCOMPARE(c->parentWidget()->objectName(), parent);
        QCOMPARE(c->geometry(), geometry);
        // Kinds without a branch below leave this empty, so their rows must expect an empty text.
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
        // This is the family that was asked for, before substitution. Which face is really drawn
        // is tested in fontsResolveToTheInstalledFaces().
        QCOMPARE(c->font().family(), family);
        QCOMPARE(c->font().pixelSize(), pixels);
        QCOMPARE(c->font().bold(), bold);
    }

    // Radio groups and drop-down lists share one table; the test finds out from the object name
    // which of the two it has.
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

    void radioGroupsListTheirItems() {
        QFETCH(QString, group);
        QFETCH(QStringList, items);
        QStringList shown;
        // A name that belongs to neither kind leaves the list empty, and the final comparison then
        // fails.
        if (auto* g = w->findChild<RadioGroup*>(group)) {
            for (int i = 0; i < g->count(); ++i) {
                shown << g->item(i)->text();
                // The items lie inside the frame, below the caption.
                QVERIFY(g->rect().contains(g->item(i)->geometry()));
            }
        } else if (auto* cb = w->findChild<QComboBox*>(group)) {
            QVERIFY(!cb->isEditable());
            for (int i = 0; i < cb->count(); ++i) {
                shown << cb->itemText(i);
            }
        }
        QCOMPARE(shown, items);
    }

    void fontsResolveToTheInstalledFaces() {
        // QFontInfo gives the face the system really chose, unlike QFont::family(). These checks
        // therefore need the named fonts on the machine that runs them.
        QCOMPARE(QFontInfo(w->Edit_exp->font()).family(), QStringLiteral("AR PL UMing CN"));
        QCOMPARE(QFontInfo(w->CB_rev->font()).family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(QFontInfo(engcalc::pixelFont(engcalc::K_new_song, 16)).family(),
                 QStringLiteral("AR PL UMing CN"));
        QCOMPARE(QFontInfo(engcalc::pixelFont(engcalc::K_ms_sans, 16)).family(),
                 QStringLiteral("DejaVu Sans"));
        // The Ming face draws a Chinese character twice as wide as a Latin letter.
        const QFontMetrics m(w->LB_histry->font());
        QCOMPARE(m.horizontalAdvance(QStringLiteral("夹")), 2 * m.horizontalAdvance('x'));
    }

    void tabOrderFollowsTheLayout() {
        const QStringList expected = {
            "Edit_exp",  "Edit_ans", "B_eq",   "LB_histry", "RG_angle", "Edit_x", "Edit_y",
            "RG_format", "B_ins",    "B_ca",   "B_bs",      "B_1",      "B_2",    "B_3",
            "B_4",       "B_5",      "B_6",    "B_7",       "B_8",      "B_9",    "B_0",
            "B_pt",      "B_pi",     "B_add",  "B_sub",     "B_mul",    "B_div",  "B_rec",
            "B_xy",      "B_deg",    "B_lg",   "B_x2",      "B_sqrt",   "B_rad",  "B_sin",
            "B_cos",     "B_tan",    "B_asin", "B_acos",    "B_atan",   "B_lbra", "B_rbra",
            "B_x",       "B_y",      "B_E",    "CB_rev",    "RG_sel",   "B_ln",   "CB_fn_sel",
            "CB_type",   "CB_spec",  "B_def",  "M_help"};
        QStringList seen;
        // The walk starts in Edit_exp, where the focus is after init(), and ends once 53 names are
        // gathered. The limit of 80 leaves room for extra stops and ends the loop if Tab gets
        // stuck on one control.
        for (int i = 0; i < 80 && seen.size() < expected.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            // A radio item stands for its group.
            const QString name = qobject_cast<QRadioButton*>(focus)
                                     ? focus->parentWidget()->objectName()
                                     : focus->objectName();
            // Neighbouring equal names are merged, so a group that stops Tab on more than one of
            // its items still counts once. A return to a name after another control is kept and
            // makes the comparison fail.
            if (seen.isEmpty() || seen.last() != name) {
                seen << name;
            }
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(seen, expected);
    }

    void historyMenuItems() {
        const auto actions = w->PopMenu->actions();
        QCOMPARE(actions.size(), 5);
        QCOMPARE(actions[0], w->N1);
        QCOMPARE(actions[1], w->N2);
        QCOMPARE(actions[2], w->N5);
        QCOMPARE(actions[3], w->N4);
        QCOMPARE(actions[4], w->N3);
        // The letters after the ampersands are the access keys that menuKey() sends in other
        // tests: L, A, R and E. Changing a caption here means changing those calls too.
        QCOMPARE(w->N1->text(), QStringLiteral("清除选中行(&L)"));
        QCOMPARE(w->N2->text(), QStringLiteral("清除全部(&A)"));
        QCOMPARE(w->N4->text(), QStringLiteral("插入结果(&R)"));
        QCOMPARE(w->N3->text(), QStringLiteral("替换表达式(&E)"));
        QVERIFY(w->N5->isSeparator() && w->N5->isEnabled());
        for (QAction* a : {w->N1, w->N2, w->N3, w->N4}) {
            QCOMPARE(a->objectName().isEmpty(), false);
        }
    }

    void referenceMemo() {
        const QStringList lines = w->M_help->toPlainText().split('\n');
        // A line break at the end of the memo would add an empty line and make this 18.
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines[0], QStringLiteral("e（自然对数的底）：2.718281828459"));
        QCOMPARE(lines[11], QStringLiteral("1巴（bar）= 100（kPa）"));
        QCOMPARE(lines[16], QStringLiteral("1牛·米/秒 = 1（W） = 1（J/s）"));
        QVERIFY(w->M_help->isReadOnly());
        QCOMPARE(w->M_help->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // Keypad commands on Edit_exp: text and selection before, the button, text and caret after.
    void keypadEditsTheExpression_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        const auto row = [](const char* tag, const char* text, int start, int length, bool wrap,
                            const char* button, const char* after, int caret) {
            QTest::newRow(tag) << QString::fromUtf8(text) << start << length << wrap << button
                               << QString::fromUtf8(after) << caret;
        };
        // Start 2 and length 2 select "30". With wrapping on, the function closes around it and
        // the caret ends behind the parenthesis, at 9. The next row does the same without
        // wrapping: "30" is lost and the caret waits between the parentheses, at 6.
        row("sin_wraps_selection", "1+30", 2, 2, true, "B_sin", "1+sin(30)", 9);
        row("sin_replaces_selection", "1+30", 2, 2, false, "B_sin", "1+sin()", 6);
        row("reciprocal_into_empty", "", 0, 0, false, "B_rec", "1/()", 3);
        // The caret ends at 5, behind the closing parenthesis but before "^2". Without wrapping,
        // in the next row, the selection is replaced and the caret stands behind the power, at 2.
        row("square_wraps_before_power", "a+b", 0, 3, true, "B_x2", "(a+b)^2", 5);
        row("square_replaces_selection", "a+b", 0, 3, false, "B_x2", "^2", 2);
        // Wrapping concerns functions and powers. A digit replaces the selected text in both
        // modes.
        row("digit_replaces_selection_in_wrap_mode", "1+30", 2, 2, true, "B_5", "1+5", 3);
        row("times_inserts_star", "2", 1, 0, false, "B_mul", "2*", 2);
        row("divide_inserts_slash", "2", 0, 0, false, "B_div", "/2", 1);
        row("power_inserts_caret", "2", 1, 0, false, "B_xy", "2^", 2);
        row("pi_inserts_Pi", "2*", 2, 0, false, "B_pi", "2*Pi", 4);
        // The caret of 12 counts characters: 4 for "cos(", 5 for "sqrt(", 2 for the Chinese word
        // and 1 for the parenthesis. Counted in bytes of a Chinese code page it would come out
        // higher.
        row("sqrt_wraps_chinese", "cos(夹角)", 4, 2, true, "B_sqrt", "cos(sqrt(夹角))", 12);
        row("caret_behind_chinese", "夹角", 2, 0, false, "B_E", "夹角E", 3);
        row("backspace_chinese_at_end", "1+夹角", 4, 0, false, "B_bs", "1+夹", 3);
        // With a selection, backspace removes just that text and takes nothing in front of it, so
        // the "+" stays.
        row("backspace_selection_only", "1+夹角", 2, 1, false, "B_bs", "1+角", 2);
        row("backspace_at_start", "12", 0, 0, false, "B_bs", "12", 0);
        // The selection covers the "+" alone, yet the whole text goes.
        row("clear_all", "1+2", 1, 1, false, "B_ca", "", 0);
    }

    void keypadEditsTheExpression() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, wrap);
        QFETCH(QString, button);
        QFETCH(QString, after);
        QFETCH(int, caret);
        // The mode is chosen before text and caret are set, so that nothing except the tested
        // button touches the edit afterwards.
        chooseRadio(w->RG_sel, wrap ? 1 : 0);
        QCOMPARE(w->calculatorState().Flag_wrap, wrap ? 1 : 0);
        setEdit(w->Edit_exp, text, start, length);
        click(w->findChild<QPushButton*>(button));
        QCOMPARE(w->Edit_exp->text(), after);
        // The mouse went to the button, but typing must be able to continue in the expression at
        // once.
        QCOMPARE(QApplication::focusWidget(), w->Edit_exp);
        QVERIFY(!w->Edit_exp->hasSelectedText());
        QCOMPARE(w->Edit_exp->cursorPosition(), caret);
    }

    void keypadFollowsTheLastClickedEdit() {
        clickEdit(w->Edit_x);
        QCOMPARE(w->calculatorState().Int_target, 1);
        click(w->B_7);
        QCOMPARE(w->Edit_x->text(), QStringLiteral("7"));
        // A function goes into the expression even while Edit_x is the target; digits follow the
        // target. The next "7" therefore lands in Edit_x although the focus is in the expression.
        click(w->B_sin);
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("sin()"));
        QCOMPARE(QApplication::focusWidget(), w->Edit_exp);
        QCOMPARE(w->calculatorState().Int_target, 1); // focus by a command is no click
        click(w->B_7);
        QCOMPARE(w->Edit_x->text(), QStringLiteral("77"));
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("sin()"));

        // π, x and y insert nothing into a variable field; they return the focus to it with
        // the selection collapsed to its start.
        w->Edit_x->setSelection(0, 1);
        click(w->B_pi);
        QVERIFY(!w->Edit_x->hasSelectedText());
        // Focus set by code does not change the target either, so the x button still sends the
        // focus back to Edit_x.
        w->Edit_exp->setFocus();
        click(w->B_x);
        QCOMPARE(w->Edit_x->text(), QStringLiteral("77"));
        QCOMPARE(QApplication::focusWidget(), w->Edit_x);
        QVERIFY(!w->Edit_x->hasSelectedText());
        QCOMPARE(w->Edit_x->cursorPosition(), 0);

        clickEdit(w->Edit_y);
        w->Edit_y->setText("12");
        w->Edit_exp->setText("1+2");
        // Clear All empties the target field alone. The expression and x hold text here to show
        // that they are left as they were.
        click(w->B_ca);
        QCOMPARE(w->Edit_y->text(), QString());
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("1+2"));
        QCOMPARE(w->Edit_x->text(), QStringLiteral("77"));

        // Tabbing back into the expression leaves keypad input with the y field.
        for (int i = 0; i < 10 && QApplication::focusWidget() != w->Edit_exp; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        }
        QCOMPARE(QApplication::focusWidget(), w->Edit_exp);
        click(w->B_3);
        QCOMPARE(w->Edit_y->text(), QStringLiteral("3"));

        clickEdit(w->Edit_exp);
        QCOMPARE(w->calculatorState().Int_target, 3);
        // The caret is put in front so that the result tells where the letter went: "1+2" becomes
        // "y1+2".
        w->Edit_exp->setCursorPosition(0);
        click(w->B_y);
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("y1+2"));
    }

    void insertAnswerTakesTheShownText() {
        // Empty result field: the selection goes and nothing comes.
        setEdit(w->Edit_exp, "1+23", 2, 2);
        click(w->B_ins);
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("1+"));

        evaluate("1/8");
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("0.125"));
        chooseRadio(w->RG_format, 1);
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("1.25E-1"));
        setEdit(w->Edit_exp, "2*", 2, 0);
        click(w->B_ins);
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("2*1.25E-1"));
        // Two characters were there and the seven of "1.25E-1" came in, so the caret is at 9. The
        // inserted text is the displayed form, not the "0.125" of the normal one.
        QCOMPARE(w->Edit_exp->cursorPosition(), 9);

        // An error text is never inserted and the focus stays where it is.
        evaluate("1/0");
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("E：除数不能为0"));
        setEdit(w->Edit_exp, "2*", 1, 1);
        click(w->B_ins);
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("2*"));
        QCOMPARE(w->Edit_exp->selectedText(), QStringLiteral("*"));
        w->Edit_x->setFocus();
        click(w->B_ins);
        QCOMPARE(QApplication::focusWidget(), w->Edit_x);
    }

    void equalsShowsTheResultAndRecordsIt() {
        evaluate("((1+2)*3)");
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("9"));
        QCOMPARE(historyLines(), QStringList{"((1+2)*3)=9"});
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("((1+2)*3)")); // the editor stays
        QCOMPARE(w->LB_histry->visualItemRect(w->LB_histry->item(0)).height(), 16);

        // Three evaluations add a single line. The repeated expression is not recorded again, and
        // "SIN(30)" counts as the same as "sin(30)" because letter case is ignored.
        evaluate("((1+2)*3)");
        evaluate("sin(30)");
        evaluate("SIN(30)");
        QCOMPARE(historyLines(), (QStringList{"((1+2)*3)=9", "sin(30)=0.5"}));

        // A failure shows its text and leaves the history alone.
        evaluate("(()");
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("E：1个“(”未闭合"));
        QCOMPARE(historyLines().size(), 2);

        // The scientific display shows the short form; the history keeps the normal one.
        chooseRadio(w->RG_format, 1);
        // The display rounds to four decimals after the point, 1.2346E4, while the history line
        // keeps all digits of 12345.678.
        evaluate("12345.678");
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("1.2346E4"));
        QCOMPARE(historyLines().last(), QStringLiteral("12345.678=12345.678"));

        // An empty expression changes nothing, even with an invalid variable.
        w->Edit_x->setText("abc");
        evaluate("");
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("1.2346E4"));
        QCOMPARE(w->calculatorState().Flag_sci, 1);
        // The "abc" in x, which the empty expression did not bring to light, now gives an error
        // text in the result field. No report opens, or cleanup() would fail the test.
        evaluate("1+2");
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("E：自定义变量无效"));
    }

    void variablesChangeWhatCountsAsANewLine() {
        w->Edit_x->setText("2");
        evaluate("x+1");
        evaluate("X+1");
        QCOMPARE(historyLines(), QStringList{"x+1=3"});
        // The expression is the same as before, but the changed x makes the result 6 instead of 3,
        // and that is enough for a second line.
        w->Edit_x->setText("5");
        evaluate("x+1");
        QCOMPARE(historyLines(), (QStringList{"x+1=3", "x+1=6"}));
    }

    void horizontalExtentGrowsWithTheWidestLineAndNeverShrinks() {
        // The expected width is measured with a font of 16 points on the list's device, not with
        // the list's own font of 16 pixels. Using the list's font here would give a different
        // number.
        QFont measure(QStringLiteral("宋体"));
        measure.setPointSize(16);
        const QFontMetrics m(measure, w->LB_histry);
        // Sixty times "1+" and a last "1" make 61 ones, hence the "=61" in the measured line.
        const QString longExpression = QString("1+").repeated(60) + "1";
        evaluate(longExpression);
        const int width = m.horizontalAdvance(longExpression + "=61");
        QCOMPARE(w->LB_histry->horizontalExtent(), width);
        // Makes sure the line is really wider than the view; otherwise the scroll bar would have
        // no range and the following check would say nothing.
        QVERIFY(width > w->LB_histry->viewport()->width());
        QCOMPARE(w->LB_histry->horizontalScrollBar()->maximum(),
                 width - w->LB_histry->viewport()->width());

        evaluate("2+2");
        QCOMPARE(w->LB_histry->horizontalExtent(), width);
        openHistoryMenu();
        menuKey(Qt::Key_A); // clear all
        QCOMPARE(w->LB_histry->count(), 0);
        QCOMPARE(w->LB_histry->horizontalExtent(), width);
    }

    void failuresOfTheArithmeticAreReportedAndTheWindowGoesOn_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("x");
        // 1E308 times 10 lies beyond the largest double, which is about 1.8E308. The other two
        // rows fail in reading x: two numbers with a space between them, and a sign without a
        // number.
        QTest::newRow("overflow") << "1E308*10"
                                  << "";
        QTest::newRow("variable_no_number") << "x+1"
                                            << "5 5";
        QTest::newRow("lone_sign") << "x"
                                   << "-";
    }

    void failuresOfTheArithmeticAreReportedAndTheWindowGoesOn() {
        QFETCH(QString, expression);
        QFETCH(QString, x);
        // Puts a known result and one history line in place, so that the checks after the failure
        // can tell whether they were left alone.
        evaluate("1+1");
        w->Edit_x->setText(x);
        evaluate(expression);
        const QString report = takeReport();
        QVERIFY2(report.startsWith(QStringLiteral("计算器|")), qPrintable(report));
        // Asks just for some text behind the title, which leaves the wording of the message open.
        QVERIFY2(report.size() > QStringLiteral("计算器|").size(), qPrintable(report));
        // What was shown before stays; nothing was recorded.
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("2"));
        QCOMPARE(historyLines(), QStringList{"1+1=2"});
        // The held result is gone although the field still shows "2", so the two must not be taken
        // for the same thing after a report.
        QVERIFY(w->calculatorState().Str_ans.empty());
        w->Edit_x->clear();
        evaluate("2+2");
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("4"));
    }

    void enterEvaluatesOnceFromAnyControl_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("return_in_x") << "Edit_x" << int(Qt::Key_Return) << 0;
        QTest::newRow("keypad_enter_in_expression")
            << "Edit_exp" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("shift_return_in_history")
            << "LB_histry" << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("return_on_keypad_button") << "B_5" << int(Qt::Key_Return) << 0;
    }

    void enterEvaluatesOnceFromAnyControl() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        w->Edit_exp->setText("6*7");
        auto* target = w->findChild<QWidget*>(focus);
        target->setFocus();
        // The clicks are counted because a second evaluation would leave no other trace: the same
        // expression adds no further history line and the result stays 42.
        QSignalSpy clicks(w->B_eq, &QPushButton::clicked);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("42"));
        QCOMPARE(historyLines(), QStringList{"6*7=42"});
        // The key must not move the focus. On B_5 it must not type either: a "5" added to "6*7"
        // would not give 42.
        QCOMPARE(QApplication::focusWidget(), target);
    }

    void ctrlASelectsTheExpressionAndTheKeyGoesOn() {
        w->Edit_exp->setText("1+2");
        w->Edit_y->setText("34");
        w->Edit_y->setFocus();
        QTest::keyClick(w->Edit_y, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w->Edit_exp->selectedText(), QStringLiteral("1+2"));
        QCOMPARE(QApplication::focusWidget(), w->Edit_y);
        // The key went on to the focused edit, which selected its own text.
        QCOMPARE(w->Edit_y->selectedText(), QStringLiteral("34"));

        // Without this the next check could pass on the selection left by the previous key press.
        w->Edit_exp->deselect();
        QTest::keyClick(w->Edit_y, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w->Edit_exp->selectedText(), QStringLiteral("1+2"));
        w->Edit_exp->deselect();
        // Without Ctrl the key is plain typing. It replaces "34", which is still selected in
        // Edit_y, and leaves the expression alone.
        QTest::keyClick(w->Edit_y, Qt::Key_A);
        QCOMPARE(w->Edit_exp->selectedText(), QString());
        QCOMPARE(w->Edit_y->text(), QStringLiteral("a"));
    }

    void displayFormShowsTheHeldResultAgain() {
        chooseRadio(w->RG_format, 1); // nothing evaluated yet
        QCOMPARE(w->Edit_ans->text(), QString());
        QCOMPARE(w->calculatorState().Flag_sci, 1);
        chooseRadio(w->RG_format, 0);

        evaluate("0.02");
        chooseRadio(w->RG_format, 1);
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("2E-2"));
        chooseRadio(w->RG_format, 0);
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("0.02"));

        // A power beyond the range of a double is shown as INF. It opens no report, unlike the
        // product 1E308*10, and cleanup() would complain if it did.
        evaluate("10^400");
        chooseRadio(w->RG_format, 1);
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("INF"));

        evaluate("1/0");
        chooseRadio(w->RG_format, 1);
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("E：除数不能为0"));
        chooseRadio(w->RG_format, 0);
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("E：除数不能为0"));

        chooseRadio(w->RG_angle, 1);
        QCOMPARE(w->calculatorState().Flag_rad, 1);
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("E：除数不能为0")); // nothing recomputed
    }

    void historyMenuEnablesByOpeningAndClearsByCommand() {
        openHistoryMenu();
        QCOMPARE(menuFlags(), QList<bool>({false, false, false, false}));
        w->PopMenu->hide();

        evaluate("1+1");
        openHistoryMenu();
        QVERIFY(w->PopMenu->isVisible());
        // With a line but no selection just "clear all" is offered. The other three commands need
        // a selected line and turn on after selectHistoryRow().
        QCOMPARE(menuFlags(), QList<bool>({false, true, false, false}));
        menuKey(Qt::Key_R); // disabled: inserts nothing
        // If the disabled command had run, the result would have been added and the text would no
        // longer be "1+1".
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("1+1"));

        selectHistoryRow(0);
        openHistoryMenu();
        QCOMPARE(menuFlags(), QList<bool>({true, true, true, true}));
        menuKey(Qt::Key_L); // clear the selected line
        QCOMPARE(w->LB_histry->count(), 0);
        QCOMPARE(w->LB_histry->selectedRow(), -1);
        // Clearing the line switches the commands off at once, before the menu is opened again.
        QCOMPARE(menuFlags(), QList<bool>({false, false, false, false}));
        openHistoryMenu();
        QCOMPARE(menuFlags(), QList<bool>({false, false, false, false}));
        w->PopMenu->hide();

        // A right click opens the menu but chooses no line.
        evaluate("2+2");
        const QRect first = w->LB_histry->visualItemRect(w->LB_histry->item(0));
        QTest::mouseClick(w->LB_histry->viewport(), Qt::RightButton, {}, first.center());
        QCOMPARE(w->LB_histry->selectedRow(), -1);
    }

    // Gestures that would leave no line selected while the menu still offers the line commands.
    void aSelectedLineStaysSelected_data() {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("ctrl_click_on_the_line") << "ctrl_click";
        QTest::newRow("click_below_the_lines") << "blank_click";
        QTest::newRow("ctrl_space_on_the_line") << "ctrl_space";
    }

    void aSelectedLineStaysSelected() {
        QFETCH(QString, gesture);
        // The two lines have different results, and the first is selected. Getting "2*3" and "6"
        // at the end proves that the command used the selected line, not the latest one.
        evaluate("2*3");
        evaluate("1+1");
        selectHistoryRow(0);
        openHistoryMenu();
        w->PopMenu->hide();
        QCOMPARE(menuFlags(), QList<bool>({true, true, true, true}));
        QWidget* viewport = w->LB_histry->viewport();
        const QPoint line = w->LB_histry->visualItemRect(w->LB_histry->item(0)).center();
        if (gesture == "ctrl_click") {
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, line);
        } else if (gesture == "blank_click") {
            // Two lines of 16 pixels end far above this point, which is 5 pixels over the bottom
            // edge, so the click hits empty space.
            QTest::mouseClick(viewport, Qt::LeftButton, {},
                              viewport->rect().bottomLeft() + QPoint(20, -5));
        } else {
            // A key goes to the list itself, while mouse clicks go to its viewport.
            QTest::keyClick(w->LB_histry, Qt::Key_Space, Qt::ControlModifier);
        }
        QCOMPARE(w->LB_histry->selectedRow(), 0);
        openHistoryMenu();
        menuKey(Qt::Key_E);
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("2*3"));
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("6"));
    }

    void clearingTheSelectedLineKeepsTheOthers() {
        evaluate("1+1");
        evaluate("2+2");
        evaluate("3+3");
        // The middle line is taken so that both neighbours can be seen to keep their order. No
        // neighbour inherits the selection, which is why the row becomes -1.
        selectHistoryRow(1);
        openHistoryMenu();
        menuKey(Qt::Key_L);
        QCOMPARE(historyLines(), (QStringList{"1+1=2", "3+3=6"}));
        QCOMPARE(w->LB_histry->selectedRow(), -1);
        // The cleared line may come back.
        evaluate("2+2");
        QCOMPARE(historyLines(), (QStringList{"1+1=2", "3+3=6", "2+2=4"}));
    }

    void insertResultGoesOneBeyondTheResult() {
        evaluate("1+1");
        selectHistoryRow(0);
        // The caret stands between the parentheses, at 3. The result "2" is one character long and
        // the caret goes one further, to 5, which puts it behind the closing parenthesis.
        setEdit(w->Edit_exp, "2*()", 3, 0);
        openHistoryMenu();
        menuKey(Qt::Key_R);
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("2*(2)"));
        QCOMPARE(w->Edit_exp->cursorPosition(), 5);
        QCOMPARE(QApplication::focusWidget(), w->Edit_exp);

        // The selected text stays behind the result; a Chinese character after it is not cut.
        setEdit(w->Edit_exp, "a夹角", 1, 1);
        openHistoryMenu();
        menuKey(Qt::Key_R);
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("a2夹角"));
        QCOMPARE(w->Edit_exp->cursorPosition(), 3);
        QCOMPARE(menuFlags(), QList<bool>({true, true, true, true}));
    }

    void replaceExpressionShowsTheLineUntilTheFormChanges() {
        evaluate("2*3");
        evaluate("10/4");
        chooseRadio(w->RG_format, 1);
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("2.5E0"));
        selectHistoryRow(0);
        openHistoryMenu();
        menuKey(Qt::Key_E);
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("2*3"));
        // The result is copied from the history line, so it appears as "6" even though the
        // scientific form is chosen.
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("6"));
        QCOMPARE(w->Edit_exp->cursorPosition(), 3);
        QCOMPARE(QApplication::focusWidget(), w->Edit_exp);
        // The calculator still holds 2.5 from "10/4". Changing the form draws the held value
        // again, which is why the 6 gives way to 2.5 below.
        QCOMPARE(w->calculatorState().Str_ans, engcalc::Text("2.5"));
        chooseRadio(w->RG_format, 0);
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("2.5"));
    }

    void formulaRowsReplaceTheExpression_data() {
        // The discipline is an index in CB_fn_sel and the row an index in the CB_rev list that
        // this discipline fills.
        QTest::addColumn<int>("discipline");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expression");
        QTest::newRow("golden_ratio") << 0 << 1 << "(sqrt(5)-1)/2";
        // The expression is what follows the equals sign of the list text, so the name and the
        // "c=" stay out. Units in front of the sign are dropped likewise in the hydraulic row.
        QTest::newRow("law_of_cosines") << 0 << 0 << "sqrt(x^2+y^2-2xycos(夹角))";
        QTest::newRow("separator_empties") << 1 << 4 << "";
        QTest::newRow("fixed_beam_point_load") << 1 << 11 << "P*L^3/(192*E*I)";
        QTest::newRow("fixed_beam_moment") << 1 << 12 << "q*L^2/12";
        QTest::newRow("fixed_beam_uniform_load") << 1 << 13 << "q*L^4/(384*E*I)";
        QTest::newRow("last_structural_row") << 1 << 21 << "k^2*π^2*((E*I)/(自重集度*L^4))^0.5";
        QTest::newRow("stress") << 2 << 4 << "-横截面剪应力*sin(2*与横截面夹角)";
        QTest::newRow("cylinder_units_stay_out") << 3 << 0 << "π/40000*(缸径^2-杆径^2)*油压";
    }

    void formulaRowsReplaceTheExpression() {
        QFETCH(int, discipline);
        QFETCH(int, row);
        QFETCH(QString, expression);
        w->Edit_exp->setText("old");
        // Makes Edit_x the keypad target, to show that a formula goes into the expression anyway
        // and leaves the target as it was.
        clickEdit(w->Edit_x);
        w->Edit_ans->setText("7");
        // Discipline 0 is chosen from the start. For the others, changing the discipline must
        // bring the list back to its first row without touching the expression.
        if (discipline != 0) {
            chooseItem(w->CB_fn_sel, discipline);
            QCOMPARE(w->Edit_exp->text(), QStringLiteral("old"));
            QCOMPARE(w->CB_rev->currentIndex(), 0);
        }
        // Rows numbered 0 are already current when they are picked, and the expression has to
        // change all the same. A handler that waits for the index to change would miss them.
        chooseItem(w->CB_rev, row);
        QCOMPARE(w->Edit_exp->text(), expression);
        QCOMPARE(w->calculatorState().Int_target, 1);
        QCOMPARE(w->Edit_ans->text(), QStringLiteral("7"));
    }

    // Takes a parameter, so Qt Test does not run it as a test although it stands among the slots.
    // The delta of -120 is one notch towards the user, which means the next row.
    static void turnWheel(QWidget* target) {
        const QPoint at = target->rect().center();
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    void theWheelOverAnUnfocusedListKeepsTheExpression() {
        w->Edit_exp->setText("2*3");
        w->Edit_exp->setFocus();
        turnWheel(w->CB_rev);
        QCOMPARE(w->CB_rev->currentIndex(), 0);
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("2*3"));
        turnWheel(w->CB_fn_sel);
        QCOMPARE(w->CB_fn_sel->currentIndex(), 0);
        // Three rows mean the mathematics list is still loaded, so the wheel has not changed the
        // discipline behind the scenes.
        QCOMPARE(w->CB_rev->count(), 3);

        // In the list the user works in, the wheel chooses the next row like the arrow keys.
        w->CB_rev->setFocus();
        turnWheel(w->CB_rev);
        QCOMPARE(w->CB_rev->currentIndex(), 1);
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("(sqrt(5)-1)/2"));
    }

    void disciplineFillsTheFormulaList_data() {
        QTest::addColumn<int>("discipline");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::newRow("structural") << 1 << 22 << "悬臂梁末端挠度（末端集中载）：w=P*L^3/(3*E*I)";
        QTest::newRow("materials")
            << 2 << 5 << "单向应力状态的剪应力：τ=横截面正应力/2*sin(2*与横截面夹角)";
        QTest::newRow("hydraulics")
            << 3 << 2 << "油缸拉力(mm, MPa, t)：F=π/40000*(缸径^2-杆径^2)*油压";
        QTest::newRow("back_to_maths") << 0 << 3 << "余弦定理：c=sqrt(x^2+y^2-2xycos(夹角))";
    }

    void disciplineFillsTheFormulaList() {
        QFETCH(int, discipline);
        QFETCH(int, rows);
        QFETCH(QString, first);
        // Starts from another discipline and a row other than the first, so that a return to row 0
        // can be seen even where the tested discipline is the one already chosen. Row 5 also
        // leaves an expression that must outlast the change.
        chooseItem(w->CB_fn_sel, 1);
        chooseItem(w->CB_rev, 5);
        chooseItem(w->CB_fn_sel, discipline);
        QCOMPARE(w->CB_rev->count(), rows);
        QCOMPARE(w->CB_rev->currentIndex(), 0);
        QCOMPARE(w->CB_rev->currentText(), first);
        QCOMPARE(w->Edit_exp->text(), QStringLiteral("P*L^3/(48*E*I)"));
    }

    void editsRefuseWhatCodePage936CannotHold_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("chinese") << "角度" << true;
        QTest::newRow("full_width") << "（１）" << true;
        // The "1" alone would be accepted, but a paste with one unsuitable character is refused as
        // a whole and the field stays "1+2".
        QTest::newRow("emoji") << "1😀" << false;
        QTest::newRow("thai") << "ก" << false;
        QTest::newRow("euro") << "€" << false;
    }

    void editsRefuseWhatCodePage936CannotHold() {
        QFETCH(QString, pasted);
        QFETCH(bool, accepted);
        for (QLineEdit* edit : {w->Edit_exp, w->Edit_x, w->Edit_y}) {
            setEdit(edit, "1+2", 2, 0);
            edit->setFocus();
            // The text goes through the clipboard and the paste key, the way a user brings in
            // characters the keyboard lacks. With the caret at 2, an accepted "角度" gives "1+角度2".
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keySequence(edit, QKeySequence::Paste);
            QCOMPARE(edit->text(), accepted ? "1+" + pasted + "2" : QStringLiteral("1+2"));
            QCOMPARE(edit->maxLength(), 32767);
        }
    }

    void aFullExpressionRefusesMoreText() {
        const QString full(32767, QLatin1Char('1'));
        setEdit(w->Edit_exp, full, 32767, 0);
        // Both buttons must leave the text as it is: "sin()" is not cut to fit and the digit
        // pushes nothing out.
        click(w->B_sin);
        click(w->B_2);
        QCOMPARE(w->Edit_exp->text(), full);
        // The caret is still at the end, so one character is removed there and room for exactly
        // one more appears.
        click(w->B_bs);
        QCOMPARE(w->Edit_exp->text().size(), 32766);
        click(w->B_2);
        QCOMPARE(w->Edit_exp->text().size(), 32767);
        QCOMPARE(w->Edit_exp->text().right(1), QStringLiteral("2"));
    }

    void writesScreenshots() {
        // The folder comes from the build settings and must exist, because saving a picture does
        // not create it and returns false without it.
        const QString dir = QStringLiteral(ENGCALC_SCREENSHOT_DIR);
        QVERIFY(w->grab().save(dir + "/form1.png"));
        w->Edit_x->setText("2");
        evaluate("sqrt(x^2+3^2)*sin(30)");
        evaluate("(sqrt(5)-1)/2");
        evaluate("1/3");
        setEdit(w->Edit_exp, "2*x+夹角", 4, 0);
        QVERIFY(w->grab().save(dir + "/form1_in_use.png"));
        // Grabbing draws the widget into a picture without showing it, so Form3 can stay hidden.
        QVERIFY(Form3->grab().save(dir + "/form3.png"));
    }
};

// Creates the application object and runs the slots. The generated file is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(Form1Test)
#include "tform1_test.moc"
