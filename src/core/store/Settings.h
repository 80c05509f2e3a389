#pragma once
// The settings store's value names, their ranges and first-run values.
#include <cstdint>
#include <string_view>

#include "model/Card.h"
#include "model/Codes.h"
#include "model/Styles.h"
#include "model/TextIds.h"
#include "ports/SettingsStore.h"

namespace tarvik {

struct SettingInfo {
  const char* Name;
  int32_t FirstRun;
  int32_t Min, Max;
};

// The 32 settings, in the order the first run writes them.
constexpr int kSettingCount = 32;
constexpr int32_t kIntMax = 2147483647;
// Not a setting: the tag of the history record the counters last counted
// (HistoryTag), or kHistoryNoneCounted while the history was empty.
constexpr const char* kHistoryCountedName = "HistoryCounted";
constexpr int32_t kHistoryNoneCounted = -1;
constexpr int32_t kIntMin = -kIntMax - 1;
inline constexpr SettingInfo kSettings[kSettingCount] = {
    {"StyleGame", Professional, 0, kStyleCount - 1},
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
    {"Suit", kDeckSize, kDeckSize, kDeckSize + 13},  // the 14 backs after the faces
    {"Suit1", 0, 0, 13},
    {"PanelColor", 0, kIntMin, kIntMax},
    {"ColorTable", 0, 0, 13},
    {"FormGame", 0, 0, 9},
    {"VidGame", 0, 0, 5},
    {"PropertiesPage", 0, 0, 5},
    {"Language", 0, 0, kLanguageCount - 1},
    {"Sound", 0, 0, 3},
    {"VoiceSex", 0, 0, 1},
    {"VoiceOld", 0, 0, 1},
    {"CallNewGame", 1, 0, 1},
    // 1: the table is drawn magnified to fill the window (0 keeps the fixed card size).
    {"CardScale", 0, 0, 1},
    // The statistics window's size when it was last closed (0: its own first size).
    {"StatisticsWidth", 0, 0, 32767},
    {"StatisticsHeight", 0, 0, 32767},
};

// The statistics counters: [kind][0 won, 1 lost, 2 draws]. The Czech draws
// counter ("StatNobodys_c") is kept like the others.
constexpr int kCounterCount = kKindCount * 3;
const char* CounterName(int kind, int column);
inline constexpr SettingInfo kCounters[kKindCount][3] = {
    {{"StatMy", 0, 0, kIntMax}, {"StatComp", 0, 0, kIntMax}, {"StatNobodys", 0, 0, kIntMax}},
    {{"StatMy_p", 0, 0, kIntMax}, {"StatComp_p", 0, 0, kIntMax}, {"StatNobodys_p", 0, 0, kIntMax}},
    {{"StatMy_r", 0, 0, kIntMax}, {"StatComp_r", 0, 0, kIntMax}, {"StatNobodys_r", 0, 0, kIntMax}},
    {{"StatMy_j", 0, 0, kIntMax}, {"StatComp_j", 0, 0, kIntMax}, {"StatNobodys_j", 0, 0, kIntMax}},
    {{"StatMy_c", 0, 0, kIntMax}, {"StatComp_c", 0, 0, kIntMax}, {"StatNobodys_c", 0, 0, kIntMax}},
    {{"StatMy_road", 0, 0, kIntMax},
     {"StatComp_road", 0, 0, kIntMax},
     {"StatNobodys_road", 0, 0, kIntMax}},
};

// The larger table's settings (the plain kind with more than one computer player), stored
// beside the ones above. The first run does not write them: a store that has never seen a larger
// table stays as it was, and a missing value reads as its first-run value (ReadTableSetting).
// "Seats" 2..6 (2: the two-seat game); "DeckCards" 24, 36 or 52 (24 for two or three seats
// only); "ThrowInNeighbours" 1: only the defender's two neighbours throw in, 0 every other seat;
// "FirstBoutFive" 1: five cards in the first bout, 0 six in every bout.
constexpr int kTableSettingCount = 4;
inline constexpr SettingInfo kTableSettings[kTableSettingCount] = {
    {"Seats", 2, 2, 6},
    {"DeckCards", 36, 24, 52},
    {"ThrowInNeighbours", 0, 0, 1},
    {"FirstBoutFive", 0, 0, 1},
};
constexpr bool IsDeckSize(int32_t cards) { return cards == 24 || cards == 36 || cards == 52; }

// The larger tables' statistics by seat count, also left out of the first run:
// [seats - 3][0 not the loser, 1 the loser, 2 a draw], and the player's place when he went out
// [seats - 3][place - 1] (place 1 first out .. seats - 1).
constexpr int kTableSeatsFrom = 3;     // fewer is the two-seat game
constexpr int kTableCounterSeats = 4;  // tables of 3, 4, 5 and 6
inline constexpr SettingInfo kTableCounters[kTableCounterSeats][3] = {
    {{"StatMy_3", 0, 0, kIntMax}, {"StatComp_3", 0, 0, kIntMax}, {"StatNobodys_3", 0, 0, kIntMax}},
    {{"StatMy_4", 0, 0, kIntMax}, {"StatComp_4", 0, 0, kIntMax}, {"StatNobodys_4", 0, 0, kIntMax}},
    {{"StatMy_5", 0, 0, kIntMax}, {"StatComp_5", 0, 0, kIntMax}, {"StatNobodys_5", 0, 0, kIntMax}},
    {{"StatMy_6", 0, 0, kIntMax}, {"StatComp_6", 0, 0, kIntMax}, {"StatNobodys_6", 0, 0, kIntMax}},
};
inline constexpr SettingInfo kTablePlaces[kTableCounterSeats][5] = {
    {{"StatPlace1_3", 0, 0, kIntMax}, {"StatPlace2_3", 0, 0, kIntMax}},
    {{"StatPlace1_4", 0, 0, kIntMax}, {"StatPlace2_4", 0, 0, kIntMax},
     {"StatPlace3_4", 0, 0, kIntMax}},
    {{"StatPlace1_5", 0, 0, kIntMax}, {"StatPlace2_5", 0, 0, kIntMax},
     {"StatPlace3_5", 0, 0, kIntMax}, {"StatPlace4_5", 0, 0, kIntMax}},
    {{"StatPlace1_6", 0, 0, kIntMax}, {"StatPlace2_6", 0, 0, kIntMax},
     {"StatPlace3_6", 0, 0, kIntMax}, {"StatPlace4_6", 0, 0, kIntMax},
     {"StatPlace5_6", 0, 0, kIntMax}},
};
// The counter of a table of `seats` (3..6) and a column; nullptr out of range.
const SettingInfo* TableCounter(int seats, int column);
// The counter of the player's place (1 .. seats - 1) at a table of `seats`; nullptr out of range.
const SettingInfo* TablePlaceCounter(int seats, int place);

constexpr int kTableCounterNames = kTableCounterSeats * 3 + 2 + 3 + 4 + 5;

// A counter at its ceiling stays there instead of wrapping negative.
constexpr int32_t Raised(int32_t counter, int amount) {
  const int64_t v = int64_t{counter} + amount;
  return static_cast<int32_t>(v > kIntMax ? kIntMax : v < 0 ? 0 : v);
}

// Every counter of the larger tables at once.
struct TableCounts {
  int32_t results[kTableCounterSeats][3] = {};  // [seats - 3][0 won, 1 lost, 2 draws]
  int32_t places[kTableCounterSeats][5] = {};   // [seats - 3][place - 1]
  // One game's result at a table of `seats` (3..6), and the place he won in (else 0).
  void Count(int seats, Result result, int place);
  bool operator==(const TableCounts&) const = default;
};

// The entry of a setting, found while compiling: no name is compared at run time.
consteval const SettingInfo& SettingNamed(std::string_view name) {
  for (const SettingInfo& s : kSettings)
    if (name == s.Name) return s;
  for (const SettingInfo& s : kTableSettings)
    if (name == s.Name) return s;
  throw "no such setting";
}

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
int32_t ReadSettingOrMend(SettingsStore& store, const SettingInfo& info);

// A value that the first run does not write (the larger table's settings and counters): a
// missing or unreadable one reads as its first-run value and nothing is written; one out of
// range (for "DeckCards" anything but 24, 36 and 52) reads the same and is mended.
int32_t ReadTableSetting(SettingsStore& store, const SettingInfo& info);

// The larger tables' counters as the store holds them (a missing one reads 0, nothing written).
TableCounts ReadTableCounts(SettingsStore& store);
// Zeroes the larger tables' counters that a game has written (the others are not there to
// clear), in one write.
void ClearTableCounters(SettingsStore& store);
// The names and values of the counters `now` holds differently from `was`, for one WriteMany
// (room for kTableCounterNames); returns how many were added.
int TableCountChanges(const TableCounts& was, const TableCounts& now, const char** names,
                      int32_t* values);

// The language of the very first start from the desktop's: each language of
// po/languages for its own code and the codes its row names besides (Russian for
// Belarusian and Kazakh), English otherwise. The desktop's is read
// as its programs read it: LC_ALL, else LC_MESSAGES, else LANG names the
// locale; unless that is "C" or "POSIX", the list in LANGUAGE ("uk:ru:en")
// comes first, and its first entry we speak or stand in for decides.
int32_t DesktopLanguage(const char* language, const char* lcAll, const char* lcMessages,
                        const char* lang);
int32_t DesktopLanguage();  // from the environment

}  // namespace tarvik
