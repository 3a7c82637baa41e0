// The principal-axis lines of the asymmetric custom shapes in the section data dialog, reached
// through the main window's section panel and the dialog's own fields and buttons.

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>
#include <numbers>

#include "desktop_palettes.h"
#include "qt_text.h"
#include "radio_group.h"
#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

using engcalc::u;

namespace {

// The custom type's entries in the size list.
constexpr int K_custom = 0;
constexpr int K_channel = 3;
constexpr int K_lowercase_t = 5;

} // namespace

class PrincipalAxesDialogTest : public WindowFixture {
    Q_OBJECT

private:
    void calculate(int shape, const QStringList& texts) {
        defineSection(K_custom, shape);
        QLineEdit* edits[] = {form3().E_para1, form3().E_para2, form3().E_para3, form3().E_para4,
                              form3().E_para5, form3().E_para6, form3().E_para7};
        for (int i = 0; i < texts.size(); ++i) {
            QVERIFY(edits[i]->isVisible());
            type(edits[i], texts[i]);
        }
        click(form3().B_calc);
    }
    static QStringList workedT() { return {"300", "12", "200", "80", "60", "6", "10"}; }

private slots:
    void lowercaseTListsItsPrincipalAxesAfterItsOwnLines() {
        calculate(K_lowercase_t, workedT());
        const QStringList lines = dialogLines();
        QCOMPARE(lines.size(), 35);
        QCOMPARE(lines[18], u("        iy_(mm)：7.2877368E+01"));
        const QStringList added = lines.mid(19);
        QCOMPARE(added, (QStringList{
                            "",
                            u("     Ixy_(mm^4)：-5.3913720E+06"),
                            "",
                            u("      Iu_(mm^4)：2.4438644E+07"),
                            "",
                            u("      Iv_(mm^4)：3.5300126E+07"),
                            "",
                            u("      Wu_(mm^3)：1.7185973E+05"),
                            "",
                            u("      Wv_(mm^3)：2.2257540E+05"),
                            "",
                            u("        iu_(mm)：6.6652429E+01"),
                            "",
                            u("        iv_(mm)：8.0106094E+01"),
                            "",
                            u(" 主轴转角_(deg)：4.1548422E+01"),
                        }));
        // an added line is a value like any other
        clickLine(form3().LB_dat, 20);
        QVERIFY(form3().B_ins->isEnabled());
        click(form3().B_ins);
        QCOMPARE(form1().Edit_exp->text(), u("-5.3913720E+06"));
    }

    void underRadTheAngleIsInRadians() {
        chooseRadio(form1().RG_angle, 1);
        calculate(K_lowercase_t, workedT());
        const QString last = dialogLines().last();
        const QString label = u(" 主轴转角_(rad)：");
        QVERIFY2(last.startsWith(label), qPrintable(last));
        bool number = false;
        const double angle = last.mid(label.size()).toDouble(&number);
        QVERIFY(number);
        QVERIFY(qAbs(angle - 41.548422 * std::numbers::pi / 180) < 1e-8);
    }

    void channelListsTheAxesOnlyWhileItsFlangesDiffer() {
        calculate(K_channel, {"300", "100", "12", "100", "12", "8"});
        QCOMPARE(dialogLines().size(), 25);
        QVERIFY(!dialogLines().join('\n').contains(u("Ixy")));
        // a narrower bottom flange: the plates by hand give Ixy > 0 (the wider top flange
        // reaches into the first quadrant)
        type(form3().E_para4, "80");
        click(form3().B_calc);
        QCOMPARE(dialogLines().size(), 41);
        QVERIFY2(dialogLines()[26].startsWith(u("     Ixy_(mm^4)：")),
                 qPrintable(dialogLines()[26]));
        QVERIFY(dialogLines()[26].mid(17).toDouble() > 0);
        QVERIFY(dialogLines().last().startsWith(u(" 主轴转角_(deg)：-")));
    }

    void writesScreenshotsOfTheAddedLinesInLightAndDarkPalettes() {
        calculate(K_lowercase_t, workedT());
        // End in the list brings the last line into view
        click(form3().LB_dat->viewport());
        press(form3().LB_dat, Qt::Key_End);
        QCOMPARE(form3().LB_dat->currentIndex().row(), 34);
        const QString dir = QStringLiteral(ENGCALC_SCREENSHOT_DIR);
        QVERIFY(Form3->grab().save(dir + "/form3_principal_axes.png"));
        const QPalette light = QApplication::palette();
        QApplication::setPalette(gnomeDarkPalette());
        QApplication::processEvents();
        QVERIFY(Form3->grab().save(dir + "/form3_principal_axes_dark.png"));
        QApplication::setPalette(light);
        QApplication::processEvents();
        // up to the first added line, the product of inertia with its sign
        for (int k = 0; k < 14; ++k) {
            press(form3().LB_dat, Qt::Key_Up);
        }
        QCOMPARE(form3().LB_dat->currentIndex().row(), 20);
        QVERIFY(Form3->grab().save(dir + "/form3_principal_axes_ixy.png"));
    }
};

QTEST_MAIN(PrincipalAxesDialogTest)
#include "principal_axes_dialog_test.moc"
