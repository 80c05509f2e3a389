// The Czech kind: the human's cards, the suit call, the special cards, the
// computer's cards, the move button and the points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "Fixture.h"

namespace tarvik::testing {
namespace {

// The tests lay out a small known table, make one call into the game as a player's action would,
// and compare the piles, the counters and the calls recorded by the fake presenter. The computer's
// answer has already been played when that call returns, so an expectation often covers both
// sides' moves. Lay comes first in the hand-built cases, because it records the card total that
// ExpectCardsKept later compares against and clears the recorded calls. Later groups cover the
// suit call, the move button, the opening of a deal and the points.
constexpr Variant kSimple = Variant::CzechSimple, kVersion1 = Variant::CzechVersion1,
                  kVersion2 = Variant::CzechVersion2, kVersion3 = Variant::CzechVersion3,
                  kEnglish = Variant::CzechEnglish, kPharaoh = Variant::CzechPharaoh,
                  kPentagon = Variant::CzechPentagon;

// A test that wants the computer to move sets Mover itself, before or after Lay, which does not
// assign it. Stock cards are drawn in the order they are written, so "8H JC" gives 8H first.
struct CzechTable : TestGame {
  int total = 0;

  explicit CzechTable(Variant form) {
    s.VidGame = Czech;
    s.FormGame = form;
    s.Mover = Side::Player;
    game.UndoPoints = false;
  }
  // `pile` is the played pile from the bottom up; the suit in force is that
  // of its top card.
  void Lay(const std::string& comp, const std::string& player, const std::string& pile,
           const std::string& stock = "") {
    // An empty pile has no top card to take a suit from, so clubs stand in. A test with an empty
    // pile therefore still has a suit in force, but it must not restrict the first card.
    const auto laid = Cards(pile);
    Setup(laid.empty() ? Clubs : laid.back().Suit, comp, player, pile, "", "", stock);
    // TablePos is the index of the top card, not a count: three cards give 2. An empty pile also
    // gives 0, so AttackCount has to be checked before TablePos is used, as Top does.
    s.TablePos = s.AttackCount > 0 ? s.AttackCount - 1 : 0;
    total = CountAllCards(game);
    // Clearing last drops whatever the setup recorded, so a test can expect no calls at all after
    // an ignored action.
    pres.Clear();
  }
  std::string Top() const {
    return s.AttackCount ? Name(s.Piles[AttackRow][s.TablePos]) : std::string();
  }
  void Play(const std::string& card) {
    const int slot = SlotOf(PlayerHand, card);
    // A failed ASSERT leaves only this helper, not the test that called it. The guard keeps slot
    // -1 from reaching the game, but the test's later expectations still run and may fail as a
    // consequence.
    ASSERT_GE(slot, 0) << card << " is not in the player's hand";
    game.CzechPlayerCard(slot);
  }
  void Button(int code) {
    // The member function hides the enum of the same name inside this struct, hence the qualified
    // name. Code 3 takes a card and 4 passes, the same numbers that appear as the second value of
    // a prompt.
    s.ButtonCode = static_cast<tarvik::Button>(code);
    game.CzechComputerTurn();
  }
  std::pair<int, int> LastPrompt() const {
    // The pair -1, -1 stands for no prompt since the last Clear, so a comparison with a real
    // prompt fails instead of reading an empty list.
    return pres.prompts.empty() ? std::pair<int, int>{-1, -1} : pres.prompts.back();
  }
  // The calls that show the order of play: cards, pauses, prompts.
  std::vector<std::string> Flow() const {
    std::vector<std::string> out;
    // Calls are kept in their recorded order, and rfind with position 0 tests for a prefix. Calls
    // of other kinds, such as SetMoveButtonVisible, are dropped; a test of their order has to
    // search pres.calls itself.
    for (const std::string& c : pres.calls)
      if (c.rfind("Pause", 0) == 0 || c.rfind("Animate", 0) == 0 || c.rfind("ShowPrompt", 0) == 0)
        out.push_back(c);
    return out;
  }
  void ExpectCardsKept() const {
    EXPECT_EQ(CountAllCards(game), total);
    EXPECT_EQ(CheckCardInvariant(game, total), "");
  }
};

// --- The human's card against the pile

struct LegalCase {
  const char* what;
  Variant form;
  const char* pile;
  const char* card;
  bool accepted;
};

class HumanCard : public ::testing::TestWithParam<LegalCase> {};

// An accepted card is looked up in the whole played pile and not at its top, because the computer
// may already have covered it. A refused card must leave hand, pile and presenter untouched; even
// a prompt would fail the case.
TEST_P(HumanCard, IsAcceptedOnlyWhenItFits) {
  const LegalCase& c = GetParam();
  CzechTable t(c.form);
  t.Lay("KC 8C", std::string(c.card) + " 10D", c.pile, "8S 9S 10C 7C");
  t.Play(c.card);
  if (c.accepted) {
    EXPECT_EQ(t.SlotOf(PlayerHand, c.card), -1);
    EXPECT_GE(t.SlotOf(AttackRow, c.card), 0);
  } else {
    EXPECT_EQ(t.s.PlayerCount, 2);
    EXPECT_EQ(PileText(t.game, AttackRow), c.pile);
    EXPECT_TRUE(t.pres.calls.empty());
  }
  t.ExpectCardsKept();
}

INSTANTIATE_TEST_SUITE_P(
    Czech, HumanCard,
    ::testing::Values(LegalCase{"suit in force", kVersion1, "9H", "KH", true},
                      LegalCase{"rank of the top card", kVersion1, "9H", "9C", true},
                      LegalCase{"queen is wild", kVersion1, "9H", "QS", true},
                      LegalCase{"jack is plain in version 1", kVersion1, "9H", "JS", false},
                      LegalCase{"neither suit nor rank", kVersion1, "9H", "7D", false},
                      LegalCase{"simple: rank of the top card", kSimple, "10S", "10H", true},
                      LegalCase{"version 3: jack is wild", kVersion3, "9H", "JS", true},
                      LegalCase{"version 3: queen is plain", kVersion3, "9H", "QS", false},
                      LegalCase{"pentagon: any six", kPentagon, "9H", "6C", true},
                      LegalCase{"pentagon: no rank match", kPentagon, "9H", "9C", false},
                      LegalCase{"pentagon: queen", kPentagon, "9H", "QS", true},
                      LegalCase{"pentagon: suit in force", kPentagon, "9H", "KH", true},
                      LegalCase{"empty pile takes anything", kVersion1, "", "7D", true}),
    [](const auto& info) {
      std::string n = info.param.what;
      // Test names may hold only letters, digits and underscores, so spaces and colons are
      // replaced: "pentagon: queen" becomes "pentagon__queen". Two descriptions that differ only
      // in punctuation would collide.
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// KH fits the hearts in force, so the mover is the only reason for the refusal.
TEST(Czech, CardIsIgnoredWhenItIsNotTheHumansTurn) {
  CzechTable t(kVersion1);
  t.Lay("10S 8C", "KH 10D", "9H", "8S");
  t.s.Mover = Side::Computer;
  t.Play("KH");
  EXPECT_EQ(t.s.PlayerCount, 2);
  EXPECT_EQ(t.Top(), "9H");
}

// --- Special cards of the human

struct EffectCase {
  const char* what;
  Variant form;
  const char* card;
  int compDraws;  // -1: no effect, the computer answers
};

class HumanSpecialCard : public ::testing::TestWithParam<EffectCase> {};

// Each card tried is a heart and the computer holds KH, so it could always answer by suit. KH
// staying in its hand therefore shows that the turn was lost, not that nothing fitted.
TEST_P(HumanSpecialCard, MakesTheComputerDrawAndLoseItsTurn) {
  const EffectCase& c = GetParam();
  CzechTable t(c.form);
  t.Lay("KH 10S", std::string(c.card) + " 10D JD", "9H", "8S 9S 10C 7C");
  t.Play(c.card);
  EXPECT_EQ(t.s.Mover, Side::Player);
  EXPECT_EQ(t.s.PlayerCount, 2);
  // Zero and -1 differ. The ace has 0: the computer draws nothing and still may not answer, so it
  // keeps 2 cards. With -1 it lays KH and is left with 1.
  if (c.compDraws >= 0) {
    EXPECT_EQ(t.Top(), c.card) << "the computer must not answer";
    EXPECT_EQ(t.s.CompCount, 2 + c.compDraws);
  } else {
    EXPECT_EQ(t.Top(), "KH") << "the computer answers a plain card";
    EXPECT_EQ(t.s.CompCount, 1);
  }
  t.ExpectCardsKept();
}

INSTANTIATE_TEST_SUITE_P(Czech, HumanSpecialCard,
                         ::testing::Values(EffectCase{"SixDrawsTwo", kVersion1, "6H", 2},
                                           EffectCase{"SevenSkips", kVersion1, "7H", 1},
                                           EffectCase{"Version2SevenDrawsTwo", kVersion2, "7H", 2},
                                           EffectCase{"Version2EightSkips", kVersion2, "8H", 1},
                                           EffectCase{"Version2SixIsPlain", kVersion2, "6H", -1},
                                           EffectCase{"Version1EightIsPlain", kVersion1, "8H", -1},
                                           EffectCase{"AcePlaysAgain", kVersion1, "AH", 0},
                                           EffectCase{"PentagonSixDrawsTwo", kPentagon, "6H", 2}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Czech, Version2IsDealtWithoutSixes) {
  CzechTable t(kVersion2);
  t.s.KeepMover = 1;  // the human leads: the deal stays as dealt
  t.game.NewDeal();
  EXPECT_EQ(CountAllCards(t.game), 32);
  EXPECT_EQ(CheckCardInvariant(t.game, 32), "");
  // The pack of 36 loses its four sixes, which leaves 32; 22 in the stock means ten cards lie
  // elsewhere.
  EXPECT_EQ(t.s.StockCount, 22);
  // Rank 0 is the six. The presence test comes first because a slot can hold card data without a
  // card in play.
  for (const auto& pile : t.s.Piles)
    for (const TCard& c : pile) EXPECT_FALSE(IsPresent(c) && c.Rank == 0) << Name(c);
}

TEST(Czech, HumansLastCardWinsTheDealAndScoresTheComputersCards) {
  for (Variant form : {kVersion1, kPharaoh}) {
    SCOPED_TRACE(form);
    CzechTable t(form);
    t.game.CreateSettingsKey();
    t.game.StoreSetting("VidGame", Code(Czech));
    t.game.StoreSetting("FormGame", Code(form));
    // The computer is left with 8D and 7C, worth 8 + 7 = 15 in both versions. The queen goes on 9H
    // as a wild card, so only the way the winner went out separates the two scores.
    t.Lay("8D 7C", "QH", "9H", "AC AD");
    t.Play("QH");
    ASSERT_FALSE(t.pres.messages.empty());
    EXPECT_EQ(t.pres.messages[0], std::string("Тарвик|Вы выиграли партию!\nОчки: у вас ") +
                                      (form == kPharaoh ? "-30" : "0") +
                                      ", у компьютера 15. Матч идёт до 100 очков.");
    EXPECT_EQ(t.s.CompPoints, 15);
    // Pharaoh: the winner went out on a queen.
    EXPECT_EQ(t.s.PlayerPoints, form == kPharaoh ? -30 : 0);
    // A queen normally opens a suit call, but here the deal is already over and a call left open
    // would carry over into the next one.
    EXPECT_EQ(t.s.SuitCallOpen, 0) << "the last card opens no call";
  }
}

// --- The computer's cards

TEST(Czech, ComputerAcePlaysAgainWithTheDescribedPauses) {
  CzechTable t(kVersion1);
  // AH answers 10H by suit and gives another turn. KS and 9S do not fit hearts, so 8H is drawn,
  // bringing the hand from 2 to 3, and is played at once, which leaves 2. JC stays in the stock.
  t.Lay("AH KS 9S", "10H 8D 8S", "9H", "8H JC");
  t.Play("10H");
  EXPECT_EQ(PileText(t.game, AttackRow), "9H 10H AH 8H");
  EXPECT_EQ(t.s.TablePos, 3);
  EXPECT_EQ(t.s.CompCount, 2);  // drew 8H after the ace, played it
  EXPECT_EQ(t.s.Mover, Side::Player);
  // The full sequence is compared, so an added, missing or moved pause fails the test. In the
  // second computer card, 2 is the hand slot of the drawn 8H, behind KS and 9S, and 3 is its place
  // on the table.
  const std::vector<std::string> expected = {
      "AnimatePlayerCard(2,0,1)",
      "ShowPrompt(0,3)",
      "Pause(300)",  // before the computer's card
      "AnimateCompCard(2,0,2,0)",
      "Pause(300)",
      "Pause(300)",  // nothing fits after the ace: a pause, then a draw
      "AnimateCompCard(2,2,3,2)",
      "Pause(300)",
      "ShowPrompt(0,3)"};
  EXPECT_EQ(t.Flow(), expected);
  t.ExpectCardsKept();
}

TEST(Czech, ComputerDrawTwoMakesTheHumanDrawTwoAndTheComputerPlaysOn) {
  CzechTable t(kVersion1);
  // The human has 2 cards left after 10H and draws AS and 7D because of the six, which makes 4. KS
  // does not fit hearts, so the computer draws the next card, JH, and plays it.
  t.Lay("6H KS", "10H 8D 8S", "9H", "AS 7D JH 8C");
  t.Play("10H");
  EXPECT_EQ(PileText(t.game, AttackRow), "9H 10H 6H JH");
  EXPECT_EQ(t.s.PlayerCount, 4);
  EXPECT_GE(t.SlotOf(PlayerHand, "AS"), 0);
  EXPECT_GE(t.SlotOf(PlayerHand, "7D"), 0);
  EXPECT_EQ(PileText(t.game, CompHand), "KS");
  EXPECT_EQ(t.s.Mover, Side::Player);
  EXPECT_EQ(t.LastPrompt(), std::make_pair(0, 3));
  t.ExpectCardsKept();
}

TEST(Czech, ComputerSkipCardTakesAnotherTurn) {
  CzechTable t(kVersion1);
  t.s.Mover = Side::Computer;
  // After 7H the human draws 8D, going from 2 to 3. Neither 10S nor 9C fits the seven, so the
  // computer draws AC, which does not fit either: 2 + 1 = 3 cards.
  t.Lay("7H 10S 9C", "KD QC", "9H", "8D AC 6D");
  t.game.CzechComputerTurn();
  // 7H: the human draws one card and the computer plays again on the seven.
  EXPECT_EQ(PileText(t.game, AttackRow), "9H 7H");
  EXPECT_EQ(t.s.PlayerCount, 3);
  EXPECT_EQ(t.s.Mover, Side::Player);  // nothing else fitted: one draw (AC), then a pass
  EXPECT_EQ(t.s.CompCount, 3);
  t.ExpectCardsKept();
}

TEST(Czech, PentagonComputerPlaysOnlyTheSuitInForceAndPlaysAgainAfterItsQueen) {
  {
    CzechTable t(kPentagon);
    t.s.Mover = Side::Computer;
    // The human could play each of these cards' kinds differently: a queen or any six is open to
    // him in this version. The computer draws 10S, still has no heart, and passes with 3 + 1 = 4
    // cards.
    t.Lay("9C QS 6D", "KD 10C", "9H", "10S JD");
    t.game.CzechComputerTurn();
    EXPECT_EQ(t.Top(), "9H") << "no rank match and no wild card for the computer";
    EXPECT_EQ(t.s.CompCount, 4);
    EXPECT_EQ(t.s.Mover, Side::Player);
    t.ExpectCardsKept();
  }
  {
    CzechTable t(kPentagon);
    t.s.Mover = Side::Computer;
    // QH goes down by suit, not as a wild card, and gives another turn. 8S does not fit, so KH is
    // drawn and played, and hearts stay in force.
    t.Lay("QH 8S", "KD 10C", "9H", "KH 7D JC");
    t.game.CzechComputerTurn();
    EXPECT_EQ(PileText(t.game, AttackRow), "9H QH KH");
    EXPECT_EQ(t.s.Trump, Hearts);
    EXPECT_EQ(t.s.Mover, Side::Player);
    t.ExpectCardsKept();
  }
}

struct NoCardCase {
  const char* what;
  Variant form;
  const char* stock;
  const char* top;  // top card afterwards
  int compCount;    // computer's cards afterwards
};

class ComputerWithoutCard : public ::testing::TestWithParam<NoCardCase> {};

TEST_P(ComputerWithoutCard, DrawsOnceOrUntilItFits) {
  const NoCardCase& c = GetParam();
  CzechTable t(c.form);
  t.s.Mover = Side::Computer;
  // Neither 7C nor 8S fits 9H. Version 1 draws 10S and stops at 3 cards. The simple version goes
  // on through KC to 10H and plays it: 2 + 3 - 1 = 4. With no stock, the lone 9H cannot be turned
  // over, so the hand stays at 2.
  t.Lay("7C 8S", "KD QC", "9H", c.stock);
  t.game.CzechComputerTurn();
  EXPECT_EQ(t.s.Mover, Side::Player);
  EXPECT_EQ(t.Top(), c.top);
  EXPECT_EQ(t.s.CompCount, c.compCount);
  EXPECT_EQ(t.LastPrompt(), std::make_pair(0, 3));
  t.ExpectCardsKept();
}

INSTANTIATE_TEST_SUITE_P(
    Czech, ComputerWithoutCard,
    ::testing::Values(NoCardCase{"Version1DrawsOneThenPasses", kVersion1, "10S KC 10H", "9H", 3},
                      NoCardCase{"SimpleDrawsUntilItFits", kSimple, "10S KC 10H", "10H", 4},
                      // Nothing to draw and nothing that fits: the simple version passes too.
                      NoCardCase{"SimpleWithNothingToDrawPasses", kSimple, "", "9H", 2}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Czech, ComputerDoesNotDrawItsOwnCardsBackForever) {
  // Everything left to draw is a card that lets the computer play again:
  // without a limit it would draw it back from the turned pile and replay it
  // forever. It draws what there was to draw when its turn began, then passes.
  const struct {
    Variant form;
    const char* pile;
    const char* after;
  } cases[] = {{kPentagon, "QS AS", "AS QS"}, {kSimple, "AC AS", "AS AC"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    CzechTable t(c.form);
    t.s.Mover = Side::Computer;
    // The stock is empty, so the lower pile card is turned over and drawn: QS in the first case,
    // AC in the second. It fits AS and gives another turn, which would make AS drawable next. One
    // card was available when the turn began, so the computer stops after one draw.
    t.Lay("9D 8H", "KD 10C", c.pile);
    t.game.CzechComputerTurn();
    EXPECT_EQ(t.s.Mover, Side::Player);
    EXPECT_EQ(PileText(t.game, AttackRow), c.after);
    EXPECT_EQ(PileText(t.game, CompHand), "9D 8H");
    t.ExpectCardsKept();
  }
}

// --- The suit call

TEST(Czech, HumanQueenBlocksCardsUntilASuitIsCalled) {
  CzechTable t(kVersion1);
  t.Lay("9H 10S 8D", "QD 7C 8C KH", "9S", "AC AD");
  t.Play("QD");
  EXPECT_EQ(t.s.SuitCallOpen, 1);
  EXPECT_TRUE(t.pres.Called("SetSuitCallEnabled(1)"));
  EXPECT_EQ(t.LastPrompt(), std::make_pair(11, 4));
  EXPECT_EQ(t.s.Mover, Side::Player);
  EXPECT_EQ(t.s.CompCount, 3);

  // KH matters for the later call of hearts, while 7C fits neither the queen's suit nor her rank;
  // both must be refused as long as the call is open.
  t.Play("7C");
  t.Play("KH");
  EXPECT_EQ(t.s.PlayerCount, 3) << "no card while the call is open";
  EXPECT_EQ(t.Top(), "QD");

  t.pres.Clear();
  t.game.CallSuit(Hearts);
  EXPECT_EQ(t.s.SuitCallOpen, 0);
  EXPECT_TRUE(t.pres.Called("SetSuitCallEnabled(0)"));
  EXPECT_TRUE(t.pres.Called("BlinkSuit(3)"));
  // The queen is a diamond and the computer holds 8D, so playing 9H shows that the called suit
  // replaced the suit of the top card.
  EXPECT_EQ(t.Top(), "9H") << "the computer answers with hearts in force";
  EXPECT_EQ(t.s.Mover, Side::Player);
  EXPECT_EQ(t.LastPrompt(), std::make_pair(0, 3));

  t.pres.Clear();
  t.game.CallSuit(Clubs);  // no call is open any more
  EXPECT_TRUE(t.pres.calls.empty());
  t.ExpectCardsKept();
}

TEST(Czech, PassInEitherLanguageClosesTheCallAndHandsTheMoveOver) {
  // The button's action is held as a code, so the pass has to work the same in Russian (0) and
  // English (1).
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    CzechTable t(kVersion1);
    t.s.Language = language;
    t.Lay("9H 10S 8D", "QD 7C 8C KH", "9S", "AC AD");
    t.Play("QD");
    ASSERT_EQ(t.s.ButtonCode, Button::Pass);
    t.game.CzechComputerTurn();
    EXPECT_EQ(t.s.SuitCallOpen, 0);
    EXPECT_EQ(t.Top(), "8D") << "the queen's own suit stays in force";
    EXPECT_EQ(t.s.Mover, Side::Player);
    t.ExpectCardsKept();
  }
}

TEST(Czech, PentagonHumanPlaysAgainAfterHisCall) {
  CzechTable t(kPentagon);
  t.Lay("9H 10S 8D", "QD 7C 6C KH", "9S", "AC AD 10C");
  t.Play("QD");
  // The check on the size also protects the index below: size() is unsigned, and subtracting 2
  // from a smaller value would wrap round.
  ASSERT_GE(t.pres.prompts.size(), 2u);
  EXPECT_EQ(t.pres.prompts[t.pres.prompts.size() - 2], std::make_pair(11, 4));
  EXPECT_EQ(t.LastPrompt(), std::make_pair(12, 3));
  t.game.CallSuit(Clubs);
  EXPECT_EQ(t.s.Trump, Clubs);
  EXPECT_EQ(t.s.Mover, Side::Player);
  EXPECT_EQ(t.s.CompCount, 3) << "the computer does not play after the call";
  EXPECT_EQ(t.LastPrompt(), std::make_pair(0, 3));
  // 7C fits only because clubs were called; the top card is still the queen of diamonds.
  t.Play("7C");
  EXPECT_EQ(t.SlotOf(PlayerHand, "7C"), -1);
  t.ExpectCardsKept();
}

TEST(Czech, PentagonAcceptsCardsWhileTheCallIsOpen) {
  CzechTable t(kPentagon);
  t.Lay("9H 10S 8D", "QD 7C 6C KH", "9S", "AC AD 10C");
  t.Play("QD");
  // In the standard version the same open call would refuse a card. Here the six is taken and the
  // computer draws two, going from 3 to 5 cards.
  t.Play("6C");  // a six always matches here, and draws two
  EXPECT_EQ(t.Top(), "6C");
  EXPECT_EQ(t.s.CompCount, 5);
  // A call stays open until a suit button or a pass, a played card does not close it.
  EXPECT_EQ(t.s.SuitCallOpen, 1);
  t.game.CallSuit(Hearts);
  EXPECT_EQ(t.s.Trump, Hearts);
  EXPECT_EQ(t.s.SuitCallOpen, 0);
  EXPECT_EQ(t.s.Mover, Side::Player);
  t.ExpectCardsKept();
}

// The ace gives another turn in both versions, but only the English one sets the EnglishAce flag.
// KH then opens a call there, and calling clubs clears the flag and lets the computer lay 8C. In
// version 1 KH is a plain card and no call opens.
TEST(Czech, EnglishAceMakesTheNextCardOfTheSuitOpenACall) {
  for (Variant form : {kEnglish, kVersion1}) {
    SCOPED_TRACE(form);
    CzechTable t(form);
    t.Lay("10S 8C", "AH KH 7C 8D", "9H", "9D 6S JS");
    t.Play("AH");
    EXPECT_EQ(t.s.EnglishAce, form == kEnglish ? 1 : 0);
    EXPECT_EQ(t.s.Mover, Side::Player);
    EXPECT_EQ(t.s.CompCount, 2);
    t.Play("KH");
    EXPECT_EQ(t.s.SuitCallOpen, form == kEnglish ? 1 : 0);
    if (form == kEnglish) {
      t.game.CallSuit(Clubs);
      EXPECT_EQ(t.s.EnglishAce, 0);
      EXPECT_EQ(t.s.SuitCallOpen, 0);
      EXPECT_EQ(t.Top(), "8C");
    }
    t.ExpectCardsKept();
  }
}

// --- The move button

TEST(Czech, TakeCardDrawsThenPassesExceptInTheSimpleVersion) {
  for (Variant form : {kSimple, kVersion1}) {
    SCOPED_TRACE(form);
    CzechTable t(form);
    t.Lay("10S 8D", "7C 8C", "9S", "AD KD QH");
    t.Button(3);
    EXPECT_EQ(t.s.PlayerCount, 3);
    EXPECT_EQ(t.LastPrompt(), std::make_pair(0, form == kSimple ? 3 : 4));
    // The second press sets no code of its own: it runs whatever action the first press left on
    // the button. The simple version still has "take", so KD is drawn; version 1 has changed to
    // "pass".
    t.game.CzechComputerTurn();
    if (form == kSimple) {
      EXPECT_EQ(t.s.PlayerCount, 4) << "the simple version draws again";
      EXPECT_EQ(t.Top(), "9S");
    } else {
      EXPECT_EQ(t.Top(), "10S") << "Pass hands the move to the computer";
      EXPECT_EQ(t.s.Mover, Side::Player);
    }
    t.ExpectCardsKept();
  }
}

TEST(Czech, ButtonWithNothingToDrawPassesOnlyWhenNothingFits) {
  {
    CzechTable t(kSimple);
    // The stock is empty and the pile has a single card, which must stay as the top card, so there
    // is nothing to turn over.
    t.Lay("10H 10C", "7C 8S", "9H");
    t.Button(3);
    EXPECT_EQ(t.Top(), "10H") << "the human could neither draw nor play: he passes";
    EXPECT_EQ(t.s.Mover, Side::Player);
    t.ExpectCardsKept();
  }
  {
    CzechTable t(kSimple);
    t.Lay("10H 10C", "KH 7C", "9H");
    t.Button(3);
    EXPECT_EQ(t.Top(), "9H") << "a card fits: the button does nothing";
    EXPECT_EQ(t.s.PlayerCount, 2);
    EXPECT_TRUE(t.pres.calls.empty());
  }
}

TEST(Czech, EmptyStockIsRefilledFromThePileBeforeADraw) {
  CzechTable t(kVersion1);
  // The top card 10H stays and becomes index 0, while the cards below it form the new stock. They
  // are drawn from the old bottom up: 8H goes to the hand and 9H remains.
  t.Lay("10C", "7C", "8H 9H 10H");
  t.Button(3);
  EXPECT_EQ(PileText(t.game, PlayerHand), "7C 8H");
  EXPECT_EQ(PileText(t.game, AttackRow), "10H");
  EXPECT_EQ(PileText(t.game, Stock), "9H");
  EXPECT_EQ(t.s.TablePos, 0);
  t.ExpectCardsKept();
}

TEST(Czech, ComputerAfterAPassOnAnEmptyPileLeadsOntoTheFirstSlot) {
  CzechTable t(kVersion1);
  // TablePos is 0 both for an empty pile and for a pile of one card. Simply adding one before
  // laying would put the first card in slot 1 and leave slot 0 empty.
  t.Lay("9H 8D", "7C 8C", "", "AD KD");
  t.Button(3);
  t.Button(4);
  EXPECT_EQ(t.s.AttackCount, 1);
  EXPECT_EQ(t.s.TablePos, 0);
  EXPECT_EQ(t.Top(), "8D");  // any card fits an empty pile; the last slot first
  t.ExpectCardsKept();
}

TEST(Czech, StaleTablePosFromARestoredGameIsNotTrusted) {
  CzechTable t(kVersion1);
  // The pile holds two cards, so KH belongs in slot 2. The computer has no heart or king and draws
  // AC, which does not fit either, so KH is still on top when the position is checked.
  t.Lay("10S 8C", "KH 10D", "8D 9H", "AC 7D");
  t.s.TablePos = 35;  // beyond the pile: the top card is the last card laid
  t.Play("KH");
  EXPECT_EQ(t.SlotOf(AttackRow, "KH"), 2);
  EXPECT_EQ(t.s.TablePos, 2);
  t.ExpectCardsKept();
}

// --- The opening of a deal

TEST(Czech, OpeningByTheComputerLeadsOneCardAndHandsOver) {
  CzechTable t(kVersion1);
  t.s.Mover = Side::Computer;
  t.Lay("9H 8C 10S KD 9D", "8H 10H JS KS 8D", "", "AC");
  // A call left open beforehand shows that the opening closes it and does not rely on the previous
  // deal's end having done so.
  t.s.SuitCallOpen = 1;
  t.game.CzechOpening();
  EXPECT_TRUE(t.pres.Called("PlaceControls"));
  EXPECT_EQ(t.s.SuitCallOpen, 0);
  EXPECT_TRUE(t.pres.Called("SetSuitCallEnabled(0)"));
  EXPECT_EQ(t.s.AttackCount, 1);
  EXPECT_EQ(t.s.CompCount, 4);
  EXPECT_EQ(t.s.Mover, Side::Player);
  EXPECT_EQ(t.s.Trump, t.s.Piles[AttackRow][0].Suit);
  const auto flow = t.Flow();
  // The count must be an ASSERT because the lines below index the list. The card animation is
  // matched by prefix alone, since the test does not prescribe which of the five cards the
  // computer leads.
  ASSERT_EQ(flow.size(), 4u);
  EXPECT_EQ(flow[0], "Pause(150)");
  EXPECT_EQ(flow[1], "ShowPrompt(0,3)");
  EXPECT_EQ(flow[2].rfind("AnimateCompCard(2,", 0), 0u);
  EXPECT_EQ(flow[3], "Pause(300)");
  // The move button is shown before the computer's first card.
  const auto& calls = t.pres.calls;
  const auto shown = std::find(calls.begin(), calls.end(), "SetMoveButtonVisible(1)");
  const auto waited = std::find(calls.begin(), calls.end(), "Pause(150)");
  // If the button call is missing, find returns end, which is not before the pause, so the
  // comparison fails as it should.
  EXPECT_TRUE(shown < waited);
  EXPECT_EQ(t.s.MoveButtonVisible, 1);
  t.ExpectCardsKept();
}

TEST(Czech, OpeningByTheHumanOnlyPrompts) {
  CzechTable t(kVersion1);
  t.Lay("9H 8C 10S KD 9D", "8H 10H JS KS 8D", "", "AC");
  t.game.CzechOpening();
  EXPECT_EQ(t.s.AttackCount, 0);
  EXPECT_EQ(t.Flow(), std::vector<std::string>{"ShowPrompt(0,3)"});
}

// --- Points

struct PointsCase {
  const char* what;
  Variant form;
  int loser;  // 1 the human, 0 the computer
  const char* hand;
  const char* pile;
  int player, comp;            // totals before
  int playerAfter, compAfter;  // totals after
  int won, lost;               // results recorded
};

class Points : public ::testing::TestWithParam<PointsCase> {};

// The loser's hand is scored and added to the loser's total. With the human as loser the computer
// still holds 8C, and its unchanged total shows that the other hand is not counted. A finished
// match sets both totals back to 0 and records one result.
TEST_P(Points, AreCountedAndEndTheMatchAt100) {
  const PointsCase& c = GetParam();
  CzechTable t(c.form);
  t.game.CreateSettingsKey();
  if (c.loser == 1)
    t.Lay("8C", c.hand, c.pile);
  else
    t.Lay(c.hand, "", c.pile);
  t.s.PlayerPoints = c.player;
  t.s.CompPoints = c.comp;
  t.game.CountPoints(c.loser);
  EXPECT_EQ(t.s.PlayerPoints, c.playerAfter);
  EXPECT_EQ(t.s.CompPoints, c.compAfter);
  EXPECT_EQ(t.store.values["StatMy_c"], c.won);
  EXPECT_EQ(t.store.values["StatComp_c"], c.lost);
  EXPECT_EQ(t.store.values["StatNobodys_c"], 0);
}

// StandardTable adds 11 + 10 + 6 + 2 + 4 = 33 to 5, giving 38. A queen counts 3, so two make 6,
// while a single queen of spades gives 23. The match ends at 100 or more: 90 + 10 ends it, 90 + 9
// does not. In version 3 a jack left in hand ends it whatever the totals, and two jacks still
// record one result.
INSTANTIATE_TEST_SUITE_P(
    Czech, Points,
    ::testing::Values(
        PointsCase{"SingleQueenOfSpades", kVersion1, 1, "QS", "9D", 0, 0, 23, 0, 0, 0},
        PointsCase{"PharaohSingleQueen", kPharaoh, 1, "QS", "9D", 0, 0, 33, 0, 0, 0},
        PointsCase{"PentagonSingleQueen", kPentagon, 1, "QS", "9D", 0, 0, 40, 0, 0, 0},
        PointsCase{"StandardTable", kVersion1, 1, "AS 10H 6C JD KC", "9D", 5, 0, 38, 0, 0, 0},
        PointsCase{"PentagonTable", kPentagon, 1, "AS 10H 6C 9D 8H 7S", "9C", 0, 0, 21, 0, 0, 0},
        PointsCase{"TwoQueensNoBonus", kVersion1, 1, "QS QH", "9D", 0, 0, 6, 0, 0, 0},
        PointsCase{"ComputerLoses", kVersion1, 0, "KD 7C", "9D", 4, 10, 4, 21, 0, 0},
        PointsCase{"PharaohWinnerOutOnAQueen", kPharaoh, 1, "8S", "9D QD", 0, 0, 8, -30, 0, 0},
        PointsCase{"PharaohQueenNotOnTop", kPharaoh, 1, "8S", "QD 9D", 0, 10, 8, 10, 0, 0},
        PointsCase{"Exactly100EndsTheMatch", kVersion1, 1, "10H", "9D", 90, 40, 0, 0, 0, 1},
        PointsCase{"99GoesOn", kVersion1, 1, "9H", "9D", 90, 40, 99, 40, 0, 0},
        PointsCase{"ComputerReaches100", kVersion1, 0, "6C", "9D", 50, 95, 0, 0, 1, 0},
        PointsCase{"Version3JackEndsTheMatch", kVersion3, 1, "JS 9H", "9D", 50, 20, 0, 0, 0, 1},
        PointsCase{"Version3TwoJacksOneResult", kVersion3, 0, "JS JH", "9D", 50, 20, 0, 0, 1, 0},
        PointsCase{"Version1JackIsTwoPoints", kVersion1, 1, "JS 9H", "9D", 50, 20, 61, 20, 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// The message at a deal's end tells the points and, at 100, the match's result.
struct EndCase {
  const char* what;
  Variant form;
  int language;
  const char *comp, *player;  // one hand is empty: its side won the deal
  int playerBefore, compBefore;
  const char* message;
  int won, lost;  // the results recorded
};

class DealEnd : public ::testing::TestWithParam<EndCase> {};

// The message must show the totals as they were before a finished match resets them: 86 + 11 + 10
// + 6 is reported as 113, although the next match starts from 0. A loss through a jack names the
// jack and gives no points.
TEST_P(DealEnd, SaysTheScoreAndTheMatchResult) {
  const EndCase& c = GetParam();
  CzechTable t(c.form);
  t.game.CreateSettingsKey();
  t.game.StoreSetting("VidGame", Code(Czech));
  t.game.StoreSetting("FormGame", Code(c.form));
  t.game.StoreSetting("Language", c.language);
  t.game.LoadSettings();
  t.Lay(c.comp, c.player, "9D");
  t.s.PlayerPoints = c.playerBefore;
  t.s.CompPoints = c.compBefore;
  // CheckGameEnd returns false here even though the deal is over, so the return value does not
  // tell whether one has ended; the message and the stored results do.
  ASSERT_FALSE(t.game.CheckGameEnd());
  ASSERT_FALSE(t.pres.messages.empty());
  EXPECT_EQ(t.pres.messages[0], c.message);
  EXPECT_EQ(t.store.values["StatMy_c"], c.won);
  EXPECT_EQ(t.store.values["StatComp_c"], c.lost);
}

INSTANTIATE_TEST_SUITE_P(
    Czech, DealEnd,
    ::testing::Values(
        EndCase{"DealLost", kVersion1, 1, "", "9H", 10, 20,
                "Tarvik|You lost the deal.\nPoints: you 19, the computer 20. The match goes to "
                "100 points.",
                0, 0},
        EndCase{"MatchLostAt113", kVersion1, 1, "", "AS 10H 6C", 86, 30,
                "Tarvik|You lost the match.\nPoints: you 113, the computer 30. A new match "
                "starts from 0.",
                0, 1},
        EndCase{"MatchLostAt100", kVersion1, 0, "", "10H", 90, 40,
                "Тарвик|Вы проиграли матч.\nОчки: у вас 100, у компьютера 40. Новый матч "
                "начинается с нуля.",
                0, 1},
        EndCase{"MatchWon", kVersion1, 1, "KD", "", 10, 98,
                "Tarvik|You won the match!\nPoints: you 10, the computer 102. A new match starts "
                "from 0.",
                1, 0},
        EndCase{"JackLosesTheMatch", kVersion3, 0, "", "JS 9H", 50, 20,
                "Тарвик|Вы проиграли матч: у вас остался валет. Новый матч начинается с нуля.", 0,
                1}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tarvik::testing
