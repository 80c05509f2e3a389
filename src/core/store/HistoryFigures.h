#pragma once
// The statistics window's figures drawn from the history: streaks, the last
// results of each kind, the Czech matches. The counters of the settings store
// stay the source of the totals the status bar shows.
#include <cstdint>
#include <vector>

#include "model/Codes.h"
#include "store/HistoryFile.h"

namespace tarvik {

constexpr int kRecentResults = 50;

struct Streak {
  int length = 0;  // 0: no result yet
  Result result = Result::Win;
};

struct KindFigures {
  int games = 0, wins = 0, losses = 0, draws = 0;
  Streak current;
  int longestWins = 0, longestLosses = 0;
  std::vector<Result> recent;  // the last results, oldest first, at most kRecentResults
};

struct CzechMatches {
  int won = 0, lost = 0;
  bool last = false;  // a match has ended: the three below tell it
  bool lastWon = false;
  int lastPlayerPoints = 0, lastCompPoints = 0;
  int64_t lastTime = 0;
};

struct HistoryFigures {
  KindFigures kinds[kKindCount];
  KindFigures all;  // every kind, in the order played
  CzechMatches czech;
};

// The result a game added to the counters: the game's own outside the Czech
// kind (after the check game); in the Czech kind a draw, or the match it ended.
// False for a Czech deal within a match, and for a mark.
bool CountedResult(const HistoryRecord& record, Result* result);

// From records oldest first; a "statistics cleared" mark starts them afresh.
HistoryFigures ComputeFigures(const std::vector<HistoryRecord>& records);

}  // namespace tarvik
