#pragma once
#include <cstdint>

namespace tarvik {

// Named signed 32-bit integers under the game's one key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual bool Exists() = 0;
  virtual void Create() = 0;
  // False when the value is missing, unreadable or not a 32-bit integer.
  virtual bool Read(const char* name, int32_t* value) = 0;
  // False when the write did not reach the store.
  virtual bool Write(const char* name, int32_t value) = 0;
  // Several values at once; a store that commits each write may commit once here.
  virtual bool WriteMany(const char* const* names, const int32_t* values, int count) {
    bool ok = true;
    for (int i = 0; i < count; ++i) ok = Write(names[i], values[i]) && ok;
    return ok;
  }
};

}  // namespace tarvik
