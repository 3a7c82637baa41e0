// The kept history file and the options file, written and read through the window's stores in
// temporary directories.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "codec.h"
#include "history_file.h"
#include "history_store.h"
#include "option_store.h"
#include "test_files.h"

using namespace engcalc;

namespace {

// The damaged copies kept beside the history file.
QStringList damagedCopies(const QString& path) {
    const QFileInfo info(path);
    // The matches are bare names, not paths, so callers join them to the directory again.
    // AllEntries lets directories through as well as files, because a directory standing in the
    // file's place is also kept aside under such a name. For history.txt the pattern is
    // history.txt.damaged-*.
    return info.dir().entryList({info.fileName() + QStringLiteral(".damaged-*")},
                                QDir::AllEntries | QDir::Hidden | QDir::System);
}

} // namespace

// Drives HistoryStore and OptionStore against real files and checks three things: the bytes on
// disk, what a fresh store reads back, and how many messages were reported. Qt Test runs each
// private slot as a test, calls init before each one and before each data row, and takes the rows
// from the slot with the _data suffix. Reopening is imitated by building a second store on the
// same path, so nothing held in memory by the first can help it. The tests that need a real second
// process fork one.
class StateStoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Messages reported by stores in the test process. Forked children get an empty callback,
    // since a list filled in a child would never reach the parent.
    QStringList told_;
    QString historyPath_;

    // Each call gives an independent store on the same path, as a newly started window would have.
    // The callback captures this, so the store must not outlive the test object.
    HistoryStore store() {
        return HistoryStore(historyPath_, [this](const QString& m) { told_ << m; });
    }

