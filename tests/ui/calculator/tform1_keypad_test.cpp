// The keypad and the editing buttons at work on the expression and the variable fields.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "radio_group.h"

#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

// Works the calculator's keypad and editing buttons with simulated clicks and key presses, then
// reads back text, caret, selection and focus of the edits. Slots with a _data partner run once
// for each of its rows; the others are sessions in which a step builds on what the steps before it
// left. Two settings steer the results: the edit that takes keypad input, which a mouse click into
// an edit chooses, and RG_sel, which decides whether a function key replaces the selection or
// wraps it. The undo slots add that a button's whole effect counts as one step of the edit's
// history.
class Form1KeypadTest : public WindowFixture {
    Q_OBJECT

private slots:
    // What each key of the keypad puts into an empty expression, and where the caret goes.
    void everyKeyInsertsItsText_data() {
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        // Keys that bring parentheses leave the caret between them, ready for the argument: 4 in
        // sin(), 3 in 1/(). The other texts leave it at their end, as Pi with 2.
        const struct {
            const char* key;
            const char* after;
            int caret;
        } keys[] = {
            {"B_sin", "sin()", 4},   {"B_asin", "asin()", 5}, {"B_x2", "^2", 2},
            {"B_add", "+", 1},       {"B_1", "1", 1},         {"B_2", "2", 1},
            {"B_3", "3", 1},         {"B_cos", "cos()", 4},   {"B_acos", "acos()", 5},
            {"B_sqrt", "sqrt()", 5}, {"B_sub", "-", 1},       {"B_4", "4", 1},
            {"B_5", "5", 1},         {"B_6", "6", 1},         {"B_tan", "tan()", 4},
            {"B_atan", "atan()", 5}, {"B_rec", "1/()", 3},    {"B_mul", "*", 1},
            {"B_7", "7", 1},         {"B_8", "8", 1},         {"B_9", "9", 1},
            {"B_deg", "deg()", 4},   {"B_rad", "rad()", 4},   {"B_lg", "lg()", 3},
            {"B_div", "/", 1},       {"B_0", "0", 1},         {"B_pt", ".", 1},
            {"B_pi", "Pi", 2},       {"B_lbra", "(", 1},      {"B_rbra", ")", 1},
            {"B_ln", "ln()", 3},     {"B_xy", "^", 1},        {"B_x", "x", 1},
            {"B_y", "y", 1},         {"B_E", "E", 1},
        };
        // The button's object name doubles as the row's tag, so the slot can find the button
        // without a column for it.
        for (const auto& k : keys) {
            QTest::newRow(k.key) << QString::fromUtf8(k.after) << k.caret;
        }
    }

