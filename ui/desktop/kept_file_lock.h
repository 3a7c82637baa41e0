#pragma once
// A lock beside a kept file: the keeper's writes and an export onto the same file wait for one
// another, in this program and in any other.

#include <QLockFile>
#include <QString>

namespace engcalc {

// How long a write waits for another program's write to end before it fails: a freeze of the
// window no longer than this. A lock whose program is gone is taken over at once; one whose
// program still runs counts as abandoned after K_history_lock_stale_ms (no write takes that
// long).
inline constexpr int K_history_lock_wait_ms = 2000;
inline constexpr int K_history_lock_stale_ms = 15000;

// The lock that serializes the writes of a file between programs: "<file>.lock" beside it.
class KeptFileLock {
public:
    explicit KeptFileLock(const QString& filePath);
    // Waits at most K_history_lock_wait_ms; false with errorString() when it cannot be had.
    bool lock();
    QString errorString() const;

private:
    QLockFile lock_;
};

} // namespace engcalc
