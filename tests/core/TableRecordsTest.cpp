// A larger table's game in the statistics and the history: counted once, in the order that
// survives a kill, kept apart from the two-seat figures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Bytes.h"
#include "Fixture.h"
#include "TableGames.h"
#include "rules/GameHistory.h"
#include "session/TableRecords.h"
#include "store/HistoryFigures.h"

namespace tarvik::session {
namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path path;
  Folder() {
    static int n = 0;
    path = fs::current_path() / ("table-history-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(++n));
    fs::create_directories(path);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

using testing::PlayOn;
using testing::SetupOf;

// A game to its end.
TableSession Ended(int seats, int deck, uint64_t seed) {
  TableSession s(SetupOf(seats, deck, Variant::Transfer));
  s.NewDeal(seed);
  PlayOn(s);
  EXPECT_TRUE(s.Ended());
  return s;
}

// A seed whose game ends with the player in the result wanted.
TableSession EndedWith(int seats, Result wanted) {
  for (uint64_t seed = 1;; ++seed) {
    TableSession s = Ended(seats, 52, seed);
    if (s.Result().result == wanted) return s;
  }
}

int32_t Value(const testing::MemoryStore& store, const char* name) {
  const auto it = store.values.find(name);
  return it == store.values.end() ? -1 : it->second;
}

TEST(TableRecords, AGameCountsOnceInItsSeatCountAndItsPlace) {
  for (const Result wanted : {Result::Win, Result::Loss}) {
    testing::TestGame t;
    t.game.CreateSettingsKey();
    Folder folder;
    HistoryFile history(folder.path.string());
    TableSession s = EndedWith(4, wanted);
    const SeatResult result = s.Result();
    EXPECT_EQ(RecordTableGame(t.store, &history, s, 1000), HistoryStatus::Ok);
    EXPECT_EQ(RecordTableGame(t.store, &history, s, 1001), HistoryStatus::Ok);  // no second time
    // Undone and ended again: still the one game.
    ASSERT_TRUE(s.Undo());
    PlayOn(s);
    ASSERT_TRUE(s.Ended());
    RecordTableGame(t.store, &history, s, 1002);

    const TableStatistics stat = ReadTableStatistics(t.store, 4);
    EXPECT_EQ(stat.won, wanted == Result::Win ? 1 : 0);
    EXPECT_EQ(stat.lost, wanted == Result::Loss ? 1 : 0);
    EXPECT_EQ(stat.draws, 0);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(stat.places[p - 1], p == result.place ? 1 : 0) << p;
    EXPECT_EQ(Value(t.store, "StatMy_3"), -1);  // other tables' counters are not written
    EXPECT_EQ(Value(t.store, "StatMy"), 0);     // nor the two-seat plain kind's
    const HistoryRead read = history.Read();
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(Value(t.store, kHistoryCountedName), HistoryTag(read.records[0]));
  }
}

TEST(TableRecords, TheRecordKeepsSeatsDeckOptionsPlacesStylesAndEveryMove) {
  TableSession s = Ended(6, 52, 3);
  HistoryRecord r = TableHistoryRecord(s, 777);
  r.tableOptions = kOnlyNeighboursThrowIn | kFirstBoutOfFive;
  const std::vector<uint8_t> bytes = EncodeHistoryRecord(r);
  // The payload's first byte is the version a reader of two-seat records checks first.
  EXPECT_EQ(bytes[12], 2);
  const HistoryParse parse = ParseHistory(bytes.data(), bytes.size());
  ASSERT_EQ(parse.records.size(), 1u);
  const HistoryRecord& back = parse.records[0];
  EXPECT_EQ(back.seats, 6);
  EXPECT_EQ(back.deckCards, 52);
  EXPECT_EQ(back.tableOptions, 3);
  EXPECT_EQ(back.time, 777);
  EXPECT_EQ(back.bouts, s.Bout());
  EXPECT_EQ(back.place, s.Result().place);
  for (int seat = 0; seat < 6; ++seat) {
    EXPECT_EQ(back.places[seat], s.Table().place[seat]);
    EXPECT_EQ(back.opponents[seat], seat == 0 ? 0 : StyleNameIndex(Professional, 1));
  }
  const std::vector<LogEntry> log = TableLogOf(back);
  ASSERT_EQ(log.size(), s.Log().size());
  for (size_t i = 0; i < log.size(); ++i) {
    EXPECT_EQ(log[i].seat, s.Log()[i].seat);
    EXPECT_EQ(log[i].move, s.Log()[i].move);
    EXPECT_EQ(log[i].bout, s.Log()[i].bout);
  }
  // A two-seat record's bytes are as they were: no table block, version 1.
  HistoryRecord two;
  two.result = 1;
  EXPECT_EQ(EncodeHistoryRecord(two).size(), 12u + 28u);
  EXPECT_EQ(EncodeHistoryRecord(two)[12], 1);
  EXPECT_TRUE(TableLogOf(two).empty());
}

TEST(TableRecords, DamagedTableRecordsAreSkippedAndTheNextOneRead) {
  TableSession s = Ended(3, 24, 5);
  const HistoryRecord good = TableHistoryRecord(s, 5);
  struct Bad {
    const char* what;
    void (*spoil)(HistoryRecord&);
  };
  const Bad cases[] = {
      {"seven seats", [](HistoryRecord& r) { r.seats = 7; }},
      {"24 cards at four seats", [](HistoryRecord& r) { r.seats = 4; }},
      {"a deck of 40", [](HistoryRecord& r) { r.deckCards = 40; }},
      {"the piled kind", [](HistoryRecord& r) { r.kind = 1; }},
      {"a place past the seats", [](HistoryRecord& r) { r.places[1] = 3; }},
      {"a place for a loss", [](HistoryRecord& r) { r.result = 1, r.place = 1; }},
      {"a style for an empty seat", [](HistoryRecord& r) { r.opponents[4] = 2; }},
      {"options out of range", [](HistoryRecord& r) { r.tableOptions = 4; }},
  };
  HistoryRecord after;
  after.result = 2;
  for (const Bad& c : cases) {
    HistoryRecord bad = good;
    c.spoil(bad);
    std::vector<uint8_t> bytes = EncodeHistoryRecord(bad);
    const std::vector<uint8_t> next = EncodeHistoryRecord(after);
    bytes.insert(bytes.end(), next.begin(), next.end());
    const HistoryParse parse = ParseHistory(bytes.data(), bytes.size());
    ASSERT_EQ(parse.records.size(), 1u) << c.what;
    EXPECT_EQ(parse.records[0].seats, 2) << c.what;
    EXPECT_EQ(parse.damaged, 1) << c.what;
  }
}

TEST(TableRecords, TheFiguresKeepTheLargerTablesApartFromTheTwoSeatGame) {
  std::vector<HistoryRecord> records;
  HistoryRecord plain;  // a two-seat plain game, won
  records.push_back(plain);
  TableSession won = EndedWith(3, Result::Win), lost = EndedWith(5, Result::Loss);
  records.push_back(TableHistoryRecord(won, 1));
  records.push_back(TableHistoryRecord(won, 2));
  records.push_back(TableHistoryRecord(lost, 3));
  const HistoryFigures two = ComputeFigures(records);
  EXPECT_EQ(two.kinds[Code(Plain)].games, 1);
  EXPECT_EQ(two.all.games, 1);
  const TableFigures table = ComputeTableFigures(records);
  EXPECT_EQ(table.seats[3].wins, 2);
  EXPECT_EQ(table.seats[3].current.length, 2);
  EXPECT_EQ(table.places[3][won.Result().place], 2);
  EXPECT_EQ(table.seats[5].losses, 1);
  EXPECT_EQ(table.seats[4].games, 0);
  EXPECT_EQ(table.opponents[5][StyleNameIndex(Professional, 1)].losses, 1);
  HistoryRecord cleared;
  cleared.entry = HistoryEntry::Cleared;
  records.push_back(cleared);
  EXPECT_EQ(ComputeTableFigures(records).seats[3].games, 0);
}

// A kill after the history took the game and before the counters did: the next start counts it
// into the larger table's counters, once, and a second start finds nothing more.
TEST(TableRecords, AKillBetweenTheHistoryAndTheCountersIsMendedAtTheNextStart) {
  for (const bool killed : {true, false}) {
    Folder folder;
    decltype(testing::MemoryStore::values) disk;
    const TableSession s = EndedWith(4, Result::Win);
    {
      testing::TestGame t;
      t.game.CreateSettingsKey();
      t.game.SetHistoryFolder(folder.path.c_str());
      t.game.StartSession();
      const auto before = t.store.values;
      HistoryFile history(folder.path.string());
      TableSession copy = s;
      ASSERT_EQ(RecordTableGame(t.store, &history, copy, 50), HistoryStatus::Ok);
      disk = killed ? before : t.store.values;
    }
    for (int start = 0; start < 2; ++start) {
      testing::TestGame next;
      next.store.exists = true;
      next.store.values = disk;
      next.game.SetHistoryFolder(folder.path.c_str());
      next.game.LoadSettings();
      next.game.StartSession();
      const TableStatistics stat = ReadTableStatistics(next.store, 4);
      EXPECT_EQ(stat.won, 1) << killed << start;
      EXPECT_EQ(stat.places[s.Result().place - 1], 1) << killed << start;
      EXPECT_EQ(next.s.Stat[Code(Plain)][0], 0) << "not a two-seat game";
      disk = next.store.values;
    }
  }
}

TEST(TableRecords, TheEngineReadsATableRecordAsItWasWritten) {
  // The professional's middle level shares its number with the expert of old records, whose
  // opponent the engine mends from the log's setup entry: a larger table's log, whose first
  // move (seat 1 plays card 9) has that entry's bytes, is not read for that.
  TableSession s = Ended(4, 36, 2);
  HistoryRecord r = TableHistoryRecord(s, 9);
  ASSERT_EQ(r.opponent, StyleNameIndex(Professional, 1));
  const uint8_t firstMove[4] = {1, 9, 1, 0};
  std::copy(firstMove, firstMove + 4, r.log.begin());
  Folder folder;
  ASSERT_EQ(HistoryFile(folder.path.string()).Append(r), HistoryStatus::Ok);
  testing::TestGame t;
  t.game.SetHistoryFolder(folder.path.c_str());
  const HistoryRead read = t.game.ReadHistory();
  ASSERT_EQ(read.records.size(), 1u);
  EXPECT_EQ(read.records[0].opponent, StyleNameIndex(Professional, 1));
  EXPECT_EQ(TableLogOf(read.records[0]).size(), s.Log().size());
  EXPECT_EQ(HistoryLog(read.records[0]).Count(), 0);
}

// Both ways of clearing: the statistics window's (ResetStatistics) and the options dialog's,
// which writes the kinds' counters itself and then tells the engine (StatisticsCleared).
TEST(TableRecords, ClearingTheStatisticsZeroesTheTableCountersThatAreThere) {
  for (const bool dialog : {false, true}) {
    testing::TestGame t;
    t.game.CreateSettingsKey();
    TableSession s = EndedWith(3, Result::Loss);
    RecordTableGame(t.store, nullptr, s, 1);
    ASSERT_EQ(Value(t.store, "StatComp_3"), 1);
    if (dialog)
      t.game.StatisticsCleared();
    else
      t.game.ResetStatistics();
    EXPECT_EQ(Value(t.store, "StatComp_3"), 0);
    EXPECT_EQ(Value(t.store, "StatMy_3"), -1);  // never written: not made now
    EXPECT_EQ(Value(t.store, "StatComp_6"), -1);
  }
}

}  // namespace
}  // namespace tarvik::session