    void everyKeyInsertsItsText() {
        QFETCH(QString, after);
        QFETCH(int, caret);
        // Nothing clears Edit_exp before this click, so the comparison holds only if the row
        // begins with an empty expression.
        click(Form1->findChild<QPushButton*>(QString::fromLatin1(QTest::currentDataTag())));
        QCOMPARE(form1().Edit_exp->text(), after);
        QCOMPARE(form1().Edit_exp->cursorPosition(), caret);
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
        // Wrapping leaves the caret behind the closing parenthesis, here at 9, the end of
        // 1+sin(30). Replacing drops the 30 and leaves the caret at 6, between the empty
        // parentheses.
        row("sin_wraps_selection", "1+30", 2, 2, true, "B_sin", "1+sin(30)", 9);
        row("sin_replaces_selection", "1+30", 2, 2, false, "B_sin", "1+sin()", 6);
        // The selected sum gets parentheses so that the power covers all of it. The caret stops at
        // 5, between the closing parenthesis and ^2.
        row("square_wraps_before_power", "a+b", 0, 3, true, "B_x2", "(a+b)^2", 5);
        row("square_replaces_selection", "a+b", 0, 3, false, "B_x2", "^2", 2);
        // Wrap mode does not touch digits: the 5 takes the place of the selected 30.
        row("digit_replaces_selection_in_wrap_mode", "1+30", 2, 2, true, "B_5", "1+5", 3);
        row("divide_inserts_slash", "2", 0, 0, false, "B_div", "/2", 1);
        // Positions count QChars, not bytes, so 夹角 counts as two. Nine characters of cos(sqrt(,
        // these two and one closing parenthesis put the caret at 12, still inside the outer pair.
        row("sqrt_wraps_chinese", "cos(夹角)", 4, 2, true, "B_sqrt", "cos(sqrt(夹角))", 12);
        row("caret_behind_chinese", "夹角", 2, 0, false, "B_E", "夹角E", 3);
        row("backspace_chinese_at_end", "1+夹角", 4, 0, false, "B_bs", "1+夹", 3);
        // With a selection, backspace takes the selected 夹 and leaves the + in front of it alone.
        row("backspace_selection_only", "1+夹角", 2, 1, false, "B_bs", "1+角", 2);
        row("backspace_at_start", "12", 0, 0, false, "B_bs", "12", 0);
        // The selection covers only the +, yet the whole expression goes.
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
        // Item 1 of RG_sel wraps the selection and item 0 replaces it. The choice comes before
        // typing and selecting, so the selection is the last thing done to the edit before the
        // button.
        chooseRadio(form1().RG_sel, wrap ? 1 : 0);
        type(form1().Edit_exp, text);
        select(form1().Edit_exp, start, length);
        click(Form1->findChild<QPushButton*>(button));
        QCOMPARE(form1().Edit_exp->text(), after);
        // After the command, typing can go on at once: the focus is back in the edit, and with
        // nothing selected the next character overwrites nothing.
        QCOMPARE(QApplication::focusWidget(), form1().Edit_exp);
        QVERIFY(!form1().Edit_exp->hasSelectedText());
        QCOMPARE(form1().Edit_exp->cursorPosition(), caret);
    }

