// The column sizing window through its gestures: opened by Ctrl+K and by 型钢表's button, every
// size checked as the user types as an axially loaded member or as a beam-column, the lightest
// chosen, the sheet copied and exported, a size taken into the calculator, the inputs kept.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "column_drawing.h"
#include "column_sizing_window.h"
#include "desktop_palettes.h"
#include "picture_checks.h"
#include "qt_text.h"
#include "section_table_window.h"
#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

using engcalc::ColumnSizingWindow;
using engcalc::u;

class ColumnSizingWindowTest : public WindowFixture {
    Q_OBJECT

private:
    static ColumnSizingWindow* columns() { return topLevel<ColumnSizingWindow>(); }
    template <typename T> static T* control(const char* name) {
        T* found = columns() ? columns()->findChild<T*>(QLatin1String(name)) : nullptr;
        if (!found) {
            qFatal("the column sizing window has no %s", name);
        }
        return found;
    }
    static QLineEdit* edit(const char* name) { return control<QLineEdit>(name); }
    static QComboBox* combo(const char* name) { return control<QComboBox>(name); }
    static QTableView* sizes() { return control<QTableView>("TV_sizes"); }
    static QAbstractItemModel* shown() { return sizes()->model(); }
    static QString faultText() { return control<QLabel>("L_fault")->text(); }
    static QString sheet() { return control<QPlainTextEdit>("M_sheet")->toPlainText(); }
    static int column(const QString& header) {
        for (int c = 0; c < shown()->columnCount(); ++c) {
            if (shown()->headerData(c, Qt::Horizontal).toString() == header) {
                return c;
            }
        }
        return -1;
    }
    static QStringList headers() {
        QStringList all;
        for (int c = 0; c < shown()->columnCount(); ++c) {
            all << shown()->headerData(c, Qt::Horizontal).toString();
        }
        return all;
    }
    static QString selectedName() {
        const QModelIndex current = sizes()->currentIndex();
        return current.isValid() ? shown()->index(current.row(), 0).data().toString() : QString();
    }
    static QString selectedCell(const QString& header) {
        return shown()->index(sizes()->currentIndex().row(), column(header)).data().toString();
    }

