/*
 * Plays whole games through TableSession and checks their results, undo, settings and save
 * records. A session gets a setup and a deal, then Step makes one move at a time for whichever
 * seat is to act. States are compared as strings: the Key functions turn a table, log, knowledge
 * or whole session into text, taken before and after an undo, a refused move or a restore. The
 * save tests write into folders of their own and also run the two-seat game on the same file,
 * since both kinds of game share its two slots.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include "Bytes.h"
#include "Fixture.h"
#include "TableGames.h"
#include "session/TableRecords.h"
#include "session/TableSave.h"
#include "session/TableSession.h"
#include "store/Checksum.h"
#include "store/SaveFile.h"

namespace tarvik::session {
namespace {

struct GameRow {
  // deck is the number of cards, 24, 36 or 52, not the lowest rank.
  int seats, deck;
  Variant variant;
};

// Every card of the deck in exactly one place.
bool EveryCardOnce(const table::Table& t, table::CardSet deck) {
  // Needs both the set and the count: a missing card leaves the set short, and a doubled one
  // pushes the count above the deck size. Cards of an open pile are not counted, so this suits
  // only tables without one.
  table::CardSet seen = t.out | t.OnTable();
  int n = table::CountOf(t.out) + t.attackCount + t.defenceCount;
  for (int s = 0; s < t.seats; ++s) {
    seen |= t.hand[s];
    n += table::CountOf(t.hand[s]);
  }
  for (int i = 0; i < t.stockCount; ++i) seen |= table::Bit(t.stock[i]);
  n += t.stockCount;
  if (t.trumpCard != table::kNoCard) {
    seen |= table::Bit(t.trumpCard);
    ++n;
  }
  return seen == deck && n == table::CountOf(deck);
}

// Every field of a table, for comparing two.
std::string Key(const table::Table& t) {
  std::ostringstream o;
  // Writes just the entries in use, so leftovers beyond a count do not make two equal tables
  // differ. The cast to int matters because small integer types would otherwise be printed as
  // characters.
  auto row = [&](const char* name, const auto* v, int n) {
    o << name;
    for (int i = 0; i < n; ++i) o << ' ' << int(v[i]);
    o << ';';
  };
  o << int(t.seats) << ' ' << int(t.computerSeats) << ' ' << int(t.trump) << ' '
    << int(t.trumpCard) << ' ' << t.out << ';';
  for (int s = 0; s < t.seats; ++s) o << t.hand[s] << ' ';
  row("stock", t.stock, t.stockCount);
  row("attack", t.attack, t.attackCount);
  row("defence", t.defence, t.defenceCount);
  row("place", t.place, t.seats);
  o << int(t.attacker) << int(t.defender) << int(t.thrower) << int(t.passes) << t.firstBoutDone
    << t.defenderTakes << t.pileOpen << int(t.answeringTable) << t.throwersDone << t.wrongCover
    << int(t.placed) << t.ended << int(t.loser) << int(t.mover);
  return o.str();
}

std::string Key(const std::vector<LogEntry>& log) {
  std::ostringstream o;
  for (const LogEntry& e : log)
    o << int(e.seat) << ':' << int(e.move.kind) << ':' << int(e.move.card) << ':' << e.bout << ' ';
  return o.str();
}

std::string Key(const SeatKnowledge& k) {
  std::ostringstream o;
  o << int(k.seat) << ' ' << k.out;
  for (table::CardSet h : k.held) o << ' ' << h;
  return o.str();
}

// The whole session as far as a restore must bring it back.
std::string Key(const TableSession& s) {
  // Takes in the deal, its seed and what each seat knows besides the table itself. Of the undo
  // points it shows only whether there is one, so tests that care about them also undo and compare
  // again.
  std::string k = Key(s.Table()) + "|" + Key(s.Dealt()) + "|" + Key(s.Log()) + "|" +
                  std::to_string(s.Bout()) + "|" + std::to_string(s.DealSeed()) + "|" +
                  std::to_string(s.CanUndo());
  for (int seat = 0; seat < s.Seats(); ++seat) k += "|" + Key(s.Knowledge(seat));
  return k;
}

// The two-seat game's state as its record bytes, so that two states can be compared in one step.
std::vector<uint8_t> Encoded(const GameState& s) {
  std::vector<uint8_t> bytes(kRecordSize);
  EncodeRecord(s, bytes.data());
  return bytes;
}

// What an undo must bring back.
std::string AtDecision(const TableSession& s) {
  // Leaves out the deal, its seed and CanUndo, which only the full session key compares.
  std::string k = Key(s.Table()) + "|" + Key(s.Log()) + "|" + std::to_string(s.Bout());
  for (int seat = 0; seat < s.Seats(); ++seat) k += "|" + Key(s.Knowledge(seat));
  return k;
}

using testing::SetupOf;
using testing::Step;

// On to the end, every card in one place after every move.
void PlayToTheEnd(TableSession& s) {
  table::Events ev;
  for (int made = 0; !s.Ended() && made < 5000; ++made) {
    // While the game runs the turn belongs to exactly one side, so both answers being yes, or both
    // no, is a fault.
    ASSERT_EQ(s.ComputerToAct(), !s.PlayerToAct());
    // A failed assertion, like the cap of 5000 moves, only leaves this helper. The calling test
    // therefore checks for itself that the game has ended.
    ASSERT_TRUE(Step(s, ev));
    ASSERT_FALSE(ev.overflowed);
    ASSERT_TRUE(EveryCardOnce(s.Table(), s.Rules().deck));
  }
}

TEST(TableSession, WholeGamesOfThreeFourAndSixSeatsWithEachDeckEnd) {
  const GameRow rows[] = {
      {3, 24, Variant::ThrowUp}, {3, 36, Variant::Simple},   {3, 52, Variant::Transfer},
      {4, 36, Variant::ThrowUp}, {4, 52, Variant::Transfer}, {6, 36, Variant::ThrowUp},
      {6, 52, Variant::Transfer},
  };
  for (const GameRow& r : rows)
    for (uint64_t seed = 1; seed <= 5; ++seed) {
      TableSetup setup;
      setup.seats = r.seats;
      setup.deckCards = r.deck;
      setup.variant = r.variant;
      ASSERT_TRUE(ValidSetup(setup));
      TableSession s(setup);
      s.NewDeal(seed);
      PlayToTheEnd(s);
      ASSERT_TRUE(s.Ended()) << r.seats << " seats, " << r.deck << " cards, seed " << seed;
      const SeatResult res = s.Result();
      EXPECT_TRUE(res.ended);
      EXPECT_EQ(res.loser, s.Table().loser);
      // A place is reported only for a win; a draw and a loss both show 0.
      EXPECT_EQ(res.result == Result::Win, res.place >= 1);
      EXPECT_EQ(res.result == Result::Loss, res.loser == kPlayerSeat);
      EXPECT_FALSE(s.Log().empty());
      EXPECT_GE(s.Bout(), 2);
    }
}

TEST(TableSettings, AbsentValuesReadAsTwoSeatsAndWriteNothing) {
  testing::MemoryStore store;
  // The settings are there but empty, which is a different case from having none at all.
  store.exists = true;
  EXPECT_FALSE(LargerTableChosen(store));
  const TableSetup s = SetupFromSettings(store);
  EXPECT_EQ(s.seats, 2);
  EXPECT_EQ(s.deckCards, 36);
  EXPECT_EQ(s.options.throwers, table::Throwers::AllOthers);
  EXPECT_FALSE(s.options.firstBoutOfFive);
  // Reading must not store the defaults it falls back on.
  for (const char* name : {"Seats", "DeckCards", "ThrowInNeighbours", "FirstBoutFive"})
    EXPECT_EQ(store.values.count(name), 0u) << name;
}

TEST(TableSettings, ATwoSeatStartWritesNoneOfTheLargerTablesNames) {
  testing::TestGame t;
  t.game.CreateSettingsKey();
  // Taken right after the first-run values are written, so whatever the later calls add shows up
  // as a difference.
  const auto firstRun = t.store.values;
  t.game.LoadSettings();
  t.game.StartSession();
  EXPECT_FALSE(LargerTableChosen(t.store));
  SetupFromSettings(t.store);
  ReadTableStatistics(t.store, 4);
  auto now = t.store.values;
  // The one name that a start may add, so it is taken out before comparing.
  now.erase(kHistoryCountedName);
  EXPECT_EQ(now, firstRun);
}

TEST(TableSettings, SixSeatsWithNoDeckChosenPlayFiftyTwoCards) {
  for (const int seats : {3, 4, 5, 6}) {
    testing::MemoryStore store;
    store.exists = true;
    store.values["Seats"] = seats;
    // Six hands of six use up all 36 cards, so there the default is the larger deck.
    EXPECT_EQ(SetupFromSettings(store).deckCards, seats == 6 ? 52 : 36) << seats;
    EXPECT_EQ(store.values.count("DeckCards"), 0u);
  }
}

TEST(TableSettings, StoredValuesAndBadOnes) {
  struct Case {
    int32_t seats, deck, kind;
    int wantSeats, wantDeck;
    bool larger;
    // Tells a value that is repaired in the store from one that is only overridden for this setup.
    // 30 is no deck and is rewritten as 36; 24 at four seats plays as 36 but stays stored, so it
    // still holds if three seats are chosen again.
    bool deckMended;
  };
  const Case cases[] = {
      {4, 52, 0, 4, 52, true, false},   {3, 24, 0, 3, 24, true, false},
      {6, 36, 0, 6, 36, true, false},   {4, 24, 0, 4, 36, true, false},  // 24 kept for 3 seats
      {6, 24, 0, 6, 52, true, false},   {5, 30, 0, 5, 36, true, true},
      {9, 36, 0, 2, 36, false, false},
      {4, 36, 1, 4, 36, false, false},  // the piled kind keeps two seats
  };
  for (const Case& c : cases) {
    testing::MemoryStore store;
    store.exists = true;
    store.values["Seats"] = c.seats;
    store.values["DeckCards"] = c.deck;
    store.values["VidGame"] = c.kind;
    store.values["ThrowInNeighbours"] = 1;
    // Out of range for a yes or no setting: it reads as no and is stored back as 0.
    store.values["FirstBoutFive"] = 7;
    store.values["StyleGame"] = Sharper;
    store.values["Level"] = 2;
    const TableSetup s = SetupFromSettings(store);
    EXPECT_EQ(s.style, Professional);  // the sharper's tricks are two-handed
    EXPECT_EQ(s.level, 2);
    EXPECT_EQ(s.seats, c.wantSeats) << c.seats;
    EXPECT_EQ(s.deckCards, c.wantDeck) << c.deck;
    EXPECT_EQ(LargerTableChosen(store), c.larger) << c.seats << " " << c.kind;
    EXPECT_EQ(store.values["DeckCards"], c.deckMended ? 36 : c.deck);
    EXPECT_EQ(s.options.throwers, table::Throwers::Neighbours);
    EXPECT_FALSE(s.options.firstBoutOfFive);
    EXPECT_EQ(store.values["FirstBoutFive"], 0);  // mended
  }
}

// The player's result from the places of an ended table: he wins when he went out before the
// last seats, draws when he went out together with them, and loses holding cards.
TEST(TableSession, TheResultFollowsThePlayersPlace) {
  struct Case {
    int8_t place[4];
    int8_t placed, loser;
    Result result;
    // The place reported to the player, 0 unless he won. With places 2, 1, 2, 2 he went out
    // together with the last seats, so his own 2 becomes a draw and is shown as 0.
    int shownPlace;
  };
  const Case cases[] = {
      {{1, 2, 3, 0}, 3, 3, Result::Win, 1},   {{3, 1, 2, 0}, 3, 3, Result::Win, 3},
      {{0, 1, 2, 3}, 3, 0, Result::Loss, 0},  {{2, 1, 2, 2}, 2, -1, Result::Draw, 0},
      {{1, 2, 2, 2}, 2, -1, Result::Win, 1},  // out first; the others' last cards together
  };
  for (const Case& c : cases) {
    table::Table ended;
    ended.seats = 4;
    ended.defender = 1;
    ended.ended = true;
    std::copy(c.place, c.place + 4, ended.place);
    ended.placed = c.placed;
    ended.loser = c.loser;
    // A seat without a place must still hold something, so it gets the six of the suit with its
    // own number; with four seats and four suits no card comes up twice.
    for (int s = 0; s < 4; ++s)
      if (c.place[s] == 0) ended.hand[s] = table::Bit(table::MakeCard(s, table::kSix));
    TableSession session;
    // The ended table is handed over as the starting point with no moves to replay, so the result
    // comes from the places alone.
    ASSERT_TRUE(session.Replay(SetupOf(4, 36, Variant::ThrowUp), 0, ended, nullptr, 0));
    const SeatResult r = session.Result();
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.result, c.result) << int(c.place[0]);
    EXPECT_EQ(r.place, c.shownPlace) << int(c.place[0]);
    EXPECT_EQ(r.loser, c.loser);
    EXPECT_TRUE(session.Counted());  // restored after its end: counted when it ended
  }
}

TEST(TableSession, MovesOutOfTurnOrNotLegalAreRefusedAndChangeNothing) {
  TableSession s(SetupOf(4, 36, Variant::ThrowUp));
  s.NewDeal(7);
  table::Events ev;
  while (!s.PlayerToAct()) ASSERT_TRUE(Step(s, ev));
  const std::string before = Key(s);
  // A computer seat that is not to act: the player is seat 0, which gives 1 + 1 % 3 = 2.
  const int other = 1 + (s.ToAct() + 1) % 3;
  EXPECT_FALSE(s.PlayComputer(other, table::Move{table::MoveKind::Done}, ev));
  EXPECT_FALSE(s.PlayComputer(kPlayerSeat, s.Think(kPlayerSeat), ev));  // the player's own way
  // The deck without the player's hand, so the move fails because he does not hold the card.
  table::CardSet notHeld = s.Rules().deck & ~s.Table().hand[kPlayerSeat];
  EXPECT_FALSE(s.Play(table::Move{table::MoveKind::Play, table::Lowest(notHeld)}, ev));
  EXPECT_EQ(Key(s), before);
}

TEST(TableSession, UndoGoesBackThroughEveryDecisionExactly) {
  for (const TableSetup& setup : {SetupOf(3, 24, Variant::Transfer), SetupOf(4, 36, Variant::ThrowUp),
                                  SetupOf(6, 52, Variant::Transfer)}) {
    TableSession s(setup);
    s.NewDeal(11);
    std::vector<std::string> atDecision;
    table::Events ev;
    while (!s.Ended()) {
      // Noted before the move is made, since an undo returns to the moment the player had to
      // choose and skips the computer moves in between.
      if (s.PlayerToAct()) atDecision.push_back(AtDecision(s));
      ASSERT_TRUE(Step(s, ev));
    }
    ASSERT_GT(atDecision.size(), 3u);
    const std::string end = Key(s);
    // Back to the middle, play on the same way: the same end.
    const size_t half = atDecision.size() / 2;
    // From the end, each undo goes back one decision. With 9 noted, half is 4, and five undos pass
    // 8, 7, 6 and 5 to stop at 4.
    for (size_t i = atDecision.size(); i > half; --i) ASSERT_TRUE(s.Undo());
    EXPECT_EQ(AtDecision(s), atDecision[half]);
    while (!s.Ended()) ASSERT_TRUE(Step(s, ev));
    // Holds only if the same state leads to the same choices again, so anything the computer's
    // thinking depends on has to come back with the undo.
    EXPECT_EQ(Key(s), end);
    // Then all the way back to the deal, every point on the way as it was.
    for (size_t i = atDecision.size(); i-- > 0;) {
      ASSERT_TRUE(s.Undo());
      ASSERT_EQ(AtDecision(s), atDecision[i]) << i;
    }
    EXPECT_FALSE(s.CanUndo());
    EXPECT_FALSE(s.Undo());
  }
}

TEST(TableSession, ARecordRestoresTheTableTheLogAndTheUndoPoints) {
  for (const TableSetup& setup : {SetupOf(3, 24, Variant::ThrowUp), SetupOf(5, 36, Variant::Simple),
                                  SetupOf(6, 52, Variant::Transfer)}) {
    TableSession s(setup);
    s.NewDeal(23);
    table::Events ev;
    for (int step = 0;; ++step) {
      // Samples the fresh deal at step 0, each 17th step and the ended game. The check stands
      // before the break so that the last state is not missed.
      if (step % 17 == 0 || s.Ended()) {
        uint8_t record[kRecordSize];
        ASSERT_TRUE(EncodeTableRecord(s, record));
        // Built with a setup unlike any of the three tested, so seats, deck and variant must come
        // from the record.
        TableSession back(SetupOf(4, 36, Variant::ThrowUp));
        ASSERT_TRUE(RestoreTableRecord(record, sizeof record, &back)) << step;
        ASSERT_EQ(Key(back), Key(s)) << step;
        EXPECT_EQ(back.GetSetup().seats, setup.seats);
        if (s.CanUndo()) {
          // Works on a copy, because the session itself still has to be played on.
          TableSession undone = s;
          undone.Undo();
          back.Undo();
          EXPECT_EQ(Key(back), Key(undone));
        }
      }
      if (s.Ended()) break;
      ASSERT_TRUE(Step(s, ev));
    }
  }
}

namespace fs = std::filesystem;

fs::path FolderFor(const char* name) {
  const fs::path folder = fs::current_path() / name;
  // Clears what an earlier run has left. The name must differ between tests, or they would delete
  // each other's files.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

TEST(TableSave, TheTwoSeatReaderRefusesTheRecordWithItsMessageAndLosesNothing) {
  testing::TestGame two;
  const fs::path folder = FolderFor("TwoSeatReader");
  two.game.SaveFolder = folder.string();
  two.Setup(Hearts, "7C 8C", "AH 9S", "", "", "6H", "10C JC QC");
  ASSERT_TRUE(two.game.WriteSaveFile(1));  // a two-seat game saved: both slots
  // Kept to show later that saving the larger table leaves the first slot byte for byte as it was.
  const std::vector<uint8_t> twoSeat = testing::ReadBytes(folder / "save.dat");

  TableSession s(SetupOf(4, 36, Variant::Transfer));
  s.NewDeal(5);
  table::Events ev;
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(Step(s, ev));
  ASSERT_EQ(SaveTableGame(folder.string(), s), TableFileStatus::Ok);
  const std::vector<uint8_t> bytes = testing::ReadBytes(folder / "save.dat");
  ASSERT_EQ(bytes.size(), size_t{kSaveFileSize});
  // The larger table's record goes into the second slot only, and the file keeps its usual size.
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + kRecordSize, twoSeat.begin()));
  EXPECT_EQ(SavedGameIn(folder.string()), SavedGame::LargerTable);

  // The two-seat reading path: the record is refused as damaged, nothing changes.
  SaveRecord r;
  EXPECT_FALSE(ReadRecord(bytes.data() + kRecordSize, kRecordSize, &r));
  const std::vector<uint8_t> before = Encoded(two.s);
  two.pres.messages.clear();
  two.game.MLoadGameClick();
  ASSERT_EQ(two.pres.messages.size(), 1u);
  EXPECT_NE(two.pres.messages[0].find(SaveReadMessage(two.s.Language)), std::string::npos);
  EXPECT_EQ(Encoded(two.s), before);
  EXPECT_EQ(testing::ReadBytes(folder / "save.dat"), bytes);
  // Its undo point goes to slot 0 and keeps the larger table's game.
  ASSERT_TRUE(two.game.WriteSaveFile(0));
  TableSession back;
  ASSERT_EQ(LoadTableGame(folder.string(), &back), TableFileStatus::Ok);
  EXPECT_EQ(Key(back), Key(s));
  // And the two-seat game saved again takes the slot back.
  ASSERT_TRUE(two.game.WriteSaveFile(1));
  EXPECT_EQ(SavedGameIn(folder.string()), SavedGame::TwoSeats);
  // back still holds the game loaded before, so the next check shows that a refused load leaves
  // the session alone.
  EXPECT_EQ(LoadTableGame(folder.string(), &back), TableFileStatus::Damaged);
  EXPECT_EQ(Key(back), Key(s));
}

TEST(TableSave, DamagedOrCutRecordsAreRefusedAndTheFileKept) {
  TableSession s(SetupOf(3, 36, Variant::ThrowUp));
  s.NewDeal(9);
  table::Events ev;
  for (int i = 0; i < 25; ++i) ASSERT_TRUE(Step(s, ev));
  uint8_t good[kRecordSize];
  ASSERT_TRUE(EncodeTableRecord(s, good));
  const int moves = good[24];
  // The hands start at byte 30 with 8 bytes for each of the three seats, which puts the stock at
  // 54. The moves follow it, so their start depends on how many cards the deal left: with 17 in
  // the stock, 36 - 18 dealt - 1 trump card, they begin at 71.
  const int stockAt = 30 + 8 * 3;
  const int firstMove = stockAt + s.Dealt().stockCount;
  struct Damage {
    const char* what;
    int at;
    uint8_t value;
    // Without the repair the checksum alone would refuse the record, and the check of the field
    // itself would go untested.
    bool fixCrc;  // the checksum made to fit: the field checks must find it
  };
  const Damage cases[] = {
      {"a byte of the hands", 31, 0x5A, false},
      {"the version", 4, 2, true},
      {"seven seats", 5, 7, true},
      {"a deck of 30", 6, 30, true},
      {"four seats for a deal of three", 5, 4, true},
      {"the Czech version", 7, 3, true},
      {"an option out of range", 8, 2, true},
      {"the style", 10, 9, true},
      {"a card twice in the deal", stockAt, 0, true},
      {"the trump suit", 26, 5, true},
      {"a move that is not legal", firstMove, 0xFD, true},
      {"a move of no kind", firstMove + 1, 0x60, true},
      {"more moves than written", 24, static_cast<uint8_t>(moves + 1), true},
      {"a byte after the moves", firstMove + moves + 3, 1, true},
  };
  const fs::path folder = FolderFor("DamagedTableRecord");
  for (const Damage& d : cases) {
    uint8_t bad[kRecordSize];
    std::memcpy(bad, good, sizeof bad);
    bad[d.at] = d.value;
    if (d.fixCrc) {
      // The checksum is taken with its own four bytes set to zero and then stored lowest byte
      // first, so the same steps are followed here.
      std::memset(bad + 20, 0, 4);
      const uint32_t crc = Crc32(bad, sizeof bad);
      for (int b = 0; b < 4; ++b) bad[20 + b] = static_cast<uint8_t>(crc >> (8 * b));
    }
    TableSession back(SetupOf(6, 52, Variant::Simple));
    // Gives the target a game of its own, so a restore that fails halfway would show as a change.
    back.NewDeal(1);
    const std::string before = Key(back);
    EXPECT_FALSE(RestoreTableRecord(bad, sizeof bad, &back)) << d.what;
    EXPECT_EQ(Key(back), before) << d.what;

    std::vector<uint8_t> file(kSaveFileSize, 0);
    // The first slot stays zero and the damaged record takes the second, where LoadTableGame looks
    // for it.
    std::memcpy(file.data() + kRecordSize, bad, kRecordSize);
    testing::WriteBytes(folder / "save.dat", file);
    EXPECT_EQ(LoadTableGame(folder.string(), &back), TableFileStatus::Damaged) << d.what;
    EXPECT_EQ(testing::ReadBytes(folder / "save.dat"), file) << d.what;
  }
  TableSession back;
  EXPECT_FALSE(RestoreTableRecord(good, kRecordSize - 1, &back));  // cut short
  std::vector<uint8_t> cut(good, good + kRecordSize);
  // Two good records in a row, then cut 100 bytes into the second: the first slot is whole and the
  // second incomplete.
  cut.insert(cut.begin(), good, good + kRecordSize);
  cut.resize(kRecordSize + 100);
  testing::WriteBytes(folder / "save.dat", cut);
  EXPECT_EQ(LoadTableGame(folder.string(), &back), TableFileStatus::Damaged);
  fs::remove(folder / "save.dat");
  EXPECT_EQ(LoadTableGame(folder.string(), &back), TableFileStatus::Missing);
  EXPECT_EQ(SavedGameIn(folder.string()), SavedGame::None);
  // A missing file gives the same message as in the two-seat game.
  EXPECT_STREQ(TableFileMessage(TableFileStatus::Missing, English), SaveOpenMessage(English));
}

}  // namespace
}  // namespace tarvik::session
