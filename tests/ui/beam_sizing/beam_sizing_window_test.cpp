// The beam sizing window "梁选型" driven through its real widgets, opened from the calculator,
// the section dialog and the section table.

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "beam_check.h"
#include "beam_drawing.h"
#include "beam_sheet.h"
#include "beam_sizing_window.h"
#include "catalogs.h"
#include "codec.h"
#include "desktop_palettes.h"
#include "full_file_system.h"
#include "permissions.h"
#include "picture_checks.h"
#include "qt_text.h"
#include "section_table_window.h"
#include "session_keeper.h"
#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

using engcalc::u;

using engcalc::BeamSizingWindow;

namespace {} // namespace

class BeamSizingWindowTest : public WindowFixture {
    Q_OBJECT

private:
    static BeamSizingWindow* beam() { return topLevel<BeamSizingWindow>(); }
    template <typename T> static T* control(const char* name) {
        T* found = beam() ? beam()->findChild<T*>(QLatin1String(name)) : nullptr;
        if (!found) {
            qFatal("the beam sizing window has no %s", name);
        }
        return found;
    }
    static QLineEdit* edit(const char* name) { return control<QLineEdit>(name); }
    // A field's text replaced as a user does it; the limit is typed into its list's edit, which
    // takes the focus with the list.
    static void typeInto(const char* name, const QString& text) {
        if (QLatin1String(name) != QLatin1String("Edit_limit")) {
            type(edit(name), text);
            return;
        }
        QLineEdit* limit = edit(name);
        tabTo(combo("CB_limit"));
        QTest::keyClick(limit, Qt::Key_End);
        QTest::keyClick(limit, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(limit, Qt::Key_Delete);
        if (!text.isEmpty()) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keySequence(limit, QKeySequence::Paste);
        }
    }
    static QComboBox* combo(const char* name) { return control<QComboBox>(name); }
    static QTableView* sizes() { return control<QTableView>("TV_sizes"); }
    static QAbstractItemModel* shown() { return sizes()->model(); }
    static QString faultText() { return control<QLabel>("L_fault")->text(); }
    static QString sheet() { return control<QPlainTextEdit>("M_sheet")->toPlainText(); }
    static const std::optional<engcalc::BeamPicture>& drawn() {
        return control<engcalc::BeamDrawing>("W_beam")->picture();
    }

