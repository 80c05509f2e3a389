#include <gtest/gtest.h>

#include "Doubles.h"
#include "session/TableSession.h"

namespace tarvik::session {
namespace {

struct GameRow {
  int seats, deck;
  Variant variant;
};

// Every card of the deck in exactly one place.
bool EveryCardOnce(const table::Table& t, table::CardSet deck) {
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

// The player's seat by its first legal move, the computers by their chooser.
int PlayToTheEnd(TableSession& s, int maxMoves = 5000) {
  table::Events ev;
  table::Move moves[table::kMaxMoves];
  int made = 0;
  while (!s.Ended() && made < maxMoves) {
    ev.Clear();
    if (s.PlayerToAct()) {
      const int n = s.PlayerMoves(moves);
      EXPECT_GT(n, 0);
      EXPECT_TRUE(s.Play(moves[0], ev));
    } else {
      EXPECT_TRUE(s.ComputerToAct());
      const int seat = s.ToAct();
      EXPECT_TRUE(s.PlayComputer(seat, s.Think(seat), ev));
    }
    EXPECT_FALSE(ev.overflowed);
    EXPECT_TRUE(EveryCardOnce(s.Table(), s.Rules().deck));
    ++made;
  }
  return made;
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
      EXPECT_EQ(res.result == Result::Win, res.place >= 1);
      EXPECT_EQ(res.result == Result::Loss, res.loser == kPlayerSeat);
      EXPECT_FALSE(s.Log().empty());
      EXPECT_GE(s.Bout(), 2);
    }
}

TEST(TableSettings, AbsentValuesReadAsTwoSeatsAndWriteNothing) {
  testing::MemoryStore store;
  store.exists = true;
  EXPECT_FALSE(LargerTableChosen(store));
  const TableSetup s = SetupFromSettings(store);
  EXPECT_EQ(s.seats, 2);
  EXPECT_EQ(s.deckCards, 36);
  EXPECT_EQ(s.options.throwers, table::Throwers::AllOthers);
  EXPECT_FALSE(s.options.firstBoutOfFive);
  for (const char* name : {"Seats", "DeckCards", "ThrowInNeighbours", "FirstBoutFive"})
    EXPECT_EQ(store.values.count(name), 0u) << name;
}

TEST(TableSettings, StoredValuesAndBadOnes) {
  struct Case {
    int32_t seats, deck, kind;
    int wantSeats, wantDeck;
    bool larger;
    bool deckMended;
  };
  const Case cases[] = {
      {4, 52, 0, 4, 52, true, false},   {3, 24, 0, 3, 24, true, false},
      {6, 36, 0, 6, 36, true, false},   {4, 24, 0, 4, 36, true, false},  // 24 kept for 3 seats
      {5, 30, 0, 5, 36, true, true},    {9, 36, 0, 2, 36, false, false},
      {4, 36, 1, 4, 36, false, false},  // the piled kind keeps two seats
  };
  for (const Case& c : cases) {
    testing::MemoryStore store;
    store.exists = true;
    store.values["Seats"] = c.seats;
    store.values["DeckCards"] = c.deck;
    store.values["VidGame"] = c.kind;
    store.values["ThrowInNeighbours"] = 1;
    store.values["FirstBoutFive"] = 7;
    const TableSetup s = SetupFromSettings(store);
    EXPECT_EQ(s.seats, c.wantSeats) << c.seats;
    EXPECT_EQ(s.deckCards, c.wantDeck) << c.deck;
    EXPECT_EQ(LargerTableChosen(store), c.larger) << c.seats << " " << c.kind;
    EXPECT_EQ(store.values["DeckCards"], c.deckMended ? 36 : c.deck);
    EXPECT_EQ(s.options.throwers, table::Throwers::Neighbours);
    EXPECT_FALSE(s.options.firstBoutOfFive);
    EXPECT_EQ(store.values["FirstBoutFive"], 0);  // mended
  }
}

}  // namespace
}  // namespace tarvik::session
