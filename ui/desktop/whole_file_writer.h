#pragma once
// The one way an export writes its file: whole or not at all. The bytes go into a new file
// beside the named one, and only once every byte is on the device does that file take the
// name. When anything fails, a file of that name keeps what it held, no new file stays behind
// (not even an empty one), and the cause comes back in the user's words.

#include <QByteArray>
#include <QString>

#include "outcome.h"

namespace engcalc {

// Why a file was not written.
struct FileWriteFault {
    QString reason;       // the cause as the user reads it: "设备上没有剩余空间"
    bool keptOld = false; // a file of that name was there, and still holds what it held
};

Check<FileWriteFault> writeWholeFile(const QString& path, const QByteArray& bytes);

// What a message says after the cause: "原有的同名文件保持不变。" or "没有建立该文件。"
QString notWrittenNote(const FileWriteFault& fault);

// The message of an export that was not written: "无法写入文件“PATH”：CAUSE" and the note.
QString notWrittenMessage(const QString& path, const FileWriteFault& fault);

} // namespace engcalc
