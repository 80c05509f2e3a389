// A card's flight from a hand to the table, the hand closing up behind it,
// and the hand making room before a refill.
#include <algorithm>
#include <cstdlib>

#include "table/Animator.h"

namespace tarvik::ui {

void Animator::AnimatePlayerCard(int tablePile, int handSlot, int tableSlot) {
  Flight(1, tablePile, handSlot, tableSlot, handSlot);
}

void Animator::AnimateCompCard(int tablePile, int handSlot, int tableSlot, int fromSlot) {
  // Face up (the reverse kind) the hand shows which card left: it leaves from its own place.
  if (s_.VidGame == Reverse) fromSlot = handSlot;
  Flight(0, tablePile, handSlot, tableSlot, fromSlot);
}

// Where the table composer will draw the card once it lies in (pile, slot):
// the rows pack, so a slot past the end is the next free one.
Animator::Landing Animator::Destination(int side, int tablePile, int tableSlot) const {
  Landing d;
  d.pile = tablePile == DefenceRow ? DefenceRow : AttackRow;
  const int count =
      std::clamp(d.pile == AttackRow ? s_.AttackCount : s_.DefenceCount, 0, kPileSlots - 1);
  d.slot = std::clamp(tableSlot, 0, count);
  if (s_.VidGame == Czech && (s_.CheckMode == 0 || side == CompHand)) {
    d.pile = AttackRow;
    d.slot = std::clamp(tableSlot, 0, std::clamp(s_.AttackCount, 0, kPileSlots - 1));
    d.at = CzechPileXY(d.slot);
  } else if (RoadRow()) {
    d.place = std::min(2 * d.slot + (d.pile == DefenceRow ? 1 : 0), 11);
    d.at = RoadXY(d.place);
  } else {
    d.at = RowPlace(d.pile, d.slot);
  }
  return d;
}

void Animator::Flight(int side, int tablePile, int handSlot, int tableSlot, int fromSlot) {
  if (!Animated()) {
    Skipped();
    return;
  }
  const int hand = HandPile(side);
  const int n = Count(side);
  if (n == 0 || handSlot < 0 || handSlot >= kPileSlots || !s_.Has(hand, handSlot)) return;
  if (fromSlot < 0 || fromSlot >= n) fromSlot = std::clamp(handSlot, 0, n - 1);
  p_.ErasePromptArea();

  const int hy = HandY(side);
  int x = HandCardX(L(), n, fromSlot), y = hy;
  const Landing dest = Destination(side, tablePile, tableSlot);
  const int xd = dest.at.x(), yd = dest.at.y();
  // The player's cards rise to the table, the computer's come down.
  const int v = side == PlayerHand ? -1 : 1;
  auto above = [&] { return side == PlayerHand ? y > yd : y < yd; };
  Ratio run = StepRatio(std::abs(xd - x), std::abs(y - yd));
  if (run.y <= 0) run.y = 1;  // a run of no steps would never arrive

  // The scene without the flying card, over the whole of its path.
  const QRect path = (QRect(x, y, kCardW, kCardH) | QRect(xd, yd, kCardW, kCardH)) & Bounds();
  CopyRect(im_.Clean, im_.Frame, path);
  Scene rest;
  AddHand(rest, side, n, fromSlot);
  ComposeRegion(im_.Clean, path & QRect(0, hy, L().W, kCardH), rest);

  Flyer card(*this, im_.Clean, FaceIndex(hand, handSlot), false);
  Pacer pace(*this);
  auto towardX = [&] { x += xd > x ? 1 : -1; };
  int budget = 100;
  while (above()) {
    for (int k = 0; k < run.y; ++k) {
      card.At(x, y);
      if (!above()) break;
      y += v;
      pace.Step();
    }
    card.At(x, y);
    for (int k = 0; k < run.x; ++k) {
      card.At(x, y);
      if (x == xd) break;
      towardX();
      pace.Step();
    }
    card.At(x, y);
    if (std::abs(y - yd) < run.y) {
      while (--budget > 0) {
        if (x == xd && y == yd) break;
        if (x != xd) {
          card.At(x, y);
          towardX();
          card.At(x, y);
        }
        if (above()) {
          card.At(x, y);
          y += v;
          card.At(x, y);
        }
        pace.Check();
      }
    }
    pace.Check();
  }
  // A long sideways flight can outlast the final approach: the card still
  // lands on its place.
  while (x != xd) {
    towardX();
    card.At(x, y);
    pace.StepAndCheck();
  }
  card.At(x, y);
  RedrawAbove(card.Rect(), dest, FaceIndex(hand, handSlot));

  CloseUpHand(side, fromSlot);
  if (s_.VidGame == Czech && (side == CompHand || s_.CheckMode == 0)) RepaintSuitInForce();
}

// The landed card's rectangle recomposed in the composer's order, the card
// in its place: what is drawn after it (a later place of the road row, the
// trump card or its icon, the stock) lies on top of it.
void Animator::RedrawAbove(const QRect& r, const Landing& d, int face) {
  Scene scene;
  std::array<TableCard, 72> cards;
  const int n = TableCards(cards);
  bool placed = false;
  for (int k = 0; k < n; ++k) {
    const TableCard& c = cards[size_t(k)];
    bool after;
    if (s_.VidGame == Czech)
      after = c.slot > d.slot;
    else if (RoadRow())
      after = c.place > d.place;
    else if (d.pile == AttackRow)
      after = c.pile == DefenceRow || c.slot > d.slot;
    else
      after = c.pile == DefenceRow && c.slot > d.slot;
    if (after && !placed) {
      scene.Add(face, kCardKind, d.at.x(), d.at.y());
      placed = true;
    }
    scene.Add(FaceIndex(c.pile, c.slot), kCardKind, c.x, c.y);
  }
  if (!placed) scene.Add(face, kCardKind, d.at.x(), d.at.y());
  AddTrumpAndStock(scene, s_.StockCount);
  ComposeRegion(im_.Frame, r, scene);
  Show(r);
}

// The suit in force of the Czech kind, over the suit-call panel. The table
// composer shows it once the pile has been started, and so does this.
void Animator::RepaintSuitInForce() {
  const QPoint q = SuitInForceXY();
  const QRect square(q, QSize(19, 19));
  CopyRect(im_.Frame, im_.Table, square & Bounds());
  if (s_.TablePos != 0)
    DrawItem(im_.Frame, Item{int16_t(s_.Trump), int16_t(kIconKind), q.x(), q.y()});
  Show(square);
}

void Animator::CloseUpHand(int side, int gap) {
  if (!Animated()) return;
  p_.ErasePromptArea();
  const int n = Count(side);
  if (n <= 1 || gap < 0 || gap >= n) return;
  HandMove move;
  move.count = n;
  move.gap = gap;
  for (int k = 0; k < n; ++k) {
    move.x[size_t(k)] = HandCardX(L(), n, k);
    move.target[size_t(k)] = HandCardX(L(), n - 1, k < gap ? k : k - 1);
  }
  for (int k = gap - 1; k >= 0; --k) move.order[size_t(move.steps++)] = k;
  for (int k = gap + 1; k < n; ++k) move.order[size_t(move.steps++)] = k;
  Pacer pace(*this);
  RunHandMove(side, move, pace);
}

// One card at a time, one pixel a step. Each step recomposes the two places
// of the card from the bare table and the hand as it stands, so every card
// stays under its right-hand neighbour and nothing is left behind.
void Animator::RunHandMove(int side, HandMove& move, Pacer& pace) {
  const int y = HandY(side);
  for (int o = 0; o < move.steps; ++o) {
    const size_t k = size_t(move.order[size_t(o)]);
    while (move.x[k] != move.target[k]) {
      const QRect before(move.x[k], y, kCardW, kCardH);
      move.x[k] += move.target[k] > move.x[k] ? 1 : -1;
      const QRect region = before.united(QRect(move.x[k], y, kCardW, kCardH));
      Scene hand;
      for (int c = 0; c < move.count; ++c)
        if (c != move.gap) hand.Add(ShownImage(side, c), kCardKind, move.x[size_t(c)], y);
      ComposeRegion(im_.Frame, region, hand);
      Show(region);
      pace.StepAndCheck();
    }
  }
}

void Animator::SlideHand(int side, int leave) {
  if (!Animated()) {
    Skipped();
    return;
  }
  if (leave != 0) {
    SlideOff(side);
    return;
  }
  if (!s_.TrumpCardLies()) return;  // nothing will be drawn
  const int n = Count(side);
  if (n == 0) return;
  // The hand's size after the refill; the cards move to their places in it.
  const int m = std::clamp(n + s_.StockCount + 1, 1, 6);
  const HandPlace after = L().HandLayout[m];
  HandMove move;
  move.count = n;
  for (int k = 0; k < n; ++k) {
    const int x = HandCardX(L(), n, k);
    move.x[size_t(k)] = x;
    move.target[size_t(k)] = std::min(x, after.FirstX + k * after.Step);
    move.order[size_t(move.steps++)] = k;
  }
  Pacer pace(*this);
  RunHandMove(side, move, pace);
}

}  // namespace tarvik::ui
