// The lead once the stock is gone: the position table, the switch by style
// and level, the fallback, and the human's hand order around the analysis.
#include <gtest/gtest.h>

#include "Fixture.h"

namespace tarvik::testing {
namespace {

// Hearts are trumps in every case. Hands are written in any order; the
// comments give the computer's hand order C0 C1 ... where it matters.
struct EndCase {
  // The letter stands for a pair of hand sizes and the number for a rule within it. C0, C1 and so
  // on are the computer's cards and P0, P1 the human's, both with trumps first and higher cards
  // before lower ones.
  const char* what;  // position and rule, e.g. "E13 second half"
  const char* comp;
  const char* human;
  // A card name is compared with the whole text of the attack row, so a second card led by mistake
  // would fail the case too.
  const char* expected;  // the card led; "random": RandomCard this second
  // The last cases use 0 for the child, 1 the simpleton, 2 the enthusiast, 3 the aggressor and 4
  // the sharper. The default 5 reaches the positions from A to Q at level 0, which lets the rule
  // cases leave out style and level.
  int style = 5;
  // A higher level opens further positions to the same style. The child has none at level 0, uses
  // A at level 1 and reaches Q at level 2; the enthusiast has E but not F at level 0 and gains G
  // at level 2.
  int level = 0;
  // Form matters to some rules: E12 leads 7H in the throw-up form, but the same hands in the
  // transfer form lead 6S. To set it, a case has to spell out style and level first.
  int form = 1;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.what; }

// In the case names a trump "tops" when it is higher than the human's trump P0, as 9H over 8H, and
// is "sole" when the human has no trump, as 9H against 8C; "over" covers both. A plain card is
// "bare" when the human holds nothing of its suit, as 8D against 9C 6C. The starred form also asks
// that the computer hold no trumps.
class EndgameCase : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndgameCase, LeadsTheExpectedCard) {
  const EndCase& c = GetParam();
  TestGame t;
  t.s.StyleGame = c.style;
  t.s.Level = c.level;
  t.s.FormGame = static_cast<Variant>(c.form);
  // Just the two hands are laid: no table cards, no trump card and no stock, which is the state in
  // which EndgameLead is used.
  t.Setup(Hearts, c.comp, c.human);
  // Taken after Setup has filled the hand and before the lead shortens it; both the random pick
  // and the final count need the full size.
  const int count = t.s.CompCount;

  std::string expected = c.expected;
  // The random card has to be worked out before EndgameLead runs, because the lead takes a card
  // out of the hand and the slots would no longer match.
  if (expected == "random") {
    LcgRandom ref;
    ref.Seed(static_cast<uint32_t>(t.clock.seconds));
    // Mirrors the random lead: seed with the clock's second, draw once and take the remainder by
    // hand size. With two cards a draw of 7 gives slot 1, the second card.
    expected = Name(t.s.Piles[CompHand][ref.Next() % count]);
  }
  t.game.EndgameLead();

