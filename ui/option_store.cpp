#include "option_store.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "history_file.h"

namespace engcalc {
namespace {

// Keys, named after the controls they restore.
const QString K_key_sel = QStringLiteral("options/RG_sel");
const QString K_key_angle = QStringLiteral("options/RG_angle");
const QString K_key_format = QStringLiteral("options/RG_format");
const QString K_key_x = QStringLiteral("fields/Edit_x");
const QString K_key_y = QStringLiteral("fields/Edit_y");
const QString K_key_discipline = QStringLiteral("formulas/CB_fn_sel");
const QString K_key_family = QStringLiteral("sections/CB_type");
const QString K_key_size = QStringLiteral("sections/CB_spec");
const QString K_key_keep_history = QStringLiteral("history/keep");
const QString K_key_table_family = QStringLiteral("table/CB_family");
const QString K_key_table_unit = QStringLiteral("table/CB_unit");

std::optional<int> intValue(const QSettings& s, const QString& key) {
    bool ok = false;
    const int value = s.value(key).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<std::string> textValue(const QSettings& s, const QString& key) {
    const QVariant value = s.value(key);
    if (!value.isValid() || value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

std::optional<bool> boolValue(const QSettings& s, const QString& key) {
    const QString value = s.value(key).toString();
    if (value == QLatin1String("true")) {
        return true;
    }
    if (value == QLatin1String("false")) {
        return false;
    }
    return std::nullopt;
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
    : path_(filePath), settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)),
      tell_(std::move(tell)) {}

OptionStore::~OptionStore() = default;

StoredOptions OptionStore::load() {
    const QFileInfo info(path_);
    const bool inPlace = info.exists() || info.isSymLink();
    // QSettings reads what it can of a damaged file and keeps the first fault it met; the
    // file is read on the first look at its keys.
    const QStringList keys = settings_->allKeys();
    const bool damaged =
        inPlace && (!info.isFile() || settings_->status() == QSettings::FormatError);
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
    stored.sel = intValue(*settings_, K_key_sel);
    stored.angle = intValue(*settings_, K_key_angle);
    stored.format = intValue(*settings_, K_key_format);
    stored.x = textValue(*settings_, K_key_x);
    stored.y = textValue(*settings_, K_key_y);
    stored.discipline = intValue(*settings_, K_key_discipline);
    stored.family = intValue(*settings_, K_key_family);
    stored.size = intValue(*settings_, K_key_size);
    stored.keepHistory = boolValue(*settings_, K_key_keep_history);
    stored.tableFamily = intValue(*settings_, K_key_table_family);
    stored.tableUnit = intValue(*settings_, K_key_table_unit);
    return stored;
}

void OptionStore::write(const KeptOptions& options) {
    if (readOnly_) {
        return;
    }
    const StoredOptions stored = storedOptions(options);
    settings_->setValue(K_key_sel, *stored.sel);
    settings_->setValue(K_key_angle, *stored.angle);
    settings_->setValue(K_key_format, *stored.format);
    settings_->setValue(K_key_x, QString::fromStdString(*stored.x));
    settings_->setValue(K_key_y, QString::fromStdString(*stored.y));
    settings_->setValue(K_key_discipline, *stored.discipline);
    settings_->setValue(K_key_family, *stored.family);
    settings_->setValue(K_key_size, *stored.size);
    settings_->setValue(K_key_keep_history, *stored.keepHistory);
    settings_->setValue(K_key_table_family, *stored.tableFamily);
    settings_->setValue(K_key_table_unit, *stored.tableUnit);
    flush();
}

std::optional<QPoint> OptionStore::windowPosition(const QString& window) const {
    // A point reads back as one; a damaged value reads as a text.
    const QVariant value = settings_->value(positionKey(window));
    if (value.typeId() != QMetaType::QPoint) {
        return std::nullopt;
    }
    return value.toPoint();
}

void OptionStore::setWindowPosition(const QString& window, const QPoint& topLeft) {
    if (readOnly_) {
        return;
    }
    settings_->setValue(positionKey(window), topLeft);
}

void OptionStore::flush() {
    if (readOnly_) {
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
