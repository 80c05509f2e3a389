/*
 * Checks how cards are stored, shuffled, sorted and moved between piles. Tests lay out a table
 * through Setup or by writing slots directly, call the game, and read back slots, counts or the
 * text of a pile. A pile's order and count are brought up to date by a recount, so settings that
 * affect sorting have to be in place before the recount whose result is read. The longest test
 * keeps its own plain model of both hands beside the game and compares the two after thousands of
 * random movements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

#include "Fixture.h"

namespace tarvik::testing {
namespace {

// A card's place in a fresh deck is Suit * 9 + Rank: index 20 holds suit 2, rank 2.
TEST(Piles, BuildDeckOrdersBySuitThenRank) {
  TestGame t;
  for (int i = 0; i < 36; ++i) {
    EXPECT_EQ(t.s.Deck[i].Suit, i / 9);
    EXPECT_EQ(t.s.Deck[i].Rank, i % 9);
  }
}

TEST(Piles, ShuffleKeepsEachCardOnceAndDrawingEmptiesTheDeck) {
  TestGame t;
  t.random.Seed(7);
  t.game.ShuffleDeck();
  int seen[36] = {};
  for (const TCard& c : t.s.Deck) {
    EXPECT_TRUE(IsPresent(c));
    // The index reverses the layout of the fresh deck, so a lost card leaves a 0 and a doubled one
    // a 2 in `seen`.
    ++seen[c.Suit * 9 + c.Rank];
  }
  for (int n : seen) EXPECT_EQ(n, 1);
  // Exactly 36 draws pass in silence; the 37th is the first to report the empty deck, and it does
  // so once.
  for (int i = 0; i < 36; ++i) t.game.DrawFromDeck();
  EXPECT_TRUE(t.pres.messages.empty());
  t.game.DrawFromDeck();
  ASSERT_EQ(t.pres.messages.size(), 1u);
  EXPECT_NE(t.pres.messages[0].find("Запрошена карта из пустой колоды"), std::string::npos);
}

// The shuffle and the sound choice draw in bulk; the values and the state
// after them are those of one call of Next() after another.
TEST(Piles, BulkDrawsAndSkipsFollowTheGeneratorsOwnSequence) {
  for (const int n : {0, 1, 3, 4, 5, 12, 13, 31, 32, 600}) {
    LcgRandom one, many, skipped, reseeded;
    // `reseeded` is left out here because SeedAndSkip below does its seeding and skipping in one
    // call.
    for (LcgRandom* r : {&one, &many, &skipped}) r->Seed(123456789u + n);
    // One element more than is drawn, so the vector has storage even when n is 0.
    std::vector<int32_t> bulk(n + 1);
    many.NextMany(bulk.data(), n);
    skipped.Skip(n);
    reseeded.SeedAndSkip(123456789u + n, n);
    for (int i = 0; i < n; ++i) ASSERT_EQ(bulk[i], one.Next()) << n << " draws, draw " << i;
    // Draw number n + 1, taken once and kept, since a further call would move `one` on. The other
    // three must give the same number, which shows that their state, and not just their output,
    // ended in the right place.
    const int32_t after = one.Next();
    EXPECT_EQ(many.Next(), after) << n;
    EXPECT_EQ(skipped.Next(), after) << n;
    EXPECT_EQ(reseeded.Next(), after) << n;
  }
}

// 600 exchanges of the last record with a drawn one, from the order the last
// shuffle left.
TEST(Piles, ShuffleExchangesTheLastRecordSixHundredTimes) {
  TestGame t;
  t.random.Seed(99);
  t.game.ShuffleDeck();
  TCard expected[kDeckSize];
  std::copy(std::begin(t.s.Deck), std::end(t.s.Deck), expected);
  // Copied after the first shuffle and before the second, so the reference draws the very numbers
  // the second shuffle will use while the game's generator stays where it is.
  LcgRandom reference = t.random;
  // A draw that leaves 35 exchanges the last record with itself; it changes nothing but still
  // counts as one of the 600.
  for (int k = 0; k < 600; ++k) std::swap(expected[35], expected[reference.Next() % 36]);
  t.game.ShuffleDeck();
  for (int i = 0; i < kDeckSize; ++i) {
    EXPECT_EQ(t.s.Deck[i].Suit, expected[i].Suit) << i;
    EXPECT_EQ(t.s.Deck[i].Rank, expected[i].Rank) << i;
  }
  // Equal next values show that the shuffle used up 600 numbers, no more and no fewer.
  EXPECT_EQ(t.random.Next(), reference.Next());
}

// Slots 3, 7 and 20 move to 0, 1 and 2 in their old order. 7C KD 6H follows neither rank nor suit,
// so the stock is packed without being sorted. Slot 3, where 7C lay, must read as empty
// afterwards.
TEST(Piles, PackingIsStable) {
  TestGame t;
  t.ClearTable();
  t.s.Piles[Stock][3] = Card("7C");
  t.s.Piles[Stock][7] = Card("KD");
  t.s.Piles[Stock][20] = Card("6H");
  EXPECT_EQ(t.game.SortPile(Stock), 3);
  EXPECT_EQ(PileText(t.game, Stock), "7C KD 6H");
  EXPECT_TRUE(IsPresent(t.s.Piles[Stock][2]));
  EXPECT_FALSE(IsPresent(t.s.Piles[Stock][3]));
}

struct OrderCase {
  int leftOrRight, suitOrOld;
  const char* expected;
};

class HandOrder : public ::testing::TestWithParam<OrderCase> {};

// Both settings are written before Setup, because the hand is read afterwards without another
// recount.
TEST_P(HandOrder, FollowsTheTwoSettings) {
  TestGame t;
  t.s.TrumpLeftOrRight = GetParam().leftOrRight;
  t.s.TrumpSuitOrOld = GetParam().suitOrOld;
  t.Setup(Hearts, "", "KC AH KS QC");
  EXPECT_EQ(PileText(t.game, PlayerHand), GetParam().expected);
}

// The first number mirrors the whole hand, trumps included; the second chooses rank first (1) or
// suit first (0). By rank KS stands before QC, by suit QC follows KC.
INSTANTIATE_TEST_SUITE_P(Piles, HandOrder,
                         ::testing::Values(OrderCase{0, 1, "AH KC KS QC"},
                                           OrderCase{0, 0, "AH KC QC KS"},
                                           OrderCase{1, 1, "QC KS KC AH"},
                                           OrderCase{1, 0, "KS QC KC AH"}));

// The recount sorts only what a movement changed, by shorter ways; after any
// run of movements the hands must read as if every pile had been packed and
// sorted afresh at every recount, the way the game always did it: present
// cards first in slot order, a stable sort by key, and the mirrored order its
// exact reverse. Damaged cards (duplicates, outside the deck) included.
TEST(Piles, RecountsAgreeWithSortingEveryHandAfresh) {
  // Smaller keys stand further left. Trumps take 0 to 8, ace first; plain cards start at 9 and
  // reach at most 44, so 45 puts damaged cards behind them. With hearts as trumps and rank first,
  // KC gets 9 + 1 * 4 + 0 = 13 and KS 14.
  auto key = [](const TCard& c, int trump, bool bySuit) {
    if (c.Suit < 0 || c.Suit > 3 || c.Rank < 0 || c.Rank > 8) return 45;
    if (c.Suit == trump) return 8 - c.Rank;
    // Closes the gap the trump suit leaves: with suit 1 as trumps, suits 0, 2 and 3 become 0, 1
    // and 2.
    const int p = c.Suit - (trump >= 0 && trump < c.Suit ? 1 : 0);
    return bySuit ? 9 + p * 9 + (8 - c.Rank) : 9 + (8 - c.Rank) * 4 + p;
  };
  auto sortAfresh = [&](TCard* pile, int trump, bool bySuit, bool mirrored) {
    std::vector<TCard> cards, empty;
    // Empty slots are kept with their old contents, since the comparison below covers the whole
    // pile and not just the cards present.
    for (int i = 0; i < kPileSlots; ++i) (IsPresent(pile[i]) ? cards : empty).push_back(pile[i]);
    // Stability shows where keys are equal: two different damaged cards both have 45 and must keep
    // their slot order.
    std::stable_sort(cards.begin(), cards.end(), [&](const TCard& a, const TCard& b) {
      return key(a, trump, bySuit) < key(b, trump, bySuit);
    });
    // Only the present cards are turned round; the empty slots are added afterwards and keep their
    // order at the end.
    if (mirrored) std::reverse(cards.begin(), cards.end());
    cards.insert(cards.end(), empty.begin(), empty.end());
    std::copy(cards.begin(), cards.end(), pile);
    return static_cast<int>(cards.size() - empty.size());
  };
  std::mt19937 random(2026);
  // Bit 0 is the mirror setting and bit 1 the rank or suit setting, so four rounds cover each
  // combination.
  for (int settings = 0; settings < 4; ++settings) {
    TestGame t;
    t.ClearTable();
    t.s.TrumpLeftOrRight = settings & 1;
    t.s.TrumpSuitOrOld = settings >> 1;
    t.s.Trump = Hearts;
    t.game.CountPiles();
    TCard expected[2][kPileSlots];
    std::copy(std::begin(t.s.Piles[CompHand]), std::end(t.s.Piles[CompHand]), expected[0]);
    std::copy(std::begin(t.s.Piles[PlayerHand]), std::end(t.s.Piles[PlayerHand]), expected[1]);
    for (int step = 0; step < 3000; ++step) {
      const int side = random() % 2;
      const int pile = side ? PlayerHand : CompHand;
      // Becomes the slot just behind the last present card; gaps may remain below it, because
      // several movements can pass without a recount.
      int end = kPileSlots;
      while (end > 0 && !IsPresent(t.s.Piles[pile][end - 1])) --end;
      const int what = random() % 10;
      if (what < 4 && end < kPileSlots) {
        // Laid behind the last card, or now and then into any gap.
        int slot = end;
        if (what == 0) {
          slot = random() % kPileSlots;
          if (IsPresent(t.s.Piles[pile][slot])) continue;
        }
        // Mostly real cards; sometimes one outside the deck.
        TCard card{static_cast<int32_t>(random() % 5), static_cast<int32_t>(random() % 10), 1};
        if (random() % 4) card.Suit %= 4, card.Rank %= 9;
        t.game.PutCard(pile, slot, true, card);
        expected[side][slot] = card;
        SetPresent(expected[side][slot]);
      } else if (what < 9) {
        // Also reached by a `what` below 4 when the last slot is occupied, so a full pile turns
        // laying into taking.
        const int slot = random() % kPileSlots;
        if (!IsPresent(t.s.Piles[pile][slot])) continue;
        TCard taken;
        ASSERT_TRUE(t.game.TakeCard(pile, slot, &taken));
        // Suit and rank stay in the model's slot, so TakeCard must likewise clear nothing but the
        // presence.
        ClearPresent(expected[side][slot]);
      } else if (what == 9) {
        // No card moves here, yet both hands may need a new order at the next recount.
        t.s.Trump = static_cast<int32_t>(random() % 4);
      }
      if (random() % 3 == 0) continue;  // several movements between recounts
      t.game.RecountPiles();
      // The computer's hand is modelled by rank and unmirrored in all four rounds; the two
      // settings concern the player alone.
      const int comp = sortAfresh(expected[0], t.s.Trump, false, false);
      const int player =
          sortAfresh(expected[1], t.s.Trump, t.s.TrumpSuitOrOld == 0, t.s.TrumpLeftOrRight == 1);
      ASSERT_EQ(t.s.CompCount, comp) << settings << " step " << step;
      ASSERT_EQ(t.s.PlayerCount, player) << settings << " step " << step;
      ASSERT_EQ(0, std::memcmp(expected[0], t.s.Piles[CompHand], sizeof expected[0]))
          << settings << " step " << step;
      ASSERT_EQ(0, std::memcmp(expected[1], t.s.Piles[PlayerHand], sizeof expected[1]))
          << settings << " step " << step;
    }
  }
}

// Under Czech the clubs move to the front and hearts sort as a plain suit, so AH falls behind 8C,
// while the stored trump stays hearts.
TEST(Piles, ComputerOrderAndCzechSortingAsIfClubsWereTrumps) {
  TestGame t;
  t.Setup(Hearts, "6H KC 8D AH 8C", "");
  EXPECT_EQ(PileText(t.game, CompHand), "AH 6H KC 8C 8D");
  t.s.VidGame = Czech;
  t.game.CountPiles();
  EXPECT_EQ(PileText(t.game, CompHand), "KC 8C AH 8D 6H");
  EXPECT_EQ(t.s.Trump, Hearts);
}

TEST(Piles, LowestTrumpAndBalance) {
  TestGame t;
  t.Setup(Spades, "AS 6S 9H", "7H 8D");
  EXPECT_EQ(t.game.LowestTrump(CompHand), t.SlotOf(CompHand, "6S"));
  EXPECT_EQ(t.game.LowestTrump(PlayerHand), -1);

  // The first deal gives the computer four clubs and is unbalanced; with 9D in place of 9C it
  // holds three, and the deal passes.
  t.Setup(Spades, "6C 7C 8C 9C 10H JH", "6D 7D 8D 9H 10H JS");
  EXPECT_FALSE(t.game.DealIsBalanced());
  t.Setup(Spades, "6C 7C 8C 9D 10H JH", "6D 7D 8D 9H 10H JS");
  EXPECT_TRUE(t.game.DealIsBalanced());
}

TEST(Piles, RecycleLeavesTheLastCardOnThePile) {
  TestGame t;
  t.s.VidGame = Czech;
  t.Setup(Clubs, "", "", "6C 7C 8C 9C 10C");
  t.game.RecycleTable();
  EXPECT_EQ(PileText(t.game, AttackRow), "10C");
  EXPECT_EQ(PileText(t.game, Stock), "6C 7C 8C 9C");
}

TEST(Piles, CheckModeOrdersThePlayerByRankAlone) {
  TestGame t;
  // Set before Setup so that its sorting already follows the check mode; hearts are trumps, yet 6H
  // ends up last.
  t.s.CheckMode = 1;
  t.Setup(Hearts, "AH 6C", "6H AS AC 9D 6C");
  EXPECT_EQ(PileText(t.game, PlayerHand), "AC AS 9D 6C 6H");
  EXPECT_EQ(PileText(t.game, CompHand), "AH 6C");
}

TEST(Piles, TakingFromAnEmptySlotChangesNothing) {
  TestGame t;
  t.Setup(Hearts, "9S", "");
  t.s.Piles[PlayerHand][0] = Card("KC");
  ClearPresent(t.s.Piles[PlayerHand][0]);
  TCard out = Card("6D");
  EXPECT_FALSE(t.game.TakeCard(PlayerHand, 0, &out));
  EXPECT_EQ(Name(out), "6D");
  // A cleared slot keeps its last card's suit and rank.
  EXPECT_EQ(Name(t.s.Piles[PlayerHand][0]), "KC");
  EXPECT_TRUE(t.game.TakeCard(CompHand, 0, &out));
  EXPECT_EQ(Name(out), "9S");
  // The card handed out is itself marked not present, so a caller cannot take its flag as a sign
  // of success; the return value tells that.
  EXPECT_FALSE(IsPresent(out));
}

// Drawing 7C empties the stock, so 6C and 8C go back into it, 9C stays on the pile, and TablePos
// returns from 2 to 0. The player's 7C sorts ahead of 10H as a trump.
TEST(Piles, CzechDrawOfTheLastStockCardRecyclesThePlayedPile) {
  TestGame t;
  t.s.VidGame = Czech;
  t.Setup(Clubs, "", "10H", "6C 8C 9C", "", "", "7C");
  t.s.TablePos = 2;
  t.game.DrawCard(PlayerHand);
  EXPECT_EQ(PileText(t.game, PlayerHand), "7C 10H");
  EXPECT_EQ(PileText(t.game, Stock), "6C 8C");
  EXPECT_EQ(PileText(t.game, AttackRow), "9C");
  EXPECT_EQ(t.s.TablePos, 0);
  EXPECT_EQ(CheckCardInvariant(t.game, 36), "");
}

// The counts are read straight after PlayCard with no recount by the test, so the move has to
// include one.
TEST(Piles, PlayCardMovesAndRecounts) {
  TestGame t;
  t.Setup(Hearts, "9S", "8S");
  t.s.Mover = Side::Player;
  t.game.PlayCard(PlayerHand, 0, AttackRow, 0, true);
  EXPECT_EQ(t.s.PlayerCount, 0);
  EXPECT_EQ(t.s.AttackCount, 1);
  EXPECT_EQ(PileText(t.game, AttackRow), "8S");
  EXPECT_TRUE(t.pres.Called("AnimatePlayerCard(2,0,0)"));
  EXPECT_EQ(CheckCardInvariant(t.game, 36), "");
}

}  // namespace
}  // namespace tarvik::testing
