/*
 * Turns a window size and a seat count into the rectangles of a card table, then places single
 * cards inside them. LayOutSeats runs first; the card functions work from its result and a card
 * count and keep no state, so drawing and mouse tests agree as long as both pass the same values.
 * PlaceOfSeat picks the edge a computer seat gets, and Step closes up a row that would outgrow its
 * box.
 */
#include "table/SeatsLayout.h"

#include <algorithm>

#include "model/Card.h"

namespace tarvik::ui {
namespace {

constexpr int kMargin = 4, kGap = 6;
constexpr int kSideLabelW = 112;   // a side seat's words reach a little past its cards
constexpr int kFanStep = 10;       // the backs of a seat at the top, overlapping
constexpr int kSideStep = 8;       // the lying backs of a seat at a side
constexpr int kPlayerStep = kCardW + 4;
// Leaves 6 pixels between a cover, which sticks out kCoverDx to the right, and the next attack
// card.
constexpr int kBoutPitch = kCardW + kCoverDx + 6;
constexpr int kStockTrumpShown = 40;  // the trump's top shows above the stock across it

// Spread `count` pictures of `size` from `start` within `room`, the step at most `most`.
int Step(int count, int size, int room, int most) {
  if (count < 2) return 0;
  // 23 backs in a fan kCardW + 110 wide get 110 / 22 = 5 instead of 10. The floor of 1 keeps every
  // card visible, so a very long row can run out of its box.
  return std::clamp((room - size) / (count - 1), 1, most);
}

}  // namespace

SeatPlace PlaceOfSeat(int seats, int seat) {
  using P = SeatPlace;
  // The row is the number of seats, the column seat - 1. kMaxSeats may not pass 6 without a new
  // row here.
  static constexpr P kPlaces[7][5] = {
      {}, {}, {P::North}, {P::West, P::East}, {P::West, P::North, P::East},
      {P::West, P::NorthWest, P::NorthEast, P::East},
      {P::West, P::NorthWest, P::North, P::NorthEast, P::East},
  };
  seats = std::clamp(seats, 2, table::kMaxSeats);
  // A row has only seats - 1 real entries; the rest are zero, which would read as West.
  seat = std::clamp(seat, 1, seats - 1);
  return kPlaces[seats][seat - 1];
}

SeatsLayout LayOutSeats(int W, int H, int seats) {
  SeatsLayout l;
  l.seats = std::clamp(seats, 2, table::kMaxSeats);
  l.W = W;
  l.H = H;
  l.stock = QRect(kMargin, kMargin, kCardH, kStockTrumpShown + kCardW + 16);

  l.player = QRect(kMargin, H - kMargin - kCardH - kRaise, W - 2 * kMargin, kCardH + kRaise);
  l.promptY = l.player.top() - 20;

  const int topLabelY = kMargin + kCardH + 2;
  const int topBottom = topLabelY + kSeatLabelH;
  // Side seats and bout start below the top labels or the stock, whichever reaches lower.
  // QRect::bottom() is the last row inside, hence the + 1.
  const int bandTop = std::max(topBottom, l.stock.bottom() + 1) + kGap;
  const int bandBottom = l.promptY - 4;
  const int bandH = std::max(kCardW + kSeatLabelH, bandBottom - bandTop);

  // The top seats share the width right of the stock.
  const int spanL = l.stock.right() + 1 + kGap, spanR = W - kMargin;
  const int spanW = std::max(0, spanR - spanL);
  // A third for each of up to three top seats: a spanW of 600 allows at most 194 each, centred
  // 100, 300 and 500 from spanL.
  const int fanW = std::clamp(spanW / 3 - kGap, kCardW, kCardW + 11 * kFanStep);
  bool sides = false, northAlone = true;
  // A pass of its own, because northAlone must be settled before the north seat is placed.
  for (int seat = 1; seat < l.seats; ++seat) {
    const SeatPlace p = PlaceOfSeat(l.seats, seat);
    sides = sides || p == SeatPlace::West || p == SeatPlace::East;
    northAlone = northAlone && p != SeatPlace::NorthWest && p != SeatPlace::NorthEast;
  }
  for (int seat = 1; seat < l.seats; ++seat) {
    const SeatPlace p = PlaceOfSeat(l.seats, seat);
    if (p == SeatPlace::West || p == SeatPlace::East) {
      l.sideways[seat] = true;
      const int handH = std::clamp(bandH - kSeatLabelH - 2, kCardW, kCardW + 10 * kSideStep);
      const int x = p == SeatPlace::West ? kMargin : W - kMargin - kCardH;
      l.hand[seat] = QRect(x, bandTop, kCardH, handH);
      const int lx = p == SeatPlace::West ? kMargin : W - kMargin - kSideLabelW;
      l.label[seat] = QRect(lx, bandTop + handH + 2, kSideLabelW, kSeatLabelH);
      l.mark[seat] = QRect(x, bandTop + handH - kMarkH - 4, kCardH, kMarkH);
      continue;
    }
    int centre = spanL + spanW / 2;
    if (p == SeatPlace::NorthWest) centre = spanL + spanW / 6;
    if (p == SeatPlace::NorthEast) centre = spanL + spanW * 5 / 6;
    // A lone north seat sits over the middle of the table when the stock leaves it room.
    if (p == SeatPlace::North && northAlone && W / 2 - fanW / 2 >= spanL) centre = W / 2;
    l.hand[seat] = QRect(centre - fanW / 2, kMargin, fanW, kCardH);
    const int labelW = std::max(fanW, kSideLabelW);
    l.label[seat] = QRect(centre - labelW / 2, topLabelY, labelW, kSeatLabelH);
    l.mark[seat] = QRect(l.hand[seat].left(), kMargin + kCardH - kMarkH - 6, fanW, kMarkH);
  }

  // With side seats the bout keeps clear of their labels: 4 + 112 + 4 = 120 pixels at each end.
  const int inset = sides ? kMargin + kSideLabelW + kMargin : kMargin;
  const int boutH = kCardH + kCoverDy;
  // In a low window the difference is negative; the bout then stays at bandTop instead of rising
  // into the top seats.
  const int boutY = bandTop + std::max(0, (bandBottom - bandTop - boutH) / 2);
  l.bout = QRect(inset, boutY, std::max(kCardW + kCoverDx, W - 2 * inset), boutH);
  // Only the mark, on the prompt's line at the left: the prompt names the player.
  l.playerMark = QRect(kMargin, l.promptY + 1, 120, kMarkH);
  return l;
}

QRect PlayerCardRect(const SeatsLayout& l, int count, int n, bool raised) {
  const int step = Step(count, kCardW, l.player.width(), kPlayerStep);
  const int total = kCardW + step * std::max(0, count - 1);
  const int x = l.player.center().x() - total / 2 + n * step;
  return QRect(x, l.player.top() + (raised ? 0 : kRaise), kCardW, kCardH);
}

QRect SeatCardRect(const SeatsLayout& l, int seat, int count, int n) {
  const QRect& box = l.hand[seat];
  if (l.sideways[seat]) {
    const int step = Step(count, kCardW, box.height(), kSideStep);
    const int total = kCardW + step * std::max(0, count - 1);
    // Width and height are swapped for a lying card; DrawSeatsCard picks the lying back by that
    // shape.
    return QRect(box.left(), box.top() + (box.height() - total) / 2 + n * step, kCardH, kCardW);
  }
  const int step = Step(count, kCardW, box.width(), kFanStep);
  const int total = kCardW + step * std::max(0, count - 1);
  return QRect(box.center().x() - total / 2 + n * step, box.top(), kCardW, kCardH);
}

QRect BoutCardRect(const SeatsLayout& l, int attackCount, int n, bool cover) {
  // The cover's overhang counts in the size, so room is kept for the last card's cover too.
  const int step = Step(attackCount, kCardW + kCoverDx, l.bout.width(), kBoutPitch);
  const int total = kCardW + kCoverDx + step * std::max(0, attackCount - 1);
  const int x = l.bout.center().x() - total / 2 + n * step;
  QRect r(x, l.bout.top(), kCardW, kCardH);
  return cover ? r.translated(kCoverDx, kCoverDy) : r;
}

// Goes from right to left because later cards are drawn over earlier ones. The raised card is
// tested where it stands, kRaise higher.
int PlayerCardAt(const SeatsLayout& l, int count, int raised, QPoint p) {
  for (int n = count - 1; n >= 0; --n)
    if (PlayerCardRect(l, count, n, n == raised).contains(p)) return n;
  return -1;
}

}  // namespace tarvik::ui
