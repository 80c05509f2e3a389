// The computer's defence, throw-in and transfer; the legality tests of the
// player's cards.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "SpareCards.h"

namespace tarvik::testing {
namespace {

// The card a choice names, or "-" for none.
std::string Named(const TestGame& t, int slot) {
  // A negative slot is how ChooseDefence, ChooseThrowIn and ChooseTransfer decline to give a card,
  // so it is caught here before it can index the computer's hand.
  if (slot < 0) return "-";
  return Name(t.s.Piles[CompHand][slot]);
}

// The value tables below fill this by position, so reordering the fields changes what they mean.
// Cards are names parted by spaces. form is cast to Variant: 0 is the simple form, 1 the throw-up
// form, 2 the transfer form.
struct Table {
  Kind kind = Plain;
  int form = 1, trump = Hearts;
  const char* comp = "";
  const char* attack = "";
  const char* defence = "";
  int stock = 10;
  // The cases with stock 0 clear this: the trump card has been drawn, and the computer then spends
  // trumps that it holds back while the stock is larger.
  bool trumpCardLies = true;
};

// Lays the table out; the trump card, if it lies, is a trump not in play.
void Lay(TestGame& t, const Table& c) {
  t.s.VidGame = c.kind;
  t.s.FormGame = static_cast<Variant>(c.form);
  // Gathers the cards already laid, so that the trump card and then the stock are picked from the
  // rest and no card lies on the table twice.
  const std::string used = std::string(c.comp) + " " + c.attack + " " + c.defence;
  const std::string trumpCard = c.trumpCardLies ? SpareTrump(c.trump, used) : "";
  // An empty name would quietly lay a table without its trump card and change the answer under
  // test. A failed ASSERT returns from Lay alone; the calling test carries on with the failure
  // recorded.
  ASSERT_TRUE(!c.trumpCardLies || !trumpCard.empty());
  t.Setup(c.trump, c.comp, "", c.attack, c.defence, trumpCard,
          SpareCards(c.stock, used + " " + trumpCard));
  // The choices turn on exact stock sizes, such as 4 against 3 for the ace of trumps, so a stock
  // of another size would test a different rule.
  ASSERT_EQ(t.s.StockCount, c.stock);
}

// A table and the card the choice names on it ("-" for none).
struct ChoiceCase {
  const char* what;
  Table table;
  const char* expected;
};

// googletest finds this overload through the namespace of ChoiceCase, so it has to stay beside the
// type. A failing case is then shown by its description and not as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.what; }

class ChooseDefenceCase : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseDefenceCase, AnswersTheExpectedCard) {
  const ChoiceCase& c = GetParam();
  TestGame t;
  t.s.StyleGame = 5;
  Lay(t, c.table);
  // The text holds the cards in hand order, so comparing it afterwards catches a reordered hand as
  // well as a card that has left it.
  const std::string before = PileText(t.game, CompHand);
  EXPECT_EQ(Named(t, t.game.ChooseDefence(AttackRow, 0)), c.expected);
  EXPECT_EQ(PileText(t.game, CompHand), before) << "a choice moves no card";
}

// The order of preference is the lowest higher card of the suit, then the lowest trump, then
// taking. Against 8S the hand 10S 9S 6D gives 9S, and AD 7D 10C gives 7D. An ace as the sole trump
// is saved at stock 4 and spent at stock 3. In the Japanese kind the computer takes 8C although it
// holds 6D and 7D, while CanBeat allows the player a trump on a club; the choice is stricter than
// the rule.
INSTANTIATE_TEST_SUITE_P(
    Defence, ChooseDefenceCase,
    ::testing::Values(ChoiceCase{"lowest higher card of the suit",
                                 Table{Plain, 1, Diamonds, "10S 9S 6D", "8S", "", 10, true}, "9S"},
                      ChoiceCase{"no card of the suit: lowest trump",
                                 Table{Plain, 1, Diamonds, "AD 7D 10C", "8S", "", 10, true}, "7D"},
                      ChoiceCase{"higher card of the suit before a trump",
                                 Table{Plain, 1, Diamonds, "6D 9S", "8S", "", 10, true}, "9S"},
                      ChoiceCase{"only lower cards of the suit: trump",
                                 Table{Plain, 1, Diamonds, "JS 6D", "QS", "", 10, true}, "6D"},
                      ChoiceCase{"only trump the ace, stock 4: takes",
                                 Table{Plain, 1, Diamonds, "AD 10C", "8S", "", 4, true}, "-"},
                      ChoiceCase{"only trump the ace, stock 3: beats",
                                 Table{Plain, 1, Diamonds, "AD 10C", "8S", "", 3, true}, "AD"},
                      ChoiceCase{"only trump the ace, stock gone: beats",
                                 Table{Plain, 1, Diamonds, "AD 10C", "8S", "", 0, false}, "AD"},
                      ChoiceCase{"ace and a lower trump: the lower",
                                 Table{Plain, 1, Diamonds, "AD 7D", "8S", "", 20, true}, "7D"},
                      ChoiceCase{"trump led: lowest higher trump",
                                 Table{Plain, 1, Diamonds, "AD 10D 8D KS", "9D", "", 10, true},
                                 "10D"},
                      ChoiceCase{"trump led, no higher trump",
                                 Table{Plain, 1, Diamonds, "8D KS 10S", "9D", "", 10, true}, "-"},
                      ChoiceCase{"ace of trumps led",
                                 Table{Plain, 1, Diamonds, "KD QD", "AD", "", 10, true}, "-"},
                      ChoiceCase{"neither suit nor trump",
                                 Table{Plain, 1, Diamonds, "KC 10H", "8S", "", 10, true}, "-"},
                      ChoiceCase{"piled kind as plain",
                                 Table{Piled, 1, Hearts, "9H 8S", "10C", "", 0, false}, "9H"},
                      ChoiceCase{"Japanese: never a trump on a plain card",
                                 Table{Japanese, 1, Diamonds, "6D 7D", "8C", "", 10, true}, "-"},
                      ChoiceCase{"Japanese: within the suit",
                                 Table{Japanese, 1, Diamonds, "9C 6D", "8C", "", 10, true}, "9C"},
                      ChoiceCase{"Japanese: spade by a spade",
                                 Table{Japanese, 1, Diamonds, "JS 6D", "10S", "", 10, true}, "JS"},
                      ChoiceCase{"Japanese: trump by a higher trump",
                                 Table{Japanese, 1, Diamonds, "10D", "9D", "", 10, true}, "10D"}));

TEST(Defence, SkipsSlotsMarkedAbsent) {
  // The trial pass of a pile defence marks cards already promised as absent.
  TestGame t;
  t.s.StyleGame = 5;
  Lay(t, Table{Plain, 1, Diamonds, "10S 9S 7D 6D", "8S", "", 10, true});
  // Clearing the mark leaves the card in its slot, so the other slots keep their numbers. With 9S
  // passed over, 10S is the next card that beats 8S.
  ClearPresent(t.s.Piles[CompHand][t.SlotOf(CompHand, "9S")]);
  EXPECT_EQ(Named(t, t.game.ChooseDefence(AttackRow, 0)), "10S");
  ClearPresent(t.s.Piles[CompHand][t.SlotOf(CompHand, "10S")]);
  // Now both spades and the lowest trump are marked, which shows that the search for a trump
  // honours the mark too: 7D is given, not 6D.
  ClearPresent(t.s.Piles[CompHand][t.SlotOf(CompHand, "6D")]);
  EXPECT_EQ(Named(t, t.game.ChooseDefence(AttackRow, 0)), "7D");
}

TEST(Defence, ReverseKindAnswersBlindTwoTimesInThree) {
  // Hand order AH KC 9S 7D 6C; the honest answer to 8S is 9S (slot 2).
  int blind = 0, takes = 0;
  int seenSlot[5] = {};
  const int kSeconds = 600;
  for (int k = 0; k < kSeconds; ++k) {
    // A new game for each second keeps the draws and the hand of one round from affecting the
    // next.
    TestGame t;
    t.s.StyleGame = 5;
    Lay(t, Table{Reverse, 1, Hearts, "AH KC 9S 7D 6C", "8S", "", 10, true});
    // ChooseDefence reseeds from the clock, so the second has to be set before the call. Seeding
    // ref with the same second lets the test foretell the draws exactly.
    t.clock.seconds = 70000 + k;
    LcgRandom ref;
    ref.Seed(static_cast<uint32_t>(t.clock.seconds));
    // The first draw picks the manner: remainders 0 and 1 answer blind, 2 answers honestly.
    const bool isBlind = ref.Next() % 3 != 2;
    // The second draw is made for a blind answer alone. Its remainder 0 to 4, less one, gives -1
    // to 3: -1 takes, and slot 4 is out of reach. A draw of 13 gives 13 % 5 - 1 = 2, the same slot
    // as the honest answer, so slot 2 cannot tell the two manners apart.
    const int expected = isBlind ? ref.Next() % 5 - 1 : 2;
    const int got = t.game.ChooseDefence(AttackRow, 0);
    ASSERT_EQ(got, expected) << "second " << t.clock.seconds;
    blind += isBlind;
    if (got < 0)
      ++takes;
    else
      ++seenSlot[got];
  }
  // The share is taken over fixed seconds, so it comes out the same on each run. The margin of
  // 0.08 allows about 48 of the 600 answers either side of 400.
  EXPECT_NEAR(blind / double(kSeconds), 2.0 / 3, 0.08);
  EXPECT_GT(takes, 0);
  EXPECT_GT(seenSlot[0], 0);  // the ace of trumps, on a plain eight
  EXPECT_GT(seenSlot[3], 0);  // 7D, which does not beat 8S
  EXPECT_EQ(seenSlot[4], 0) << "the last card is never a blind answer";
}

// With no cards there is no slot to give, whichever manner the draw picks. Several seconds are
// tried so that the answer does not hang on a single seed.
TEST(Defence, ReverseKindWithAnEmptyHandTakes) {
  TestGame t;
  Lay(t, Table{Reverse, 1, Hearts, "", "8S", "", 10, true});
  for (int k = 0; k < 6; ++k) {
    t.clock.seconds = 100 + k;
    EXPECT_EQ(t.game.ChooseDefence(AttackRow, 0), -1);
  }
}

class ChooseThrowInCase : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseThrowInCase, AnswersTheExpectedCard) {
  const ChoiceCase& c = GetParam();
  TestGame t;
  Lay(t, c.table);
  // No table slot is passed, unlike ChooseDefence: a throw-in is judged against the whole table,
  // or in the road kind against the last cover.
  EXPECT_EQ(Named(t, t.game.ChooseThrowIn()), c.expected);
}

