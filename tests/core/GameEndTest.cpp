// End of a game: win, loss and draw, their announcement and their recording.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Scenario.h"

namespace tarvik::testing {
namespace {

// Results are seen from the player's side: Win raises StatMy, Loss raises StatComp and Draw raises
// StatNobodys.
enum Result { GoesOn, Win, Loss, Draw };

int32_t Counter(Scenario& t, const char* name) {
  // Starting at 0 keeps the value defined when the store holds nothing under that name, as before
  // the first recorded game.
  int32_t v = 0;
  t.store.Read(name, &v);
  return v;
}

// Which result a finished game announced, read from the message and the statistics.
Result Announced(Scenario& t, int32_t my, int32_t comp, int32_t nobodys, const char* suffix = "") {
  const std::string s(suffix);
  // Works on differences from the counts taken before the call. The suffix picks the statistics of
  // a kind, such as "_p" for the piled one; the plain kind has none.
  const int dMy = Counter(t, ("StatMy" + s).c_str()) - my;
  const int dComp = Counter(t, ("StatComp" + s).c_str()) - comp;
  const int dNobodys = Counter(t, ("StatNobodys" + s).c_str()) - nobodys;
  if (dMy + dComp + dNobodys == 0) {
    EXPECT_TRUE(t.pres.messages.empty());
    return GoesOn;
  }
  EXPECT_EQ(dMy + dComp + dNobodys, 1) << "exactly one result per game";
  // Counts all messages of the scenario, so this helper suits a scenario in which a single game
  // has ended.
  EXPECT_EQ(t.pres.messages.size(), 1u);
  return dMy ? Win : dComp ? Loss : Draw;
}

TEST(GameEnd, NoGameEndsWhileTheTrumpCardLies) {
  Scenario t;
  // First the player and then the computer has an empty hand, yet the game goes on, because AH
  // still lies and there is a card to draw.
  t.Table(Side::Player, Hearts, "6C 7C", "", "", "", "AH", "");
  EXPECT_EQ(t.game.CheckGameEnd(), 1);
  t.Table(Side::Player, Hearts, "", "6C 7C", "", "", "AH", "");
  EXPECT_EQ(t.game.CheckGameEnd(), 1);
  EXPECT_TRUE(t.pres.messages.empty());
}

// Final positions once the stock is gone.
struct EndCase {
  // Also serves as the name of the generated test, so it has to be unique and may hold letters,
  // digits and underscores but no spaces.
  const char* name;
  const char* comp;
  const char* player;
  const char* attack;
  const char* defence;
  Result result;
};

class FinalPosition : public ::testing::TestWithParam<EndCase> {};

TEST_P(FinalPosition, DecidesTheResult) {
  const EndCase& c = GetParam();
  Scenario t;
  t.Table(Side::Computer, Hearts, c.comp, c.player, c.attack, c.defence);
  const int32_t my = Counter(t, "StatMy"), comp = Counter(t, "StatComp"),
                nobodys = Counter(t, "StatNobodys");
  const int goesOn = t.game.CheckGameEnd();
  const Result r = Announced(t, my, comp, nobodys);
  EXPECT_EQ(r, c.result);
  EXPECT_EQ(goesOn, r == GoesOn ? 1 : 0);
  if (r != GoesOn) EXPECT_TRUE(t.pres.Called("AnimateDeal")) << "the next game is dealt";
}

// The computer has attacked in each case. When it has no cards left and the player has one, the
// game stays open just while that card can still beat the uncovered attack: JS or the trump 6H on
// 10S goes on, 9S or AD loses at once. Once 10S is covered by JS, the player's AS has nothing left
// to beat and the game is lost.
INSTANTIATE_TEST_SUITE_P(
    GameEnd, FinalPosition,
    ::testing::Values(EndCase{"PlayerShed", "6C", "", "", "", Win},
                      EndCase{"ComputerShedPlayerHoldsTwo", "", "6C 7C", "", "", Loss},
                      EndCase{"BothShed", "", "", "", "", Draw},
                      EndCase{"LastCardBeatsInSuit", "", "JS", "10S", "", GoesOn},
                      EndCase{"LastCardTooLow", "", "9S", "10S", "", Loss},
                      EndCase{"LastCardATrump", "", "6H", "10S", "", GoesOn},
                      EndCase{"LastCardOfAnotherSuit", "", "AD", "10S", "", Loss},
                      EndCase{"PlainCardOnATrump", "", "AS", "10H", "", Loss},
                      EndCase{"HigherTrumpOnATrump", "", "JH", "10H", "", GoesOn},
                      EndCase{"ComputersLastCardCovered", "", "AS", "10S", "JS", Loss},
                      EndCase{"BothHold", "6C", "7C", "", "", GoesOn}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives the first occurrence, or -1 if the call was not made.
int IndexOf(const Scenario& t, const std::string& call) {
  const auto it = std::find(t.pres.calls.begin(), t.pres.calls.end(), call);
  return it == t.pres.calls.end() ? -1 : static_cast<int>(it - t.pres.calls.begin());
}

TEST(GameEnd, AWinRevealsTheComputersCardsThenSoundsThenTellsThenClearsThenDeals) {
  Scenario t;
  t.Table(Side::Player, Hearts, "6C 7C", "");
  t.s.Language = 1;
  t.game.StoreSetting("Language", 1);
  t.s.Sound = 2;  // voices only: the first sound is the victory voice
  t.game.StoreSetting("Sound", 2);
  t.game.CheckGameEnd();
  const int reveal = IndexOf(t, "RevealCompHand"), hide = IndexOf(t, "SetMoveButtonVisible(0)"),
            sound = IndexOf(t, "PlaySound"), message = IndexOf(t, "ShowMessage"),
            retreat = IndexOf(t, "AnimateRetreat"), slide = IndexOf(t, "SlideHand(0,1)"),
            deal = IndexOf(t, "AnimateDeal");
  // Anchors the chain: with the reveal found at 0 or later and each step after the one before,
  // none of the later indexes can be -1.
  EXPECT_GE(reveal, 0);
  EXPECT_LT(reveal, hide);
  EXPECT_LT(hide, sound);
  EXPECT_LT(sound, message);
  EXPECT_LT(message, retreat);
  EXPECT_LT(retreat, slide);
  EXPECT_LT(slide, deal);
  ASSERT_FALSE(t.pres.sounds.empty());
  EXPECT_NE(t.pres.sounds.front().first.find("victory"), std::string::npos);
  EXPECT_EQ(t.pres.messages.front(), "Tarvik|You won!");
  // After a win or a loss the next mover is already settled and is kept; a draw leaves this at 0.
  EXPECT_EQ(t.s.KeepMover, 1);
  EXPECT_EQ(t.s.Mover, Side::Player);  // the winner moves first in the new game
  EXPECT_EQ(t.s.MoveButtonVisible, 1);
  EXPECT_EQ(t.s.GamesEnded, 1);
}

TEST(GameEnd, ALossRevealsNothingAndTheComputerLeadsTheNextGame) {
  Scenario t;
  t.Table(Side::Player, Hearts, "", "6C 9D");
  t.game.CheckGameEnd();
  EXPECT_FALSE(t.pres.Called("RevealCompHand"));
  // The first argument follows the side still holding cards: 1 here for the player's, 0 in the win
  // above, where the computer's are left.
  EXPECT_TRUE(t.pres.Called("SlideHand(1,1)"));
  EXPECT_EQ(t.pres.messages.front(), "Тарвик|Вы проиграли!");
  EXPECT_EQ(t.s.KeepMover, 1);
  EXPECT_EQ(t.s.Mover, Side::Computer);
  EXPECT_EQ(t.s.AttackCount, 1);  // its lead of the new game
  EXPECT_EQ(t.s.SelectedCard, -1);
}

TEST(GameEnd, TheLastCardOfEachSideMakesADrawAndTheTrumpsDecideAgain) {
  Scenario t;
  t.Table(Side::Computer, Hearts, "", "JS", "10S");
  // JS beats 10S, so the player sheds the last card after the computer has shed its own. Before
  // this click the position still counts as going on.
  t.Click("JS");
  EXPECT_EQ(t.pres.messages.front(), "Тарвик|Ничья!");
  EXPECT_FALSE(t.pres.Called("RevealCompHand"));
  EXPECT_EQ(t.s.KeepMover, 0);
  EXPECT_EQ(Counter(t, "StatNobodys"), 1);
  EXPECT_EQ(CheckCardInvariant(t.game, 36), "");
}

TEST(GameEnd, TheComputersLastLeadAgainstAnUnfitLastCardLosesAtOnce) {
  Scenario t;
  // The player's attack is beaten; the button ends the bout and the computer leads its last card.
  t.Table(Side::Player, Hearts, "10S", "6D", "7C", "9C");
  // The computer leads 10S as its last card and 6D cannot beat it. The loss is recorded within
  // this click, without the player having to take the card first.
  t.game.MoveButtonClick();
  EXPECT_EQ(Counter(t, "StatComp"), 1);
  EXPECT_FALSE(t.pres.Called("AnimateTake(1)"));
}

TEST(GameEnd, CoveringWithItsLastCardWinsForTheComputer) {
  Scenario t;
  t.Table(Side::Player, Hearts, "9C", "7C 6D");
  t.Click("7C");
  EXPECT_EQ(Counter(t, "StatComp"), 1);
}

TEST(GameEnd, ThrowingInItsLastCardWinsForTheComputer) {
  Scenario t;
  t.Table(Side::Computer, Hearts, "10C", "JS 6D 7D", "10S");
  // JS covers 10S and the computer throws in 10C, a rank on the table, as its last card. The
  // player still holds two cards, so no last beat can save the game.
  t.Click("JS");
  EXPECT_EQ(Counter(t, "StatComp"), 1);
}

TEST(GameEnd, PiledKindEndsAtTheFirstShedHand) {
  Scenario t(Piled, Variant::ThrowUp);
  t.Table(Side::Player, Clubs, "9C 10D", "7C");
  // The computer could beat 7C with 9C, but in this kind the game is over as soon as the player's
  // hand is empty.
  t.Click("7C");
  EXPECT_EQ(Counter(t, "StatMy_p"), 1);
  EXPECT_EQ(Counter(t, "StatMy"), 0);
  EXPECT_TRUE(t.pres.Called("RevealCompHand"));
  EXPECT_EQ(t.s.PlayerCount, 18);  // the next piled deal
}

TEST(GameEnd, ALossToTheSharperStartsTheCheckGameInsteadOfRecording) {
  Scenario t(Plain, Variant::ThrowUp, Sharper);
  t.s.CheckingSharper = 1;
  t.Table(Side::Player, Hearts, "", "6C 9D");
  // The return value still says that the game is over, although neither a result nor a new deal
  // follows; the player holds all 36 cards for the check game.
  EXPECT_EQ(t.game.CheckGameEnd(), 0);
  EXPECT_EQ(t.s.CheckMode, 1);
  EXPECT_EQ(Counter(t, "StatComp"), 0);
  EXPECT_FALSE(t.pres.Called("AnimateDeal"));
  EXPECT_EQ(t.s.PlayerCount, 36);
  // The check game owns the clicks and the button until it is decided.
  t.pres.Clear();
  t.game.MoveButtonClick();
  EXPECT_TRUE(t.pres.calls.empty());
}

TEST(GameEnd, AGameEndedInsideTheAnswerToAPileIsNotEndedTwice) {
  // The pile is answered on the move button or on a left click.
  for (const bool button : {true, false}) {
    Scenario t(Plain, Variant::Simple, Sharper);
    t.s.CheckingSharper = 1;
    t.game.StoreSetting("CheckingSharper", 1);
    // Both sevens beaten; the simple form ends the bout at once and the computer leads its last
    // card against a player holding two: lost, and the check game begins - once.
    t.Table(Side::Player, Hearts, "8C 8S 9D", "7C 7S 6D 6H");
    // Right clicks gather the two sevens into a pile, which 8C and 8S beat. The computer then
    // leads 9D against 6D 6H, and the game ends while the pile is still being answered, so the
    // outer call must notice this and stop.
    t.Click("7C", RightButton);
    t.Click("7S", RightButton);
    if (button)
      t.game.MoveButtonClick();
    else
      t.Click("6D");
    EXPECT_EQ(t.s.CheckMode, 1) << "button " << button;
    EXPECT_EQ(t.s.GamesEnded, 1) << "button " << button;
    int checkPrompts = 0;
    for (const Prompt& p : t.pres.prompts) checkPrompts += p == Prompt(9, 5);
    EXPECT_EQ(checkPrompts, 1) << "button " << button;
    // The check game's prompt must also be the last one, so that nothing from the finished bout is
    // shown over it.
    EXPECT_EQ(t.LastPrompt(), Prompt(9, 5)) << "button " << button;
  }
}

TEST(GameEnd, CzechWinsAndLossesGoToThePointsDrawsToTheStatistics) {
  Scenario t(Czech, Variant::CzechVersion1);
  t.Table(Side::Player, Clubs, "KC QS", "");
  t.game.CheckGameEnd();
  // The cards left in the computer's hand are charged to it: 4 for the king and 3 for the queen, 7
  // in all, while the count of wins stays at 0.
  EXPECT_EQ(t.s.CompPoints, 4 + 3);
  EXPECT_EQ(Counter(t, "StatMy_c"), 0);
  EXPECT_FALSE(t.pres.Called("AnimateRetreat"));
  EXPECT_TRUE(t.pres.Called("RevealCompHand"));

  t.Table(Side::Player, Clubs, "", "");
  t.game.CheckGameEnd();
  EXPECT_EQ(Counter(t, "StatNobodys_c"), 1);
}

}  // namespace
}  // namespace tarvik::testing
