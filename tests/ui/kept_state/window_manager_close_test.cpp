// The calculator program under a real window manager (openbox on Xvfb, see
// with-window-manager): closed by the window manager while a message or a file dialog is open
// over it, and started again where the user left its frame. The gestures are the pointer's and
// the keyboard's (xdotool); the windows are read and closed through the window manager's lists
// and requests.

#include <QDir>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "program_windows.h"
#include "test_files.h"

namespace {

bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QStringList at(const QPoint& p) {
    return {QString::number(p.x()), QString::number(p.y())};
}

} // namespace

class WindowManagerCloseTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString historyPath_;

    void start(QProcess& program) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_->filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_->filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ENGCALC_PROGRAM), QStringList());
        QVERIFY(program.waitForStarted());
    }

    // Waits for the main window, framed by the window manager; a program that ended before is
    // a failure, with what it wrote.
    static void mainWindowShown(QProcess& program, const ProgramWindows& windows) {
        const bool settled = QTest::qWaitFor(
            [&] {
                return (windows.shown(false).size() == 1 &&
                        windows.frameOrigin(windows.shown(false).front()) !=
                            windows.clientOrigin(windows.shown(false).front())) ||
                       program.state() != QProcess::Running;
            },
            20000);
        QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError().constData());
        QVERIFY2(settled, "no framed main window");
        // The window takes its place once the frame is known: on a busy machine that may be
        // some time after it is framed. Settled once it has stood still for half a second.
        const auto window = windows.shown(false).front();
        QPoint at = windows.clientOrigin(window);
        for (int wait = 0; wait < 20; ++wait) {
            QTest::qWait(500);
            if (windows.clientOrigin(window) == at) {
                return;
            }
            at = windows.clientOrigin(window);
        }
        QFAIL("the main window kept moving for 10 s");
    }

    // Closes the main window by the window manager; the program must end by itself, well.
    static void closedAndEnded(QProcess& program, const ProgramWindows& windows) {
        windows.closeByWindowManager(windows.shown(false).front());
        const bool ended = program.waitForFinished(10000);
        const QString left = QStringLiteral("still running with %1 window(s) and %2 owned one(s)")
                                 .arg(windows.shown(false).size())
                                 .arg(windows.shown(true).size());
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        QVERIFY2(ended, qPrintable(left));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                 "no xdotool (Debian package xdotool)");
    }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        historyPath_ = dir_->filePath(QStringLiteral("data/engcalc/history.txt"));
    }

    void closing_from_the_window_manager_ends_the_program_data() {
        QTest::addColumn<QString>("over");
        QTest::newRow("nothing over the window") << QString();
        QTest::newRow("a damaged history's message") << QStringLiteral("message");
        QTest::newRow("the export dialog of the history") << QStringLiteral("file dialog");
    }

    void closing_from_the_window_manager_ends_the_program() {
        QFETCH(QString, over);
        writeBytes(historyPath_, over == QLatin1String("message") ? QByteArray("1+1=2\n\xff\xfe\n")
                                                                  : QByteArray("1+1=2\n"));
        QProcess program; // ended when the test stops early
        start(program);
        const ProgramWindows windows(program.processId(), ProgramWindows::Listing::WindowManager);
        QVERIFY(windows.connected());
        mainWindowShown(program, windows);
        if (QTest::currentTestFailed()) {
            return;
        }
        if (over == QLatin1String("file dialog")) {
            // 导出记录(&X)… from the history list's menu, below its one line.
            const QPoint list =
                windows.clientOrigin(windows.shown(false).front()) + QPoint(300, 233);
            QVERIFY(!windows.menuShown());
            QVERIFY(
                xdotool(QStringList{"mousemove", "--sync"} + at(list) + QStringList{"click", "3"}));
            QTRY_VERIFY_WITH_TIMEOUT(windows.menuShown(), 10000);
            QVERIFY(xdotool({"key", "x"}));
        }
        if (over.isEmpty()) {
            QTest::qWait(500); // a message at start would show by now
            QVERIFY(windows.shown(true).empty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(windows.shown(true).size(), std::size_t{1}, 10000);
        }
        closedAndEnded(program, windows);
    }

    // The main window dragged by its title bar, then the program closed and started again,
    // twice: the frame comes back where it was dropped, not a title bar lower each time.
    void the_frame_reopens_where_it_was_dropped() {
        QPoint dropped;
        for (int run = 0; run < 3; ++run) {
            QProcess program;
            start(program);
            const ProgramWindows windows(program.processId(),
                                         ProgramWindows::Listing::WindowManager);
            QVERIFY(windows.connected());
            mainWindowShown(program, windows);
            if (QTest::currentTestFailed()) {
                return;
            }
            const Window main = windows.shown(false).front();
            if (run == 0) {
                const QPoint frame = windows.frameOrigin(main);
                const QPoint grip =
                    frame + QPoint(60, (windows.clientOrigin(main).y() - frame.y()) / 2);
                const QPoint by(-170, 140);
                QVERIFY(xdotool(QStringList{"mousemove", "--sync"} + at(grip) +
                                QStringList{"mousedown", "1"}));
                QVERIFY(xdotool(QStringList{"mousemove", "--sync"} + at(grip + by / 2)));
                QVERIFY(xdotool(QStringList{"mousemove", "--sync"} + at(grip + by) +
                                QStringList{"mouseup", "1"}));
                QTRY_COMPARE(windows.frameOrigin(main), frame + by);
                dropped = frame + by;
            } else {
                QCOMPARE(windows.frameOrigin(main), dropped);
            }
            closedAndEnded(program, windows);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }
};

QTEST_GUILESS_MAIN(WindowManagerCloseTest)
#include "window_manager_close_test.moc"
