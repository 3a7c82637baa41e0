#include "history_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "history_file.h"
#include "whole_file_writer.h"

namespace engcalc {
namespace {

QByteArray bytesOf(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

std::string_view viewOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The file's bytes, or its end when it is too big to be one the program wrote.
StoredFileState readFile(const QString& path, QByteArray& bytes) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return StoredFileState::Missing;
    }
    // A directory, a pipe or a device in the file's place is never read: a pipe would block.
    // It is opened without waiting, and what was opened is looked at again: a pipe put there
    // in between opens at once and is not read either.
    if (!info.isFile()) {
        return StoredFileState::Unreadable;
    }
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return errno == EACCES || errno == EPERM ? StoredFileState::Forbidden
                                                 : StoredFileState::Unreadable;
    }
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        return StoredFileState::Unreadable;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return StoredFileState::Unreadable;
    }
    const qint64 size = file.size();
    const auto limit = static_cast<qint64>(K_history_read_bytes);
    if (size > limit) {
        if (!file.seek(size - limit)) {
            return StoredFileState::Unreadable;
        }
        bytes = file.read(limit);
        return StoredFileState::ReadEndOf;
    }
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? StoredFileState::Read
                                                : StoredFileState::Unreadable;
}

} // namespace

QString defaultHistoryFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/engcalc/history.txt");
}

HistoryStore::HistoryStore(QString filePath, std::function<void(const QString&)> tell)
    : path_(std::move(filePath)), tell_(std::move(tell)) {}

QString HistoryStore::clearedFilePath() const {
    return path_ + QStringLiteral(".cleared");
}

std::vector<HistoryEntry> HistoryStore::load() {
    QByteArray bytes;
    StoredFileState state = readFile(path_, bytes);
    StoredHistory stored = parseStoredHistory(viewOf(bytes), state == StoredFileState::ReadEndOf);
    HistoryLoadPlan plan = planHistoryLoad(state, stored);
    const auto keepNothing = [this] {
        // Its lines may all be good: a new file in its place would lose them for good.
        readOnly_ = true;
        tell_(QStringLiteral("没有读取计算记录文件 %1 的权限。该文件保持原样，"
                             "本次的计算记录只保留在窗口中。")
                  .arg(QDir::toNativeSeparators(path_)));
        return std::vector<HistoryEntry>();
    };
    if (plan.keepNothing) {
        return keepNothing();
    }
    if (!plan.setAside && !plan.rewrite) {
        return std::move(stored.entries);
    }
    KeptFileLock lock(path_);
    if (!lock.lock()) {
        // Another program is writing the file: its lines as read now, put right at a later start.
        return std::move(stored.entries);
    }
    // Once more under the lock: another program may have written in between.
    bytes.clear();
    state = readFile(path_, bytes);
    stored = parseStoredHistory(viewOf(bytes), state == StoredFileState::ReadEndOf);
    plan = planHistoryLoad(state, stored);
    QString keptAs;
    if (plan.setAside) {
        keptAs = setAside();
        if (keptAs.isEmpty()) {
            readOnly_ = true;
            tell_(QStringLiteral("计算记录文件 %1 已损坏，且无法另存。该文件保持原样，"
                                 "本次的计算记录只保留在窗口中。")
                      .arg(QDir::toNativeSeparators(path_)));
            return std::move(stored.entries);
        }
    }
    if (plan.keepNothing) {
        return keepNothing(); // its permissions changed in between
    }
    if (plan.rewrite) {
        writeWhole(path_, bytesOf(storedEntriesBytes(stored.entries)));
    }
    if (plan.tellDamage) {
        tell_(QStringLiteral("计算记录文件已损坏，原文件另存为 %1；其中完好的 %2 条记录已恢复。")
                  .arg(QDir::toNativeSeparators(keptAs))
                  .arg(stored.entries.size()));
    }
    return std::move(stored.entries);
}

QString HistoryStore::setAside() {
    const QFileInfo info(path_);
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString name = QString::fromStdString(
            damagedFileName(info.fileName().toStdString(), d.year(), d.month(), d.day(), t.hour(),
                            t.minute(), t.second(), attempt));
        const QString target = info.dir().filePath(name);
        if (QFileInfo::exists(target)) {
            continue;
        }
        // A rename keeps every byte, also of a directory or a file too big to read.
        if (QDir().rename(path_, target)) {
            return target;
        }
        return {};
    }
    return {};
}

bool HistoryStore::lockForWriting(KeptFileLock& lock) {
    if (readOnly_) {
        return false;
    }
    QDir().mkpath(QFileInfo(path_).path());
    if (!lock.lock()) {
        failed(lock.errorString());
        return false;
    }
    return true;
}

