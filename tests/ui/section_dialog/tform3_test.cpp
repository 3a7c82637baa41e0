// The section data dialog driven through its real widgets, with the main window beside it.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QtTest>

#include "codec.h"
#include "fonts.h"
#include "layout_properties.h"
#include "qt_text.h"
#include "radio_group.h"
#include "section_diagram.h"
#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

using engcalc::u;

using engcalc::SectionDiagram;

namespace {

QStringList visibleDiagrams() {
    QStringList names;
    for (SectionDiagram* d : Form3->findChildren<SectionDiagram*>()) {
        if (d->isVisibleTo(Form3)) {
            names << d->objectName();
        }
    }
    return names;
}

// The tip a resting mouse shows over the drawing the dialog shows, or nothing.
QString diagramTip() {
    QList<SectionDiagram*> shown;
    for (SectionDiagram* d : Form3->findChildren<SectionDiagram*>()) {
        if (d->isVisible()) {
            shown << d;
        }
    }
    if (shown.size() != 1) {
        return QStringLiteral("<%1 drawings shown>").arg(shown.size());
    }
    SectionDiagram* diagram = shown.front();
    const QPoint at = diagram->rect().center();
    QTest::mouseMove(diagram, at);
    QHelpEvent rest(QEvent::ToolTip, at, diagram->mapToGlobal(at));
    QApplication::sendEvent(diagram, &rest);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

} // namespace

class TForm3Test : public WindowFixture {
    Q_OBJECT

private:
    // Types the texts into the dimension fields from the first, each of them shown.
    void fill(const QStringList& texts) {
        QLineEdit* edits[] = {form3().E_para1, form3().E_para2, form3().E_para3, form3().E_para4,
                              form3().E_para5, form3().E_para6, form3().E_para7};
        for (int i = 0; i < texts.size(); ++i) {
            QVERIFY(edits[i]->isVisible());
            type(edits[i], texts[i]);
        }
    }
    void screenshot(const QString& name) {
        QDir().mkpath(QStringLiteral(ENGCALC_SCREENSHOT_DIR));
        QVERIFY(
            Form3->grab().save(QStringLiteral(ENGCALC_SCREENSHOT_DIR "/form3_%1.png").arg(name)));
    }

private slots:
    void windowIsAFixedModelessDialog() {
        QCOMPARE(Form3->windowTitle(), u("型材截面数据"));
        QCOMPARE(Form3->size(), QSize(648, 248));
        QCOMPARE(Form3->minimumSize(), Form3->maximumSize());
        QCOMPARE(Form3->pos(), QPoint(337, 182));
        QVERIFY(Form3->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(Form3->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(Form3->palette().color(QPalette::Window), QColor(240, 240, 240));
        QCOMPARE(Form3->font().family(), u("新宋体"));
        QCOMPARE(Form3->font().pixelSize(), 16);
        QVERIFY(Form3->isHidden());
        defineSection(0, 0);
        QVERIFY(Form3->isVisible());
        QVERIFY(!Form3->isModal());
        QVERIFY(Form1->isEnabled());
        QCOMPARE(QApplication::modalWindow(), nullptr);
    }

    void theDrawingOfACatalogSizeNamesItsStandard_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("tip");
        QTest::newRow("unequal-leg angles") << 1 << u("数据依据：GB/T 706-2016");
        QTest::newRow("equal-leg angles") << 2 << u("数据依据：GB/T 706-2016");
        QTest::newRow("channels") << 3 << u("数据依据：GB/T 706-2016");
        QTest::newRow("I-beams") << 4 << u("数据依据：GB/T 706-2016");
        QTest::newRow("H-beams") << 5 << u("数据依据：GB/T 11263-1998");
        QTest::newRow("custom shape") << 0 << QString();
    }
    void theDrawingOfACatalogSizeNamesItsStandard() {
        QFETCH(int, type);
        QFETCH(QString, tip);
        defineSection(type, type == 0 ? 5 : 1);
        QVERIFY(Form3->isVisible());
        QCOMPARE(diagramTip(), tip);
    }

    void controlsShowTheirCaptionsAtTheDialogsFace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("L_para1") << "L_para1"
                                 << " H:";
        for (int i = 0; i < 6; ++i) {
            const QString n = QStringLiteral("L_para%1").arg(i + 2);
            QTest::newRow(qPrintable(n)) << n << QStringLiteral("d%1：").arg(i + 2);
        }
        for (int i = 0; i < 7; ++i) {
            const QString n = QStringLiteral("E_para%1").arg(i + 1);
            QTest::newRow(qPrintable(n)) << n << QString();
        }
        QTest::newRow("LB_dat") << "LB_dat" << QString();
        QTest::newRow("B_calc") << "B_calc" << u("计算");
        QTest::newRow("B_ins") << "B_ins" << u("插入到表达式");
        QTest::newRow("B_close") << "B_close" << u("关闭");
    }
    void controlsShowTheirCaptionsAtTheDialogsFace() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto* w = Form3->findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->property("text").toString(), text);
        QCOMPARE(w->font().pixelSize(), 16);
    }

    void everyPreparationKeepsTheControlsApartAndWhole_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("item");
        for (int item = 0; item < 7; ++item) {
            QTest::addRow("custom %d", item) << 0 << item;
        }
        for (int type = 1; type < 6; ++type) {
            QTest::addRow("catalog %d", type) << type << 0;
        }
    }
    void everyPreparationKeepsTheControlsApartAndWhole() {
        QFETCH(int, type);
        QFETCH(int, item);
        defineSection(type, item);
        QVERIFY(Form3->isVisible());
        QStringList faults = layout::outsideTheirParent(Form3) +
                             layout::overlappingSiblings(Form3) + layout::cutCaptions(Form3);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        // Each shown field stands right of its label, on its line.
        for (int i = 1; i <= 7; ++i) {
            auto* label = Form3->findChild<QLabel*>(QStringLiteral("L_para%1").arg(i));
            auto* edit = Form3->findChild<QLineEdit*>(QStringLiteral("E_para%1").arg(i));
            QVERIFY(label && edit);
            if (label->isVisible() && edit->isVisible()) {
                QVERIFY(label->geometry().right() < edit->x());
                QVERIFY(label->y() < edit->geometry().bottom() &&
                        edit->y() < label->geometry().bottom());
            }
        }
        // Tab goes once round the shown, enabled controls, in the dialog's order.
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        QStringList expected;
        for (const char* name : {"LB_dat", "B_close", "B_ins", "E_para1", "E_para2", "E_para3",
                                 "E_para4", "E_para5", "E_para6", "B_calc", "E_para7"}) {
            const QWidget* control = Form3->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY(control);
            if (control->isVisible() && control->isEnabled()) {
                expected << control->objectName();
            }
        }
        QCOMPARE(layout::tabCycle(form3().LB_dat), expected);
        QStringList stops = layout::tabStops(Form3);
        stops.sort();
        expected.sort();
        QCOMPARE(stops, expected);
    }

    void tabOrderFollowsTheLayout() {
        const QList<QWidget*> order = {form3().LB_dat,  form3().B_close, form3().B_ins,
                                       form3().E_para1, form3().E_para2, form3().E_para3,
                                       form3().E_para4, form3().E_para5, form3().E_para6,
                                       form3().B_calc,  form3().E_para7, form3().LB_dat};
        // the chain closes after the last edit: round it the list comes first again
        for (int i = 0; i + 1 < order.size(); ++i) {
            QWidget* next = order[i]->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus) {
                next = next->nextInFocusChain();
            }
            QCOMPARE(next->objectName(), order[i + 1]->objectName());
        }
        // first in the order, the list has the focus when the dialog opens
        defineSection(2, 0);
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        QCOMPARE(QApplication::focusWidget(), form3().LB_dat);
    }

    void eachPreparationShowsOneDiagramAndItsFields_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("diagram");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("listLines");
        QTest::addColumn<bool>("calculate");
        QTest::newRow("unequal_angle")
            << 1 << 0 << "I_section1" << QStringList{"B：", "b：", "d：", "r："} << 35 << false;
        QTest::newRow("equal_angle")
            << 2 << 0 << "I_section2" << QStringList{"b：", "d：", "r："} << 35 << false;
        QTest::newRow("channel") << 3 << 4 << "I_section3"
                                 << QStringList{"h：", "b：", "d：", "t：", "r："} << 19 << false;
        QTest::newRow("ibeam") << 4 << 0 << "I_section4"
                               << QStringList{"h：", "b：", "d：", "t：", "r："} << 17 << false;
        QTest::newRow("hbeam") << 5 << 0 << "I_section5"
                               << QStringList{"H：", "B：", "d：", "t：", "r："} << 17 << false;
        QTest::newRow("round_tube")
            << 0 << 0 << "I_usr_cir" << QStringList{"D：", "t："} << 0 << true;
        QTest::newRow("rect_tube")
            << 0 << 1 << "I_usr_rect" << QStringList{"H：", "B：", "t：", "r："} << 0 << true;
        QTest::newRow("i_shape") << 0 << 2 << "I_usr_itype"
                                 << QStringList{" H：", "B1：", "d1：", "B2：", "d2：", " t："} << 0
                                 << true;
        QTest::newRow("channel_shape")
            << 0 << 3 << "I_usr_chan" << QStringList{" H：", "B1：", "d1：", "B2：", "d2：", " t："}
            << 0 << true;
        QTest::newRow("inverted_t")
            << 0 << 4 << "I_usr_rttype" << QStringList{"H：", "B：", "d：", "t："} << 0 << true;
        QTest::newRow("lowercase_t")
            << 0 << 5 << "I_usr_ttype"
            << QStringList{"B1：", " d：", " H：", "B2：", " h：", " t：", " r："} << 0 << true;
        QTest::newRow("closed_u") << 0 << 6 << "I_usr_cutype"
                                  << QStringList{"B1：", " d：", " H：", "B2：",
                                                 "B3：", " t：", " r："}
                                  << 0 << true;
    }
    void eachPreparationShowsOneDiagramAndItsFields() {
        QFETCH(int, type);
        QFETCH(int, item);
        QFETCH(QString, diagram);
        QFETCH(QStringList, labels);
        QFETCH(int, listLines);
        QFETCH(bool, calculate);
        // Start from a different choice, so nothing of it may survive.
        defineSection(type == 4 ? 2 : 4, 0);
        fill({"7", "7", "7"});
        defineSection(type, item);
        QCOMPARE(visibleDiagrams(), QStringList{diagram});
        QLabel* ls[] = {form3().L_para1, form3().L_para2, form3().L_para3, form3().L_para4,
                        form3().L_para5, form3().L_para6, form3().L_para7};
        QLineEdit* es[] = {form3().E_para1, form3().E_para2, form3().E_para3, form3().E_para4,
                           form3().E_para5, form3().E_para6, form3().E_para7};
        for (int i = 0; i < 7; ++i) {
            const bool shown = i < labels.size();
            QCOMPARE(ls[i]->isVisibleTo(Form3), shown);
            QCOMPARE(es[i]->isVisibleTo(Form3), shown);
            if (shown) {
                QCOMPARE(ls[i]->text(), labels[i]);
                // a caption is never cut: the label is as wide as its text
                QVERIFY(ls[i]->width() >= ls[i]->fontMetrics().horizontalAdvance(labels[i]));
                QCOMPARE(es[i]->text().isEmpty(), calculate);
            }
        }
        QCOMPARE(form3().LB_dat->model()->rowCount(), listLines);
        QCOMPARE(form3().B_calc->isEnabled(), calculate);
        QVERIFY(!form3().B_ins->isEnabled());
        screenshot(QString::fromLatin1(QTest::currentDataTag()));
    }

    void diagramsAreSharpVectorDrawingsOnOneSpot() {
        const QList<SectionDiagram*> diagrams = Form3->findChildren<SectionDiagram*>();
        QCOMPARE(diagrams.size(), 12);
        QImage sheet(4 * 248, 3 * 248, QImage::Format_ARGB32);
        QPainter painter(&sheet);
        for (int i = 0; i < diagrams.size(); ++i) {
            SectionDiagram* d = diagrams[i];
            QVERIFY2(d->isLoaded(), qPrintable(d->objectName()));
            QCOMPARE(d->geometry(), QRect(0, 0, 248, 248));
            // drawn at three times the size the picture still has its thin lines
            d->resize(744, 744);
            const QImage big = d->grab().toImage();
            d->resize(248, 248);
            QCOMPARE(big.size(), QSize(744, 744));
            int ink = 0;
            for (int y = 0; y < big.height(); y += 3) {
                for (int x = 0; x < big.width(); x += 3) {
                    ink += qGray(big.pixel(x, y)) < 100;
                }
            }
            QVERIFY2(ink > 500, qPrintable(d->objectName()));
            painter.drawPixmap((i % 4) * 248, (i / 4) * 248, d->grab());
        }
        painter.end();
        QDir().mkpath(QStringLiteral(ENGCALC_SCREENSHOT_DIR));
        QVERIFY(sheet.save(QStringLiteral(ENGCALC_SCREENSHOT_DIR "/form3_diagrams.png")));
    }

    void equalAngleListsItsDimensionsAndProperties() {
        defineSection(2, 0);
        QCOMPARE(form3().E_para1->text(), u("20"));
        QCOMPARE(form3().E_para2->text(), u("3"));
        QCOMPARE(form3().E_para3->text(), u("3.5"));
        const QStringList first = dialogLines();
        QCOMPARE(first.size(), 35);
        QCOMPARE(first[1], QString());
        QCOMPARE(first.last(), u(" 主轴转角_(deg)：4.5000000E+01"));
        QCOMPARE(lineRect(form3().LB_dat, 0).height(), 16);
        // the same button again prepares the same dialog: the list is rebuilt, not extended
        QTest::mouseClick(form1().B_def, Qt::LeftButton);
        QCOMPARE(dialogLines(), first);
    }

    void channelRadiusFieldShowsTheFlangeThickness() {
        defineSection(3, 4);
        QCOMPARE(form1().CB_spec->currentText(), u("[100_100×48×5.3"));
        const QStringList texts = {form3().E_para1->text(), form3().E_para2->text(),
                                   form3().E_para3->text(), form3().E_para4->text(),
                                   form3().E_para5->text()};
        QCOMPARE(texts, (QStringList{"100", "48", "5.3", "8.5", "8.5"}));
    }

    void angleUnitIsReadWhenTheListIsBuilt() {
        QTest::mouseClick(form1().RG_angle->item(1), Qt::LeftButton);
        defineSection(1, 0);
        QCOMPARE(dialogLines().last(), u(" 主轴转角_(rad)：3.7356286E-01"));
    }

    void aNewSizeWaitsForTheNextDefine() {
        defineSection(2, 0);
        const QStringList before = dialogLines();
        chooseItem(form1().CB_spec, 5);
        QCOMPARE(dialogLines(), before);
        QCOMPARE(form3().E_para1->text(), u("20"));
        QTest::mouseClick(form1().B_def, Qt::LeftButton);
        QVERIFY(dialogLines() != before);
        QCOMPARE(form3().E_para1->text(), u("30"));
    }

    void lineClickEnablesInsertOnlyForAValue() {
        defineSection(1, 0);
        QVERIFY(!form3().B_ins->isEnabled());
        clickLine(form3().LB_dat, 0);
        QVERIFY(form3().B_ins->isEnabled());
        clickLine(form3().LB_dat, 1);
        QVERIFY(!form3().B_ins->isEnabled());
        // the keyboard moves the selection as well
        tabTo(form3().LB_dat);
        QTest::keyClick(form3().LB_dat, Qt::Key_Down);
        QCOMPARE(form3().LB_dat->currentIndex().row(), 2);
        QVERIFY(form3().B_ins->isEnabled());
        // a new preparation disables it again
        QTest::mouseClick(form1().B_def, Qt::LeftButton);
        QVERIFY(!form3().B_ins->isEnabled());
        QCOMPARE(form3().LB_dat->selectionModel()->selectedRows().size(), 0);
    }

    void insertPutsTheValueAtTheCaretAndKeepsTheSelection_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("expected");
        QTest::newRow("caret_at_end") << "2*" << 2 << 0 << "2*1.1619967E+02";
        QTest::newRow("selection_stays") << "x+abc" << 2 << 3 << "x+1.1619967E+02abc";
        QTest::newRow("backward_selection") << "x+abc" << 5 << -3 << "x+1.1619967E+02abc";
        QTest::newRow("after_wide_characters") << u("（（1+") << 2 << 0 << u("（（1.1619967E+021+");
        QTest::newRow("empty_expression") << "" << 0 << 0 << "1.1619967E+02";
    }
    void insertPutsTheValueAtTheCaretAndKeepsTheSelection() {
        QFETCH(QString, expression);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, expected);
        defineSection(1, 0);
        type(form1().Edit_exp, expression);
        select(form1().Edit_exp, selectionStart, selectionLength);
        clickLine(form3().LB_dat, 0);
        QWidget* focused = QApplication::focusWidget();
        QTest::mouseClick(form3().B_ins, Qt::LeftButton);
        QCOMPARE(form1().Edit_exp->text(), expected);
        QVERIFY(Form3->isVisible());
        QVERIFY(QApplication::focusWidget() != form1().Edit_exp || focused == form1().Edit_exp);
    }

    void insertLeavesAFullExpressionWhole() {
        defineSection(1, 0);
        const QString full(engcalc::K_edit_max_length - 5, QLatin1Char('1'));
        type(form1().Edit_exp, full);
        clickLine(form3().LB_dat, 0);
        QTest::mouseClick(form3().B_ins, Qt::LeftButton);
        QCOMPARE(form1().Edit_exp->text(), full);
    }

    void calculateFillsTheListAndMessagesCannotBeInserted() {
        defineSection(0, 0);
        fill({"100", "10"});
        QTest::mouseClick(form3().B_calc, Qt::LeftButton);
        QCOMPARE(dialogLines().size(), 15);
        QCOMPARE(dialogLines().first(), u("  截面积_(mm^2)：2.8274334E+03"));
        QCOMPARE(form3().LB_dat->selectionModel()->selectedRows().size(), 0);
        clickLine(form3().LB_dat, 0);
        QVERIFY(form3().B_ins->isEnabled());
        // a second calculation with an empty field replaces every line by the message, and the
        // insert button, with nothing to insert, is disabled
        type(form3().E_para2, QString());
        QTest::mouseClick(form3().B_calc, Qt::LeftButton);
        QCOMPARE(dialogLines(), QStringList{u("输入数据不完整。")});
        QVERIFY(!form3().B_ins->isEnabled());
        type(form1().Edit_exp, "2*");
        QTest::mouseClick(form3().B_ins, Qt::LeftButton);
        QCOMPARE(form1().Edit_exp->text(), u("2*"));
        clickLine(form3().LB_dat, 0);
        QVERIFY(!form3().B_ins->isEnabled());
        type(form3().E_para2, "-5");
        QTest::mouseClick(form3().B_calc, Qt::LeftButton);
        QCOMPARE(dialogLines(), QStringList{u("输入数据不合理。")});
    }

    void calculateWorksOnTheMainWindowsChoiceNow() {
        defineSection(0, 1);
        fill({"100", "40", "10", "10"});
        QTest::mouseClick(form3().B_calc, Qt::LeftButton);
        QCOMPARE(dialogLines().size(), 17);
        // outer contour 2·(H + B) less 2·(t + r)·(4 − π) at the rounded corners
        QCOMPARE(dialogLines()[2], u(" 表面积_(m^2/m)：2.4566371E-01"));
        // the main window now stands on the round tube: its two texts are read, D 100 and t 40
        chooseItem(form1().CB_spec, 0);
        QTest::mouseClick(form3().B_calc, Qt::LeftButton);
        QCOMPARE(dialogLines().size(), 15);
        QCOMPARE(dialogLines().first(), u("  截面积_(mm^2)：7.5398224E+03"));
        // with a rolled family chosen the click does nothing
        const QStringList before = dialogLines();
        chooseSection(2, 0);
        QTest::mouseClick(form3().B_calc, Qt::LeftButton);
        QCOMPARE(dialogLines(), before);
    }

    void aFailedConversionIsReportedAndTheListKept() {
        defineSection(0, 0);
        fill({"100", "10"});
        QTest::mouseClick(form3().B_calc, Qt::LeftButton);
        const QStringList before = dialogLines();
        type(form3().E_para2, "  ");
        QTest::mouseClick(form3().B_calc, Qt::LeftButton);
        QCOMPARE(dialogLines(), before);
        const QList<QMessageBox*> reports = openReports();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first()->objectName(), QStringLiteral("ErrorReport"));
        QVERIFY(takeReport().startsWith(u("计算器|")));
    }

    // Sections the checks let through but the formulas cannot divide: the report is shown
    // and the earlier property lines stay.
    void anArithmeticFailureIsReportedAndTheListKept_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("good");
        QTest::addColumn<QStringList>("degenerate");
        QTest::newRow("rect_tube_without_wall")
            << 1 << QStringList{"200", "100", "8", "12"} << QStringList{"100", "40", "0", "0"};
        QTest::newRow("closed_u_without_height")
            << 6 << QStringList{"400", "14", "280", "300", "180", "8", "40"}
            << QStringList{"400", "14", "0", "300", "180", "8", "40"};
    }
    void anArithmeticFailureIsReportedAndTheListKept() {
        QFETCH(int, shape);
        QFETCH(QStringList, good);
        QFETCH(QStringList, degenerate);
        defineSection(0, shape);
        fill(good);
        QTest::mouseClick(form3().B_calc, Qt::LeftButton);
        const QStringList before = dialogLines();
        QVERIFY(before.size() > 1);
        fill(degenerate);
        QTest::mouseClick(form3().B_calc, Qt::LeftButton);
        QCOMPARE(dialogLines(), before);
        QVERIFY(takeReport().startsWith(u("计算器|")));
    }

    void aMinimizedDialogComesBackOnDefine() {
        defineSection(2, 0);
        // The user moves the dialog to a place that lies wholly on the offscreen screen, and
        // minimizes it.
        Form3->move(100, 300);
        const QPoint where = Form3->pos();
        Form3->showMinimized();
        QVERIFY(Form3->isMinimized());
        defineSection(3, 4);
        QVERIFY(Form3->isVisible());
        QVERIFY(!Form3->isMinimized());
        QCOMPARE(Form3->pos(), where);
        QCOMPARE(form3().LB_dat->model()->rowCount(), 19);
    }

    void closeEmptiesTheListButTheCloseBoxKeepsIt() {
        defineSection(2, 0);
        QTest::mouseClick(form3().B_close, Qt::LeftButton);
        QVERIFY(Form3->isHidden());
        QCOMPARE(form3().LB_dat->model()->rowCount(), 0);
        QTest::mouseClick(form1().B_def, Qt::LeftButton);
        QVERIFY(Form3->isVisible());
        QCOMPARE(form3().LB_dat->model()->rowCount(), 35);
        Form3->close(); // the close box
        QVERIFY(Form3->isHidden());
        QCOMPARE(form3().LB_dat->model()->rowCount(), 35);
        QTest::mouseClick(form1().B_def, Qt::LeftButton);
        QVERIFY(Form3->isVisible());
        QCOMPARE(form3().LB_dat->model()->rowCount(), 35);
    }

    void sectionPanelFollowsTheChosenType() {
        chooseSection(2, 0);
        QCOMPARE(form1().B_def->text(), u("查看"));
        QCOMPARE(form1().CB_spec->count(), 114);
        QCOMPARE(form1().CB_spec->currentIndex(), 0);
        QCOMPARE(form1().CB_spec->currentText(), u("L2_20×3"));
        // the type list answers the keyboard as well
        chooseItemByKeys(form1().CB_type, 3);
        QCOMPARE(form1().CB_type->currentText(), u("槽钢"));
        QCOMPARE(form1().CB_spec->count(), 41);
        chooseSection(0, 0);
        QCOMPARE(form1().B_def->text(), u("定义"));
        QCOMPARE(form1().CB_spec->count(), 7);
        QCOMPARE(form1().CB_spec->currentText(), u("圆管"));
    }
};

QTEST_MAIN(TForm3Test)
#include "tform3_test.moc"
