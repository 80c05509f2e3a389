/*
 * Turns a request for a card movement into a request for a redraw: the movement methods raise one
 * shared flag, and the owner collects it through TakeRedraw.
 */
#include "table/view/Animator.h"

namespace tarvik::ui {

Animator::Animator(const GameState& state, TableImages& images, const CardArt& art,
                   TableWidget& table, Presentation& presentation)
    : s_(state), im_(images), art_(art), table_(table), p_(presentation) {}

void Animator::AnimatePlayerCard(int, int, int) { Skipped(); }
void Animator::AnimateCompCard(int, int, int, int) { Skipped(); }
void Animator::AnimateRetreat() { Skipped(); }
void Animator::AnimateTake(int) { Skipped(); }
void Animator::SlideHand(int, int) { Skipped(); }
void Animator::AnimateStockDraw(int, int, int) { Skipped(); }
void Animator::AnimateCzechDraw(int) { Skipped(); }
void Animator::AnimateDeal() { Skipped(); }
void Animator::TurnHand(int) { Skipped(); }
void Animator::ShowLowestTrump(int, int, int) { Skipped(); }
void Animator::BlinkCheckCard(int) { Skipped(); }
void Animator::BlinkSuit(int) { Skipped(); }

// Reads and clears the flag together, so movements in a row cost one redraw: after AnimateDeal and
// TurnHand the first call gives true, the next false.
bool Animator::TakeRedraw() {
  const bool r = redraw_;
  redraw_ = false;
  return r;
}

}  // namespace tarvik::ui
