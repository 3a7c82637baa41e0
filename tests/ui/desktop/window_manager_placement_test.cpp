// The windows' places under a real window manager (openbox on Xvfb, see with-window-manager),
// which frames the windows and would place a window itself: where a kept window reopens, where
// a side window opens, how a window kept on a larger screen reopens on a small one. Run with
// the names of the test functions its screen is for (CMakeLists.txt).

#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "beam_sizing_window.h"
#include "formula_form_window.h"
#include "section_table_window.h"
#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

#include <xcb/xcb.h>

namespace {

QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A window's outer rectangle on the screen as the X server has it: the window manager's frame
// around the client where it has reparented it, else the client itself. Qt learns the frame
// only from a configure event after the reparenting, and on a busy server none may come: the
// test reads what the user sees.
QRect shownFrame(const QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window->windowHandle()) {
        return window->frameGeometry();
    }
    xcb_connection_t* connection = x11->connection();
    auto outer = static_cast<xcb_window_t>(window->winId());
    for (;;) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, outer), nullptr);
        if (!tree) {
            return window->frameGeometry();
        }
        const xcb_window_t parent = tree->parent;
        const xcb_window_t root = tree->root;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE) {
            break;
        }
        outer = parent;
    }
    xcb_get_geometry_reply_t* g =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, outer), nullptr);
    if (!g) {
        return window->frameGeometry();
    }
    const QRect shown(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    std::free(g);
    return shown;
}

// What QWidget::saveGeometry writes for a window left in its normal state, as the program
// writes it into its options file.
QByteArray savedGeometry(const QRect& frame, const QRect& client, int screenWidth) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    out << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << frame << client << qint32(0)
        << quint8(0) << quint8(0) << qint32(screenWidth) << client;
    return bytes;
}

// A window and the gesture that opens it.
enum class Side { SectionDialog, SectionTable, BeamSizing, FormulaForm };

} // namespace

Q_DECLARE_METATYPE(Side)

