#pragma once
// Larger tables played through the session, for the tests: the player's seat by its first legal
// move, the computer seats by their chooser.
#include "session/TableSession.h"

namespace tarvik::testing {

inline session::TableSetup SetupOf(int seats, int deck, Variant variant) {
  session::TableSetup setup;
  setup.seats = seats;
  setup.deckCards = deck;
  setup.variant = variant;
  return setup;
}

// One move of whoever is to act; false when the session refused it.
inline bool Step(session::TableSession& s, table::Events& ev) {
  ev.Clear();
  if (s.PlayerToAct()) {
    table::Move moves[table::kMaxMoves];
    return s.PlayerMoves(moves) > 0 && s.Play(moves[0], ev);
  }
  const int seat = s.ToAct();
  return s.PlayComputer(seat, s.Think(seat), ev);
}

// On to the end (at most `maxMoves`); the moves made.
inline int PlayOn(session::TableSession& s, int maxMoves = 5000) {
  table::Events ev;
  int made = 0;
  while (!s.Ended() && made < maxMoves && Step(s, ev)) ++made;
  return made;
}

}  // namespace tarvik::testing