    // Ctrl+B in the calculator window.
    static void open() {
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        press(form1().Edit_exp, Qt::Key_B, Qt::ControlModifier);
        QVERIFY(beam() && beam()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(beam()));
    }
    static int column(const QString& header) {
        for (int c = 0; c < shown()->columnCount(); ++c) {
            if (shown()->headerData(c, Qt::Horizontal).toString() == header) {
                return c;
            }
        }
        return -1;
    }
    static QString cell(int row, const QString& header) {
        return shown()->index(row, column(header)).data().toString();
    }
    static QStringList columnTexts(const QString& header) {
        QStringList texts;
        for (int r = 0; r < shown()->rowCount(); ++r) {
            texts << cell(r, header);
        }
        return texts;
    }
    static QString selectedName() {
        const QModelIndex current = sizes()->currentIndex();
        return current.isValid() ? shown()->index(current.row(), 0).data().toString() : QString();
    }
    static QStringList markedRows() {
        QStringList marked;
        for (int r = 0; r < shown()->rowCount(); ++r) {
            if (shown()->headerData(r, Qt::Vertical).toString() == u("最轻")) {
                marked << cell(r, u("型号"));
            }
        }
        return marked;
    }
    static int rowOf(const QString& name) {
        for (int r = 0; r < shown()->rowCount(); ++r) {
            if (cell(r, u("型号")) == name) {
                return r;
            }
        }
        return -1;
    }
    static QRect rowRect(int row) {
        sizes()->scrollTo(shown()->index(row, 0));
        return sizes()->visualRect(shown()->index(row, 0));
    }
    static void clickHeader(const QString& header) {
        QHeaderView* h = sizes()->horizontalHeader();
        const int c = column(header);
        QVERIFY(c >= 0);
        const QPoint at(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
    }
    static void doubleClickRow(int row) {
        QWidget* viewport = sizes()->viewport();
        const QPoint at = rowRect(row).center();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    }
    // The first worked case typed in: 简支 6 m, gk 10, qk 15 kN/m, Q235, 工字钢.
    static void typeFloorBeam() {
        chooseItem(combo("CB_support"), 0);
        type(edit("Edit_span"), QStringLiteral("6"));
        type(edit("Edit_gk"), QStringLiteral("10"));
        type(edit("Edit_qk"), QStringLiteral("15"));
        type(edit("Edit_Gk"), QString());
        type(edit("Edit_Qk"), QString());
        chooseItem(combo("CB_grade"), 0);
        chooseItem(combo("CB_family"), 1);
        // the compression flange held by a deck: strength and stiffness alone
        chooseItem(combo("CB_restraint"), 0);
    }
    // The file dialog of "导出…", given a path and its save button clicked.
    static void exportThroughDialog(const QString& path) {
        saveThroughDialog(control<QPushButton>("B_export"), beam(), path);
    }

private slots:
    void opensByCtrlBInEitherWindowAndByTheTablesButton() {
        open();
        QCOMPARE(beam()->windowTitle(), u("梁选型"));
        click(control<QPushButton>("B_close"));
        QVERIFY(!beam()->isVisible());

        // the section dialog
        defineSection(4, 3);
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        QTest::keyClick(form3().LB_dat, Qt::Key_B, Qt::ControlModifier);
        QVERIFY(beam()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(beam()));
        QTest::keyClick(sizes(), Qt::Key_Escape);
        QVERIFY(!beam()->isVisible());

        // "梁选型…" in the section table, on the table's family
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        chooseItem(form1().CB_type, 5);
        click(form1().B_table);
        engcalc::SectionTableWindow* table = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* t = qobject_cast<engcalc::SectionTableWindow*>(top)) {
                table = t;
            }
        }
        QVERIFY(table && table->isVisible());
        QCOMPARE(tableControls(table).B_beam->text(), u("梁选型…"));
        click(tableControls(table).B_beam);
        QVERIFY(beam()->isVisible());
        QCOMPARE(combo("CB_family")->currentText(), u("H型钢"));
        QVERIFY(combo("CB_series")->isEnabled());
        QCOMPARE(shown()->rowCount(), 67);
    }

    // Held at the supports only, the beam buckles sideways: the restraint list and the load's
    // height choose the size; a cantilever's stability needs the deck, and says so.
    void theRestraintAndTheLoadsHeightChooseTheSize() {
        open();
        typeFloorBeam();
        QCOMPARE(selectedName(), u("I320b_320×132×11.5"));
        QCOMPARE(cell(rowOf(u("I320b_320×132×11.5")), u("φb")), u("-"));
        QVERIFY(!edit("Edit_braces")->isEnabled());
        QVERIFY(!combo("CB_loadAt")->isEnabled());
        chooseItem(combo("CB_restraint"), 1); // 仅支座处
        QCOMPARE(selectedName(), u("I450a_450×150×11.5"));
        const int row = rowOf(u("I450a_450×150×11.5"));
        QCOMPARE(cell(row, u("l1\n(m)")), u("6"));
        QCOMPARE(cell(row, u("φb")), u("0.59"));
        QCOMPARE(cell(row, u("控制")), u("整体稳定"));
        QVERIFY(sheet().contains(u("七、整体稳定（GB 50017-2017 第6.2.2条、附录C）")));
        chooseItem(combo("CB_loadAt"), 1); // 下翼缘: a larger φb, a lighter size
        QVERIFY(selectedName() != u("I450a_450×150×11.5"));
        chooseItem(combo("CB_loadAt"), 0);
        chooseItem(combo("CB_restraint"), 3); // 跨中n个支承
        QVERIFY(edit("Edit_braces")->isEnabled());
        type(edit("Edit_braces"), QStringLiteral("2"));
        QCOMPARE(cell(rowOf(selectedName()), u("l1\n(m)")), u("2"));
        type(edit("Edit_braces"), QStringLiteral("1.5"));
        QCOMPARE(shown()->rowCount(), 0);
        QCOMPARE(faultText(), u("跨中侧向支承点数 n 应为不小于 0 的整数"));
        chooseItem(combo("CB_restraint"), 1);
        chooseItem(combo("CB_support"), 1); // 悬臂
        QCOMPARE(shown()->rowCount(), 0);
        QVERIFY2(faultText().startsWith(u("侧向支承：整体稳定仅对简支梁按附录C验算")),
                 qPrintable(faultText()));
    }

    // On 1024 × 600 the ratios and the verdict stay in view without scrolling sideways: the
    // table becomes a page of its own beside the picture and the sheet; wide, they stand side by
    // side again.
    void onASmallScreenEveryColumnIsInView() {
        open();
        typeFloorBeam();
        auto* tabs = control<QTabWidget>("TC_view");
        const auto everyColumnShown = [] {
            QHeaderView* header = sizes()->horizontalHeader();
            const int last = header->count() - 1;
            return header->sectionViewportPosition(last) + header->sectionSize(last) <=
                   sizes()->viewport()->width();
        };
        beam()->resize(1320, 680); // the size it opens at on a larger screen
        QApplication::processEvents();
        QVERIFY(everyColumnShown());
        QCOMPARE(tabs->indexOf(sizes()), -1);
        beam()->resize(1024, 600);
        QApplication::processEvents();
        QCOMPARE(beam()->width(), 1024);
        QCOMPARE(tabs->indexOf(sizes()), 0);
        QVERIFY(everyColumnShown());
        // the selection and the keys still choose the size from its page
        QCOMPARE(selectedName(), u("I320b_320×132×11.5"));
        tabs->setCurrentIndex(tabs->indexOf(tabs->findChild<QWidget*>(QStringLiteral("W_beam"))));
        QCOMPARE(drawn()->size, u("I32b"));
        beam()->resize(1320, 680);
        QApplication::processEvents();
        QCOMPARE(tabs->indexOf(sizes()), -1);
        QVERIFY(sizes()->isVisible());
        QVERIFY(everyColumnShown());
    }

    // The fields read numbers as the formula form's do; 计入自重 recomputes at once.
    void theFieldsReadExpressionsAndTheSelfWeightCounts() {
        open();
        typeFloorBeam();
        type(edit("Edit_span"), QStringLiteral("3*2"));
        QCOMPARE(selectedName(), u("I320b_320×132×11.5"));
        type(edit("Edit_gk"), u("１０"));
        QCOMPARE(selectedName(), u("I320b_320×132×11.5"));
        const QString withSelf = sheet();
        QVERIFY(withSelf.contains(u("计入自重")));
        QTest::keyClick(control<QCheckBox>("CK_self"), Qt::Key_Space);
        QVERIFY(!control<QCheckBox>("CK_self")->isChecked());
        QVERIFY(sheet().contains(u("自重不计：g = 0")));
        QVERIFY(sheet() != withSelf);
    }

    void firstWorkedCaseSelectsAndMarksTheLightestAsTheUserTypes() {
        open();
        new QAbstractItemModelTester(
            shown(), QAbstractItemModelTester::FailureReportingMode::QtTest, beam());
        typeFloorBeam();
        type(edit("Edit_span"), QStringLiteral("9"));
        const QString longer = selectedName();
        type(edit("Edit_span"), QStringLiteral("6"));
        QCOMPARE(shown()->rowCount(), 45);
        QCOMPARE(selectedName(), u("I320b_320×132×11.5"));
        QVERIFY(longer != selectedName()); // recomputed on every keystroke of the span
        QCOMPARE(markedRows(), QStringList{u("I320b_320×132×11.5")});
        const int row = rowOf(u("I320b_320×132×11.5"));
        QCOMPARE(cell(row, u("σ/f")), u("0.9940"));
        QCOMPARE(cell(row, u("τ/fv")), u("0.2772"));
        QCOMPARE(cell(row, u("v/[v]")), u("0.7506"));
        QCOMPARE(cell(row, u("结果")), u("通过"));
        QCOMPARE(cell(row, u("控制")), u("抗弯"));
        QVERIFY(faultText().contains(u("I320b_320×132×11.5")));

        // the governing ratio in bold, the others not; a failing size dimmer than a passing one
        const auto bold = [](int r, const QString& header) {
            const QVariant font = shown()->index(r, column(header)).data(Qt::FontRole);
            return font.isValid() && font.value<QFont>().bold();
        };
        QVERIFY(bold(row, u("σ/f")));
        QVERIFY(!bold(row, u("τ/fv")) && !bold(row, u("v/[v]")));
        const int small = rowOf(u("I100_100×68×4.5"));
        QCOMPARE(cell(small, u("结果")), u("不通过"));
        const QVariant dim = shown()->index(small, 0).data(Qt::ForegroundRole);
        QVERIFY(dim.isValid());
        QCOMPARE(dim.value<QBrush>().color(),
                 QApplication::palette().color(QPalette::Disabled, QPalette::Text));
        QVERIFY(!shown()->index(row, 0).data(Qt::ForegroundRole).isValid());

        // the drawing and the sheet are of the size selected
        QVERIFY(drawn());
        QCOMPARE(drawn()->size, u("I32b"));
        QVERIFY(sheet().contains(u("σ/f = 213.71/215 = 0.9940 ≤ 1，满足")));
        sizes()->setFocus();
        QTest::mouseClick(sizes()->viewport(), Qt::LeftButton, {}, rowRect(small).center());
        QCOMPARE(drawn()->size, u("I10"));
        QVERIFY(sheet().contains(u("结果：不通过")));

        // another support and a point load: the cantilever's sizes are recomputed
        chooseItem(combo("CB_support"), 1);
        type(edit("Edit_Gk"), QStringLiteral("5"));
        QVERIFY(control<QLabel>("L_point")->text().contains(u("自由端")));
        QVERIFY(selectedName() != u("I320b_320×132×11.5"));
        QVERIFY(sheet().contains(u("l = 2L（悬臂）")));
    }

    void aBadFieldNamesItAndShowsNoFigure_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("span empty") << "Edit_span"
                                    << "" << u("跨度");
        QTest::newRow("span zero") << "Edit_span"
                                   << "0" << u("跨度");
        QTest::newRow("span too long for a double") << "Edit_span"
                                                    << "1e999" << u("跨度");
        QTest::newRow("load with a unit") << "Edit_qk"
                                          << "15kN" << u("qk");
        QTest::newRow("negative point load") << "Edit_Qk"
                                             << "-3" << u("Qk");
        QTest::newRow("factor zero") << "Edit_gammaG"
                                     << "0" << u("γG");
        QTest::newRow("limit typed as text") << "Edit_limit"
                                             << "l/250" << u("挠度");
    }

    void aBadFieldNamesItAndShowsNoFigure() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, named);
        open();
        QVERIFY(shown()->rowCount() > 0);
        typeInto(field.toLatin1().constData(), text);
        QVERIFY2(faultText().contains(named), qPrintable(faultText()));
        QCOMPARE(shown()->rowCount(), 0);
        QVERIFY(sheet().isEmpty());
        QVERIFY(!drawn());
        for (const QString& never : {u("nan"), u("inf")}) {
            QVERIFY(!faultText().contains(never, Qt::CaseInsensitive));
        }
        // put right, the figures come back
        typeInto(field.toLatin1().constData(), field == u("Edit_span")     ? u("6")
                                               : field == u("Edit_gammaG") ? u("1.3")
                                               : field == u("Edit_limit")  ? u("250")
                                                                           : u("0"));
        QVERIFY(shown()->rowCount() > 0);
        QVERIFY(drawn());
    }

    void whenNoSizePassesItSaysSoAndKeepsTheSizeLookedAt() {
        open();
        typeFloorBeam();
        chooseItem(combo("CB_family"), 0); // channels
        const int looked = 30;
        const QString name = cell(looked, u("型号"));
        QTest::mouseClick(sizes()->viewport(), Qt::LeftButton, {}, rowRect(looked).center());
        type(edit("Edit_span"), QStringLiteral("14"));
        QCOMPARE(faultText(), u("没有满足全部验算的型号"));
        QVERIFY(markedRows().isEmpty());
        QVERIFY(!columnTexts(u("结果")).contains(u("通过")));
        QCOMPARE(selectedName(), name);
        QVERIFY(sheet().contains(u("结果：不通过")));
        QVERIFY(drawn());
    }

    void headerClicksSortByEachColumnAndTheNameByTheCatalog() {
        open();
        typeFloorBeam();
        const QStringList catalog = columnTexts(u("型号"));
        QCOMPARE(catalog.size(), 45);
        QCOMPARE(catalog.front(), u("I100_100×68×4.5"));
        QCOMPARE(catalog.back(), u("I630c_630×180×17"));
        clickHeader(u("σ/f"));
        QStringList ratios = columnTexts(u("σ/f"));
        for (int r = 1; r < ratios.size(); ++r) {
            QVERIFY2(ratios[r - 1].toDouble() <= ratios[r].toDouble(), qPrintable(ratios[r]));
        }
        clickHeader(u("σ/f"));
        ratios = columnTexts(u("σ/f"));
        QVERIFY(ratios.front().toDouble() > ratios.back().toDouble());
        clickHeader(u("理论重量\n(kg/m)"));
        const QStringList weights = columnTexts(u("理论重量\n(kg/m)"));
        for (int r = 1; r < weights.size(); ++r) {
            QVERIFY(weights[r - 1].toDouble() <= weights[r].toDouble());
        }
        // the lightest stays marked and selected, wherever it stands now
        QCOMPARE(markedRows(), QStringList{u("I320b_320×132×11.5")});
        QCOMPARE(selectedName(), u("I320b_320×132×11.5"));
        clickHeader(u("型号"));
        QCOMPARE(columnTexts(u("型号")), catalog);

        // channels, whose names sort otherwise as text ("[100…" before "[50…"): by the catalog
        // on "型号", reversed on a second click
        chooseItem(combo("CB_family"), 0);
        engcalc::BeamInput input;
        input.span = 6;
        input.gk = 10;
        input.qk = 15;
        input.family = engcalc::SectionFamily::Channel;
        input.deck = true;
        const auto channels = engcalc::checkBeam(input);
        QVERIFY(channels);
        QStringList channelCatalog;
        for (const engcalc::BeamSizeCheck& size : channels.value().sizes) {
            channelCatalog << QString::fromStdString(engcalc::toUtf8(size.size.name));
        }
        QCOMPARE(channelCatalog.front(), u("[50_50×37×4.5"));
        QCOMPARE(columnTexts(u("型号")), channelCatalog);
        clickHeader(u("型号"));
        std::reverse(channelCatalog.begin(), channelCatalog.end());
        QCOMPARE(columnTexts(u("型号")), channelCatalog);
    }

    void enterOrDoubleClickChoosesTheSizeInTheCalculator() {
        open();
        typeFloorBeam();
        sizes()->setFocus();
        QTest::keyClick(sizes(), Qt::Key_Return);
        QCOMPARE(form1().CB_type->currentText(), u("工字钢"));
        QCOMPARE(form1().CB_spec->currentText(), u("I320b_320×132×11.5"));
        QCOMPARE(form1().B_def->text(), u("查看"));
        beam()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(beam()));
        chooseItem(combo("CB_family"), 0);
        QCOMPARE(shown()->rowCount(), 41);
        const int row = 7;
        const QString name = cell(row, u("型号"));
        doubleClickRow(row);
        QCOMPARE(form1().CB_type->currentText(), u("槽钢"));
        QCOMPARE(form1().CB_spec->currentText(), name);
    }

    // The copy is the sheet as shown, for the lightest size, with the floor beam's figures
    // worked by hand for I32b (57.713 kg/m, Ix 116264133 mm⁴, Wx 726651 mm³, S 426147 mm³):
    // q = 1.3 × (10 + 0.566) + 1.5 × 15 = 36.236 kN/m, M = qL²/8, V = qL/2,
    // v = 5·25.566·6000⁴/(384·206000·Ix), σ = M/(1.05·Wx), τ = V·S/(Ix·tw), [v] = 6000/250.
    void ctrlCCopiesTheSheetWithItsFigures() {
        open();
        typeFloorBeam();
        QGuiApplication::clipboard()->clear();
        sizes()->setFocus();
        QTest::keyClick(sizes(), Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.startsWith(u("梁选型计算书\n")));
        for (const char* part : {
                 "型号：I32b（工字钢），满足所列验算的最轻型号\n",
                 "= 163.06 kN·m\n",
                 "= 108.71 kN\n",
                 "= 18.013 mm\n",
                 "σ/f = 213.71/215 = 0.9940",
                 "τ/fv = 34.648/125 = 0.2772",
                 "v/[v] = 18.013/24 = 0.7506",
                 "  116264133  ",
                 " = 426147 mm^3",
             }) {
            QVERIFY2(copied.contains(u(part)), part);
        }
        QCOMPARE(copied, sheet());
    }

    void exportWritesTextAndPdfWithTheDrawing() {
        open();
        typeFloorBeam();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString text = dir.filePath(QStringLiteral("sheet.txt"));
        GESTURE(exportThroughDialog(text));
        QFile written(text);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written.readAll()), sheet());

        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        GESTURE(exportThroughDialog(pdf));
        QFile document(pdf);
        QVERIFY(document.open(QIODevice::ReadOnly));
        const QByteArray bytes = document.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.contains("%%EOF"));
        // read back, the pages hold every figure of the sheet, the particulars and the page count
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"),
                     {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        if (!reader.waitForFinished(20000) || reader.exitCode() != 0) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        const QString pages = QString::fromUtf8(reader.readAllStandardOutput());
        static const QRegularExpression decimal(QStringLiteral("[0-9]+\\.[0-9]+"));
        int figures = 0;
        for (const QRegularExpressionMatch& m : decimal.globalMatch(sheet())) {
            ++figures;
            QVERIFY2(pages.contains(m.captured()), qPrintable(m.captured()));
        }
        QVERIFY(figures > 40);
        QVERIFY(pages.contains(u("第 1 页 共 ")));
        QVERIFY(pages.contains(u("工程名称：")));
        // kept beside the screenshots, for a person to look at
        QFile::remove(QStringLiteral(ENGCALC_SCREENSHOT_DIR "/beam_sizing_sheet.pdf"));
        QFile::copy(pdf, QStringLiteral(ENGCALC_SCREENSHOT_DIR "/beam_sizing_sheet.pdf"));
        QVERIFY(bytes.size() > 10000); // the drawing and two pages of text with their font
    }

    void theExportsNameFollowsTheKindOfFileChosen() {
        open();
        click(control<QPushButton>("B_export"));
        auto* dialog = beam()->findChild<QFileDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* kinds = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(name && kinds);
        // the first start holds the flange at the supports only: its stability chooses I45a
        QCOMPARE(name->text(), u("梁选型_I450a_450×150×11.5.pdf"));
        chooseItemByKeys(kinds, 1);
        QCOMPARE(name->text(), u("梁选型_I450a_450×150×11.5.txt"));
        chooseItemByKeys(kinds, 0);
        QCOMPARE(name->text(), u("梁选型_I450a_450×150×11.5.pdf"));
        dialog->reject();
    }

    void anExportThatCannotBeWrittenSaysSoAndKeepsTheFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("kept.pdf"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an earlier sheet\n");
        }
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        open();
        {
            const WithoutPermissionOverride asAUser; // root would write there all the same
            exportThroughDialog(path);
        }
        const QString report = takeReport();
        QVERIFY2(report.startsWith(u("导出计算书|无法写入文件“") + QDir::toNativeSeparators(path)),
                 qPrintable(report));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("an earlier sheet\n"));
    }

    void exportOntoAFullDiskKeepsTheOldFileAndSaysWhy_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("replacing");
        QTest::newRow("text, a new file") << QStringLiteral("sheet.txt") << false;
        QTest::newRow("PDF, the replace confirmed") << QStringLiteral("sheet.pdf") << true;
    }

    // Every page of a small disk taken, the sheet exported onto it: no empty file is left, an
    // earlier one keeps what it held, the message names the cause.
    void exportOntoAFullDiskKeepsTheOldFileAndSaysWhy() {
        QFETCH(QString, name);
        QFETCH(bool, replacing);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const FullFileSystem disk(dir.filePath(QStringLiteral("small")));
        if (!disk.mounted()) {
            QSKIP(qPrintable(disk.why()));
        }
        const QString path = dir.filePath(QStringLiteral("small/") + name);
        if (replacing) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QCOMPARE(old.write("OLD CONTENT"), qint64(11));
        }
        QVERIFY(disk.fill());
        open();
        typeFloorBeam();
        exportThroughDialog(path);
        const QString report = takeReport();
        QVERIFY2(report.startsWith(u("导出计算书|无法写入文件“") + QDir::toNativeSeparators(path) +
                                   u("”：设备上没有剩余空间\n")),
                 qPrintable(report));
        QVERIFY2(report.endsWith(replacing ? u("原有的同名文件保持不变。") : u("没有建立该文件。")),
                 qPrintable(report));
        if (replacing) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("OLD CONTENT"));
            QCOMPARE(disk.files(), QStringList{name});
        } else {
            QCOMPARE(disk.files(), QStringList());
        }
        // with room again the sheet is written (a PDF with its drawings is larger than the disk)
        disk.free();
        const QString text = dir.filePath(QStringLiteral("small/again.txt"));
        exportThroughDialog(text);
        QVERIFY(openReports().isEmpty());
        QVERIFY(QFileInfo(text).size() > 1000);
    }

    void inputsAndPlaceAreKeptAcrossARestart() {
        tearDownWindows();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString history = dir.filePath(QStringLiteral("history.txt"));
        const QString settings = dir.filePath(QStringLiteral("settings.ini"));
        GESTURE(setUpKeptWindows(history, settings));
        open();
        chooseItem(combo("CB_support"), 2);
        type(edit("Edit_span"), QStringLiteral("7.2"));
        type(edit("Edit_Gk"), QStringLiteral("12"));
        chooseItem(combo("CB_grade"), 1);
        typeInto("Edit_limit", QStringLiteral("400"));
        type(edit("Edit_gammaQ"), QStringLiteral("1.4"));
        press(control<QCheckBox>("CK_self"), Qt::Key_Space);
        QVERIFY(!control<QCheckBox>("CK_self")->isChecked());
        chooseItem(combo("CB_family"), 2);
        chooseItem(combo("CB_series"), 3);
        beam()->move(0, 70); // the offscreen screen is narrower than the window
        const QString chosen = selectedName();
        const QString before = sheet();
        click(control<QPushButton>("B_close"));
        tearDownWindows();

        GESTURE(setUpKeptWindows(history, settings));
        open();
        QCOMPARE(combo("CB_support")->currentText(), u("两端固定"));
        QCOMPARE(edit("Edit_span")->text(), u("7.2"));
        QCOMPARE(edit("Edit_Gk")->text(), u("12"));
        QCOMPARE(combo("CB_grade")->currentText(), u("Q355"));
        QCOMPARE(edit("Edit_limit")->text(), u("400"));
        QCOMPARE(edit("Edit_gammaQ")->text(), u("1.4"));
        QVERIFY(!control<QCheckBox>("CK_self")->isChecked());
        QCOMPARE(combo("CB_family")->currentText(), u("H型钢"));
        QCOMPARE(combo("CB_series")->currentText(), u("HN"));
        QCOMPARE(beam()->pos(), QPoint(0, 70));
        QCOMPARE(selectedName(), chosen);
        QCOMPARE(sheet(), before);
    }

    void writesScreenshotsInLightAndDarkPalettes() {
        open();
        typeFloorBeam();
        const QString dir = QStringLiteral(ENGCALC_SCREENSHOT_DIR);
        // As it opens on a desktop screen; the offscreen screen is smaller.
        beam()->resize(1320, 680);
        QApplication::processEvents();
        auto* tabs = control<QTabWidget>("TC_view");
        auto* drawing = control<engcalc::BeamDrawing>("W_beam");
        const auto drawingShowsTheDiagrams = [&] {
            const QImage image = picture::of(drawing);
            const QRect lower(0, image.height() / 3, image.width(), image.height() * 2 / 3);
            const QString blank = picture::blankIn(image, lower, 0.03);
            return blank.isEmpty() ? picture::lacksColour(
                                         image, lower, drawing->palette().color(QPalette::Text), 40)
                                   : blank;
        };
        QCOMPARE(drawingShowsTheDiagrams(), QString());
        QVERIFY(beam()->grab().save(dir + "/beam_sizing.png"));
        const QPalette light = QApplication::palette();
        QApplication::setPalette(gnomeDarkPalette());
        QApplication::processEvents();
        QCOMPARE(drawingShowsTheDiagrams(), QString());
        QVERIFY(beam()->grab().save(dir + "/beam_sizing_dark.png"));
        tabs->setCurrentIndex(1);
        QVERIFY(beam()->grab().save(dir + "/beam_sizing_sheet_dark.png"));
        QApplication::setPalette(light);
        QApplication::processEvents();
        QVERIFY(beam()->grab().save(dir + "/beam_sizing_sheet.png"));
        tabs->setCurrentIndex(0);
        // a small screen
        beam()->resize(
            beam()->minimumSizeHint().expandedTo(QSize(1024, 600)).boundedTo(QSize(1024, 600)));
        QApplication::processEvents();
        QVERIFY(beam()->grab().save(dir + "/beam_sizing_small.png"));
        type(edit("Edit_span"), QStringLiteral("abc"));
        QVERIFY(beam()->grab().save(dir + "/beam_sizing_fault.png"));
    }
};

QTEST_MAIN(BeamSizingWindowTest)
#include "beam_sizing_window_test.moc"