// Outside the road kind a card must share a rank with an attack or covering card. A plain card
// goes before a trump while trumps are held back: with 8H as the sole match the answer is none at
// stock 3 and 8H at stock 2. The road kind ignores ranks and wants the lowest card that beats the
// last cover: over JC the hand AH QC KC gives QC, and with covers JC 9D it is 9D that counts, so
// 10D is given.
INSTANTIATE_TEST_SUITE_P(
    Defence, ChooseThrowInCase,
    ::testing::Values(
        ChoiceCase{"simple form never throws in",
                   Table{Plain, 0, Hearts, "8S 8H", "8C", "10C", 10, true}, "-"},
        ChoiceCase{"plain card of a rank on the table",
                   Table{Plain, 1, Hearts, "8H 8S KC", "8C 8D", "JC QD", 10, true}, "8S"},
        ChoiceCase{"trump held back, stock 10",
                   Table{Plain, 1, Hearts, "8H KC", "8C 8D", "JC QD", 10, true}, "-"},
        ChoiceCase{"trump held back, stock 3",
                   Table{Plain, 1, Hearts, "8H KC", "8C 8D", "JC QD", 3, true}, "-"},
        ChoiceCase{"trump thrown in, stock 2",
                   Table{Plain, 1, Hearts, "8H KC", "8C 8D", "JC QD", 2, true}, "8H"},
        ChoiceCase{"trump thrown in, trump card drawn",
                   Table{Plain, 1, Hearts, "8H KC", "8C 8D", "JC QD", 0, false}, "8H"},
        ChoiceCase{"lowest rank first, trump or not",
                   Table{Plain, 1, Hearts, "7H QS", "7C", "QC", 0, false}, "7H"},
        ChoiceCase{"rank of a covering card",
                   Table{Plain, 1, Hearts, "QS 9D", "8C", "QC", 10, true}, "QS"},
        ChoiceCase{"nothing of a rank on the table",
                   Table{Plain, 1, Hearts, "KS 9D", "8C", "QC", 10, true}, "-"},
        ChoiceCase{"transfer form as throw-up",
                   Table{Plain, 2, Hearts, "8H 8S KC", "8C 8D", "JC QD", 10, true}, "8S"},
        ChoiceCase{"Japanese kind as plain",
                   Table{Japanese, 1, Hearts, "8S KC", "8C", "JC", 10, true}, "8S"},
        ChoiceCase{"road: lowest card over the last cover",
                   Table{Road, 1, Hearts, "AH QC KC 9C 8D", "8C", "JC", 0, false}, "QC"},
        ChoiceCase{"road: a trump on a plain cover",
                   Table{Road, 1, Hearts, "AH 9C 8D", "8C", "JC", 0, false}, "AH"},
        ChoiceCase{"road: a rank on the table is not enough",
                   Table{Road, 1, Hearts, "8S 8D JS", "8C", "JC", 0, false}, "-"},
        ChoiceCase{"road: a trump cover needs a higher trump",
                   Table{Road, 1, Hearts, "AC JH 9H", "8H", "10H", 0, false}, "JH"},
        ChoiceCase{"road: the last of several covers",
                   Table{Road, 1, Hearts, "AS 10D 9D", "8C 10C", "JC 9D", 0, false}, "10D"}));

