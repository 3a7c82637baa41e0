#pragma once
// The kept history on disk: the file's place, reading it back at start (a damaged file is kept
// aside and replaced by its good lines), an append for every new line before "=" returns, and
// atomic rewrites when lines are deleted. Every write takes a lock beside the file, so that
// two programs on the same history lose no line of either. The lines of the last clear are
// kept aside in one more file until they are put back or the next clear replaces them.

#include <QString>
#include <functional>
#include <vector>

#include "history.h"
#include "kept_file_lock.h"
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
    // Where the lines of the last clear are kept: "history.txt.cleared" beside the file.
    QString clearedFilePath() const;

    // The kept lines with what each was computed with, oldest first. A damaged or unreadable
    // file is renamed aside and a fresh file holds the good lines; a file with duplicates or
    // over the cap is rewritten. A file the user may not read is left as it is, said once, and
    // this store writes nothing from then on.
    std::vector<HistoryEntry> load();

    // Appends the line whole with its context and flushes it to the system before returning; a
    // write that fails leaves the file as it was.
    void append(const HistoryEntry& entry);

    // Rewrites the file atomically without the lines the list deleted; lines another window
    // appended meanwhile stay.
    void remove(const std::vector<Text>& deleted);

    // As remove, for all the list's lines: they are kept aside first, in place of the lines an
    // earlier clear kept.
    void clear(const std::vector<HistoryEntry>& entries);

    // The history is no longer kept: the file goes, and its lines are kept aside as a clear's.
    void discard();

    // The history is kept again: a new file with the lines the list holds now.
    void restart(const std::vector<HistoryEntry>& entries);

    // Whether a clear's lines are kept aside, and what they are (oldest first).
    bool hasClearedLines() const;
    std::vector<HistoryEntry> clearedLines() const;

    // The cleared lines go back into the file in front of its lines, and are no longer kept
    // aside.
    void putBack(const std::vector<HistoryEntry>& entries);

private:
    // Takes the lock for a write; false (a failure told once) when it cannot be had, and when
    // the file is never to be written.
    bool lockForWriting(KeptFileLock& lock);
    // Under the lock: the file's bytes before it is rewritten; false (a failure told once) when
    // it cannot be read now.
    bool readForRewrite(QByteArray& bytes);
    // Under the lock: the file again without these lines, keeping what another window added.
    void rewriteWithout(const std::vector<Text>& lines);
    bool writeWhole(const QString& path, const QByteArray& bytes);
    void failed(const QString& reason);
    QString setAside();

    QString path_;
    std::function<void(const QString&)> tell_;
    bool toldFailure_ = false;
    // A damaged file that could not be set aside, or one the user may not read, is never
    // overwritten.
    bool readOnly_ = false;
};

} // namespace engcalc
