#pragma once
// Today's two-seat state as a Table: seat 0 is CompHand, seat 1 PlayerHand, so the two-seat
// record layout maps onto seats unchanged.
#include "model/GameState.h"
#include "rules/table/RuleSet.h"
#include "rules/table/Table.h"

namespace tarvik::table {

constexpr int kComputerSeat = CompHand;
constexpr int kPlayerSeat = PlayerHand;

// The card of a slot of today's 36-card piles (ranks six to ace).
constexpr CardId CardOf(const TCard& c) { return MakeCard(c.Suit, c.Rank + kSix); }

// The row of the engine's kind and variant.
inline const RuleSet& RulesOf(const GameState& s) { return TwoSeatRow(s.VidGame, s.FormGame); }

// The road kind lays the bout in one row of twelve places (not in the check game).
inline bool RoadRowShown(const GameState& s) { return RulesOf(s).roadChain && s.CheckMode == 0; }

// The table of a game between two of the engine's actions.
Table FromGameState(const GameState& s, const RuleSet& rules);

// The same as far as ToAct and LegalMoves read it (not the stock's cards, the trump card or the
// cards out), built from the counts in a few steps.
Table ForMoves(const GameState& s, const RuleSet& rules);

}  // namespace tarvik::table