private slots:
    void init() {
        told_.clear();
        QVERIFY(dir_.isValid());
        // The temporary directory is shared by the whole run, so it is emptied and made again
        // here. The data/engcalc part of the history path is not created, which leaves that to the
        // first append.
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        historyPath_ = dir_.filePath(QStringLiteral("data/engcalc/history.txt"));
    }

    void history_round_trip_through_appends() {
        HistoryStore first = store();
        QVERIFY(first.load().empty());
        first.append("2*3=6");
        first.append(cp936("1+截面=2"));
        QCOMPARE(contents(historyPath_), QByteArray("2*3=6\n1+截面=2\n"));
        const std::vector<Text> lines = store().load();
        QCOMPARE(lines, (std::vector<Text>{"2*3=6", cp936("1+截面=2")}));
        QVERIFY(told_.isEmpty());
    }

    void a_line_is_on_disk_when_the_process_is_killed_right_after() {
        const pid_t child = fork();
        if (child == 0) {
            HistoryStore s(historyPath_, [](const QString&) {});
            // SIGKILL cannot be caught, so no destructor, exit handler or buffer flush runs in the
            // child. The line can reach the file only if append has handed it to the system before
            // returning.
            s.append("7*6=42");
            ::raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(contents(historyPath_), QByteArray("7*6=42\n"));
    }

    void two_writers_lose_no_line_of_either() {
        constexpr int K_lines = 300;
        pid_t children[2];
        for (int w = 0; w < 2; ++w) {
            children[w] = fork();
            if (children[w] == 0) {
                HistoryStore s(historyPath_, [](const QString&) {});
                for (int i = 0; i < K_lines; ++i) {
                    // The writer number leads each line, as in 0+5=5 and 1+5=5, so all 600 lines
                    // differ and a missing one shows in the count. Two appends mixed together
                    // would show as damaged or miscounted lines.
                    s.append(std::to_string(w) + "+" + std::to_string(i) + "=" + std::to_string(i));
                }
                // Leaves without running the exit handlers and destructors copied from the parent,
                // which still has the test run to finish.
                _exit(0);
            }
        }
        for (pid_t child : children) {
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const StoredHistory stored = parseStoredHistory(contents(historyPath_).toStdString());
        QCOMPARE(stored.lines.size(), std::size_t{2 * K_lines});
        QCOMPARE(stored.damagedLines, std::size_t{0});

        // One window deletes its line; the other's lines, appended meanwhile, stay.
        HistoryStore a = store();
        HistoryStore b = store();
        writeBytes(historyPath_, "a=1\n");
        b.append("b=2");
        // The remove has to work on what the file holds now, including b=2, which store a never
        // loaded. The append after it checks that b does not go on writing to a file that the
        // removal has replaced.
        a.remove({"a=1"});
        b.append("b=3");
        QCOMPARE(contents(historyPath_), QByteArray("b=2\nb=3\n"));
    }

    void the_cap_and_duplicates_are_applied_at_start() {
        QByteArray bytes;
        for (std::size_t i = 0; i < K_history_kept_lines + 3; ++i) {
            bytes +=
                QByteArray::number(qulonglong(i)) + "=" + QByteArray::number(qulonglong(i)) + "\n";
        }
        bytes += "0=0\n"; // a duplicate of a line that drops off
        // These two count as one line because case is ignored, and the earlier spelling stays.
        bytes += "X=1\nx=1\n";
        writeBytes(historyPath_, bytes);
        const std::vector<Text> lines = store().load();
        QCOMPARE(lines.size(), K_history_kept_lines);
        // Duplicates go before the cap is applied, and a repeated line keeps its first place. Had
        // the second 0=0 moved the line to the end, 1 to 4 would drop off and the list would start
        // at 5=5.
        QCOMPARE(lines.back(), Text("X=1"));
        // 10 004 distinct lines: the four oldest drop off.
        QCOMPARE(lines.front(), Text("4=4"));
        // The file now holds what the list shows, and nothing was reported.
        QCOMPARE(parseStoredHistory(contents(historyPath_).toStdString()).storedLines,
                 K_history_kept_lines);
        QVERIFY(told_.isEmpty());
        QVERIFY(damagedCopies(historyPath_).isEmpty());
    }

    void damaged_files_are_kept_aside_and_never_fatal_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("huge");
        QTest::addColumn<bool>("directory");
        QTest::addColumn<int>("goodLines");
        QTest::newRow("invalid UTF-8")
            << QByteArray("a=1\n\xff\xfe=2\nb=2\n") << false << false << 2;
        // The bytes are well-formed UTF-8, so this row fails in the conversion to the code page
        // and not in the decoding.
        QTest::newRow("character outside code page 936")
            << QByteArray("a=1\n\xf0\x9f\x98\x80=1\n") << false << false << 1;
        QTest::newRow("over-long line")
            << QByteArray("a=1\n") + QByteArray(40000, '1') + "=1\nb=2\n"
            << false << false << 2;
        QTest::newRow("huge file") << QByteArray("a=1\nb=2\n") << true << false << 2;
        QTest::newRow("directory in the file's place") << QByteArray() << false << true << 0;
    }

    void damaged_files_are_kept_aside_and_never_fatal() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, huge);
        QFETCH(bool, directory);
        QFETCH(int, goodLines);
        if (directory) {
            QVERIFY(QDir().mkpath(historyPath_));
            writeBytes(historyPath_ + QStringLiteral("/inside"), "kept");
        } else if (huge) {
            // Zeros first, the good lines at the end: only the end of such a file is read.
            writeBytes(historyPath_, QByteArray());
            QFile file(historyPath_);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(qint64(K_history_read_bytes) + 1024));
            QVERIFY(file.seek(file.size()));
            // The leading newline ends the run of zeros, so a=1 starts a line of its own and both
            // good lines count.
            QCOMPARE(file.write("\n" + bytes), bytes.size() + 1);
            file.close();
            // Reads the whole file back, zeros included, since the copy is compared with it byte
            // for byte below.
            bytes = contents(historyPath_);
        } else {
            writeBytes(historyPath_, bytes);
        }

        const std::vector<Text> lines = store().load();
        QCOMPARE(int(lines.size()), goodLines);
        QCOMPARE(told_.size(), 1);
        const QStringList copies = damagedCopies(historyPath_);
        QCOMPARE(copies.size(), 1);
        const QString copy = QFileInfo(historyPath_).dir().filePath(copies.first());
        if (directory) {
            QCOMPARE(contents(copy + QStringLiteral("/inside")), QByteArray("kept"));
        } else {
            QCOMPARE(contents(copy), bytes);
        }
        QVERIFY2(told_.first().contains(copies.first()), qPrintable(told_.first()));
        // The good lines are in a fresh file and the history goes on in it.
        HistoryStore again = store();
        // A second load gives the same lines without a new message or copy, so the first load must
        // have left a readable file behind.
        QCOMPARE(again.load(), lines);
        again.append("c=3");
        QCOMPARE(store().load().size(), lines.size() + 1);
        QCOMPARE(told_.size(), 1);
    }

    void an_unwritable_directory_gives_one_message_data() {
        QTest::addColumn<bool>("readOnly");
        // Root may write anywhere: a file where the directory should be stops everyone.
        QTest::newRow("file in the directory's place") << false;
        QTest::newRow("read-only directory") << true;
    }

    void an_unwritable_directory_gives_one_message() {
        QFETCH(bool, readOnly);
        const QString data = dir_.filePath(QStringLiteral("data"));
        if (readOnly) {
            if (geteuid() == 0) {
                QSKIP("root writes into read-only directories");
            }
            QVERIFY(QDir().mkpath(data + QStringLiteral("/engcalc")));
            // Without write permission the directory can be entered and listed, but no file can be
            // created in it.
            QFile::setPermissions(data + QStringLiteral("/engcalc"),
                                  QFile::ReadOwner | QFile::ExeOwner);
        } else {
            writeBytes(data, "a file");
        }
        HistoryStore s = store();
        QVERIFY(s.load().empty());
        s.append("1=1");
        s.append("2=2");
        s.remove({"1=1"});
        // Four calls in a row meet the same obstacle, yet the user is told once per store.
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.first().contains(QStringLiteral("计算记录只保留在窗口中")),
                 qPrintable(told_.first()));
        if (readOnly) {
            // Gives the owner write permission back, so no locked directory is left for the
            // cleanup.
            QFile::setPermissions(data + QStringLiteral("/engcalc"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    void discarding_and_restarting_the_kept_history() {
        HistoryStore s = store();
        s.append("1=1");
        s.discard();
        QVERIFY(!QFileInfo::exists(historyPath_));
        // Restart writes the given list as the whole file; the discarded 1=1 does not come back.
        s.restart({"2=2", "3=3"});
        QCOMPARE(contents(historyPath_), QByteArray("2=2\n3=3\n"));
        QVERIFY(told_.isEmpty());
    }

    void options_round_trip_and_fall_back() {
        const QString path = dir_.filePath(QStringLiteral("config/engcalc/engcalc.conf"));
        // The text fields cover a non-ASCII value and a signed exponent, and the window position
        // below has a negative coordinate.
        KeptOptions options;
        options.sel = 1;
        options.angle = 1;
        options.format = 1;
        options.x = cp936("截面");
        options.y = "-2E3";
        options.discipline = 2;
        options.family = 3;
        options.size = 4;
        options.keepHistory = false;
        options.tableFamily = 3;
        options.tableUnit = 1;
        {
            OptionStore s(path, [this](const QString& m) { told_ << m; });
            s.write(options);
            s.setWindowPosition(QStringLiteral("Form1"), QPoint(12, -34));
            s.flush();
        }
        {
            const OptionStore s(path, [](const QString&) {});
            QCOMPARE(restoreOptions(s.read()), options);
            QCOMPARE(s.windowPosition(QStringLiteral("Form1")), std::optional(QPoint(12, -34)));
            QCOMPARE(s.windowPosition(QStringLiteral("Form3")), std::nullopt);
        }
        {
            // Hand-edited or damaged values read as missing.
            QSettings raw(path, QSettings::IniFormat);
            // Each bad value falls back alone: the angle returns to 0 and keepHistory to true,
            // while sel keeps the 1 stored earlier. The QSettings object writes its changes when
            // this block ends, before the next store opens the file.
            raw.setValue(QStringLiteral("options/RG_angle"), QStringLiteral("Rad"));
            raw.setValue(QStringLiteral("history/keep"), QStringLiteral("maybe"));
            raw.setValue(QStringLiteral("windows/Form1"), QStringLiteral("12,34"));
        }
        const OptionStore s(path, [](const QString&) {});
        const KeptOptions back = restoreOptions(s.read());
        QCOMPARE(back.angle, 0);
        QCOMPARE(back.keepHistory, true);
        QCOMPARE(back.sel, 1);
        QCOMPARE(s.windowPosition(QStringLiteral("Form1")), std::nullopt);
        QVERIFY(told_.isEmpty());
    }

    void an_unwritable_options_file_gives_one_message() {
        // A plain file named config blocks the creation of config/engcalc, for root too.
        writeBytes(dir_.filePath(QStringLiteral("config")), "a file");
        OptionStore s(dir_.filePath(QStringLiteral("config/engcalc/engcalc.conf")),
                      [this](const QString& m) { told_ << m; });
        s.write(KeptOptions{});
        s.write(KeptOptions{});
        // Counted while the store is still alive and without a flush, so write itself must report
        // the failure, and only the first time.
        QCOMPARE(told_.size(), 1);
    }
};

// Runs with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(StateStoreTest)
#include "state_store_test.moc"