// Unlike ChooseDefence, ChooseThrowIn goes on with the running generator. With the clock fixed, a
// reseed would give the same draw in each round and the comparison with ref would break.
TEST(Defence, ReverseKindThrowsInOneTimeInThreeWithoutReseeding) {
  int thrown = 0;
  const int kDraws = 600;
  for (int k = 0; k < kDraws; ++k) {
    TestGame t;
    Lay(t, Table{Reverse, 1, Hearts, "8H 8S KC", "8C 8D", "JC QD", 10, true});
    t.random.Seed(900 + k);  // the clock stays put: only a reseed would repeat draws
    LcgRandom ref;
    ref.Seed(900 + k);
    // One draw decides: remainder 1 throws in the card the plain kind would choose, here 8S, and
    // remainders 0 and 2 decline.
    const bool gives = ref.Next() % 3 == 1;
    ASSERT_EQ(Named(t, t.game.ChooseThrowIn()), gives ? "8S" : "-") << k;
    thrown += gives;
  }
  EXPECT_NEAR(thrown / double(kDraws), 1.0 / 3, 0.08);
}

struct TransferCase {
  const char* comp;
  bool trumpCardLies;
  const char* expected;
};

class ChooseTransferCase : public ::testing::TestWithParam<TransferCase> {};

