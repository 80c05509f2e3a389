// Cards leaving the table (a retreat, a take), a hand leaving at the end of
// a game, and cards drawn from the stock.
#include <algorithm>

#include "table/Animator.h"

namespace tarvik::ui {

void Animator::AnimateRetreat() {
  if (!Animated()) {
    Skipped();
    return;
  }
  p_.ErasePromptArea();
  LeaveTable(-1);
}

void Animator::AnimateTake(int side) {
  if (!Animated()) {
    Skipped();
    return;
  }
  p_.ErasePromptArea();
  LeaveTable(side == PlayerHand ? PlayerHand : CompHand);
}

// taker -1: the cards slide off the left edge; 0 or 1: each goes straight
// into that side's row. One card at a time, over an image of the table
// without the cards that have gone and the one going.
void Animator::LeaveTable(int taker) {
  std::array<TableCard, 72> cards;
  const int n = TableCards(cards);
  if (n == 0) return;
  auto find = [&](int pile, int slot) {
    for (int k = 0; k < n; ++k)
      if (cards[size_t(k)].pile == pile && cards[size_t(k)].slot == slot) return k;
    return -1;
  };
  // The order of leaving, as indexes into cards; -2 marks a pair's sound.
  constexpr int kSound = -2;
  std::array<int, 144> order;
  int steps = 0;
  auto push = [&](int k) {
    if (k != -1 && steps < int(order.size())) order[size_t(steps++)] = k;
  };
  const bool road = RoadRow();
  const int attack = std::clamp(s_.AttackCount, 0, kPileSlots);
  const int defence = std::clamp(s_.DefenceCount, 0, kPileSlots);
  if (road) {
    // The road row leaves from its last place back to the first.
    for (int k = n - 1; k >= 0; --k) {
      if (taker < 0) push(kSound);
      push(k);
    }
  } else if (taker < 0) {
    for (int p = 0; p < std::max(attack, defence); ++p) {
      if (p < attack) push(kSound);
      push(find(DefenceRow, p));
      push(find(AttackRow, p));
    }
  } else if (taker == 1) {
    for (int p = attack - 1; p >= 0; --p) push(find(AttackRow, p));
    for (int p = 0; p < defence; ++p) push(find(DefenceRow, p));
  } else {
    for (int p = defence - 1; p >= 0; --p) push(find(DefenceRow, p));
    for (int p = 0; p < attack; ++p) push(find(AttackRow, p));
  }

  const Layout& l = L();
  const QRect tableArea(0, l.UpperLineY, l.W, l.LowerLineY - l.UpperLineY + 1);
  const int hy = taker >= 0 ? HandY(taker) : 0;
  SkipSet gone{};
  Pacer pace(*this);
  for (int o = 0; o < steps; ++o) {
    if (order[size_t(o)] == kSound) {
      Sound(tarvik::Effect::RetreatGoes);
      continue;
    }
    const TableCard& c = cards[size_t(order[size_t(o)])];
    gone[size_t(SkipIndex(c.pile, c.slot))] = true;
    const QRect path =
        (taker < 0 ? QRect(QPoint(-kCardW, c.y), QPoint(c.x + kCardW - 1, c.y + kCardH - 1))
                   : QRect(QPoint(c.x, std::min(c.y, hy)),
                           QPoint(c.x + kCardW - 1, std::max(c.y, hy) + kCardH - 1))) &
        Bounds();
    CopyRect(im_.Clean, im_.Frame, path);
    Scene rest;
    AddTable(rest, &gone, s_.StockCount);
    ComposeRegion(im_.Clean, path & tableArea, rest);

    Flyer card(*this, im_.Clean, FaceIndex(c.pile, c.slot), false);
    int x = c.x, y = c.y;
    card.At(x, y);
    if (taker < 0) {
      while (x > -kCardW) {
        --x;
        card.At(x, y);
        pace.StepAndCheck();
        if (road) Events();
      }
    } else {
      while (y != hy) {
        y += hy > y ? 1 : -1;
        card.At(x, y);
        pace.StepAndCheck();
      }
    }
  }
}

// The end of a game: the hand, face up, leaves by the left edge from its
// last card to its first. A big hand goes without pauses.
void Animator::SlideOff(int side) {
  const int n = Count(side);
  if (n == 0) return;
  const int hand = HandPile(side);
  const int y = HandY(side);
  const QRect band(0, y, L().W, kCardH);
  Pacer pace(*this, n < 18);
  for (int k = n - 1; k >= 0; --k) {
    Sound(tarvik::Effect::RetreatGoes);
    Scene rest;
    for (int c = 0; c < k; ++c) rest.Add(FaceIndex(hand, c), kCardKind, HandCardX(L(), n, c), y);
    ComposeRegion(im_.Clean, band, rest);
    Flyer card(*this, im_.Clean, FaceIndex(hand, k), false);
    int x = HandCardX(L(), n, k);
    card.At(x, y);
    while (x > -kCardW - 1) {
      --x;
      card.At(x, y);
      pace.StepAndCheck();
    }
  }
}

// One card from the stock (the trump card last) to slot j of the hand as it
// will be after the refill: along the stock's height, then up or down.
void Animator::AnimateStockDraw(int side, int stockSlot, int targetSlot) {
  if (!Animated()) {
    Skipped();
    return;
  }
  if (!s_.TrumpCardLies()) return;
  p_.ErasePromptArea();
  const Layout& l = L();
  const int count = Count(side);
  const int stock = std::clamp(s_.StockCount, 0, kPileSlots);
  const int m = std::clamp(count + stock + 1, 1, 6);
  const int xt = l.HandLayout[m].FirstX + targetSlot * l.HandLayout[m].Step;
  const int hy = HandY(side);
  const bool reverse = s_.VidGame == Reverse;
  const bool fromStock = stock > 0;
  const int face = fromStock ? FaceIndex(Stock, std::clamp(stockSlot, 0, kPileSlots - 1))
                             : FaceIndex(TrumpCard, 0);
  const int seen = (side == PlayerHand) != reverse ? face : s_.BackIndex;

  // Along the stock's height: the lying back, or the trump card's face.
  const int x0 = fromStock ? l.StockX + stock : l.TrumpCardX;
  const int y0 = fromStock ? l.StockY + stock : l.TrumpCardY;
  const QSize size0 = fromStock ? QSize(kCardH, kCardW) : QSize(kCardW, kCardH);
  // Then upright at xt, from here to the hand.
  const int yv = !fromStock           ? l.TrumpCardY
                 : side == PlayerHand ? l.StockY + stock
                                      : l.StockY - stock - 25;

  // The stock as it is once this card has gone: the trump card's icon when
  // the trump card itself is drawn.
  const int buttonTop = PlaceControlsGeometry(l, s_.VidGame).MoveButton.Top;
  const QRect stockArea =
      QRect(QPoint(l.StockX, l.TrumpCardY), QPoint(l.StockX + 139, buttonTop - 1)) |
      QRect(QPoint(l.StockX, l.StockY), QSize(kCardH + stock + 1, kCardW + stock + 1));
  const QRect path = (stockArea |
                      QRect(QPoint(std::min(xt, x0), y0),
                            QPoint(x0 + size0.width() - 1, y0 + size0.height() - 1)) |
                      QRect(QPoint(xt, std::min(yv, hy)),
                            QPoint(xt + kCardW - 1, std::max(yv, hy) + kCardH - 1))) &
                     Bounds();
  CopyRect(im_.Clean, im_.Frame, path);
  Scene rest;
  if (fromStock) {
    rest.Add(FaceIndex(TrumpCard, 0), kCardKind, l.TrumpCardX, l.TrumpCardY);
    for (int k = 1; k <= stock - 1; k += 2)
      rest.Add(s_.LyingBackIndex, kLyingKind, l.StockX + k, l.StockY + k);
  } else {
    rest.Add(s_.Trump, kIconKind, l.TrumpIconX, l.TrumpIconY);
  }
  ComposeRegion(im_.Clean, stockArea, rest);

  Pacer pace(*this);
  auto toward = [](int& v, int to) { v += to > v ? 1 : -1; };
  int x = x0, y = y0;
  if (fromStock) {
    Flyer lying(*this, im_.Clean, s_.LyingBackIndex, true);
    lying.At(x, y);
    while (x != xt) {
      toward(x, xt);
      lying.At(x, y);
      pace.StepAndCheck();
    }
    lying.Vanish();
    Flyer card(*this, im_.Clean, seen, false);
    y = yv;
    card.At(x, y);
    while (y != hy) {
      toward(y, hy);
      card.At(x, y);
      pace.StepAndCheck();
    }
  } else {
    Flyer trump(*this, im_.Clean, face, false);
    trump.At(x, y);
    while (x != xt) {
      toward(x, xt);
      trump.At(x, y);
      pace.StepAndCheck();
    }
    // Turned toward its new owner: the computer's card shows its back.
    trump.SetImage(seen);
    while (y != hy) {
      toward(y, hy);
      trump.At(x, y);
      pace.StepAndCheck();
    }
  }
}

// The Czech stock gives its top card: the stock is redrawn without it and
// a back goes straight to the hand's row.
void Animator::AnimateCzechDraw(int side) {
  if (!Animated()) {
    Skipped();
    return;
  }
  const int stock = std::clamp(s_.StockCount, 0, kPileSlots);
  if (stock == 0) return;
  const Layout& l = L();
  const QRect area(l.CzechStockX, l.TableY, 111, 136);
  Scene table;
  AddTable(table, nullptr, stock - 1);
  ComposeRegion(im_.Frame, area, table);
  Show(area);

  const int x = l.CzechStockX + stock, hy = HandY(side);
  int y = l.TableY + stock;
  const QRect path =
      QRect(QPoint(x, std::min(y, hy)), QPoint(x + kCardW - 1, std::max(y, hy) + kCardH - 1)) &
      Bounds();
  CopyRect(im_.Clean, im_.Frame, path);
  Flyer card(*this, im_.Clean, s_.BackIndex, false);
  Pacer pace(*this);
  card.At(x, y);
  while (y != hy) {
    y += hy > y ? 1 : -1;
    card.At(x, y);
    pace.StepAndCheck();
  }
}

}  // namespace tarvik::ui