void HistoryStore::append(const HistoryEntry& entry) {
    KeptFileLock lock(path_);
    if (!lockForWriting(lock)) {
        return;
    }
    // Opened for each line: another window's rewrite replaces the file, and a handle kept open
    // would then write into the replaced one. Unbuffered, so that what a full disk refuses is
    // known here and nothing is written later.
    QFile file(path_);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
        failed(file.errorString());
        return;
    }
    const qint64 before = file.size();
    QByteArray bytes = bytesOf(storedEntryBytes(entry));
    // A last line cut short stays a line of its own instead of joining this one.
    char last = '\n';
    if (before > 0 && (!file.seek(before - 1) || !file.getChar(&last))) {
        failed(file.errorString());
        return;
    }
    if (last != '\n') {
        bytes.prepend('\n');
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0) {
            break;
        }
        written += now;
    }
    if (written != bytes.size()) {
        // The line whole or not at all: what a full disk took of it is cut off again.
        const QString reason = file.errorString();
        file.resize(before);
        failed(reason);
    }
}

void HistoryStore::remove(const std::vector<Text>& deleted) {
    KeptFileLock lock(path_);
    if (!lockForWriting(lock)) {
        return;
    }
    rewriteWithout(deleted);
}

void HistoryStore::clear(const std::vector<HistoryEntry>& entries) {
    KeptFileLock lock(path_);
    if (!lockForWriting(lock)) {
        return;
    }
    // An earlier clear's lines are never offered as this one's.
    if (!writeWhole(clearedFilePath(), bytesOf(storedEntriesBytes(entries)))) {
        QFile::remove(clearedFilePath());
    }
    std::vector<Text> lines;
    for (const HistoryEntry& entry : entries) {
        lines.push_back(entry.line);
    }
    rewriteWithout(lines);
}

bool HistoryStore::readForRewrite(QByteArray& bytes) {
    // A file that cannot be read now is not written over with what little was read of it.
    const StoredFileState state = readFile(path_, bytes);
    if (state == StoredFileState::Unreadable || state == StoredFileState::Forbidden) {
        failed(QStringLiteral("无法读取该文件"));
        return false;
    }
    return true;
}

void HistoryStore::rewriteWithout(const std::vector<Text>& lines) {
    QByteArray bytes;
    if (readForRewrite(bytes)) {
        writeWhole(path_, bytesOf(storedHistoryBytes(storedLinesWithout(viewOf(bytes), lines))));
    }
}

void HistoryStore::discard() {
    if (!QFileInfo::exists(path_)) {
        return;
    }
    KeptFileLock lock(path_);
    if (!lockForWriting(lock)) {
        return;
    }
    // The file itself becomes the cleared lines, in place of an earlier clear's.
    if (std::rename(QFile::encodeName(path_).constData(),
                    QFile::encodeName(clearedFilePath()).constData()) != 0) {
        failed(QString::fromLocal8Bit(std::strerror(errno)));
    }
}

void HistoryStore::restart(const std::vector<HistoryEntry>& entries) {
    KeptFileLock lock(path_);
    if (!lockForWriting(lock)) {
        return;
    }
    writeWhole(path_, bytesOf(storedEntriesBytes(entries)));
}

bool HistoryStore::hasClearedLines() const {
    return QFileInfo(clearedFilePath()).isFile();
}

std::vector<HistoryEntry> HistoryStore::clearedLines() const {
    QByteArray bytes;
    const StoredFileState state = readFile(clearedFilePath(), bytes);
    return parseStoredHistory(viewOf(bytes), state == StoredFileState::ReadEndOf).entries;
}

void HistoryStore::putBack(const std::vector<HistoryEntry>& entries) {
    KeptFileLock lock(path_);
    if (!lockForWriting(lock)) {
        return;
    }
    QByteArray bytes;
    if (readForRewrite(bytes) &&
        writeWhole(path_,
                   bytesOf(storedHistoryBytes(storedLinesWithPutBack(viewOf(bytes), entries))))) {
        QFile::remove(clearedFilePath());
    }
}

bool HistoryStore::writeWhole(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    // As an export is written: on a full disk the file stays as it was.
    const Check<FileWriteFault> written = writeWholeFile(path, bytes);
    if (!written) {
        failed(written.fault().reason);
        return false;
    }
    return true;
}

void HistoryStore::failed(const QString& reason) {
    if (toldFailure_) {
        return;
    }
    toldFailure_ = true;
    tell_(QStringLiteral("无法写入计算记录文件 %1（%2）。窗口照常工作，计算记录只保留在窗口中。")
              .arg(QDir::toNativeSeparators(path_), reason));
}

} // namespace engcalc
