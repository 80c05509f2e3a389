// The settings and statistics store: names, first-run values, reading and writing.
#include "store/Settings.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "model/Catalogue.h"
#include "model/GameState.h"

namespace tarvik {

// Writes only into a key that exists: the game never recreates a key that was
// removed while it runs.
bool WriteIfKeyExists(SettingsStore& store, const char* name, int32_t value) {
  // Existence is asked anew for each write, and a missing key returns false without Write being
  // called.
  return store.Exists() && store.Write(name, value);
}

const char* CounterName(int kind, int column) {
  if (kind < 0 || kind >= kKindCount || column < 0 || column > 2) return "";
  return kCounters[kind][column].Name;
}

// A linear search by exact name through the settings, the two-seat counters, the larger table's
// settings and then its counters; the first match wins.
const SettingInfo* FindSetting(const char* name) {
  for (const SettingInfo& s : kSettings)
    if (std::strcmp(s.Name, name) == 0) return &s;
  for (const auto& kind : kCounters)
    for (const SettingInfo& c : kind)
      if (std::strcmp(c.Name, name) == 0) return &c;
  for (const SettingInfo& s : kTableSettings)
    if (std::strcmp(s.Name, name) == 0) return &s;
  // The seat loops go through the lookups and stop at each table's own places. A row of
  // kTablePlaces has five slots but a table of 3 names only two; the rest hold a null Name, which
  // strcmp must not be given.
  for (int seats = kTableSeatsFrom; seats < kTableSeatsFrom + kTableCounterSeats; ++seats) {
    for (int c = 0; c < 3; ++c)
      if (std::strcmp(TableCounter(seats, c)->Name, name) == 0) return TableCounter(seats, c);
    for (int place = 1; place < seats; ++place)
      if (std::strcmp(TablePlaceCounter(seats, place)->Name, name) == 0)
        return TablePlaceCounter(seats, place);
  }
  return nullptr;
}

const SettingInfo* TableCounter(int seats, int column) {
  const int row = seats - kTableSeatsFrom;
  if (row < 0 || row >= kTableCounterSeats || column < 0 || column > 2) return nullptr;
  return &kTableCounters[row][column];
}

// The bound on place is the seat count, not the row's width: at 4 seats, places 1 to 3 are
// answered and place 4 gives nullptr, though the row has a slot for it.
const SettingInfo* TablePlaceCounter(int seats, int place) {
  const int row = seats - kTableSeatsFrom;
  if (row < 0 || row >= kTableCounterSeats || place < 1 || place >= seats) return nullptr;
  return &kTablePlaces[row][place - 1];
}

bool KindOffers(int32_t kind, int32_t variant) {
  if (kind < 0 || kind >= kKindCount || variant < 0 || variant >= kVariantCount) return false;
  const Variant v = static_cast<Variant>(variant);
  switch (static_cast<Kind>(kind)) {
    case Czech:
      // One comparison is enough here because the check above has already bounded the variant on
      // both sides; this relies on the Czech variants being the last in the enum.
      return variant >= Code(Variant::CzechSimple);
    case Road:
      return v == Variant::ThrowUp || v == Variant::Transfer;
    default:
      return variant <= Code(Variant::Transfer);
  }
}

int32_t ReadSettingOrMend(SettingsStore& store, const char* name) {
  const SettingInfo* info = FindSetting(name);
  return info ? ReadSettingOrMend(store, *info) : 0;
}

int32_t ReadSettingOrMend(SettingsStore& store, const SettingInfo& info) {
  int32_t value = 0;
  if (store.Read(info.Name, &value) && value >= info.Min && value <= info.Max) return value;
  // The write's outcome is ignored: the caller gets the first-run value even when the store
  // refuses it, and the next read tries to mend it again.
  WriteIfKeyExists(store, info.Name, info.FirstRun);
  return info.FirstRun;
}

int32_t ReadTableSetting(SettingsStore& store, const SettingInfo& info) {
  int32_t value = 0;
  if (!store.Read(info.Name, &value)) return info.FirstRun;
  // The range 24..52 alone would let 40 through; for this name the value must also be a real deck
  // size, so 40 is replaced by 36.
  const bool deck = std::strcmp(info.Name, "DeckCards") == 0;
  if (value >= info.Min && value <= info.Max && (!deck || IsDeckSize(value))) return value;
  WriteIfKeyExists(store, info.Name, info.FirstRun);
  return info.FirstRun;
}

// Changes only the counts in memory. A win at 5 seats in place 2 raises results[2][0] and
// places[2][1]; a loss or draw leaves the places alone, whatever place is passed.
void TableCounts::Count(int seats, Result result, int place) {
  const int row = seats - kTableSeatsFrom;
  const int column = Code(result);
  if (row < 0 || row >= kTableCounterSeats || column < 0 || column > 2) return;
  results[row][column] = Raised(results[row][column], 1);
  if (result == Result::Win && place >= 1 && place < seats)
    places[row][place - 1] = Raised(places[row][place - 1], 1);
}

// Slots past a table's last place have no setting behind them and keep their zero. Reading can
// write: an out-of-range counter is mended on the way.
TableCounts ReadTableCounts(SettingsStore& store) {
  TableCounts c;
  for (int seats = kTableSeatsFrom; seats < kTableSeatsFrom + kTableCounterSeats; ++seats) {
    const int row = seats - kTableSeatsFrom;
    for (int col = 0; col < 3; ++col)
      c.results[row][col] = ReadTableSetting(store, *TableCounter(seats, col));
    for (int place = 1; place < seats; ++place)
      c.places[row][place - 1] = ReadTableSetting(store, *TablePlaceCounter(seats, place));
  }
  return c;
}

// Both arrays are filled in step, at most 12 results and 14 places. The names point into the
// constant tables, so they outlive the call.
int TableCountChanges(const TableCounts& was, const TableCounts& now, const char** names,
                      int32_t* values) {
  int n = 0;
  for (int seats = kTableSeatsFrom; seats < kTableSeatsFrom + kTableCounterSeats; ++seats) {
    const int row = seats - kTableSeatsFrom;
    for (int col = 0; col < 3; ++col)
      if (now.results[row][col] != was.results[row][col]) {
        names[n] = TableCounter(seats, col)->Name;
        values[n++] = now.results[row][col];
      }
    for (int place = 1; place < seats; ++place)
      if (now.places[row][place - 1] != was.places[row][place - 1]) {
        names[n] = TablePlaceCounter(seats, place)->Name;
        values[n++] = now.places[row][place - 1];
      }
  }
  return n;
}

void ClearTableCounters(SettingsStore& store) {
  const char* names[kTableCounterNames];
  int32_t values[kTableCounterNames];
  // Comparing with all-zero counts picks out just the counters above zero; a missing one reads as
  // 0 and so is never created.
  const int n = TableCountChanges(ReadTableCounts(store), TableCounts{}, names, values);
  if (n > 0 && store.Exists()) store.WriteMany(names, values, n);
}

int32_t DesktopLanguage(const char* language, const char* lcAll, const char* lcMessages,
                        const char* lang) {
  const char* locale = "";
  // A variable that is set but empty counts as unset, and the next one is tried.
  for (const char* v : {lcAll, lcMessages, lang})
    if (v && *v) {
      locale = v;
      break;
    }
  const std::string_view name = locale;
  if (name == "C" || name.starts_with("C.") || name == "POSIX") return English;
  // A LANGUAGE list replaces the locale altogether: if none of its entries is known the answer is
  // English, even where the locale's own language is known.
  std::string_view list = language && *language ? language : locale;
  while (!list.empty()) {
    const size_t colon = list.find(':');
    const int32_t found = LanguageOfLocale(list.substr(0, colon));
    if (found != -1) return found;
    // With "uk:ru:en", a miss on "uk" leaves "ru:en" for the next turn; after the last entry there
    // is no colon, and the emptied list ends the loop.
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return English;
}

int32_t DesktopLanguage() {
  return DesktopLanguage(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                         std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace tarvik
