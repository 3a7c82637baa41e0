// The options, the window's own keys, and failures reported while the window goes on.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "angle_unit_owner.h"
#include "radio_group.h"

#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

// Drives the calculator's main window through its own controls and checks what the user would then
// see. Each test types, presses keys or picks radio items with the helpers shared by the window
// tests, then compares the result field, the history and the signals sent. The steps inside a test
// build on each other: a shown result, a chosen radio item or an emptied spy is the starting point
// of the next check.
class Form1OptionsTest : public WindowFixture {
    Q_OBJECT

private slots:
    void theAngleUnitHasOneOwnerThatTheGroupAndTheEvaluationFollow() {
        engcalc::AngleUnitOwner& unit = Form1->angleUnit();
        QSignalSpy told(&unit, &engcalc::AngleUnitOwner::changed);
        // A follower told of the change already finds the new unit in the owner.
        int seenByFollower = -1;
        // Reads the owner, not the signal's argument: were the signal sent before the new unit is
        // stored, this would record 0 and fail the comparison with 1 below.
        connect(&unit, &engcalc::AngleUnitOwner::changed, this,
                [&] { seenByFollower = Form1->angleUnit().flagRad(); });
        const auto asinOfOne = [] {
            evaluate("asin(1)");
            return form1().Edit_ans->text().toDouble();
        };
        // asin(1) is a quarter turn, 90 in degrees and about 1.5708 in radians, so this one
        // expression tells which unit the evaluation used. The 90 here also pins degrees as the
        // starting unit.
        QCOMPARE(asinOfOne(), 90.0);

        chooseRadio(form1().RG_angle, 1);
        QCOMPARE(told.size(), 1);
        // takeFirst empties the spy, so the later checks count only signals sent after this point.
        QCOMPARE(told.takeFirst().at(0).toInt(), 1);
        QCOMPARE(seenByFollower, 1);
        // The number is read back from the displayed text, so the tolerance leaves room for the
        // digits lost in printing.
        QVERIFY(qAbs(asinOfOne() - M_PI / 2) < 1e-12);
        chooseRadio(form1().RG_angle, 1); // the same unit again is no change
        QVERIFY(told.isEmpty());

        // Set through the owner, as a kept option or another window would: the group shows it.
        unit.set(0);
        // One signal only: the group moving to item 0 in response must not cause a second.
        QCOMPARE(told.size(), 1);
        QCOMPARE(form1().RG_angle->itemIndex(), 0);
        QCOMPARE(asinOfOne(), 90.0);
        unit.set(7); // any other value is radians
        QCOMPARE(unit.flagRad(), 1);
        QCOMPARE(form1().RG_angle->itemIndex(), 1);
        QVERIFY(qAbs(asinOfOne() - M_PI / 2) < 1e-12);
    }

    void failuresOfTheArithmeticAreReportedAndTheWindowGoesOn_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("x");
        // 1E309 lies above the largest double, about 1.8E308.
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
        // Puts a known 2 and one history line in place, so that a field or history cleared or
        // overwritten by the failure shows up below.
        evaluate("1+1");
        type(form1().Edit_x, x);
        evaluate(expression);
        const QString report = takeReport();
        QVERIFY2(report.startsWith(QStringLiteral("计算器|")), qPrintable(report));
        // Something must follow the prefix; a report with an empty message would pass the check
        // above.
        QVERIFY2(report.size() > QStringLiteral("计算器|").size(), qPrintable(report));
        // What was shown before stays; nothing was recorded.
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("2"));
        QCOMPARE(historyLines(), QStringList{"1+1=2"});
        // Nothing is held either: the other display form has nothing to show again.
        chooseRadio(form1().RG_format, 1);
        // On this same switch a held 0.02 turns into 2E-2, as displayFormShowsTheHeldResultAgain
        // checks, so an unchanged text means that no value is held.
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("2"));
        chooseRadio(form1().RG_format, 0);
        type(form1().Edit_x, QString());
        evaluate("2+2");
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("4"));
    }

    void enterEvaluatesOnceFromAnyControl_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("return_in_x") << "Edit_x" << int(Qt::Key_Return) << 0;
        // The keypad's Enter is a key code of its own, Key_Enter, and carries the keypad modifier,
        // so handling Key_Return alone would miss it.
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
        type(form1().Edit_exp, "6*7");
        auto* target = Form1->findChild<QWidget*>(focus);
        // A spy records only what is sent after it is made, so it has to exist before the key
        // press.
        QSignalSpy clicks(form1().B_eq, &QPushButton::clicked);
        press(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The key has to work through the equals button, and once: a key handled both by the
        // window and by the focused control would count 2.
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("42"));
        QCOMPARE(historyLines(), QStringList{"6*7=42"});
        QCOMPARE(QApplication::focusWidget(), target);
    }

    void ctrlASelectsTheExpressionAndTheKeyGoesOn() {
        type(form1().Edit_exp, "1+2");
        type(form1().Edit_y, "34");
        press(form1().Edit_y, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(form1().Edit_exp->selectedText(), QStringLiteral("1+2"));
        QCOMPARE(QApplication::focusWidget(), form1().Edit_y);
        // The key went on to the focused edit, which selected its own text.
        QCOMPARE(form1().Edit_y->selectedText(), QStringLiteral("34"));

        // Typed anew, the expression has no selection; tabbing back selects the y field's text.
        type(form1().Edit_exp, "1+2");
        press(form1().Edit_y, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form1().Edit_exp->selectedText(), QStringLiteral("1+2"));
        type(form1().Edit_exp, "1+2");
        // The plain letter must not act as the shortcut. It replaces the selected 34 in the y
        // field, leaving just "a".
        press(form1().Edit_y, Qt::Key_A);
        QCOMPARE(form1().Edit_exp->selectedText(), QString());
        QCOMPARE(form1().Edit_y->text(), QStringLiteral("a"));
    }

    void displayFormShowsTheHeldResultAgain() {
        chooseRadio(form1().RG_format, 1); // nothing evaluated yet
        QCOMPARE(form1().Edit_ans->text(), QString());
        chooseRadio(form1().RG_format, 0);

        evaluate("0.02");
        chooseRadio(form1().RG_format, 1);
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("2E-2"));
        chooseRadio(form1().RG_format, 0);
        // The plain form comes back without a new evaluation.
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("0.02"));

        // Unlike 1E308*10, this overflow ends in no report: it counts as a result and reads INF.
        evaluate("10^400");
        chooseRadio(form1().RG_format, 1);
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("INF"));

        evaluate("1/0");
        // The group has stood at item 1 since the INF step, so the real change of form for this
        // error text is the switch to 0 below.
        chooseRadio(form1().RG_format, 1);
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("E：除数不能为0"));
        chooseRadio(form1().RG_format, 0);
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("E：除数不能为0"));

        chooseRadio(form1().RG_angle, 1);
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("E：除数不能为0")); // nothing recomputed
    }
};

// Supplies main() with the QApplication that widgets need. The .moc is included below because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(Form1OptionsTest)
#include "tform1_options_test.moc"
