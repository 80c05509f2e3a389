// The history of finished games: its records, what a kill or damage costs,
// hostile files, its bound, the figures drawn from it, and the engine's entries.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "HistoryChecks.h"
#include "Scenario.h"
#include "model/Catalogue.h"
#include "model/StatusText.h"
#include "store/DataFolder.h"
#include "store/HistoryFigures.h"
#include "store/HistoryFile.h"
#include "store/Settings.h"

namespace tarvik::testing {
namespace {

namespace fs = std::filesystem;

// Builds a finished game whose time doubles as its identity in the tests. A match of 1 gives
// 40:104 and 2 gives 100:20, the match won and lost by the player. The log is three entries of
// four bytes, kind, a, b and c, with b counting 0, 1, 2, so that entry 2 reads back with b equal
// to 2.
HistoryRecord Played(int64_t time, Kind kind, Result result, int match = 0) {
  HistoryRecord r;
  r.time = time;
  r.kind = uint8_t(Code(kind));
  r.variant = uint8_t(Code(kind == Czech ? Variant::CzechVersion1 : Variant::ThrowUp));
  r.opponent = 5;
  r.result = uint8_t(Code(result));
  r.match = uint8_t(match);
  if (match) {
    r.playerPoints = match == 1 ? 40 : 100;
    r.compPoints = match == 1 ? 104 : 20;
  }
  r.bouts = 7;
  for (int i = 0; i < 3; ++i)
    for (uint8_t b : {uint8_t(LogKind::Play), uint8_t(1), uint8_t(i), uint8_t(2)}) r.log.push_back(b);
  return r;
}

HistoryRecord ClearedMark(int64_t time) {
  HistoryRecord r;
  r.entry = HistoryEntry::Cleared;
  r.time = time;
  return r;
}

// Encoded records laid end to end are a complete history, with no header before them, so this
// gives what the tests write to disk or hand to ParseHistory.
std::vector<uint8_t> Bytes(const std::vector<HistoryRecord>& records) {
  std::vector<uint8_t> out;
  for (const HistoryRecord& r : records) {
    const auto one = EncodeHistoryRecord(r);
    out.insert(out.end(), one.begin(), one.end());
  }
  return out;
}

std::vector<int64_t> Times(const std::vector<HistoryRecord>& records) {
  std::vector<int64_t> t;
  for (const HistoryRecord& r : records) t.push_back(r.time);
  return t;
}

std::vector<HistoryRecord> FiveGames() {
  return {Played(1, Plain, Result::Win), Played(2, Czech, Result::Loss, 2),
          Played(3, Road, Result::Draw), Played(4, Piled, Result::Loss),
          Played(5, Japanese, Result::Win)};
}

// A folder of its own under the test's working folder.
struct Folder {
  // The process id and a counter make the name, so the folders of tests run side by side, or of
  // several cases in one process, do not meet. The destructor uses the error_code form of
  // remove_all, which reports a failure without throwing.
  fs::path path;
  Folder() {
    static int n = 0;
    path = fs::current_path() / ("history-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    fs::create_directories(path);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path File() const { return path / kHistoryFileName; }
  void Write(const std::vector<uint8_t>& bytes) const {
    std::ofstream(File(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  std::vector<uint8_t> Read() const {
    std::ifstream in(File(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST(HistoryFile, EveryFieldComesBackAndTheGameLogRebuildsItsReview) {
  HistoryRecord full = Played(1700000000, Plain, Result::Loss);
  full.opponent = 4;
  full.sharperLevel = 1;
  full.check = 2;
  full.swaps = 3;
  // One entry is four bytes, so a full log takes 4 * kCapacity of them; the loop sets the kind in
  // every fourth byte and leaves the values zero. The log rebuilt from the record must report
  // itself full as well.
  full.log.assign(4 * GameLog::kCapacity, 0);
  for (int i = 0; i < GameLog::kCapacity; ++i) full.log[4 * i] = uint8_t(LogKind::Retreat);
  full.logFull = true;
  const std::vector<HistoryRecord> records = {full, Played(-5, Czech, Result::Win, 1),
                                              ClearedMark(42)};
  const std::vector<uint8_t> bytes = Bytes(records);
  const HistoryParse parse = ParseHistory(bytes.data(), bytes.size());
  EXPECT_EQ(parse.damaged, 0);
  ASSERT_EQ(parse.records.size(), records.size());
  for (size_t i = 0; i < records.size(); ++i)
    EXPECT_EQ(EncodeHistoryRecord(parse.records[i]), EncodeHistoryRecord(records[i])) << i;
  const GameLog log = HistoryLog(parse.records[0]);
  EXPECT_TRUE(log.Full());
  EXPECT_EQ(log.Count(), GameLog::kCapacity);
  EXPECT_EQ(HistoryLog(parse.records[1]).At(2).b, 2);
}

// One flipped byte anywhere in a record costs that record and no other.
struct DamageCase {
  const char* name;
  int record;
  int offset;  // within the record; negative from its end
};

class Damage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(Damage, CostsOnlyThatRecord) {
  const DamageCase& c = GetParam();
  const std::vector<HistoryRecord> games = FiveGames();
  std::vector<uint8_t> bytes = Bytes(games);
  // The start of the damaged record is the sum of the encoded sizes before it. An offset of -1
  // becomes length - 1, the record's last byte. XOR with 0x5A changes the byte whatever it held,
  // so the damage is real in each case.
  size_t start = 0;
  for (int i = 0; i < c.record; ++i) start += EncodeHistoryRecord(games[i]).size();
  const size_t length = EncodeHistoryRecord(games[c.record]).size();
  bytes[start + (c.offset >= 0 ? size_t(c.offset) : length - size_t(-c.offset))] ^= 0x5A;

  Folder folder;
  folder.Write(bytes);
  const HistoryRead read = HistoryFile(folder.path.string()).Read();
  EXPECT_EQ(read.status, HistoryStatus::Ok);
  EXPECT_EQ(read.damaged, 1);
  // With record 1 damaged the times must be 1, 3, 4, 5: the reader has to find the next record
  // again even when the damage lies near the start of the bad one.
  std::vector<int64_t> expected = {1, 2, 3, 4, 5};
  expected.erase(expected.begin() + c.record);
  EXPECT_EQ(Times(read.records), expected);
}

INSTANTIATE_TEST_SUITE_P(HistoryFile, Damage,
                         ::testing::Values(DamageCase{"FirstMark", 0, 0},
                                           DamageCase{"LengthMadeHuge", 1, 7},
                                           DamageCase{"LengthLowByte", 2, 4},
                                           DamageCase{"Checksum", 2, 9},
                                           DamageCase{"Kind", 3, 22},
                                           DamageCase{"LastLogByte", 4, -1},
                                           DamageCase{"MiddleMark", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A kill while appending leaves the new record cut anywhere: the records before
// it are all read, and the next game is appended and read after the stump.
TEST(HistoryFile, AKillAtAnyByteOfTheLastRecordCostsOnlyThatRecord) {
  const std::vector<HistoryRecord> games = FiveGames();
  const std::vector<uint8_t> whole = Bytes(games);
  const size_t last = EncodeHistoryRecord(games.back()).size();
  // The last game keeps its first cut bytes. At cut 0 the file holds four whole games and nothing
  // is damaged; from 1 on there is a stump, which counts as one damaged record.
  for (size_t cut = 0; cut < last; ++cut) {
    SCOPED_TRACE(cut);
    Folder folder;
    folder.Write(std::vector<uint8_t>(whole.begin(), whole.end() - std::ptrdiff_t(last - cut)));
    HistoryFile file(folder.path.string());
    HistoryRead read = file.Read();
    EXPECT_EQ(Times(read.records), (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(read.damaged, cut > 0 ? 1 : 0);
    // The new game is written after the stump. Game 6 must come back as a record of its own and
    // not be swallowed as the rest of game 5.
    ASSERT_EQ(file.Append(Played(6, Plain, Result::Win)), HistoryStatus::Ok);
    read = file.Read();
    EXPECT_EQ(Times(read.records), (std::vector<int64_t>{1, 2, 3, 4, 6}));
  }
}

// A real writer killed at random moments, while appending or while rewriting
// the file at its bound: every game it finished is read, in order.
TEST(HistoryFile, AWriterKilledMidWayLosesAtMostTheGameItWasWriting) {
  Folder folder;
  constexpr int kRounds = 6;
  constexpr int64_t kRound = 1000000;
  for (int round = 0; round < kRounds; ++round) {
    // The child writes until it is killed, or leaves through _exit, so it never returns into the
    // test program it was copied from. Its times start at round * 1000000 and go up by one, so
    // time / kRound tells the round and time % kRound the place within it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      HistoryFile file(folder.path.string());
      for (int64_t t = round * kRound;; ++t) {
        HistoryRecord r = Played(t, Plain, Result::Win);
        r.log.assign(4 * 300, uint8_t(LogKind::Retreat));  // a long game: a long write
        if (file.Append(r) != HistoryStatus::Ok) ::_exit(1);
      }
    }
    // From 20 ms in the first round to 205 ms in the last (20 + 37 * 5), so that the kill falls at
    // different points of the writing.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 37 * round));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own";
  }
  const HistoryRead read = HistoryFile(folder.path.string()).Read();
  ASSERT_EQ(read.status, HistoryStatus::Ok);
  EXPECT_LE(read.damaged, kRounds);
  ASSERT_FALSE(read.records.empty());
  // Within a round the games follow one another without a gap; a round's
  // first game follows the last one read of the round before.
  for (size_t i = 1; i < read.records.size(); ++i) {
    // A new round need not be the next by number: a child killed before it finished a game leaves
    // none, so b may lie two rounds after a. It must still begin with place 0, the first game its
    // child wrote.
    const int64_t a = read.records[i - 1].time, b = read.records[i].time;
    if (b / kRound == a / kRound) {
      EXPECT_EQ(b, a + 1) << "a game lost inside a round at " << a;
    } else {
      EXPECT_TRUE(b / kRound > a / kRound && b % kRound == 0) << a << " then " << b;
    }
  }
  EXPECT_LE(int(read.records.size()), kHistoryKept);
}

// Two copies adding games to one file while each rewrites it at its bound:
// no game either added is lost (a record appended while the other rewrote
// the file used to vanish, though its append said Ok).
TEST(HistoryFile, TwoWritersAtOnceLoseNoGame) {
  Folder folder;
  constexpr int kEach = 700;
  constexpr int64_t kChild = 1000000;  // the second writer's games count from here
  {
    HistoryFile seed(folder.path.string());
    for (int t = 0; t < kHistoryKept; ++t)
      ASSERT_EQ(seed.Append(Played(-1, Plain, Result::Draw)), HistoryStatus::Ok);
  }
  auto write = [&folder](int64_t from) {
    HistoryFile file(folder.path.string());
    for (int64_t t = from; t < from + kEach; ++t)
      if (file.Append(Played(t, Plain, Result::Win)) != HistoryStatus::Ok) return false;
    return true;
  };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(write(kChild) ? 0 : 1);
  const bool parentOk = write(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(parentOk);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // The file keeps the newest games in the order they were added: each
  // writer's games run without a gap up to its last one.
  const HistoryRead read = HistoryFile(folder.path.string()).Read();
  ASSERT_EQ(read.status, HistoryStatus::Ok);
  int64_t last[2] = {-2, -2};
  for (const HistoryRecord& r : read.records) {
    if (r.time < 0) continue;
    const int who = r.time >= kChild;
    if (last[who] != -2) EXPECT_EQ(r.time, last[who] + 1) << "a game lost after " << last[who];
    last[who] = r.time;
  }
  EXPECT_EQ(last[0], kEach - 1);
  EXPECT_EQ(last[1], kChild + kEach - 1);
  EXPECT_GE(int(read.records.size()), kHistoryKept);
}

TEST(HistoryFile, KeepsTheNewestGamesWhenItOutgrowsItsBound) {
  Folder folder;
  HistoryFile file(folder.path.string());
  // One game more than the bound and its slack together, enough to set off the rewrite. Times run
  // from 0, so the oldest game kept has the time total - kHistoryKept, which is kHistorySlack + 1.
  const int total = kHistoryKept + kHistorySlack + 1;
  for (int t = 0; t < total; ++t) ASSERT_EQ(file.Append(Played(t, Road, Result::Loss)), HistoryStatus::Ok);
  // The raw bytes are parsed as well as read through HistoryFile: Read alone could hide a file
  // that was never cut, by returning just the newest games.
  const std::vector<uint8_t> bytes = folder.Read();
  EXPECT_EQ(ParseHistory(bytes.data(), bytes.size()).records.size(), size_t(kHistoryKept))
      << "the file was rewritten with the newest games";
  const HistoryRead read = file.Read();
  ASSERT_EQ(read.records.size(), size_t(kHistoryKept));
  EXPECT_EQ(read.records.front().time, total - kHistoryKept);
  EXPECT_EQ(read.records.back().time, total - 1);
  EXPECT_FALSE(fs::exists(folder.path / "history.dat.tmp"));
}

// What lies under the file's name and is not a file of ours is neither read
// nor written, and nothing waits on it.
struct ShapeCase {
  const char* name;
  HistoryStatus status;
};

class HostileShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(HostileShape, IsLeftAlone) {
  const ShapeCase& c = GetParam();
  Folder folder;
  const std::string shape = c.name;
  const fs::path victim = folder.path / "victim";
  // For the Link shape this is the target. If an append followed the link, the text would change,
  // and the check at the end would see it.
  std::ofstream(victim) << "not a history";
  if (shape == "Link") fs::create_symlink(victim, folder.File());
  if (shape == "Pipe") {
    ASSERT_EQ(::mkfifo(folder.File().c_str(), 0600), 0);
  }
  if (shape == "Folder") fs::create_directory(folder.File());
  if (shape == "Huge") {
    // The games in front are whole, so a reader that looked at the start of the file would find
    // them; the size alone must be enough to refuse it, and none is returned.
    folder.Write(Bytes(FiveGames()));
    fs::resize_file(folder.File(), kHistoryMaxBytes + 1);
  }
  HistoryFile file(folder.path.string());
  const HistoryRead read = file.Read();
  EXPECT_EQ(read.status, c.status);
  EXPECT_TRUE(read.records.empty());
  EXPECT_EQ(file.Append(Played(9, Plain, Result::Win)), c.status);
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a history");
  if (shape == "Huge") {
    EXPECT_EQ(fs::file_size(folder.File()), kHistoryMaxBytes + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(HistoryFile, HostileShape,
                         ::testing::Values(ShapeCase{"Link", HistoryStatus::NotRegular},
                                           ShapeCase{"Pipe", HistoryStatus::NotRegular},
                                           ShapeCase{"Folder", HistoryStatus::NotRegular},
                                           ShapeCase{"Huge", HistoryStatus::TooLarge}),
                         [](const auto& info) { return std::string(info.param.name); });

// The data folder: an absolute XDG_DATA_HOME, else the home's; made private.
TEST(DataFolder, FollowsTheEnvironmentAndIsMadeWithItsParents) {
  // Both variables must be set when the test starts, since a std::string cannot be built from a
  // null pointer. XDG_DATA_HOME is put back after the cases, so that later tests in this process
  // see the old value.
  const std::string home = std::getenv("HOME"), data = std::getenv("XDG_DATA_HOME");
  struct Case {
    const char* xdg;
    std::string expected;
  };
  for (const Case& c : {Case{"/x/y", "/x/y/tarvik"}, Case{"relative", home + "/.local/share/tarvik"},
                        Case{"", home + "/.local/share/tarvik"}}) {
    ::setenv("XDG_DATA_HOME", c.xdg, 1);
    EXPECT_EQ(DataFolder(), c.expected) << c.xdg;
  }
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  Folder folder;
  const fs::path deep = folder.path / "a" / "b" / "tarvik";
  EXPECT_TRUE(EnsureDataFolder(deep.string()));
  EXPECT_TRUE(fs::is_directory(deep));
  EXPECT_EQ(fs::status(deep).permissions() & fs::perms::all, fs::perms::owner_all);
}

// --- The figures

// A history written as games: the kind's letter (p plain, i piled, r reverse,
// j Japanese, c Czech, o road) and W, L or D; "m" after a Czech deal: it
// ended the match (won 40:104 after a W, lost 100:20 after an L); "X" the
// statistics cleared.
std::vector<HistoryRecord> History(const std::string& text) {
  std::vector<HistoryRecord> records;
  std::istringstream in(text);
  std::string game;
  for (int64_t t = 1; in >> game; ++t) {
    if (game == "X") {
      records.push_back(ClearedMark(t));
      continue;
    }
    // The position in the string is the number of the kind, so the letters must stay in the order
    // of the Kind values, and a history may use these six and no others.
    const Kind kind = static_cast<Kind>(std::string("pirjco").find(game[0]));
    const Result result = game[1] == 'W' ? Result::Win : game[1] == 'L' ? Result::Loss : Result::Draw;
    records.push_back(Played(t, kind, result, game.size() > 2 ? (game[1] == 'W' ? 1 : 2) : 0));
  }
  return records;
}

// "games/wins/losses/draws current longest-wins/longest-losses", e.g. "4/3/1/0 L1 3/1".
std::string Describe(const KindFigures& f) {
  std::ostringstream out;
  out << f.games << "/" << f.wins << "/" << f.losses << "/" << f.draws << " ";
  // A streak's letter is picked by the code of its result, which needs Win, Loss and Draw to be 0,
  // 1 and 2.
  if (f.current.length == 0)
    out << "-";
  else
    out << "WLD"[Code(f.current.result)] << f.current.length;
  out << " " << f.longestWins << "/" << f.longestLosses;
  return out.str();
}

struct FiguresCase {
  const char* name;
  const char* history;
  const char* plain;
  const char* piled;
  const char* czech;
  const char* all;
  const char* matches;  // "won/lost last" with last "W 40:104", "L 100:20" or "-"
};

class Figures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(Figures, FollowTheHistory) {
  const FiguresCase& c = GetParam();
  const HistoryFigures f = ComputeFigures(History(c.history));
  EXPECT_EQ(Describe(f.kinds[Code(Plain)]), c.plain);
  EXPECT_EQ(Describe(f.kinds[Code(Piled)]), c.piled);
  EXPECT_EQ(Describe(f.kinds[Code(Czech)]), c.czech);
  EXPECT_EQ(Describe(f.all), c.all);
  std::ostringstream m;
  m << f.czech.won << "/" << f.czech.lost << " ";
  if (f.czech.last)
    m << (f.czech.lastWon ? "W " : "L ") << f.czech.lastPlayerPoints << ":" << f.czech.lastCompPoints;
  else
    m << "-";
  EXPECT_EQ(m.str(), c.matches);
}

// Traced for the second case: the plain games alone are W W W L, three wins in a row and then one
// loss, hence L1 3/1. Taken together the games run W W L W L L D L, so the longest streaks of both
// sorts are two. In the first Czech case the deals that count are cWm, cD and cLm, hence 3/1/1/1.
INSTANTIATE_TEST_SUITE_P(
    HistoryFile, Figures,
    ::testing::Values(
        FiguresCase{"Nothing", "", "0/0/0/0 - 0/0", "0/0/0/0 - 0/0", "0/0/0/0 - 0/0",
                    "0/0/0/0 - 0/0", "0/0 -"},
        // Each kind keeps its own streaks; all kinds together keep theirs.
        FiguresCase{"StreaksAcrossKinds", "pW pW iL pW iL iL rD pL", "4/3/1/0 L1 3/1",
                    "3/0/3/0 L3 0/3", "0/0/0/0 - 0/0", "8/3/4/1 L1 2/2", "0/0 -"},
        FiguresCase{"ADrawEndsAStreak", "pW pW pD pW", "4/3/0/1 W1 2/0", "0/0/0/0 - 0/0",
                    "0/0/0/0 - 0/0", "4/3/0/1 W1 2/0", "0/0 -"},
        // Czech deals count only when they end a match, or draw.
        FiguresCase{"CzechMatches", "cW cL cWm pL cD cL cW cLm", "1/0/1/0 L1 0/1",
                    "0/0/0/0 - 0/0", "3/1/1/1 L1 1/1", "4/1/2/1 L1 1/1", "1/1 L 100:20"},
        FiguresCase{"CzechMatchesRunAcrossOtherKinds", "cWm pW cWm cWm iL", "1/1/0/0 W1 1/0",
                    "1/0/1/0 L1 0/1", "3/3/0/0 W3 3/0", "5/4/1/0 L1 4/1", "3/0 W 40:104"},
        FiguresCase{"ClearedStartsAfresh", "pW pW cWm X pL iD", "1/0/1/0 L1 0/1",
                    "1/0/0/1 D1 0/0", "0/0/0/0 - 0/0", "2/0/1/1 D1 0/1", "0/0 -"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HistoryFile, KeepsTheLastFiftyResultsOfAKind) {
  std::string text;
  // A loss falls on games 1, 4, 7 and so on to 58. Of the 60 games the last 50 are 11 to 60, so
  // the third from the end is the loss of game 58.
  for (int i = 0; i < 60; ++i) text += i % 3 ? "oW " : "oL ";
  const HistoryFigures f = ComputeFigures(History(text));
  const auto& recent = f.kinds[Code(Road)].recent;
  ASSERT_EQ(recent.size(), size_t(kRecentResults));
  EXPECT_EQ(recent.front(), Result::Win) << "game 11 of 60";
  EXPECT_EQ(recent.back(), Result::Win);
  EXPECT_EQ(recent[recent.size() - 3], Result::Loss) << "game 58";
}

// --- The engine's entries

TEST(HistoryFile, EveryFinishedGameIsAddedWithItsLogAndNothingWithoutAFolder) {
  Folder folder;
  Scenario t;
  t.Table(Side::Computer, Hearts, "6C", "", "", "");  // the player has shed: a win
  t.game.CheckGameEnd();
  EXPECT_FALSE(fs::exists(folder.File())) << "no folder given: no history";

  // From here on finished games are written. The win before this call is not added later, which is
  // why two records are expected and not three.
  t.game.SetHistoryFolder(folder.path.c_str());
  t.clock.seconds = 1700000000;
  t.Table(Side::Computer, Hearts, "6C", "", "", "");
  t.game.CheckGameEnd();
  t.Table(Side::Computer, Hearts, "", "6C 7C", "", "");  // a loss
  t.game.CheckGameEnd();

  const HistoryRead read = HistoryFile(folder.path.string()).Read();
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records[0].result, Code(Result::Win));
  EXPECT_EQ(read.records[1].result, Code(Result::Loss));
  EXPECT_EQ(read.records[0].time, 1700000000);
  EXPECT_EQ(read.records[0].kind, Code(Plain));
  EXPECT_EQ(read.records[0].opponent, Professional + t.s.Level);
  const GameLog last = HistoryLog(read.records[1]);
  EXPECT_TRUE(last.Ended());
  EXPECT_EQ(last.At(last.Count() - 1).a, 1) << "the log ends with the loss";
}

// The coach's analysis goes in after its game; the reader joins it to that game (and to no
// other), a damaged analysis costs only itself, a rewrite keeps it, and a file of games
// without analyses reads as before.
TEST(HistoryFile, TheCoachsAnalysisIsJoinedToItsGameAndSurvivesARewrite) {
  Folder folder;
  HistoryFile file(folder.path.string());
  HistoryRecord first = Played(1, Plain, Result::Win), second = Played(2, Plain, Result::Loss);
  second.log[2] = 9;  // another game
  ASSERT_EQ(file.Append(first), HistoryStatus::Ok);
  ASSERT_EQ(file.Append(second), HistoryStatus::Ok);
  const std::vector<uint8_t> old = folder.Read();
  {
    const HistoryRead read = file.Read();
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_FALSE(read.records[0].coached);
    EXPECT_FALSE(read.records[1].coached);
  }
  HistoryRecord coach;
  coach.entry = HistoryEntry::Analysis;
  coach.logKey = HistoryLogKey(first.log);
  coach.coach = {40, 70, 3, 0, 100, 100, 63, 4};
  ASSERT_EQ(file.Append(coach), HistoryStatus::Ok);
  HistoryRead read = file.Read();
  ASSERT_EQ(read.records.size(), 2u) << "an analysis is no game of its own";
  EXPECT_EQ(read.damaged, 0);
  EXPECT_TRUE(read.records[0].coached);
  EXPECT_EQ(read.records[0].coach, coach.coach);
  EXPECT_FALSE(read.records[1].coached);

  // A flipped byte in the analysis: the games stay, the analysis is gone.
  std::vector<uint8_t> bytes = folder.Read();
  bytes[bytes.size() - 3] ^= 0x20;
  HistoryParse parse = ParseHistory(bytes.data(), bytes.size());
  ASSERT_EQ(parse.records.size(), 2u);
  EXPECT_FALSE(parse.records[0].coached);

  // The rewrite of a full file writes each analysis after its game.
  std::vector<HistoryRecord> many;
  for (int i = 0; i < kHistoryKept; ++i) {
    HistoryRecord r = Played(10 + i, Plain, Result::Win);
    r.log[2] = uint8_t(i);
    r.log[6] = uint8_t(i >> 8);
    many.push_back(r);
  }
  HistoryRecord coached = many.back();
  folder.Write(Bytes(many));
  coach.logKey = HistoryLogKey(coached.log);
  HistoryFile again(folder.path.string());
  ASSERT_EQ(again.Append(coach), HistoryStatus::Ok);
  for (int i = 0; i <= kHistorySlack; ++i) ASSERT_EQ(again.Append(Played(5000 + i, Road, Result::Win)), HistoryStatus::Ok);
  read = again.Read();
  ASSERT_EQ(read.records.size(), size_t(kHistoryKept));
  const auto it = std::find_if(read.records.begin(), read.records.end(),
                               [&](const HistoryRecord& r) { return r.time == coached.time; });
  ASSERT_NE(it, read.records.end());
  EXPECT_TRUE(it->coached);
  EXPECT_EQ(it->coach, coach.coach);

  // Bytes written before the coach read as they did.
  parse = ParseHistory(old.data(), old.size());
  EXPECT_EQ(parse.records.size(), 2u);
  EXPECT_EQ(parse.damaged, 0);
}

// The check game's cards the player pointed at come back with the game.
TEST(HistoryFile, APastCheckGameKeepsTheCardsPointedAt) {
  HistoryRecord r = Played(1, Plain, Result::Loss);
  for (uint8_t b : {uint8_t(LogKind::End), uint8_t(1), uint8_t(0), uint8_t(0),
                    uint8_t(LogKind::Guess), uint8_t(7), uint8_t(0), uint8_t(0),
                    uint8_t(LogKind::Check), uint8_t(0), uint8_t(0), uint8_t(0)})
    r.log.push_back(b);
  const GameLog log = HistoryLog(r);
  ASSERT_EQ(log.Count(), 6);
  EXPECT_EQ(log.At(4).kind, LogKind::Guess);
  EXPECT_EQ(log.At(4).a, 7);
}

// The opponent kept is the one the status bar named: every style at every level.
TEST(HistoryFile, EveryStyleAndLevelIsKeptAsTheStatusBarNamesIt) {
  Folder folder;
  std::vector<std::string> named;
  for (int style = Child; style <= Expert; ++style)
    for (int level = 0; level < 3; ++level) {
      Scenario t(Plain, Variant::ThrowUp, style);
      t.game.StoreSetting("Level", level);
      t.s.Level = level;
      t.game.SetHistoryFolder(folder.path.c_str());
      char bar[128];
      OpponentText(t.s, bar, sizeof bar);
      named.push_back(bar);
      t.Table(Side::Computer, Hearts, "6C", "", "", "");
      t.game.CheckGameEnd();
    }
  Scenario reader;
  reader.game.SetHistoryFolder(folder.path.c_str());
  const HistoryRead read = reader.game.ReadHistory();
  ASSERT_EQ(read.records.size(), named.size()) << "no game dropped as damaged";
  for (size_t i = 0; i < named.size(); ++i) {
    const std::string shown = StyleName(Russian, read.records[i].opponent);
    EXPECT_FALSE(shown.empty()) << i;
    EXPECT_EQ(named[i], Text(Russian, TextId::Status_Opponent) + shown) << "style " << i / 3 << ", level " << i % 3;
  }
}

// A record written before the expert had its own index says 6; its log knows better.
TEST(HistoryFile, AnOlderRecordOfAnExpertGameNamesTheExpert) {
  const struct {
    int kept, setup, read;
  } cases[] = {{6, 10, 10}, {6, 8, 8}, {6, 6, 6}, {5, 9, 5}, {6, -1, 6}};
  for (const auto& c : cases) {
    Folder folder;
    HistoryRecord r = Played(1700000000, Plain, Result::Loss);
    r.opponent = uint8_t(c.kept);
    if (c.setup >= 0) {
      const uint8_t setup[] = {uint8_t(LogKind::Setup), uint8_t(c.setup), 0, 1};
      r.log.insert(r.log.begin(), std::begin(setup), std::end(setup));
    }
    folder.Write(Bytes({r}));
    Scenario t;
    t.game.SetHistoryFolder(folder.path.c_str());
    const HistoryRead read = t.game.ReadHistory();
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].opponent, c.read) << c.kept << " with setup " << c.setup;
  }
}

// A kill at the end of a game, after the history took the game and before
// the counters did: the next start counts it, so the statistics and the
// history agree (and the game's review is in the list). Without a kill, or
// with a history older than the counters' mark, nothing is counted twice.
struct KillCase {
  const char* name;
  const char* player;  // the hands at the end: who has shed
  const char* comp;
  bool killed;         // the counters' write never reached the store
  bool markless;       // the store holds no mark of what it counted (an older version's)
  int32_t won, lost, drawn;  // the counters after the next start
};

class KillAtTheEnd : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillAtTheEnd, LeavesTheCountersAndTheHistoryAgreeingAtTheNextStart) {
  const KillCase& c = GetParam();
  Folder folder;
  std::unordered_map<std::string, int32_t, MemoryStore::NameHash, std::equal_to<>> disk;
  {
    Scenario t;
    t.game.StoreSetting("StatMy", 5);  // games from before
    t.game.LoadSettings();
    t.game.SetHistoryFolder(folder.path.c_str());
    t.game.StartSession();  // as the program starts
    if (c.markless) t.store.values.erase(kHistoryCountedName);
    const auto before = t.store.values;
    t.Table(Side::Computer, Hearts, c.comp, c.player, "", "");
    t.game.CheckGameEnd();
    disk = c.killed ? before : t.store.values;
  }
  Scenario next;
  next.store.values = disk;
  next.game.SetHistoryFolder(folder.path.c_str());
  next.game.LoadSettings();
  next.game.StartSession();
  const int32_t* counters = next.s.Stat[Code(Plain)];
  EXPECT_EQ(counters[0], c.won);
  EXPECT_EQ(counters[1], c.lost);
  EXPECT_EQ(counters[2], c.drawn);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(next.store.values[kCounters[Code(Plain)][i].Name], counters[i]);
  EXPECT_EQ(HistoryFile(folder.path.string()).Read().records.size(), 1u);

  // A second start finds nothing more to count.
  Scenario again;
  again.store.values = next.store.values;
  again.game.SetHistoryFolder(folder.path.c_str());
  again.game.LoadSettings();
  again.game.StartSession();
  EXPECT_EQ(again.s.Stat[Code(Plain)][0], c.won);
}

INSTANTIATE_TEST_SUITE_P(
    HistoryFile, KillAtTheEnd,
    ::testing::Values(KillCase{"WinKilledBetweenTheWrites", "", "6C", true, false, 6, 0, 0},
                      KillCase{"LossKilledBetweenTheWrites", "6C 7C", "", true, false, 5, 1, 0},
                      KillCase{"DrawKilledBetweenTheWrites", "", "", true, false, 5, 0, 1},
                      KillCase{"WinNotKilled", "", "6C", false, false, 6, 0, 0},
                      KillCase{"LossNotKilled", "6C 7C", "", false, false, 5, 1, 0},
                      KillCase{"HistoryOlderThanTheMark", "", "6C", true, true, 5, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The games a start counts are counted as the end of a game counts them:
// a Czech deal only when it ends its match, a cleared mark starts afresh.
TEST(HistoryFile, TheStartCountsTheMissedGamesAsTheirEndsWouldHave) {
  Folder folder;
  const HistoryRecord counted = Played(1, Road, Result::Win);
  HistoryRecord caught = Played(6, Plain, Result::Win);
  caught.check = 1;
  folder.Write(Bytes({counted, Played(2, Plain, Result::Win), ClearedMark(3),
                      Played(4, Czech, Result::Win, 0), Played(5, Czech, Result::Loss, 2), caught,
                      Played(7, Road, Result::Draw), Played(8, Czech, Result::Win, 1)}));
  Scenario t;
  t.game.StoreSetting("StatMy_road", 9);
  t.game.StoreSetting("StatComp", 4);
  t.game.StoreSetting(kHistoryCountedName, HistoryTag(counted));
  t.game.LoadSettings();
  t.game.SetHistoryFolder(folder.path.c_str());
  t.game.StartSession();
  std::ostringstream counters;
  for (int k = 0; k < kKindCount; ++k)
    counters << t.s.Stat[k][0] << "/" << t.s.Stat[k][1] << "/" << t.s.Stat[k][2] << " ";
  // plain, piled, reverse, Japanese, Czech, road
  EXPECT_EQ(counters.str(), "1/0/0 0/0/0 0/0/0 0/0/0 1/1/0 0/0/1 ");
}

TEST(HistoryFile, TheCheckGameAndTheCzechMatchAddTheirResults) {
  Folder folder;
  {
    Scenario t(Plain, Variant::ThrowUp, Sharper);
    t.game.SetHistoryFolder(folder.path.c_str());
    t.game.StartCheckGame();
    // The first card of the hand is declared the sharper's, so guessing slot 0 is a sure hit: the
    // game counts as won, with check 1 in its record.
    t.s.CheatList[0] = t.s.Piles[PlayerHand][0];
    t.s.CheatList[0].Present = 1;
    t.game.CheckGuess(0);
  }
  {
    Scenario t(Czech, Variant::CzechVersion1);
    t.game.SetHistoryFolder(folder.path.c_str());
    // The computer has no cards and the player still holds two, so the points go to the computer,
    // taking it from 95 to 100 or more while the player keeps his 30. The side that passes 100
    // loses the match, hence match 1.
    t.Table(Side::Player, Hearts, "KD 7C", "", "", "");
    t.s.PlayerPoints = 30;
    t.s.CompPoints = 95;
    t.game.CheckGameEnd();
  }
  const HistoryRead read = HistoryFile(folder.path.string()).Read();
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records[0].result, Code(Result::Win));
  EXPECT_EQ(read.records[0].check, 1);
  const HistoryRecord& czech = read.records[1];
  EXPECT_EQ(czech.kind, Code(Czech));
  EXPECT_EQ(czech.match, 1) << "the computer passed 100: the player's match";
  EXPECT_EQ(czech.playerPoints, 30);
  EXPECT_GE(czech.compPoints, 100);
  const HistoryFigures f = ComputeFigures(read.records);
  EXPECT_EQ(f.czech.won, 1);
  EXPECT_EQ(f.all.wins, 2);
}

// The fuzzer's seeds go through the same check as its inputs.
TEST(HistoryFile, TheFuzzCorpusReplays) {
  const fs::path corpus = fs::path(TARVIK_SOURCE_DIR) / "tests" / "fuzz-corpus" / "history";
  ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(CheckHistoryBytes(bytes.data(), bytes.size()), "") << entry.path();
    const HistoryParse parse = ParseHistory(bytes.data(), bytes.size());
    // The name must begin with valid, at position 0, so a name such as invalid-1 is not taken for
    // one. Such a seed has to hold at least one record and no damage; the others need only pass
    // the shared check.
    if (entry.path().filename().string().rfind("valid", 0) == 0) {
      EXPECT_TRUE(parse.damaged == 0 && !parse.records.empty()) << entry.path();
    }
    ++files;
  }
  EXPECT_GE(files, 4);
}

}  // namespace
}  // namespace tarvik::testing
