#pragma once
// The kept options on disk: a QSettings file at $XDG_CONFIG_HOME/engcalc/engcalc.conf with the
// options, the fields and the windows' positions.

#include <QPoint>
#include <QSettings>
#include <functional>
#include <optional>

#include "kept_options.h"

namespace engcalc {

// $XDG_CONFIG_HOME/engcalc/engcalc.conf (QStandardPaths' generic config location).
QString defaultSettingsFilePath();

class OptionStore {
public:
    // `tell` shows a message to the user, once, on the first failure to write.
    OptionStore(const QString& filePath, std::function<void(const QString&)> tell);

    QString filePath() const { return settings_.fileName(); }

    StoredOptions read() const;
    // Writes and flushes the options.
    void write(const KeptOptions& options);

    // The stored top-left corner of a window (its object name), if any.
    std::optional<QPoint> windowPosition(const QString& window) const;
    // Kept on the next flush: a window moves often while it is dragged.
    void setWindowPosition(const QString& window, const QPoint& topLeft);
    void flush();

private:
    QSettings settings_;
    std::function<void(const QString&)> tell_;
    bool toldFailure_ = false;
};

} // namespace engcalc
