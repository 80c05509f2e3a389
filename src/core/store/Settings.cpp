// The settings and statistics store: names, first-run values, reading and writing.
#include "store/Settings.h"

#include <cstring>

#include "model/GameState.h"

namespace tarvik {

namespace {

constexpr int32_t kIntMax = 2147483647;
constexpr int32_t kIntMin = -kIntMax - 1;

}  // namespace

const SettingInfo kCounters[kKindCount][3] = {
    {{"StatMy", 0, 0, kIntMax}, {"StatComp", 0, 0, kIntMax}, {"StatNobodys", 0, 0, kIntMax}},
    {{"StatMy_p", 0, 0, kIntMax}, {"StatComp_p", 0, 0, kIntMax}, {"StatNobodys_p", 0, 0, kIntMax}},
    {{"StatMy_r", 0, 0, kIntMax}, {"StatComp_r", 0, 0, kIntMax}, {"StatNobodys_r", 0, 0, kIntMax}},
    {{"StatMy_j", 0, 0, kIntMax}, {"StatComp_j", 0, 0, kIntMax}, {"StatNobodys_j", 0, 0, kIntMax}},
    {{"StatMy_c", 0, 0, kIntMax}, {"StatComp_c", 0, 0, kIntMax}, {"StatNobodys_c", 0, 0, kIntMax}},
    {{"StatMy_road", 0, 0, kIntMax},
     {"StatComp_road", 0, 0, kIntMax},
     {"StatNobodys_road", 0, 0, kIntMax}},
};

// Writes only into a key that exists: the game never recreates a key that was
// removed while it runs.
bool WriteIfKeyExists(SettingsStore& store, const char* name, int32_t value) {
  return store.Exists() && store.Write(name, value);
}

const SettingInfo kSettings[kSettingCount] = {
    {"StyleGame", 5, 0, 5},
    {"Level", 1, 0, 2},
    {"LevelSharper", 0, 0, 1},
    {"CheckingSharper", 1, 0, 1},
    {"TrumpLeftOrRight", 0, 0, 1},
    {"TrumpSuitOrOld", 1, 0, 1},
    {"AnimationSpeed", 30, 10, 90},
    {"Animation", 1, 0, 1},
    {"Statistica", 1, 0, 1},
    {"StatisticaSeparate", 0, 0, 1},
    {"NumberOrPercent", 0, 0, 1},
    {"SizeWindowGame", 1, 0, 1},
    {"SizeStateWindow", 0, 0, 1},
    {"Height", 437, 0, 32767},
    {"Width", 600, 0, 32767},
    {"SaveGame", 1, 0, 1},
    {"StBar", 1, 0, 1},
    {"Suit", 36, 36, 49},
    {"Suit1", 0, 0, 13},
    {"PanelColor", 0, kIntMin, kIntMax},
    {"ColorTable", 0, 0, 13},
    {"FormGame", 0, 0, 9},
    {"VidGame", 0, 0, 5},
    {"PropertiesPage", 0, 0, 4},
    {"Language", 0, 0, 1},
    {"Sound", 0, 0, 3},
    {"VoiceSex", 0, 0, 1},
    {"VoiceOld", 0, 0, 1},
    {"CallNewGame", 1, 0, 1},
    // 1: the table is drawn magnified to fill the window (0 keeps the fixed card size).
    {"CardScale", 0, 0, 1},
};

const char* CounterName(int kind, int column) {
  if (kind < 0 || kind >= kKindCount || column < 0 || column > 2) return "";
  return kCounters[kind][column].Name;
}

const SettingInfo* FindSetting(const char* name) {
  for (const SettingInfo& s : kSettings)
    if (std::strcmp(s.Name, name) == 0) return &s;
  for (const auto& kind : kCounters)
    for (const SettingInfo& c : kind)
      if (std::strcmp(c.Name, name) == 0) return &c;
  return nullptr;
}

bool KindOffers(int32_t kind, int32_t variant) {
  if (kind < 0 || kind >= kKindCount || variant < 0 || variant >= kVariantCount) return false;
  const Variant v = static_cast<Variant>(variant);
  switch (static_cast<Kind>(kind)) {
    case Czech:
      return variant >= Code(Variant::CzechSimple);
    case Road:
      return v == Variant::ThrowUp || v == Variant::Transfer;
    default:
      return variant <= Code(Variant::Transfer);
  }
}

int32_t ReadSettingOrMend(SettingsStore& store, const char* name) {
  const SettingInfo* info = FindSetting(name);
  if (!info) return 0;
  int32_t value = 0;
  if (store.Read(name, &value) && value >= info->Min && value <= info->Max) return value;
  WriteIfKeyExists(store, name, info->FirstRun);
  return info->FirstRun;
}

}  // namespace tarvik
