// The kept history file and the options file, written and read through the window's stores in
// temporary directories.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "codec.h"
#include "history_file.h"
#include "history_store.h"
#include "option_store.h"
#include "permissions.h"
#include "test_files.h"

using namespace engcalc;

namespace {

// The lines alone, oldest first.
std::vector<Text> linesOf(const std::vector<HistoryEntry>& entries) {
    std::vector<Text> lines;
    for (const HistoryEntry& entry : entries) {
        lines.push_back(entry.line);
    }
    return lines;
}

// Lines with nothing kept of what they were computed with.
std::vector<HistoryEntry> plain(const std::vector<Text>& lines) {
    std::vector<HistoryEntry> entries;
    for (const Text& line : lines) {
        entries.push_back({line, {}});
    }
    return entries;
}

// The damaged copies kept beside the history file.
QStringList damagedCopies(const QString& path) {
    const QFileInfo info(path);
    return info.dir().entryList({info.fileName() + QStringLiteral(".damaged-*")},
                                QDir::AllEntries | QDir::Hidden | QDir::System);
}

// Everything a child process writes to `fd` until it closes it.
QByteArray readAll(int fd) {
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, n);
    }
    return bytes;
}

void writeAll(int fd, const QByteArray& bytes) {
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + at, std::size_t(bytes.size() - at));
        if (n <= 0) {
            return;
        }
        at += n;
    }
}

bool writeProcFile(const char* path, const QByteArray& bytes) {
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    ::close(fd);
    return ok;
}

// A mount namespace of this process's own, so that a file system mounted in it goes with the
// process: as root directly, otherwise as root of a user namespace of its own.
bool privateMounts() {
    if (geteuid() == 0) {
        return unshare(CLONE_NEWNS) == 0 &&
               mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }
    const QByteArray uid = QByteArray::number(geteuid());
    const QByteArray gid = QByteArray::number(getegid());
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
           writeProcFile("/proc/self/setgroups", "deny") &&
           writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") &&
           writeProcFile("/proc/self/gid_map", "0 " + gid + " 1") &&
           mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

constexpr int K_no_file_system = 77;

// Runs `scenario` in a child process with a tmpfs of `size` mounted on `dir` for it alone; what
// the scenario returns comes back here. Exit status K_no_file_system: it could not be mounted.
QByteArray onSmallFileSystem(const QString& dir, const char* size,
                             const std::function<QByteArray()>& scenario, int& status) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        status = -1;
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        const QByteArray options = QByteArray("size=") + size;
        if (!privateMounts() || mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0,
                                      options.constData()) != 0) {
            _exit(K_no_file_system);
        }
        writeAll(pipe[1], scenario());
        ::close(pipe[1]);
        _exit(0);
    }
    ::close(pipe[1]);
    const QByteArray result = readAll(pipe[0]);
    ::close(pipe[0]);
    int raw = 0;
    waitpid(child, &raw, 0);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

} // namespace

class StateStoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QStringList told_;
    QString historyPath_;

    HistoryStore store() {
        return HistoryStore(historyPath_, [this](const QString& m) { told_ << m; });
    }

