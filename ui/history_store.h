#pragma once
// The kept history on disk: the file's place, reading it back at start (a damaged file is kept
// aside and replaced by its good lines), an append for every new line before "=" returns, and
// atomic rewrites when lines are deleted.

#include <QString>
#include <functional>
#include <vector>

#include "text.h"

namespace engcalc {

// $XDG_DATA_HOME/engcalc/history.txt (QStandardPaths' generic data location).
QString defaultHistoryFilePath();

class HistoryStore {
public:
    // `tell` shows a message to the user; the store calls it at most once for a damaged file
    // and once for the first failure to write.
    HistoryStore(QString filePath, std::function<void(const QString&)> tell);

    const QString& filePath() const { return path_; }

    // The kept lines, oldest first. A damaged or unreadable file is renamed aside and a fresh
    // file holds the good lines; a file with duplicates or over the cap is rewritten.
    std::vector<Text> load();

    // Appends the line and flushes it to the system before returning.
    void append(const Text& line);

    // Rewrites the file atomically without the lines the list deleted; lines another window
    // appended meanwhile stay.
    void remove(const std::vector<Text>& deleted);

    // The history is no longer kept: the file goes.
    void discard();

    // The history is kept again: a new file with the lines the list holds now.
    void restart(const std::vector<Text>& lines);

private:
    QByteArray readForRewrite() const;
    bool writeWhole(const QByteArray& bytes);
    void failed(const QString& reason);
    QString setAside();

    QString path_;
    std::function<void(const QString&)> tell_;
    bool toldFailure_ = false;
    // A damaged file that could not be set aside is never overwritten.
    bool readOnly_ = false;
};

} // namespace engcalc
