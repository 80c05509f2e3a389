#pragma once
#include "model/GameState.h"
#include "table/Presentation.h"
#include "table/view/CardArt.h"
#include "table/view/TableRenderer.h"
#include "table/view/TableWidget.h"

namespace tarvik::ui {

// The card movements of the table. For now every movement returns at once and
// only asks its owner to bring the table up to date before the next pause or
// message (TakeRedraw), so the game plays fully without them.
class Animator {
 public:
  Animator(const GameState& state, TableImages& images, const CardArt& art, TableWidget& table,
           Presentation& presentation);

  void AnimatePlayerCard(int tablePile, int handSlot, int tableSlot);
  void AnimateCompCard(int tablePile, int handSlot, int tableSlot, int fromSlot);
  void AnimateRetreat();
  void AnimateTake(int side);
  void SlideHand(int side, int leave);
  void AnimateStockDraw(int side, int stockSlot, int targetSlot);
  void AnimateCzechDraw(int side);
  void AnimateDeal();
  void TurnHand(int side);
  void ShowLowestTrump(int side, int trumpSlot, int place);
  void BlinkCheckCard(int tableSlot);
  void BlinkSuit(int suit);

  // True once after a movement that left the screen behind the state.
  bool TakeRedraw();

 private:
  void Skipped() { redraw_ = true; }

  const GameState& s_;
  TableImages& im_;
  const CardArt& art_;
  TableWidget& table_;
  Presentation& p_;
  bool redraw_ = false;
};

}  // namespace tarvik::ui
