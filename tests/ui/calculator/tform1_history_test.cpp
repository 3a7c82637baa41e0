// Evaluation into the history list, and the history menu's commands.

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include "history_list_box.h"

#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

class Form1HistoryTest : public WindowFixture {
    Q_OBJECT

    // Whether the history line stands whole in the list's visible part.
    static bool inView(int row) {
        const auto* list = form1().LB_histry;
        const QRect line = lineRect(list, row);
        // One pixel of width is enough: only the line's top and bottom matter, so a line wider
        // than the list still counts as in view.
        return list->viewport()->rect().contains(QRect(0, line.top(), 1, line.height()));
    }

    // The mouse wheel turned over the history's lines, `notches` away from the user.
    static void turnWheel(int notches) {
        QWidget* lines = form1().LB_histry->viewport();
        const QPoint at = lines->rect().center();
        // A notch is 120 units, and a positive turn scrolls up towards the oldest lines.
        QWheelEvent event(at, lines->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(lines, &event);
    }

    // The tip shown while the mouse rests on line `row`, asked for as the platform asks.
    static QString tipOf(int row) {
        QToolTip::hideText();
        QWidget* lines = form1().LB_histry->viewport();
        const QPoint at = lineRect(form1().LB_histry, row).center();
        QHelpEvent rest(QEvent::ToolTip, at, lines->mapToGlobal(at));
        QApplication::sendEvent(lines, &rest);
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return tip;
    }

private slots:
    // The list shows the lines alone; each line's tip says what the calculation read: the
    // angle unit for a trigonometric function, the texts of x and y where it names them.
    void eachLineTipsWhatItWasComputedWith() {
        evaluate("sin(30)");
        chooseRadio(form1().RG_angle, 1);
        evaluate("sin(30)");
        type(form1().Edit_x, "3");
        type(form1().Edit_y, "4");
        evaluate("x*y");
        type(form1().Edit_x, "2");
        type(form1().Edit_y, "6");
        evaluate("x*y"); // the same line again: the first one stays, with its x and y
        evaluate("2x+rad(180)");
        evaluate("1+1");
        const QStringList shown = historyLines();
        QCOMPARE(shown.size(), 5);
        QCOMPARE(shown[0], QStringLiteral("sin(30)=0.5"));
        QVERIFY(shown[1].startsWith(QStringLiteral("sin(30)=-0.98")));
        QCOMPARE(shown[2], QStringLiteral("x*y=12"));
        QVERIFY(shown[3].startsWith(QStringLiteral("2x+rad(180)=7.14")));
        QCOMPARE(shown[4], QStringLiteral("1+1=2"));
        QCOMPARE(tipOf(0), QStringLiteral("角度单位：Deg"));
        QCOMPARE(tipOf(1), QStringLiteral("角度单位：Rad"));
        QCOMPARE(tipOf(2), QStringLiteral("x：3\ny：4"));
        QCOMPARE(tipOf(3), QStringLiteral("x：2"));
        // A line that read neither leaves the list's own tip.
        QCOMPARE(tipOf(4), form1().LB_histry->toolTip());
        QCOMPARE(tipOf(4), QStringLiteral("计算记录列表"));
    }

    void equalsShowsTheResultAndRecordsIt() {
        evaluate("((1+2)*3)");
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("9"));
        QCOMPARE(historyLines(), QStringList{"((1+2)*3)=9"});
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("((1+2)*3)")); // the editor stays
        QCOMPARE(lineRect(form1().LB_histry, 0).height(), 16);

        // The repeated expression adds no line, and SIN(30) counts as the same as sin(30), so four
        // calculations leave two lines with the first spelling kept.
        evaluate("((1+2)*3)");
        evaluate("sin(30)");
        evaluate("SIN(30)");
        QCOMPARE(historyLines(), (QStringList{"((1+2)*3)=9", "sin(30)=0.5"}));

