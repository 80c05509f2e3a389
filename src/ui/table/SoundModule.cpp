#include "table/SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <cstdint>
#include <cstring>

#if __has_include(<elf.h>)
#include <elf.h>
#define TARVIK_CHECK_ELF 1
#endif

namespace tarvik {

namespace {

#ifdef TARVIK_CHECK_ELF
#if UINTPTR_MAX > 0xFFFFFFFFu
using ElfHeader = Elf64_Ehdr;
using ElfSegment = Elf64_Phdr;
constexpr unsigned char kElfClass = ELFCLASS64;
#else
using ElfHeader = Elf32_Ehdr;
using ElfSegment = Elf32_Phdr;
constexpr unsigned char kElfClass = ELFCLASS32;
#endif
constexpr unsigned char kElfData =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;

// Whether [offset, offset + size) lies within n bytes, without overflow.
bool Within(uint64_t offset, uint64_t size, uint64_t n) { return offset <= n && size <= n - offset; }
#endif

// Why the module file cannot be loaded safely, or empty when it can. A copy
// cut short (a partial install, a full disk) still loads, but its pages past
// the end of the file kill the process with SIGBUS at their first touch: the
// whole file is read, and every part the loader maps must lie within it.
QString CheckModuleFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  const qint64 expected = file.size();
  // A module is small; anything far larger is not ours.
  if (expected > (qint64{64} << 20)) return QStringLiteral("not a sound module (too large)");
  const QByteArray bytes = file.readAll();
  if (bytes.size() != expected) return QStringLiteral("the file cannot be read whole");
#ifdef TARVIK_CHECK_ELF
  const uint64_t n = static_cast<uint64_t>(bytes.size());
  ElfHeader h;
  if (n < sizeof h) return QStringLiteral("not a library (too short)");
  std::memcpy(&h, bytes.constData(), sizeof h);
  if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0 || h.e_ident[EI_CLASS] != kElfClass ||
      h.e_ident[EI_DATA] != kElfData || h.e_type != ET_DYN)
    return QStringLiteral("not a library for this machine");
  if (h.e_phentsize != sizeof(ElfSegment) || h.e_phnum == 0 ||
      !Within(h.e_phoff, uint64_t{h.e_phnum} * sizeof(ElfSegment), n))
    return QStringLiteral("damaged library (program headers)");
  for (int i = 0; i < h.e_phnum; ++i) {
    ElfSegment seg;
    std::memcpy(&seg, bytes.constData() + h.e_phoff + i * sizeof seg, sizeof seg);
    if (seg.p_type != PT_NULL && !Within(seg.p_offset, seg.p_filesz, n))
      return QStringLiteral("damaged library (cut short)");
  }
  if (h.e_shnum > 0 && !Within(h.e_shoff, uint64_t{h.e_shnum} * h.e_shentsize, n))
    return QStringLiteral("damaged library (cut short)");
#endif
  return {};
}

}  // namespace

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
    const QString damage = CheckModuleFile(path);
    if (!damage.isEmpty()) {
      qWarning("Tarvik: %s: %s; playing without sound", qPrintable(path), qPrintable(damage));
      continue;
    }
    // Every symbol resolved at load: a module that needs a function no
    // library has is refused here, instead of ending the game at its first call.
    QLibrary library(path);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    auto entry = reinterpret_cast<SoundEntry>(library.resolve(TARVIK_SOUND_ENTRY));
    if (!entry) {
      qWarning("Tarvik: %s: %s; playing without sound", qPrintable(path),
               qPrintable(library.errorString()));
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
