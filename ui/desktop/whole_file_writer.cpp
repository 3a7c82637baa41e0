#include "whole_file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace engcalc {
namespace {

// The causes a write meets on a full or failing disk, as the program says them elsewhere; any
// other as the system words it.
QString causeOf(int error) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("设备上没有剩余空间");
    case EDQUOT:
        return QStringLiteral("超出了磁盘配额");
    case EFBIG:
        return QStringLiteral("文件过大");
    case EIO:
        return QStringLiteral("输入输出错误");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace

Check<FileWriteFault> writeWholeFile(const QString& path, const QByteArray& bytes) {
    const bool existed = QFileInfo::exists(path);
    QSaveFile file(path);
    // Never written in place, where a file cut short would stand under the name.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return FileWriteFault{file.errorString(), existed};
    }
    // Written on the descriptor itself, not through the device's buffer: the buffer hands a
    // write under its size on to commit(), which loses the device's refusal and gives the name
    // to the file as it stands, empty.
    const int descriptor = file.handle();
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.constData() + at,
                                        static_cast<std::size_t>(bytes.size() - at));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            file.cancelWriting();
            return FileWriteFault{causeOf(error), existed};
        }
        at += written;
    }
    // A disk that takes the bytes into its cache may refuse them only when they go out to it.
    if (::fsync(descriptor) != 0 && errno != EINVAL) {
        const int error = errno;
        file.cancelWriting();
        return FileWriteFault{causeOf(error), existed};
    }
    if (!file.commit()) {
        return FileWriteFault{file.errorString(), existed};
    }
    return Passed{};
}

QString notWrittenMessage(const QString& path, const FileWriteFault& fault) {
    return QString::fromUtf8("无法写入文件“%1”：%2\n%3")
        .arg(QDir::toNativeSeparators(path), fault.reason, notWrittenNote(fault));
}

QString notWrittenNote(const FileWriteFault& fault) {
    return fault.keptOld ? QStringLiteral("原有的同名文件保持不变。")
                         : QStringLiteral("没有建立该文件。");
}

} // namespace engcalc
