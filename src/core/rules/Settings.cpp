// The engine's settings and statistics: first run, loading, storing, results.
#include <cstring>

#include "rules/Game.h"
#include "store/Settings.h"

namespace tarvik {

void Game::CreateSettingsKey(int32_t language) {
  if (Store.Exists()) return;
  Store.Create();
  const char* names[kSettingCount + kKindCount * 3];
  int32_t values[kSettingCount + kKindCount * 3];
  int n = 0;
  for (const SettingInfo& s : kSettings) {
    names[n] = s.Name;
    values[n++] = &s == &SettingNamed("Language") && (language == Russian || language == English)
                      ? language
                      : s.FirstRun;
  }
  for (const auto& kind : kCounters)
    for (const SettingInfo& c : kind) {
      names[n] = c.Name;
      values[n++] = c.FirstRun;
    }
  Store.WriteMany(names, values, n);
}

void Game::StoreSetting(const char* name, int32_t value) { WriteIfKeyExists(Store, name, value); }

void Game::LoadSettings() {
  // Everything is read into a copy first, so the working copy changes all at once.
  GameState& s = S;
  int32_t formGame = ReadSettingOrMend(Store, SettingNamed("FormGame"));
  int32_t vidGame = ReadSettingOrMend(Store, SettingNamed("VidGame"));
  if (!KindOffers(vidGame, formGame)) {
    // A variant the kind does not offer: back to the first-run kind and variant.
    formGame = SettingNamed("FormGame").FirstRun;
    vidGame = SettingNamed("VidGame").FirstRun;
    WriteIfKeyExists(Store, "FormGame", formGame);
    WriteIfKeyExists(Store, "VidGame", vidGame);
  }
  const int32_t backIndex = ReadSettingOrMend(Store, SettingNamed("Suit"));
  const int32_t lyingBackIndex = ReadSettingOrMend(Store, SettingNamed("Suit1"));
  const int32_t styleGame = ReadSettingOrMend(Store, SettingNamed("StyleGame"));
  const int32_t level = ReadSettingOrMend(Store, SettingNamed("Level"));
  const int32_t levelSharper = ReadSettingOrMend(Store, SettingNamed("LevelSharper"));
  const int32_t checkingSharper = ReadSettingOrMend(Store, SettingNamed("CheckingSharper"));
  const int32_t trumpLeftOrRight = ReadSettingOrMend(Store, SettingNamed("TrumpLeftOrRight"));
  const int32_t trumpSuitOrOld = ReadSettingOrMend(Store, SettingNamed("TrumpSuitOrOld"));
  const int32_t statistica = ReadSettingOrMend(Store, SettingNamed("Statistica"));
  const int32_t statisticaSeparate = ReadSettingOrMend(Store, SettingNamed("StatisticaSeparate"));
  const int32_t numberOrPercent = ReadSettingOrMend(Store, SettingNamed("NumberOrPercent"));
  int32_t stat[kKindCount][3];
  for (int k = 0; k < kKindCount; ++k)
    for (int c = 0; c < 3; ++c) stat[k][c] = ReadSettingOrMend(Store, kCounters[k][c]);
  const int32_t animation = ReadSettingOrMend(Store, SettingNamed("Animation"));
  const int32_t animationSpeed = ReadSettingOrMend(Store, SettingNamed("AnimationSpeed"));
  const int32_t colorTable = ReadSettingOrMend(Store, SettingNamed("ColorTable"));
  const int32_t stBar = ReadSettingOrMend(Store, SettingNamed("StBar"));
  const int32_t language = ReadSettingOrMend(Store, SettingNamed("Language"));
  const int32_t sound = ReadSettingOrMend(Store, SettingNamed("Sound"));
  const int32_t voiceSex = ReadSettingOrMend(Store, SettingNamed("VoiceSex"));
  const int32_t voiceOld = ReadSettingOrMend(Store, SettingNamed("VoiceOld"));
  const int32_t callNewGame = ReadSettingOrMend(Store, SettingNamed("CallNewGame"));
  const int32_t cardScale = ReadSettingOrMend(Store, SettingNamed("CardScale"));

  s.VidGame = static_cast<Kind>(vidGame);  // KindOffers has checked the pair
  s.FormGame = static_cast<Variant>(formGame);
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
  s.CardScale = cardScale;

  ShowStatistics();
  if (s.StyleGame != Sharper) s.CheckMode = 0;
  P.SetStatusBarVisible(s.StBar != 0);
  P.ApplyBackground();
  SortPile(PlayerHand);
}

void Game::AddResult(int won, int lost, int draws) {
  const int k = Code(S.VidGame);
  if (k < 0 || k >= kKindCount) return;
  const int amounts[3] = {won, lost, draws};
  for (int c = 0; c < 3; ++c) {
    // A counter at its ceiling stays there instead of wrapping negative.
    int64_t v = int64_t{S.Stat[k][c]} + amounts[c];
    if (v > kIntMax) v = kIntMax;
    if (v < 0) v = 0;
    WriteIfKeyExists(Store, kCounters[k][c].Name, static_cast<int32_t>(v));
  }
}

void Game::ClearStatistics() {
  for (const auto& kind : kCounters)
    for (const SettingInfo& c : kind) WriteIfKeyExists(Store, c.Name, 0);
}

}  // namespace tarvik
