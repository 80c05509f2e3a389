/*
 * Checks the writing and reading of save.dat against real files and folders. A test usually fills
 * a game, writes slot 0 (the undo point) or slot 1 (the saved game), changes the state, reads the
 * slot back and compares encoded records byte for byte. Where a read must be refused, a snapshot
 * taken just before it is compared with the state after it. Later groups damage the record, or put
 * links, pipes, folders and read-only modes in the way of the save. The tests work in folders
 * below the current one, which must be writable.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include "Bytes.h"
#include "Fixture.h"
#include "store/FileAccess.h"
#include "store/SaveFile.h"

namespace tarvik::testing {
namespace {

namespace fs = std::filesystem;

// The presentation calls a restore makes, the window title aside (the kind's own).
std::vector<std::string> RestoreCalls(const RecordingPresentation& pres) {
  std::vector<std::string> out;
  // RefreshMenus is left out as well, so that what remains can be compared as one exact, ordered
  // list.
  for (const std::string& c : pres.calls)
    if (c != "SetWindowTitle" && c != "RefreshMenus") out.push_back(c);
  return out;
}

// Two states with equal bytes here agree in all that is saved; fields outside the record, such as
// Language or KeepMover, need a check of their own.
std::vector<uint8_t> Encoded(const GameState& s) {
  std::vector<uint8_t> bytes(kRecordSize);
  EncodeRecord(s, bytes.data());
  return bytes;
}

// Everything a rejected restore must leave alone, beyond the record's fields.
struct Untouched {
  std::vector<uint8_t> record;
  // Language, BoutLimit, TransferBlocked and KeepMover are not part of the record, so comparing
  // records alone would miss a change to them.
  int32_t counts[5], promptCode, buttonCode, language, boutLimit, transferBlocked, keepMover;
  // The raw bytes of the whole deck, which the record doesn't hold either.
  std::vector<uint8_t> deck;
  // Copies everything out of the state, so the snapshot stays as it was while the game goes on
  // changing.
  explicit Untouched(const GameState& s)
      : record(Encoded(s)),
        counts{s.CompCount, s.PlayerCount, s.AttackCount, s.DefenceCount, s.StockCount},
        promptCode(Code(s.PromptCode)),
        buttonCode(Code(s.ButtonCode)),
        language(s.Language),
        boutLimit(s.BoutLimit),
        transferBlocked(s.TransferBlocked),
        keepMover(s.KeepMover),
        deck(reinterpret_cast<const uint8_t*>(s.Deck),
             reinterpret_cast<const uint8_t*>(s.Deck) + sizeof s.Deck) {}
  // The defaulted comparison covers each member, the array of counts included, so a field added
  // above is compared without further work.
  bool operator==(const Untouched&) const = default;
};

// A game saving into its own folder under the test's temporary working folder.
struct SaveGame : TestGame {
  fs::path folder;
  // The folder is named after the running test, and building the object empties it. A second
  // SaveGame in the same test therefore needs a name of its own, or it wipes the files of the
  // first.
  explicit SaveGame(const std::string& name = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Names of parameterized tests contain slashes, which would turn into nested folders; they
    // become underscores.
    std::string leaf = std::string(info->test_suite_name()) + "." + info->name() + name;
    for (char& ch : leaf)
      if (ch == '/') ch = '_';
    folder = fs::current_path() / leaf;
    // Clears what an earlier run left behind, so a test that expects no save.dat really starts
    // without one.
    fs::remove_all(folder);
    fs::create_directories(folder);
    game.SaveFolder = folder.string();
  }
  fs::path File() const { return folder / "save.dat"; }
  // A shuffled deck dealt over the piles as a game in progress would hold it:
  // a bout of three attack cards, two of them covered (a Czech played pile
  // of three cards).
  void Deal(uint32_t seed, Kind kind, int variant) {
    // The non-Czech layout uses the full deck: 7 + 5 + 3 + 2 + 1 + 18 = 36 cards. A record with a
    // card twice is refused, so the counts here can't be raised without lowering others.
    s.VidGame = kind;
    s.FormGame = static_cast<Variant>(variant);
    // A fixed seed gives the same deal on each run; different seeds give a test records that it
    // can tell apart.
    random.Seed(seed);
    game.ShuffleDeck();
    // The order matters: the piles are emptied before the deal, while the deck just shuffled has
    // to survive, as the cards come from it.
    ClearTableKeepDeck();
    for (int i = 0; i < 7; ++i) game.PutCard(CompHand, i, false, {});
    for (int i = 0; i < 5; ++i) game.PutCard(PlayerHand, i, false, {});
    for (int i = 0; i < 3; ++i) game.PutCard(AttackRow, i, false, {});
    // A Czech table has neither a defence row nor a trump card, so those three cards go to stock
    // slots 18 to 20, above the eighteen dealt last.
    const bool czech = kind == Czech;
    for (int i = 0; i < 2; ++i) game.PutCard(czech ? Stock : DefenceRow, 18 + i, false, {});
    game.PutCard(czech ? Stock : TrumpCard, czech ? 20 : 0, false, {});
    // The rest under the stock: a Czech table holds the whole deck (version 2
    // no sixes), and a record of less is refused.
    for (int i = 0; i < 18; ++i) game.PutCard(Stock, i, false, {});
    // Rank 0 is the six. Only the present mark is cleared; the slot keeps its suit and rank.
    if (kind == Czech && variant == Code(Variant::CzechVersion2))
      for (auto& pile : s.Piles)
        for (TCard& c : pile)
          if (c.Rank == 0) ClearPresent(c);
    // Clubs are fixed as trumps in the Czech kind; elsewhere the suit follows the card lying in
    // the trump pile.
    s.Trump = czech ? Clubs : s.Piles[TrumpCard][0].Suit;
    // An even seed gives the computer the move and an odd one the player, so tests that depend on
    // the mover set it themselves after the deal.
    s.Mover = static_cast<Side>(seed % 2);
    // Must follow the last change to the piles, and come before TablePos, which is worked out from
    // AttackCount for a Czech table.
    game.CountPiles();
    // The pair in play, or the top of the played pile.
    s.TablePos = czech ? s.AttackCount - 1 : 2;
  }
  void ClearTableKeepDeck() {
    for (auto& pile : s.Piles)
      for (TCard& c : pile) c = TCard{};
  }
};

// Fixes the file layout itself. The fields get distinct or telling values, such as a negative
// number and one above 255, so that a swapped field or a wrong byte order shows up.
TEST(SaveFile, ANewFileHoldsTheRecordInBothSlotsByteForByte) {
  SaveGame t;
  t.Setup(Hearts, "7C", "AH", "", "", "6H");
  t.s.PileAttack = 1;
  t.s.KeyNoTransfer = 0;
  t.s.TablePos = 2;
  t.s.SelectedCard = 3;
  t.s.FirstBoutDone = 1;
  t.s.FormGame = Variant::Transfer;
  t.s.VidGame = Piled;
  t.s.Mover = Side::Computer;
  t.s.PromptCode = tarvik::Prompt::Retreat;
  t.s.ButtonCode = Button::Pass;
  t.s.PlayerPoints = -5;
  t.s.CompPoints = 300;
  t.s.Piles[PlayerHand][0].Present = 0x01000001;  // the word travels whole
  t.s.Piles[Stock][4] = TCard{2, 8, 0};           // an empty slot keeps its card
  t.game.WriteSaveFile(1);
  EXPECT_TRUE(t.pres.messages.empty());
  const std::vector<uint8_t> bytes = ReadBytes(t.File());
  // A record is 13 fields of 4 bytes and 7 piles of 36 slots of 12 bytes: 52 + 3024 = 3076. Two
  // slots make 6152.
  ASSERT_EQ(bytes.size(), 6152u);
  // Only slot 1 was asked for, but a new file gets the record in both, so slot 0 is readable too.
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 3076, bytes.begin() + 3076));

  // clang-format off
  const std::vector<uint8_t> head = {
      1, 0, 0, 0,  0, 0, 0, 0,  2, 0, 0, 0,  3, 0, 0, 0,  1, 0, 0, 0,        // PileAttack..FirstBoutDone
      2, 0, 0, 0,  1, 0, 0, 0,  3, 0, 0, 0,  0, 0, 0, 0,                     // FormGame, VidGame, Trump, Mover
      7, 0, 0, 0,  4, 0, 0, 0,  0xFB, 0xFF, 0xFF, 0xFF,  0x2C, 0x01, 0, 0,  // prompts, points
      0, 0, 0, 0,  1, 0, 0, 0,  1, 0, 0, 0,                                  // CompHand 0: 7C
  };
  // clang-format on
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + head.size()), head);
  // Cuts the 12 bytes of one card out of slot 0 of the file, behind the 52 bytes of fields. Pile
  // 1, slot 0, for example, starts at 52 + 36 * 12 = 484.
  auto slotAt = [&](int pile, int slot) {
    return std::vector<uint8_t>(bytes.begin() + 52 + (pile * 36 + slot) * 12,
                                bytes.begin() + 52 + (pile * 36 + slot) * 12 + 12);
  };
  // Suit 3, rank 8, then the present word 0x01000001 with its low byte first: 1, 0, 0, 1.
  EXPECT_EQ(slotAt(PlayerHand, 0), (std::vector<uint8_t>{3, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 1}));
  EXPECT_EQ(slotAt(TrumpCard, 0), (std::vector<uint8_t>{3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
  // The present word is 0, yet suit 2 and rank 8 are still written.
  EXPECT_EQ(slotAt(Stock, 4), (std::vector<uint8_t>{2, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(slotAt(SparePile, 35), std::vector<uint8_t>(12, 0));
  // The temporary file must be gone once the save has succeeded.
  EXPECT_FALSE(fs::exists(t.folder / "save.dat.tmp"));
}

struct KindCase {
  int vidGame, formGame;
};

class RoundTrip : public ::testing::TestWithParam<KindCase> {};

// Saves one deal, changes each saved field and some unsaved ones, then loads. The record must come
// back exactly, while the unsaved fields keep the values they had just before the load.
TEST_P(RoundTrip, RestoresEveryRecordedFieldAndNothingElse) {
  SaveGame t;
  t.Deal(11, static_cast<Kind>(GetParam().vidGame), GetParam().formGame);
  t.s.PileAttack = 1;
  t.s.KeyNoTransfer = 1;
  t.s.FirstBoutDone = 1;
  t.s.Mover = Side::Player;
  t.s.PlayerPoints = 87;
  t.s.CompPoints = -30;
  t.game.ShowPrompt(tarvik::Prompt::GuessInFive, Button::Retreat);
  const std::string piles[7] = {PileText(t.game, 0), PileText(t.game, 1), PileText(t.game, 2),
                                PileText(t.game, 3), PileText(t.game, 4), PileText(t.game, 5),
                                PileText(t.game, 6)};
  // Taken after ShowPrompt, because the prompt and button codes are part of the record.
  const std::vector<uint8_t> saved = Encoded(t.s);
  t.game.MSaveGameClick();

  // Play on elsewhere: another kind, other cards, other flags.
  t.Deal(99, Reverse, 2);
  t.s.PileAttack = t.s.KeyNoTransfer = t.s.FirstBoutDone = 0;
  t.s.TablePos = 0;
  t.s.Mover = Side::Computer;
  t.s.PlayerPoints = t.s.CompPoints = 0;
  t.game.ShowPrompt(tarvik::Prompt::Defend, Button::Take);
  // These four are not in the record. They get values that the load could disturb and are checked
  // again after it.
  t.s.BoutLimit = 6;
  t.s.TransferBlocked = 0;
  t.s.KeepMover = 1;
  t.s.Language = 1;
  // From here on the recorder holds just what the load does, which the exact list of calls at the
  // end relies on.
  t.pres.Clear();

  t.game.MLoadGameClick();
  EXPECT_TRUE(t.pres.messages.empty());
  EXPECT_EQ(Encoded(t.s), saved);
  for (int p = 0; p < 7; ++p) EXPECT_EQ(PileText(t.game, p), piles[p]) << p;
  EXPECT_EQ(CheckCardInvariant(t.game, 36), "");
  EXPECT_EQ(t.s.BoutLimit, 6);
  EXPECT_EQ(t.s.TransferBlocked, 0);
  EXPECT_EQ(t.s.KeepMover, 1);
  EXPECT_EQ(t.s.Language, 1);
  ASSERT_FALSE(t.pres.prompts.empty());
  // Loading shows the saved prompt again: GuessInFive is code 9 and Retreat is 2, in place of the
  // Defend prompt set in between.
  EXPECT_EQ(t.pres.prompts.back(), std::make_pair(9, 2));
  const std::vector<std::string> expected = {"ShowPrompt(9,2)", "PlaceControls", "SetStatusTexts",
                                             "DrawTable"};
  // The order counts as well: the table is drawn last, when the prompt, controls and status texts
  // are in place.
  EXPECT_EQ(RestoreCalls(t.pres), expected);
}

// The kinds are paired with forms that belong to them: 3 to 9 go with kind 4 alone, and kind 5
// starts at form 1, since its form 0 is refused.
INSTANTIATE_TEST_SUITE_P(SaveFile, RoundTrip,
                         ::testing::Values(KindCase{0, 0}, KindCase{0, 1}, KindCase{0, 2},
                                           KindCase{1, 1}, KindCase{2, 2}, KindCase{3, 0},
                                           KindCase{4, 3}, KindCase{4, 4}, KindCase{4, 5},
                                           KindCase{4, 6}, KindCase{4, 7}, KindCase{4, 8},
                                           KindCase{4, 9}, KindCase{5, 1}, KindCase{5, 2}),
                         [](const auto& info) {
                           return "Kind" + std::to_string(info.param.vidGame) + "Form" +
                                  std::to_string(info.param.formGame);
                         });

// SuitCallOpen isn't saved, so restoring the record alone would leave the call open on a table
// where the queen was never laid. The restore has to reset it itself.
TEST(SaveFile, UndoAfterAQueenClosesTheSuitCallItOpened) {
  SaveGame t;
  t.Deal(1, Czech, 4);
  t.game.WriteSaveFile(0);
  t.s.SuitCallOpen = 1;  // the queen laid after the undo point opened a call
  t.game.UndoClick();
  EXPECT_EQ(t.s.SuitCallOpen, 0);
  EXPECT_TRUE(t.pres.messages.empty());
}

// The first write fills both slots, the second replaces slot 1 and the third slot 0, which leaves
// c and b. Undo then reads slot 0 and the load command slot 1, in any order.
TEST(SaveFile, TheTwoSlotsAreIndependent) {
  SaveGame t;
  t.Deal(1, Plain, 1);
  const auto a = Encoded(t.s);
  t.game.WriteSaveFile(0);
  t.Deal(2, Japanese, 2);
  const auto b = Encoded(t.s);
  t.game.WriteSaveFile(1);
  t.Deal(3, Czech, 5);
  const auto c = Encoded(t.s);
  t.game.WriteSaveFile(0);

  const auto bytes = ReadBytes(t.File());
  ASSERT_EQ(bytes.size(), 6152u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 3076), c);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 3076, bytes.end()), b);

  t.game.UndoClick();
  EXPECT_EQ(Encoded(t.s), c);
  t.game.MLoadGameClick();
  EXPECT_EQ(Encoded(t.s), b);
  t.game.UndoClick();
  t.game.UndoClick();  // twice in a row: the same snapshot again
  EXPECT_EQ(Encoded(t.s), c);
  // Shows that the records really differ; with equal ones the comparisons above couldn't tell an
  // overwritten slot from an old one.
  EXPECT_NE(a, c);
  EXPECT_TRUE(t.pres.messages.empty());
}

// Slot 0 needs 3076 bytes and slot 1 needs 6152, so 6151 is one byte short. A missing file and a
// short one give different messages, each in the language set at the time.
TEST(SaveFile, AMissingOrShortFileIsReportedAndChangesNothing) {
  struct Case {
    int fileBytes;  // -1: no file
    int slot;
    int language;
    const char* message;
  };
  const Case cases[] = {
      {-1, 0, 0, "Тарвик|Не удаётся открыть файл"},
      {-1, 1, 1, "Tarvik|Cannot open the file"},
      {0, 0, 0, "Тарвик|Не удаётся прочесть данные из файла"},
      {100, 0, 1, "Tarvik|Cannot read the file"},
      {3076, 1, 0, "Тарвик|Не удаётся прочесть данные из файла"},
      {6151, 1, 1, "Tarvik|Cannot read the file"},
  };
  for (const Case& c : cases) {
    // The byte count and slot go into the folder name, so each case works in a folder of its own.
    SaveGame t(std::to_string(c.fileBytes) + "_" + std::to_string(c.slot));
    t.Deal(5, Plain, 0);
    t.s.Language = c.language;
    if (c.fileBytes >= 0) {
      // The short file is cut from a genuine save of another kind. If part of it were taken over,
      // the state would visibly change.
      SaveGame other("_source");
      other.Deal(6, Czech, 4);
      other.game.WriteSaveFile(0);
      auto bytes = ReadBytes(other.File());
      bytes.resize(c.fileBytes);
      WriteBytes(t.File(), bytes);
    }
    const Untouched before(t.s);
    t.pres.Clear();
    t.game.ReadSaveFile(c.slot);
    ASSERT_EQ(t.pres.messages.size(), 1u) << c.fileBytes;
    EXPECT_EQ(t.pres.messages[0], c.message);
    EXPECT_TRUE(Untouched(t.s) == before) << c.fileBytes;
    // A refused load must not redraw either, as the table has not changed.
    EXPECT_FALSE(t.pres.Called("DrawTable"));
  }
}

// One field or slot of a good record damaged at a time.
struct HostileCase {
  const char* name;
  // A plain function pointer, so the lambdas in the case list can't capture anything; they work on
  // the decoded record alone.
  void (*damage)(SaveRecord&);
};

// Writes one 32-bit value low byte first at a position counted in words, not bytes: index 12
// starts at byte 48, and -1 becomes four bytes of 0xFF. The value isn't checked, so damaged ones
// can be written too.
void Field(uint8_t* record, int index, int32_t value) {
  for (int b = 0; b < 4; ++b)
    record[index * 4 + b] = static_cast<uint8_t>(uint32_t(value) >> (8 * b));
}

class HostileRecord : public ::testing::TestWithParam<HostileCase> {};

// Saves a good record, decodes it, damages one thing, writes it back by hand and loads it over a
// different game. The one message and the untouched state show that the record is checked before
// anything is taken over.
TEST_P(HostileRecord, IsReportedAsUnreadableAndChangesNothing) {
  SaveGame t;
  t.Deal(21, Plain, 1);
  t.s.Mover = Side::Player;
  t.game.WriteSaveFile(1);
  SaveRecord r;
  auto bytes = ReadBytes(t.File());
  // The record must be readable before the damage, or a refusal later would say nothing about the
  // damaged field.
  ASSERT_TRUE(ReadRecord(bytes.data() + 3076, 3076, &r));
  GetParam().damage(r);
  // Re-encode the damaged record through a state-shaped copy.
  uint8_t* rec = bytes.data() + 3076;
  // The order is that of the file, since the position in this array is the word index written
  // below.
  const int32_t fields[13] = {r.PileAttack,    r.KeyNoTransfer, r.TablePos,   r.SelectedCard,
                              r.FirstBoutDone, r.FormGame,      r.VidGame,    r.Trump,
                              r.Mover,         r.PromptCode,    r.ButtonCode, r.PlayerPoints,
                              r.CompPoints};
  for (int i = 0; i < 13; ++i) Field(rec, i, fields[i]);
  for (int p = 0; p < 7; ++p)
    for (int i = 0; i < 36; ++i) {
      const TCard& c = r.Piles[p][i];
      // Counted in words: 13 fields, then three words for each slot. The last slot starts at 13 +
      // 251 * 3 = 766, and its present word, 768, ends exactly at byte 3076.
      const int at = 13 + (p * 36 + i) * 3;
      Field(rec, at, c.Suit);
      Field(rec, at + 1, c.Rank);
      Field(rec, at + 2, c.Present);
    }
  WriteBytes(t.File(), bytes);

  // Another kind and deal are put in play first, so any field taken from the refused record would
  // differ from the snapshot.
  t.Deal(22, Japanese, 0);
  const Untouched before(t.s);
  t.pres.Clear();
  t.game.MLoadGameClick();
  ASSERT_EQ(t.pres.messages.size(), 1u);
  EXPECT_EQ(t.pres.messages[0], "Тарвик|Не удаётся прочесть данные из файла");
  EXPECT_TRUE(Untouched(t.s) == before);
  // The message is the whole reaction: no prompt, no redraw and no pointer move.
  EXPECT_EQ(t.pres.calls, std::vector<std::string>{"ShowMessage"});
}

// Most cases push one value just past a limit, such as 36 for a slot or 9 for a rank. Empty slots
// are held to the same suit and rank limits, and a card may be present just once.
INSTANTIATE_TEST_SUITE_P(
    SaveFile, HostileRecord,
    ::testing::Values(
        HostileCase{"MoverUndecided", [](SaveRecord& r) { r.Mover = 2; }},
        HostileCase{"MoverNegative", [](SaveRecord& r) { r.Mover = -1; }},
        HostileCase{"KindTooLarge", [](SaveRecord& r) { r.VidGame = 6; }},
        HostileCase{"CzechWithPlainVariant", [](SaveRecord& r) { r.VidGame = 4; }},
        HostileCase{"PlainWithCzechVariant", [](SaveRecord& r) { r.FormGame = 3; }},
        HostileCase{"RoadSimple", [](SaveRecord& r) { r.VidGame = 5, r.FormGame = 0; }},
        HostileCase{"TrumpTooLarge", [](SaveRecord& r) { r.Trump = 4; }},
        HostileCase{"TablePosPastTheRow", [](SaveRecord& r) { r.TablePos = 36; }},
        HostileCase{"TablePosNegative", [](SaveRecord& r) { r.TablePos = -1; }},
        HostileCase{"SelectedCardTooLow", [](SaveRecord& r) { r.SelectedCard = -2; }},
        HostileCase{"SelectedCardPastTheHand", [](SaveRecord& r) { r.SelectedCard = 36; }},
        HostileCase{"PromptCode13", [](SaveRecord& r) { r.PromptCode = 13; }},
        HostileCase{"ButtonCode6", [](SaveRecord& r) { r.ButtonCode = 6; }},
        HostileCase{"FlagTwo", [](SaveRecord& r) { r.PileAttack = 2; }},
        HostileCase{"FirstBoutNegative", [](SaveRecord& r) { r.FirstBoutDone = -1; }},
        HostileCase{"KeyNoTransferTwo", [](SaveRecord& r) { r.KeyNoTransfer = 2; }},
        HostileCase{"PointsHuge", [](SaveRecord& r) { r.PlayerPoints = 2000000000; }},
        HostileCase{"PointsHugeNegative", [](SaveRecord& r) { r.CompPoints = -2000000000; }},
        HostileCase{"EmptySlotBadSuit", [](SaveRecord& r) { r.Piles[6][30].Suit = 7; }},
        HostileCase{"EmptySlotBadRank", [](SaveRecord& r) { r.Piles[2][35].Rank = -1; }},
        HostileCase{"CardRankNine", [](SaveRecord& r) { r.Piles[0][0].Rank = 9; }},
        HostileCase{"PresentByteTwo", [](SaveRecord& r) { r.Piles[5][0].Present = 2; }},
        HostileCase{"CardTwice", [](SaveRecord& r) { r.Piles[6][0] = r.Piles[0][0]; }},
        HostileCase{"CardInHandAndTrump", [](SaveRecord& r) { r.Piles[1][0] = r.Piles[4][0]; }},
        // Tables no game can be in: nothing ends them and nothing is recorded.
        HostileCase{"NoCardAnywhere", [](SaveRecord& r) { r = SaveRecord{}; }},
        HostileCase{"OneCardOnTheTableOnly",
                    [](SaveRecord& r) {
                      // Copied before the loop, which clears the present mark in this slot as
                      // well.
                      const TCard keep = r.Piles[2][0];
                      for (auto& pile : r.Piles)
                        for (TCard& c : pile) c.Present = 0;
                      r.Piles[2][0] = keep;
                    }},
        HostileCase{"CzechWithoutOneCard",
                    [](SaveRecord& r) {
                      r.VidGame = 4, r.FormGame = 3;
                      r.Piles[5][0].Present = 0;
                    }},
        HostileCase{"CzechVersion2WithItsSixes", [](SaveRecord& r) { r.VidGame = 4, r.FormGame = 5; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Tables the game never leaves between two actions (a damaged record could
// hold them, and some had no action that ends them), each beside tables it
// does leave: only the second kind is restored.
struct TableCase {
  const char* name;
  bool restorable;
  const char *comp, *player, *attack, *defence;
  Side mover;
  // The index of the pair in play. With one covered pair and one open card it is 1; on a Czech
  // table it names the top card of the played pile.
  int tablePos;
  // At 0 the first bout is still running, when five attack cards are the most allowed; afterwards
  // it is six.
  int firstBoutDone = 1;
  int gapIn = -1;  // a pile whose last card is moved two slots further
  // Switches to the Czech layout: clubs as trumps, no trump card, and the cards not named are
  // added to the stock.
  bool czech = false;
};

class GameTable : public ::testing::TestWithParam<TableCase> {};

// Builds the table, encodes it and restores it into a second game. The record is made straight
// from the state, so tables the game itself would never save can be tried as well.
TEST_P(GameTable, IsRestoredOnlyWhenTheGameCouldHaveLeftIt) {
  const TableCase& c = GetParam();
  TestGame t;
  t.Setup(c.czech ? Clubs : Hearts, c.comp, c.player, c.attack, c.defence, c.czech ? "" : "6H",
          c.czech ? "" : "AS AD");
  t.s.VidGame = c.czech ? Czech : Plain;
  t.s.FormGame = c.czech ? Variant::CzechVersion1 : Variant::ThrowUp;
  if (c.czech) {
    // No card leaves a Czech deal: the rest of the deck is under the stock.
    int n = 0;
    // Goes through all 36 cards and puts those not yet on the table into the stock. Setup left the
    // stock empty here, so n can start at slot 0 and leaves no hole.
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 0; rank < 9; ++rank) {
        bool found = false;
        for (const auto& pile : t.s.Piles)
          for (const TCard& card : pile) found |= IsPresent(card) && card.Suit == suit && card.Rank == rank;
        if (!found) t.s.Piles[Stock][n++] = TCard{suit, rank, 1};
      }
  }
  t.s.Mover = c.mover;
  t.s.TablePos = c.tablePos;
  t.s.FirstBoutDone = c.firstBoutDone;
  if (c.gapIn >= 0) {
    TCard* pile = t.s.Piles[c.gapIn];
    // Finds the last card of the unbroken run. In a hand of three, last is 2: the card moves to
    // slot 4, and slots 2 and 3 are left empty.
    int last = 0;
    while (IsPresent(pile[last + 1])) ++last;
    pile[last + 2] = pile[last];
    // Only the mark goes, so the slot keeps a legal suit and rank and the gap is what the restore
    // has to object to.
    ClearPresent(pile[last]);
  }
  uint8_t record[kRecordSize];
  EncodeRecord(t.s, record);

  // The receiving game holds other cards, so the answer has to come from the record and not from a
  // table that already matches.
  TestGame other;
  other.Setup(Clubs, "6C 7C", "AH");
  EXPECT_EQ(other.game.RestoreRecord(record, sizeof record), c.restorable);
}

constexpr Side kComp = Side::Computer, kPlayer = Side::Player;
// The refused tables have close neighbours that pass: five attack cards in the first bout but not
// six, and TablePos 1 but not 0 when the first card is covered. Two empty hands pass with a
// finished bout still on the table; the player leading from an empty hand at a bare table doesn't.
INSTANTIATE_TEST_SUITE_P(
    SaveFile, GameTable,
    ::testing::Values(
        TableCase{"PlayerToLead", true, "9C 10D", "JC QD", "", "", kPlayer, 0},
        TableCase{"LeadToCover", true, "9C 10D", "JC QD", "7C", "", kComp, 0},
        TableCase{"CoveredPairAndOneToCover", true, "9C", "JC QD", "7C 7D", "9D", kComp, 1},
        TableCase{"CardsForATaker", true, "9C 10D", "JC", "7C 7D 7S", "", kPlayer, 3},
        TableCase{"SixAttacksAfterTheFirstBout", true, "JC", "QD", "7C 7D 7S 8C 8D 8H",
                  "9C 9D 9H 10C 10D 10H", kPlayer, 6},
        TableCase{"FiveAttacksInTheFirstBout", true, "JC", "QD", "7C 7D 7S 8C 8D",
                  "9C 9D 9H 10C 10D", kPlayer, 5, 0},
        TableCase{"SixAttacksInTheFirstBout", false, "JC", "QD", "7C 7D 7S 8C 8D 8H",
                  "9C 9D 9H 10C 10D 10H", kPlayer, 6, 0},
        TableCase{"SevenAttacks", false, "JC", "QD", "7C 7D 7S 8C 8D 8H KC",
                  "9C 9D 9H 10C 10D 10H", kPlayer, 6},
        TableCase{"BothHandsPlayedOutBeforeTheRefill", true, "", "", "7C 8D", "9C 10D", kPlayer, 2},
        TableCase{"MoreCoversThanAttacks", false, "9C", "JC", "7C", "9D 10D", kComp, 1},
        TableCase{"CoverWithNoAttackCard", false, "9C", "JC", "7C 7D", "9D 10D", kComp, 2, 1, AttackRow},
        TableCase{"GapInAHand", false, "9C 10D KD", "JC", "7C", "", kComp, 0, 1, CompHand},
        TableCase{"GapInTheStock", false, "9C", "JC", "7C", "", kComp, 0, 1, Stock},
        TableCase{"TablePosPastTheTable", false, "9C", "JC", "7C", "", kComp, 2},
        TableCase{"TablePosOnACoveredCard", false, "9C", "JC", "7C 7D", "9D", kComp, 0},
        TableCase{"UncoveredAttackOfTwoRanks", false, "9C", "JC", "7C 8D", "", kComp, 0},
        TableCase{"ComputerToLeadAtAnEmptyTable", false, "9C 10D", "JC", "", "", kComp, 0},
        TableCase{"PlayerToLeadWithAnEmptyHand", false, "9C 10D", "", "", "", kPlayer, 0},
        TableCase{"CzechPlayedPile", true, "9C 10D", "JC", "7C 8C 8D", "", kPlayer, 2, 1, -1, true},
        TableCase{"CzechTopCardOffTheTop", false, "9C 10D", "JC", "7C 8C 8D", "", kPlayer, 0, 1, -1, true},
        TableCase{"CzechCardOnTheDefenceRow", false, "9C 10D", "JC", "7C 8C", "8D", kPlayer, 1, 1, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Puts the whole deck in just two piles, with no trump card and no table, which is still a legal
// position. The save has to carry the full present word, not just a yes or no.
TEST(SaveFile, ThirtySixCardsAreAcceptedAndTheUpperBytesOfPresentTravel) {
  SaveGame t;
  t.random.Seed(4);
  t.game.ShuffleDeck();
  t.ClearTableKeepDeck();
  // The player to lead from a hand of 18 (the computer never waits to lead).
  for (int i = 0; i < 18; ++i) t.game.PutCard(PlayerHand, i, false, {});
  for (int i = 0; i < 18; ++i) t.game.PutCard(Stock, i, false, {});
  // The low byte stays 1, so the card still counts as present; the three bytes above it are free
  // to hold anything. A 2 in the low byte is refused in the damaged-record cases.
  t.s.Piles[Stock][3].Present |= 0x7F000000;
  t.s.Mover = Side::Player;
  t.game.CountPiles();
  t.game.WriteSaveFile(1);
  const auto saved = Encoded(t.s);
  // Replaces the table, so that equal bytes after the load can only come from the file.
  t.Deal(8, Plain, 0);
  t.game.ReadSaveFile(1);
  EXPECT_TRUE(t.pres.messages.empty());
  EXPECT_EQ(Encoded(t.s), saved);
  EXPECT_EQ(t.s.PlayerCount + t.s.StockCount, 36);
}

// Keeps what is left of a shortened file and repairs the rest. Writing slot 1 leaves the whole
// slot 0 as it was; writing slot 0 while slot 1 is missing puts the new record in both.
TEST(SaveFile, AFileCutShortGetsTheRecordInTheMissingSlot) {
  SaveGame t;
  t.Deal(30, Plain, 1);
  t.game.WriteSaveFile(1);
  auto bytes = ReadBytes(t.File());
  // Copied before the cut, to be compared with slot 0 after the repair.
  const std::vector<uint8_t> slot0(bytes.begin(), bytes.begin() + 3076);
  bytes.resize(3076);
  WriteBytes(t.File(), bytes);
  t.Deal(31, Plain, 1);
  t.game.WriteSaveFile(1);
  bytes = ReadBytes(t.File());
  ASSERT_EQ(bytes.size(), 6152u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 3076), slot0);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 3076, bytes.end()), Encoded(t.s));

  bytes.resize(3076);
  WriteBytes(t.File(), bytes);
  t.game.WriteSaveFile(0);  // slot 1 was missing: it is filled like a new file's
  bytes = ReadBytes(t.File());
  ASSERT_EQ(bytes.size(), 6152u);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 3076, bytes.begin() + 3076));
  EXPECT_TRUE(t.pres.messages.empty());
}

// As root every permission check passes, so these cases say nothing there.
bool PermissionsBind(const fs::path& folder) {
  // Tries to create a file in a folder without write permission. If that works, the user is not
  // bound by the modes, and the tests that depend on them are skipped.
  fs::create_directories(folder / "probe");
  ::chmod((folder / "probe").c_str(), 0555);
  std::FILE* f = std::fopen((folder / "probe" / "x").c_str(), "wb");
  if (f) std::fclose(f);
  ::chmod((folder / "probe").c_str(), 0755);
  // Write access was given back just before; without it a file inside the probe folder could not
  // be removed.
  fs::remove_all(folder / "probe");
  return f == nullptr;
}

// Goes through three cases: a folder that takes no new file, a read-only file in a writable
// folder, and a writable file in a read-only folder. The first two are reported and leave the disk
// as it was; the third is saved.
TEST(SaveFile, AReadOnlyFolderOrFileIsReportedWithTheCreateMessage) {
  SaveGame t;
  if (!PermissionsBind(t.folder)) GTEST_SKIP() << "permissions are not enforced for this user";
  t.Deal(40, Plain, 0);
  ::chmod(t.folder.c_str(), 0555);
  t.game.WriteSaveFile(0);
  ::chmod(t.folder.c_str(), 0755);
  // The folder is writable again before any check that can end the test, so the next run is able
  // to empty it.
  ASSERT_EQ(t.pres.messages.size(), 1u);
  EXPECT_EQ(t.pres.messages[0], "Тарвик|Не удаётся создать файл для сохранения игры");
  EXPECT_FALSE(fs::exists(t.File()));

  t.game.WriteSaveFile(1);
  const auto before = ReadBytes(t.File());
  ::chmod(t.File().c_str(), 0444);
  t.Deal(41, Plain, 0);
  t.s.Language = 1;
  // The folder would allow a new file to be moved over this one, as that needs no right to the
  // file itself. The save still respects the read-only mark.
  t.game.WriteSaveFile(1);
  ::chmod(t.File().c_str(), 0644);
  ASSERT_EQ(t.pres.messages.size(), 2u);
  EXPECT_EQ(t.pres.messages[1], "Tarvik|Cannot create the file to save the game");
  EXPECT_EQ(ReadBytes(t.File()), before);

  // A writable file in a read-only folder is still written, in place.
  ::chmod(t.folder.c_str(), 0555);
  // No temporary file can be created here, so the bytes have to go straight into save.dat.
  t.game.WriteSaveFile(1);
  ::chmod(t.folder.c_str(), 0755);
  EXPECT_EQ(t.pres.messages.size(), 2u);
  const auto after = ReadBytes(t.File());
  EXPECT_EQ(std::vector<uint8_t>(after.begin() + 3076, after.end()), Encoded(t.s));
}

TEST(SaveFile, AFailedWriteIsReportedAndKeepsTheOldFileWhole) {
  SaveGame t;
  t.Deal(50, Plain, 0);
  t.game.WriteSaveFile(1);
  const auto before = ReadBytes(t.File());
  t.Deal(51, Plain, 0);

  // A stale temporary file from an interrupted save is simply replaced.
  WriteBytes(t.folder / "save.dat.tmp", std::vector<uint8_t>(10, 0xEE));
  t.pres.Clear();
  // Writes slot 0 over a file whose slot 1 came from the first deal; that half must come through
  // unchanged.
  t.game.WriteSaveFile(0);
  EXPECT_TRUE(t.pres.messages.empty());
  const auto after = ReadBytes(t.File());
  EXPECT_EQ(std::vector<uint8_t>(after.begin(), after.begin() + 3076), Encoded(t.s));
  EXPECT_EQ(std::vector<uint8_t>(after.begin() + 3076, after.end()),
            std::vector<uint8_t>(before.begin() + 3076, before.end()));

  // A folder named save.dat can be neither read as a record nor written.
  SaveGame u("_dir");
  // The folder sits where the file belongs, so neither replacing it nor writing in place can work.
  fs::create_directory(u.File());
  u.Deal(52, Plain, 0);
  u.game.WriteSaveFile(1);
  u.game.ReadSaveFile(1);
  ASSERT_EQ(u.pres.messages.size(), 2u);
  EXPECT_EQ(u.pres.messages[0], "Тарвик|Не удаётся создать файл для сохранения игры");
  // Any text will do: the check leaves open whether reading a folder fails on opening it or later.
  EXPECT_NE(u.pres.messages[1], "");
}

// A working folder set up to make the save write somewhere else.
struct PlantedCase {
  const char* name;
  // Prepares the folder before the save. The victim is the file that a planted link may point to
  // and that must not change.
  void (*plant)(const fs::path& folder, const fs::path& victim);
  bool saves;  // the save is made (save.dat then is a regular file of ours)
};

class PlantedFolder : public ::testing::TestWithParam<PlantedCase> {};

// Plants the obstacle, saves, and checks the victim first whatever the outcome. Then either
// save.dat is a proper file with the new record in both slots, or there is one message and
// save.dat is still what it was.
TEST_P(PlantedFolder, NothingOutsideSaveDatChanges) {
  SaveGame t(GetParam().name);
  const fs::path victim = t.folder / "victim";
  // Larger than a save file, so that shortening it would show as clearly as overwriting it.
  std::vector<uint8_t> foreign(10000);
  // The bytes vary with their position, taken modulo 256: byte 37 is 259 - 256 = 3. A stretch of
  // written bytes would break the pattern.
  for (size_t i = 0; i < foreign.size(); ++i) foreign[i] = static_cast<uint8_t>(i * 7);
  WriteBytes(victim, foreign);
  GetParam().plant(t.folder, victim);
  const bool link = fs::is_symlink(t.File());
  // symlink_status looks at the link itself, so a linked save.dat leaves this empty and the victim
  // isn't taken for an earlier save.
  const auto before = fs::is_regular_file(fs::symlink_status(t.File())) ? ReadBytes(t.File())
                                                                        : std::vector<uint8_t>();
  t.Deal(70, Plain, 1);
  t.game.WriteSaveFile(1);

  EXPECT_EQ(ReadBytes(victim), foreign);
  if (GetParam().saves) {
    EXPECT_TRUE(t.pres.messages.empty());
    // The link must have been replaced by a file, not written through.
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(t.File())));
    // The foreign file lends nothing: both slots hold the new record.
    const auto after = ReadBytes(t.File());
    ASSERT_EQ(after.size(), 6152u);
    EXPECT_EQ(std::vector<uint8_t>(after.begin(), after.begin() + 3076), Encoded(t.s));
    EXPECT_EQ(std::vector<uint8_t>(after.begin() + 3076, after.end()), Encoded(t.s));
  } else {
    ASSERT_EQ(t.pres.messages.size(), 1u);
    EXPECT_EQ(t.pres.messages[0], "Тарвик|Не удаётся создать файл для сохранения игры");
    EXPECT_EQ(fs::is_symlink(t.File()), link);
    if (!before.empty()) EXPECT_EQ(ReadBytes(t.File()), before);
  }
}

void LinkSaveDat(const fs::path& folder, const fs::path& victim) {
  fs::create_symlink(victim, folder / "save.dat");
}
void LinkTemp(const fs::path& folder, const fs::path& victim) {
  fs::create_symlink(victim, folder / "save.dat.tmp");
}
// Gives the folder a genuine earlier save to lose. It is made in a folder with its own suffix,
// because building a SaveGame empties the folder it uses.
void SavedBefore(const fs::path& folder) {
  SaveGame other("_before");
  other.Deal(71, Plain, 0);
  other.game.WriteSaveFile(1);
  fs::copy_file(other.File(), folder / "save.dat");
}

// A link at save.dat alone is simply replaced. Once the temporary name is a link or a folder the
// save is refused, even where a good save.dat is already there, and that file must stay intact.
INSTANTIATE_TEST_SUITE_P(
    SaveFile, PlantedFolder,
    ::testing::Values(PlantedCase{"SaveDatLinksToALargerFile", LinkSaveDat, true},
                      PlantedCase{"SaveDatLinksAndTheTemporaryNameIsAFolder",
                                  [](const fs::path& folder, const fs::path& victim) {
                                    LinkSaveDat(folder, victim);
                                    fs::create_directory(folder / "save.dat.tmp");
                                  },
                                  false},
                      PlantedCase{"TheTemporaryNameLinksToAFile",
                                  [](const fs::path& folder, const fs::path& victim) {
                                    SavedBefore(folder);
                                    LinkTemp(folder, victim);
                                  },
                                  false},
                      PlantedCase{"TheTemporaryNameLinksToAFullDisk",
                                  [](const fs::path& folder, const fs::path&) {
                                    SavedBefore(folder);
                                    // Writing to /dev/full fails with a full-disk error, so
                                    // following this link would lose the record.
                                    fs::create_symlink("/dev/full", folder / "save.dat.tmp");
                                  },
                                  false},
                      PlantedCase{"TheTemporaryNameIsADanglingLink",
                                  [](const fs::path& folder, const fs::path&) {
                                    // Opening the link for writing in the ordinary way would
                                    // create the file it points to.
                                    fs::create_symlink(folder / "nowhere", folder / "save.dat.tmp");
                                  },
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// A stale temporary file of one's own is replaced, as an earlier test shows, but one owned by
// somebody else is neither overwritten nor removed, and the save is reported as failed.
TEST(SaveFile, AStaleTemporaryFileOfAnotherUserIsLeftAlone) {
  SaveGame t;
  t.Deal(72, Plain, 0);
  const fs::path temp = t.folder / "save.dat.tmp";
  WriteBytes(temp, std::vector<uint8_t>(10, 0xEE));
  // Giving a file to another user normally takes root rights, so the test is skipped for ordinary
  // users. The second condition skips it when the new owner is the user running the test.
  if (::chown(temp.c_str(), 65534, 65534) != 0 || ::geteuid() == 65534)
    GTEST_SKIP() << "cannot give a file to another user here";
  t.game.WriteSaveFile(1);
  ASSERT_EQ(t.pres.messages.size(), 1u);
  EXPECT_EQ(ReadBytes(temp), std::vector<uint8_t>(10, 0xEE));
  EXPECT_FALSE(fs::exists(t.File()));
}

// What the save falls back on in a folder that takes no new file.
TEST(SaveFile, WritingInPlaceRefusesLinksPipesAndFolders) {
  SaveGame t;
  const fs::path victim = t.folder / "victim";
  WriteBytes(victim, std::vector<uint8_t>(100, 1));
  fs::create_symlink(victim, t.folder / "link");
  // A pipe without a reader would block an ordinary open for writing, so the refusal has to come
  // without waiting.
  ASSERT_EQ(::mkfifo((t.folder / "pipe").c_str(), 0600), 0);
  fs::create_directory(t.folder / "dir");
  const std::vector<uint8_t> data(6152, 9);
  for (const char* name : {"link", "pipe", "dir", "missing"})
    EXPECT_FALSE(WriteInPlace((t.folder / name).c_str(), data.data(), data.size())) << name;
  // The link was refused rather than followed, so the file behind it still has its 100 bytes.
  EXPECT_EQ(ReadBytes(victim), std::vector<uint8_t>(100, 1));

  // The file starts longer than the data, so comparing it with the 6152 bytes also proves that the
  // old tail was cut off.
  WriteBytes(t.folder / "plain", std::vector<uint8_t>(9000, 2));
  EXPECT_TRUE(WriteInPlace((t.folder / "plain").c_str(), data.data(), data.size()));
  EXPECT_EQ(ReadBytes(t.folder / "plain"), data);
}

// Runs `call` on another thread; false when it has not returned in 10 s.
template <class F>
bool ReturnsSoon(F call) {
  std::packaged_task<void()> task(call);
  // The future must be fetched before the task is moved into the thread. Unlike one from
  // std::async, it doesn't wait for the call when it is destroyed, so a blocked call can still be
  // reported as a failure.
  auto done = task.get_future();
  std::thread(std::move(task)).detach();
  return done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

// Opening a pipe that has no writer would wait for ever, and /dev/zero would supply a full record
// of zeros. Each must give the read message within the time limit and leave the state alone.
TEST(SaveFile, APipeOrDeviceNamedSaveDatIsRefusedWithoutBlocking) {
  struct Case {
    const char* name;
    int slot;
  };
  for (const Case& c :
       {Case{"pipe", 1}, Case{"pipe", 0}, Case{"/dev/zero", 1}, Case{"/dev/null", 0}}) {
    // Skips the five characters of /dev/ so that the folder name has no slash in it, such as
    // _zero1 for the third case.
    SaveGame t(std::string("_") + (c.name[0] == '/' ? c.name + 5 : c.name) +
               std::to_string(c.slot));
    if (c.name[0] == '/')
      fs::create_symlink(c.name, t.File());
    else
      ASSERT_EQ(::mkfifo(t.File().c_str(), 0600), 0);
    t.Deal(73, Plain, 0);
    const Untouched before(t.s);
    ASSERT_TRUE(ReturnsSoon([&] { t.game.ReadSaveFile(c.slot); })) << c.name;
    ASSERT_EQ(t.pres.messages.size(), 1u) << c.name;
    EXPECT_EQ(t.pres.messages[0], "Тарвик|Не удаётся прочесть данные из файла") << c.name;
    EXPECT_TRUE(Untouched(t.s) == before) << c.name;
  }
}

// Each field of a zero record is a legal value by itself, but no card is present, and a table
// without cards is refused.
TEST(SaveFile, AFileOfZeroBytesIsRefused) {
  SaveGame t;
  WriteBytes(t.File(), std::vector<uint8_t>(6152, 0));
  t.Deal(74, Plain, 0);
  const Untouched before(t.s);
  t.game.ReadSaveFile(0);
  t.game.ReadSaveFile(1);
  ASSERT_EQ(t.pres.messages.size(), 2u);
  EXPECT_EQ(t.pres.messages[1], "Тарвик|Не удаётся прочесть данные из файла");
  EXPECT_TRUE(Untouched(t.s) == before);
}

// Check mode blocks saving, undo and loading alike, without even a message. Turning UndoPoints off
// stops writes to slot 0 alone; the player's own save in slot 1 still works.
TEST(SaveFile, NothingHappensDuringTheCheckGameOrWithoutUndoPoints) {
  SaveGame t;
  t.Deal(60, Plain, 0);
  t.s.CheckMode = 1;
  t.game.MSaveGameClick();
  t.game.UndoClick();
  t.game.MLoadGameClick();
  EXPECT_FALSE(fs::exists(t.File()));
  EXPECT_TRUE(t.pres.calls.empty());
  t.s.CheckMode = 0;
  t.game.UndoPoints = false;
  t.game.WriteSaveFile(0);
  EXPECT_FALSE(fs::exists(t.File()));
  t.game.WriteSaveFile(1);
  EXPECT_TRUE(fs::exists(t.File()));
}

// Uses a plain TestGame because SaveGame sets a folder. The file is removed before and after, so
// neither an old copy nor this one can affect another test.
TEST(SaveFile, TheWorkingFolderIsUsedWhenNoFolderIsSet) {
  TestGame t;
  fs::remove("save.dat");
  t.game.WriteSaveFile(1);
  EXPECT_EQ(fs::file_size("save.dat"), 6152u);
  fs::remove("save.dat");
}

// The pointer goes back over the hand, at the card the restored selection names.
struct PointerCase {
  int selected, hover, step;
  // Spelled out as first x + slot * step + offset, so the parts can be read off: 100 + 2 * 80 + 37
  // - 80 is 217.
  int expectX;  // -1: the pointer is not moved
  int expectSelected;
};

class PointerPlacement : public ::testing::TestWithParam<PointerCase> {};

// The selection is saved with the record, while the hover slot and the layout are set after the
// save. The restore has to combine the saved selection with the layout of the moment.
TEST_P(PointerPlacement, FollowsTheHandLayout) {
  const PointerCase& c = GetParam();
  SaveGame t;
  t.Setup(Spades, "6C", "AH KH QH JH");
  t.s.Mover = Side::Player;
  t.s.SelectedCard = c.selected;
  t.game.WriteSaveFile(1);
  t.s.HoverCard = c.hover;
  // Fixed numbers for a hand of four replace the computed layout, so the expected x doesn't depend
  // on the window size.
  t.s.L.HandLayout[4] = HandPlace{100, c.step};
  t.s.L.PlayerHandY = 300;
  t.pres.Clear();
  t.game.ReadSaveFile(1);
  if (c.expectX < 0) {
    EXPECT_FALSE(t.pres.Called("MovePointer"));
  } else {
    EXPECT_EQ(t.pres.pointerX, c.expectX);
    // The same 136 below the top of the hand that the arrow keys use: 300 + 136.
    EXPECT_EQ(t.pres.pointerY, 436);
  }
  EXPECT_EQ(t.s.SelectedCard, c.expectSelected);
}

// The selection goes one further but stops at the last of four cards: 0 becomes 1, 2 becomes 3 and
// 3 stays. At a step of 40 the offset is half a step, 20; at 71 and 80 it is 37. With hover or
// selection at -1 the pointer stays put.
INSTANTIATE_TEST_SUITE_P(SaveFile, PointerPlacement,
                         ::testing::Values(PointerCase{1, 0, 80, 100 + 2 * 80 + 37 - 80, 2},
                                           PointerCase{0, 0, 80, 100 + 80 + 37 - 80, 1},
                                           PointerCase{3, 0, 80, 100 + 3 * 80 + 37, 3},
                                           PointerCase{2, 0, 80, 100 + 3 * 80 + 37, 3},
                                           PointerCase{1, 0, 40, 100 + 2 * 40 - 20, 2},
                                           PointerCase{3, 0, 40, 100 + 3 * 40 + 20, 3},
                                           PointerCase{1, 0, 71, 100 + 2 * 71 + 37 - 71, 2},
                                           PointerCase{35, 2, 80, 100 + 35 * 80 - 43, 35},
                                           PointerCase{1, -1, 80, -1, 1},
                                           PointerCase{-1, 2, 80, -1, -1}));

// The only card is also the last, so the selection doesn't move on from 0, and the pointer goes to
// the first x plus 37 without using the step.
TEST(SaveFile, ASingleCardHandPointsAtIt) {
  SaveGame t;
  t.Setup(Spades, "6C", "AH");
  t.s.Mover = Side::Player;
  t.s.SelectedCard = 0;
  t.game.WriteSaveFile(1);
  t.s.HoverCard = 0;
  t.s.L.HandLayout[1] = HandPlace{250, 75};
  t.game.ReadSaveFile(1);
  EXPECT_EQ(t.pres.pointerX, 250 + 37);
  EXPECT_EQ(t.s.SelectedCard, 0);
}

// The fuzzer's seed inputs go through the same reader: names starting with
// "valid" must be restored, every other one refused without a change.
TEST(SaveFile, TheFuzzCorpusReplays) {
  const fs::path corpus = fs::path(TARVIK_SOURCE_DIR) / "tests" / "fuzz-corpus" / "save";
  ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const std::string name = entry.path().filename().string();
    const auto bytes = ReadBytes(entry.path());
    // A new game for each file, so that a restored record can't influence how the next one is
    // judged.
    TestGame t;
    t.Setup(Clubs, "6C 7C", "AH");
    const Untouched before(t.s);
    // Hands over the bytes directly, without a file or a message, as a fuzzer would.
    const bool restored = t.game.RestoreRecord(bytes.data(), bytes.size());
    if (name.rfind("valid", 0) == 0) {
      EXPECT_TRUE(restored) << name;
    } else if (name.rfind("hostile", 0) == 0 || name.rfind("short", 0) == 0) {
      EXPECT_FALSE(restored) << name;
    }
    // Checked for each file whatever its name: a restored table holds to the card rules, and a
    // refused one has changed nothing.
    if (restored)
      EXPECT_EQ(CheckCardInvariant(t.game, 36), "") << name;
    else
      EXPECT_TRUE(Untouched(t.s) == before) << name;
  }
  // Keeps the test from passing on an empty or nearly empty corpus folder.
  EXPECT_GE(files, 5);
}

}  // namespace
}  // namespace tarvik::testing
