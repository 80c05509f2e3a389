#include "window/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace tarvik {

namespace {

// Each operation opens the store afresh, as the key is opened and closed
// around each access: a failure once met never sticks to later calls.
#ifdef Q_OS_WIN
QSettings Open(const QString& location) { return QSettings(location, QSettings::NativeFormat); }
#else
QSettings Open(const QString& location) { return QSettings(location, QSettings::IniFormat); }
#endif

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
// whatever the lines around it hold; of a name given twice, the last.
QMap<QString, int32_t> ReadLineByLine(QByteArray bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QMap<QString, int32_t> values;
  bool topLevel = true;
  for (QByteArray line : bytes.split('\n')) {
    line = line.trimmed();  // a CR of CRLF line ends too
    if (line.startsWith('[')) {
      topLevel = line == "[General]";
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

}  // namespace

QtSettingsStore::QtSettingsStore() {
#ifdef Q_OS_WIN
  location_ = QStringLiteral("HKEY_CURRENT_USER\\Software\\Velmora2_5");
#else
  location_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
              QStringLiteral("/Velmora2_5.conf");
  RecoverDamagedFile();
#endif
}

// One stray quote makes Qt's reader swallow the rest of the file: every later
// value would read as missing, get its first-run value and be written back,
// and the statistics would be gone for good. Before anything is written, a
// file Qt does not read as its lines say is kept beside it and rewritten with
// every value that reads on its own; what is still missing or wrong is then
// mended value by value as always.
void QtSettingsStore::RecoverDamagedFile() {
  const QFileInfo info(location_);
  if (!info.isFile() || info.isSymLink() || info.size() > (1 << 20)) return;
  QFile file(location_);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.readAll();
  file.close();
  const QMap<QString, int32_t> lines = ReadLineByLine(bytes);

  bool clean = true;
  {
    QSettings s = Open(location_);
    clean = s.status() == QSettings::NoError;
    for (auto it = lines.cbegin(); clean && it != lines.cend(); ++it) {
      int32_t v = 0;
      clean = ParseValue(s.value(it.key()).toString().toUtf8(), &v) && v == it.value();
    }
  }
  if (clean) return;

  // The program makes its store once per start, so this copy is made at
  // most once per start: a later damage in the same run cannot replace it.
  QFile::remove(DamagedCopy());
  QFile::copy(location_, DamagedCopy());
  QByteArray text = "[General]\n";
  for (auto it = lines.cbegin(); it != lines.cend(); ++it)
    text += it.key().toLatin1() + '=' + QByteArray::number(it.value()) + '\n';
  QSaveFile out(location_);
  if (out.open(QIODevice::WriteOnly) && out.write(text) == text.size()) out.commit();
}

bool QtSettingsStore::Report(bool written) {
  if (!written && !failureReported_) {
    failureReported_ = true;
    if (onFailure_) onFailure_();
  }
  return written;
}

bool QtSettingsStore::Exists() {
  QSettings s = Open(location_);
  return !s.allKeys().isEmpty();
}

void QtSettingsStore::Create() {
#ifndef Q_OS_WIN
  QDir().mkpath(QFileInfo(location_).absolutePath());
#endif
}

namespace {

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

bool QtSettingsStore::Read(const char* name, int32_t* value) {
  QSettings s = Open(location_);
  return ToValue(s.value(QString::fromLatin1(name)), value);
}

bool QtSettingsStore::Write(const char* name, int32_t value) {
  QSettings s = Open(location_);
  const QString key = QString::fromLatin1(name);
  const QVariant old = s.value(key);
  // A value the store already holds is not written again: every write
  // rewrites the whole file under a lock, and each start writes the kind and
  // the language it has just read.
  int32_t held = 0;
  if (ToValue(old, &held) && held == value) return Report(true);
  s.setValue(key, static_cast<int>(value));
  s.sync();
  if (s.status() == QSettings::NoError) return Report(true);
  // Qt keeps an unwritten change in its shared cache, where later reads would
  // find it: put the old value back so that reads show what the store holds.
  if (old.isValid())
    s.setValue(key, old);
  else
    s.remove(key);
  return Report(false);
}

// One sync for the lot: the first start writes every value, and a sync per
// value made it slow.
bool QtSettingsStore::WriteMany(const char* const* names, const int32_t* values, int count) {
  QSettings s = Open(location_);
  for (int i = 0; i < count; ++i)
    s.setValue(QString::fromLatin1(names[i]), static_cast<int>(values[i]));
  s.sync();
  return Report(s.status() == QSettings::NoError);
}

}  // namespace tarvik
