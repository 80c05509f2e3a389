#pragma once
// Facts of the kinds that the rules and the screen both need.
#include "model/Codes.h"
#include "model/GameState.h"

namespace tarvik {

// How many cards each hand is dealt.
constexpr int HandSize(Kind kind, Variant variant) {
  if (kind == Piled || kind == Road) return 18;
  if (kind == Czech) {
    if (variant == Variant::CzechVersion3) return 6;
    if (variant == Variant::CzechPharaoh) return 4;
    return 5;
  }
  return 6;
}

// The piled and road kinds deal the whole deck: no stock, no trump card.
constexpr bool DealsWholeDeck(Kind kind) { return kind == Piled || kind == Road; }

// The road kind lays the bout in one row of twelve places (not in the check game).
inline bool RoadRowShown(const GameState& s) { return s.VidGame == Road && s.CheckMode == 0; }

}  // namespace tarvik