    // A keypad command is one step of the edit's own undo: Ctrl+Z takes it back whole and
    // Ctrl+Shift+Z puts it back, in whichever edit it worked.
    void keypadCommandsAreUndoneAndRedone_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("after");
        const auto row = [](const char* tag, const char* edit, const char* text, int start,
                            int length, bool wrap, const char* button, const char* after) {
            QTest::newRow(tag) << edit << QString::fromUtf8(text) << start << length << wrap
                               << button << QString::fromUtf8(after);
        };
        row("plus_after_typed_digits", "Edit_exp", "56", 2, 0, false, "B_add", "56+");
        row("digit_in_the_middle", "Edit_exp", "1+3", 1, 0, false, "B_7", "17+3");
        row("digit_into_an_empty_edit", "Edit_exp", "", 0, 0, false, "B_7", "7");
        row("sin_wraps_selection", "Edit_exp", "1+30", 2, 2, true, "B_sin", "1+sin(30)");
        row("sin_replaces_selection", "Edit_exp", "1+30", 2, 2, false, "B_sin", "1+sin()");
        row("square_wraps_selection", "Edit_exp", "a+b", 0, 3, true, "B_x2", "(a+b)^2");
        row("backspace_chinese", "Edit_exp", "1+夹角", 4, 0, false, "B_bs", "1+夹");
        row("clear_all", "Edit_exp", "1+2", 1, 1, false, "B_ca", "");
        row("digit_in_the_x_field", "Edit_x", "12", 2, 0, false, "B_7", "127");
        // The caret stands between the two digits, so the 1 goes and the 2 stays.
        row("backspace_in_the_y_field", "Edit_y", "12", 1, 0, false, "B_bs", "2");
    }

    void keypadCommandsAreUndoneAndRedone() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, wrap);
        QFETCH(QString, button);
        QFETCH(QString, after);
        auto* target = Form1->findChild<QLineEdit*>(edit);
        chooseRadio(form1().RG_sel, wrap ? 1 : 0);
        // This click makes the edit the keypad's target. The rows for Edit_x and Edit_y depend on
        // it, since typing into an edit does not redirect the keypad.
        click(target);
        type(target, text);
        select(target, start, length);
        click(Form1->findChild<QPushButton*>(button));
        QCOMPARE(target->text(), after);
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        // One undo has to land exactly on the typed text. A button that deleted the selection and
        // inserted its own text as two steps would stop halfway, with 1+ instead of 1+30.
        QCOMPARE(target->text(), text);
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(target->text(), after);
    }

    // Each key is a step of its own, apart from the typing before and after it.
    void undoTakesBackOneKeyAtATime() {
        tabTo(form1().Edit_exp);
        QTest::keyClicks(form1().Edit_exp, QStringLiteral("56"));
        click(form1().B_add);
        click(form1().B_sin);
        // The sin key left the caret between its parentheses, so the 30 lands inside them.
        QTest::keyClicks(form1().Edit_exp, QStringLiteral("30"));
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("56+sin(30)"));
        // Newest step first: the typed 30 goes, then sin(), then the plus.
        const QStringList steps = {QStringLiteral("56+sin()"), QStringLiteral("56+"),
                                   QStringLiteral("56")};
        for (const QString& step : steps) {
            QTest::keySequence(form1().Edit_exp, QKeySequence::Undo);
            QCOMPARE(form1().Edit_exp->text(), step);
        }
        // After three undos a single redo brings back the plus alone, without sin() or the 30.
        QTest::keyClick(form1().Edit_exp, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("56+"));
    }

    // A formula chosen from the list replaces the expression as one step of the same undo.
    void aFormulaTemplateIsUndoneAsOneStep() {
        type(form1().Edit_exp, QStringLiteral("1+2"));
        chooseItem(form1().CB_rev, 1);
        const QString formula = form1().Edit_exp->text();
        // The formula's wording is left open, but it must differ from 1+2. Otherwise the undo and
        // redo checks below would pass without anything having changed.
        QVERIFY(formula != QStringLiteral("1+2") && !formula.isEmpty());
        QTest::keySequence(form1().Edit_exp, QKeySequence::Undo);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("1+2"));
        QTest::keyClick(form1().Edit_exp, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form1().Edit_exp->text(), formula);
    }

    // A single session whose order matters, because the target and the texts carry over from step
    // to step. It shows that sin goes to the expression even while Edit_x is the target, and that
    // the next digit still goes to Edit_x.
    void keypadFollowsTheLastClickedEdit() {
        click(form1().Edit_x);
        click(form1().B_7);
        QCOMPARE(form1().Edit_x->text(), QStringLiteral("7"));
        click(form1().B_sin);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("sin()"));
        QCOMPARE(QApplication::focusWidget(), form1().Edit_exp);
        click(form1().B_7); // focus by a command is no click
        QCOMPARE(form1().Edit_x->text(), QStringLiteral("77"));
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("sin()"));

        // π, x and y insert nothing into a variable field; they return the focus to it with
        // the selection collapsed to its start.
        select(form1().Edit_x, 0, 1);
        click(form1().B_pi);
        QVERIFY(!form1().Edit_x->hasSelectedText());
        // The focus is moved away first, so that its return to Edit_x can only come from the x
        // key.
        tabTo(form1().Edit_exp);
        click(form1().B_x);
        QCOMPARE(form1().Edit_x->text(), QStringLiteral("77"));
        QCOMPARE(QApplication::focusWidget(), form1().Edit_x);
        QVERIFY(!form1().Edit_x->hasSelectedText());
        QCOMPARE(form1().Edit_x->cursorPosition(), 0);

        click(form1().Edit_y);
        type(form1().Edit_y, "12");
        // Filling the expression this way is no click on it. The keypad stays with Edit_y, and
        // Clear All empties that field alone.
        type(form1().Edit_exp, "1+2");
        click(form1().B_ca);
        QCOMPARE(form1().Edit_y->text(), QString());
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("1+2"));
        QCOMPARE(form1().Edit_x->text(), QStringLiteral("77"));

        // Tabbing back into the expression leaves keypad input with the y field.
        for (int i = 0; i < 10 && QApplication::focusWidget() != form1().Edit_exp; ++i) {
            // The bound of ten ends the loop if Shift+Tab does not reach the expression; the
            // comparison after the loop then reports where the focus is.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        }
        QCOMPARE(QApplication::focusWidget(), form1().Edit_exp);
        click(form1().B_3);
        QCOMPARE(form1().Edit_y->text(), QStringLiteral("3"));

        // The click hands the keypad back to the expression. There the y key does insert its
        // letter, at caret 0 in front of 1+2.
        click(form1().Edit_exp);
        select(form1().Edit_exp, 0);
        click(form1().B_y);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("y1+2"));
    }

    // B_ins works with the text Edit_ans shows at that moment, so the cases differ in that text:
    // empty, a number in either format, and an error message.
    void insertAnswerTakesTheShownText() {
        // Empty result field: the selection goes and nothing comes.
        type(form1().Edit_exp, "1+23");
        select(form1().Edit_exp, 2, 2);
        click(form1().B_ins);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("1+"));

        evaluate("1/8");
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("0.125"));
        // Changing the format rewrites the result already on display, with no new evaluation. The
        // insertion then takes 1.25E-1, and two characters plus seven put the caret at 9.
        chooseRadio(form1().RG_format, 1);
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("1.25E-1"));
        type(form1().Edit_exp, "2*");
        select(form1().Edit_exp, 2);
        click(form1().B_ins);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("2*1.25E-1"));
        QCOMPARE(form1().Edit_exp->cursorPosition(), 9);

        // An error text is never inserted and the focus stays where it is.
        evaluate("1/0");
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("E：除数不能为0"));
        type(form1().Edit_exp, "2*");
        select(form1().Edit_exp, 1, 1);
        click(form1().B_ins);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("2*"));
        QCOMPARE(form1().Edit_exp->selectedText(), QStringLiteral("*"));
        tabTo(form1().Edit_x);
        click(form1().B_ins);
        QCOMPARE(QApplication::focusWidget(), form1().Edit_x);
    }

    // The emoji row starts with an ordinary 1 to show that a paste is refused as a whole: the edit
    // must keep 1+2 and not take the 1 by itself.
    void editsRefuseWhatCodePage936CannotHold_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("chinese") << "角度" << true;
        QTest::newRow("full_width") << "（１）" << true;
        QTest::newRow("emoji") << "1😀" << false;
        QTest::newRow("thai") << "ก" << false;
        QTest::newRow("euro") << "€" << false;
    }

    void editsRefuseWhatCodePage936CannotHold() {
        QFETCH(QString, pasted);
        QFETCH(bool, accepted);
        for (QLineEdit* edit : {form1().Edit_exp, form1().Edit_x, form1().Edit_y}) {
            type(edit, "1+2");
            // The caret goes behind the plus, so an accepted 角度 gives 1+角度2.
            select(edit, 2);
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keySequence(edit, QKeySequence::Paste);
            QCOMPARE(edit->text(), accepted ? "1+" + pasted + "2" : QStringLiteral("1+2"));
            // The length limit has to be the same after an accepted paste and after a refused one.
            QCOMPARE(edit->maxLength(), 32767);
        }
    }

    // At 32767 characters the edit is full: sin and 2 add nothing, not even a part of their text.
    // One backspace makes room for one character, and the closing check for a 2 among the ones
    // proves that the new digit arrived at the end.
    void aFullExpressionRefusesMoreText() {
        const QString full(32767, QLatin1Char('1'));
        type(form1().Edit_exp, full); // the caret stands behind the pasted text
        click(form1().B_sin);
        click(form1().B_2);
        QCOMPARE(form1().Edit_exp->text(), full);
        click(form1().B_bs);
        QCOMPARE(form1().Edit_exp->text().size(), 32766);
        click(form1().B_2);
        QCOMPARE(form1().Edit_exp->text().size(), 32767);
        QCOMPARE(form1().Edit_exp->text().right(1), QStringLiteral("2"));
    }
};

// QTEST_MAIN supplies a main() that creates the QApplication the widgets need and runs the private
// slots. The moc include must follow the class, because Q_OBJECT stands in a .cpp file here.
QTEST_MAIN(Form1KeypadTest)
#include "tform1_keypad_test.moc"
