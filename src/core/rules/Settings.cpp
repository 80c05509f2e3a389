// The engine's settings and statistics: first run, loading, storing, results.
#include <cstring>

#include "model/Catalogue.h"
#include "model/Styles.h"
#include "rules/Game.h"
#include "store/Settings.h"

namespace tarvik {

namespace {

// Reads values as ReadSettingOrMend does, but gathers the mended values so
// that they reach the store in one write: each write may rewrite the whole
// store, and a damaged store may need many mends.
class MendingReader {
 public:
  explicit MendingReader(SettingsStore& store) : store_(store) {}

  int32_t Read(const SettingInfo& info) {
    int32_t value = 0;
    if (store_.Read(info.Name, &value) && value >= info.Min && value <= info.Max) return value;
    Put(info, info.FirstRun);
    return info.FirstRun;
  }

  void Put(const SettingInfo& info, int32_t value) {
    for (int i = 0; i < count_; ++i)
      if (names_[i] == info.Name) {
        values_[i] = value;
        return;
      }
    if (count_ == kCapacity) return;
    names_[count_] = info.Name;
    values_[count_++] = value;
  }

  // Into a key that exists only, as every write of the engine.
  void WriteBack() {
    if (count_ > 0 && store_.Exists()) store_.WriteMany(names_, values_, count_);
  }

