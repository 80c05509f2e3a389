// The sharper's cheating defence: when it cheats, with which card, and that
// the exchange never duplicates a card or changes the number in play.
#include <gtest/gtest.h>

#include <cstring>

#include "Fixture.h"
#include "SpareCards.h"

namespace tarvik::testing {
namespace {

// Trumps hearts unless said; the human leads 8S against AH 10S 7D, whose
// honest answer is 10S; 9S lies in the defence row's records, out of play.
struct SharpCase {
  // Shown by PrintTo when a case fails.
  const char* what;
  const char* expected;  // the card ChooseDefence names, "-" for a take
  // Level 0 cheats with up to 24 cards in the stock and fewer than five cheats made; level 1 with
  // up to 12 cards and fewer than three.
  int level = 0;
  // Zero also leaves the table without a trump card.
  int stock = 10;
  // The number of cheats already made when the defence is chosen.
  int cheats = 0;
  const char* attack = "8S";
  const char* comp = "AH 10S 7D";
  const char* gone = "9S";  // records of DefenceRow slots 0, 1, ...
  Kind kind = Plain;
  int trump = Hearts;
  // Style 4 is the one that cheats; with style 5 the same table gets the honest answer.
  int style = 4;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of its raw
// bytes.
void PrintTo(const SharpCase& c, std::ostream* os) { *os << c.what; }

// Builds the table for one case: the hands and the attack first, then a stock of spare cards, then
// the out-of-play records and the number of cheats made.
void Lay(TestGame& t, const SharpCase& c) {
  t.s.StyleGame = c.style;
  t.s.LevelSharper = c.level;
  t.s.VidGame = c.kind;
  const char* player = "KS QD 9D";
  // The out-of-play cards are counted as used too. Otherwise the stock could hold one of them, and
  // the sharper would have to pass it over as a card in play.
  const std::string used = std::string(c.comp) + " " + player + " " + c.attack + " " + c.gone;
  const std::string trumpCard = c.stock > 0 ? SpareTrump(c.trump, used) : "";
  t.Setup(c.trump, c.comp, player, c.attack, "", trumpCard,
          SpareCards(c.stock, used + " " + trumpCard));
  ASSERT_EQ(t.s.StockCount, c.stock);
  int slot = 0;
  for (TCard card : Cards(c.gone)) {
    // The record keeps its suit and rank but no longer counts as a card in play, so the sharper
    // can find it while the card count leaves it out.
    ClearPresent(card);
    t.s.Piles[DefenceRow][slot++] = card;
  }
  t.s.CheatCount = c.cheats;
}

class SharperCase : public ::testing::TestWithParam<SharpCase> {};

TEST_P(SharperCase, CheatsOnlyWithinItsLimits) {
  const SharpCase& c = GetParam();
  TestGame t;
  Lay(t, c);
  // Taken before the choice, since a cheat swaps one card for another and must leave this number
  // as it was.
  const int inPlay = CountAllCards(t.game);
  const int slot = t.game.ChooseDefence(AttackRow, 0);
  // The slot is looked up after the call, so for a cheat it names the card that has just come into
  // the hand.
  EXPECT_EQ(slot < 0 ? "-" : Name(t.s.Piles[CompHand][slot]), c.expected);
  EXPECT_EQ(CountAllCards(t.game), inPlay);
  EXPECT_EQ(CheckCardInvariant(t.game, inPlay), "");
}

// The limits are tested in pairs on both sides: stock 24 and 25 or 12 and 13, cheats 4 and 5 or 2
// and 3. Mostly 9S means a cheat and 10S the honest cover. In the Japanese kind a spade is
// answered honestly, while a club may still be met with a card from out of play.
INSTANTIATE_TEST_SUITE_P(
    Sharper, SharperCase,
    ::testing::Values(
        SharpCase{.what = "low level, stock 24", .expected = "9S", .stock = 24},
        SharpCase{.what = "low level, stock 25", .expected = "10S", .stock = 25},
        SharpCase{.what = "high level, stock 12", .expected = "9S", .level = 1, .stock = 12},
        SharpCase{.what = "high level, stock 13", .expected = "10S", .level = 1, .stock = 13},
        SharpCase{.what = "stock gone", .expected = "9S", .stock = 0},
        SharpCase{.what = "low level, 4 cheats made", .expected = "9S", .cheats = 4},
        SharpCase{.what = "low level, 5 cheats made", .expected = "10S", .cheats = 5},
        SharpCase{.what = "high level, 2 cheats made",
                  .expected = "9S",
                  .level = 1,
                  .stock = 5,
                  .cheats = 2},
        SharpCase{.what = "high level, 3 cheats made",
                  .expected = "10S",
                  .level = 1,
                  .stock = 5,
                  .cheats = 3},
        SharpCase{.what = "second card of a bout", .expected = "10S", .attack = "8S 8C"},
        SharpCase{.what = "even where it cannot beat honestly", .expected = "9S", .comp = "KC 7D"},
        SharpCase{.what = "nothing out of play beats it", .expected = "10S", .gone = "7S 6S"},
        SharpCase{
            .what = "a trump out of play beats a plain card", .expected = "6H", .gone = "7S 6H"},
        SharpCase{.what = "not the sharper", .expected = "10S", .style = 5},
        SharpCase{.what = "Japanese kind, a spade",
                  .expected = "10S",
                  .comp = "AD 10S 7C",
                  .kind = Japanese,
                  .trump = Diamonds},
        SharpCase{.what = "Japanese kind, a club",
                  .expected = "9C",
                  .attack = "8C",
                  .comp = "AD 10C 7S",
                  .gone = "9C",
                  .kind = Japanese,
                  .trump = Diamonds}));

TEST(Sharper, ExchangesItsLastCardForTheOutOfPlayCard) {
  TestGame t;
  Lay(t, SharpCase{.what = "", .expected = "", .cheats = 2});
  const int inPlay = CountAllCards(t.game);
  EXPECT_EQ(PileText(t.game, CompHand), "AH 10S 7D");

  // Slot 2 is the last of three cards. The exchange overwrites 7D there and does not sort the hand
  // again, so the returned slot stays right.
  EXPECT_EQ(t.game.SharperDefence(AttackRow, 0), 2);
  EXPECT_EQ(PileText(t.game, CompHand), "AH 10S 9S");
  EXPECT_EQ(t.s.CompCount, 3);
  // 7D must be in no pile afterwards: it leaves play as 9S enters, which keeps the count equal.
  for (int pile = 0; pile < kPileCount; ++pile) EXPECT_EQ(t.SlotOf(pile, "7D"), -1) << pile;
  EXPECT_EQ(t.s.CheatCount, 3);
  // The new entry goes in at the old count, here index 2, and the count then rises to 3.
  EXPECT_EQ(Name(t.s.CheatList[2]), "9S");
  EXPECT_TRUE(IsPresent(t.s.CheatList[2]));
  EXPECT_EQ(CountAllCards(t.game), inPlay);
  EXPECT_EQ(CheckCardInvariant(t.game, inPlay), "");
}

// Both 9S in slot 0 and JS in slot 20 beat 8S. JS wins because its slot is higher, not because of
// its rank, and the scan reaches far beyond the cards of the current bout.
TEST(Sharper, ScansTheDefenceRecordsFromTheTop) {
  TestGame t;
  Lay(t, SharpCase{.what = "", .expected = "", .gone = "9S"});
  TCard js = Card("JS");
  ClearPresent(js);
  t.s.Piles[DefenceRow][20] = js;
  const int slot = t.game.SharperDefence(AttackRow, 0);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(Name(t.s.Piles[CompHand][slot]), "JS");
}

// 7H, in the record of slot 1, is tried before 9S in slot 0; a copy of 7H
// anywhere in play, or among the cheat entries that count, makes it 9S.
struct CopyCase {
  const char* where;
  const char* expected;
  int level;
  // Puts the copy of 7H in its place; a plain function pointer, so the lambdas in the table may
  // capture nothing.
  void (*place)(TestGame&);
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.where; }

// Writes a leftover record: suit and rank can be read, but the card does not count as being in
// play.
void Stale(TCard& slot, const char* card) {
  slot = Card(card);
  ClearPresent(slot);
}

class SharperExclusion : public ::testing::TestWithParam<CopyCase> {};

TEST_P(SharperExclusion, NeverTakesACardInPlay) {
  const CopyCase& c = GetParam();
  TestGame t;
  t.s.StyleGame = 4;
  t.s.LevelSharper = c.level;
  // Each hand and the stock hold three cards, so slot 3 is the next free one for the copy. Hearts
  // are trumps, so 7H and 9S both beat 8S and the answer shows whether 7H was passed over.
  t.Setup(Hearts, "AH 10S 7D", "KS QD 8C", "8S", "", "6H", "6C 7C 8D");
  Stale(t.s.Piles[DefenceRow][0], "9S");
  Stale(t.s.Piles[DefenceRow][1], "7H");
  c.place(t);
  // The copy was written straight into a pile, so the counts have to be brought up to date before
  // anything relies on them.
  t.game.CountPiles();
  const int inPlay = CountAllCards(t.game);

  const int slot = t.game.SharperDefence(AttackRow, 0);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(Name(t.s.Piles[CompHand][slot]), c.expected);
  EXPECT_EQ(CheckCardInvariant(t.game, inPlay), "");
}

// In a pile, a copy rules 7H out when it is marked present, and a leftover record does not. In the
// cheat list the mark makes no difference: the index decides, with entries 0 to 4 counting at the
// low level and 0 to 2 at the high one.
INSTANTIATE_TEST_SUITE_P(
    Sharper, SharperExclusion,
    ::testing::Values(CopyCase{"nowhere", "7H", 0, [](TestGame&) {}},
                      CopyCase{"in the human's hand", "9S", 0,
                               [](TestGame& t) { t.s.Piles[PlayerHand][3] = Card("7H"); }},
                      CopyCase{"in the computer's hand", "9S", 0,
                               [](TestGame& t) { t.s.Piles[CompHand][3] = Card("7H"); }},
                      CopyCase{"the trump card", "9S", 0,
                               [](TestGame& t) { t.s.Piles[TrumpCard][0] = Card("7H"); }},
                      CopyCase{"in the stock", "9S", 0,
                               [](TestGame& t) { t.s.Piles[Stock][3] = Card("7H"); }},
                      CopyCase{"cheat entry 4, never used, low level", "9S", 0,
                               [](TestGame& t) { Stale(t.s.CheatList[4], "7H"); }},
                      CopyCase{"cheat entry 2, high level", "9S", 1,
                               [](TestGame& t) { t.s.CheatList[2] = Card("7H"); }},
                      CopyCase{"cheat entry 3, high level: not counted", "7H", 1,
                               [](TestGame& t) { t.s.CheatList[3] = Card("7H"); }},
                      CopyCase{"stale record beyond the human's hand", "7H", 0,
                               [](TestGame& t) { Stale(t.s.Piles[PlayerHand][10], "7H"); }},
                      CopyCase{"stale record beyond the stock", "7H", 0,
                               [](TestGame& t) { Stale(t.s.Piles[Stock][20], "7H"); }},
                      CopyCase{"stale record on the attack row", "7H", 0,
                               [](TestGame& t) { Stale(t.s.Piles[AttackRow][3], "7H"); }},
                      CopyCase{"record of a drawn trump card", "7H", 0,
                               [](TestGame& t) { Stale(t.s.Piles[TrumpCard][0], "7H"); }}));

// Random tables: the whole deck shuffled and dealt into hands, one attack
// card, the trump card, a stock, and the rest out of play as records in the
// defence row among stale copies of cards still in play.
TEST(Sharper, RandomTablesKeepEveryCardInOnePlace) {
  // Counts the tables where a cheat was due, so that the last check can show the test met enough
  // of them.
  int cheats = 0;
  for (int k = 0; k < 400; ++k) {
    TestGame t;
    // A second generator makes the choices for the table, apart from the game's own. Both seeds
    // come from k, so a failing table can be built again from its number.
    LcgRandom pick;
    pick.Seed(31 * k + 7);
    t.random.Seed(k);
    t.game.ShuffleDeck();
    TCard deck[kDeckSize];
    // The shuffled order is kept in a local copy, from which the table is dealt after it has been
    // cleared.
    for (int i = 0; i < kDeckSize; ++i) deck[i] = t.s.Deck[i];
    t.ClearTable();

    t.s.StyleGame = 4;
    t.s.LevelSharper = pick.Next() % 2;
    t.s.Trump = pick.Next() % 4;
    const int comp = 1 + pick.Next() % 6, human = 1 + pick.Next() % 6;
    // True for about three tables in four; without a trump card the stock is empty as well.
    const bool lies = pick.Next() % 4 != 0;
    // The 2 sets aside the attack card and the trump card. From 36 cards, hands of 6 and 6 leave
    // 22, so the stock is 0 to 22; hands of 1 and 1 leave 32, and the stock is held to at most 24.
    const int room = kDeckSize - comp - human - 2;
    const int stock = lies ? pick.Next() % (room < 24 ? room + 1 : 25) : 0;
    bool inPlay[kDeckSize] = {};
    int next = 0;
    // Deals the next card of the deck, marks it present and notes it in inPlay under suit * 9 +
    // rank, so suit 2 with rank 3 is entry 21. Cards before next are in play, those from next on
    // are not.
    auto deal = [&](int pile, int slot) {
      t.s.Piles[pile][slot] = deck[next];
      SetPresent(t.s.Piles[pile][slot]);
      inPlay[deck[next].Suit * 9 + deck[next].Rank] = true;
      ++next;
    };
    for (int i = 0; i < comp; ++i) deal(CompHand, i);
    for (int i = 0; i < human; ++i) deal(PlayerHand, i);
    deal(AttackRow, 0);
    if (lies) deal(TrumpCard, 0);
    for (int i = 0; i < stock; ++i) deal(Stock, i);
    // Out of play, and stale copies of cards in play, at random record slots.
    for (int i = 0; i < kPileSlots; ++i) {
      const int gone = kDeckSize - next;
      // When the whole deck has been dealt a copy is forced, which also avoids a remainder by zero
      // in the next line.
      const bool copy = gone == 0 || pick.Next() % 3 == 0;
      TCard r = copy ? deck[pick.Next() % next] : deck[next + pick.Next() % gone];
      ClearPresent(r);
      t.s.Piles[DefenceRow][i] = r;
    }
    t.s.CheatCount = pick.Next() % 5;
    // Entries may repeat and carry the present mark or not at random, because neither should
    // matter to whether a card is listed.
    for (TCard& e : t.s.CheatList) {
      e = deck[pick.Next() % kDeckSize];
      if (pick.Next() % 2) ClearPresent(e);
    }
    t.game.CountPiles();

    // What it may take: beats the attack card, out of play, not a cheat entry that counts.
    const int n = t.s.LevelSharper ? 3 : 5;
    const bool allowed = stock <= (t.s.LevelSharper ? 12 : 24) && t.s.CheatCount < n;
    const TCard x = t.s.Piles[AttackRow][0];
    int expected = -1;
    // A separate model of the choice: from the top slot down, the first record that passes all the
    // tests is the expected one, and finding it ends the loop.
    for (int i = kPileSlots - 1; i >= 0 && allowed && expected < 0; --i) {
      const TCard& y = t.s.Piles[DefenceRow][i];
      // A higher card of the same suit beats, or a trump on a plain suit. If the attack card is
      // itself a trump, just the first rule can apply.
      const bool beats = y.Suit == x.Suit ? y.Rank > x.Rank : y.Suit == t.s.Trump;
      bool listed = false;
      for (int e = 0; e < n; ++e)
        listed = listed || (t.s.CheatList[e].Suit == y.Suit && t.s.CheatList[e].Rank == y.Rank);
      if (beats && !inPlay[y.Suit * 9 + y.Rank] && !listed) expected = i;
    }

    // A full copy, since the exchange changes the piles, the cheat list and the count that are
    // compared below.
    GameState before = t.s;
    const int total = CountAllCards(t.game);
    const int slot = t.game.SharperDefence(AttackRow, 0);
    SCOPED_TRACE("table " + std::to_string(k));
    ASSERT_EQ(CheckCardInvariant(t.game, total), "");
    ASSERT_EQ(CountAllCards(t.game), total);
    if (expected < 0) {
      // With no cheat due the call must return -1 and leave the piles untouched to the byte,
      // leftover records included.
      ASSERT_EQ(slot, -1);
      EXPECT_EQ(std::memcmp(before.Piles, t.s.Piles, sizeof before.Piles), 0);
      EXPECT_EQ(t.s.CheatCount, before.CheatCount);
      continue;
    }
    ++cheats;
    const TCard& y = before.Piles[DefenceRow][expected];
    // The exchanged card is the last one in the computer's hand, whatever the hand's size.
    ASSERT_EQ(slot, comp - 1);
    EXPECT_EQ(Name(t.s.Piles[CompHand][slot]), Name(y));
    EXPECT_FALSE(inPlay[y.Suit * 9 + y.Rank]);
    EXPECT_EQ(t.s.CheatCount, before.CheatCount + 1);
    EXPECT_EQ(Name(t.s.CheatList[before.CheatCount]), Name(y));
    EXPECT_TRUE(IsPresent(t.s.CheatList[before.CheatCount]));
  }
  // Without this the test could pass with hardly an exchange made; of 400 tables more than 50 must
  // lead to one.
  EXPECT_GT(cheats, 50);
}

}  // namespace
}  // namespace tarvik::testing
