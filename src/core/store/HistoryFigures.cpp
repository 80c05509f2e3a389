// Streaks, recent results and Czech matches from the history.
#include "store/HistoryFigures.h"

namespace tarvik {

namespace {

// Results must come in oldest first, since both the streak and the recent list depend on order.
// Win, win, draw, win leaves current.length at 1 and longestWins at 2.
void Add(KindFigures& f, Result r) {
  ++f.games;
  f.wins += r == Result::Win;
  f.losses += r == Result::Loss;
  f.draws += r == Result::Draw;
  // A draw ends both kinds of streak and starts its own.
  f.current = f.current.length > 0 && f.current.result == r ? Streak{f.current.length + 1, r}
                                                             : Streak{1, r};
  if (r == Result::Win && f.current.length > f.longestWins) f.longestWins = f.current.length;
  if (r == Result::Loss && f.current.length > f.longestLosses) f.longestLosses = f.current.length;
  if (f.recent.size() == kRecentResults) f.recent.erase(f.recent.begin());
  f.recent.push_back(r);
}

}  // namespace

bool CountedResult(const HistoryRecord& r, Result* result) {
  // A result above 2 is turned away before the cast, and *result stays unwritten whenever the
  // answer is false.
  if (r.entry != HistoryEntry::Game || r.result > 2) return false;
  const Result own = static_cast<Result>(r.result);
  if (r.kind != Code(Czech) || own == Result::Draw) {
    *result = own;
    return true;
  }
  if (r.match == 0) return false;
  *result = r.match == 1 ? Result::Win : Result::Loss;
  return true;
}

HistoryFigures ComputeFigures(const std::vector<HistoryRecord>& records) {
  HistoryFigures f;
  for (const HistoryRecord& r : records) {
    // A mark also wipes the Czech tallies and the last match, not just the streaks.
    if (r.entry == HistoryEntry::Cleared) {
      f = HistoryFigures{};
      continue;
    }
    // Matches are tallied apart from results: a drawn Czech deal that ends a match counts here and
    // still goes into the figures below as a draw.
    if (r.kind == Code(Czech) && r.match != 0) {
      CzechMatches& m = f.czech;
      (r.match == 1 ? m.won : m.lost) += 1;
      m.last = true;
      m.lastWon = r.match == 1;
      m.lastPlayerPoints = r.playerPoints;
      m.lastCompPoints = r.compPoints;
      m.lastTime = r.time;
    }
    Result result;
    // The kind is tested first because it indexes f.kinds.
    if (r.kind >= kKindCount || !CountedResult(r, &result)) continue;
    Add(f.kinds[r.kind], result);
    Add(f.all, result);
  }
  return f;
}

}  // namespace tarvik