 private:
  static constexpr int kCapacity = kSettingCount + kCounterCount;
  SettingsStore& store_;
  const char* names_[kCapacity];
  int32_t values_[kCapacity];
  int count_ = 0;
};

}  // namespace

void Game::CreateSettingsKey(int32_t language) {
  if (Store.Exists()) return;
  Store.Create();
  const char* names[kSettingCount + kKindCount * 3];
  int32_t values[kSettingCount + kKindCount * 3];
  int n = 0;
  for (const SettingInfo& s : kSettings) {
    names[n] = s.Name;
    values[n++] = &s == &SettingNamed("Language") && IsLanguage(language) ? language : s.FirstRun;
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
  MendingReader in(Store);
  int32_t formGame = in.Read(SettingNamed("FormGame"));
  int32_t vidGame = in.Read(SettingNamed("VidGame"));
  if (!KindOffers(vidGame, formGame)) {
    // A variant the kind does not offer: back to the first-run kind and variant.
    formGame = SettingNamed("FormGame").FirstRun;
    vidGame = SettingNamed("VidGame").FirstRun;
    in.Put(SettingNamed("FormGame"), formGame);
    in.Put(SettingNamed("VidGame"), vidGame);
  }
  const int32_t backIndex = in.Read(SettingNamed("Suit"));
  const int32_t lyingBackIndex = in.Read(SettingNamed("Suit1"));
  const int32_t styleGame = in.Read(SettingNamed("StyleGame"));
  const int32_t level = in.Read(SettingNamed("Level"));
  const int32_t levelSharper = in.Read(SettingNamed("LevelSharper"));
  const int32_t checkingSharper = in.Read(SettingNamed("CheckingSharper"));
  const int32_t trumpLeftOrRight = in.Read(SettingNamed("TrumpLeftOrRight"));
  const int32_t trumpSuitOrOld = in.Read(SettingNamed("TrumpSuitOrOld"));
  const int32_t statistica = in.Read(SettingNamed("Statistica"));
  const int32_t statisticaSeparate = in.Read(SettingNamed("StatisticaSeparate"));
  const int32_t numberOrPercent = in.Read(SettingNamed("NumberOrPercent"));
  int32_t stat[kKindCount][3];
  for (int k = 0; k < kKindCount; ++k)
    for (int c = 0; c < 3; ++c) stat[k][c] = in.Read(kCounters[k][c]);
  const int32_t animation = in.Read(SettingNamed("Animation"));
  const int32_t animationSpeed = in.Read(SettingNamed("AnimationSpeed"));
  const int32_t colorTable = in.Read(SettingNamed("ColorTable"));
  const int32_t stBar = in.Read(SettingNamed("StBar"));
  const int32_t language = in.Read(SettingNamed("Language"));
  const int32_t sound = in.Read(SettingNamed("Sound"));
  const int32_t voiceSex = in.Read(SettingNamed("VoiceSex"));
  const int32_t voiceOld = in.Read(SettingNamed("VoiceOld"));
  const int32_t callNewGame = in.Read(SettingNamed("CallNewGame"));
  const int32_t cardScale = in.Read(SettingNamed("CardScale"));

  in.WriteBack();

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
  if (!StyleOf(s.StyleGame).cheats) s.CheckMode = 0;
  P.SetStatusBarVisible(s.StBar != 0);
  P.ApplyBackground();
  SortPile(PlayerHand);
}

void Game::AddResult(int won, int lost, int draws, int32_t historyTag) {
  const int k = Code(S.VidGame);
  if (k < 0 || k >= kKindCount || !Store.Exists()) return;
  if (won == 0 && lost == 0 && draws == 0 && historyTag == 0) return;
  const int amounts[3] = {won, lost, draws};
  const char* names[4];
  int32_t values[4];
  for (int c = 0; c < 3; ++c) {
    names[c] = kCounters[k][c].Name;
    values[c] = Raised(S.Stat[k][c], amounts[c]);
  }
  names[3] = kHistoryCountedName;
  values[3] = historyTag;
  Store.WriteMany(names, values, historyTag != 0 ? 4 : 3);
}

void Game::CountUnrecordedGames() {
  if (!History.Kept() || !Store.Exists()) return;
  int32_t counted = 0;
  const bool marked = Store.Read(kHistoryCountedName, &counted) &&
                      (counted > 0 || counted == kHistoryNoneCounted);
  const HistoryRead read = History.Read();
  if (read.status != HistoryStatus::Ok && read.status != HistoryStatus::Missing) return;
  const int32_t last =
      read.records.empty() ? kHistoryNoneCounted : HistoryTag(read.records.back());
  if (marked && counted == last) return;
  // Where the games the counters lack begin: after the record they counted
  // last, or (the history was empty then) at the first.
  size_t from = counted == kHistoryNoneCounted ? 0 : read.records.size() + 1;
  for (size_t i = read.records.size(); marked && from > read.records.size() && i > 0; --i)
    if (HistoryTag(read.records[i - 1]) == counted) from = i;
  // No mark yet (a history older than the mark), or one the history does
  // not hold (a file from elsewhere): the counters stand as they are.
  const char* names[kCounterCount + kTableCounterNames + 1];
  int32_t values[kCounterCount + kTableCounterNames + 1];
  int n = 0;
  if (marked && from <= read.records.size()) {
    int32_t stat[kKindCount][3];
    std::memcpy(stat, S.Stat, sizeof stat);
    // The larger tables' counters go in the same write, so the mark still moves with them.
    const TableCounts tableWas = ReadTableCounts(Store);
    TableCounts table = tableWas;
    for (size_t i = from; i < read.records.size(); ++i) {
      const HistoryRecord& r = read.records[i];
      if (r.entry == HistoryEntry::Cleared) {
        std::memset(stat, 0, sizeof stat);
        table = TableCounts{};
        continue;
      }
      if (r.seats > 2) {
        if (r.result < 3) table.Count(r.seats, static_cast<Result>(r.result), r.place);
        continue;
      }
      // A Czech deal counts when it ends its match; the check game's record
      // holds the result it decided.
      const int column = r.kind == Code(Czech) ? (r.match == 1 ? 0 : r.match == 2 ? 1 : -1)
                                               : r.result;
      if (r.kind < kKindCount && column >= 0 && column < 3)
        stat[r.kind][column] = Raised(stat[r.kind][column], 1);
    }
    for (int k = 0; k < kKindCount; ++k)
      for (int c = 0; c < 3; ++c) {
        names[n] = kCounters[k][c].Name;
        values[n++] = stat[k][c];
      }
    std::memcpy(S.Stat, stat, sizeof stat);
    n += TableCountChanges(tableWas, table, names + n, values + n);
  }
  names[n] = kHistoryCountedName;
  values[n++] = last;
  Store.WriteMany(names, values, n);
  ShowStatistics();
}

void Game::ClearStatistics() {
  for (const auto& kind : kCounters)
    for (const SettingInfo& c : kind) WriteIfKeyExists(Store, c.Name, 0);
  ClearTableCounters(Store);
}

}  // namespace tarvik
