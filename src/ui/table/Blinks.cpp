// Blinks: the card caught in the check game and the suit called in the Czech
// kind. Each ends with the thing shown, as the table composer shows it.
#include "table/Animator.h"

namespace tarvik::ui {

void Animator::BlinkCheckCard(int tableSlot) {
  std::array<TableCard, 72> cards;
  const int n = TableCards(cards);
  int found = -1;
  for (int k = 0; k < n; ++k)
    if (cards[size_t(k)].pile == AttackRow && cards[size_t(k)].slot == tableSlot) found = k;
  if (found < 0) return;
  const TableCard c = cards[size_t(found)];
  const QRect r(c.x, c.y, kCardW, kCardH);
  SkipSet without{};
  without[size_t(SkipIndex(c.pile, c.slot))] = true;
  Scene under;
  AddTable(under, &without, s_.StockCount);
  for (int step = 1; step <= 6; ++step) {
    ComposeRegion(im_.Frame, r, under);
    const int image = step % 2 == 1 ? s_.BackIndex : FaceIndex(c.pile, c.slot);
    DrawItem(im_.Frame, Item{int16_t(image), int16_t(kCardKind), c.x, c.y});
    Show(r);
    Pause(200);
  }
}

void Animator::BlinkSuit(int suit) {
  if (s_.VidGame != Czech || suit < 0 || suit > 3) return;
  const QPoint q = SuitInForceXY();
  const QRect square(q, QSize(19, 19));
  for (int step = 1; step <= 10; ++step) {
    CopyRect(im_.Frame, im_.Table, square & Bounds());
    if (step % 2 == 0) DrawItem(im_.Frame, Item{int16_t(suit), int16_t(kIconKind), q.x(), q.y()});
    Show(square);
    Pause(150);
  }
}

}  // namespace tarvik::ui
