#pragma once
// The settings store's value names, their ranges and first-run values.
#include <cstdint>

#include "model/Codes.h"
#include "ports/SettingsStore.h"

namespace tarvik {

struct SettingInfo {
  const char* Name;
  int32_t FirstRun;
  int32_t Min, Max;
};

// The 30 settings, in the order the first run writes them.
constexpr int kSettingCount = 30;
extern const SettingInfo kSettings[kSettingCount];

// The statistics counters: [kind][0 won, 1 lost, 2 draws]. The Czech draws
// counter ("StatNobodys_c") is kept like the others.
constexpr int kCounterCount = kKindCount * 3;
const char* CounterName(int kind, int column);
extern const SettingInfo kCounters[kKindCount][3];

// Writes only into a key that exists: the game never recreates a key that was
// removed while it runs.
bool WriteIfKeyExists(SettingsStore& store, const char* name, int32_t value);

// The entry of a setting or counter; nullptr for an unknown name.
const SettingInfo* FindSetting(const char* name);

// Whether the kind offers the variant: road throw-up or transfer, Czech its
// seven versions, the others simple, throw-up or transfer. Takes the stored
// numbers: they may come from outside.
bool KindOffers(int32_t kind, int32_t variant);

// A value read from a store that may have been damaged from outside: a
// missing, unreadable or out-of-range value reads as its first-run value,
// which is written back (when the key exists) so the store is whole again.
// An unknown name reads as 0 and writes nothing.
int32_t ReadSettingOrMend(SettingsStore& store, const char* name);

}  // namespace tarvik
