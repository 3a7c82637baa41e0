#include "history_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "history_file.h"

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
    // A directory, a pipe or a device in the file's place is never opened: a pipe would block.
    if (!info.isFile()) {
        return StoredFileState::Unreadable;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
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

std::vector<Text> HistoryStore::load() {
    QByteArray bytes;
    const StoredFileState state = readFile(path_, bytes);
    StoredHistory stored = parseStoredHistory(viewOf(bytes), state == StoredFileState::ReadEndOf);
    const HistoryLoadPlan plan = planHistoryLoad(state, stored);
    QString keptAs;
    if (plan.setAside) {
        keptAs = setAside();
        if (keptAs.isEmpty()) {
            readOnly_ = true;
            tell_(QStringLiteral("计算记录文件 %1 已损坏，且无法另存。该文件保持原样，"
                                 "本次的计算记录只保留在窗口中。")
                      .arg(QDir::toNativeSeparators(path_)));
            return std::move(stored.lines);
        }
    }
    if (plan.rewrite) {
        writeWhole(bytesOf(storedLinesBytes(stored.lines)));
    }
    if (plan.tellDamage) {
        tell_(QStringLiteral("计算记录文件已损坏，原文件另存为 %1；其中完好的 %2 条记录已恢复。")
                  .arg(QDir::toNativeSeparators(keptAs))
                  .arg(stored.lines.size()));
    }
    return std::move(stored.lines);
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

void HistoryStore::append(const Text& line) {
    if (readOnly_) {
        return;
    }
    QDir().mkpath(QFileInfo(path_).path());
    // Opened for each line: another window's rewrite replaces the file, and a handle kept open
    // would then write into the replaced one.
    QFile file(path_);
    const QByteArray bytes = bytesOf(storedLineBytes(line));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() ||
        !file.flush()) {
        failed(file.errorString());
    }
}

QByteArray HistoryStore::readForRewrite() const {
    QByteArray bytes;
    readFile(path_, bytes);
    return bytes;
}

void HistoryStore::remove(const std::vector<Text>& deleted) {
    if (readOnly_) {
        return;
    }
    const QByteArray bytes = readForRewrite();
    writeWhole(bytesOf(storedHistoryBytes(storedLinesWithout(viewOf(bytes), deleted))));
}

void HistoryStore::discard() {
    if (readOnly_) {
        return;
    }
    QFile file(path_);
    if (file.exists() && !file.remove()) {
        failed(file.errorString());
    }
}

void HistoryStore::restart(const std::vector<Text>& lines) {
    if (readOnly_) {
        return;
    }
    writeWhole(bytesOf(storedLinesBytes(lines)));
}

bool HistoryStore::writeWhole(const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path_).path());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        failed(file.errorString());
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