private slots:
    void init() {
        told_.clear();
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        historyPath_ = dir_.filePath(QStringLiteral("data/engcalc/history.txt"));
    }

    void history_round_trip_through_appends() {
        HistoryStore first = store();
        QVERIFY(first.load().empty());
        first.append({"2*3=6"});
        first.append({cp936("1+截面=2")});
        QCOMPARE(contents(historyPath_), QByteArray("2*3=6\n1+截面=2\n"));
        const std::vector<Text> lines = linesOf(store().load());
        QCOMPARE(lines, (std::vector<Text>{"2*3=6", cp936("1+截面=2")}));
        QVERIFY(told_.isEmpty());
    }

    void a_line_is_on_disk_when_the_process_is_killed_right_after() {
        const pid_t child = fork();
        if (child == 0) {
            HistoryStore s(historyPath_, [](const QString&) {});
            s.append({"7*6=42"});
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
                    s.append(
                        {std::to_string(w) + "+" + std::to_string(i) + "=" + std::to_string(i)});
                }
                _exit(0);
            }
        }
        for (pid_t child : children) {
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const StoredHistory stored = parseStoredHistory(contents(historyPath_).toStdString());
        QCOMPARE(stored.entries.size(), std::size_t{2 * K_lines});
        QCOMPARE(stored.damagedLines, std::size_t{0});

        // One window deletes its line; the other's lines, appended meanwhile, stay.
        HistoryStore a = store();
        HistoryStore b = store();
        writeBytes(historyPath_, "a=1\n");
        b.append({"b=2"});
        a.remove({"a=1"});
        b.append({"b=3"});
        QCOMPARE(contents(historyPath_), QByteArray("b=2\nb=3\n"));
    }

    void the_cap_and_duplicates_are_applied_at_start() {
        QByteArray bytes;
        for (std::size_t i = 0; i < K_history_kept_lines + 3; ++i) {
            bytes +=
                QByteArray::number(qulonglong(i)) + "=" + QByteArray::number(qulonglong(i)) + "\n";
        }
        bytes += "0=0\n"; // a duplicate of a line that drops off
        bytes += "X=1\nx=1\n";
        writeBytes(historyPath_, bytes);
        const std::vector<Text> lines = linesOf(store().load());
        QCOMPARE(lines.size(), K_history_kept_lines);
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
            QCOMPARE(file.write("\n" + bytes), bytes.size() + 1);
            file.close();
            bytes = contents(historyPath_);
        } else {
            writeBytes(historyPath_, bytes);
        }

        const std::vector<Text> lines = linesOf(store().load());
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
        QCOMPARE(linesOf(again.load()), lines);
        again.append({"c=3"});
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
            QFile::setPermissions(data + QStringLiteral("/engcalc"),
                                  QFile::ReadOwner | QFile::ExeOwner);
        } else {
            writeBytes(data, "a file");
        }
        HistoryStore s = store();
        QVERIFY(s.load().empty());
        s.append({"1=1"});
        s.append({"2=2"});
        s.remove({"1=1"});
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.first().contains(QStringLiteral("计算记录只保留在窗口中")),
                 qPrintable(told_.first()));
        if (readOnly) {
            QFile::setPermissions(data + QStringLiteral("/engcalc"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    void discarding_and_restarting_the_kept_history() {
        HistoryStore s = store();
        s.append({"1=1"});
        s.discard();
        QVERIFY(!QFileInfo::exists(historyPath_));
        s.restart(plain({"2=2", "3=3"}));
        QCOMPARE(contents(historyPath_), QByteArray("2=2\n3=3\n"));
        QVERIFY(told_.isEmpty());
    }

    void a_file_another_editor_saved_reads_as_good_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "1+1=2\n2+2=4\n");
        QTest::newRow("CR LF") << QByteArray("1+1=2\r\n2+2=4\r\n");
        QTest::newRow("byte-order mark and CR LF") << QByteArray("\xEF\xBB\xBF"
                                                                 "1+1=2\r\n2+2=4\r\n");
    }

    void a_file_another_editor_saved_reads_as_good() {
        QFETCH(QByteArray, bytes);
        writeBytes(historyPath_, bytes);
        HistoryStore s = store();
        QCOMPARE(linesOf(s.load()), (std::vector<Text>{"1+1=2", "2+2=4"}));
        QVERIFY(told_.isEmpty());
        QVERIFY(damagedCopies(historyPath_).isEmpty());
        s.append({"3+3=6"});
        s.remove({"1+1=2"});
        QCOMPARE(linesOf(store().load()), (std::vector<Text>{"2+2=4", "3+3=6"}));
        QVERIFY(told_.isEmpty());
    }

    void a_line_cut_short_is_never_joined_by_the_next() {
        writeBytes(historyPath_, "1+1=2\n3+3+3");
        store().append({"2+2=4"});
        QCOMPARE(contents(historyPath_), QByteArray("1+1=2\n3+3+3\n2+2=4\n"));
        const StoredHistory stored = parseStoredHistory(contents(historyPath_).toStdString());
        QCOMPARE(linesOf(stored.entries), (std::vector<Text>{"1+1=2", "2+2=4"}));
    }

    void an_append_on_a_full_disk_leaves_the_file_as_it_was() {
        // 400-character lines on a file system of 16 pages, filled up but for the history's
        // own last page and one page for its lock: a few lines fit, the next is cut by the
        // full disk.
        const QString mountPoint = dir_.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(mountPoint));
        const QString path = mountPoint + QStringLiteral("/engcalc/history.txt");
        const auto longLine = [](int i) {
            return Text(QByteArray("1+").repeated(198).toStdString() + std::to_string(i) + "=" +
                        std::to_string(198 + i));
        };
        constexpr int K_long_lines = 30;
        int status = 0;
        const QByteArray result = onSmallFileSystem(
            mountPoint, "64k",
            [&] {
                int messages = 0;
                HistoryStore s(path, [&](const QString&) { ++messages; });
                s.append({"1+1=2"});
                const QString filler = mountPoint + QStringLiteral("/filler");
                {
                    QFile fill(filler);
                    if (!fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
                        return QByteArray("no filler");
                    }
                    const QByteArray page(4096, 'f');
                    while (fill.write(page) == page.size()) {
                    }
                    // One page free, for the lock beside the history while it is written.
                    fill.resize(fill.size() - page.size());
                }
                for (int i = 0; i < K_long_lines; ++i) {
                    s.append({longLine(i)});
                }
                const qint64 full = QFileInfo(path).size();
                QFile::remove(filler);
                s.append({"2+2=4"});
                return QByteArray::number(messages) + " " + QByteArray::number(full) + "\n" +
                       contents(path);
            },
            status);
        if (status == K_no_file_system) {
            QSKIP("no small file system can be mounted here (needs root or user namespaces)");
        }
        QCOMPARE(status, 0);
        const qsizetype head = result.indexOf('\n');
        const QList<QByteArray> figures = result.left(head).split(' ');
        const QByteArray file = result.mid(head + 1);
        QCOMPARE(figures.value(0), QByteArray("1")); // one message for the lines not kept
        const StoredHistory stored = parseStoredHistory(file.toStdString());
        QCOMPARE(stored.damagedLines, std::size_t{0});
        const std::vector<Text> lines = linesOf(stored.entries);
        QVERIFY(lines.size() > 2);                             // some long lines did fit
        QVERIFY(lines.size() < std::size_t(K_long_lines) + 2); // and some did not
        // Every line is one that was appended, whole, and the file ends with the last one.
        QCOMPARE(lines.front(), Text("1+1=2"));
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
            QCOMPARE(lines[i], longLine(int(i - 1)));
        }
        QCOMPARE(lines.back(), Text("2+2=4"));
        QCOMPARE(figures.value(1).toLongLong() + qint64(sizeof "2+2=4\n") - 1, file.size());
        QCOMPARE(qsizetype(storedLinesBytes(lines).size()), file.size());
    }

    void a_rewrite_loses_no_line_another_program_appends_meanwhile() {
        // A long history, so that each deletion reads and rewrites megabytes while the other
        // program appends.
        constexpr int K_lines = 9000;
        constexpr int K_deleted = 24;
        constexpr int K_appended = 120;
        const auto oldLine = [](int i) {
            return Text(std::string(180, '1') + "+" + std::to_string(i) + "=" + std::to_string(i));
        };
        std::vector<Text> old;
        for (int i = 0; i < K_lines; ++i) {
            old.push_back(oldLine(i));
        }
        writeBytes(historyPath_, QByteArray::fromStdString(storedLinesBytes(old)));
        int go[2];
        QCOMPARE(::pipe(go), 0);
        const auto child = [&](const std::function<void(HistoryStore&)>& work) {
            const pid_t pid = fork();
            if (pid == 0) {
                ::close(go[1]);
                char start = 0;
                if (::read(go[0], &start, 1) != 0) {
                    _exit(3);
                }
                HistoryStore s(historyPath_, [](const QString&) { _exit(2); });
                work(s);
                _exit(0);
            }
            return pid;
        };
        const pid_t deleter = child([&](HistoryStore& s) {
            for (int i = 0; i < K_deleted; ++i) {
                s.remove({oldLine(i * 7)});
            }
        });
        const pid_t appender = child([&](HistoryStore& s) {
            for (int i = 0; i < K_appended; ++i) {
                s.append({"new+" + std::to_string(i) + "=" + std::to_string(i)});
                usleep(2000);
            }
        });
        ::close(go[0]);
        ::close(go[1]); // both start now
        for (pid_t pid : {deleter, appender}) {
            int status = 0;
            QCOMPARE(waitpid(pid, &status, 0), pid);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        }
        std::vector<Text> expected;
        for (int i = 0; i < K_lines; ++i) {
            if (i % 7 != 0 || i / 7 >= K_deleted) {
                expected.push_back(oldLine(i));
            }
        }
        const StoredHistory stored = parseStoredHistory(contents(historyPath_).toStdString());
        QCOMPARE(stored.damagedLines, std::size_t{0});
        std::vector<Text> appended;
        std::vector<Text> kept;
        for (const Text& line : linesOf(stored.entries)) {
            (line.starts_with("new+") ? appended : kept).push_back(line);
        }
        QCOMPARE(int(appended.size()), K_appended);
        for (int i = 0; i < K_appended; ++i) {
            QCOMPARE(appended[std::size_t(i)],
                     "new+" + std::to_string(i) + "=" + std::to_string(i));
        }
        QCOMPARE(kept, expected);
    }

    void a_lock_left_by_a_killed_program_is_taken_over_at_once() {
        QDir().mkpath(QFileInfo(historyPath_).path());
        const pid_t child = fork();
        if (child == 0) {
            KeptFileLock lock(historyPath_);
            if (!lock.lock()) {
                _exit(1);
            }
            ::raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QVERIFY(QFileInfo::exists(historyPath_ + QStringLiteral(".lock")));
        QElapsedTimer took;
        took.start();
        store().append({"1+1=2"});
        QVERIFY2(took.elapsed() < K_history_lock_wait_ms / 2,
                 qPrintable(QString::number(took.elapsed())));
        QCOMPARE(contents(historyPath_), QByteArray("1+1=2\n"));
        QVERIFY(told_.isEmpty());
    }

    void a_lock_held_by_a_running_program_fails_the_write_after_a_bounded_wait() {
        writeBytes(historyPath_, "1+1=2\n");
        int held[2];
        int release[2];
        QCOMPARE(::pipe(held), 0);
        QCOMPARE(::pipe(release), 0);
        const pid_t child = fork();
        if (child == 0) {
            ::close(held[0]);
            ::close(release[1]);
            KeptFileLock lock(historyPath_);
            const char ok = lock.lock() ? 'y' : 'n';
            writeAll(held[1], QByteArray(1, ok));
            char any = 0;
            (void)!::read(release[0], &any, 1); // until the test lets go
            _exit(0);
        }
        ::close(held[1]);
        ::close(release[0]);
        char locked = 0;
        QCOMPARE(::read(held[0], &locked, 1), ssize_t{1});
        QCOMPARE(locked, 'y');
        ::close(held[0]);
        HistoryStore s = store();
        for (int attempt = 0; attempt < 2; ++attempt) {
            QElapsedTimer took;
            took.start();
            s.append({"2+2=4"});
            QVERIFY2(took.elapsed() >= K_history_lock_wait_ms - 100 &&
                         took.elapsed() < K_history_lock_wait_ms + 1000,
                     qPrintable(QString::number(took.elapsed())));
        }
        QCOMPARE(contents(historyPath_), QByteArray("1+1=2\n"));
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.first().contains(QStringLiteral("计算记录只保留在窗口中")),
                 qPrintable(told_.first()));
        ::close(release[1]);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        s.append({"3+3=6"});
        QCOMPARE(contents(historyPath_), QByteArray("1+1=2\n3+3=6\n"));
    }

    void a_clear_keeps_its_lines_aside_until_they_are_put_back() {
        HistoryStore s = store();
        QVERIFY(!s.hasClearedLines());
        HistoryContext degrees;
        degrees.angle = AngleUnit::Degrees;
        const std::vector<HistoryEntry> lines = {{"1+1=2"}, {"x+1=3"}, {"sin(30)=0.5", degrees}};
        for (const HistoryEntry& line : lines) {
            s.append(line);
        }
        writeBytes(historyPath_, contents(historyPath_) + "9*9=81\n"); // another window's
        s.clear(lines);
        QCOMPARE(contents(historyPath_), QByteArray("9*9=81\n"));
        s.append({"X+1=3"}); // the same line, calculated again after the clear
        // Also after a restart, with what each line was computed with.
        HistoryStore later = store();
        QVERIFY(later.hasClearedLines());
        const std::vector<HistoryEntry> cleared = later.clearedLines();
        QCOMPARE(cleared, lines);
        later.putBack(cleared);
        QCOMPARE(contents(historyPath_),
                 QByteArray("1+1=2\nsin(30)=0.5\tangle=Deg\n9*9=81\nX+1=3\n"));
        QVERIFY(!later.hasClearedLines());
        QVERIFY(told_.isEmpty());

        // One clear is kept: the next one replaces it.
        later.clear(plain({"1+1=2"}));
        later.clear(plain({"9*9=81"}));
        QCOMPARE(linesOf(later.clearedLines()), (std::vector<Text>{"9*9=81"}));
        QCOMPARE(contents(historyPath_), QByteArray("sin(30)=0.5\tangle=Deg\nX+1=3\n"));
    }

    void giving_up_the_kept_history_keeps_its_lines_aside() {
        HistoryStore s = store();
        s.clear(plain({"0=0"}));
        s.append({"1+1=2"});
        s.append({"2+2=4"});
        s.discard();
        QVERIFY(!QFileInfo::exists(historyPath_));
        QCOMPARE(linesOf(store().clearedLines()), (std::vector<Text>{"1+1=2", "2+2=4"}));
        s.discard(); // no file, nothing to keep: the kept lines stay
        QCOMPARE(linesOf(store().clearedLines()), (std::vector<Text>{"1+1=2", "2+2=4"}));
        QVERIFY(told_.isEmpty());
    }

    void options_round_trip_and_fall_back() {
        const QString path = dir_.filePath(QStringLiteral("config/engcalc/engcalc.conf"));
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
            s.setWindowGeometry(QStringLiteral("Form1"), QByteArray("\x01\xd9\xd0\xcb", 4));
            s.flush();
        }
        {
            const OptionStore s(path, [](const QString&) {});
            QCOMPARE(restoreOptions(s.read()), options);
            QCOMPARE(s.windowGeometry(QStringLiteral("Form1")),
                     std::optional(QByteArray("\x01\xd9\xd0\xcb", 4)));
            QCOMPARE(s.windowPosition(QStringLiteral("Form1")), std::nullopt);
            QCOMPARE(s.windowGeometry(QStringLiteral("Form3")), std::nullopt);
        }
        {
            // Hand-edited or damaged values read as missing.
            QSettings raw(path, QSettings::IniFormat);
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
        QCOMPARE(s.windowGeometry(QStringLiteral("Form1")), std::nullopt);
        QVERIFY(told_.isEmpty());
    }

    void a_rewrite_on_a_full_disk_leaves_the_file_as_it_was() {
        const QString mountPoint = dir_.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(mountPoint));
        const QString path = mountPoint + QStringLiteral("/engcalc/history.txt");
        int status = 0;
        const QByteArray result = onSmallFileSystem(
            mountPoint, "64k",
            [&] {
                QStringList messages;
                HistoryStore s(path, [&](const QString& m) { messages << m; });
                s.append({"1+1=2"});
                s.append({"2+2=4"});
                QFile fill(mountPoint + QStringLiteral("/filler"));
                if (!fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
                    return QByteArray("no filler");
                }
                while (fill.write(QByteArray(4096, 'f')) == 4096) {
                }
                while (fill.write("f", 1) == 1) {
                }
                // One page free, for the lock beside the history while it is written.
                fill.resize(fill.size() / 4096 * 4096 - 4096);
                s.remove({"1+1=2"});
                return QByteArray::number(messages.size()) + " " +
                       messages.value(0).toUtf8().toPercentEncoding() + "\n" + contents(path);
            },
            status);
        if (status == K_no_file_system) {
            QSKIP("no small file system can be mounted here (needs root or user namespaces)");
        }
        QCOMPARE(status, 0);
        const qsizetype head = result.indexOf('\n');
        const QList<QByteArray> told = result.left(head).split(' ');
        QCOMPARE(told.value(0), QByteArray("1"));
        QVERIFY2(QByteArray::fromPercentEncoding(told.value(1)).contains("设备上没有剩余空间"),
                 QByteArray::fromPercentEncoding(told.value(1)).constData());
        QCOMPARE(result.mid(head + 1), QByteArray("1+1=2\n2+2=4\n"));
    }

    // Not damaged, only not the user's to read: it stays as it is, is said once, and nothing is
    // written in its place. A file that cannot be read later on is not rewritten either.
    void a_history_file_the_user_may_not_read_is_never_written() {
        writeBytes(historyPath_, "1+1=2\n");
        QVERIFY(QFile::setPermissions(historyPath_, {}));
        {
            const WithoutPermissionOverride asAUser;
            HistoryStore s = store();
            QVERIFY(s.load().empty());
            s.append({"2+2=4"});
            s.remove({"1+1=2"});
            s.clear(plain({"2+2=4"}));
            s.restart(plain({"3+3=6"}));
            s.putBack(plain({"2+2=4"}));
            s.discard();
        }
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.first().contains(QStringLiteral("没有读取计算记录文件")),
                 qPrintable(told_.first()));
        QVERIFY(QFile::setPermissions(historyPath_, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(contents(historyPath_), QByteArray("1+1=2\n"));
        QVERIFY(damagedCopies(historyPath_).isEmpty());
        QVERIFY(!QFileInfo::exists(historyPath_ + QStringLiteral(".cleared")));

        told_.clear();
        HistoryStore s = store();
        QCOMPARE(linesOf(s.load()), std::vector<Text>{"1+1=2"});
        QVERIFY(QFile::setPermissions(historyPath_, QFile::WriteOwner));
        {
            const WithoutPermissionOverride asAUser;
            s.remove({"2+2=4"});
            s.putBack(plain({"0+0=0"}));
        }
        QVERIFY(QFile::setPermissions(historyPath_, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(contents(historyPath_), QByteArray("1+1=2\n"));
        QCOMPARE(told_.size(), 1);
    }

    void a_file_in_place_of_the_options_that_is_not_one_is_set_aside_unopened_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a named pipe") << QStringLiteral("pipe");
        QTest::newRow("a link to a device without end") << QStringLiteral("device");
    }

    // Opening a pipe waits for a writer, and a device may never end: the load runs in a child
    // that is given ten seconds.
    void a_file_in_place_of_the_options_that_is_not_one_is_set_aside_unopened() {
        QFETCH(QString, kind);
        const QString path = dir_.filePath(QStringLiteral("config/engcalc/engcalc.conf"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("pipe")) {
            QCOMPARE(mkfifo(name.constData(), 0600), 0);
        } else {
            QCOMPARE(symlink("/dev/zero", name.constData()), 0);
        }
        const pid_t child = fork();
        if (child == 0) {
            int messages = 0;
            OptionStore s(path, [&](const QString&) { ++messages; });
            const StoredOptions stored = s.load();
            s.write(KeptOptions{});
            _exit(messages == 1 && stored.values.empty() ? 0 : 1);
        }
        int status = 0;
        QElapsedTimer took;
        took.start();
        while (waitpid(child, &status, WNOHANG) == 0 && took.elapsed() < 10000) {
            QTest::qWait(20);
        }
        if (took.elapsed() >= 10000) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            QFAIL("the load opened what stands in the file's place and waits there");
        }
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        const QStringList copies = damagedCopies(path);
        QCOMPARE(copies.size(), 1);
        struct stat kept {};
        QCOMPARE(
            lstat(QFile::encodeName(QFileInfo(path).dir().filePath(copies.first())).constData(),
                  &kept),
            0);
        QVERIFY(kind == QLatin1String("pipe") ? S_ISFIFO(kept.st_mode) : S_ISLNK(kept.st_mode));
        // The options go on in a file of their own.
        QVERIFY(QFileInfo(path).isFile());
        QVERIFY(!QFileInfo(path).isSymLink());
    }

    // Another editor saved the options with a byte-order mark: they read as they stand, and the
    // file goes on as this program writes it.
    void an_options_file_with_a_byte_order_mark_reads_as_good() {
        const QString path = dir_.filePath(QStringLiteral("config/engcalc/engcalc.conf"));
        const QByteArray saved = "\xEF\xBB\xBF[options]\nRG_angle=1\nRG_format=1\n\n"
                                 "[fields]\nEdit_x=\xe6\x88\xaa\xe9\x9d\xa2\n";
        writeBytes(path, saved);
        {
            OptionStore s(path, [this](const QString& m) { told_ << m; });
            const KeptOptions options = restoreOptions(s.load());
            QCOMPARE(options.angle, 1);
            QCOMPARE(options.format, 1);
            QCOMPARE(options.x, cp936("截面"));
            KeptOptions changed = options;
            changed.sel = 1;
            s.write(changed);
        }
        QVERIFY2(told_.isEmpty(), qPrintable(told_.join(QLatin1Char('\n'))));
        QVERIFY(damagedCopies(path).isEmpty());
        QVERIFY(!contents(path).startsWith("\xEF\xBB\xBF"));
        const OptionStore again(path, [](const QString&) {});
        const KeptOptions back = restoreOptions(again.read());
        QCOMPARE(back.sel, 1);
        QCOMPARE(back.angle, 1);
        QCOMPARE(back.x, cp936("截面"));
    }

    // The mark cannot be taken off where the folder is not the user's to write: the options
    // still read, the file stays as it is, and it is said once that changes are not kept.
    void an_options_file_with_a_byte_order_mark_in_a_read_only_folder_still_reads() {
        const QString path = dir_.filePath(QStringLiteral("config/engcalc/engcalc.conf"));
        const QByteArray saved = "\xEF\xBB\xBF[options]\nRG_format=1\n";
        writeBytes(path, saved);
        const QString folder = QFileInfo(path).path();
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        {
            const WithoutPermissionOverride asAUser;
            OptionStore s(path, [this](const QString& m) { told_ << m; });
            QCOMPARE(restoreOptions(s.load()).format, 1);
            s.write(KeptOptions{});
        }
        QVERIFY(
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.first().contains(QStringLiteral("本次更改的选项不会保留")),
                 qPrintable(told_.first()));
        QCOMPARE(contents(path), saved);
        QVERIFY(damagedCopies(path).isEmpty());
    }

    void an_unwritable_options_file_gives_one_message() {
        writeBytes(dir_.filePath(QStringLiteral("config")), "a file");
        OptionStore s(dir_.filePath(QStringLiteral("config/engcalc/engcalc.conf")),
                      [this](const QString& m) { told_ << m; });
        s.write(KeptOptions{});
        s.write(KeptOptions{});
        QCOMPARE(told_.size(), 1);
    }
};

QTEST_GUILESS_MAIN(StateStoreTest)
#include "state_store_test.moc"
