/*
 * Turns a relative name into an absolute path by testing places on disk in order; the short form
 * only supplies the program's folder, empty when no application object exists.
 */
#include "table/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tarvik {

QString DataFilePath(const QString& relative) {
  return DataFilePath(relative,
                      QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
}

QString DataFilePath(const QString& relative, const QString& programFolder) {
  const QString here = QDir::current().absoluteFilePath(relative);
  // An absolute name comes through absoluteFilePath unchanged, so `here` already answers it.
  if (QFileInfo(relative).isAbsolute() || QFileInfo(here).isFile() || programFolder.isEmpty()) return here;
  const QDir program(programFolder);
  for (const QString& folder : {program.path(), program.filePath(QStringLiteral("../share/tarvik"))}) {
    const QString candidate = QDir::cleanPath(QDir(folder).absoluteFilePath(relative));
    if (QFileInfo(candidate).isFile()) return candidate;
  }
  return here;
}

}  // namespace tarvik
