/*
 * Checks NewDeal: how many cards go where for each kind of game, when the first shuffle is thrown
 * away, who moves first, what the presentation is told and which state is reset. The games run on
 * a recording presentation, a memory store and a settable clock, so a deal can be repeated by
 * setting the same clock second. NewDeal may already play the computer's lead before it returns,
 * so the table as dealt is taken from a copy made inside AnimateDeal, while the state after the
 * call shows the mover and the lead. The shuffle tests instead search for a clock second whose
 * first deck has a wanted property and compare that deck with the one NewDeal settles on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Fixture.h"

namespace tarvik::testing {
namespace {

// Keeps the table as the deal hands it to the animation, before the first move.
class SnapshotPresentation : public RecordingPresentation {
 public:
  // Has to point at the live state before the first deal, because AnimateDeal dereferences it
  // without a check; DealProbe sets it in its constructor.
  const GameState* state = nullptr;
  GameState atDeal;
  void AnimateDeal() override {
    atDeal = *state;
    RecordingPresentation::AnimateDeal();
  }
};

// The members are built in the order they are declared, so the presentation, store, random source
// and clock must stay above the two games that are constructed from them.
struct DealProbe {
  SnapshotPresentation pres;
  MemoryStore store;
  LcgRandom random;
  FixedClock clock;
  OpenGame game{pres, store, random, clock};
  OpenGame dealt{pres, store, random, clock};  // holds the snapshot for the table checks
  DealProbe() {
    pres.state = &game.S;
    pres.record = false;
    game.S.Animation = 0;
    clock.advance = true;  // a different deal each time
  }
};

// What one kind and variant should deal. The numbers add up as two hands, the stock and the trump
// card if it lies: 6 + 6 + 23 + 1 = 36, or 5 + 5 + 22 = 32 for Czech variant 5.
struct DealShape {
  Kind kind;
  int variant;
  int hand, stock;
  bool trumpCard;
  int total;
};

class DealByKind : public ::testing::TestWithParam<DealShape> {};

TEST_P(DealByKind, HandsStockAndTrumpCard) {
  const DealShape& d = GetParam();
  DealProbe probe;
  GameState& live = probe.game.S;
  // A reference, so after each NewDeal it shows the newest snapshot, while live shows the table
  // after any lead by the computer.
  const GameState& s = probe.pres.atDeal;
  live.VidGame = d.kind;
  live.FormGame = static_cast<Variant>(d.variant);
  for (int round = 0; round < 20; ++round) {
    live.KeepMover = 0;
    probe.game.NewDeal();
    // The invariant check and the card count take a game, not a state, so the snapshot is put into
    // the second game for them.
    probe.dealt.S = s;
    ASSERT_EQ(CheckCardInvariant(probe.dealt, d.total), "");
    EXPECT_EQ(CountAllCards(probe.dealt), d.total);
    EXPECT_EQ(s.DealRunning, 1);
    EXPECT_EQ(live.DealRunning, 0);
    EXPECT_EQ(s.CompCount, d.hand);
    EXPECT_EQ(s.PlayerCount, d.hand);
    EXPECT_EQ(s.StockCount, d.stock);
    EXPECT_EQ(s.AttackCount + s.DefenceCount, 0);
    EXPECT_EQ(s.TrumpCardLies(), d.trumpCard);
    if (d.kind == Japanese) {
      EXPECT_EQ(s.Trump, Diamonds);
      EXPECT_EQ(s.Piles[TrumpCard][0].Suit, Diamonds);
    }
    // Japanese is left out because its trump is fixed to Diamonds and need not come from the 13th
    // place of the deck.
    if (d.trumpCard && d.kind != Japanese) {
      // The 13th card of the shuffled deck, the stock the 23 after it in order.
      EXPECT_EQ(Name(s.Piles[TrumpCard][0]), Name(s.Deck[12]));
      EXPECT_EQ(s.Trump, s.Deck[12].Suit);
      for (int i = 0; i < 23; ++i) EXPECT_EQ(Name(s.Piles[Stock][i]), Name(s.Deck[13 + i]));
    }
    if (d.kind == Piled || d.kind == Road) {
      EXPECT_EQ(s.Trump, s.Deck[0].Suit);
    }
    if (d.kind == Czech && d.variant == 5) {
      // The 32-card game goes without rank 0. IsPresent is asked first because an emptied slot can
      // still hold a suit and rank.
      for (const auto& pile : s.Piles)
        for (const TCard& c : pile) EXPECT_FALSE(IsPresent(c) && c.Rank == 0) << Name(c);
    }
    if (d.kind != Czech) {
      // The computer's lead is the only card that has moved since.
      EXPECT_TRUE(live.Mover == Side::Computer || live.Mover == Side::Player);
      EXPECT_EQ(live.AttackCount, live.Mover == Side::Computer ? 1 : 0);
      EXPECT_EQ(live.CompCount, d.hand - live.AttackCount);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Deal, DealByKind,
    ::testing::Values(DealShape{Plain, 0, 6, 23, true, 36}, DealShape{Plain, 2, 6, 23, true, 36},
                      DealShape{Reverse, 1, 6, 23, true, 36},
                      DealShape{Japanese, 1, 6, 23, true, 36},
                      DealShape{Piled, 1, 18, 0, false, 36}, DealShape{Road, 1, 18, 0, false, 36},
                      DealShape{Czech, 3, 5, 26, false, 36}, DealShape{Czech, 4, 5, 26, false, 36},
                      DealShape{Czech, 5, 5, 22, false, 32}, DealShape{Czech, 6, 6, 24, false, 36},
                      DealShape{Czech, 7, 5, 26, false, 36}, DealShape{Czech, 8, 4, 28, false, 36},
                      DealShape{Czech, 9, 5, 26, false, 36}));

// The deck a fresh game would shuffle at the given clock second.
void FirstShuffleAt(TestGame& probe, int64_t second) {
  // The clock has to be set before Reseed, and Reseed has to come before the shuffle, for the deck
  // to belong to this second.
  probe.clock.seconds = second;
  probe.game.Reseed();
  probe.game.ShuffleDeck();
}

// First second from 1000000 on at which the first shuffle of a plain deal has the property.
int64_t FindSecond(bool (*pred)(const TCard*)) {
  // Each second gets a new game, so nothing left from an earlier candidate can influence the deck.
  for (int64_t second = 1000000; second < 1010000; ++second) {
    TestGame probe;
    FirstShuffleAt(probe, second);
    if (pred(probe.s.Deck)) return second;
  }
  // ADD_FAILURE marks the test as failed but does not return, which the fatal macros could not do
  // here, as they need a void function.
  ADD_FAILURE() << "no such shuffle";
  return 1000000;
}

// Both hands and the trump card (deck 0..12) are the same.
bool SameDeal(const TCard* a, const TCard* b) {
  for (int i = 0; i < 13; ++i)
    if (a[i].Suit != b[i].Suit || a[i].Rank != b[i].Rank) return false;
  return true;
}

// Looks at a fresh plain deal: computer deck 0..5, player 6..11, trump card 12.
bool Balanced(const TCard* deck) {
  int count[2][4] = {};
  // i / 6 picks the hand: card 5 counts in row 0, card 6 in row 1. The fourth card of one suit in
  // a hand makes the deal unbalanced.
  for (int i = 0; i < 12; ++i)
    if (++count[i / 6][deck[i].Suit] > 3) return false;
  return true;
}
bool AnyTrumpInHand(const TCard* deck) {
  for (int i = 0; i < 12; ++i)
    if (deck[i].Suit == deck[12].Suit) return true;
  return false;
}
bool PlayerHoldsFourClubs(const TCard* deck) {
  int clubs = 0;
  for (int i = 6; i < 12; ++i) clubs += deck[i].Suit == Clubs;
  return clubs >= 4;
}
// Balanced is required here so that the missing trump is the sole reason for dealing again.
bool NoTrumpInHand(const TCard* deck) { return Balanced(deck) && !AnyTrumpInHand(deck); }
bool FineDeal(const TCard* deck) { return Balanced(deck) && AnyTrumpInHand(deck); }

struct FirstShuffleCase {
  const char* name;
  bool (*shuffle)(const TCard*);
  bool dealtAgain;
};

class FirstShuffle : public ::testing::TestWithParam<FirstShuffleCase> {};

// The probe holds the first shuffle of the chosen second and t plays a real deal at that same
// second. The "Fine" row proves that both start from the same shuffle; without it, the two rows
// that expect a new deal would also pass with unrelated decks.
TEST_P(FirstShuffle, IsPlayedOnlyWhenBalancedWithATrumpInHand) {
  const int64_t second = FindSecond(GetParam().shuffle);
  TestGame probe;
  FirstShuffleAt(probe, second);
  TestGame t;
  t.clock.seconds = second;
  t.game.NewDeal();
  EXPECT_EQ(SameDeal(t.s.Deck, probe.s.Deck), !GetParam().dealtAgain);
  EXPECT_TRUE(FineDeal(t.s.Deck));
  EXPECT_EQ(CheckCardInvariant(t.game, 36), "");
}

INSTANTIATE_TEST_SUITE_P(Deal, FirstShuffle,
                         ::testing::Values(FirstShuffleCase{"FourClubs", PlayerHoldsFourClubs,
                                                            true},
                                           FirstShuffleCase{"NoTrump", NoTrumpInHand, true},
                                           FirstShuffleCase{"Fine", FineDeal, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// rfind with position 0 tests for a prefix. The first matching call is returned, or an empty
// string when there is none.
std::string LowestTrumpCall(const TestGame& t) {
  for (const std::string& c : t.pres.calls)
    if (c.rfind("ShowLowestTrump(", 0) == 0) return c;
  return "";
}

// Lowest trump rank of a hand, 9 when it holds none.
int LowestRank(TestGame& t, int hand) {
  // LowestTrump gives a slot, negative when the hand has no trump. The 9 ranks above real cards,
  // so a hand without trumps loses the comparison.
  const int slot = t.game.LowestTrump(hand);
  return slot < 0 ? 9 : t.s.Piles[hand][slot].Rank;
}

TEST(Deal, LowerTrumpMovesFirstAndTheComputerLeadsAtOnce) {
  TestGame t;
  t.clock.advance = true;
  bool seen[2] = {};
  bool aloneSeen = false;
  for (int round = 0; round < 60; ++round) {
    t.s.KeepMover = 0;
    t.pres.Clear();
    t.game.NewDeal();
    // The lead card came from the computer's hand; put it back in mind.
    int compRank = LowestRank(t, CompHand);
    // If the computer led its lowest trump, the hand alone would give too high a rank: with rank 2
    // on the table and 5 left in hand, the result must be 2.
    if (t.s.AttackCount == 1 && t.s.Piles[AttackRow][0].Suit == t.s.Trump)
      compRank = std::min(compRank, t.s.Piles[AttackRow][0].Rank);
    const int playerRank = LowestRank(t, PlayerHand);
    aloneSeen = aloneSeen || compRank == 9 || playerRank == 9;
    // A trump rank exists once in the deck, and a deal with no trump in either hand is dealt
    // again, so the two cannot even meet at 9.
    ASSERT_NE(compRank, playerRank);
    const int expected = compRank < playerRank ? 0 : 1;
    ASSERT_EQ(Code(t.s.Mover), expected);
    seen[expected] = true;
    ASSERT_FALSE(t.pres.prompts.empty());
    if (expected == 0) {
      EXPECT_EQ(t.pres.prompts.back(), std::make_pair(1, 1));  // "Отбивайтесь !" / "Беру"
      EXPECT_EQ(t.s.AttackCount, 1);
      ASSERT_EQ(t.pres.Count("ShowLowestTrump"), 1);
      EXPECT_EQ(LowestTrumpCall(t).rfind("ShowLowestTrump(0,", 0), 0u);
    } else {
      EXPECT_EQ(t.pres.prompts.back(), std::make_pair(0, 0));
      EXPECT_EQ(t.s.AttackCount, 0);
      EXPECT_FALSE(t.pres.Called("ShowLowestTrump"));
    }
  }
  // Guards against a run in which one branch above was never taken.
  EXPECT_TRUE(seen[0] && seen[1]);
  EXPECT_TRUE(aloneSeen) << "no deal with trumps in one hand only";
}

TEST(Deal, WinnerOfTheLastGameMovesFirst) {
  TestGame t;
  t.clock.advance = true;
  for (int round = 0; round < 20; ++round) {
    // Alternates the sides, so over 20 deals a choice by lowest trump would be bound to show.
    const Side winner = static_cast<Side>(round % 2);
    t.s.Mover = winner;
    t.s.KeepMover = 1;
    t.pres.Clear();
    t.game.NewDeal();
    EXPECT_EQ(t.s.Mover, winner);
    EXPECT_FALSE(t.pres.Called("ShowLowestTrump"));
  }
}

TEST(Deal, ShowingTheLowestTrumpDependsOnTheKind) {
  struct Case {
    Kind kind;
    int mover, side;  // side -1: nothing shown
  };
  // In Plain, Piled and Japanese the computer's trump is shown when it moves first; in Reverse it
  // is the player's, when the player does.
  const Case cases[] = {{Plain, 0, 0},    {Plain, 1, -1}, {Reverse, 1, 1},
                        {Reverse, 0, -1}, {Piled, 0, 0},  {Japanese, 0, 0}};
  for (const Case& c : cases) {
    TestGame t;
    t.clock.advance = true;
    t.s.VidGame = c.kind;
    // The mover follows from the cards, so deals are repeated until the wanted side moves first.
    // Clearing the record each time leaves just the last deal's calls to examine.
    for (int round = 0; round < 200; ++round) {
      t.pres.Clear();
      t.game.NewDeal();
      if (Code(t.s.Mover) == c.mover) break;
    }
    ASSERT_EQ(Code(t.s.Mover), c.mover) << c.kind;
    if (c.side < 0) {
      EXPECT_FALSE(t.pres.Called("ShowLowestTrump")) << c.kind;
      continue;
    }
    ASSERT_EQ(t.pres.Count("ShowLowestTrump"), 1) << c.kind;
    // The computer's lead happens after the show, so its slot is read from the record.
    const std::string call =
        *std::find_if(t.pres.calls.begin(), t.pres.calls.end(),
                      [](const std::string& s) { return s.rfind("ShowLowestTrump", 0) == 0; });
    int side = -1, slot = -1, place = -1;
    ASSERT_EQ(sscanf(call.c_str(), "ShowLowestTrump(%d,%d,%d)", &side, &slot, &place), 3);
    EXPECT_EQ(side, c.side);
    EXPECT_GE(place, 0);
    EXPECT_LT(place, 5);
    EXPECT_GE(slot, 0);
    // The player has not moved yet, so the hand still matches the one shown and the slot can be
    // looked up again.
    if (c.side == PlayerHand) {
      EXPECT_EQ(slot, t.game.LowestTrump(PlayerHand));
    }
  }
}

TEST(Deal, HandOverToThePresentationAndTheStyleCycle) {
  TestGame t;
  // With the player kept as mover there is no lead and no trump to show, so the list of calls is
  // the same for each deal.
  t.s.Mover = Side::Player;
  t.s.KeepMover = 1;
  const std::vector<std::string> expected = {"SetPromptVisible(0)", "AnimateDeal",
                                             "DrawTable",           "LetEventsRun",
                                             "ShowPrompt(0,0)",     "SetMoveButtonVisible(1)",
                                             "FocusMoveButton",     "SetPromptVisible(1)"};
  int styles[4];
  for (int i = 0; i < 4; ++i) {
    t.pres.Clear();
    t.game.NewDeal();
    styles[i] = t.s.DealStyle;
    EXPECT_EQ(t.pres.calls, expected);
  }
  // The style runs through three values, 1, 2, 0, and the fourth deal shows it starting over.
  EXPECT_EQ(styles[0], 1);
  EXPECT_EQ(styles[1], 2);
  EXPECT_EQ(styles[2], 0);
  EXPECT_EQ(styles[3], 1);
  EXPECT_EQ(t.s.DealRunning, 0);
  EXPECT_EQ(t.s.MoveButtonVisible, 1);

  // With animation on the table is left as the animation drew it.
  t.s.Animation = 1;
  t.pres.Clear();
  t.game.NewDeal();
  EXPECT_FALSE(t.pres.Called("DrawTable"));
}

TEST(Deal, NewGameResetsThePerGameStateButNotTheStatistics) {
  TestGame t;
  t.store.exists = true;
  // Each field gets a value other than the one expected after the deal, so a reset that is left
  // out shows up.
  t.s.TransferBlocked = 0;
  t.s.KeysArmed = 0;
  t.s.CheckMode = 1;
  t.s.PileAttack = 1;
  t.s.TablePos = 3;
  t.s.FirstBoutDone = 1;
  t.s.EnglishAce = 1;
  t.s.CheatCount = 4;
  t.s.CheatList[2] = Card("AS");
  t.s.Stat[0][0] = 5;
  t.s.Mover = Side::Player;
  t.s.KeepMover = 1;
  t.game.NewDeal();
  EXPECT_EQ(t.s.TransferBlocked, 1);
  EXPECT_EQ(t.s.KeysArmed, 1);
  EXPECT_EQ(t.s.CheckMode, 0);
  EXPECT_EQ(t.s.PileAttack, 0);
  EXPECT_EQ(t.s.TablePos, 0);
  EXPECT_EQ(t.s.FirstBoutDone, 0);
  EXPECT_EQ(t.s.EnglishAce, 0);
  EXPECT_EQ(t.s.CheatCount, 0);
  // The cheat list is emptied by marking the card as not present; its suit and rank stay, which is
  // why the name still reads AS.
  EXPECT_FALSE(IsPresent(t.s.CheatList[2]));
  EXPECT_EQ(Name(t.s.CheatList[2]), "AS");
  EXPECT_EQ(t.s.Stat[0][0], 5);
  EXPECT_EQ(t.store.writes, 0);
}

}  // namespace
}  // namespace tarvik::testing
