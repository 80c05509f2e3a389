#pragma once
// What the player may do now, as the rules core's LegalMoves states it over the engine's state.
// The engine's checks ask here; where a card is allowed in more than one way (a throw-in or the
// reverse kind's wrong card, a cover or the cover at the limit), the engine tells them apart
// from the state after the core has said yes.
#include "model/GameState.h"
#include "rules/table/Moves.h"

namespace tarvik {

// The player's seat may make `move` now.
bool PlayerMay(const GameState& s, table::Move move);
// The same for a card of his hand by slot; false for a slot that holds none.
bool PlayerMay(const GameState& s, table::MoveKind kind, int slot);

// PlayerCard's own question. The mouse's handler blocks three cards before it calls PlayerCard,
// and the Up key does not: a throw-in in the simple form (of the attack's ranks), a throw-in on
// the road while a card lies open, a card on the reverse kind's open attack card after the order
// to take. PlayerCard asks the row with those throw-ins open, on a table that has not heard the
// order.
bool PlayerCardMay(const GameState& s, table::MoveKind kind, int slot);

// For the assertions beside the engine's own checks of a bout card (PlayerAttacks,
// PlayerDefends, TryPlayerTransfer), which run at every card tried and stay as cheap as they
// were: true when `engine` is what PlayerCardMay says, or where the window never hands a card
// to PlayerCard (the Czech kind, the check game).
bool BoutCardAgrees(const GameState& s, table::MoveKind kind, int slot, bool engine);

}  // namespace tarvik
