#pragma once
// The settings store's value names, their ranges and first-run values.
#include <cstdint>

#include "ports/SettingsStore.h"

namespace tarvik {

struct SettingInfo {
  const char* Name;
  int32_t FirstRun;
  int32_t Min, Max;
};

// The 29 settings, in the order the first run writes them.
constexpr int kSettingCount = 29;
extern const SettingInfo kSettings[kSettingCount];

// The statistics counters: [kind][0 won, 1 lost, 2 draws]. The Czech draws
// counter ("StatNobodys_c") is kept like the others.
constexpr int kKindCount = 6;
constexpr int kCounterCount = kKindCount * 3;
const char* CounterName(int kind, int column);
extern const SettingInfo kCounters[kKindCount][3];

// Writes only into a key that exists: the game never recreates a key that was
// removed while it runs.
bool WriteIfKeyExists(SettingsStore& store, const char* name, int32_t value);

// The entry of a setting or counter; nullptr for an unknown name.
const SettingInfo* FindSetting(const char* name);

// Whether kind `vidGame` offers variant `formGame`: road 1 or 2, Czech 3..9,
// the others 0..2.
bool KindOffers(int32_t vidGame, int32_t formGame);

// A value read from a store that may have been damaged from outside: a
// missing, unreadable or out-of-range value reads as its first-run value,
// which is written back (when the key exists) so the store is whole again.
// An unknown name reads as 0 and writes nothing.
int32_t ReadSettingOrMend(SettingsStore& store, const char* name);

}  // namespace tarvik
