#include "window/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <utility>

#include "store/Settings.h"
#include "window/SingleInstance.h"

namespace tarvik {

namespace {

// A value as the store keeps it: a whole decimal 32-bit number.
bool ParseValue(QByteArray text, int32_t* value) {
  text = text.trimmed();
  if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
    text = text.mid(1, text.size() - 2).trimmed();
  bool ok = false;
  const qlonglong n = text.toLongLong(&ok, 10);
  if (!ok || n < INT32_MIN || n > INT32_MAX) return false;
  *value = static_cast<int32_t>(n);
  return true;
}

// Every line of the top-level section that reads on its own as Name=number,
// whatever the lines around it hold; of a name given twice, the last. Qt
// takes "[General]" in any case for the top level, and so does this.
QMap<QString, int32_t> ReadLineByLine(QByteArray bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QMap<QString, int32_t> values;
  bool topLevel = true;
  for (QByteArray line : bytes.split('\n')) {
    line = line.trimmed();  // a CR of CRLF line ends too
    if (line.startsWith('[')) {
      const int close = line.indexOf(']');
      const QByteArray section = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
      topLevel = section.compare("general", Qt::CaseInsensitive) == 0;
      continue;
    }
    const int eq = line.indexOf('=');
    if (!topLevel || eq <= 0) continue;
    const QByteArray name = line.left(eq).trimmed();
    bool plain = !name.isEmpty();
    for (char c : name)
      plain = plain && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '_');
    int32_t value = 0;
    if (plain && ParseValue(line.mid(eq + 1), &value)) values[QString::fromLatin1(name)] = value;
  }
  return values;
}

// Through a 64-bit number with its ok flag: a plain int conversion wraps
// large numbers and turns text into 0 without a word.
bool ToValue(const QVariant& v, int32_t* value) {
  if (!v.isValid()) return false;
  bool ok = false;
  const qlonglong n = v.toString().trimmed().toLongLong(&ok, 10);
  if (!ok || n < INT32_MIN || n > INT32_MAX) return false;
  *value = static_cast<int32_t>(n);
  return true;
}

}  // namespace

QString QtSettingsStore::DefaultLocation() {
#ifdef Q_OS_WIN
  return QStringLiteral("HKEY_CURRENT_USER\\Software\\Velmora2_5");
#else
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Velmora2_5.conf");
#endif
}

int QtSettingsStore::StoredLanguage() {
#ifdef Q_OS_WIN
  const QSettings settings(DefaultLocation(), QSettings::NativeFormat);
#else
  const QSettings settings(DefaultLocation(), QSettings::IniFormat);
#endif
  const SettingInfo& info = SettingNamed("Language");
  int32_t language = -1;
  return ToValue(settings.value(QStringLiteral("Language")), &language) &&
                 language >= info.Min && language <= info.Max
             ? language
             : -1;
}

QtSettingsStore::QtSettingsStore() : location_(DefaultLocation()) {
#ifdef Q_OS_WIN
  OpenSettings();
#else
  // Qt takes "<file>.lock" for every write and waits while it looks held. A
  // copy killed between making it and writing its process number leaves it
  // empty, which Qt takes for a live one until it is 30 s old: the first
  // write of this start would wait that long.
  ui::ClearOwnerlessLock(location_ + QStringLiteral(".lock"));
  RecoverDamagedFile();
#endif
}

QtSettingsStore::~QtSettingsStore() = default;

// The one reader of the file for the run (Qt's own cache serves every read).
void QtSettingsStore::OpenSettings() {
  settings_.reset();
#ifdef Q_OS_WIN
  settings_ = std::make_unique<QSettings>(location_, QSettings::NativeFormat);
#else
  settings_ = std::make_unique<QSettings>(location_, QSettings::IniFormat);
#endif
  holdsValues_ = !settings_->allKeys().isEmpty();
}