  EXPECT_EQ(PileText(t.game, AttackRow), expected);
  // Together with the two checks below, this shows that one card went from hand to table and was
  // animated once, so a fallback does not play again after a rule has played.
  EXPECT_EQ(t.s.CompCount, count - 1);
  EXPECT_EQ(t.s.AttackCount, 1);
  EXPECT_EQ(t.pres.Count("AnimateCompCard"), 1);
}

// The hand sizes pick the position first, and its rules are then tried on the cards. Where no rule
// holds, style 5 leads its lowest plain card, as 8C from 9H 8C. Sizes without a position, such as
// 3 against 2, go straight to the fallback. The fallback depends on the style: the child and the
// simpleton lead at random, the enthusiast leads 7C from QH 9H 8H 7C, and the aggressor leads AC,
// not 7S, from AH 9H AC 7S.
INSTANTIATE_TEST_SUITE_P(
    Endgame, EndgameCase,
    ::testing::Values(
        // A: 2 against 2
        EndCase{"A1 C1 over", "AH 7H", "9C 8S", "7H"},
        EndCase{"A2 C0 over, C1 no trump", "QH 7C", "10H 9S", "QH"},
        EndCase{"A3 C1 bare", "KS 8D", "9C 6C", "8D"},
        EndCase{"A4 C0 bare", "KS 8C", "9C 6C", "KS"},
        EndCase{"A5 P0 of C0's suit and lower", "KS 8D", "9S 7D", "KS"},
        EndCase{"A6 P0 of C1's suit and lower", "KS 10D", "9D 7S", "10D"},
        EndCase{"A7 a pair with a trump", "9H 9C", "10H 8C", "9H"},
        EndCase{"A no rule", "9H 8C", "10H 8D", "8C"},
        // B: 2 against 4
        EndCase{"B1 C1 tops", "AH 9H", "8H KC 9C 6C", "9H"},
        EndCase{"B2 C0 tops: the lower card", "AH 7C", "10H KC 9C 6C", "7C"},
        EndCase{"B3 C1 bare*", "KS 8D", "KC 9C 7S 6C", "8D"},
        EndCase{"B4 C0 bare*", "KS 8D", "KC 9D 7C 6C", "KS"},
        EndCase{"B bare* needs a computer without trumps", "KH 7C", "QC 9S 8D 7D", "7C"},
        // C: 2 against 5 or more
        EndCase{"C1 C1 tops", "AH 9H", "8H KC 7C 6C 6D", "9H"},
        EndCase{"C2 C0 tops", "AH 9C", "10H KC 7C 6C 6D", "AH"},
        EndCase{"C no rule", "KD 8S", "KC 9C 8C 7C 6C", "8S"},
        // D: 3 against 1
        EndCase{"D1 C2 tops", "AH KH 9H", "8H", "9H"},
        EndCase{"D2 C1 tops", "AH 10H 7C", "9H", "10H"},
        EndCase{"D3 C2 sole", "AH KH 9H", "8C", "9H"},
        EndCase{"D4 C1 sole", "AH 10H 7C", "9C", "10H"},
        EndCase{"D5 C0 tops", "AH 9C 7C", "QH", "AH"},
        EndCase{"D6 only trump, C2 off P0's suit", "6H 9C 7S", "KC", "7S"},
        EndCase{"D7 only trump, C1 off P0's suit", "6H 9S 7C", "KC", "9S"},
        EndCase{"D8 C2 bare", "9C 8S 7D", "KC", "7D"},
        EndCase{"D9 C1 bare", "9C 8D 7C", "KC", "8D"},
        EndCase{"D10 a trump is never bare", "6H 9C 7C", "KC", "7C"},
        EndCase{"D12 C1 over P0 in its suit", "QC 9C 7C", "8C", "9C"},
        EndCase{"D13 C0 over P0 in its suit", "QC 7C 6C", "8C", "QC"},
        EndCase{"D no rule", "8C 7C 6C", "9C", "6C"},
        // E: 3 against 3 or more
        EndCase{"E1 three of a rank", "9C 9S 9D", "KC QC JC", "9C"},
        EndCase{"E2 C2 tops", "AH KH 8H", "7H 6C 6S", "8H"},
        EndCase{"E3 C1 tops, C1 = C2", "AH 9H 9C", "7H QC QS", "9C"},
        EndCase{"E4 C1 tops", "AH 9H 8C", "7H QC QS", "9H"},
        EndCase{"E5 C0 tops, C0 = C1", "9H 9C 7S", "7H KC KD", "9C"},
        EndCase{"E6 C0 tops, C0 = C2", "9H KC 9S", "7H QC QD", "9S"},
        EndCase{"E7 C0 tops, C1 = C2", "9H KC KS", "7H QC QD", "9H"},
        EndCase{"E8 C2 sole", "AH KH 9H", "KC QC JC", "9H"},
        EndCase{"E9 two trumps, human none", "AH KH 9C", "QC 8S 7D", "KH"},
        EndCase{"E10 P1 a trump under C1", "AH 8H 9C", "KH 7H 6C", "8H"},
        EndCase{"E11 P0 a trump over C0", "QH 8H 9C", "KH 6C 6S", "QH"},
        EndCase{"E12", "7H KC 6S", "KH QS 10D", "7H"},
        EndCase{"E12 not in the transfer form", "7H KC 6S", "KH QS 10D", "6S", 5, 0, 2},
        EndCase{"E13 first half", "7H KC 6S", "KH AS 10D", "7H", 5, 0, 0},
        EndCase{"E13 second half", "7H KC 6D", "KH AS 10D", "7H"},
        EndCase{"E13 fails", "7H KC 6D", "KH AS AD", "6D"},
        // F: 4 against 2
        EndCase{"F1 C3 tops", "AH KH QH 7H", "6H 8C", "7H"},
        EndCase{"F2 C2 tops", "AH KH 8H 7C", "6H 8C", "8H"},
        EndCase{"F3 C1 tops", "AH 8H 10C 7C", "7H 9S", "8H"},
        EndCase{"F4 C3 sole", "AH KH QH 7H", "8C 7C", "7H"},
        EndCase{"F5 C2 sole", "AH KH 8H 7C", "8C 7S", "8H"},
        EndCase{"F6 P0 between C1 and C0, C0 = C3", "AH 7H 6H AC", "10H 8C", "AC"},
        EndCase{"F7 P0 between C1 and C0", "AH 7H 6H KC", "10H 8C", "AH"},
        EndCase{"F8 C1 sole", "AH 7H 9C 8C", "KC 6S", "7H"},
        EndCase{"F9 trump over a triple, human none", "AH 9C 9S 9D", "KC 6S", "AH"},
        EndCase{"F10 C0 tops over a triple", "AH 9C 9S 9D", "KH 6S", "AH"},
        EndCase{"F11 C0 tops, two pairs", "9H 9C 7S 7D", "6H KS", "9C"},
        EndCase{"F12 C0 = C3, C1 = C2", "9H KC KS 9D", "QC 6S", "9D"},
        EndCase{"F13 only trump, human none", "9H KC QS 8D", "7C 6S", "9H"},
        EndCase{"F16 C2 bare*", "KC QS 9D 8D", "7C 6S", "9D"},
        EndCase{"F18 triple", "7H KC KS KD", "AH 6C", "KD"},
        EndCase{"F no rule", "7H KC QS 9D", "AH 6C", "9D"},
        // G: 4 against 4
        EndCase{"G1 C3 sole", "AH KH QH 7H", "KC QC JC 10C", "7H"},
        EndCase{"G3 C2 tops", "AH KH 8H 7C", "6H 6C 6S 6D", "8H"},
        EndCase{"G4 P0 over C0", "QH 9H 8H 7C", "KH 6C 6S 6D", "QH"},
        EndCase{"G5 C1 tops, C1 = C2", "AH 9H 9C 7S", "6H KC KS KD", "9H"},
        EndCase{"G5 C1 tops, C1 = C3", "AH 9H KC 9S", "6H QC QS QD", "9H"},
        EndCase{"G6", "AH 9H 8C 8S", "KH 7H 6C 6S", "AH"},
        EndCase{"G7 triple", "7H KC KS KD", "AH 6C 6S 6D", "KD"},
        EndCase{"G8 C3 bare*", "KC QS 9D 8D", "7C 6S 6C 7S", "8D"},
        EndCase{"G no rule", "7H KC QS 9D", "AH 6C 6S 6D", "9D"},
        // H: 4 against 6
        EndCase{"H1 C3 tops", "AH KH QH 7H", "6H KC QC JC 10C 9C", "7H"},
        EndCase{"H5 C1 tops, C0 = C2", "AH 9H AC 7S", "6H KC QC JC 10C 9C", "9H"},
        EndCase{"H6 C1 tops, C1 = C2", "AH 9H 9C 7S", "6H KC QC JC 10C 9C", "9C"},
        EndCase{"H7 C1 tops, C1 = C3", "AH 9H KC 9S", "6H KC QC JC 10C 9C", "9S"},
        EndCase{"H8 triple", "7H KC KS KD", "AH 6C 6S 6D 7C 7S", "KD"},
        EndCase{"H9 C3 bare*", "KC QS 9D 8D", "AC AS KS 7C 6C 6S", "8D"},
        // I: 4 against 7 or more
        EndCase{"I1", "AH 9H AC 7S", "6H KC QC JC 10C 9C 8C", "9H"},
        EndCase{"I2", "AH 9H 9C 7S", "6H KC QC JC 10C 9C 8C", "9C"},
        EndCase{"I3", "AH 9H KC 9S", "6H KC QC JC 10C 9C 8C", "9S"},
        EndCase{"I4 triple", "7H KC KS KD", "AH 6C 6S 6D 7C 7S 7D", "KD"},
        EndCase{"I no rule", "7H KC QS 9D", "AH 6C 6S 6D 7C 7S 7D", "9D"},
        // J: 5 against 1
        EndCase{"J1 C3 over", "AH KH QH 10H 7C", "9H", "10H"},
        EndCase{"J2 C2 over", "AH KH QH 7C 6C", "KC", "QH"},
        EndCase{"J4 C4 bare", "AC KS QD 9C 7D", "6S", "7D"},
        EndCase{"J5 C3 bare", "AC KS QD 9D 7C", "6C", "9D"},
        EndCase{"J no rule", "AC KS QD 9C 7S", "9H", "7S"},
        // K: 5 against 3
        EndCase{"K1 C4 over", "AH KH QH JH 7H", "6H 6C 6S", "7H"},
        EndCase{"K2 C3 over", "AH KH QH 8H 7C", "6H 6S 6D", "8H"},
        EndCase{"K3 C2 sole, C2 = C3", "AH KH 9H 9C 7S", "KC QS 8D", "9C"},
        EndCase{"K4 C2 sole, C2 = C4", "AH KH 9H JC 9S", "KC QS 8D", "9S"},
        EndCase{"K5 C2 tops, C2 = C3", "AH KH 9H 9C 7S", "6H QS 8D", "9C"},
        EndCase{"K6 C2 tops, C2 = C4", "AH KH 9H JC 9S", "6H QS 8D", "9S"},
        EndCase{"K7 triple", "7H KC KS KD 6S", "AH 6C 7S", "KD"},
        // L: 5 against 5 or more
        EndCase{"L1 triple", "7H KC KS KD 6S", "AH 6C 7S 7C 8D", "KD"},
        EndCase{"L no triple", "7H KC KS QD 6S", "AH 6C 7S 7C 8D", "6S"},
        // M: 6 against 2
        EndCase{"M1 C5 bare", "AC KS QD 9C 8S 7D", "6C 6S", "7D"},
        EndCase{"M7 C1 tops", "AH 9H KC QS JD 10C", "7H 6C", "9H"},
        EndCase{"M8 triple", "7H KC KS KD QC 6S", "AH 6C", "KD"},
        // N, O: 6 against 4, 6 against 6 or more
        EndCase{"N1 triple", "7H KC KS KD QC 6S", "AH 6C 7S 8D", "KD"},
        EndCase{"O1 triple", "7H KC KS KD QC 6S", "AH 6C 7S 8D 8C 9S", "KD"},
        // P: 7 or more against 1
        EndCase{"P1 P0 between C4 and C3", "AH KH QH JH 9H 7C 6C", "10H", "JH"},
        EndCase{"P2 P0 between C3 and C2", "AH KH 10H 8H 7C 6C 6S", "9H", "10H"},
        EndCase{"P no rule", "AH KH 10H 8H 7C 6C 6S", "6D", "6S"},
        // Q: 7 or more against 3 or more
        EndCase{"Q1 triple", "7H KC KS KD QC 6S 6D", "AH 6C 7S", "KD"},
        // Hand sizes without a position
        EndCase{"3 against 2", "AH KC 7D", "KH 6C", "7D"},
        EndCase{"5 against 2", "AH KC QS JD 7D", "KH 6C", "7D"},
        // Who may use which position
        EndCase{"child, level 0: no position", "QH 7C", "10H 9S", "random", 0, 0},
        EndCase{"child, level 1: A", "QH 7C", "10H 9S", "QH", 0, 1},
        EndCase{"simpleton, level 1: F", "AH 9C 9S 9D", "KC 6S", "AH", 1, 1},
        EndCase{"simpleton, level 1: no G", "QH 9H 8H 7C", "KH 6C 6S 6D", "random", 1, 1},
        EndCase{"enthusiast, level 0: E", "AH KH 9C", "QC 8S 7D", "KH", 2, 0},
        EndCase{"enthusiast, level 0: no F", "AH 9C 9S 9D", "KC 6S", "9D", 2, 0},
        EndCase{"enthusiast, level 1: no G", "QH 9H 8H 7C", "KH 6C 6S 6D", "7C", 2, 1},
        EndCase{"enthusiast, level 2: G", "QH 9H 8H 7C", "KH 6C 6S 6D", "QH", 2, 2},
        EndCase{"aggressor, level 0: G", "QH 9H 8H 7C", "KH 6C 6S 6D", "QH", 3, 0},
        EndCase{"aggressor, level 0: no H", "AH 9H AC 7S", "6H KC QC JC 10C 9C", "AC", 3, 0},
        EndCase{"aggressor, level 2: H", "AH 9H AC 7S", "6H KC QC JC 10C 9C", "9H", 3, 2},
        EndCase{"sharper, level 0: Q", "7H KC KS KD QC 6S 6D", "AH 6C 7S", "KD", 4, 0},
        EndCase{"child, level 2: Q", "7H KC KS KD QC 6S 6D", "AH 6C 7S", "KD", 0, 2}));

// The human's own order would put a plain card first; the analysis must
// still see his king of trumps as P0, and he gets his order back.
class EndgameHandOrder : public ::testing::TestWithParam<std::pair<int, int>> {};

// Were 9S taken for P0, the human would seem to have no trump and QH would be led as in A2. The
// lead of 7C therefore shows that KH was seen first, whatever order the human has chosen.
TEST_P(EndgameHandOrder, AnalysesInTrumpsFirstOrderAndRestoresTheHumans) {
  TestGame t;
  // Both order settings go in before Setup, so the hand text saved below is taken with the human's
  // own order in force.
  t.s.TrumpLeftOrRight = GetParam().first;
  t.s.TrumpSuitOrOld = GetParam().second;
  t.Setup(Hearts, "QH 7C", "KH 9S");
  const std::string humanOrder = PileText(t.game, PlayerHand);

  t.game.EndgameLead();
  // A: QH is neither sole nor tops against KH and no rule holds: the lowest plain card.
  EXPECT_EQ(PileText(t.game, AttackRow), "7C");
  // The settings are checked as well as the cards: a hand put back in order under changed settings
  // would be rearranged at the next sort.
  EXPECT_EQ(t.s.TrumpLeftOrRight, GetParam().first);
  EXPECT_EQ(t.s.TrumpSuitOrOld, GetParam().second);
  EXPECT_EQ(PileText(t.game, PlayerHand), humanOrder);
}

// These are the four combinations of two settings that are 0 or 1, so both the orders that differ
// from the analysis and the one that may match it are covered.
INSTANTIATE_TEST_SUITE_P(Endgame, EndgameHandOrder,
                         ::testing::Values(std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0},
                                           std::pair{1, 1}));

TEST(Endgame, EmptyHandPlaysNothing) {
  TestGame t;
  // The child can lead at random, where the slot is a draw modulo the hand size. A remainder by
  // zero is undefined, so an empty hand has to be turned away before any draw.
  t.s.StyleGame = 0;
  t.Setup(Hearts, "", "KH 9S");
  t.game.EndgameLead();
  EXPECT_EQ(t.s.AttackCount, 0);
  // The human's hand must come through unchanged on this early way out too, where no card is led.
  EXPECT_EQ(PileText(t.game, PlayerHand), "KH 9S");
}

}  // namespace
}  // namespace tarvik::testing
