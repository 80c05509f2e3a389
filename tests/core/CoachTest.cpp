// The coach: the engine's logs replay on the rules core, the estimates come from what the
// player saw and nothing else, a plain mistake is named, the stored form reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "CoachGames.h"
#include "Scenario.h"
#include "computer/Coach.h"
#include "rules/table/FromGameState.h"
#include "rules/table/RuleSet.h"

namespace tarvik::testing {
namespace {

// Whole games through the engine's own inputs, by a seeded player that clicks at random.
std::vector<GameLog> PlayGames(Kind kind, Variant variant, int style, int games, unsigned seed) {
  Scenario t(kind, variant, style);
  t.clock.advance = true;
  t.game.StoreSetting("Level", 0);
  t.s.Level = 0;
  std::mt19937 rng(seed);
  auto roll = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<GameLog> logs;
  for (int game = 0; game < games; ++game) {
    t.game.NewDeal();
    const int ended = t.s.GamesEnded;
    for (int action = 0; action < 4000 && t.s.GamesEnded == ended; ++action) {
      if (t.s.PlayerCount > 0 && roll(3) != 0) {
        const auto [x, y] = CardPoint(t.game, roll(t.s.PlayerCount));
        t.game.ClickCard(roll(4) == 0 ? RightButton : LeftButton, x, y);
      } else {
        t.game.MoveButtonClick();
      }
    }
    if (t.s.GamesEnded != ended && t.game.LastGameLog().Ended()) logs.push_back(t.game.LastGameLog());
  }
  return logs;
}

// The player takes where covering wins for sure: the turning point, by exact play.
TEST(Coach, APlainLostDecisionIsNamedAsTheTurningPoint) {
  const GameLog log = TakenInsteadOfCovered();
  ASSERT_TRUE(log.Ended());
  const CoachAnalysis a = Analyse(log);
  ASSERT_EQ(a.status, CoachStatus::Done);
  ASSERT_FALSE(a.decisions.empty());
  const CoachDecision& first = a.decisions[0];
  EXPECT_EQ(first.made.kind, table::MoveKind::Take);
  EXPECT_EQ(first.best.kind, table::MoveKind::Play);
  EXPECT_EQ(first.madeShare, 0);
  EXPECT_EQ(first.bestShare, 100);
  EXPECT_TRUE(first.exact);
  int points[3];
  ASSERT_GE(TurningPoints(a, points), 1);
  EXPECT_EQ(points[0], 0);
  char text[512];
  TurningPointText(1, first, false, text, sizeof text);
  EXPECT_STREQ(text,
               "Bout 1: taking the cards left you about 0 in 10; covering with 7♣ would have "
               "kept about 10 in 10.");
  TurningPointText(1, first, true, text, sizeof text);
  EXPECT_NE(std::string(text).find("seven of clubs"), std::string::npos) << text;
  DecisionNote(1, first, text, sizeof text);
  EXPECT_STREQ(text, " — about 0 in 10; better: covering with 7♣, about 10 in 10");
  // A better move that keeps no tenth more is not named.
  CoachDecision close = first;
  close.madeShare = 58;
  close.bestShare = 62;
  DecisionNote(1, close, text, sizeof text);
  EXPECT_STREQ(text, " — about 6 in 10");
}

// Two tables that differ only in what the player cannot see (the computer's hand and the
// stock's order) get the same estimates, move for move.
TEST(Coach, TheEstimateReadsOnlyWhatThePlayerSaw) {
  const table::RuleSet rules = table::TwoSeatRules(Plain, Variant::ThrowUp);
  std::mt19937 rng(5);
  int compared = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    table::Table a;
    table::Deal(a, rules, seed);
    // On a few moves, to a decision of the player.
    table::Move moves[table::kMaxMoves];
    table::Events ev;
    for (int step = 0; step < 40 && !a.ended; ++step) {
      const int seat = table::ToAct(a, rules);
      if (seat == table::kPlayerSeat && step > int(seed % 7)) break;
      const int n = table::LegalMoves(a, rules, seat, moves);
      ev.Clear();
      table::Apply(a, rules, seat, moves[rng() % unsigned(n)], ev);
    }
    if (a.ended || table::ToAct(a, rules) != table::kPlayerSeat) continue;
    // The same counts, the hidden cards dealt otherwise.
    table::Table b = a;
    std::vector<table::CardId> hidden;
    table::ForEach(b.hand[0], [&](table::CardId c) { hidden.push_back(c); });
    for (int i = 0; i < b.stockCount; ++i) hidden.push_back(b.stock[i]);
    std::shuffle(hidden.begin(), hidden.end(), rng);
    const int m = table::CountOf(b.hand[0]);
    b.hand[0] = 0;
    for (int i = 0; i < m; ++i) b.hand[0] |= table::Bit(hidden[size_t(i)]);
    for (int i = 0; i < b.stockCount; ++i) b.stock[i] = hidden[size_t(m + i)];
    ASSERT_NE(a.hand[0], b.hand[0]);
    PlayerKnowledge know;
    know.seenOut = a.out;
    const CoachBudget budget{16, 10'000};
    const MoveEstimates ea = EstimateMoves(ViewOf(a, know), rules, budget);
    const MoveEstimates eb = EstimateMoves(ViewOf(b, know), rules, budget);
    ASSERT_EQ(ea.count, eb.count);
    ASSERT_GT(ea.count, 0);
    for (int i = 0; i < ea.count; ++i) {
      EXPECT_EQ(ea.moves[i], eb.moves[i]);
      EXPECT_EQ(ea.share[i], eb.share[i]) << "seed " << seed << " move " << i;
    }
    ++compared;
  }
  EXPECT_GE(compared, 6);
}

struct KindCase {
  Kind kind;
  Variant variant;
  int style;
};

class CoachReplay : public ::testing::TestWithParam<KindCase> {};

// Every game of the engine replays to its end, and each decision's move is one the player had.
TEST_P(CoachReplay, EveryGameOfTheEngineReplaysToItsEnd) {
  const KindCase c = GetParam();
  const CoachBudget quick{1, 2'000};
  int decisions = 0;
  const std::vector<GameLog> logs = PlayGames(c.kind, c.variant, c.style, 6, 11 + Code(c.kind));
  ASSERT_GE(logs.size(), 4u);
  for (const GameLog& log : logs) {
    const CoachAnalysis a = Analyse(log, quick);
    ASSERT_EQ(a.status, CoachStatus::Done);
    for (const CoachDecision& d : a.decisions) {
      EXPECT_GE(d.bout, 1);
      EXPECT_LE(d.bout, a.bouts);
      EXPECT_LE(d.madeShare, d.bestShare);
    }
    decisions += int(a.decisions.size());
    // The stored form joins the same decisions again.
    const std::vector<uint8_t> bytes = EncodeAnalysis(a);
    CoachAnalysis back;
    ASSERT_TRUE(DecodeAnalysis(log, bytes.data(), bytes.size(), &back));
    ASSERT_EQ(back.decisions.size(), a.decisions.size());
    for (size_t i = 0; i < a.decisions.size(); ++i) {
      EXPECT_EQ(back.decisions[i].made, a.decisions[i].made);
      EXPECT_EQ(back.decisions[i].best, a.decisions[i].best);
      EXPECT_EQ(back.decisions[i].madeShare, a.decisions[i].madeShare);
      EXPECT_EQ(back.decisions[i].entry, a.decisions[i].entry);
    }
  }
  EXPECT_GT(decisions, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CoachReplay,
    ::testing::Values(KindCase{Plain, Variant::Simple, Professional},
                      KindCase{Plain, Variant::ThrowUp, Professional},
                      KindCase{Plain, Variant::Transfer, Professional},
                      KindCase{Plain, Variant::ThrowUp, Sharper},
                      KindCase{Piled, Variant::ThrowUp, Professional},
                      KindCase{Piled, Variant::Transfer, Professional},
                      KindCase{Japanese, Variant::ThrowUp, Professional},
                      KindCase{Road, Variant::ThrowUp, Professional},
                      KindCase{Road, Variant::Transfer, Professional}));

}  // namespace
}  // namespace tarvik::testing
