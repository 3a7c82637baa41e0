// The section table "型钢表" driven through its real widgets, opened from the main window.

#include <QAbstractItemModelTester>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "angle_unit_owner.h"
#include "desktop_palettes.h"
#include "frozen_column_table_view.h"
#include "full_file_system.h"
#include "permissions.h"
#include "picture_checks.h"
#include "qt_text.h"
#include "radio_group.h"
#include "section_table_window.h"
#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

using engcalc::u;

using engcalc::SectionTableWindow;

namespace {} // namespace

class SectionTableWindowTest : public WindowFixture {
    Q_OBJECT

private:
    static SectionTableWindow* table() { return topLevel<SectionTableWindow>(); }
    static QAbstractItemModel* shown() { return tableControls(table()).TV_sizes->model(); }

    // The table button of the main window, with the family of the type list chosen first.
    static void openOn(int type) {
        if (form1().CB_type->currentIndex() != type) {
            chooseItem(form1().CB_type, type);
        }
        click(form1().B_table);
        QVERIFY(table() && table()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(table()));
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
    static QString tip(int row, const QString& header) {
        return shown()->index(row, column(header)).data(Qt::ToolTipRole).toString();
    }
    // The view over the size names that stays at the left while the table scrolls sideways.
    static QTableView* frozen() {
        const QList<QTableView*> views =
            tableControls(table()).TV_sizes->findChildren<QTableView*>();
        return views.size() == 1 ? views.front() : nullptr;
    }
    static int rowOf(const QString& name) {
        for (int r = 0; r < shown()->rowCount(); ++r) {
            if (cell(r, u("型号")) == name) {
                return r;
            }
        }
        return -1;
    }
    static QStringList columnTexts(const QString& header) {
        QStringList texts;
        for (int r = 0; r < shown()->rowCount(); ++r) {
            texts << cell(r, header);
        }
        return texts;
    }
    static QStringList headers() {
        QStringList texts;
        for (int c = 0; c < shown()->columnCount(); ++c) {
            texts << shown()->headerData(c, Qt::Horizontal).toString();
        }
        return texts;
    }
    static void clickHeader(const QString& header) {
        QHeaderView* h = tableControls(table()).TV_sizes->horizontalHeader();
        const int c = column(header);
        QVERIFY(c >= 0);
        tableControls(table()).TV_sizes->scrollTo(shown()->index(0, c));
        const QPoint at(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
    }
    static QRect rowRect(int row) {
        QTableView* view = tableControls(table()).TV_sizes;
        view->scrollTo(shown()->index(row, 0));
        return view->visualRect(shown()->index(row, 0));
    }
    static void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(tableControls(table()).TV_sizes->viewport(), Qt::LeftButton, modifiers,
                          rowRect(row).center());
    }
    // As the platform delivers a double-click: a click, then the second press as a double-click
    // and its release.
    static void doubleClickRow(int row) {
        QWidget* viewport = tableControls(table()).TV_sizes->viewport();
        const QPoint at = rowRect(row).center();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    }
    static QString selectedName() {
        const QModelIndex current = tableControls(table()).TV_sizes->currentIndex();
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
    // The file dialog of "导出CSV…", given a path and its save button clicked. A question
    // whether to replace an existing file is answered yes.
    static void exportThroughDialog(const QString& path) {
        saveThroughDialog(tableControls(table()).B_export, table(), path);
    }

    // The tip a resting mouse shows over the control, or nothing.
    static QString hoverTip(QWidget* control) {
        const QPoint at = control->rect().center();
        QTest::mouseMove(control, at);
        QHelpEvent rest(QEvent::ToolTip, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &rest);
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return tip;
    }

private slots:
    void theFamilyListNamesTheStandardOfItsCatalog() {
        openOn(5);
        QComboBox* families = tableControls(table()).CB_family;
        QCOMPARE(hoverTip(families), u("数据依据：GB/T 11263-1998"));
        chooseItem(families, 2);
        QCOMPARE(families->currentText(), u("槽钢"));
        QCOMPARE(hoverTip(families), u("数据依据：GB/T 706-2016"));
        // each item of the open list says it too
        const QStringList standards = {u("GB/T 706-2016"), u("GB/T 706-2016"), u("GB/T 706-2016"),
                                       u("GB/T 706-2016"), u("GB/T 11263-1998")};
        QCOMPARE(families->count(), standards.size());
        for (int i = 0; i < families->count(); ++i) {
            QCOMPARE(families->itemData(i, Qt::ToolTipRole).toString(),
                     u("数据依据：") + standards[i]);
        }
    }

    void opensByTheButtonAndByCtrlTInEitherWindow() {
        openOn(4);
        QCOMPARE(table()->windowTitle(), u("型钢表"));
        QCOMPARE(tableControls(table()).CB_family->currentText(), u("工字钢"));
        QCOMPARE(shown()->rowCount(), 45);
        QCOMPARE(cell(0, u("型号")), u("I100_100×68×4.5"));
        QCOMPARE(cell(44, u("型号")), u("I630c_630×180×17"));
        click(tableControls(table()).B_close);
        QVERIFY(!table()->isVisible());

        // Ctrl+T in the main window, on the family chosen there now; the offscreen platform
        // gives the focus back as a window manager does
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        chooseItem(form1().CB_type, 3);
        press(form1().Edit_exp, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(table()->isVisible());
        QCOMPARE(tableControls(table()).CB_family->currentText(), u("槽钢"));
        QCOMPARE(shown()->rowCount(), 41);
        click(tableControls(table()).B_close);

        // Ctrl+T in the section dialog; the custom type keeps the family shown
        defineSection(0, 2);
        QVERIFY(Form3->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        QTest::keyClick(form3().LB_dat, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(table()->isVisible());
        QCOMPARE(tableControls(table()).CB_family->currentText(), u("槽钢"));
    }

    void opensAtASizeThatShowsSeveralColumns() {
        openOn(2);
        const QRect screen = table()->screen()->availableGeometry();
        QVERIFY(screen.contains(table()->frameGeometry()));
        QVERIFY(table()->width() >= std::min(900, screen.width() * 8 / 10));
        QTableView* view = tableControls(table()).TV_sizes;
        QVERIFY(view->horizontalScrollBar()->maximum() > 0);
        QVERIFY(view->columnAt(view->viewport()->width() - 1) >= 5);
        QCOMPARE(table()->font().family(), u("宋体"));
        const int width = view->columnWidth(column(u("型号")));
        for (const QString& name : columnTexts(u("型号"))) {
            QVERIFY2(view->fontMetrics().horizontalAdvance(name) < width, qPrintable(name));
        }
    }

    void headerClickSortsNumericallyAndAgainReverses() {
        openOn(5);
        const auto numbers = [](const QStringList& texts) {
            QList<double> values;
            for (const QString& t : texts) {
                values << t.toDouble();
            }
            return values;
        };
        const QString wx = u("Wx_(mm^3)");
        clickHeader(wx);
        const QList<double> up = numbers(columnTexts(wx));
        QCOMPARE(up.size(), 67);
        QVERIFY(std::is_sorted(up.begin(), up.end()));
        QVERIFY(up.first() < up.last());
        clickHeader(wx);
        const QList<double> down = numbers(columnTexts(wx));
        QVERIFY(std::is_sorted(down.rbegin(), down.rend()));
        QCOMPARE(down.first(), up.last());
        // the size name sorts by catalog row, so the H-beams' three runs come back as stored
        clickHeader(u("型号"));
        QCOMPARE(cell(0, u("型号")), u("H_100×100×6×8"));
        QCOMPARE(cell(21, u("型号")), u("H_148×100×6×9"));
    }

    void searchKeepsTheMatchingSizeNames_data() {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("published designation")
            << 4 << u("25a") << QStringList{u("I250a_250×116×8")};
        QTest::newRow("x for the times sign") << 2 << u("20x3") << QStringList{u("L2_20×3")};
        QTest::newRow("star and blanks")
            << 1 << u("200 * 125 * 1")
            << QStringList{u("L20/12.5_200×125×12"), u("L20/12.5_200×125×14"),
                           u("L20/12.5_200×125×16"), u("L20/12.5_200×125×18")};
        QTest::newRow("letter case") << 5 << u("h_400")
                                     << QStringList{u("H_400×400×13×21"), u("H_400×408×21×21"),
                                                    u("H_400×150×8×13"), u("H_400×200×8×13")};
        QTest::newRow("nothing") << 3 << u("H_") << QStringList{};
        // the run before the dimensions: the wide-flange 400s, not the narrow ones
        QTest::newRow("run") << 5 << u("HW400")
                             << QStringList{u("H_400×400×13×21"), u("H_400×408×21×21")};
        QTest::newRow("run in lower case") << 5 << u("hn400×2") << QStringList{u("H_400×200×8×13")};
        QTest::newRow("no run for I-beams") << 4 << u("HW") << QStringList{};
    }
    void searchKeepsTheMatchingSizeNames() {
        QFETCH(int, family);
        QFETCH(QString, search);
        QFETCH(QStringList, names);
        openOn(family);
        type(tableControls(table()).Edit_search, search);
        QCOMPARE(columnTexts(u("型号")), names);
        type(tableControls(table()).Edit_search, QString());
        const int sizes[] = {0, 71, 114, 41, 45, 67};
        QCOMPARE(shown()->rowCount(), sizes[family]);
    }

    void requirementHidesRowsAndMarksTheLightest() {
        openOn(4);
        chooseItem(tableControls(table()).CB_unit, 1);
        QVERIFY(headers().contains(u("Wx_(cm^3)")));
        QCOMPARE(cell(0, u("Wx_(cm^3)")), u("49.02"));
        QCOMPARE(tip(0, u("Wx_(cm^3)")), u("4.9016761E+01"));

        type(tableControls(table()).Edit_require, u("Wx>=500"));
        const QStringList wx = columnTexts(u("Wx_(cm^3)"));
        QCOMPARE(wx.size(), 30);
        for (const QString& v : wx) {
            QVERIFY2(v.toDouble() >= 500, qPrintable(v));
        }
        QCOMPARE(markedRows(), QStringList{u("I280a_280×122×8.5")});
        QCOMPARE(selectedName(), u("I280a_280×122×8.5"));
        QCOMPARE(tableControls(table()).L_require->text(),
                 u("满足条件：30 个；最轻：I280a_280×122×8.5"));

        // a second condition, and the search narrowing what is shown
        type(tableControls(table()).Edit_require, u("Wx>=500 iy>=2.6"));
        QCOMPARE(markedRows(), QStringList{u("I320a_320×130×9.5")});
        type(tableControls(table()).Edit_search, u("c_"));
        QCOMPARE(markedRows(), QStringList{u("I400c_400×146×14.5")});
        QCOMPARE(selectedName(), u("I400c_400×146×14.5"));
        type(tableControls(table()).Edit_search, QString());

        type(tableControls(table()).Edit_require, u("Wx>=1e9"));
        QCOMPARE(shown()->rowCount(), 0);
        QCOMPARE(tableControls(table()).L_require->text(), u("没有满足全部条件的型号"));

        // a dimension, and blanks around the comparison
        type(tableControls(table()).Edit_require, QString());
        QStringList meeting;
        for (int r = 0; r < shown()->rowCount(); ++r) {
            if (cell(r, u("Wx_(cm^3)")).toDouble() >= 500 &&
                cell(r, u("h_(mm)")).toDouble() <= 300) {
                meeting << cell(r, u("型号"));
            }
        }
        QVERIFY(!meeting.isEmpty() && meeting.size() < wx.size());
        type(tableControls(table()).Edit_require, u("Wx >= 500  h <= 300"));
        QCOMPARE(columnTexts(u("型号")), meeting);
        QCOMPARE(markedRows(), QStringList{u("I280a_280×122×8.5")});

        // a fault names the word and hides nothing
        type(tableControls(table()).Edit_require, u("Wx>=500 Iu>=3"));
        QCOMPARE(shown()->rowCount(), 45);
        QVERIFY(markedRows().isEmpty());
        QVERIFY2(tableControls(table()).L_require->text().startsWith(
                     u("条件「Iu>=3」中的「Iu」不是本表的列名；可用：A S G h b d t r 截面积")),
                 qPrintable(tableControls(table()).L_require->text()));
        type(tableControls(table()).Edit_require, u("Wx>=1e400"));
        QCOMPARE(shown()->rowCount(), 45);
        QCOMPARE(tableControls(table()).L_require->text(),
                 u("条件「Wx>=1e400」中的「1e400」超出了实数的范围"));

        type(tableControls(table()).Edit_require, QString());
        QCOMPARE(shown()->rowCount(), 45);
        QVERIFY(markedRows().isEmpty());
        QCOMPARE(tableControls(table()).L_require->text(), QString());
    }

    void modelAndFilterKeepTheirContractsThroughEveryChange() {
        openOn(1);
        auto* filter = qobject_cast<QAbstractProxyModel*>(shown());
        QVERIFY(filter && filter->sourceModel());
        // Both watch every signal from here on and fail the test on a broken promise: rows
        // announced and not there, an index of a row that went, a parent that is not one.
        const QAbstractItemModelTester filterTester(
            filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QAbstractItemModelTester modelTester(
            filter->sourceModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int family = 0; family < tableControls(table()).CB_family->count(); ++family) {
            GESTURE(chooseItem(tableControls(table()).CB_family, family));
            QVERIFY(shown()->rowCount() > 0);
            GESTURE(chooseItem(tableControls(table()).CB_unit,
                               1 - tableControls(table()).CB_unit->currentIndex()));
            GESTURE(clickHeader(headers().at(2)));
            GESTURE(type(tableControls(table()).Edit_search, u("1")));
            const int found = shown()->rowCount();
            GESTURE(type(tableControls(table()).Edit_require, u("A>=10")));
            QVERIFY(shown()->rowCount() <= found);
            GESTURE(type(tableControls(table()).Edit_search, u("H_")));
            GESTURE(type(tableControls(table()).Edit_require, u("A>=1e9")));
            QCOMPARE(shown()->rowCount(), 0);
            GESTURE(type(tableControls(table()).Edit_require, u("Iu>=3")));
            GESTURE(type(tableControls(table()).Edit_search, QString()));
            GESTURE(type(tableControls(table()).Edit_require, QString()));
            GESTURE(chooseRadio(form1().RG_angle, 1 - form1().RG_angle->itemIndex()));
            QCOMPARE(shown()->rowCount(), filter->sourceModel()->rowCount());
        }
    }

    // A long word in a field (a condition or a search of thousands of letters, quoted back in
    // the fault beside it) is broken or cut by the note; it never widens the window.
    void aLongWordInTheFieldsLeavesTheWindowItsWidth() {
        openOn(4);
        const int width = table()->width();
        const QString word(5000, QLatin1Char('Q'));
        GESTURE(type(tableControls(table()).Edit_require, word));
        QVERIFY(!tableControls(table()).L_require->text().isEmpty());
        QApplication::processEvents();
        QCOMPARE(table()->width(), width);
        QVERIFY2(table()->minimumSizeHint().width() < 1000,
                 qPrintable(QString::number(table()->minimumSizeHint().width())));
        GESTURE(type(tableControls(table()).Edit_require, QString()));
        GESTURE(type(tableControls(table()).Edit_search, word));
        QApplication::processEvents();
        QCOMPARE(table()->width(), width);
        QVERIFY2(table()->minimumSizeHint().width() < 1000,
                 qPrintable(QString::number(table()->minimumSizeHint().width())));
    }

    void aRequirementStandsWhileTheFamilyChanges() {
        openOn(1);
        const int families = tableControls(table()).CB_family->count();
        for (int from = 0; from < families; ++from) {
            for (int to = 0; to < families; ++to) {
                if (from == to) {
                    continue;
                }
                GESTURE(chooseItem(tableControls(table()).CB_family, from));
                // A condition on a column far to the right, then a family with other columns.
                GESTURE(type(tableControls(table()).Edit_require, u("iy>=15.37")));
                GESTURE(chooseItem(tableControls(table()).CB_family, to));
                QCOMPARE(tableControls(table()).CB_family->currentIndex(), to);
                // The requirement is read again against the new family's columns: it keeps
                // the sizes that meet it, or names the column the family lacks and hides none.
                QCOMPARE(tableControls(table()).Edit_require->text(), u("iy>=15.37"));
                const int iy = column(u("iy_(mm)"));
                const QAbstractItemModel* all =
                    qobject_cast<QAbstractProxyModel*>(shown())->sourceModel();
                int meeting = 0;
                for (int r = 0; r < all->rowCount(); ++r) {
                    meeting += iy >= 0 && all->index(r, iy).data().toString().toDouble() >= 15.37;
                }
                if (iy < 0) {
                    QVERIFY2(tableControls(table()).L_require->text().startsWith(
                                 u("条件「iy>=15.37」中的「iy」")),
                             qPrintable(tableControls(table()).L_require->text()));
                    QCOMPARE(shown()->rowCount(), all->rowCount());
                } else {
                    QCOMPARE(shown()->rowCount(), meeting);
                }
                GESTURE(type(tableControls(table()).Edit_require, QString()));
            }
        }
    }

    void angleUnitFollowsTheMainWindow() {
        openOn(1);
        QCOMPARE(headers().last(), u("主轴转角_(deg)"));
        QCOMPARE(tip(0, u("主轴转角_(deg)")), u("2.1403575E+01"));
        chooseRadio(form1().RG_angle, 1);
        QCOMPARE(headers().last(), u("主轴转角_(rad)"));
        QCOMPARE(tip(0, u("主轴转角_(rad)")), u("3.7356286E-01"));
        const QString radians = cell(0, u("主轴转角_(rad)"));
        QVERIFY2(!radians.contains(u'E') && qAbs(radians.toDouble() - 0.37356286) < 5e-5,
                 qPrintable(radians));
    }

    void angleUnitSetThroughItsOwnerReachesTheTable() {
        Form1->angleUnit().set(1);
        openOn(1);
        QCOMPARE(headers().last(), u("主轴转角_(rad)"));
        const double radians = tip(0, u("主轴转角_(rad)")).toDouble();
        Form1->angleUnit().set(0);
        QCOMPARE(headers().last(), u("主轴转角_(deg)"));
        QCOMPARE(form1().RG_angle->itemIndex(), 0);
        const double degrees = tip(0, u("主轴转角_(deg)")).toDouble();
        QVERIFY2(radians > 0 && qAbs(degrees - radians * 180 / M_PI) < 1e-6 * degrees,
                 qPrintable(QStringLiteral("%1 rad, %2 deg").arg(radians).arg(degrees)));
    }

    void copyPutsTheSelectedRowsWithTheHeaderOnTheClipboard() {
        openOn(4);
        clickHeader(u("理论重量_(kg/m)"));
        clickHeader(u("理论重量_(kg/m)"));
        clickRow(0);
        clickRow(1, Qt::ShiftModifier);
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(tableControls(table()).TV_sizes, QKeySequence::Copy);
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.size(), 4); // header, two rows, and the end of the last line
        QVERIFY(lines[0].startsWith(
            u("型号\th_(mm)\tb_(mm)\td_(mm)\tt_(mm)\tr_(mm)\t截面积_(mm^2)\t")));
        QCOMPARE(lines[0].count(u'\t'), 16);
        // heaviest first, as the view shows them, with every digit of the property list
        QVERIFY(lines[1].startsWith(u("I630c_630×180×17\t630\t180\t17\t22\t15\t")));
        QVERIFY(lines[2].startsWith(u("I630b_630×178×15\t630\t178\t15\t22\t15\t")));
        const QStringList fields = lines[1].split(u'\t');
        for (int c = column(u("截面积_(mm^2)")); c < fields.size(); ++c) {
            QCOMPARE(fields[c], tip(0, headers()[c]));
            QVERIFY2(fields[c].contains(u("E+")), qPrintable(fields[c]));
        }
        QCOMPARE(lines[3], QString());
    }

    void exportWritesTheShownRowsAsUtf8WithAByteOrderMark() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        openOn(3);
        type(tableControls(table()).Edit_search, u("[400"));
        const QString path = dir.filePath(QStringLiteral("channels.csv"));
        exportThroughDialog(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[0].startsWith(u("型号,h_(mm),b_(mm),d_(mm),t_(mm),截面积_(mm^2),")));
        QVERIFY(lines[1].startsWith(u("[400a_400×100×10.5,400,100,10.5,18,")));
        QVERIFY(lines[3].startsWith(u("[400c_400×104×14.5,")));
        QCOMPARE(lines[4], QString());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u("channels.csv")});
    }

    void exportToAReadOnlyDirectoryShowsAMessageAndKeepsTheFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("kept.csv"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an earlier export\n");
        }
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        openOn(4);
        {
            const WithoutPermissionOverride asAUser; // root would write there all the same
            exportThroughDialog(path);
        }
        const QString report = takeReport();
        QVERIFY2(report.startsWith(u("导出CSV|无法写入文件“") + QDir::toNativeSeparators(path)),
                 qPrintable(report));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("an earlier export\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u("kept.csv")});
    }

    void exportOntoAFullDiskLeavesNoEmptyFileKeepsTheOldOneAndSaysWhy_data() {
        QTest::addColumn<bool>("replacing");
        QTest::newRow("a new file") << false;
        QTest::newRow("an existing file, the replace confirmed") << true;
    }

    // Every page of the disk taken, the whole table of H-beams (13 kB, under the writer's
    // buffer) exported onto it.
    void exportOntoAFullDiskLeavesNoEmptyFileKeepsTheOldOneAndSaysWhy() {
        QFETCH(bool, replacing);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const FullFileSystem disk(dir.filePath(QStringLiteral("small")));
        if (!disk.mounted()) {
            QSKIP(qPrintable(disk.why()));
        }
        const QString path = dir.filePath(QStringLiteral("small/H型钢.csv"));
        if (replacing) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QCOMPARE(old.write("OLD CONTENT"), qint64(11));
        }
        QVERIFY(disk.fill());
        openOn(5);
        QCOMPARE(tableControls(table()).CB_family->currentText(), u("H型钢"));
        exportThroughDialog(path);
        const QString report = takeReport();
        QVERIFY2(report.startsWith(u("导出CSV|无法写入文件“") + QDir::toNativeSeparators(path) +
                                   u("”：设备上没有剩余空间\n")),
                 qPrintable(report));
        QVERIFY2(report.endsWith(replacing ? u("原有的同名文件保持不变。") : u("没有建立该文件。")),
                 qPrintable(report));
        if (replacing) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("OLD CONTENT"));
            QCOMPARE(disk.files(), QStringList{u("H型钢.csv")});
        } else {
            QCOMPARE(disk.files(), QStringList());
        }

