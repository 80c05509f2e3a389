// The settings and statistics store: names, first-run values, reading and writing.
#include "shell/Settings.h"

#include <cstring>

#include "rules/Game.h"

namespace tarvik {

namespace {

constexpr int32_t kIntMax = 2147483647;
// Written as a subtraction because 2147483648 does not fit in an int, so the lowest value cannot
// be spelled as one int literal.
constexpr int32_t kIntMin = -kIntMax - 1;

// The row is the number in VidGame and the column the place in AddResult's won, lost, draws. The
// minimum of 0 means a negative stored count is taken as damaged and reads as 0.
constexpr SettingInfo kCounters[kKindCount][3] = {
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
  // Exists is asked first, so with the key gone Write is not called and the result is false, the
  // same as for a failed write.
  return store.Exists() && store.Write(name, value);
}

}  // namespace

// Both ends of a range are allowed values. FormGame and VidGame have separate ranges here, so a
// pair within them can still be a combination KindOffers refuses.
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
};

const char* CounterName(int kind, int column) {
  if (kind < 0 || kind >= kKindCount || column < 0 || column > 2) return "";
  return kCounters[kind][column].Name;
}

// Names must match exactly, case included, and name must not be null. The pointer leads into the
// static tables, so it stays valid and must not be freed.
const SettingInfo* FindSetting(const char* name) {
  for (const SettingInfo& s : kSettings)
    if (std::strcmp(s.Name, name) == 0) return &s;
  for (const auto& kind : kCounters)
    for (const SettingInfo& c : kind)
      if (std::strcmp(c.Name, name) == 0) return &c;
  return nullptr;
}

// The arguments are plain integers, so a kind outside the enum lands in default and is refused.
// ValidRecord relies on this for saved games, and LoadSettings for the stored pair.
bool KindOffers(int32_t vidGame, int32_t formGame) {
  switch (vidGame) {
    case Plain:
    case Piled:
    case Reverse:
    case Japanese:
      return formGame >= 0 && formGame <= 2;
    case Czech:
      return formGame >= 3 && formGame <= 9;
    case Road:
      return formGame == 1 || formGame == 2;
    default:
      return false;
  }
}

int32_t ReadSettingOrMend(SettingsStore& store, const char* name) {
  const SettingInfo* info = FindSetting(name);
  if (!info) return 0;
  int32_t value = 0;
  // The read must succeed and the value lie in range: a stored AnimationSpeed of 5 is below 10, so
  // 30 is written back and returned.
  if (store.Read(name, &value) && value >= info->Min && value <= info->Max) return value;
  WriteIfKeyExists(store, name, info->FirstRun);
  return info->FirstRun;
}

// An existing key is left alone, so the player's values survive a restart; the first-run values go
// in when the key is missing.
void Game::CreateSettingsKey() {
  if (Store.Exists()) return;
  Store.Create();
  const char* names[kSettingCount + kKindCount * 3];
  int32_t values[kSettingCount + kKindCount * 3];
  int n = 0;
  for (const SettingInfo& s : kSettings) {
    names[n] = s.Name;
    values[n++] = s.FirstRun;
  }
  for (const auto& kind : kCounters)
    for (const SettingInfo& c : kind) {
      names[n] = c.Name;
      values[n++] = c.FirstRun;
    }
  Store.WriteMany(names, values, n);
}

// The range is not checked here; a value outside it is replaced at the next ReadSettingOrMend.
void Game::StoreSetting(const char* name, int32_t value) { WriteIfKeyExists(Store, name, value); }

