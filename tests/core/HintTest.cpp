// The hint: the professional's move in the player's place, from what the
// player can see only.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "computer/Search.h"
#include "model/CardNames.h"
#include "model/Texts.h"

#include "Scenario.h"
#include "SpareCards.h"

namespace tarvik::testing {
namespace {

// A row gives only what the player can see; Lay invents the hidden rest. The defaults fit most
// rows, so the transfer row adds just its form and the Japanese row fills in everything.
struct HintCase {
  const char* what;
  Side mover;  // the player attacks, or the computer does and he defends
  const char* player;
  const char* attack;
  const char* defence;
  const char* expected;  // a card, or "button"
  HintReason reason;
  Variant form = Variant::ThrowUp;
  int stock = 12;
  int trump = Hearts;
  Kind kind = Plain;
};

// GoogleTest finds this by its argument type and prints the name of the case instead of the raw
// bytes of the struct.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.what; }

// The table of a case; what the player cannot see comes from `hidden`.
void Lay(Scenario& t, const HintCase& c, int hidden) {
  t.Use(c.kind, c.form);
  // Every card the player sees is listed here, so that the trump card, the hidden hand and the
  // stock are drawn from the others and no card appears twice.
  const std::string used = std::string(c.player) + " " + c.attack + " " + c.defence;
  const std::string trumpCard = c.stock > 0 ? SpareTrump(c.trump, used) : "";
  // Two different hands of four for the computer, and the stock from what is left.
  const std::string spare = SpareCards(12, used + " " + trumpCard);
  const std::string comp = hidden == 0 ? spare.substr(0, spare.find(' ', 10)) : "";
  std::string compHand;
  {
    std::vector<TCard> cards = Cards(spare);
    // Of the 12 spare cards the first table takes numbers 0 to 3 and the second 11 down to 8, so
    // the two hidden hands share no card although both have four.
    for (int i = 0; i < 4; ++i) compHand += Name(cards[hidden == 0 ? i : 11 - i]) + " ";
  }
  // The stock is picked after the hand and avoids it, so its cards may differ between the two
  // tables while their number, which the player can see, stays the same.
  const std::string stock = SpareCards(c.stock, used + " " + trumpCard + " " + compHand);
  t.Table(c.mover, c.trump, compHand, c.player, c.attack, c.defence, trumpCard, stock);
  t.s.MoveButtonVisible = 1;
  t.s.StyleGame = Sharper;
  if (hidden == 1) {
    // The sharper's records and the old table's records differ too.
    t.s.CheatCount = 2;
    // Only the second table gets these entries. Advice that looked at the cheat list would
    // therefore see different data on two tables that look the same to the player.
    t.s.CheatList[0] = Card("AS");
    t.s.CheatList[1] = Card("KS");
  }
}

// Puts an advice in the words the cases use. The slot is read only when the advice is a card,
// since only then is it known to be a place in the player's hand.
std::string Expected(const Scenario& t, const HintAdvice& a) {
  if (a.move == HintMove::MoveButton) return "button";
  if (a.move == HintMove::None) return "none";
  return Name(t.s.Piles[PlayerHand][a.slot]);
}

class Hints : public ::testing::TestWithParam<HintCase> {};

// Table a is compared with the expected move and table b with table a, so both must give that
// move, and a difference points at advice drawn from hidden cards.
TEST_P(Hints, NameTheProfessionalsMoveAndAgreeOnTablesThatLookTheSame) {
  const HintCase& c = GetParam();
  Scenario a, b;
  Lay(a, c, 0);
  Lay(b, c, 1);
  // If the hidden hands were equal, equal advice would prove nothing, so the test stops here
  // instead of passing for no reason.
  ASSERT_NE(a.Comp(), b.Comp()) << "the hidden hands must differ";
  ASSERT_EQ(a.Player(), b.Player());
  const HintAdvice ha = a.game.Advise();
  const HintAdvice hb = b.game.Advise();
  EXPECT_EQ(Expected(a, ha), c.expected);
  EXPECT_EQ(ha.reason, c.reason);
  EXPECT_EQ(hb.move, ha.move);
  EXPECT_EQ(hb.slot, ha.slot);
  EXPECT_EQ(hb.reason, ha.reason);
}

// Some rows hold a tempting wrong answer: against 8♣ both 7♥ and A♥ would cover, and the cheaper
// is named; against 10♣ A♥ would cover, but the ace of trumps is kept; and J♥ could follow J♣ but
// is not spent, being a trump.
INSTANTIATE_TEST_SUITE_P(
    Positions, Hints,
    ::testing::Values(HintCase{"attack_lowest_plain", Side::Player, "AH 10S 7D KC QD 9S", "", "",
                               "7D", HintReason::LeadLowest},
                      HintCase{"attack_only_trumps", Side::Player, "AH 7H 9H", "", "", "7H",
                               HintReason::LeadLowestTrump},
                      HintCase{"defence_same_suit", Side::Computer, "QS 10S 6H 9D", "8S", "", "10S",
                               HintReason::CoverSuit},
                      HintCase{"defence_trump", Side::Computer, "AH 7H 9D", "8C", "", "7H",
                               HintReason::CoverTrump},
                      HintCase{"defence_take", Side::Computer, "9D 7C", "AS", "", "button",
                               HintReason::TakeNothing},
                      HintCase{"defence_keep_trump_ace", Side::Computer, "AH 9D", "10C", "",
                               "button", HintReason::TakeKeepAce},
                      HintCase{"transfer", Side::Computer, "8D QS 10S", "8S", "", "8D",
                               HintReason::Transfer, Variant::Transfer},
                      HintCase{"throw_in", Side::Player, "9D JH 6S", "9C", "JC", "9D",
                               HintReason::ThrowIn},
                      HintCase{"pass_keeps_trumps", Side::Player, "JH 6S", "9C", "JC", "button",
                               HintReason::PassKeepTrumps},
                      HintCase{"pass_nothing", Side::Player, "8D 6S", "9C", "JC", "button",
                               HintReason::PassNothing},
                      HintCase{"japanese_spades", Side::Computer, "6D 9S", "8S", "", "9S",
                               HintReason::CoverSuit, Variant::ThrowUp, 12, Diamonds, Japanese}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Hint, NamesTheCardAndSelectsItWithoutTouchingThePrompt) {
  Scenario t;
  t.Table(Side::Computer, Hearts, "KC KD 6C", "QS 10S 6H 9D", "8S", "", "7H", "AC AD AS 8C 8D 9C");
  t.s.MoveButtonVisible = 1;
  // The prompt and the button are set before the hint so that the checks below can show that the
  // hint left both as they were.
  t.game.ShowPrompt(tarvik::Prompt::Defend, Button::Take);
  t.game.S.Language = English;
  // Forgets what the preparation showed, so whatever is recorded from here on comes from the hint.
  t.pres.Clear();
  t.game.ShowHint();
  const HintAdvice a = t.game.LastHint;
  ASSERT_EQ(a.move, HintMove::Card) << t.pres.hint;
  // The card is copied before Up is pressed, since the slot may hold another card once this one
  // has been played.
  const TCard card = t.s.Piles[PlayerHand][a.slot];
  char name[16];
  CardShort(English, card, name, sizeof name);
  EXPECT_EQ(t.pres.hint.rfind(std::string("Hint: cover with ") + name, 0), 0u) << t.pres.hint;
  EXPECT_EQ(t.s.SelectedCard, a.slot) << "Up plays the hinted card";
  EXPECT_EQ(t.s.PromptCode, tarvik::Prompt::Defend);
  EXPECT_EQ(t.s.ButtonCode, Button::Take);
  // The attack still stands with nothing done to it: a hint selects a card but plays none until Up
  // is pressed.
  EXPECT_EQ(t.Attack(), "8S");
  t.game.PlayKey(Key::Up);
  EXPECT_EQ(t.SlotOf(PlayerHand, Name(card)), -1) << "covered, beaten off and refilled: " << t.Player();
}

TEST(Hint, DoesNothingInTheCheckGameDuringADealOrWithTheGameOver) {
  // Each round sets exactly one obstacle: 0 the check game, 1 a running deal, 2 a hidden move
  // button. A failure therefore points to the condition that was ignored.
  for (int moment = 0; moment < 3; ++moment) {
    Scenario t;
    t.Table(Side::Player, Hearts, "KC KD 6C", "QS 10S 6H 9D", "", "", "7H", "AC AD AS 8C 8D 9C");
    t.s.MoveButtonVisible = moment != 2;
    t.s.CheckMode = moment == 0;
    t.s.DealRunning = moment == 1;
    t.pres.Clear();
    t.game.ShowHint();
    EXPECT_FALSE(t.pres.Called("ShowHint")) << moment;
    EXPECT_FALSE(t.pres.Called("MovePointer")) << moment;
    // Advise is asked directly as well, so the refusal must lie in the advice too, not only in
    // what is shown.
    EXPECT_EQ(t.game.Advise().move, HintMove::None);
  }
}

TEST(Hint, TheEndgameLeadReadsTheComputersHandFromWhatWasSeenOnly) {
  // Piled kind: no stock, so the computer's hand is the rest of the deck from the deal on.
  Scenario t(Piled, Variant::ThrowUp, Professional);
  t.game.NewDeal();
  // The test needs a deal in which the player leads. The clock moves on a second before each new
  // attempt, and after 40 attempts the assertion below fails instead of the loop running on.
  for (int deal = 0; deal < 40 && t.s.Mover != Side::Player; ++deal) {
    ++t.clock.seconds;
    t.game.NewDeal();
  }
  ASSERT_EQ(t.s.Mover, Side::Player);
  const HintAdvice before = t.game.Advise();
  ASSERT_EQ(before.move, HintMove::Card);
  EXPECT_TRUE(before.reason == HintReason::LeadEndgame) << static_cast<int>(before.reason);
  // The hint knows the computer's cards from the record of what was seen, not from its hand.
  for (int i = 0; i < t.s.CompCount; ++i) t.s.Piles[CompHand][i].Suit ^= 1;
  // Flipping the lowest bit of the suit has turned every card of the computer into the same rank
  // of another suit, while the record of seen cards was left alone. Advice that read the hand
  // itself would now start from different cards.
  const HintAdvice after = t.game.Advise();
  EXPECT_EQ(after.slot, before.slot);
  EXPECT_EQ(after.reason, before.reason);
}

// --- What the hint on the search says, and Up carrying it out

// A moment of the player's with what the hint names and what Up then does.
enum class After { CardGone, Taken, BeatenOff, SuitCalled };
// Besides the cards, a row names the prompt and the button of its moment, because the table is
// laid by hand and no play has led up to them. The last two fields are how the English hint begins
// and what Up must then have done.
struct MomentCase {
  const char* what;
  Kind kind;
  Side mover;
  const char *comp, *player, *attack, *defence, *stock;
  tarvik::Prompt prompt;
  Button button;
  const char* says;  // how the English hint begins
  After after;
};

void PrintTo(const MomentCase& c, std::ostream* os) { *os << c.what; }

class HintMoments : public ::testing::TestWithParam<MomentCase> {};

// Whether the player's record holds the call of this suit.
bool Called(const Scenario& t, int suit) {
  // In these entries a is the side, 1 for the player, and b the suit. The side is compared too, so
  // a call by the computer does not count.
  for (int i = 0; i < t.game.Log.Count(); ++i) {
    const LogEntry& e = t.game.Log.At(i);
    if (e.kind == LogKind::SuitCall && e.a == 1 && e.b == suit) return true;
  }
  return false;
}

TEST_P(HintMoments, GiveTheEstimateSpeakWordsAndUpCarriesThemOut) {
  const MomentCase& c = GetParam();
  // Up changes the table, so the whole scenario is built anew for each language instead of being
  // shared.
  for (int lang : {English, Russian}) {
    SCOPED_TRACE(lang);
    const bool czech = c.kind == Czech;
    Scenario t(c.kind, czech ? Variant::CzechVersion1 : Variant::ThrowUp);
    t.game.HintBudget = {48, 100000};  // never cut by the (fixed) clock
    // In the Czech kind the suit passed as trump is that of the last attack card, spades for 9♠
    // Q♠, and no trump card is laid. The other rows use hearts, with 7♥ as the trump card when
    // there is a stock.
    t.Table(c.mover, czech ? Cards(c.attack).back().Suit : Hearts, c.comp, c.player, c.attack,
            c.defence, czech || !*c.stock ? "" : "7H", c.stock);
    t.s.MoveButtonVisible = 1;
    t.s.Language = lang;
    if (czech) {
      // The table position points at the last attack card, 1 for 9♠ Q♠. The suit call is open only
      // in the row that expects one.
      t.s.TablePos = t.s.AttackCount - 1;
      t.s.SuitCallOpen = c.after == After::SuitCalled;
    }
    t.game.ShowPrompt(c.prompt, c.button);
    t.game.ShowHint();
    const std::string shown = t.pres.hint, spoken = t.pres.hintSpoken;
    if (lang == English) EXPECT_EQ(shown.rfind(c.says, 0), 0u) << shown;
    // The estimate closes every hint, and its ends are words, not 0 or 10 in 10.
    EXPECT_NE(shown.find(" — "), std::string::npos) << shown;
    for (const char* never : {" 10 in 10", " 0 in 10", " 10 из 10", " 0 из 10"})
      EXPECT_EQ(shown.find(never), std::string::npos) << shown;
    // Spoken, every card and suit is named in words.
    for (const char* sign : {"♣", "♠", "♦", "♥"})
      EXPECT_EQ(spoken.find(sign), std::string::npos) << spoken;
    // Shown and spoken texts may name the card differently, but from the dash on, where the
    // estimate stands, they must be the same.
    EXPECT_EQ(spoken.substr(spoken.find(" — ")), shown.substr(shown.find(" — ")));
    const HintAdvice a = t.game.LastHint;
    // The name is taken now because after Up the slot may be empty or hold another card.
    const std::string card = a.move == HintMove::Card ? Name(t.s.Piles[PlayerHand][a.slot]) : "";
    if (a.move == HintMove::Card) {
      char name[64];
      // The form With is the one a sentence like "cover with" needs; in Russian it differs from
      // the plain name.
      CardName(lang, Card(card), name, sizeof name, CardForm::With);
      EXPECT_NE(spoken.find(name), std::string::npos) << spoken;
    }

    // Remembered before Up, because the checks below follow this very card to the hand or off the
    // table.
    const std::string led = Name(t.s.Piles[AttackRow][czech ? t.s.TablePos : 0]);
    t.game.PlayKey(Key::Up);
    switch (c.after) {
      case After::CardGone:
        EXPECT_EQ(t.SlotOf(PlayerHand, card), -1) << shown;
        break;
      case After::Taken:
        // Taking moves the attack card into the player's hand, so finding it there proves that the
        // button was really pressed.
        EXPECT_GE(t.SlotOf(PlayerHand, led), 0) << shown;
        break;
      case After::BeatenOff:
        EXPECT_EQ(t.SlotOf(AttackRow, led), -1) << shown;
        // Gone from the attack row and not in the hand: the cards were beaten off, not taken.
        EXPECT_EQ(t.SlotOf(PlayerHand, led), -1) << shown;
        EXPECT_GT(t.s.PlayerCount, 0) << "refilled from the stock";
        break;
      case After::SuitCalled:
        EXPECT_EQ(t.s.SuitCallOpen, 0) << shown;
        // For a suit call the slot of the advice is the suit, not a place in the hand, so it is
        // compared with the suit recorded in the log.
        EXPECT_TRUE(Called(t, a.slot)) << shown;
        break;
    }
  }
}

// None of these six cards appears in the hands or on the table of the rows that use them, nor is
// 7♥ among them, so no card is laid twice.
const char* const kStock = "AC AD 8C 10C JD QD";

// In the forced rows the button is the only move: 7♦ 6♦ cannot cover A♠ with hearts as trumps, 8♦
// 6♠ match neither 9♣ nor J♣, and an empty hand has nothing to throw in.
INSTANTIATE_TEST_SUITE_P(
    SearchHint, HintMoments,
    ::testing::Values(
        MomentCase{"cover", Plain, Side::Computer, "KC KD 6C", "QS 10S 6H 9D", "8S", "", kStock,
                   tarvik::Prompt::Defend, Button::Take, "Hint: cover with ", After::CardGone},
        MomentCase{"take_forced", Plain, Side::Computer, "KC KD 6C", "7D 6D", "AS", "", kStock,
                   tarvik::Prompt::Defend, Button::Take, "Hint: press “Take” — ", After::Taken},
        MomentCase{"done_forced", Plain, Side::Player, "KC KD 6C", "8D 6S", "9C", "JC", kStock,
                   tarvik::Prompt::ThrowIn, Button::Retreat, "Hint: press “Done” — ",
                   After::BeatenOff},
        MomentCase{"done_with_an_empty_hand", Plain, Side::Player, "KC KD 6C 7S", "", "9C", "JC",
                   kStock, tarvik::Prompt::ThrowIn, Button::Retreat, "Hint: press “Done” — ",
                   After::BeatenOff},
        MomentCase{"czech_suit_call", Czech, Side::Player, "9H 10S 8D", "7C 8C KH", "9S QS", "",
                   "AC AD", tarvik::Prompt::CallSuitOrPass, Button::Pass, "Hint: call ",
                   After::SuitCalled}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SearchHint, AKeyOrAMoveAfterTheHintTakesUpBackFromIt) {
  for (int between = 0; between < 2; ++between) {
    SCOPED_TRACE(between);
    Scenario t;
    t.game.HintBudget = {48, 100000};
    t.Table(Side::Computer, Hearts, "KC KD 6C", "7D 6D", "AS", "", "7H", kStock);
    t.s.MoveButtonVisible = 1;
    t.game.ShowPrompt(tarvik::Prompt::Defend, Button::Take);
    t.game.ShowHint();
    // The premise of the test: the hint is the button, so an Up that still followed it would take
    // A♠ off the table.
    ASSERT_EQ(t.game.LastHint.move, HintMove::MoveButton);
    if (between == 0) {
      t.game.PlayKey(Key::Right);  // the player chooses a card himself
    } else {
      t.game.PlayKey(Key::Down);  // takes: the table after it is not the hint's
      // The very same cards are laid again, so comparing tables could not tell that the hint is
      // out of date. The move made in between has to be what cancels it.
      t.Table(Side::Computer, Hearts, "KC KD 6C", "7D 6D", "AS", "", "7H", kStock);
      t.s.MoveButtonVisible = 1;
    }
    t.game.PlayKey(Key::Up);
    EXPECT_EQ(t.SlotOf(AttackRow, "AS"), 0) << "Up did not press the button";
  }
}

// The ends of the scale in words; tenths from 1 to 9 between; nothing from a few deals.
TEST(SearchHint, TheEstimateReadsNaturallyAtBothEndsOfTheScale) {
  struct Case {
    int rounds;
    double share;
    bool czech;
    const char* en;
    const char* ru;
  };
  // The number of deals matters as much as the share: all of 1600 won is "almost surely", but all
  // of 20 only "about 9 in 10", and 4 deals give no estimate at all. With 1600 deals, 0.96 counts
  // as sure and 0.94 does not.
  const Case cases[] = {
      {1600, 1.0, false, " — wins almost surely.", " — выигрыш почти наверняка."},
      {1600, 0.96, false, " — wins almost surely.", " — выигрыш почти наверняка."},
      {1600, 0.94, false, " — wins about 9 in 10.", " — выигрыш примерно в 9 из 10."},
      {20, 1.0, false, " — wins about 9 in 10.", " — выигрыш примерно в 9 из 10."},
      {1600, 0.5, false, " — wins about 5 in 10.", " — выигрыш примерно в 5 из 10."},
      {1600, 0.07, false, " — wins about 1 in 10.", " — выигрыш примерно в 1 из 10."},
      {20, 0.0, false, " — wins about 1 in 10.", " — выигрыш примерно в 1 из 10."},
      {1600, 0.0, false, " — loses almost surely.", " — проигрыш почти наверняка."},
      {1600, 1.0, true, " — wins the deal almost surely.", " — сдача почти наверняка ваша."},
      {1600, 0.02, true, " — loses the deal almost surely.", " — сдача почти наверняка не ваша."},
      {1600, 0.7, true, " — wins the deal about 7 in 10.", " — сдача ваша примерно в 7 из 10."},
      {4, 0.7, false, ".", "."},
  };
  for (const Case& c : cases) {
    SearchReport report;
    // The chance of the report is left at its default here, so the words follow the share. The
    // last test of the file sets it, and then it goes before the share.
    report.rounds = c.rounds;
    report.share = c.share;
    char out[96];
    HintOdds(English, report, c.czech, out, sizeof out);
    EXPECT_STREQ(out, c.en) << c.rounds << " " << c.share;
    HintOdds(Russian, report, c.czech, out, sizeof out);
    EXPECT_STREQ(out, c.ru) << c.rounds << " " << c.share;
  }
}


// Why the search's move: named from its candidates and its result, said after the move.
TEST(SearchHint, NamesTheReasonItsChoiceRestsOn) {
  struct Case {
    const char* what;
    Side mover;
    const char *player, *attack, *cand;  // cand: card names, "-" the button
    // best is an index into cand: in "9S 6H -" a best of 2 is the button, which means taking. With
    // proven 0 the reason is then the trump saved, with proven 1 the won endgame.
    int best, proven;
    HintReason reason;
  } const cases[] = {
      {"the one card that covers", Side::Computer, "9S 7D 6C", "8S", "9S -", 0, 0,
       HintReason::OnlyCover},
      {"one of two covers", Side::Computer, "9S 6H 6C", "8S", "9S 6H -", 0, 0, HintReason::None},
      {"taking though a trump covers", Side::Computer, "9S 6H 6C", "8S", "9S 6H -", 2, 0,
       HintReason::KeepsTrumps},
      {"taking into a proven win", Side::Computer, "9S 6H 6C", "8S", "9S 6H -", 2, 1,
       HintReason::TakeForEndgame},
      {"done though a trump follows", Side::Player, "8H 6C", "", "- 8H", 0, 0,
       HintReason::KeepsTrumps},
      {"a suit the player holds whole", Side::Player,
       "6C 7C 8C 9C 10C JC QC KC AC 6D", "", "6C 6D", 0, 0, HintReason::NoSuitLeft},
      {"a suit still unseen", Side::Player, "6C 7C 8C 9C 10C JC QC KC AC 6D", "", "6C 6D", 1, 0,
       HintReason::None},
  };
  for (const Case& c : cases) {
    Scenario t(Plain);
    t.Table(c.mover, Hearts, "7S 8D JH", c.player, c.attack, "", "7H", "AS AD QS");
    std::vector<unsigned char> cand;
    // The names are read in order, so their places match best, and "-" becomes kNoCard, which
    // stands for the button among the candidates.
    std::istringstream names(c.cand);
    for (std::string name; names >> name;)
      cand.push_back(name == "-" ? kNoCard : CardCode(Card(name)));
    SearchReport report;
    report.proven = c.proven;
    EXPECT_EQ(t.game.SearchReason(cand.data(), static_cast<int>(cand.size()), c.best, report),
              c.reason)
        << c.what;
  }
  // Said after the move, before the estimate; the suit as after a rank.
  Scenario t(Plain);
  // The nine clubs from six to ace are the whole suit, so the computer can have none, and
  // whichever of them the search picks the reason is the same.
  t.Table(Side::Player, Hearts, "7S 8D JH", "6C 7C 8C 9C 10C JC QC KC AC", "", "", "7H",
          "AS AD QS");
  t.s.MoveButtonVisible = 1;
  t.s.Language = English;
  t.game.HintBudget = {48, 100000};
  t.game.ShowHint();
  EXPECT_EQ(t.game.LastHint.reason, HintReason::NoSuitLeft);
  EXPECT_NE(t.pres.hint.find(" (the computer has no clubs left) — "), std::string::npos)
      << t.pres.hint;
}


// The estimate reads the chance the share turned out to mean, where it was measured: it rises
// with the share, stays a chance, and an unmeasured kind shows the share as it is.
TEST(SearchHint, TheEstimateIsTheMeasuredChanceOfTheShare) {
  const struct {
    Kind kind;
    Variant variant;
  } kinds[] = {{Plain, Variant::ThrowUp}, {Plain, Variant::Simple}, {Plain, Variant::Transfer},
               {Piled, Variant::ThrowUp}, {Japanese, Variant::Transfer}, {Road, Variant::ThrowUp}};
  for (const auto& k : kinds)
    for (bool expert : {false, true}) {
      // Starting from 0 also checks that no chance is negative. Each value may equal the one
      // before but must not fall below it.
      double last = 0.0;
      // Twenty-one shares from 0 to 1 in steps of 0.05, both ends included.
      for (int i = 0; i <= 20; ++i) {
        const double p = HintChance(k.kind, k.variant, expert, i / 20.0);
        EXPECT_GE(p, last) << Code(k.kind) << " " << expert << " " << i;
        EXPECT_LE(p, 1.0);
        last = p;
      }
    }
  // The answer -1 means that there is no measured chance. It cannot be mistaken for one, since
  // real chances lie between 0 and 1.
  EXPECT_EQ(HintChance(Czech, Variant::CzechVersion1, true, 0.5), -1.0);
  EXPECT_EQ(HintChance(Plain, Variant::ThrowUp, true, -1.0), -1.0) << "no share, no chance";
  SearchReport report;
  report.rounds = 1600;
  report.share = 0.5;
  report.chance = 0.8;
  // The share alone would give 5, so the 8 shows that the measured chance of 0.8 is the one used,
  // and the words below must agree with it.
  EXPECT_EQ(HintOddsStep(report), 8);
  char out[96];
  HintOdds(English, report, false, out, sizeof out);
  EXPECT_STREQ(out, " — wins about 8 in 10.");
  report.chance = 0.97;
  // 0.97 goes to step 10, the top of the scale, instead of stopping at 9 in 10.
  EXPECT_EQ(HintOddsStep(report), 10);
}

}  // namespace
}  // namespace tarvik::testing
