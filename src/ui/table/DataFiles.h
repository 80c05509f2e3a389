#pragma once
#include <QString>

namespace tarvik {

// Where a file the game opens by a relative name (sounds, help) lies: the
// working folder first, as the game always looked; then beside the program
// (the build's run folder) and the installed data folder beside it
// (bin/../share/tarvik). When none holds it, the working folder's path, so a
// missing file is reported or stays silent as before.
QString DataFilePath(const QString& relative);
// The same with the program's folder given.
QString DataFilePath(const QString& relative, const QString& programFolder);

}  // namespace tarvik
