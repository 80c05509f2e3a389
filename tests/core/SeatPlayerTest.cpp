// The computer at a table of three to six: every style's move is legal in whole games, the
// knowledge a seat keeps, and the hint.
#include <gtest/gtest.h>

#include <string>

#include "computer/table/SeatPlayer.h"

namespace tarvik::testing {
namespace {

using namespace table;

struct GameRow {
  int seats, lowest;
  Variant variant;
  Throwers throwers;
};

// Whole games in which every seat is played by `style`, each seat keeping its own knowledge.
void PlayWholeGames(const GameRow& r, SeatStyle style, int games) {
  const RuleSet rules = LargerTableRules(r.seats, r.lowest, r.variant, {r.throwers, true});
  const SeatLimits limits{40, 0, nullptr};
  for (int game = 0; game < games; ++game) {
    Table t;
    Deal(t, rules, static_cast<uint64_t>(game) * 7919 + r.seats);
    SeatKnowledge know[kMaxSeats];
    for (int s = 0; s < r.seats; ++s) know[s] = StartKnowledge(t, s);
    Events ev;
    Move legal[kMaxMoves];
    for (int step = 0; !t.ended; ++step) {
      ASSERT_LT(step, 3000) << "a game that does not end";
      const int seat = ToAct(t, rules);
      const Move m = ChooseMove(t, rules, seat, style, know[seat], step * 31 + game, limits);
      const int n = LegalMoves(t, rules, seat, legal);
      bool found = false;
      for (int i = 0; i < n; ++i) found |= legal[i] == m;
      ASSERT_TRUE(found) << "style " << style.style << " seat " << seat << " step " << step;
      ev.Clear();
      ASSERT_TRUE(Apply(t, rules, seat, m, ev));
      for (int s = 0; s < r.seats; ++s) Observe(know[s], ev);
    }
  }
}

class SeatStyles : public ::testing::TestWithParam<GameRow> {};

TEST_P(SeatStyles, EveryStyleMakesOnlyLegalMovesToTheEnd) {
  for (int style = Child; style <= Expert; ++style)
    for (int level = 0; level <= 2; ++level) {
      if (level > 0 && style != Professional && style != Expert) continue;
      PlayWholeGames(GetParam(), {style, level}, style == Expert ? 1 : 4);
    }
}

std::vector<GameRow> GameRows() {
  std::vector<GameRow> rows;
  for (const int seats : {3, 4, 6})
    for (const int lowest : {kNine, kSix, kTwo})
      for (const Variant v : {Variant::Simple, Variant::ThrowUp, Variant::Transfer}) {
        if (seats * 6 > CountOf(DeckFrom(lowest))) continue;
        rows.push_back({seats, lowest, v, Throwers::AllOthers});
        if (seats > 3) rows.push_back({seats, lowest, v, Throwers::Neighbours});
      }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Seats, SeatStyles, ::testing::ValuesIn(GameRows()),
                         [](const auto& info) {
                           const GameRow& r = info.param;
                           return std::to_string(r.seats) + "seats_" +
                                  std::to_string(CountOf(DeckFrom(r.lowest))) + "cards_variant" +
                                  std::to_string(Code(r.variant)) +
                                  (r.throwers == Throwers::Neighbours ? "_neighbours" : "");
                         });

}  // namespace
}  // namespace tarvik::testing