// One stray quote makes Qt's reader swallow the rest of the file: every later
// value would read as missing, get its first-run value and be written back,
// and the statistics would be gone for good. Before anything is written, a
// file Qt does not read as its lines say is kept beside it and rewritten with
// every value that reads on its own; what is still missing or wrong is then
// mended as always. A link (dotfiles kept elsewhere) stays a link: its target
// is read and rewritten. A big file is read whole, as Qt reads it anyway.
void QtSettingsStore::RecoverDamagedFile() {
  const QFileInfo info(location_);
  QByteArray bytes;
  bool read = false;
  if (info.isFile()) {
    QFile file(location_);
    read = file.open(QIODevice::ReadOnly);
    if (read) bytes = file.readAll();
  }
  OpenSettings();
  if (!read) return;
  const QMap<QString, int32_t> lines = ReadLineByLine(bytes);
  bool clean = settings_->status() == QSettings::NoError;
  for (auto it = lines.cbegin(); clean && it != lines.cend(); ++it) {
    int32_t v = 0;
    clean = ParseValue(settings_->value(it.key()).toString().toUtf8(), &v) && v == it.value();
  }
  if (clean) return;

  // The program makes its store once per start, so this copy is made at
  // most once per start: a later damage in the same run cannot replace it.
  settings_.reset();
  QFile::remove(DamagedCopy());
  {
    QFile copy(DamagedCopy());
    if (copy.open(QIODevice::WriteOnly)) copy.write(bytes);
  }
  QByteArray text = "[General]\n";
  for (auto it = lines.cbegin(); it != lines.cend(); ++it)
    text += it.key().toLatin1() + '=' + QByteArray::number(it.value()) + '\n';
  // Into the file the link names, replaced whole.
  QSaveFile out(info.canonicalFilePath());
  if (out.open(QIODevice::WriteOnly) && out.write(text) == text.size()) out.commit();
  OpenSettings();
}

bool QtSettingsStore::Report(bool written) {
  if (!written && !failureReported_) {
    failureReported_ = true;
    if (onFailure_) onFailure_();
  }
  return written;
}

bool QtSettingsStore::Exists() {
#ifdef Q_OS_WIN
  return !settings_->allKeys().isEmpty();
#else
  // A file removed from outside while the game runs is not made again.
  return holdsValues_ && QFileInfo(location_).isFile();
#endif
}

void QtSettingsStore::Create() {
#ifndef Q_OS_WIN
  QDir().mkpath(QFileInfo(location_).absolutePath());
#endif
}

bool QtSettingsStore::Read(const char* name, int32_t* value) {
  return ToValue(settings_->value(QString::fromLatin1(name)), value);
}

bool QtSettingsStore::Write(const char* name, int32_t value) {
  return WriteMany(&name, &value, 1);
}

// One sync for the lot, and none when nothing changes: every sync rewrites
// the whole file under a lock, and each start writes the kind and the
// language it has just read.
bool QtSettingsStore::WriteMany(const char* const* names, const int32_t* values, int count) {
  QList<std::pair<QString, QVariant>> before;
  for (int i = 0; i < count; ++i) {
    const QString key = QString::fromLatin1(names[i]);
    const QVariant old = settings_->value(key);
    int32_t held = 0;
    if (ToValue(old, &held) && held == values[i]) continue;
    before.append({key, old});
    settings_->setValue(key, static_cast<int>(values[i]));
  }
  if (before.isEmpty()) return Report(true);
  settings_->sync();
  if (settings_->status() == QSettings::NoError) {
    holdsValues_ = true;
    return Report(true);
  }
  // Qt keeps an unwritten change in its shared cache, where later reads would
  // find it: put the old values back so that reads show what the store holds,
  // and start afresh so that the failure does not stick to later writes.
  for (auto it = before.crbegin(); it != before.crend(); ++it) {
    if (it->second.isValid())
      settings_->setValue(it->first, it->second);
    else
      settings_->remove(it->first);
  }
  OpenSettings();
  return Report(false);
}

}  // namespace tarvik