    // Ctrl+K in the calculator window.
    static void open() {
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        press(form1().Edit_exp, Qt::Key_K, Qt::ControlModifier);
        QVERIFY(columns() && columns()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(columns()));
    }
    // The field of μ typed over, as a user does it in its list's edit.
    static void typeMu(const char* list, const QString& text) {
        QComboBox* mu = combo(list);
        mu->setFocus();
        QTest::keyClick(mu->lineEdit(), Qt::Key_End);
        QTest::keyClick(mu->lineEdit(), Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(mu->lineEdit(), text);
    }

private slots:
    void opensByCtrlKInEitherWindowAndByTheTablesButton() {
        open();
        QCOMPARE(columns()->windowTitle(), u("柱选型"));
        click(control<QPushButton>("B_close"));
        QVERIFY(!columns()->isVisible());
        defineSection(4, 3);
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        QTest::keyClick(form3().LB_dat, Qt::Key_K, Qt::ControlModifier);
        QVERIFY(columns()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(columns()));
        QTest::keyClick(sizes(), Qt::Key_Escape);
        QVERIFY(!columns()->isVisible());
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        chooseItem(form1().CB_type, 2);
        click(form1().B_table);
        auto* table = topLevel<engcalc::SectionTableWindow>();
        QVERIFY(table && table->isVisible());
        auto* button = table->findChild<QPushButton*>(QStringLiteral("B_column"));
        QVERIFY(button);
        QCOMPARE(button->text(), u("柱选型…"));
        click(button);
        QVERIFY(columns()->isVisible());
        QCOMPARE(combo("CB_family")->currentText(), u("热轧等边角钢"));
        QCOMPARE(shown()->rowCount(), 114);
    }

    // The first start: H-beams, 6 m pinned, N = 1.3 × 300 + 1.5 × 200 = 690 kN: H_250×250×9×14
    // is the lightest (φ 0.4864 about y, N/(φAf) 0.7158, as engcalc-cli column gives it).
    void checksAnAxiallyLoadedMemberAsTheUserTypes() {
        open();
        QCOMPARE(combo("CB_family")->currentText(), u("H型钢"));
        QCOMPARE(shown()->rowCount(), 67);
        QCOMPARE(headers(), (QStringList{u("型号"), u("理论重量\n(kg/m)"), u("N/(φAf)"), u("λ/[λ]"),
                                         u("宽厚比/限值"), u("结果"), u("控制")}));
        QCOMPARE(selectedName(), u("H_250×250×9×14"));
        QCOMPARE(selectedCell(u("N/(φAf)")), u("0.7158"));
        QCOMPARE(selectedCell(u("控制")), u("稳定"));
        QVERIFY(sheet().startsWith(u("轴心受压构件计算书\n")));
        QVERIFY(sheet().contains(u("N = γG·NGk + γQ·NQk = 1.3 × 300 + 1.5 × 200 = 690 kN")));
        const auto* drawing = control<engcalc::ColumnDrawing>("W_column");
        QVERIFY(drawing->picture());
        QCOMPARE(drawing->picture()->axis, u("y"));
        // a longer column needs a heavier size; an ideal end condition from the list
        type(edit("Edit_length"), QStringLiteral("9"));
        QVERIFY(selectedName() != u("H_250×250×9×14"));
        typeMu("CB_muY", QStringLiteral("0.5"));
        // the list completes what is typed to its end condition
        QCOMPARE(combo("CB_muY")->currentText(), u("0.5 两端固定"));
        QVERIFY(sheet().contains(u("μy = 0.5")));
        // a field at fault: no figure beside it
        type(edit("Edit_length"), QStringLiteral("abc"));
        QCOMPARE(shown()->rowCount(), 0);
        QCOMPARE(faultText(), u("构件长度 L：不是一个数"));
        QVERIFY(sheet().isEmpty());
    }

    // A moment case turns the member into a beam-column: its own fields, its own columns.
    void aMomentMakesABeamColumn() {
        open();
        QVERIFY(!edit("Edit_MGk")->isVisible());
        QVERIFY(edit("Edit_limitLambda")->isVisible());
        chooseItem(combo("CB_moment"), 1); // 端弯矩
        QVERIFY(edit("Edit_MGk")->isVisible() && edit("Edit_ratio")->isVisible());
        QVERIFY(!edit("Edit_limitLambda")->isVisible());
        type(edit("Edit_MGk"), QStringLiteral("50"));
        type(edit("Edit_MQk"), QStringLiteral("30"));
        QCOMPARE(headers(), (QStringList{u("型号"), u("理论重量\n(kg/m)"), u("强度"), u("平面内"),
                                         u("平面外"), u("宽厚比/限值"), u("结果"), u("控制")}));
        QCOMPARE(selectedName(), u("H_300×300×10×15"));
        QCOMPARE(selectedCell(u("控制")), u("平面外稳定"));
        QVERIFY(sheet().startsWith(u("压弯构件计算书\n")));
        chooseItem(combo("CB_moment"), 2); // 均布荷载
        QVERIFY(edit("Edit_gk")->isVisible() && !edit("Edit_MGk")->isVisible());
        // angles take no moment, and say so
        chooseItem(combo("CB_family"), 3);
        QCOMPARE(shown()->rowCount(), 0);
        QCOMPARE(faultText(), u("角钢只按轴心受压验算：弯矩选“无（轴心受压）”"));
        chooseItem(combo("CB_moment"), 0);
        QCOMPARE(shown()->rowCount(), 114);
    }

    void enterChoosesTheSizeAndCtrlCCopiesTheSheet() {
        open();
        const QString name = selectedName();
        QGuiApplication::clipboard()->clear();
        sizes()->setFocus();
        QTest::keyClick(sizes(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), sheet());
        QTest::keyClick(sizes(), Qt::Key_Return);
        QCOMPARE(form1().CB_type->currentText(), u("H型钢"));
        QCOMPARE(form1().CB_spec->currentText(), name);
    }

    void exportWritesTheSheet() {
        open();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString text = dir.filePath(QStringLiteral("column.txt"));
        GESTURE(saveThroughDialog(control<QPushButton>("B_export"), columns(), text));
        QFile written(text);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written.readAll()), sheet());
        const QString pdf = dir.filePath(QStringLiteral("column.pdf"));
        GESTURE(saveThroughDialog(control<QPushButton>("B_export"), columns(), pdf));
        QFile document(pdf);
        QVERIFY(document.open(QIODevice::ReadOnly));
        QVERIFY(document.readAll().startsWith("%PDF-"));
        QFile::remove(QStringLiteral(ENGCALC_SCREENSHOT_DIR "/column_sizing_sheet.pdf"));
        QFile::copy(pdf, QStringLiteral(ENGCALC_SCREENSHOT_DIR "/column_sizing_sheet.pdf"));
    }

    void inputsAreKeptAcrossARestart() {
        tearDownWindows();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString history = dir.filePath(QStringLiteral("history.txt"));
        const QString settings = dir.filePath(QStringLiteral("settings.ini"));
        GESTURE(setUpKeptWindows(history, settings));
        open();
        chooseItem(combo("CB_family"), 0);
        type(edit("Edit_length"), QStringLiteral("4.5"));
        typeMu("CB_muX", QStringLiteral("0.8"));
        chooseItem(combo("CB_moment"), 3);
        type(edit("Edit_Gk"), QStringLiteral("20"));
        auto* tabs = control<QTabWidget>("TC_view");
        tabs->setCurrentIndex(tabs->count() - 1); // 计算书, the last page
        type(control<QLineEdit>("Edit_project"), u("仓库"));
        const QString before = sheet();
        click(control<QPushButton>("B_close"));
        tearDownWindows();
        GESTURE(setUpKeptWindows(history, settings));
        open();
        QCOMPARE(combo("CB_family")->currentText(), u("工字钢"));
        QCOMPARE(edit("Edit_length")->text(), u("4.5"));
        QCOMPARE(combo("CB_muX")->currentText(), u("0.8"));
        QCOMPARE(combo("CB_moment")->currentText(), u("跨中集中荷载"));
        QCOMPARE(edit("Edit_Gk")->text(), u("20"));
        QCOMPARE(control<QLineEdit>("Edit_project")->text(), u("仓库"));
        QCOMPARE(sheet(), before);
    }

    void writesScreenshotsInLightAndDarkPalettes() {
        open();
        chooseItem(combo("CB_moment"), 1);
        type(edit("Edit_MGk"), QStringLiteral("50"));
        type(edit("Edit_MQk"), QStringLiteral("30"));
        type(edit("Edit_ratio"), QStringLiteral("0.5"));
        const QString dir = QStringLiteral(ENGCALC_SCREENSHOT_DIR);
        columns()->resize(1360, 680);
        QApplication::processEvents();
        auto* drawing = control<engcalc::ColumnDrawing>("W_column");
        const QImage image = picture::of(drawing);
        QCOMPARE(picture::blankIn(image, image.rect(), 0.03), QString());
        QVERIFY(columns()->grab().save(dir + "/column_sizing.png"));
        const QPalette light = QApplication::palette();
        QApplication::setPalette(gnomeDarkPalette());
        QApplication::processEvents();
        QVERIFY(columns()->grab().save(dir + "/column_sizing_dark.png"));
        auto* tabs = control<QTabWidget>("TC_view");
        tabs->setCurrentIndex(tabs->count() - 1);
        QVERIFY(columns()->grab().save(dir + "/column_sizing_sheet_dark.png"));
        QApplication::setPalette(light);
        QApplication::processEvents();
        QVERIFY(columns()->grab().save(dir + "/column_sizing_sheet.png"));
        // a small screen: the table a page of its own, every column in view
        columns()->resize(1024, 600);
        QApplication::processEvents();
        QCOMPARE(tabs->indexOf(sizes()), 0);
        tabs->setCurrentIndex(0);
        QHeaderView* header = sizes()->horizontalHeader();
        const int last = header->count() - 1;
        QVERIFY(header->sectionViewportPosition(last) + header->sectionSize(last) <=
                sizes()->viewport()->width());
        QVERIFY(columns()->grab().save(dir + "/column_sizing_small.png"));
    }
};

QTEST_MAIN(ColumnSizingWindowTest)
#include "column_sizing_window_test.moc"
