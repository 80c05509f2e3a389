// What a style's choices may reach of the engine.
#include "computer/Styles.h"

#include "rules/Game.h"

namespace tarvik {

const GameState& StyleView::State() const { return game_.S; }

int StyleView::RandomCard() { return game_.RandomCard(); }

int StyleView::LowestTrump() const { return game_.LowestTrump(CompHand); }

int StyleView::SwapLast(const TCard& in) {
  GameState& s = game_.S;
  const int last = s.CompCount - 1;
  TCard out;
  game_.TakeCard(CompHand, last, &out);  // its lowest card leaves the game for good
  game_.Log.Add(LogKind::Swap, CardCode(in), CardCode(out));
  TCard y = in;
  game_.PutCard(CompHand, last, true, y);
  SetPresent(y);
  s.CheatList[s.CheatCount] = y;
  ++s.CheatCount;
  return last;
}

}  // namespace tarvik
