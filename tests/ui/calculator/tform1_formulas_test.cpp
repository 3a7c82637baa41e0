// The formula library: a discipline fills the formula list, a formula replaces the expression.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

// Drives the form's two combo boxes: CB_fn_sel picks a discipline and refills CB_rev with its
// formulas, and a row picked in CB_rev puts its formula into Edit_exp. Both tables of expectations
// count on a start at discipline 0, row 0. The data slots feed the slots of the same name, and the
// wheel test covers changes that come without a click.
class Form1FormulasTest : public WindowFixture {
    Q_OBJECT

private slots:
    // The expected text is what follows the label and the equals sign of the row:
    // "余弦定理：c=sqrt(...)" gives "sqrt(...)".
    void formulaRowsReplaceTheExpression_data() {
        QTest::addColumn<int>("discipline");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expression");
        QTest::newRow("golden_ratio") << 0 << 1 << "(sqrt(5)-1)/2";
        // Row 0 is already the current one here, so picking it again must still write the formula.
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
        evaluate("3+4");
        type(form1().Edit_exp, "old");
        click(form1().Edit_x);
        // Discipline 0 is the starting one. Any other refills the list, which by itself must not
        // touch the expression.
        if (discipline != 0) {
            chooseItem(form1().CB_fn_sel, discipline);
            QCOMPARE(form1().Edit_exp->text(), QStringLiteral("old"));
            QCOMPARE(form1().CB_rev->currentIndex(), 0);
        }
        chooseItem(form1().CB_rev, row);
        QCOMPARE(form1().Edit_exp->text(), expression);
        // 7 is left over from 3+4: a formula is inserted but not calculated.
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("7"));
        // The keypad still works on the variable field clicked last.
        click(form1().B_1);
        QCOMPARE(form1().Edit_x->text(), QStringLiteral("1"));
        QCOMPARE(form1().Edit_exp->text(), expression);
    }

    // The parameter keeps QTest from running this slot as a test. One notch towards the user,
    // -120, asks a combo box for its next row.
    static void turnWheel(QWidget* target) {
        const QPoint at = target->rect().center();
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    void theWheelOverAnUnfocusedListKeepsTheExpression() {
        type(form1().Edit_exp, "2*3");
        tabTo(form1().Edit_exp);
        turnWheel(form1().CB_rev);
        QCOMPARE(form1().CB_rev->currentIndex(), 0);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("2*3"));
        turnWheel(form1().CB_fn_sel);
        QCOMPARE(form1().CB_fn_sel->currentIndex(), 0);
        // Three rows are the starting discipline's, so the list was not refilled either.
        QCOMPARE(form1().CB_rev->count(), 3);

        // In the list the user works in, the wheel chooses the next row like the arrow keys.
        tabTo(form1().CB_rev);
        turnWheel(form1().CB_rev);
        QCOMPARE(form1().CB_rev->currentIndex(), 1);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("(sqrt(5)-1)/2"));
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
        // Row 5 of discipline 1 makes the current row differ from 0 and writes P*L^3/(48*E*I). The
        // refill must then go back to row 0 and leave that expression, even when discipline 1 is
        // picked again.
        chooseItem(form1().CB_fn_sel, 1);
        chooseItem(form1().CB_rev, 5);
        chooseItem(form1().CB_fn_sel, discipline);
        QCOMPARE(form1().CB_rev->count(), rows);
        QCOMPARE(form1().CB_rev->currentIndex(), 0);
        QCOMPARE(form1().CB_rev->currentText(), first);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("P*L^3/(48*E*I)"));
    }
};

QTEST_MAIN(Form1FormulasTest)
#include "tform1_formulas_test.moc"
