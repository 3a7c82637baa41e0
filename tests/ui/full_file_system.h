#pragma once
// A real full disk for a test that writes onto one: a small tmpfs mounted on a folder in a mount
// namespace of the test's own (the mount goes with the process and is seen by no other), then
// filled up by a file of its own. Mounting needs root; where it is refused, mounted() is false
// and why() says so, for the test to skip.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

class FullFileSystem {
public:
    // A tmpfs of `size` ("64k") on `folder`, which is made if it is missing.
    explicit FullFileSystem(const QString& folder, const char* size = "64k") : folder_(folder) {
        QDir().mkpath(folder_);
        // The thread that runs the tests, and the threads it starts, see the mount; nothing
        // outside does.
        static const QString refused = [] {
            if (unshare(CLONE_NEWNS) == 0 &&
                mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) {
                return QString();
            }
            return QStringLiteral("no mount namespace of its own (%1): a full disk needs root")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        }();
        if (!refused.isEmpty()) {
            why_ = refused;
            return;
        }
        const QByteArray options = QByteArray("size=") + size;
        if (mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0,
                  options.constData()) != 0) {
            why_ = QStringLiteral("no tmpfs can be mounted here (%1)")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        mounted_ = true;
    }
    ~FullFileSystem() {
        if (mounted_) {
            umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
        }
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    QString why() const { return why_; }

    // Fills every page that is left; false when the filler could not be written.
    bool fill() const {
        QFile filler(fillerPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return false;
        }
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) {
        }
        // Byte by byte into what a page left over.
        while (filler.write("f", 1) == 1) {
        }
        return filler.size() > 0;
    }
    // Room again.
    void free() const { QFile::remove(fillerPath()); }
    // The files on it besides the filler.
    QStringList files() const {
        QStringList names = QDir(folder_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                    QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

private:
    QString fillerPath() const { return folder_ + QStringLiteral("/filler"); }

    QString folder_;
    QString why_;
    bool mounted_ = false;
};
