#pragma once
// The statistics window's figures drawn from the history: streaks, the last
// results of each kind, the Czech matches, the record against each opponent
// and the best games. The counters of the settings store
// stay the source of the totals the status bar shows.
#include <cstdint>
#include <vector>

#include "model/Codes.h"
#include "model/StatusText.h"
#include "store/HistoryFile.h"

namespace tarvik {

constexpr int kRecentResults = 50;

struct Streak {
  int length = 0;  // 0: no result yet
  Result result = Result::Win;
};

struct Tally {
  int games = 0, wins = 0, losses = 0, draws = 0;
  void Add(Result r);
};

struct KindFigures : Tally {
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

// One game that holds a record: what it was and when.
struct BestGame {
  bool set = false;  // no game holds it yet
  int value = 0;     // bouts, or the points a match was won by
  int64_t time = 0;
  uint8_t kind = 0, variant = 0, opponent = 0;
  int playerPoints = 0, compPoints = 0;
};

struct BestGames {
  BestGame fewestBoutsToWin;  // outside the Czech kind, the check game's wins aside
  BestGame longestGame;       // most bouts, outside the Czech kind
  BestGame biggestMatchWin;   // the Czech match won by the most points
};

struct HistoryFigures {
  KindFigures kinds[kKindCount];
  KindFigures all;  // every kind, in the order played
  CzechMatches czech;
  // [kind, or kKindCount for every kind][opponent by StyleNameIndex]
  Tally opponents[kKindCount + 1][kStyleNameCount];
  BestGames best;  // the first game to reach a record keeps it
};

// The result a game added to the counters: the game's own outside the Czech
// kind (after the check game); in the Czech kind a draw, or the match it ended.
// False for a Czech deal within a match, and for a mark.
bool CountedResult(const HistoryRecord& record, Result* result);

// From records oldest first; a "statistics cleared" mark starts them afresh. The two-seat
// games only: a larger table's figures are its own (ComputeTableFigures).
HistoryFigures ComputeFigures(const std::vector<HistoryRecord>& records);

// The larger tables' figures by seat count (3..6; the rows below 3 stay empty): the player's
// results (a win: he was not the loser), streaks and recent results, the places he went out in,
// and the record against each opponent style.
constexpr int kTableRows = 7;
struct TableFigures {
  KindFigures seats[kTableRows];
  int places[kTableRows][6] = {};  // [seat count][place 1 ..]: games he won in that place
  Tally opponents[kTableRows][kStyleNameCount];
};
TableFigures ComputeTableFigures(const std::vector<HistoryRecord>& records);

}  // namespace tarvik
