// The deal in its three styles, the trump card rising from under the stock,
// the stock building up, a hand turning over and the lowest trump's show.
#include <algorithm>

#include "rules/table/FromGameState.h"
#include "table/Animator.h"

namespace tarvik::ui {

// The deal's stock lies where the table composer draws the first image of
// the stock (one pixel down and right of the stock's corner), and it builds
// up over the composer's images, so the deal ends on the composed table.
QPoint Animator::StockBase() const { return {L().StockX + 1, L().StockY + 1}; }

void Animator::AnimateDeal() {
  if (!Animated()) {
    Skipped();
    return;
  }
  if (HideControls)
    HideControls();
  else
    p_.SetMoveButtonVisible(false);
  const int n = table::RulesOf(s_).handSize;
  CopyRect(im_.Frame, im_.Table, Bounds());
  CopyRect(im_.Clean, im_.Table, Bounds());
  Show(Bounds());
  Events();
  Pacer pace(*this);
  const int style = ((s_.DealStyle % 3) + 3) % 3;
  if (style == 2)
    GrowCards(n);
  else
    DealCards(n, style, pace);
  FinishDeal(pace);
  TurnHand(s_.VidGame == Reverse ? CompHand : PlayerHand);
}

// Styles 0 and 1: the stock comes in, then every card slides from it along
// the stock's height and goes up or down to its place as a back.
void Animator::DealCards(int n, int style, Pacer& pace) {
  const Layout& l = L();
  const QPoint base = StockBase();
  const QRect stockRect(base, QSize(kCardH, kCardW));
  if (style == 0) {
    // In from the right edge.
    for (int x = l.W + 10; x >= base.x(); --x) {
      DrawMovingCard(im_.Table, x, base.y(), s_.LyingBackIndex, 0, true);
      if (x % 5 == 0) Pause(1);
    }
  } else {
    // Grown from its centre.
    int h = 0, w = 0;
    for (int step = 0; step < 49; ++step) {
      if (h < 35) ++h;
      if (w < 48) ++w;
      StretchTo(art_.LyingBack(s_.LyingBackIndex), QRect(0, 0, kCardH, kCardW),
                QRect(base.x() + 48 - w, base.y() + 36 - h, 2 * w, 2 * h), im_.Frame, stockRect);
      if (h < 35) Pause(1);
    }
  }
  // Drawn once over the bare table: a card drawn over itself darkens its edges.
  CopyRect(im_.Frame, im_.Table, stockRect);
  DrawItem(im_.Frame, Item{int16_t(s_.LyingBackIndex), int16_t(kLyingKind), base.x(), base.y()});
  Show(stockRect);
  CopyRect(im_.Clean, im_.Frame, Bounds());

  const HandPlace place = l.HandLayout[n];
  auto paced = [&] {
    pace.StepAndCheck();
    Events();
  };
  for (int c = 0; c < 2 * n; ++c) {
    Sound(tarvik::Effect::Deal);
    int side, k;
    if (style == 0) {
      side = c % 2 == 0 ? 0 : 1;
      k = c / 2;
    } else {
      side = c < n ? 0 : 1;
      k = c % n;
    }
    const int X = place.FirstX + k * place.Step;
    const bool lastOfStock = table::RulesOf(s_).wholeDeckDeal && c == 2 * n - 1;
    if (lastOfStock) CopyRect(im_.Clean, im_.Table, stockRect);  // the stock is used up
    Flyer lying(*this, im_.Clean, s_.LyingBackIndex, true);
    int x = base.x();
    lying.At(x, base.y());
    while (x != X) {
      paced();
      x += X > x ? 1 : -1;
      lying.At(x, base.y());
    }
    lying.Vanish();
    if (lastOfStock) {
      CopyRect(im_.Frame, im_.Clean, stockRect);
      Show(stockRect);
    }
    const int hy = HandY(side);
    int y = side == CompHand ? l.StockY - 25 : l.StockY;
    Flyer card(*this, im_.Clean, s_.BackIndex, false);
    card.At(X, y);
    while (y != hy) {
      paced();
      y += hy > y ? 1 : -1;
      card.At(X, y);
    }
    // The landed card belongs to the scene the next ones fly over.
    CopyRect(im_.Clean, im_.Frame, card.Rect() & Bounds());
  }
}

// Style 2: each back grows in its place, the computer's hand first. No stock
// flies; it appears when the hands are full.
void Animator::GrowCards(int n) {
  const Layout& l = L();
  const HandPlace place = l.HandLayout[n];
  const QImage& back = art_.Card(s_.BackIndex);
  const bool pauses = !table::RulesOf(s_).wholeDeckDeal;
  for (int side = 0; side < 2; ++side) {
    const int Y = HandY(side);
    for (int k = 0; k < n; ++k) {
      Sound(tarvik::Effect::Deal);
      const int X = place.FirstX + k * place.Step;
      const QRect whole(X, Y, kCardW, kCardH);
      int w = 0, h = 0;
      bool shown = false;
      for (int step = 0;; ++step) {
        if (w < 36) ++w;
        h += h < 36 ? 2 : 1;
        if (2 * w < kCardW && 2 * h < kCardH) {
          const QRect r(X + 35 - w, Y + 48 - h, 2 * w, 2 * h);
          StretchTo(back, QRect(0, 0, kCardW, kCardH), r, im_.Frame, r);
        } else if (!shown) {
          DrawItem(im_.Frame, Item{int16_t(s_.BackIndex), int16_t(kCardKind), X, Y});
          Show(whole);
          shown = true;
        }
        if (2 * w > kCardW) break;
        if (step % 2 == 0 && pauses) Pause(1);
      }
      Events();
    }
  }
  const QPoint base = StockBase();
  DrawItem(im_.Frame, Item{int16_t(s_.LyingBackIndex), int16_t(kLyingKind), base.x(), base.y()});
  Show(QRect(base, QSize(kCardH, kCardW)));
}

void Animator::FinishDeal(Pacer& pace) {
  const Layout& l = L();
  const QPoint base = StockBase();
  const int wait = 90 / Speed();
  const int stock = std::clamp(s_.StockCount, 0, kPileSlots);
  if (s_.VidGame == Czech) {
    // The stock moves to its Czech place and stands up there.
    Flyer lying(*this, im_.Table, s_.LyingBackIndex, true);
    int x = base.x();
    lying.At(x, base.y());
    while (x != l.CzechStockX) {
      pace.StepAndCheck();
      Events();
      x += l.CzechStockX > x ? 1 : -1;
      lying.At(x, base.y());
    }
    lying.Vanish();
    for (int k = 1; k <= stock; k += 2) {
      Sound(tarvik::Effect::Deal);
      Pause(wait);
      DrawItem(im_.Frame,
               Item{int16_t(s_.BackIndex), int16_t(kCardKind), l.CzechStockX + k, l.TableY + k});
      Show(QRect(l.CzechStockX + k, l.TableY + k, kCardW, kCardH));
      Events();
    }
    return;
  }
  if (table::RulesOf(s_).wholeDeckDeal) {
    // No stock stays: the trump suit's icon takes the trump card's place.
    const QRect area(QPoint(l.StockX, l.StockY), QPoint(l.W - 1, base.y() + kCardW - 1));
    const QRect icon(l.TrumpIconX, l.TrumpIconY, 18, 18);
    CopyRect(im_.Frame, im_.Table, area & Bounds());
    DrawItem(im_.Frame, Item{int16_t(s_.Trump), int16_t(kIconKind), l.TrumpIconX, l.TrumpIconY});
    Show(area | icon);
    return;
  }
  // The trump card rises from under the stock; only what is above the
  // stock's top edge shows.
  CopyRect(im_.Clean, im_.Frame, Bounds());
  if (s_.TrumpCardLies()) {
    const int face = FaceIndex(TrumpCard, 0);
    for (int y = l.StockY, s = 0; y >= l.TrumpCardY; --y, ++s) {
      const QRect card(l.TrumpCardX, y, kCardW, kCardH + 1);
      CopyRect(im_.Frame, im_.Clean, card);
      DrawItem(im_.Frame, Item{int16_t(face), int16_t(kCardKind), l.TrumpCardX, y});
      const QRect hidden(QPoint(l.TrumpCardX, base.y()),
                         QPoint(l.TrumpCardX + kCardW - 1, y + kCardH));
      CopyRect(im_.Frame, im_.Clean, hidden & Bounds());
      Show(card);
      Pause(wait);
    }
  }
  // The stock builds up, one image for every two cards.
  for (int k = 2; k + 1 <= stock; k += 2) {
    Sound(tarvik::Effect::Deal);
    Pause(wait);
    const QPoint at = base + QPoint(k, k);
    DrawItem(im_.Frame, Item{int16_t(s_.LyingBackIndex), int16_t(kLyingKind), at.x(), at.y()});
    Show(QRect(at, QSize(kCardH, kCardW)));
    Events();
  }
}

// Every card of the hand turns to the look the table gives it now, left to
// right: it narrows to nothing and widens again with the other side up.
void Animator::TurnHand(int side) {
  if (!Animated()) {
    Skipped();
    return;
  }
  const int n = Count(side);
  if (n == 0) return;
  const int hand = HandPile(side);
  const int y = HandY(side);
  const QRect band(0, y, L().W, kCardH);
  Scene turned;
  AddHand(turned, side, n, -1);
  ComposeRegion(im_.Clean, band, turned);

  Pacer pace(*this, true, true);
  const int step = L().HandLayout[n].Step;
  const bool overlapped = step <= 70;
  for (int k = 0; k < n; ++k) {
    const int x = HandCardX(L(), n, k);
    const bool whole = !overlapped || k == n - 1;
    const int width = whole ? kCardW : step;
    const QRect area(x, y, width, kCardH);
    // The table under this card: the others in their new look.
    Scene others;
    AddHand(others, side, n, k);
    ComposeRegion(im_.Sprite, area, others);
    const int now = ShownImage(side, k);
    const int before = now == s_.BackIndex ? FaceIndex(hand, k) : s_.BackIndex;
    const QRect source(0, 0, width, kCardH);
    Sound(tarvik::Effect::Deal);
    const int last = whole ? (overlapped ? 34 : 35) : width - 1;
    for (int i = 0; i <= last; ++i) {
      const QRect r =
          whole ? QRect(x + i, y, kCardW - 2 * i, kCardH) : QRect(x + i, y, width - i, kCardH);
      StretchTo(art_.Card(before), source, r, im_.Sprite, area);
      pace.StepAndCheck();
    }
    for (int i = whole ? 35 : width; i >= 0; --i) {
      const QRect r =
          whole ? QRect(x + i, y, kCardW - 2 * i, kCardH) : QRect(x + i, y, width - i, kCardH);
      StretchTo(art_.Card(now), source, r, im_.Sprite, area);
      pace.StepAndCheck();
    }
  }
  // The frame follows the window, so a later repair shows the new look.
  CopyRect(im_.Frame, im_.Clean, band & Bounds());
  Show(band);
}

// The first mover shows the trump that made it first, at one of its first
// five places, whatever card lies there.
void Animator::ShowLowestTrump(int side, int trumpSlot, int place) {
  const int n = Count(side);
  if (n == 0 || trumpSlot < 0 || trumpSlot >= n) return;
  const int hand = HandPile(side);
  place = std::clamp(place, 0, n - 1);
  const int y = HandY(side);
  const int x = HandCardX(L(), n, place);
  const QImage& face = art_.Card(FaceIndex(hand, trumpSlot));
  const QImage& shown = art_.Card(ShownImage(side, place));
  const QRect full(0, 0, kCardW, kCardH);
  if (table::RulesOf(s_).wholeDeckDeal) {
    // Over a crowded hand the face opens like a page and closes again.
    const QRect area(x, y, kCardW + 1, kCardH);
    Sound(tarvik::Effect::Deal);
    for (int i = 0; i <= kCardW; ++i) {
      StretchTo(face, full, QRect(x, y, i, kCardH), im_.Frame, area);
      Pause(1);
    }
    Sound(tarvik::Effect::Deal);
    Pause(1000);
    for (int i = kCardW; i >= 0; --i) {
      StretchTo(face, full, QRect(x, y, i, kCardH), im_.Frame, area);
      Pause(1);
    }
    Show(area);
    return;
  }
  const QRect area(x, y, kCardW, kCardH);
  Scene others;
  AddHand(others, side, n, place);
  ComposeRegion(im_.Sprite, area, others);
  const QImage* sides[2][2] = {{&shown, &face}, {&face, &shown}};
  for (const auto& pass : sides) {
    for (int i = 0; i <= 35; ++i) {
      StretchTo(*pass[0], full, QRect(x + i, y, kCardW - 2 * i, kCardH), im_.Sprite, area);
      Pause(1);
    }
    Sound(tarvik::Effect::Deal);
    for (int i = 35; i >= 0; --i) {
      StretchTo(*pass[1], full, QRect(x + i, y, kCardW - 2 * i, kCardH), im_.Sprite, area);
      Pause(1);
    }
    Pause(1000);
  }
  Show(area);
}

}  // namespace tarvik::ui
