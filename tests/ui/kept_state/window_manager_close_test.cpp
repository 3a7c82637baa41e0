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
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <memory>
#include <vector>

#include "test_files.h"

namespace {

// The program's windows as the window manager lists them.
class ManagedWindows {
public:
    explicit ManagedWindows(qint64 pid) : pid_(pid), display_(XOpenDisplay(nullptr)) {
        // A window may go between listing it and looking at it.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~ManagedWindows() {
        if (display_) {
            XCloseDisplay(display_);
        }
    }
    ManagedWindows(const ManagedWindows&) = delete;
    ManagedWindows& operator=(const ManagedWindows&) = delete;

    bool connected() const { return display_ != nullptr; }

    // The shown windows of the program: the main window has no owner, a message or a file
    // dialog has one.
    std::vector<Window> shown(bool owned) const {
        std::vector<Window> found;
        for (const Window w : cardinals<Window>(DefaultRootWindow(display_), "_NET_CLIENT_LIST")) {
            const std::vector<long> pid = cardinals<long>(w, "_NET_WM_PID");
            XWindowAttributes attributes{};
            Window owner = 0;
            if (pid.size() == 1 && pid.front() == pid_ &&
                XGetWindowAttributes(display_, w, &attributes) &&
                attributes.map_state == IsViewable &&
                (XGetTransientForHint(display_, w, &owner) != 0) == owned) {
                found.push_back(w);
            }
        }
        return found;
    }

    // Whether a menu of the program is open: a window of its own that the window manager
    // does not manage.
    bool menuShown() const {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
            return false;
        }
        bool found = false;
        for (unsigned int i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes{};
            const std::vector<long> pid = cardinals<long>(children[i], "_NET_WM_PID");
            found = pid.size() == 1 && pid.front() == pid_ &&
                    XGetWindowAttributes(display_, children[i], &attributes) &&
                    attributes.override_redirect && attributes.map_state == IsViewable;
        }
        XFree(children);
        return found;
    }

    // The client area's top-left corner on the screen.
    QPoint clientOrigin(Window w) const {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        return {x, y};
    }

    // The frame's top-left corner, by the frame's edges the window manager tells.
    QPoint frameOrigin(Window w) const {
        const std::vector<long> edges = cardinals<long>(w, "_NET_FRAME_EXTENTS");
        const QPoint client = clientOrigin(w);
        return edges.size() == 4 ? client - QPoint(int(edges[0]), int(edges[2])) : client;
    }

    // What a task bar or the title bar's close button asks of the window manager.
    void closeByWindowManager(Window w) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = w;
        event.xclient.message_type = XInternAtom(display_, "_NET_CLOSE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = 2; // asked by the user's own tool
        XSendEvent(display_, DefaultRootWindow(display_), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(display_);
    }

private:
    template <class T> std::vector<T> cardinals(Window w, const char* property) const {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<T> values;
        XSync(display_, False);
        if (XGetWindowProperty(display_, w, XInternAtom(display_, property, False), 0, 1024, False,
                               AnyPropertyType, &type, &format, &items, &after, &data) == Success &&
            data) {
            if (format == 32) {
                const auto* longs = reinterpret_cast<const unsigned long*>(data);
                for (unsigned long i = 0; i < items; ++i) {
                    values.push_back(static_cast<T>(longs[i]));
                }
            }
            XFree(data);
        }
        return values;
    }

    qint64 pid_;
    Display* display_;
};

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
    static void mainWindowShown(QProcess& program, const ManagedWindows& windows) {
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
    static void closedAndEnded(QProcess& program, const ManagedWindows& windows) {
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
        const ManagedWindows windows(program.processId());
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
            const ManagedWindows windows(program.processId());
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
