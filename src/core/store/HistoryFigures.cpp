// Streaks, recent results and Czech matches from the history.
#include "store/HistoryFigures.h"

namespace tarvik {

namespace {

// The totals and the list of recent results are kept beside the streaks, so records must come in
// the order played.
void Add(KindFigures& f, Result r) {
  f.Tally::Add(r);
  // A draw ends both kinds of streak and starts its own.
  f.current = f.current.length > 0 && f.current.result == r ? Streak{f.current.length + 1, r}
                                                             : Streak{1, r};
  // Compared after the current streak has grown. Win, win, draw, win gives lengths 1, 2, 1, 1 and
  // leaves longestWins at 2.
  if (r == Result::Win && f.current.length > f.longestWins) f.longestWins = f.current.length;
  if (r == Result::Loss && f.current.length > f.longestLosses) f.longestLosses = f.current.length;
  if (f.recent.size() == kRecentResults) f.recent.erase(f.recent.begin());
  f.recent.push_back(r);
}

// The record's game if it beats what `best` holds (`more`: a larger value beats).
void Offer(BestGame& best, const HistoryRecord& r, int value, bool more) {
  // An equal value never replaces the holder, in either direction. With 12 held and `more` set, 12
  // is refused and 13 taken; without it, 12 is refused and 11 taken.
  if (best.set && (more ? value <= best.value : value >= best.value)) return;
  best = {true, value, r.time, r.kind, r.variant, r.opponent, r.playerPoints, r.compPoints};
}

void OfferBest(BestGames& best, const HistoryRecord& r) {
  if (r.kind == Code(Czech)) {
    // The margin is the computer's points less the player's: 12 against 40 counts as 28.
    if (r.match == 1) Offer(best.biggestMatchWin, r, r.compPoints - r.playerPoints, true);
    return;
  }
  // Without this a record with no bouts could become the fewest-bouts win and never be beaten.
  if (r.bouts == 0) return;
  Offer(best.longestGame, r, r.bouts, true);
  if (r.result == uint8_t(Code(Result::Win)) && r.check == 0)
    Offer(best.fewestBoutsToWin, r, r.bouts, false);
}

}  // namespace

void Tally::Add(Result r) {
  ++games;
  wins += r == Result::Win;
  losses += r == Result::Loss;
  draws += r == Result::Draw;
}

bool CountedResult(const HistoryRecord& r, Result* result) {
  // The range is checked before the cast, so no value outside the enum gets through.
  if (r.entry != HistoryEntry::Game || r.result > 2) return false;
  const Result own = static_cast<Result>(r.result);
  if (r.kind != Code(Czech) || own == Result::Draw) {
    *result = own;
    return true;
  }
  // A deal that ended no match leaves `*result` untouched.
  if (r.match == 0) return false;
  *result = r.match == 1 ? Result::Win : Result::Loss;
  return true;
}

HistoryFigures ComputeFigures(const std::vector<HistoryRecord>& records) {
  HistoryFigures f;
  for (const HistoryRecord& r : records) {
    // Everything goes, the best games and Czech matches included.
    if (r.entry == HistoryEntry::Cleared) {
      f = HistoryFigures{};
      continue;
    }
    if (r.seats > 2) continue;
    if (r.kind == Code(Czech) && r.match != 0) {
      CzechMatches& m = f.czech;
      (r.match == 1 ? m.won : m.lost) += 1;
      m.last = true;
      m.lastWon = r.match == 1;
      m.lastPlayerPoints = r.playerPoints;
      m.lastCompPoints = r.compPoints;
      m.lastTime = r.time;
    }
    // The kind is an index into the arrays below.
    if (r.entry != HistoryEntry::Game || r.kind >= kKindCount) continue;
    OfferBest(f.best, r);
    Result result;
    if (!CountedResult(r, &result)) continue;
    Add(f.kinds[r.kind], result);
    Add(f.all, result);
    // An opponent outside the table is left out here only; the game still counts above.
    if (r.opponent < kStyleNameCount) {
      f.opponents[r.kind][r.opponent].Add(result);
      f.opponents[kKindCount][r.opponent].Add(result);
    }
  }
  return f;
}

TableFigures ComputeTableFigures(const std::vector<HistoryRecord>& records) {
  TableFigures f;
  for (const HistoryRecord& r : records) {
    if (r.entry == HistoryEntry::Cleared) {
      f = TableFigures{};
      continue;
    }
    Result result;
    // The seat count indexes the rows, so it is bounded first.
    if (r.seats <= 2 || r.seats >= kTableRows || !CountedResult(r, &result)) continue;
    Add(f.seats[r.seats], result);
    // Places index from 1, and slot 0 stays unused.
    if (result == Result::Win && r.place >= 1 && r.place < 6) ++f.places[r.seats][r.place];
    if (r.opponent < kStyleNameCount) f.opponents[r.seats][r.opponent].Add(result);
  }
  return f;
}

}  // namespace tarvik
