#include "export_folder.h"

#include <QDir>
#include <QFileInfo>

namespace engcalc {
namespace {

QString& lastFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString exportFolder() {
    const QString& last = lastFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    return QDir::homePath();
}

void rememberExportFolder(const QString& filePath) {
    lastFolder() = QFileInfo(filePath).absolutePath();
}

} // namespace engcalc
