#pragma once
// The folder the export dialogs open in, shared by every export of the program: the one the
// last export of this run went to while it still exists, else the home directory.

#include <QString>

namespace engcalc {

QString exportFolder();

// The folder of a file the user just chose to export to.
void rememberExportFolder(const QString& filePath);

} // namespace engcalc
