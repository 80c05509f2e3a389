// The search: the expert style's choices and the hint on it. Legal moves only, the same answer
// on tables that look the same from the side that searches, whole games in every kind, and the
// hint's card played exactly as its sentence says.
#include <gtest/gtest.h>

#include <string>

#include "Scenario.h"
#include "SpareCards.h"
#include "model/StatusText.h"

namespace tarvik::testing {
namespace {

constexpr SearchBudget kSmall{48, 100000};  // small, and never cut by the (fixed) clock

struct ExpertTable : Scenario {
  explicit ExpertTable(Kind kind = Plain, Variant variant = Variant::ThrowUp)
      : Scenario(kind, variant, Expert) {
    s.Level = 0;
    game.StoreSetting("Level", 0);
    game.HintBudget = kSmall;
  }
};

// The computer's answer to one situation, on two tables that differ only in what the
// computer cannot see (the player's hand and the stock's order).
struct AnswerCase {
  const char* what;
  Side mover;  // Player: the player has just led `lead`; Computer: the computer leads
  const char* comp;
  const char* lead;
  const char* allowed;  // the cards the computer may lay; "-" for none (take / no throw-in)
  Variant form = Variant::ThrowUp;
  Kind kind = Plain;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.what; }

class ExpertAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ExpertAnswers, AreLegalAndReadOnlyWhatTheComputerSees) {
  const AnswerCase& c = GetParam();
  std::string answer[2];
  for (int hidden = 0; hidden < 2; ++hidden) {
    ExpertTable t(c.kind, c.form);
    const std::string used = std::string(c.comp) + " " + c.lead;
    const std::string trumpCard = SpareTrump(Hearts, used);
    const std::string spare = SpareCards(20, used + " " + trumpCard);
    std::vector<TCard> cards = Cards(spare);
    std::string player, stock;
    for (int i = 0; i < 20; ++i) {
      const std::string name = Name(cards[hidden == 0 ? i : 19 - i]);
      (i < 5 ? player : stock) += name + " ";
    }
    if (c.mover == Side::Player) player += c.lead;
    t.Table(c.mover, Hearts, c.comp, player, "", "", trumpCard, stock);
    t.s.MoveButtonVisible = 1;
    const std::string before = t.Comp();
    if (c.mover == Side::Player)
      t.Click(c.lead);
    else
      t.game.ComputerLeads();
    EXPECT_EQ(t.Invariant(), "");
    // What left the computer's hand for the table.
    std::string laid;
    for (const TCard& card : Cards(before))
      if (t.SlotOf(CompHand, Name(card)) < 0) laid = Name(card);
    answer[hidden] = laid.empty() ? "-" : laid;
    const std::string allowed = std::string(" ") + c.allowed + " ";
    EXPECT_NE(allowed.find(" " + answer[hidden] + " "), std::string::npos)
        << "laid " << answer[hidden] << ", allowed " << c.allowed;
  }
  EXPECT_EQ(answer[0], answer[1]) << "the player's hidden cards changed the computer's choice";
}

INSTANTIATE_TEST_SUITE_P(
    Expert, ExpertAnswers,
    ::testing::Values(
        AnswerCase{"cover_or_take", Side::Player, "9S 6S 7H QD", "8S", "9S 7H -"},
        AnswerCase{"nothing_covers", Side::Player, "6S 7D 8C", "AS", "-"},
        AnswerCase{"trump_led", Side::Player, "10H 6S 8D", "9H", "10H -"},
        AnswerCase{"japanese_spade", Side::Player, "6D 7D 8C 6S", "9S", "-", Variant::ThrowUp,
                   Japanese},
        AnswerCase{"japanese_no_trump_cover", Side::Player, "6H 9H 7C QS", "8C", "-",
                   Variant::ThrowUp, Japanese},
        AnswerCase{"japanese_within_suit", Side::Player, "6H 10C 7D", "8C", "10C -",
                   Variant::ThrowUp, Japanese},
        AnswerCase{"transfer_or_cover", Side::Player, "8C 10S 6S JD", "8S", "8C 10S -",
                   Variant::Transfer},
        AnswerCase{"lead_any", Side::Computer, "9S 6S 7H QD", "", "9S 6S 7H QD"}),
    [](const auto& info) { return std::string(info.param.what); });

// Whole games with the expert as the computer, every kind, the player laying his first card the
// rules take: every card stays in one place and each game ends.
class ExpertGames : public ::testing::TestWithParam<std::pair<Kind, Variant>> {};

TEST_P(ExpertGames, EndWithEveryCardInOnePlace) {
  const auto [kind, variant] = GetParam();
  ExpertTable t(kind, variant);
  t.clock.advance = true;
  const int total = kind == Czech && variant == Variant::CzechVersion2 ? 32 : 36;
  for (int game = 0; game < (kind == Czech ? 1 : 2); ++game) {
    t.game.NewDeal();
    const int ended = t.s.GamesEnded;
    int actions = 0;
    for (; t.s.GamesEnded == ended && actions < 3000; ++actions) {
      if (t.s.SuitCallOpen) {
        t.game.CallSuit(actions % 4);
        continue;
      }
      bool played = false;
      for (int i = 0; i < t.s.PlayerCount && !played; ++i) {
        const int before = t.s.PlayerCount;
        if (kind == Czech)
          t.game.CzechPlayerCard(i);
        else
          t.game.PlayerCard(i);
        played = t.s.PlayerCount != before || t.s.GamesEnded != ended;
      }
      if (!played) t.game.MoveButtonClick();
      ASSERT_EQ(CheckCardInvariant(t.game, total), "") << "action " << actions;
      // The Japanese computer covers only within the suit, never with a trump.
      for (int i = 0; kind == Japanese && t.s.Mover == Side::Player && i < t.s.DefenceCount; ++i)
        ASSERT_EQ(t.s.Piles[DefenceRow][i].Suit, t.s.Piles[AttackRow][i].Suit)
            << "action " << actions << ": " << t.Defence() << " on " << t.Attack();
    }
    EXPECT_LT(actions, 3000) << "the game did not end";
  }
}

INSTANTIATE_TEST_SUITE_P(Expert, ExpertGames,
                         ::testing::Values(std::pair{Plain, Variant::ThrowUp},
                                           std::pair{Plain, Variant::Transfer},
                                           std::pair{Piled, Variant::ThrowUp},
                                           std::pair{Reverse, Variant::Transfer},
                                           std::pair{Japanese, Variant::ThrowUp},
                                           std::pair{Road, Variant::ThrowUp},
                                           std::pair{Czech, Variant::CzechVersion1},
                                           std::pair{Czech, Variant::CzechPentagon}));

// In the expert's playouts the player covers by his own rules: in the Japanese kind with a trump
// as well, except on a spade, where the computer would cover only within the suit.
TEST(ExpertPlayout, ThePlayerCoversByThePlayersRules) {
  struct {
    const char *lead, *player, *cover;  // cover "": the player takes
  } const table[] = {{"8C", "9H 6S", "9H"}, {"8S", "9H 6S", ""}, {"8S", "9H 10S", "10S"}};
  for (const auto& c : table) {
    Scenario t(Japanese);
    TestGame mirror;
    // The computer throws in its other eight after a cover, so the cover stays in view.
    t.Table(Side::Computer, Hearts, "8D 10D JC", c.player, c.lead, "", "6H", "AC AD");
    t.s.MoveButtonVisible = 1;
    t.game.playoutMirror_ = &mirror.game;
    t.game.PlayoutStep();
    EXPECT_EQ(t.Defence(), c.cover) << c.lead << " against " << c.player;
    if (*c.cover == '\0') {
      EXPECT_GE(t.SlotOf(PlayerHand, c.lead), 0) << c.lead << " not taken";
    }
  }
}

TEST(Expert, IsNamedInTheStatusBarAtEachLevel) {
  GameState s;
  s.StyleGame = Expert;
  const char* names[3] = {" Opponent: expert, low level", " Opponent: expert, medium level",
                          " Opponent: expert, high level"};
  for (int level = 0; level < 3; ++level) {
    s.Level = level;
    s.Language = English;
    char out[80];
    OpponentText(s, out, sizeof out);
    EXPECT_STREQ(out, names[level]);
  }
}

TEST(Expert, TheLevelsAreBudgetsThatGrow) {
  EXPECT_LT(ExpertBudget(0).playouts, ExpertBudget(1).playouts);
  EXPECT_LT(ExpertBudget(1).playouts, ExpertBudget(2).playouts);
  EXPECT_LE(ExpertBudget(2).capMs, 150);
}

TEST(Expert, LeavesTheGamesGeneratorAlone) {
  // A lead sounds once (one draw of the game's generator) whoever chooses it; the search draws
  // from its own.
  int32_t next[2];
  for (int style : {Professional, Expert}) {
    ExpertTable t;
    t.s.StyleGame = style;
    t.Table(Side::Computer, Hearts, "9S 6S 7H QD", "8S 6C 7C", "", "", "6H", "AC AD AS 8C 8D 9C");
    t.random.Seed(1234);
    t.game.ComputerLeads();
    EXPECT_EQ(t.s.AttackCount, 1);
    next[style == Expert] = t.random.Next();
  }
  EXPECT_EQ(next[0], next[1]);
}

// --- The hint on the search

// Transfer form: the hint's card goes in as the hint says, after Ctrl (of a shortcut) and when
// the computer holds too few cards for a transfer.
struct KeyCase {
  const char* what;
  const char* comp;
  const char* player;
  const char* attack;
  bool ctrlBefore;
};

class HintKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(HintKeys, UpPlaysTheHintedCardAsNamed) {
  const KeyCase& c = GetParam();
  ExpertTable t(Plain, Variant::Transfer);
  t.Table(Side::Computer, Hearts, c.comp, c.player, c.attack, "", "7H", "AC AD AS 9C 10C JC");
  t.s.MoveButtonVisible = 1;
  t.game.ShowPrompt(tarvik::Prompt::Defend, Button::Take);
  if (c.ctrlBefore) t.game.PlayKey(Key::Ctrl);
  t.game.ShowHint();
  const HintAdvice a = t.game.LastHint;
  ASSERT_EQ(a.move, HintMove::Card) << t.pres.hint;
  const std::string card = Name(t.s.Piles[PlayerHand][a.slot]);
  t.game.PlayKey(Key::Up);
  EXPECT_EQ(t.SlotOf(PlayerHand, card), -1) << t.pres.hint << ": " << card << " stayed in hand";
  // Where the card went: the attack row for a transfer, the defence row for a cover.
  int went = -1;
  for (int i = 0; i < t.game.Log.Count(); ++i) {
    const LogEntry& e = t.game.Log.At(i);
    if (e.kind == LogKind::Play && e.a == 1 && e.b == CardCode(Card(card))) went = e.c;
  }
  EXPECT_EQ(went, a.transfer ? AttackRow : DefenceRow) << t.pres.hint;
}

INSTANTIATE_TEST_SUITE_P(
    SearchHint, HintKeys,
    ::testing::Values(KeyCase{"transfer_after_ctrl", "KC KD 6C QD", "8C 6H 9D", "8S", true},
                      // Two cards led at a computer of two: no transfer, the eight covers.
                      KeyCase{"trump_cover_of_the_led_rank", "KC QD", "8H 7C 9D", "8S 8D", false},
                      KeyCase{"trump_cover_after_ctrl", "KC QD", "8H 7C 9D", "8S 8D", true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SearchHint, AgreesOnTablesThatLookTheSameToThePlayer) {
  HintAdvice seen[2];
  for (int hidden = 0; hidden < 2; ++hidden) {
    ExpertTable t;
    t.Table(Side::Player, Hearts, hidden ? "AS KD 10H 7C" : "6S 9D QH JC", "8S 6C 7D KH", "", "",
            "6H", hidden ? "6S 9D QH JC AC AD" : "AS KD 10H 7C AC AD");
    t.s.MoveButtonVisible = 1;
    seen[hidden] = t.game.SearchAdvice(nullptr);
  }
  EXPECT_EQ(seen[0].move, seen[1].move);
  EXPECT_EQ(seen[0].slot, seen[1].slot);
  EXPECT_EQ(seen[0].code, seen[1].code);
}

TEST(SearchHint, AnswersDuringThePlayersPileAttack) {
  ExpertTable t(Piled, Variant::ThrowUp);
  t.Table(Side::Player, Hearts, "6S 9D QH JC KS", "8S 8C 7D KH", "", "", "", "");
  t.s.MoveButtonVisible = 1;
  t.Click("8S", RightButton);
  ASSERT_EQ(t.s.PileAttack, 1);
  t.s.Language = English;
  t.game.ShowHint();
  EXPECT_TRUE(t.pres.Called("ShowHint"));
  EXPECT_FALSE(t.pres.hint.empty());
}

TEST(SearchHint, KeepsNoHintInTheReverseKind) {
  ExpertTable t(Reverse, Variant::ThrowUp);
  t.Table(Side::Player, Hearts, "6S 9D QH JC", "8S 8C 7D KH", "", "", "6H", "AC AD");
  t.s.MoveButtonVisible = 1;
  t.s.Language = English;
  t.game.ShowHint();
  EXPECT_EQ(t.pres.hint, "No hint here.");
}

}  // namespace
}  // namespace tarvik::testing
