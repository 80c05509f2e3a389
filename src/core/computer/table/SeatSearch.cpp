#include "computer/table/SeatSearch.h"

#include <cmath>

#include "computer/table/UnseenDeal.h"

namespace tarvik {

using namespace table;

namespace {

constexpr int kStepLimit = 2000;  // a playout that has not ended by then counts as half lost
constexpr double kPlaceWeight = 0.05;
// No decision thinks longer, not even for the rounds the hint's estimate wants: a playout's
// length under the 150 ms a decision may never take.
constexpr int64_t kHardCapMs = 140;
constexpr SeatStyle kPlayoutStyle{Professional, 2};
// Candidates are weighed every few rounds; one far enough behind the best is dropped.
constexpr int kWeighEvery = 8;
constexpr int kWeighFrom = 16;
constexpr double kBehind = 3.0;  // standard errors

// Plays every seat on by the professional's rule; false when cut at the step limit.
bool PlayOut(Table& w, const RuleSet& rules, SeatRandom& rng, Events& ev) {
  Move moves[kMaxMoves];
  for (int step = 0; step < kStepLimit && !w.ended; ++step) {
    const int s = ToAct(w, rules);
    const int n = LegalMoves(w, rules, s, moves);
    if (n == 0) return false;
    ev.Clear();
    Apply(w, rules, s, RuleMove(w, rules, s, kPlayoutStyle, moves, n, rng), ev);
  }
  return w.ended;
}

// Not the loser 1; going out with the last cards of a drawn game 0.5; the loser 0.
double NotLost(const Table& w, int seat) {
  if (w.loser == seat) return 0.0;
  if (w.loser < 0 && w.place[seat] == w.placed) return 0.5;
  return 1.0;
}

// 1 out first, falling to 0 for the loser.
double PlaceScore(const Table& w, int seat) {
  if (w.place[seat] == 0 || w.seats < 2) return 0.0;
  return static_cast<double>(w.seats - w.place[seat]) / (w.seats - 1);
}

struct Tally {
  double value = 0.0, notLost = 0.0;
  int count = 0;
  double Mean() const { return count ? value / count : 0.0; }
};

int64_t Now(const SeatLimits& l) { return l.clock ? l.clock->SteadyMs() : 0; }

}  // namespace

SeatSearchResult SearchSeat(const Table& t, const RuleSet& rules, int seat,
                            const SeatKnowledge& knowledge, uint64_t seed,
                            const SeatLimits& limits, int minRounds, bool estimateAlone) {
  SeatSearchResult result;
  Move moves[kMaxMoves];
  const int n = LegalMoves(t, rules, seat, moves);
  if (n == 0) return result;
  SeatRandom rng{seed};
  // The professional's move first: of equal means the earlier candidate is kept.
  const Move rule = RuleMove(t, rules, seat, kPlayoutStyle, moves, n, rng);
  for (int i = 1; i < n; ++i)
    if (moves[i] == rule) moves[i] = moves[0], moves[0] = rule;
  result.move = moves[0];
  if (n == 1 && !estimateAlone) return result;

  const UnseenDeal deal(t, rules, seat, knowledge);
  Tally tally[kMaxMoves];
  int alive[kMaxMoves], aliveCount = n;
  for (int i = 0; i < n; ++i) alive[i] = i;
  const int64_t start = Now(limits);
  int rounds = 0, playouts = 0;
  bool outOfTime = false;
  Table world, w;
  Events ev;
  while (!outOfTime) {
    const bool mayStop = rounds >= minRounds;
    if (mayStop && playouts >= limits.playouts) break;
    deal.Deal(rng, world);
    const uint64_t playSeed = rng.Next();
    for (int a = 0; a < aliveCount; ++a) {
      if (limits.clock && limits.capMs > 0) {
        const int64_t spent = Now(limits) - start;
        if ((mayStop && spent >= limits.capMs) || spent >= kHardCapMs) {
          outOfTime = true;
          break;
        }
      }
      const int c = alive[a];
      w = world;
      ev.Clear();
      Apply(w, rules, seat, moves[c], ev);
      SeatRandom play{playSeed};
      const bool ended = PlayOut(w, rules, play, ev);
      const double notLost = ended ? NotLost(w, seat) : 0.5;
      tally[c].notLost += notLost;
      tally[c].value += notLost + (ended ? kPlaceWeight * PlaceScore(w, seat) : 0.0);
      ++tally[c].count;
      ++playouts;
    }
    ++rounds;
    if (aliveCount > 2 && rounds >= kWeighFrom && rounds % kWeighEvery == 0) {
      double best = -1.0;
      for (int a = 0; a < aliveCount; ++a) best = std::fmax(best, tally[alive[a]].Mean());
      int kept = 0;
      for (int a = 0; a < aliveCount; ++a) {
        const Tally& x = tally[alive[a]];
        const double error = std::sqrt(0.25 / (x.count > 0 ? x.count : 1));
        if (x.Mean() + kBehind * error >= best || aliveCount - (a - kept) <= 2)
          alive[kept++] = alive[a];
      }
      aliveCount = kept;
    }
  }
  int best = alive[0];
  for (int a = 1; a < aliveCount; ++a)
    if (tally[alive[a]].Mean() > tally[best].Mean()) best = alive[a];
  result.move = moves[best];
  result.report.rounds = rounds;
  if (tally[best].count > 0) result.report.share = tally[best].notLost / tally[best].count;
  return result;
}

}  // namespace tarvik
