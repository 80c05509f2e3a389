#pragma once
// The coach: after a game, each of the player's decisions looked at again with what he knew at
// that moment. The log is replayed on the rules core; at every decision the cards the player
// could not see are dealt afresh many times (as the hint does), every move he had is played on
// the same deals to the end, and once every card is known the exact solver answers instead.
// Pure and self-contained: the window runs it on a copy of the log, off its event loop.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Codes.h"
#include "rules/GameLog.h"
#include "rules/table/Moves.h"

namespace tarvik {

// What the player was doing: the sentences name his moves by it.
enum class CoachRole : uint8_t { Lead, ThrowIn, Defend };

// One decision of the player with a choice (a forced move is no decision).
struct CoachDecision {
  int entry = 0;  // the log entry the move begins at: the review's line for it
  int bout = 0;   // counted as the review counts its bouts
  table::Move made, best;
  uint8_t madeShare = 0;  // the estimated chance of winning after each move, in percent
  uint8_t bestShare = 0;
  bool exact = false;  // every card was known: the solver's result, not an estimate
  CoachRole role = CoachRole::Lead;
};

enum class CoachStatus : uint8_t {
  None,          // not looked at (yet)
  Done,
  NotThisKind,   // the reverse and Czech kinds: the player cannot be advised there
  NotFromDeal,   // a restored game, a log that outran its capacity: the start is not known
  Unreadable,    // the log does not replay (damaged or of another version)
};

struct CoachAnalysis {
  CoachStatus status = CoachStatus::None;
  std::vector<CoachDecision> decisions;
  int bouts = 0;  // the game's bouts, for the chart
};

// How hard the coach looks: deals per decision, and the solver's budget where every card is
// known. The defaults keep a whole game within a second or two on one core.
struct CoachBudget {
  int deals = 96;
  int64_t solverNodes = 60'000;
};

CoachAnalysis Analyse(const GameLog& log, const CoachBudget& budget = {});

// --- The position of one decision as the player saw it

// What the player knows beyond his hand and the open table: the cards he saw beaten off and
// the cards he saw go into the computer's hand (taken from the table, the trump card drawn)
// that it has not played since.
struct PlayerKnowledge {
  table::CardSet seenOut = 0;
  table::CardSet seenInComputer = 0;
};

// The table with everything the player cannot see taken away: the computer's hand and the
// stock empty (their counts kept apart), the cards out as he saw them.
struct PlayerView {
  table::Table open;
  int computerCount = 0;
  int stockCount = 0;
  PlayerKnowledge know;
};

// Built from the true table, reading of the hidden places their sizes only.
PlayerView ViewOf(const table::Table& truth, const PlayerKnowledge& know);

// The player's moves from the view and the percent chance of winning after each.
struct MoveEstimates {
  table::Move moves[table::kMaxMoves];
  uint8_t share[table::kMaxMoves] = {};
  int count = 0;
  bool exact = false;
};
MoveEstimates EstimateMoves(const PlayerView& view, const table::RuleSet& rules,
                            const CoachBudget& budget);

// --- What the review shows

// The two or three decisions that cost the most (indices into decisions, in the order they
// happened); only
// those that cost at least a tenth and a half.
int TurningPoints(const CoachAnalysis& analysis, int out[3]);

// The chance after the player's last decision of each bout, bout 1 first; -1 where he had no
// choice yet.
std::vector<int> BoutCurve(const CoachAnalysis& analysis);

// "Bout 7: throwing in K♠ left about 3 in 10; covering with 9♠ would have kept about 7 in 10."
// fullNames: the cards in words for a screen reader.
void TurningPointText(int language, const CoachDecision& d, bool fullNames, char* out,
                      size_t size);
// The note beside a move of the review: " — about 6 in 10" or " — about 3 in 10; better:
// covering with 9♠, about 7 in 10".
void DecisionNote(int language, const CoachDecision& d, char* out, size_t size);
// A move as the coach's sentences name it: "covering with 9♠".
void CoachMoveText(int language, const table::Move& move, bool leads, bool defends,
                   bool fullNames, char* out, size_t size);

// --- Kept with the history: four bytes a decision

std::vector<uint8_t> EncodeAnalysis(const CoachAnalysis& analysis);
// The stored estimates joined to the decisions of the log's replay; false (and `analysis`
// left empty) when they do not belong to this log.
bool DecodeAnalysis(const GameLog& log, const uint8_t* data, size_t size, CoachAnalysis* analysis);

}  // namespace tarvik