TEST_P(ChooseTransferCase, AnswersACardOfTheLedRank) {
  TestGame t;
  Table table;
  table.form = 2;
  table.comp = GetParam().comp;
  table.attack = "8C";
  table.trumpCardLies = GetParam().trumpCardLies;
  // Stock and trump card change together, so a case needs one flag to say whether the stock is
  // still there or gone.
  table.stock = GetParam().trumpCardLies ? 10 : 0;
  Lay(t, table);
  EXPECT_EQ(Named(t, t.game.ChooseTransfer()), GetParam().expected);
}

// The computer transfers with a plain card of the led rank at any time, but keeps the trump of
// that rank until the trump card is drawn: 8H KC gives none before and 8H after. Of 8S and 8D the
// answer is 8D.
INSTANTIATE_TEST_SUITE_P(Defence, ChooseTransferCase,
                         ::testing::Values(TransferCase{"8H 8S KC", true, "8S"},
                                           TransferCase{"8H KC", true, "-"},
                                           TransferCase{"8H KC", false, "8H"},
                                           TransferCase{"9S 8S 8D", true, "8D"},
                                           TransferCase{"9S 7D", false, "-"}));

// Shared by the throw-in and the beating tests, whose cases fill it by position; card is the
// player's whole hand.
struct PlayerCardCase {
  const char* what;
  Kind kind;
  int form, trump;
  const char* attack;
  const char* defence;
  const char* card;
  // Index of the attack card that CanBeat measures against. The throw-in cases leave it at 0, even
  // with two attack cards on the table.
  int tablePos;
  bool expected;
};

void PrintTo(const PlayerCardCase& c, std::ostream* os) { *os << c.what; }

class CanThrowInCase : public ::testing::TestWithParam<PlayerCardCase> {};

// The player holds the one card of the case, in slot 0.
void LayPlayerCard(TestGame& t, const PlayerCardCase& c) {
  t.s.VidGame = c.kind;
  t.s.FormGame = static_cast<Variant>(c.form);
  // The computer's hand is left empty, since these tests ask about the legality of the player's
  // card and not about a choice by the computer.
  t.Setup(c.trump, "", c.card, c.attack, c.defence);
  t.s.TablePos = c.tablePos;
}

TEST_P(CanThrowInCase, FollowsTheKind) {
  TestGame t;
  LayPlayerCard(t, GetParam());
  EXPECT_EQ(t.game.CanThrowIn(0), GetParam().expected);
}

