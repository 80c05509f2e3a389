// The computer's lead while the stock lasts, RandomCard and FindTriple.
#include <gtest/gtest.h>

#include "Fixture.h"

namespace tarvik::testing {
namespace {

// What RandomCard answers when the clock reads `seconds`.
int ReferenceRandom(int64_t seconds, int count) {
  // Seeds a fresh generator, so the answer depends on nothing the game has drawn before. The
  // seconds are cut to 32 bits for the seed, and `count` must not be 0, since the remainder
  // divides by it.
  LcgRandom r;
  r.Seed(static_cast<uint32_t>(seconds));
  return r.Next() % count;
}

// `expected` names a card and not a slot: Setup sorts the hand, so the order written in `comp`
// need not be the order of the slots.
struct LeadCase {
  const char* what;
  int trump, style;
  Kind kind;
  const char* comp;
  const char* expected;  // "random": whatever RandomCard names this second
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's description
// with a failure instead of its raw bytes.
void PrintTo(const LeadCase& c, std::ostream* os) { *os << c.what; }

class ChooseLeadCase : public ::testing::TestWithParam<LeadCase> {};

TEST_P(ChooseLeadCase, LeadsTheExpectedCard) {
  const LeadCase& c = GetParam();
  TestGame t;
  t.s.StyleGame = c.style;
  t.s.VidGame = c.kind;
  t.Setup(c.trump, c.comp, "6C", "", "", "", "");
  const int slot = t.game.ChooseLead();
  // Both bounds are asserted before the slot is used as an index into the pile; a failure ends the
  // test here.
  ASSERT_GE(slot, 0);
  ASSERT_LT(slot, t.s.CompCount);
  const std::string led = Name(t.s.Piles[CompHand][slot]);
  // Random rows compare slots, because the draw picks a position. The two sides agree only while
  // the clock stands still between ChooseLead and this line.
  if (std::string(c.expected) == "random")
    EXPECT_EQ(slot, ReferenceRandom(t.clock.seconds, t.s.CompCount)) << led;
  else
    EXPECT_EQ(led, c.expected);
}

// Sorted hands put trumps first, then falling ranks, equal ranks in the order clubs, spades,
// diamonds, hearts. So with clubs as trumps 9S 9H 7D keeps its order, and the enthusiast leads 9H,
// the later card of the pair. With hearts as trumps 9H is no partner for 9S, and the lead falls to
// 7D, the lowest plain card.
INSTANTIATE_TEST_SUITE_P(
    Lead, ChooseLeadCase,
    ::testing::Values(
        LeadCase{"child, only trumps", Hearts, 0, Plain, "AH 10H 7H 6H", "random"},
        LeadCase{"child, mixed", Hearts, 0, Plain, "AH KC 9S 7D 6C", "random"},
        LeadCase{"simpleton, only trumps: lowest trump", Hearts, 1, Plain, "AH 10H 7H", "7H"},
        LeadCase{"simpleton, single card", Hearts, 1, Plain, "AH", "AH"},
        LeadCase{"simpleton, mixed", Hearts, 1, Plain, "AH KC 9S 7D 6C", "random"},
        LeadCase{"enthusiast, pair that stands later", Clubs, 2, Plain, "9S 9H 7D", "9H"},
        LeadCase{"enthusiast, lowest of two pairs", Spades, 2, Plain, "KS KD 8C 8H 6D", "8H"},
        LeadCase{"enthusiast, only pair holds a trump", Hearts, 2, Plain, "9H 9S KC 7D", "7D"},
        LeadCase{"enthusiast, no pair", Hearts, 2, Plain, "AH KC 9S 7D", "7D"},
        LeadCase{"aggressor, highest plain card", Hearts, 3, Plain, "10H 6H KC 7D", "KC"},
        LeadCase{"aggressor, equal ranks: lowest suit", Hearts, 3, Plain, "KS KC 7D", "KC"},
        LeadCase{"aggressor, only trumps", Hearts, 3, Plain, "AH 10H 6H", "6H"},
        LeadCase{"aggressor, one plain card is the last", Hearts, 3, Plain, "AH 10H 7D", "7D"},
        LeadCase{"sharper, lowest plain", Hearts, 4, Plain, "AH 10C 6S 8D", "6S"},
        LeadCase{"professional, lowest plain", Hearts, 5, Plain, "AH 10C 6S 8D", "6S"},
        LeadCase{"professional, only trumps", Hearts, 5, Plain, "AH 10H 7H", "7H"},
        LeadCase{"unknown style", Hearts, 9, Plain, "AH 10C 6S 8D", "6S"},
        LeadCase{"reverse kind, professional", Hearts, 5, Reverse, "AH 10C 6S 8D", "random"},
        LeadCase{"reverse kind, aggressor", Hearts, 3, Reverse, "AH 10C 6S 8D", "random"},
        LeadCase{"piled kind, professional", Hearts, 5, Piled, "AH 10C 6S 8D", "6S"}));

TEST(Lead, RandomCardReseedsFromTheClockEveryTime) {
  TestGame t;
  t.Setup(Hearts, "AH KC QS JD 10C 9S 8D", "6C");
  // Within one second the same card, whatever was drawn in between.
  const int first = t.game.RandomCard();
  // Moves the game's own generator on by one; a RandomCard that merely continued that sequence
  // would no longer be tied to the clock.
  t.random.Next();
  EXPECT_EQ(t.game.RandomCard(), first);
  EXPECT_EQ(first, ReferenceRandom(t.clock.seconds, 7));

  // Over many seconds every slot comes up and none outside the hand.
  int seen[7] = {};
  for (int k = 0; k < 200; ++k) {
    t.clock.seconds = 5000 + k;
    const int slot = t.game.RandomCard();
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, 7);
    ++seen[slot];
  }
  for (int n : seen) EXPECT_GT(n, 0);
}

// With no cards there is nothing to take a remainder by, so the answer is -1, and ChooseLead in
// style 0 hands the same -1 to its caller.
TEST(Lead, EmptyHandHasNoRandomCard) {
  TestGame t;
  t.Setup(Hearts, "", "6C");
  EXPECT_EQ(t.game.RandomCard(), -1);
  t.s.StyleGame = 0;
  EXPECT_EQ(t.game.ChooseLead(), -1);
}

struct TripleCase {
  int trump;
  const char* comp;
  const char* expected;  // "" for none
};

class FindTripleCase : public ::testing::TestWithParam<TripleCase> {};

// The slot returned is that of the third card of the rank in sorted order. In 9H KC 9S 9D 7D the
// trump nine stands apart at slot 0; its partners are 9S at slot 2 and 9D at slot 3, so 9D is
// named. A fourth nine does not change the answer.
TEST_P(FindTripleCase, NamesTheSecondPartnerOfTheFirstTriple) {
  TestGame t;
  t.Setup(GetParam().trump, GetParam().comp, "6C");
  const int slot = t.game.FindTriple();
  if (*GetParam().expected == 0) {
    EXPECT_EQ(slot, -1);
  } else {
    ASSERT_GE(slot, 0);
    EXPECT_EQ(Name(t.s.Piles[CompHand][slot]), GetParam().expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Lead, FindTripleCase,
                         // Hand orders: QH QC QS 7D; KH 9C 9S 9D 7C; 9C 9S 9D 9H; 9H KC 9S 9D 7D.
                         ::testing::Values(TripleCase{Hearts, "QH QC QS 7D", "QS"},
                                           TripleCase{Hearts, "KH 9C 9S 9D 7C", "9D"},
                                           TripleCase{Clubs, "9C 9S 9D 9H", "9D"},
                                           TripleCase{Hearts, "KC 9S 7D 9H 9D", "9D"},
                                           TripleCase{Hearts, "KC KS 7D 7C", ""},
                                           TripleCase{Hearts, "", ""}));

}  // namespace
}  // namespace tarvik::testing
