#pragma once
// The one statement of what is legal and the one way the table changes.
#include <cstdint>

#include "rules/table/RuleSet.h"
#include "rules/table/Table.h"

namespace tarvik::table {

// The seat whose decision the table waits for; -1 once the game has ended.
int ToAct(const Table& t, const RuleSet& rules);

// The moves `seat` may make now, written into out[0..count); none when it is not its turn.
// Allocates nothing.
int LegalMoves(const Table& t, const RuleSet& rules, int seat, Move* out);

// Whether `move` is among LegalMoves for `seat`.
bool IsLegal(const Table& t, const RuleSet& rules, int seat, Move move);

// Makes a legal move of `seat`; every consequence (answers that are forced, the end of the
// bout, refills, seats leaving, the end of the game) follows inside. False, with nothing
// changed, for a move that is not legal. Allocates nothing.
bool Apply(Table& t, const RuleSet& rules, int seat, Move move, Events& events);

// A fresh deal from a seed: shuffled by the core's own generator, hands dealt seat by seat, the
// trump chosen, the first attacker the holder of the lowest trump.
void Deal(Table& t, const RuleSet& rules, uint64_t seed);

// --- Subject files' entries (Bout.cpp, Transfer.cpp, Czech.cpp, GameEnd.cpp)
int BoutMoves(const Table& t, const RuleSet& rules, int seat, Move* out);
void ApplyBout(Table& t, const RuleSet& rules, int seat, Move move, Events& events);
int CzechMoves(const Table& t, const RuleSet& rules, int seat, Move* out);
void ApplyCzech(Table& t, const RuleSet& rules, int seat, Move move, Events& events);
bool MayTransfer(const Table& t, const RuleSet& rules, int seat, CardId card);
bool Covers(const Table& t, const RuleSet& rules, int seat, CardId card, CardId attack);
// The seats that go out and the end of the game, once the stock is gone.
void CheckGameEnd(Table& t, const RuleSet& rules, Events& events);
// The next seat clockwise (to the left) that still holds cards, after `seat`.
int NextInPlay(const Table& t, int seat);

}  // namespace tarvik::table
