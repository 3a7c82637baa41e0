// The calculator program as a user runs it on a real X server: its windows are closed the way a
// window manager closes them, and the program must end when its main window goes, whatever its
// kept files hold.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "program_windows.h"
#include "test_files.h"

class ProgramExitTest : public QObject {
    Q_OBJECT

    // Waits for the program's main window; a program that ended before is a failure, with what
    // it wrote.
    static bool mainWindowShown(QProcess& program, const ProgramWindows& windows) {
        const bool settled = QTest::qWaitFor(
            [&] {
                return windows.shown(false).size() == 1 || program.state() != QProcess::Running;
            },
            20000);
        if (settled && program.state() != QProcess::Running) {
            qWarning("the program ended: %s", program.readAllStandardError().constData());
            return false;
        }
        return windows.shown(false).size() == 1;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    QString settingsPath_;

    QStringList damagedCopies() const {
        return QFileInfo(settingsPath_)
            .dir()
            .entryList({QStringLiteral("engcalc.conf.damaged-*")},
                       QDir::AllEntries | QDir::NoDotAndDotDot);
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        settingsPath_ = dir_->filePath(QStringLiteral("config/engcalc/engcalc.conf"));
    }

    void closing_the_window_ends_the_program_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("toldAtStart");
        QTest::newRow("binary junk appended to the options") << QStringLiteral("junk") << true;
        QTest::newRow("a directory where the options file should be")
            << QStringLiteral("directory") << true;
        QTest::newRow("a file where the options folder should be")
            << QStringLiteral("unwritable") << false;
        QTest::newRow("sound options") << QString() << false;
    }

    void closing_the_window_ends_the_program() {
        QFETCH(QString, damage);
        QFETCH(bool, toldAtStart);
        const QByteArray sound("[options]\nRG_format=1\n");
        static constexpr char junk[] = "\x00\xff\xfe junk \x01\n";
        const QByteArray damagedBytes = sound + QByteArray(junk, sizeof junk - 1);
        if (damage == QLatin1String("junk")) {
            writeBytes(settingsPath_, damagedBytes);
        } else if (damage == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(settingsPath_));
        } else if (damage == QLatin1String("unwritable")) {
            writeBytes(dir_->filePath(QStringLiteral("config")), "not a directory");
        } else {
            writeBytes(settingsPath_, sound);
        }

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_->filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_->filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ENGCALC_PROGRAM), QStringList());
        QVERIFY(program.waitForStarted());
        const ProgramWindows windows(program.processId(), ProgramWindows::Listing::RootChildren);
        QVERIFY(windows.connected());

        QVERIFY(mainWindowShown(program, windows));
        if (toldAtStart) {
            QTRY_COMPARE_WITH_TIMEOUT(windows.shown(true).size(), std::size_t{1}, 5000);
            windows.close(windows.shown(true).front());
            QTRY_VERIFY(windows.shown(true).empty());
        } else {
            QTest::qWait(500); // a message at start would show by now
            QVERIFY(windows.shown(true).empty());
        }
        windows.close(windows.shown(false).front());
        const bool ended = program.waitForFinished(10000);
        const QString left = QStringLiteral("still running with %1 window(s) and %2 message(s)")
                                 .arg(windows.shown(false).size())
                                 .arg(windows.shown(true).size());
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        QVERIFY2(ended, qPrintable(left));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        if (damage == QLatin1String("junk") || damage == QLatin1String("directory")) {
            const QStringList copies = damagedCopies();
            QCOMPARE(copies.size(), 1);
            const QString copy = QFileInfo(settingsPath_).dir().filePath(copies.front());
            if (damage == QLatin1String("junk")) {
                QCOMPARE(contents(copy), damagedBytes);
            } else {
                QVERIFY(QFileInfo(copy).isDir());
            }
            // The values that still read, and the window's place, are in a fresh file.
            QVERIFY(QFileInfo(settingsPath_).isFile());
            const QSettings fresh(settingsPath_, QSettings::IniFormat);
            QCOMPARE(fresh.status(), QSettings::NoError);
            QCOMPARE(fresh.value(QStringLiteral("options/RG_format")).toInt(),
                     damage == QLatin1String("junk") ? 1 : 0);
            QVERIFY(fresh.contains(QStringLiteral("windows/Form1")));
        } else {
            QVERIFY(damagedCopies().isEmpty());
        }
    }

    // A launcher shows the running window under its desktop entry only when the entry names the
    // window's class.
    void the_desktop_entry_names_the_windows_class() {
        QFile entry(QStringLiteral(ENGCALC_DESKTOP_ENTRY));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        QString named;
        for (const QByteArray& line : entry.readAll().split('\n')) {
            if (line.startsWith("StartupWMClass=")) {
                named = QString::fromUtf8(line.mid(int(sizeof "StartupWMClass=") - 1));
            }
        }
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ENGCALC_PROGRAM), {QStringLiteral("--no-state")});
        QVERIFY(program.waitForStarted());
        const ProgramWindows windows(program.processId(), ProgramWindows::Listing::RootChildren);
        QVERIFY(windows.connected());
        QVERIFY(mainWindowShown(program, windows));
        const QString shown = windows.windowClass(windows.shown(false).front());
        windows.close(windows.shown(false).front());
        QVERIFY(program.waitForFinished(10000));
        QVERIFY(!shown.isEmpty());
        QCOMPARE(named, shown);
    }
};

QTEST_GUILESS_MAIN(ProgramExitTest)
#include "program_exit_test.moc"
