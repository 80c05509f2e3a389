#include "table/SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace tarvik {

std::function<QStringList()> ModuleSink::FoldersHook;

ModuleSink::ModuleSink(QStringList folders) : folders_(std::move(folders)) {}

// The module stays loaded for the rest of the run (QLibrary does not unload
// it), so the sink's own code is still there to delete it.
ModuleSink::~ModuleSink() = default;

QStringList ModuleSink::DefaultFolders() {
  if (FoldersHook) return FoldersHook();
  if (!QCoreApplication::instance()) return {};
  const QDir program(QCoreApplication::applicationDirPath());
  return {program.path(), QDir::cleanPath(program.filePath(QStringLiteral(TARVIK_SOUND_MODULE_DIR)))};
}

bool ModuleSink::Load() {
  if (tried_) return sink_ != nullptr;
  tried_ = true;
  const QStringList folders = folders_.isEmpty() ? DefaultFolders() : folders_;
  bool found = false;
  for (const QString& folder : folders) {
    // Only an absolute path to a file: QLibrary would otherwise search the
    // library path, and a relative folder would mean the working folder.
    const QString path = QDir(folder).filePath(QString::fromLatin1(kFileName));
    if (!QDir::isAbsolutePath(folder) || !QFileInfo(path).isFile()) continue;
    found = true;
    QLibrary library(path);
    auto entry = reinterpret_cast<SoundEntry>(library.resolve(TARVIK_SOUND_ENTRY));
    if (!entry) {
      qWarning("Tarvik: %s: %s", qPrintable(path), qPrintable(library.errorString()));
      continue;
    }
    sink_.reset(entry());
    if (sink_) return true;
  }
  // Once per player: a game installed without its module says why it is mute.
  if (!found) qWarning("Tarvik: no %s in %s; playing without sound", kFileName, qPrintable(folders.join(u", ")));
  return false;
}

void ModuleSink::Play(const QString& absolutePath) {
  if (Load()) sink_->Play(absolutePath);
}

void ModuleSink::Stop() {
  if (sink_) sink_->Stop();
}

}  // namespace tarvik
