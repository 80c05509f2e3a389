#pragma once
// The per-user settings store on QSettings: on Windows the registry key
// HKEY_CURRENT_USER\Software\Velmora2_5, elsewhere the file Velmora2_5.conf
// in the user's configuration folder, values at its top level.
#include <QString>
#include <functional>
#include <memory>

#include "ports/SettingsStore.h"

class QSettings;

namespace tarvik {

// One store for the run: the file is read once, when the store is made, and
// written once per change (a value, or a batch of values through WriteMany).
class QtSettingsStore final : public SettingsStore {
 public:
  QtSettingsStore();
  ~QtSettingsStore() override;

  bool Exists() override;
  void Create() override;
  bool Read(const char* name, int32_t* value) override;
  bool Write(const char* name, int32_t value) override;
  bool WriteMany(const char* const* names, const int32_t* values, int count) override;

  // The file or registry key behind the store.
  const QString& Location() const { return location_; }
  // The same before any store is made.
  static QString DefaultLocation();
  // The stored language (a row of po/languages) read without making a store,
  // or -1 when the store holds none.
  static int StoredLanguage();
  // Where a settings file that could not be read cleanly is kept as it was.
  QString DamagedCopy() const { return location_ + QStringLiteral(".bad"); }

  // Called at the first write that does not reach the store, once per store.
  void SetWriteFailureHandler(std::function<void()> handler) { onFailure_ = std::move(handler); }

 private:
  void OpenSettings();
  void RecoverDamagedFile();
  bool Report(bool written);

  QString location_;
  std::unique_ptr<QSettings> settings_;
  // Whether the store held or was given a value: an empty or unreadable file
  // is a store still to be made.
  bool holdsValues_ = false;
  std::function<void()> onFailure_;
  bool failureReported_ = false;
};

}  // namespace tarvik