// The simple form counts attack ranks alone, so against 10C covered by JC the player may add 10S
// but not JS; the other two forms accept both. This is wider than ChooseThrowIn, which gives
// nothing in the simple form. In the road kind the card must beat the last cover, so with nothing
// covered even the ace of trumps is refused.
INSTANTIATE_TEST_SUITE_P(
    Defence, CanThrowInCase,
    ::testing::Values(
        PlayerCardCase{"rank of an attack card", Plain, 0, Hearts, "10C", "JC", "10S", 0, true},
        PlayerCardCase{"simple form: not a covering rank", Plain, 0, Hearts, "10C", "JC", "JS", 0,
                       false},
        PlayerCardCase{"throw-up form: a covering rank", Plain, 1, Hearts, "10C", "JC", "JS", 0,
                       true},
        PlayerCardCase{"transfer form: a covering rank", Plain, 2, Hearts, "10C", "JC", "JS", 0,
                       true},
        PlayerCardCase{"rank not on the table", Plain, 1, Hearts, "10C", "JC", "9S", 0, false},
        PlayerCardCase{"open attack card's rank", Plain, 1, Hearts, "10C 9D", "JC", "9S", 0, true},
        PlayerCardCase{"road: higher of the cover's suit", Road, 1, Hearts, "8C", "JC", "QC", 0,
                       true},
        PlayerCardCase{"road: trump on a plain cover", Road, 1, Hearts, "8C", "JC", "7H", 0, true},
        PlayerCardCase{"road: rank on the table only", Road, 1, Hearts, "8C", "JC", "8S", 0, false},
        PlayerCardCase{"road: lower of the cover's suit", Road, 1, Hearts, "8C", "JC", "10C", 0,
                       false},
        PlayerCardCase{"road: plain card on a trump cover", Road, 1, Hearts, "8H", "10H", "QC", 0,
                       false},
        PlayerCardCase{"road: higher trump on a trump cover", Road, 1, Hearts, "8H", "10H", "JH", 0,
                       true},
        PlayerCardCase{"road: nothing covered yet", Road, 1, Hearts, "8C", "", "AH", 0, false}));

class CanBeatCase : public ::testing::TestWithParam<PlayerCardCase> {};

TEST_P(CanBeatCase, FollowsTheKind) {
  TestGame t;
  LayPlayerCard(t, GetParam());
  EXPECT_EQ(t.game.CanBeat(0), GetParam().expected);
}

// The two cases at table position 1 show that the position decides: 9C beats 8C lying there, but
// fails against 10S even though 8C lies before it. In the Japanese kind with diamonds as trumps, a
// spade yields to a higher spade alone, so 6D fails on 10S, while the same 6D beats 10C.
INSTANTIATE_TEST_SUITE_P(
    Defence, CanBeatCase,
    ::testing::Values(
        PlayerCardCase{"higher of the suit", Plain, 1, Hearts, "10S", "", "JS", 0, true},
        PlayerCardCase{"lower of the suit", Plain, 1, Hearts, "10S", "", "9S", 0, false},
        PlayerCardCase{"trump on a plain card", Plain, 1, Hearts, "10S", "", "6H", 0, true},
        PlayerCardCase{"other plain suit", Plain, 1, Hearts, "10S", "", "AD", 0, false},
        PlayerCardCase{"higher trump on a trump", Plain, 1, Hearts, "10H", "", "JH", 0, true},
        PlayerCardCase{"lower trump on a trump", Plain, 1, Hearts, "10H", "", "9H", 0, false},
        PlayerCardCase{"plain ace on a trump", Plain, 1, Hearts, "10H", "", "AS", 0, false},
        PlayerCardCase{"the card at the table position", Plain, 1, Hearts, "10S 8C", "JS", "9C", 1,
                       true},
        PlayerCardCase{"not the card before it", Plain, 1, Hearts, "8C 10S", "JC", "9C", 1, false},
        PlayerCardCase{"Japanese: trump on a spade", Japanese, 1, Diamonds, "10S", "", "6D", 0,
                       false},
        PlayerCardCase{"Japanese: spade on a spade", Japanese, 1, Diamonds, "10S", "", "JS", 0,
                       true},
        PlayerCardCase{"Japanese: trump on a club", Japanese, 1, Diamonds, "10C", "", "6D", 0,
                       true},
        PlayerCardCase{"Japanese: trump on a trump", Japanese, 1, Diamonds, "8D", "", "9D", 0,
                       true}));

}  // namespace
}  // namespace tarvik::testing