        // With room again the same export writes the whole table.
        disk.free();
        exportThroughDialog(path);
        QVERIFY(openReports().isEmpty());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY2(bytes.size() > 13000, qPrintable(QString::number(bytes.size())));
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count("\r\n"), shown()->rowCount() + 1);
    }

    // Both exports open in the folder the last one wrote to, while it is there, else at home.
    void bothExportsOpenInTheLastFolderUsedElseTheHomeDirectory() {
        const auto openedIn = [](QWidget* window, auto open) {
            open();
            auto* dialog = window->findChild<QFileDialog*>();
            if (!dialog || !dialog->isVisible()) {
                return QStringLiteral("<no dialog>");
            }
            const QString folder = dialog->directory().absolutePath();
            QTest::keyClick(dialog, Qt::Key_Escape);
            QApplication::processEvents(); // the dialog deletes itself once closed
            return folder;
        };
        const auto historyExport = [] {
            openHistoryMenu();
            historyCommand(Qt::Key_X);
        };
        const auto tableExport = [] { click(tableControls(table()).B_export); };
        evaluate(QStringLiteral("1+1"));
        const QString home = QDir::homePath();
        QCOMPARE(openedIn(Form1, historyExport), home);
        openOn(3);
        QCOMPARE(openedIn(table(), tableExport), home);

        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(first.isValid() && second.isValid());
        exportThroughDialog(first.filePath(QStringLiteral("channels.csv")));
        QVERIFY(QFile::exists(first.filePath(QStringLiteral("channels.csv"))));
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QCOMPARE(openedIn(Form1, historyExport), first.path());

        // a history export elsewhere, then the table's opens there
        historyExport();
        auto* dialog = Form1->findChild<QFileDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(second.filePath(QStringLiteral("history.txt")));
        QTest::keySequence(name, QKeySequence::Paste);
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY(QFile::exists(second.filePath(QStringLiteral("history.txt"))));
        openOn(3);
        QCOMPARE(openedIn(table(), tableExport), second.path());

        // a folder that is gone gives the home directory again
        QVERIFY(second.remove());
        QCOMPARE(openedIn(table(), tableExport), home);
    }

    void doubleClickOrEnterChoosesTheSizeInTheMainWindow() {
        defineSection(2, 0);
        const QStringList dialog = dialogLines();
        openOn(2);
        type(tableControls(table()).Edit_search, u("L10_"));
        QCOMPARE(shown()->rowCount(), 8);
        doubleClickRow(2);
        QCOMPARE(form1().CB_type->currentIndex(), 2);
        QCOMPARE(form1().CB_spec->currentText(), u("L10_100×8"));
        // the open dialog shows the size chosen, as "查看" shows it
        const QStringList chosen = dialogLines();
        QVERIFY(chosen != dialog);
        QCOMPARE(form3().E_para1->text(), cell(2, u("b_(mm)")));
        QCOMPARE(form3().E_para2->text(), cell(2, u("d_(mm)")));
        click(form1().B_def);
        QCOMPARE(dialogLines(), chosen);

        // a closed dialog stays closed
        click(form3().B_close);
        table()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(table()));
        doubleClickRow(3);
        QCOMPARE(form1().CB_spec->currentText(), cell(3, u("型号")));
        QVERIFY(!Form3->isVisible());

        // another family chosen in the table, a row taken with Enter
        chooseItem(tableControls(table()).CB_family, 4);
        type(tableControls(table()).Edit_search, QString());
        QCOMPARE(tableControls(table()).CB_family->currentText(), u("H型钢"));
        clickRow(21);
        QTest::keyClick(tableControls(table()).TV_sizes, Qt::Key_Return);
        QCOMPARE(form1().CB_type->currentText(), u("H型钢"));
        QCOMPARE(form1().CB_spec->currentText(), u("H_148×100×6×9"));
        QCOMPARE(form1().CB_spec->count(), 67);
        QCOMPARE(form1().B_def->text(), u("查看"));
        click(form1().B_def);
        QCOMPARE(dialogLines().size(), 17);
        QCOMPARE(dialogLines().value(6).section(u("："), 1), tip(21, u("Ix_(mm^4)")));
    }

    void escapeClosesTheTableAndTheSectionDialog() {
        defineSection(4, 3);
        openOn(4);
        type(tableControls(table()).Edit_search, u("25"));
        QTest::keyClick(tableControls(table()).Edit_search, Qt::Key_Escape);
        QVERIFY(!table()->isVisible());
        QVERIFY(Form3->isVisible());
        Form3->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        QTest::keyClick(form3().LB_dat, Qt::Key_Escape);
        QVERIFY(!Form3->isVisible());
        QVERIFY(Form1->isVisible());
        // opened again, it stands where it was left
        openOn(4);
        QCOMPARE(tableControls(table()).Edit_search->text(), u("25"));
        clickRow(0);
        QTest::keyClick(tableControls(table()).TV_sizes, Qt::Key_Escape);
        QVERIFY(!table()->isVisible());
    }

    // Each property reads in fixed notation as the printed tables print it, with the digits
    // that tell the sizes apart; its tip holds the digits of the section dialog's list.
    void cellsReadAsPrintedAndTipsHoldTheListsDigits() {
        openOn(4);
        const int i20a = rowOf(u("I200a_200×100×7"));
        QVERIFY(i20a >= 0);
        chooseItem(tableControls(table()).CB_unit, 1);
        QCOMPARE(cell(i20a, u("截面积_(cm^2)")), u("35.55")); // GB/T 706: 35.55 cm²
        QCOMPARE(cell(i20a, u("表面积_(m^2/m)")), u("0.742"));
        QCOMPARE(cell(i20a, u("h_(mm)")), u("200"));
        for (const QString& header : headers().mid(column(u("截面积_(cm^2)")))) {
            const QString text = cell(i20a, header);
            QVERIFY2(!text.contains(u'E') && text.toDouble() > 0, qPrintable(text));
            QVERIFY2(qAbs(text.toDouble() - tip(i20a, header).toDouble()) <=
                         tip(i20a, header).toDouble() * 1e-3,
                     qPrintable(header + u(" ") + text));
        }

        // in millimetres the tips are the dialog's lines for the size, line by line
        chooseItem(tableControls(table()).CB_unit, 0);
        chooseItem(form1().CB_type, 4);
        chooseItem(form1().CB_spec, i20a);
        click(form1().B_def);
        const QStringList lines = dialogLines();
        int compared = 0;
        for (const QString& line : lines) {
            const QString header = line.section(u("："), 0, 0).trimmed();
            if (line.isEmpty() || column(header) < 0) {
                continue;
            }
            QCOMPARE(tip(i20a, header), line.section(u("："), 1));
            QVERIFY(cell(i20a, header) != tip(i20a, header));
            ++compared;
        }
        // all but Sx and Ix/Sx, which the dialog does not list
        QCOMPARE(compared, headers().size() - column(u("截面积_(mm^2)")) - 2);
    }

    // The size names stay at the left while the 23 columns of the angles scroll sideways; the
    // names there are the rows' own, and a click, a double-click or a header click there acts
    // on the table.
    void sizeNamesStayInViewWhileScrollingSideways() {
        openOn(1);
        QTableView* view = tableControls(table()).TV_sizes;
        QTableView* names = frozen();
        QVERIFY(names && names->isVisible());
        QScrollBar* sideways = view->horizontalScrollBar();
        QVERIFY(sideways->maximum() > 0);
        // the first dimension stands right of the names, not under them
        QCOMPARE(sideways->value(), 0);
        // where the names stand in the table's rows
        const auto namesAt = [&] {
            return view->viewport()->mapFromGlobal(names->viewport()->mapToGlobal(QPoint(0, 0)));
        };
        const QPoint namesLeft = namesAt();
        QVERIFY(qAbs(namesLeft.x()) <= 1);
        QVERIFY(view->columnViewportPosition(1) >= namesLeft.x() + names->viewport()->width());

        sideways->setValue(sideways->maximum());
        QApplication::processEvents();
        QVERIFY(view->columnAt(0) < 0 || view->columnViewportPosition(0) < 0);
        QVERIFY(names->isVisible());
        QCOMPARE(namesAt(), namesLeft);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        QApplication::processEvents();
        const QPoint inside(names->columnWidth(0) / 2, names->rowHeight(0) / 2);
        const QModelIndex top = names->indexAt(inside);
        QCOMPARE(top.row(), view->rowAt(inside.y()));
        QVERIFY(top.row() > 0);
        QCOMPARE(top.column(), 0);
        QCOMPARE(top.data().toString(), cell(top.row(), u("型号")));
        QCOMPARE(names->viewport()->width(), view->columnWidth(0));

        // a click on a name selects its row and takes the keys to the table, a double-click
        // chooses it
        tableControls(table()).Edit_search->setFocus();
        const QModelIndex last = shown()->index(shown()->rowCount() - 1, 0);
        const QPoint at = names->visualRect(last).center();
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(selectedName(), cell(last.row(), u("型号")));
        QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
        QVERIFY(view->hasFocus());
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(selectedName(), cell(last.row() - 1, u("型号")));
        QTest::keyClick(view, Qt::Key_Down);
        QTest::mouseDClick(names->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(names->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(form1().CB_spec->currentText(), cell(last.row(), u("型号")));

        // the header of the names sorts the table by them
        const QStringList before = columnTexts(u("型号"));
        QHeaderView* header = names->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionSize(0) / 2, header->height() / 2));
        QStringList reversed = before;
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(columnTexts(u("型号")), reversed);
        QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), 0);

        // walking left with the keys brings the first dimension back beside the names
        view->setFocus();
        for (int c = 0; c < shown()->columnCount(); ++c) {
            QTest::keyClick(view, Qt::Key_Left);
        }
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(view->currentIndex().column(), 1);
        QVERIFY(view->columnViewportPosition(1) >= namesLeft.x() + names->viewport()->width());
    }

    // Ctrl+B in the table asks for a beam sized from the family shown, as "梁选型…" does.
    void ctrlBAsksForABeamOfTheFamilyShown() {
        openOn(4);
        QSignalSpy asked(table(), &SectionTableWindow::beamSizingRequested);
        press(tableControls(table()).TV_sizes, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).at(0).value<engcalc::SectionFamily>(), engcalc::SectionFamily::IBeam);
        table()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(table()));
        chooseItem(tableControls(table()).CB_family, 4);
        press(tableControls(table()).Edit_search, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(1).at(0).value<engcalc::SectionFamily>(), engcalc::SectionFamily::HBeam);
    }

    // A row made higher in the table by dragging its edge is as high beside it in the column
    // of names, so the names stay level with their rows.
    void theFrozenNamesTakeTheRowHeightsOfTheTable() {
        QStandardItemModel model(4, 6);
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = 0; c < model.columnCount(); ++c) {
                model.setItem(r, c, new QStandardItem(QStringLiteral("%1/%2").arg(r).arg(c)));
            }
        }
        engcalc::FrozenColumnTableView view;
        view.setModel(&model);
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTableView* names = view.frozenView();
        QHeaderView* rows = view.verticalHeader();
        const int before = view.rowHeight(1);
        QCOMPARE(names->rowHeight(1), before);
        // the lower edge of row 1 in the row header, dragged 25 pixels down
        const QPoint edge(rows->width() / 2, rows->sectionViewportPosition(1) + before - 1);
        QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, edge);
        QTest::mouseMove(rows->viewport(), edge + QPoint(0, 12));
        QTest::mouseMove(rows->viewport(), edge + QPoint(0, 25));
        QTest::mouseRelease(rows->viewport(), Qt::LeftButton, {}, edge + QPoint(0, 25));
        QVERIFY2(view.rowHeight(1) > before, qPrintable(QString::number(view.rowHeight(1))));
        QCOMPARE(names->rowHeight(1), view.rowHeight(1));
        QCOMPARE(names->rowViewportPosition(2), view.rowViewportPosition(2));
        const QModelIndex third = model.index(2, 0);
        QCOMPARE(names->visualRect(third).top(), view.visualRect(third).top());
    }

    // A search or a requirement that leaves no size says so in the table.
    void nothingMatchingSaysSo() {
        openOn(3);
        auto* note = tableControls(table()).TV_sizes->findChild<QLabel*>();
        QVERIFY(note);
        QVERIFY(!note->isVisible());
        type(tableControls(table()).Edit_search, u("H_"));
        QCOMPARE(shown()->rowCount(), 0);
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), u("没有符合「H_」的型号"));
        type(tableControls(table()).Edit_search, QString());
        QVERIFY(!note->isVisible());
        type(tableControls(table()).Edit_require, u("Wx>=1e9"));
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), u("没有满足全部条件的型号"));
        type(tableControls(table()).Edit_search, u("[4"));
        QCOMPARE(note->text(), u("没有符合「[4」且满足全部条件的型号"));
        type(tableControls(table()).Edit_require, u("Wx>=1"));
        QVERIFY(!note->isVisible());
        QVERIFY(shown()->rowCount() > 0);

        // a search that holds no size is what leaves none, though every size meets the
        // requirement: both notes say so
        type(tableControls(table()).Edit_search, u("H_"));
        QCOMPARE(shown()->rowCount(), 0);
        QCOMPARE(note->text(), u("没有符合「H_」的型号"));
        QCOMPARE(tableControls(table()).L_require->text(), u("没有符合「H_」的型号"));
        type(tableControls(table()).Edit_require, u("Wx>=1e9"));
        QCOMPARE(note->text(), u("没有符合「H_」的型号"));
        type(tableControls(table()).Edit_search, u("[4"));
        QCOMPARE(tableControls(table()).L_require->text(), u("没有符合「[4」且满足全部条件的型号"));
    }

    // The requirement is written in the units of the headers: switching the unit rewrites its
    // numbers, so it asks for the same sizes and reads as it is meant.
    void requirementFollowsTheUnit() {
        openOn(4);
        QLineEdit* require = tableControls(table()).Edit_require;
        chooseItem(tableControls(table()).CB_unit, 1);
        type(require, u("Wx>=500 iy>=2.6"));
        QCOMPARE(shown()->rowCount(), 21);
        QCOMPARE(markedRows(), QStringList{u("I320a_320×130×9.5")});
        const QStringList meeting = columnTexts(u("型号"));

        chooseItem(tableControls(table()).CB_unit, 0);
        QVERIFY(headers().contains(u("Wx_(mm^3)")));
        QCOMPARE(require->text(), u("Wx>=500000 iy>=26"));
        QCOMPARE(columnTexts(u("型号")), meeting);
        QCOMPARE(markedRows(), QStringList{u("I320a_320×130×9.5")});
        QCOMPARE(tableControls(table()).L_require->text(),
                 u("满足条件：21 个；最轻：I320a_320×130×9.5"));

        chooseItem(tableControls(table()).CB_unit, 1);
        QCOMPARE(require->text(), u("Wx>=500 iy>=2.6"));
        QCOMPARE(columnTexts(u("型号")), meeting);

        // a condition with a fault stays as typed, and its note stays through a change of the
        // unit or of the search
        type(require, u("Wx>=500 Wz>=1"));
        const QString fault = tableControls(table()).L_require->text();
        QVERIFY2(fault.startsWith(u("条件「Wz>=1」")), qPrintable(fault));
        chooseItem(tableControls(table()).CB_unit, 0);
        QCOMPARE(require->text(), u("Wx>=500000 Wz>=1"));
        QCOMPARE(tableControls(table()).L_require->text(), fault);
        type(tableControls(table()).Edit_search, u("I2"));
        QCOMPARE(tableControls(table()).L_require->text(), fault);
    }

    void writesScreenshotsInLightAndDarkPalettes() {
        openOn(4);
        chooseItem(tableControls(table()).CB_unit, 1);
        type(tableControls(table()).Edit_require, u("Wx>=500 iy>=2.6"));
        const QString dir = QStringLiteral(ENGCALC_SCREENSHOT_DIR);
        // The lightest size that meets the requirement is drawn chosen, in either palette.
        QCOMPARE(selectedName(), u("I320a_320×130×9.5"));
        const auto lightestDrawnChosen = [&] {
            QTableView* view = tableControls(table()).TV_sizes;
            const QRect row = view->visualRect(shown()->index(view->currentIndex().row(), 1));
            const QRect across(0, row.y(), view->viewport()->width(), row.height());
            return picture::lacksColour(
                picture::of(table()), across.translated(view->viewport()->mapTo(table(), QPoint())),
                view->palette().color(QPalette::Highlight));
        };
        QVERIFY(table()->grab().save(dir + "/section_table.png"));
        QCOMPARE(lightestDrawnChosen(), QString());
        const QPalette light = QApplication::palette();
        QApplication::setPalette(gnomeDarkPalette());
        QApplication::processEvents();
        QVERIFY(table()->grab().save(dir + "/section_table_dark.png"));
        QCOMPARE(lightestDrawnChosen(), QString());
        QApplication::setPalette(light);
        QApplication::processEvents();
        type(tableControls(table()).Edit_require, u("Wx>=500 Iu>=3"));
        QVERIFY(table()->grab().save(dir + "/section_table_fault.png"));
        // The fault is written out where the requirement's note stands.
        const QImage fault = picture::of(table());
        QCOMPARE(picture::blankIn(fault,
                                  QRect(tableControls(table()).L_require->mapTo(table(), QPoint()),
                                        tableControls(table()).L_require->size())),
                 QString());
        type(tableControls(table()).Edit_require, QString());

        // an I-beam and an angle in cm, as the printed tables show them; the angle scrolled
        // sideways to its moments, moduli and radii, its name still in view
        const auto shoot = [&](const QString& name, const QString& file, const QString& from) {
            const int row = rowOf(name);
            QVERIFY(row >= 0);
            clickRow(row);
            QTableView* view = tableControls(table()).TV_sizes;
            view->horizontalScrollBar()->setValue(view->columnViewportPosition(column(from)) +
                                                  view->horizontalScrollBar()->value() -
                                                  frozen()->width());
            QApplication::processEvents();
            QVERIFY(table()->grab().save(dir + "/" + file + ".png"));
            QApplication::setPalette(gnomeDarkPalette());
            QApplication::processEvents();
            QVERIFY(table()->grab().save(dir + "/" + file + "_dark.png"));
            QApplication::setPalette(light);
            QApplication::processEvents();
        };
        shoot(u("I200a_200×100×7"), QStringLiteral("section_table_ibeam_cm"), u("截面积_(cm^2)"));
        chooseItem(tableControls(table()).CB_family, 1);
        QCOMPARE(tableControls(table()).CB_unit->currentText(), QStringLiteral("cm"));
        shoot(u("L5_50×5"), QStringLiteral("section_table_angle_cm"), u("截面积_(cm^2)"));
        shoot(u("L5_50×5"), QStringLiteral("section_table_angle_cm_sideways"), u("Ix_(cm^4)"));
        type(tableControls(table()).Edit_search, u("L5_5"));
        type(tableControls(table()).Edit_search, u("L5_5x9"));
        QVERIFY(table()->grab().save(dir + "/section_table_nothing.png"));

        // the wide-flange run of the H-beams, scrolled to Sx, Ix/Sx and the run
        type(tableControls(table()).Edit_search, QString());
        chooseItem(tableControls(table()).CB_family, 4);
        type(tableControls(table()).Edit_search, u("HW"));
        QCOMPARE(shown()->rowCount(), 21);
        QCOMPARE(columnTexts(u("系列")), QStringList(21, u("HW")));
        shoot(u("H_400×400×13×21"), QStringLiteral("section_table_hbeam_run"), u("ix_(cm)"));
    }
};

QTEST_MAIN(SectionTableWindowTest)
#include "section_table_window_test.moc"
