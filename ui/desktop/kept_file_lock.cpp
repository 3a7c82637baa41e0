#include "kept_file_lock.h"

namespace engcalc {

KeptFileLock::KeptFileLock(const QString& filePath) : lock_(filePath + QStringLiteral(".lock")) {
    lock_.setStaleLockTime(K_history_lock_stale_ms);
}

bool KeptFileLock::lock() {
    return lock_.tryLock(K_history_lock_wait_ms);
}

QString KeptFileLock::errorString() const {
    switch (lock_.error()) {
    case QLockFile::LockFailedError:
        return QStringLiteral("另一个计算器正在写入该文件");
    case QLockFile::PermissionError:
        return QStringLiteral("无法在其文件夹中建立锁文件");
    default:
        return QStringLiteral("无法建立锁文件");
    }
}

} // namespace engcalc
