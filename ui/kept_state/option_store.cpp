#include "option_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "history_file.h"
#include "whole_file_writer.h"

namespace engcalc {
namespace {

// 1.0.0 kept the lists' items by their positions and wrote no format; files written since
// keep them by name and say so.
const QString K_key_format = QStringLiteral("file/format");
constexpr int K_format_by_name = 2;

QString qs(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// A plain value as the file holds it: a text, also for a number or a flag (read back typed
// while this process wrote it, as texts from a file on disk). A point, a list or bytes are
// not a kept option's value.
std::optional<std::string> storedText(const QSettings& s, const QString& key) {
    const QVariant value = s.value(key);
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        return value.toString().toStdString();
    default:
        return std::nullopt;
    }
}

QString positionKey(const QString& window) {
    return QStringLiteral("windows/") + window;
}

} // namespace

QString defaultSettingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/engcalc/engcalc.conf");
}

OptionStore::OptionStore(const QString& filePath, std::function<void(const QString&)> tell)
    : path_(filePath), tell_(std::move(tell)) {
    // QSettings reads its file as it is made. A directory, a pipe or a device in the file's
    // place is left unopened until load() has set it aside: the open of a pipe waits for a
    // writer for ever, and a device may never end.
    const QFileInfo info(path_);
    if (info.isFile() || (!info.exists() && !info.isSymLink())) {
        settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    }
}

OptionStore::~OptionStore() = default;

StoredOptions OptionStore::load() {
    const QFileInfo info(path_);
    const bool inPlace = info.exists() || info.isSymLink();
    bool damaged = inPlace && !settings_;
    QStringList keys;
    if (settings_) {
        if (inPlace && !dropByteOrderMark()) {
            return read();
        }
        // QSettings reads what it can of a damaged file and keeps the first fault it met.
        keys = settings_->allKeys();
        damaged = inPlace && settings_->status() == QSettings::FormatError;
    }
    if (!damaged) {
        return read();
    }
    const QString keptAs = setAside();
    if (keptAs.isEmpty()) {
        readOnly_ = true;
        tell_(QStringLiteral("选项文件 %1 已损坏，且无法另存。该文件保持原样，"
                             "本次更改的选项不会保留。")
                  .arg(QDir::toNativeSeparators(path_)));
        return read();
    }
    // The values that still read go into a fresh file in the old one's place.
    QVariantMap values;
    for (const QString& key : keys) {
        values.insert(key, settings_->value(key));
    }
    // The old file's object goes first: objects on one path share what they read.
    settings_.reset();
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        settings_->setValue(value.key(), value.value());
    }
    tell_(QStringLiteral("选项文件已损坏，原文件另存为 %1；其中仍可读的选项已恢复。")
              .arg(QDir::toNativeSeparators(keptAs)));
    flush();
    return read();
}

bool OptionStore::dropByteOrderMark() {
    // QSettings reads past the mark another editor put in front, yet takes the file for a
    // damaged one and keeps saying so after every save.
    static constexpr char K_utf8_bom[] = "\xEF\xBB\xBF";
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly) || file.peek(3) != K_utf8_bom) {
        return true;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    // Rewritten as this program writes it, every option in place.
    const Check<FileWriteFault> written = writeWholeFile(path_, bytes.mid(3));
    if (written) {
        settings_.reset();
        settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
        return true;
    }
    readOnly_ = true;
    tell_(QStringLiteral("无法改写选项文件 %1（%2），本次更改的选项不会保留。")
              .arg(QDir::toNativeSeparators(path_), written.fault().reason));
    return false;
}

QString OptionStore::setAside() const {
    const QFileInfo info(path_);
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString target = info.dir().filePath(QString::fromStdString(
            damagedFileName(info.fileName().toStdString(), d.year(), d.month(), d.day(), t.hour(),
                            t.minute(), t.second(), attempt)));
        if (QFileInfo::exists(target)) {
            continue;
        }
        // A rename keeps every byte, also of a directory.
        return QDir().rename(path_, target) ? target : QString();
    }
    return {};
}

StoredOptions OptionStore::read() const {
    StoredOptions stored;
    if (!settings_) {
        return stored; // what stands in the file's place was never opened
    }
    stored.listsByPosition = !settings_->contains(K_key_format);
    for (const KeptOptionRow& row : keptOptionRows()) {
        if (std::optional<std::string> value = storedText(*settings_, qs(row.key))) {
            stored.values.emplace(row.key, std::move(*value));
        }
    }
    return stored;
}

void OptionStore::write(const KeptOptions& options) {
    if (readOnly_ || !settings_) {
        return;
    }
    const StoredOptions stored = storedOptions(options);
    for (const KeptOptionRow& row : keptOptionRows()) {
        const auto value = stored.values.find(row.key);
        if (value == stored.values.end()) {
            continue;
        }
        const QString text = QString::fromStdString(value->second);
        switch (row.kind) {
        case KeptKind::Position:
            settings_->setValue(qs(row.key), text.toInt());
            break;
        case KeptKind::Flag:
            settings_->setValue(qs(row.key), value->second == "true");
            break;
        case KeptKind::Named:
        case KeptKind::Typed:
            settings_->setValue(qs(row.key), text);
            break;
        }
    }
    settings_->setValue(K_key_format, K_format_by_name);
    flush();
}

std::optional<QByteArray> OptionStore::windowGeometry(const QString& window) const {
    if (!settings_) {
        return std::nullopt;
    }
    const QVariant value = settings_->value(positionKey(window));
    if (value.typeId() != QMetaType::QByteArray) {
        return std::nullopt;
    }
    return value.toByteArray();
}

std::optional<QPoint> OptionStore::windowPosition(const QString& window) const {
    if (!settings_) {
        return std::nullopt;
    }
    // A point reads back as one; a damaged value reads as a text.
    const QVariant value = settings_->value(positionKey(window));
    if (value.typeId() != QMetaType::QPoint) {
        return std::nullopt;
    }
    return value.toPoint();
}

void OptionStore::setWindowGeometry(const QString& window, const QByteArray& geometry) {
    if (readOnly_ || !settings_) {
        return;
    }
    settings_->setValue(positionKey(window), geometry);
}

void OptionStore::flush() {
    if (readOnly_ || !settings_) {
        return;
    }
    settings_->sync();
    if (settings_->status() != QSettings::NoError && !toldFailure_) {
        toldFailure_ = true;
        tell_(QStringLiteral("无法保存选项文件 %1，本次更改的选项不会保留。")
                  .arg(QDir::toNativeSeparators(path_)));
    }
}

} // namespace engcalc