        // A failure shows its text and leaves the history alone.
        evaluate("(()");
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("E：1个“(”未闭合"));
        QCOMPARE(historyLines().size(), 2);

        // The scientific display shows the short form; the history keeps the normal one.
        chooseRadio(form1().RG_format, 1);
        evaluate("12345.678");
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("1.2346E4"));
        QCOMPARE(historyLines().last(), QStringLiteral("12345.678=12345.678"));

        // An empty expression changes nothing, even with an invalid variable.
        type(form1().Edit_x, "abc");
        // The empty expression is passed over before the variables are looked at, so the old
        // answer stays. The next one, 1+2, fails on the invalid x although it does not use x.
        evaluate("");
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("1.2346E4"));
        evaluate("1+2");
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("E：自定义变量无效"));
    }

    void variablesChangeWhatCountsAsANewLine() {
        type(form1().Edit_x, "2");
        evaluate("x+1");
        evaluate("X+1");
        QCOMPARE(historyLines(), QStringList{"x+1=3"});
        // With x at 5 the same expression gives 6 instead of 3, so it is a new line and the old
        // one stays.
        type(form1().Edit_x, "5");
        evaluate("x+1");
        QCOMPARE(historyLines(), (QStringList{"x+1=3", "x+1=6"}));
    }

    void horizontalExtentGrowsWithTheWidestLineAndNeverShrinks() {
        // The font and size must be those the list draws with, or the measured width would not
        // match the extent to the pixel.
        QFont measure(QStringLiteral("宋体"));
        measure.setPointSize(16);
        const QFontMetrics m(measure, form1().LB_histry);
        // Sixty times "1+" and a last "1" add up to 61, hence the "=61" measured below.
        const QString longExpression = QString("1+").repeated(60) + "1";
        evaluate(longExpression);
        const int width = m.horizontalAdvance(longExpression + "=61");
        QCOMPARE(form1().LB_histry->horizontalExtent(), width);
        // The line has to be wider than the viewport, otherwise the scroll bar's maximum would be
        // 0 and not the difference checked next.
        QVERIFY(width > form1().LB_histry->viewport()->width());
        QCOMPARE(form1().LB_histry->horizontalScrollBar()->maximum(),
                 width - form1().LB_histry->viewport()->width());

        evaluate("2+2");
        QCOMPARE(form1().LB_histry->horizontalExtent(), width);
        openHistoryMenu();
        historyCommand(Qt::Key_A); // clear all
        QCOMPARE(form1().LB_histry->count(), 0);
        QCOMPARE(form1().LB_histry->horizontalExtent(), width);
    }

    void theNewestLineComesIntoViewAfterEachEquals() {
        for (int i = 1; i <= 9; ++i) {
            evaluate(QStringLiteral("%1*11").arg(i));
            QVERIFY2(inView(i - 1), qPrintable(QString::number(i)));
        }
        // Without this the scrolling below would prove nothing, as both ends of the list would be
        // in view at once.
        QVERIFY(!inView(0)); // more lines than the list shows

        // The user's own scrolling stays while the expression is edited or an option chosen.
        turnWheel(20);
        QVERIFY(inView(0));
        QVERIFY(!inView(8));
        type(form1().Edit_exp, QStringLiteral("10*11"));
        chooseRadio(form1().RG_angle, 1);
        QVERIFY(inView(0));
        // The expression is already typed, so only the equals button is pressed; 10*11 becomes row
        // 9.
        click(form1().B_eq);
        QVERIFY(inView(9));

        // A calculation already in the list adds no line and still shows the newest.
        turnWheel(20);
        // 1*11 is row 0, yet the view goes to row 9, the newest line, and not to the line that
        // matches.
        evaluate(QStringLiteral("1*11"));
        QCOMPARE(historyLines().size(), 10);
        QVERIFY(inView(9));
    }

    void withoutAKeeperNothingClearedCanBePutBack() {
        evaluate("1+1");
        openHistoryMenu();
        historyCommand(Qt::Key_A);
        QVERIFY(historyLines().isEmpty());
        openHistoryMenu();
        // No SessionKeeper is attached in this test, so N10 stays disabled after the clearing and
        // its key does nothing.
        QVERIFY(!Form1->N10->isEnabled());
        historyCommand(Qt::Key_U);
        QVERIFY(historyLines().isEmpty());
    }

    void historyMenuEnablesByOpeningAndClearsByCommand() {
        openHistoryMenu();
        QCOMPARE(historyMenuFlags(), QList<bool>({false, false, false, false}));
        closeHistoryMenu();

        evaluate("1+1");
        openHistoryMenu();
        QVERIFY(form1().PopMenu->isVisible());
        // The second flag needs only a line in the list; the other three also need a selected
        // line.
        QCOMPARE(historyMenuFlags(), QList<bool>({false, true, false, false}));
        historyCommand(Qt::Key_R); // disabled: inserts nothing
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("1+1"));

        clickLine(form1().LB_histry, 0);
        openHistoryMenu();
        QCOMPARE(historyMenuFlags(), QList<bool>({true, true, true, true}));
        historyCommand(Qt::Key_L); // clear the selected line
        QCOMPARE(form1().LB_histry->count(), 0);
        QCOMPARE(form1().LB_histry->selectedRow(), -1);
        // The flags are already off before the menu is opened again, so the command itself has to
        // update them.
        QCOMPARE(historyMenuFlags(), QList<bool>({false, false, false, false}));
        openHistoryMenu();
        QCOMPARE(historyMenuFlags(), QList<bool>({false, false, false, false}));
        closeHistoryMenu();

        // A right click opens the menu but chooses no line.
        evaluate("2+2");
        const QRect first = lineRect(form1().LB_histry, 0);
        rightClick(form1().LB_histry->viewport(), first.center());
        QVERIFY(form1().PopMenu->isVisible());
        QCOMPARE(form1().LB_histry->selectedRow(), -1);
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
        evaluate("2*3");
        evaluate("1+1");
        clickLine(form1().LB_histry, 0);
        // Opening the menu switches the line commands on, and they stay on after it closes. The
        // gesture that follows must therefore not take the selection away.
        openHistoryMenu();
        closeHistoryMenu();
        QCOMPARE(historyMenuFlags(), QList<bool>({true, true, true, true}));
        QWidget* viewport = form1().LB_histry->viewport();
        const QPoint line = lineRect(form1().LB_histry, 0).center();
        if (gesture == "ctrl_click") {
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, line);
        } else if (gesture == "blank_click") {
            QTest::mouseClick(viewport, Qt::LeftButton, {},
                              viewport->rect().bottomLeft() + QPoint(20, -5));
        } else {
            press(form1().LB_histry, Qt::Key_Space, Qt::ControlModifier);
        }
        QCOMPARE(form1().LB_histry->selectedRow(), 0);
        openHistoryMenu();
        historyCommand(Qt::Key_E);
        // The last calculation was 1+1, so 2*3 and 6 can only come from row 0, the line that
        // stayed selected.
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("2*3"));
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("6"));
    }

    void clearingTheSelectedLineKeepsTheOthers() {
        evaluate("1+1");
        evaluate("2+2");
        evaluate("3+3");
        // A click gives the list the focus, and the arrow keys move the selected line.
        clickLine(form1().LB_histry, 0);
        QCOMPARE(QApplication::focusWidget(), form1().LB_histry);
        QTest::keyClick(form1().LB_histry, Qt::Key_Down);
        QCOMPARE(form1().LB_histry->selectedRow(), 1);
        openHistoryMenu();
        historyCommand(Qt::Key_L);
        QCOMPARE(historyLines(), (QStringList{"1+1=2", "3+3=6"}));
        // The selection is dropped with the line and does not move to a neighbour.
        QCOMPARE(form1().LB_histry->selectedRow(), -1);
        // The cleared line may come back.
        evaluate("2+2");
        // Only lines still in the list count as duplicates, so 2+2 is added again, at the end.
        QCOMPARE(historyLines(), (QStringList{"1+1=2", "3+3=6", "2+2=4"}));
    }

    void insertResultGoesOneBeyondTheResult() {
        evaluate("1+1");
        clickLine(form1().LB_histry, 0);
        type(form1().Edit_exp, "2*()");
        // The cursor stands between the parentheses. The result "2" goes in at 3 and the cursor
        // ends at 3+1+1=5, past the closing parenthesis.
        select(form1().Edit_exp, 3);
        openHistoryMenu();
        historyCommand(Qt::Key_R);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("2*(2)"));
        QCOMPARE(form1().Edit_exp->cursorPosition(), 5);
        QCOMPARE(QApplication::focusWidget(), form1().Edit_exp);

        // The selected text stays behind the result; a Chinese character after it is not cut.
        type(form1().Edit_exp, "a夹角");
        // Selects 夹. The result is put in front of it without replacing it, and the cursor ends at
        // 1+1+1=3, behind the whole character.
        select(form1().Edit_exp, 1, 1);
        openHistoryMenu();
        historyCommand(Qt::Key_R);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("a2夹角"));
        QCOMPARE(form1().Edit_exp->cursorPosition(), 3);
        QCOMPARE(historyMenuFlags(), QList<bool>({true, true, true, true}));
    }

    void replaceExpressionShowsTheLineUntilTheFormChanges() {
        evaluate("2*3");
        evaluate("10/4");
        chooseRadio(form1().RG_format, 1);
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("2.5E0"));
        clickLine(form1().LB_histry, 0);
        openHistoryMenu();
        historyCommand(Qt::Key_E);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("2*3"));
        // The answer is taken as the history line has it, "6", although the scientific format is
        // on.
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("6"));
        QCOMPARE(form1().Edit_exp->cursorPosition(), 3);
        QCOMPARE(QApplication::focusWidget(), form1().Edit_exp);
        chooseRadio(form1().RG_format, 0);
        // Changing the format shows the last calculated value again, 10/4, because replacing the
        // expression calculated nothing.
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("2.5"));
    }
};

QTEST_MAIN(Form1HistoryTest)
#include "tform1_history_test.moc"