void Game::LoadSettings() {
  // Everything is read into a copy first, so the working copy changes all at once.
  GameState& s = S;
  int32_t formGame = ReadSettingOrMend(Store, "FormGame");
  int32_t vidGame = ReadSettingOrMend(Store, "VidGame");
  // Both numbers can be in range and still not fit, such as variant 0 with Czech, whose variants
  // start at 3. Both are then reset, since changing one alone could leave another bad pair.
  if (!KindOffers(vidGame, formGame)) {
    // A variant the kind does not offer: back to the first-run kind and variant.
    formGame = FindSetting("FormGame")->FirstRun;
    vidGame = FindSetting("VidGame")->FirstRun;
    WriteIfKeyExists(Store, "FormGame", formGame);
    WriteIfKeyExists(Store, "VidGame", vidGame);
  }
  const int32_t backIndex = ReadSettingOrMend(Store, "Suit");
  const int32_t lyingBackIndex = ReadSettingOrMend(Store, "Suit1");
  const int32_t styleGame = ReadSettingOrMend(Store, "StyleGame");
  const int32_t level = ReadSettingOrMend(Store, "Level");
  const int32_t levelSharper = ReadSettingOrMend(Store, "LevelSharper");
  const int32_t checkingSharper = ReadSettingOrMend(Store, "CheckingSharper");
  const int32_t trumpLeftOrRight = ReadSettingOrMend(Store, "TrumpLeftOrRight");
  const int32_t trumpSuitOrOld = ReadSettingOrMend(Store, "TrumpSuitOrOld");
  const int32_t statistica = ReadSettingOrMend(Store, "Statistica");
  const int32_t statisticaSeparate = ReadSettingOrMend(Store, "StatisticaSeparate");
  const int32_t numberOrPercent = ReadSettingOrMend(Store, "NumberOrPercent");
  int32_t stat[kKindCount][3];
  for (int k = 0; k < kKindCount; ++k)
    for (int c = 0; c < 3; ++c) stat[k][c] = ReadSettingOrMend(Store, kCounters[k][c].Name);
  const int32_t animation = ReadSettingOrMend(Store, "Animation");
  const int32_t animationSpeed = ReadSettingOrMend(Store, "AnimationSpeed");
  const int32_t colorTable = ReadSettingOrMend(Store, "ColorTable");
  const int32_t stBar = ReadSettingOrMend(Store, "StBar");
  const int32_t language = ReadSettingOrMend(Store, "Language");
  const int32_t sound = ReadSettingOrMend(Store, "Sound");
  const int32_t voiceSex = ReadSettingOrMend(Store, "VoiceSex");
  const int32_t voiceOld = ReadSettingOrMend(Store, "VoiceOld");
  const int32_t callNewGame = ReadSettingOrMend(Store, "CallNewGame");

  s.FormGame = formGame;
  s.VidGame = vidGame;
  s.BackIndex = backIndex;
  s.LyingBackIndex = lyingBackIndex;
  s.StyleGame = styleGame;
  s.Level = level;
  s.LevelSharper = levelSharper;
  s.CheckingSharper = checkingSharper;
  s.TrumpLeftOrRight = trumpLeftOrRight;
  s.TrumpSuitOrOld = trumpSuitOrOld;
  s.Statistica = statistica;
  s.StatisticaSeparate = statisticaSeparate;
  s.NumberOrPercent = numberOrPercent;
  std::memcpy(s.Stat, stat, sizeof stat);
  s.Animation = animation;
  s.AnimationSpeed = animationSpeed;
  s.ColorTable = colorTable;
  s.StBar = stBar;
  s.Language = language;
  s.Sound = sound;
  s.VoiceSex = voiceSex;
  s.VoiceOld = voiceOld;
  s.CallNewGame = callNewGame;

  ShowStatistics();
  // Check mode survives a reload under style 4 alone. Clearing it also lets UndoClick,
  // MSaveGameClick and MLoadGameClick act again, as they do nothing while it is set.
  if (s.StyleGame != 4) s.CheckMode = 0;
  P.SetStatusBarVisible(s.StBar != 0);
  P.ApplyBackground();
  SortPile(PlayerHand);
}

// The new totals go to the store and S.Stat is left as it was, so LoadSettings has to run before
// the next result is added to them.
void Game::AddResult(int won, int lost, int draws) {
  const int k = S.VidGame;
  if (k < 0 || k >= kKindCount) return;
  const int amounts[3] = {won, lost, draws};
  for (int c = 0; c < 3; ++c) {
    // A counter at its ceiling stays there instead of wrapping negative.
    int64_t v = int64_t{S.Stat[k][c]} + amounts[c];
    // The sum is held in 64 bits, so 2147483647 + 1 gives 2147483648 and is cut back to
    // 2147483647.
    if (v > kIntMax) v = kIntMax;
    if (v < 0) v = 0;
    WriteIfKeyExists(Store, kCounters[k][c].Name, static_cast<int32_t>(v));
  }
}

// Clears all kinds, not just the one being played. S.Stat keeps the old counts until LoadSettings
// reads the store again.
void Game::ClearStatistics() {
  for (const auto& kind : kCounters)
    for (const SettingInfo& c : kind) WriteIfKeyExists(Store, c.Name, 0);
}

}  // namespace tarvik
