#pragma once
#include <cstddef>
#include <cstdint>

#include "model/GameState.h"

namespace tarvik {

// The points a Czech deal leaves and whether they end the match.
enum class MatchEnd { GoesOn, PlayerWon, PlayerLost };

struct CzechScore {
  int32_t player = 0, comp = 0;            // the totals after the deal (0 and 0 once a match ended)
  int32_t finalPlayer = 0, finalComp = 0;  // the totals that ended the match
  MatchEnd match = MatchEnd::GoesOn;
  bool byJack = false;  // version 3: a jack left in the loser's hand ended it
};

// The top card of the played pile: slot TablePos, or the last card laid when TablePos
// does not hold one (a restored game may bring any number); null on an empty pile.
const TCard* CzechTopCard(const GameState& s);

// The score after a deal lost by loser (1 the human, 0 the computer), from the cards left.
CzechScore ScoreCzechDeal(const GameState& s, int loser);

// The message at the end of a deal: who took the deal or the match, and the points.
void CzechResultText(int language, bool dealWon, const CzechScore& score, char* out, size_t size);

}  // namespace tarvik
