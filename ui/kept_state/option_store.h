#pragma once
// The kept options on disk: a QSettings file at $XDG_CONFIG_HOME/engcalc/engcalc.conf with the
// options and the fields (by the table of kept options) and the windows' places.

#include <QByteArray>
#include <QPoint>
#include <QSettings>
#include <functional>
#include <memory>
#include <optional>

#include "kept_options.h"

namespace engcalc {

// $XDG_CONFIG_HOME/engcalc/engcalc.conf (QStandardPaths' generic config location).
QString defaultSettingsFilePath();

class OptionStore {
public:
    // `tell` shows a message to the user: once for a damaged file, once on the first failure
    // to write.
    OptionStore(const QString& filePath, std::function<void(const QString&)> tell);
    ~OptionStore();

    QString filePath() const { return path_; }

    // The options at start. A damaged file (not an options file, or a directory, a pipe or a
    // device in its place, which is never opened) is kept beside it under a new name and the
    // values that still read go into a fresh one. A file another editor saved with a UTF-8
    // byte-order mark reads as good.
    StoredOptions load();
    StoredOptions read() const;
    // Writes and flushes the options.
    void write(const KeptOptions& options);

    // Where a window (its object name) was left, as saveGeometry gave it, if it is stored so.
    std::optional<QByteArray> windowGeometry(const QString& window) const;
    // The top-left corner that version 1.0.0 kept instead, if that is what is stored.
    std::optional<QPoint> windowPosition(const QString& window) const;
    // Kept on the next flush: a window moves often while it is dragged.
    void setWindowGeometry(const QString& window, const QByteArray& geometry);
    void flush();

private:
    // Takes the byte-order mark off the front of the file, if one is there; false (told once,
    // and nothing is written from then on) when the file cannot be written without it.
    bool dropByteOrderMark();
    QString setAside() const;

    QString path_;
    // None while something that is not a file stands in the file's place.
    std::unique_ptr<QSettings> settings_;
    std::function<void(const QString&)> tell_;
    bool toldFailure_ = false;
    // A damaged file that could not be set aside is never overwritten.
    bool readOnly_ = false;
};

} // namespace engcalc
