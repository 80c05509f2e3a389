#include "window/QtSettingsStore.h"

#include <QDir>
#include <QFileInfo>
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

}  // namespace

QtSettingsStore::QtSettingsStore() {
#ifdef Q_OS_WIN
  location_ = QStringLiteral("HKEY_CURRENT_USER\\Software\\Velmora2_5");
#else
  location_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
              QStringLiteral("/Velmora2_5.conf");
#endif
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

bool QtSettingsStore::Read(const char* name, int32_t* value) {
  QSettings s = Open(location_);
  const QVariant v = s.value(QString::fromLatin1(name));
  if (!v.isValid()) return false;
  // Through a 64-bit number with its ok flag: a plain int conversion wraps
  // large numbers and turns text into 0 without a word.
  bool ok = false;
  const qlonglong n = v.toString().trimmed().toLongLong(&ok, 10);
  if (!ok || n < INT32_MIN || n > INT32_MAX) return false;
  *value = static_cast<int32_t>(n);
  return true;
}

bool QtSettingsStore::Write(const char* name, int32_t value) {
  QSettings s = Open(location_);
  const QString key = QString::fromLatin1(name);
  const QVariant old = s.value(key);
  s.setValue(key, static_cast<int>(value));
  s.sync();
  if (s.status() == QSettings::NoError) return true;
  // Qt keeps an unwritten change in its shared cache, where later reads would
  // find it: put the old value back so that reads show what the store holds.
  if (old.isValid())
    s.setValue(key, old);
  else
    s.remove(key);
  return false;
}

// One sync for the lot: the first start writes every value, and a sync per
// value made it slow.
bool QtSettingsStore::WriteMany(const char* const* names, const int32_t* values, int count) {
  QSettings s = Open(location_);
  for (int i = 0; i < count; ++i)
    s.setValue(QString::fromLatin1(names[i]), static_cast<int>(values[i]));
  s.sync();
  return s.status() == QSettings::NoError;
}

}  // namespace tarvik