class WindowManagerPlacementTest : public WindowFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString historyPath_;
    QString settingsPath_;

    static QWidget* sideWindow(Side side) {
        switch (side) {
        case Side::SectionDialog:
            return Form3;
        case Side::SectionTable:
            return topLevel<engcalc::SectionTableWindow>();
        case Side::BeamSizing:
            return topLevel<engcalc::BeamSizingWindow>();
        case Side::FormulaForm:
            return topLevel<engcalc::FormulaFormWindow>();
        }
        return nullptr;
    }

    // The window opened as a user opens it, shown and framed by the window manager.
    static void open(Side side) {
        switch (side) {
        case Side::SectionDialog:
            chooseSection(3, 2);
            click(form1().B_def);
            break;
        case Side::SectionTable:
            click(form1().B_table);
            break;
        case Side::BeamSizing:
            press(form1().Edit_exp, Qt::Key_B, Qt::ControlModifier);
            break;
        case Side::FormulaForm:
            chooseItem(form1().CB_fn_sel, 1);
            chooseItem(form1().CB_rev, 0);
            rightClick(form1().CB_rev, form1().CB_rev->rect().center());
            if (auto* menu = QApplication::activePopupWidget()) {
                QTest::keyClick(menu, Qt::Key_F);
            }
            break;
        }
        QWidget* window = sideWindow(side);
        QVERIFY2(window && window->isVisible(), "the window did not open");
        GESTURE(framed(window));
    }

    // Waits until the window manager has framed the window and the window has taken its place:
    // its frame has stood still for half a second. On a loaded machine the window manager may
    // answer a move only after a fixed wait is over, and the place read then is not the one
    // the user sees.
    static void framed(QWidget* window) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY2_WITH_TIMEOUT(shownFrame(window).size() != window->size(),
                                  "no frame from the window manager", 15'000);
        QElapsedTimer waited;
        waited.start();
        QRect frame = shownFrame(window);
        constexpr int K_still_ms = 500;
        constexpr qint64 K_longest_ms = 10'000;
        while (waited.elapsed() < K_longest_ms) {
            QTest::qWait(K_still_ms);
            if (shownFrame(window) == frame) {
                return;
            }
            frame = shownFrame(window);
        }
        QFAIL("the window kept moving for 10 s");
    }

    static QString described(const QRect& r) {
        return QStringLiteral("%1, %2 (%3 x %4)")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    }

    // Drags the window by its title bar until its frame's top-left corner is at `to`, with the
    // pointer as a user would.
    static void dragByTitleBar(QWidget* window, const QPoint& to) {
        const QRect frame = shownFrame(window);
        const QRect client = window->geometry();
        const QPoint grip(frame.left() + 40, (frame.top() + client.top()) / 2);
        const QPoint drop = grip + (to - frame.topLeft());
        const auto xdotool = [](const QStringList& arguments) {
            return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
        };
        QVERIFY(xdotool({"mousemove", "--sync", QString::number(grip.x()),
                         QString::number(grip.y()), "mousedown", "1"}));
        // Two steps: the window manager starts moving once the pointer has gone some way.
        const QPoint half = grip + (drop - grip) / 2;
        QVERIFY(
            xdotool({"mousemove", "--sync", QString::number(half.x()), QString::number(half.y())}));
        QVERIFY(xdotool({"mousemove", "--sync", QString::number(drop.x()),
                         QString::number(drop.y()), "mouseup", "1"}));
        QTRY_COMPARE(shownFrame(window).topLeft(), to);
        // The program has heard of the move once its client area has moved as far.
        QTRY_COMPARE(window->geometry().topLeft(), client.topLeft() + (to - frame.topLeft()));
    }

    void startKept() {
        GESTURE(setUpKeptWindows(historyPath_, settingsPath_));
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        GESTURE(framed(Form1));
    }

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                 "no xdotool (Debian package xdotool)");
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        historyPath_ = dir_->filePath(QStringLiteral("history.txt"));
        settingsPath_ = dir_->filePath(QStringLiteral("engcalc.conf"));
        setUpWindows();
    }

    // Under a window manager the client area lies a title bar below the frame: a window put
    // back by its client area crept down by a title bar at every start.
    void a_window_reopens_with_its_frame_where_it_was_left_data() {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("the calculator") << false;
        QTest::newRow("the section dialog") << true;
    }

    void a_window_reopens_with_its_frame_where_it_was_left() {
        QFETCH(bool, dialog);
        tearDownWindows();
        GESTURE(startKept());
        if (dialog) {
            GESTURE(open(Side::SectionDialog));
        }
        QWidget* window = dialog ? static_cast<QWidget*>(Form3) : Form1;
        const QPoint left = shownFrame(window).topLeft() + QPoint(-150, 120);
        GESTURE(dragByTitleBar(window, left));
        tearDownWindows();
        for (int start = 1; start <= 3; ++start) {
            GESTURE(startKept());
            if (dialog) {
                GESTURE(open(Side::SectionDialog));
            }
            window = dialog ? static_cast<QWidget*>(Form3) : Form1;
            QVERIFY2(shownFrame(window).topLeft() == left,
                     qPrintable(QStringLiteral("start %1: the frame at %2, %3 instead of %4, %5")
                                    .arg(start)
                                    .arg(shownFrame(window).x())
                                    .arg(shownFrame(window).y())
                                    .arg(left.x())
                                    .arg(left.y())));
            tearDownWindows();
        }
        setUpWindows();
    }

    // An options file as the version before wrote it for the calculator left at its first
    // place: the frame at 392, 203, the client area one pixel and a title bar inside it.
    void an_options_file_of_the_version_before_reopens_the_frame_where_it_was() {
        tearDownWindows();
        {
            QSettings file(settingsPath_, QSettings::IniFormat);
            file.setValue(QStringLiteral("windows/Form1"),
                          savedGeometry({392, 203, 661, 454}, {393, 223, 659, 433},
                                        QGuiApplication::primaryScreen()->geometry().width()));
        }
        GESTURE(startKept());
        QCOMPARE(shownFrame(Form1).topLeft(), QPoint(392, 203));
        QCOMPARE(Form1->size(), QSize(659, 433));
    }

    void a_side_window_opens_beside_the_calculator_data() {
        QTest::addColumn<Side>("side");
        QTest::addColumn<bool>("calculatorAtTheRightEdge");
        const std::pair<const char*, Side> sides[] = {{"section dialog", Side::SectionDialog},
                                                      {"section table", Side::SectionTable},
                                                      {"beam sizing", Side::BeamSizing},
                                                      {"formula form", Side::FormulaForm}};
        for (const auto& [name, side] : sides) {
            QTest::newRow(name) << side << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, the calculator at the right edge")
                                         .arg(QString::fromUtf8(name))))
                << side << true;
        }
    }

    void a_side_window_opens_beside_the_calculator() {
        QFETCH(Side, side);
        QFETCH(bool, calculatorAtTheRightEdge);
        GESTURE(framed(Form1));
        if (calculatorAtTheRightEdge) {
            const QRect frame = shownFrame(Form1);
            GESTURE(dragByTitleBar(Form1, {availableArea().right() + 1 - frame.width(), 300}));
        }
        const QRect calculator = shownFrame(Form1);
        GESTURE(open(side));
        const QRect opened = shownFrame(sideWindow(side));
        const QString where = QStringLiteral("the window at %1, the calculator at %2")
                                  .arg(described(opened), described(calculator));
        QVERIFY2(availableArea().contains(opened), qPrintable("off the screen: " + where));
        QVERIFY2(!opened.intersects(calculator), qPrintable("over the calculator: " + where));
        QCOMPARE(shownFrame(Form1), calculator);
    }

    // On 1024 x 600 neither the dialog nor the calculator has room beside the other: the dialog
    // leaves the expression it inserts into in sight.
    void without_room_the_section_dialog_leaves_the_expression_in_sight() {
        GESTURE(framed(Form1));
        GESTURE(open(Side::SectionDialog));
        const QRect dialog = shownFrame(Form3);
        const QString where = QStringLiteral("the dialog at %1, the calculator at %2")
                                  .arg(described(dialog), described(shownFrame(Form1)));
        QVERIFY2(availableArea().contains(dialog), qPrintable("off the screen: " + where));
        const QRect expression(form1().Edit_exp->mapToGlobal(QPoint(0, 0)),
                               form1().Edit_exp->size());
        QVERIFY2(!dialog.intersects(expression), qPrintable("over the expression: " + where));
        QVERIFY2(!dialog.intersects(shownFrame(Form1).adjusted(0, 0, 0, -300)),
                 qPrintable("over the calculator's top: " + where));
    }

    // A window kept at 1200 x 900 on a 1280 x 1024 desktop and started again on 1024 x 600: it
    // shrinks to the screen's free area, with the buttons along its bottom edge in reach.
    void a_window_kept_larger_than_the_screen_reopens_inside_it_data() {
        QTest::addColumn<Side>("side");
        QTest::addColumn<QString>("name");
        QTest::newRow("beam sizing") << Side::BeamSizing << QStringLiteral("BeamSizingWindow");
        QTest::newRow("section table")
            << Side::SectionTable << QStringLiteral("SectionTableWindow");
    }

    void a_window_kept_larger_than_the_screen_reopens_inside_it() {
        QFETCH(Side, side);
        QFETCH(QString, name);
        QVERIFY2(availableArea().height() < 900, "the screen is not smaller than the kept window");
        tearDownWindows();
        {
            QSettings file(settingsPath_, QSettings::IniFormat);
            file.setValue(QStringLiteral("windows/") + name,
                          savedGeometry({40, 60, 1202, 921}, {41, 80, 1200, 900}, 1280));
        }
        GESTURE(startKept());
        GESTURE(open(side));
        QWidget* window = sideWindow(side);
        // The window manager tells the frame only after it has placed the window; the keeper
        // moves it in then, on a busy machine some time after the window shows.
        const auto frameText = [window] {
            const QRect frame = shownFrame(window);
            return QStringLiteral("the frame is %1 x %2 at %3, %4")
                .arg(frame.width())
                .arg(frame.height())
                .arg(frame.x())
                .arg(frame.y());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(availableArea().contains(shownFrame(window)),
                                  qPrintable(frameText()), 5000);
        for (const char* button : {"B_export", "B_close"}) {
            auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
            QVERIFY(b && b->isVisible());
            QVERIFY2(availableArea().contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())),
                     button);
        }
    }
};

QTEST_MAIN(WindowManagerPlacementTest)
#include "window_manager_placement_test.moc"
