// Exact play once every card is known, through the engine as a player meets it: a game the
// solver proves won for the expert is won whatever the player does, and the hint's proven
// words ("wins for sure", "loses whatever you do") come true for a player who follows it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Scenario.h"
#include "computer/search/Solver.h"
#include "model/CatalogueData.h"
#include "rules/table/FromGameState.h"

namespace tarvik::testing {
namespace {

struct KindCase {
  const char* name;
  Kind kind;
  Variant variant;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

const KindCase kKinds[] = {
    {"plain", Plain, Variant::ThrowUp},     {"transfer", Plain, Variant::Transfer},
    {"simple", Plain, Variant::Simple},     {"piled", Piled, Variant::ThrowUp},
    {"japanese", Japanese, Variant::ThrowUp}, {"road", Road, Variant::ThrowUp},
    {"reverse", Reverse, Variant::ThrowUp},
};

// A table with the expert at its low level (its solver's budget the smallest) whose games stop
// at their end; the fixed clock never cuts a search, so every run plays alike.
struct ExactTable : Scenario {
  ExactTable(const KindCase& c, int style) : Scenario(c.kind, c.variant, style) {
    s.Level = 0;
    game.StoreSetting("Level", 0);
    game.HintBudget = {48, 40};
    game.StopAtGameEnd = true;
    clock.advance = true;  // a new deal each game
  }

  // One of the player's actions: a card the rules take, tried in a random order, or the button.
  void RandomAction(std::mt19937& rng) {
    const int n = s.PlayerCount, start = n > 0 ? static_cast<int>(rng() % n) : 0;
    const int before = s.PlayerCount * 4096 + s.AttackCount * 64 + s.DefenceCount;
    if (rng() % 4 != 0)
      for (int k = 0; k < n; ++k) {
        s.TransferBlocked = rng() % 2;
        game.PlayerCard((start + k) % n);
        if (s.PlayerCount * 4096 + s.AttackCount * 64 + s.DefenceCount != before || Over())
          return;
      }
    game.MoveButtonClick();
  }

  bool Over() const { return game.EndResult >= 0; }
};

// The computer's seat proven to win from the table as it stands (every card where it lies).
bool ComputerProvenWon(const GameState& s, Solver& solver) {
  const table::RuleSet rules = table::TwoSeatRules(s.VidGame, s.FormGame);
  const table::Table t = table::FromGameState(s, rules);
  if (!EveryCardKnown(t, rules)) return false;
  SolveLimits limits;
  limits.nodes = 60'000;  // what the low level's own solve may visit
  return solver.Solve(t, rules, table::kComputerSeat, limits).result == Proven::Won;
}

// The kinds that deal the whole deck are known from the first card, and each game asks the
// solver at every action: fewer of them show as much.
int Games(const KindCase& c, int games) {
  return c.kind == Piled || c.kind == Road ? games / 3 : games;
}

class ExactPlay : public ::testing::TestWithParam<KindCase> {};

TEST_P(ExactPlay, TheExpertWinsEveryGameItIsProvenToWin) {
  const KindCase& c = GetParam();
  Solver solver(16);
  std::mt19937 rng(7);
  int proven = 0;
  for (int game = 0; game < Games(c, 12); ++game) {
    ExactTable t(c, Expert);
    t.clock.seconds += game * 7919;
    t.game.NewDeal();
    bool won = false;
    int at = -1;
    for (int action = 0; action < 2000 && !t.Over(); ++action) {
      if (!won && ComputerProvenWon(t.s, solver)) {
        won = true;
        at = action;
      }
      t.RandomAction(rng);
    }
    ASSERT_TRUE(t.Over()) << "game " << game << " did not end";
    if (!won) continue;
    ++proven;
    EXPECT_EQ(t.game.EndResult, 1) << "game " << game << ": proven won for the computer at the "
                                   << "player's action " << at << ", not won";
  }
  EXPECT_GE(proven, 3) << "too few proven games to show anything";
}

TEST_P(ExactPlay, TheHintsProofsComeTrue) {
  const KindCase& c = GetParam();
  if (c.kind == Reverse) GTEST_SKIP() << "no hint where the player's own cards lie face down";
  int said = 0;
  for (int style : {Expert, Professional})
    for (int game = 0; game < Games(c, 6); ++game) {
      ExactTable t(c, style);
      t.clock.seconds += game * 104729;
      t.game.NewDeal();
      std::mt19937 rng(game);
      int claim = 0;
      std::string line;
      for (int action = 0; action < 2000 && !t.Over(); ++action) {
        t.game.ShowHint();
        if (t.game.HintReport.proven != 0 && claim == 0) {
          claim = t.game.HintReport.proven;
          line = t.game.HintLine;
        }
        const int before = t.s.PlayerCount * 4096 + t.s.AttackCount * 64 + t.s.DefenceCount;
        const int log = t.game.Log.Count();
        if (t.game.LastHint.move != HintMove::None) t.game.PlayKey(Key::Up);
        if (!t.Over() && t.game.Log.Count() == log &&
            before == t.s.PlayerCount * 4096 + t.s.AttackCount * 64 + t.s.DefenceCount)
          t.RandomAction(rng);
      }
      ASSERT_TRUE(t.Over()) << "game " << game << " did not end";
      if (claim == 0) continue;
      ++said;
      EXPECT_EQ(t.game.EndResult, claim > 0 ? 0 : 1)
          << (style == Expert ? "against the expert" : "against the professional") << ", game "
          << game << ": the hint said \"" << line << "\"";
      if (claim < 0) EXPECT_EQ(style, Expert) << "a proven loss said against a weaker computer";
    }
  EXPECT_GE(said, 3) << "too few proofs said to show anything";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExactPlay, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// The words of a proof replace the estimate, in every language.
TEST(ExactPlay, AProofIsSaidInWords) {
  SearchReport won, lost;
  won.proven = 1;
  lost.proven = -1;
  char text[128];
  HintOdds(English, won, false, text, sizeof text);
  EXPECT_STREQ(text, " — wins for sure.");
  HintOdds(English, lost, false, text, sizeof text);
  EXPECT_STREQ(text, " — loses whatever you do.");
  EXPECT_EQ(HintOddsStep(won), 10);
  EXPECT_EQ(HintOddsStep(lost), 0);
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    if (lang == English) continue;
    HintOdds(lang, won, false, text, sizeof text);
    EXPECT_STRNE(text, " — wins for sure.") << lang;
  }
}

}  // namespace
}  // namespace tarvik::testing
