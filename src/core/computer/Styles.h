#pragma once
// A style's choices for the two-seat game. The row of each style
// (model/Styles.h) points at its policy; each style's file under
// computer/styles/ defines it. The engine keeps the kinds' own rules around
// the policy (the reverse kind's random answers, the simple form's lack of
// throw-ins) and the search's turn (a style that searches, or the tree while
// a search walks), so a policy only chooses among the cards it is offered.
#include "model/Card.h"
#include "model/GameState.h"
#include "model/Styles.h"

namespace tarvik {

class Game;

// What a style may see and do: the table, the clock-seeded random card, and
// the sharper's unseen swap. Nothing else of the engine.
class StyleView {
 public:
  explicit StyleView(Game& game) : game_(game) {}
  const GameState& State() const;
  int RandomCard();           // a slot of the computer's hand, reseeded from the clock
  int LowestTrump() const;    // the computer's lowest trump, -1 when it holds none
  // The computer's last card leaves the game for good and `in` takes its slot
  // unseen, recorded in the cheat list and the log; answers that slot.
  int SwapLast(const TCard& in);

 private:
  Game& game_;
};

// Every answer is a slot of the computer's hand, or -1 for none.
struct StylePolicy {
  // The card that opens a bout while the stock lasts (also where the endgame
  // table names none).
  int (*lead)(StyleView&);
  // The card that covers pile/slot; -1 takes.
  int (*cover)(StyleView&, int pile, int slot);
  // A card thrown in once everything is covered; -1 lets the defender go.
  int (*throwIn)(StyleView&);
  // A card that passes the attack on (or back); -1 answers it.
  int (*transfer)(StyleView&);
};

constexpr const StylePolicy& PolicyOf(int32_t style) { return *StyleOf(style).policy; }

// The rules most styles share (computer/styles/Common.cpp).
int LowestPlainLead(StyleView& view);  // the last card: the lowest plain one
int CommonCover(StyleView& view, int pile, int slot);
int CommonThrowIn(StyleView& view);
int CommonTransfer(StyleView& view);

// The sharper's swap alone (styles/Sharper.cpp): the slot it swapped a card
// into, or -1 when it does not cheat against pile/slot.
int SharperDefence(StyleView& view, int pile, int slot);

}  // namespace tarvik
