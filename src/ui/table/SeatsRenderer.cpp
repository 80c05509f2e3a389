/*
 * Paints a whole card table from three inputs: the rules' table state, the rectangles of a
 * SeatsLayout and the words and choices of a SeatsView. ComposeSeats starts from the background
 * and works from back to front, so its order decides what covers what. Its helpers share one
 * painter and each sets the font, pen or brush it needs. ShownHand gives the card order for the
 * player's hand, and DrawSeatsCard draws a single card outside a full composition.
 */
#include "table/SeatsRenderer.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "table/TableRenderer.h"

namespace tarvik::ui {
namespace {

using table::CardId;

// Pixels rather than points, so the text keeps to the layout's 16-pixel lines whatever the
// screen's DPI.
QFont LabelFont(int px) {
  QFont f;
  f.setPixelSize(px);
  f.setBold(true);
  return f;
}

QColor MarkColour(SeatMark m) {
  switch (m) {
    case SeatMark::Attacks: return QColor(0xb0, 0x28, 0x20);
    case SeatMark::Defends: return QColor(0x1f, 0x5f, 0xa8);
    case SeatMark::Loser: return QColor(0x60, 0x30, 0x80);
    case SeatMark::Out: return QColor(0x2e, 0x7d, 0x32);
    // No colour is needed here: DrawMark returns before asking for one.
    case SeatMark::None: break;
  }
  return {};
}

void DrawName(QPainter& p, const QRect& r, const QString& name, Qt::Alignment align,
              const QColor& text) {
  p.setFont(LabelFont(12));
  p.setPen(text);
  p.drawText(r, int(align | Qt::AlignVCenter) | Qt::TextSingleLine,
             p.fontMetrics().elidedText(name, Qt::ElideRight, r.width()));
}

// White on the mark's colour, over the foot of the seat's cards: the attacker and the defender
// are seen at a glance.
void DrawMark(QPainter& p, const QRect& r, const QString& mark, SeatMark m, Qt::Alignment align) {
  if (m == SeatMark::None || mark.isEmpty()) return;
  p.setFont(LabelFont(11));
  // The font must be set first, as the metrics follow it. In a 120-pixel box a 50-pixel word gets
  // a tag of 60; a word cut to 112 would need 122 and is held to 120.
  const QString shown = p.fontMetrics().elidedText(mark, Qt::ElideRight, r.width() - 8);
  const int w = std::min(r.width(), p.fontMetrics().horizontalAdvance(shown) + 10);
  int x = r.left();
  if (align & Qt::AlignRight) x = r.right() + 1 - w;
  if (align & Qt::AlignHCenter) x = r.left() + (r.width() - w) / 2;
  const QRect tag(x, r.top(), w, r.height());
  p.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath path;
  path.addRoundedRect(QRectF(tag), 4, 4);
  p.fillPath(path, MarkColour(m));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::white);
  p.drawText(tag, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

void Frame(QPainter& p, const QRect& r) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(0xf0, 0xc0, 0x30), 2));
  p.setBrush(Qt::NoBrush);
  // The line, 2 wide and 3 out, covers 2 to 4 pixels outside the cards, which just fits the
  // layout's margin of 4.
  p.drawRoundedRect(QRectF(r.adjusted(-3, -3, 3, 3)), 5, 5);
  p.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

int ShownHand(const table::Table& t, int seat, CardId* out) {
  int n = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (int suit = 0; suit < table::kSuitCount; ++suit) {
      // The first pass skips the trump suit, the second skips all others: with four suits and
      // trump 2 the order is 0, 1, 3, 2. The caller's array must hold the whole hand.
      if ((suit == t.trump) != (pass == 1)) continue;
      table::ForEach(t.hand[seat] & table::SuitSet(suit), [&](CardId c) { out[n++] = c; });
    }
  return n;
}

const QImage& FaceOf(const CardArt& art, CardId card) {
  return art.FaceOfRank13(table::SuitOf(card), table::RankOf(card));
}

void DrawSeatsCard(QImage& frame, const CardArt& art, const QRect& at, CardId card, bool face,
                   const SeatsView& v) {
  // Qt allows one active painter on an image, so no other may be open on the frame during this
  // call.
  QPainter p(&frame);
  const qreal dpr = frame.devicePixelRatio();
  // A face asked for without a card falls through to a back.
  if (face && card != table::kNoCard)
    DrawImageAt(p, dpr, at.left(), at.top(), FaceOf(art, card));
  else if (at.width() > at.height())
    DrawImageAt(p, dpr, at.left(), at.top(), art.LyingBack(v.lyingBackIndex));
  else
    DrawImageAt(p, dpr, at.left(), at.top(), art.Card(v.backIndex));
}

void ComposeSeats(QImage& frame, const CardArt& art, const SeatsLayout& l, const SeatsView& v) {
  if (frame.isNull() || !v.table) return;
  const table::Table& t = *v.table;
  FillTiled(frame, art.Background(v.tile), QRect(0, 0, l.W, l.H));
  QPainter p(&frame);
  const qreal dpr = frame.devicePixelRatio();
  // Only the corner of the rectangle is used, so the callers below may leave its size at 0.
  auto put = [&](const QImage& image, const QRect& r) { DrawImageAt(p, dpr, r.left(), r.top(), image); };

  // The stock across the trump card, the trump's corner showing; once drawn, the trump's suit.
  if (t.trumpCard != table::kNoCard)
    put(FaceOf(art, t.trumpCard), QRect(l.stock.left() + (kCardH - kCardW) / 2, l.stock.top(), 0, 0));
  else
    put(art.SuitIcon(t.trump), QRect(l.stock.left() + kCardH / 2 - 9, l.stock.top() + 20, 0, 0));
  const int stockY = l.stock.top() + 40;
  // One back for every three cards begun, each a pixel further right and down: 24 cards show 8
  // backs, the last shifted by 7. The count is drawn afterwards, so the pile cannot hide it.
  for (int k = 0; k < t.stockCount; k += 3)
    put(art.LyingBack(v.lyingBackIndex), QRect(l.stock.left() + k / 3, stockY + k / 3, 0, 0));
  p.setFont(LabelFont(12));
  p.setPen(v.text);
  p.drawText(QRect(l.stock.left(), l.stock.bottom() - 15, l.stock.width() + 40, 16),
             Qt::AlignLeft | Qt::AlignVCenter, v.stockText);

  // The layout must be made for the same number of seats; a seat beyond it has empty rectangles.
  for (int seat = 1; seat < t.seats; ++seat) {
    const int count = table::CountOf(t.hand[seat]);
    for (int n = 0; n < count; ++n) {
      const QRect r = SeatCardRect(l, seat, count, n);
      put(l.sideways[seat] ? art.LyingBack(v.lyingBackIndex) : art.Card(v.backIndex), r);
    }
    // An empty hand has no first or last card to frame.
    if (seat == v.acting && count > 0) {
      const QRect first = SeatCardRect(l, seat, count, 0), last = SeatCardRect(l, seat, count, count - 1);
      Frame(p, first.united(last));
    }
    // A side label starts or ends flush with the cards' outer edge, so its words run towards the
    // middle.
    const Qt::Alignment align = !l.sideways[seat]            ? Qt::AlignHCenter
                                : l.hand[seat].left() < l.W / 2 ? Qt::AlignLeft
                                                                : Qt::AlignRight;
    DrawName(p, l.label[seat], v.name[seat], align, v.text);
    DrawMark(p, l.mark[seat], v.mark[seat], v.marks[seat], Qt::AlignHCenter);
  }

  for (int n = 0; n < t.attackCount; ++n)
    put(FaceOf(art, t.attack[n]), BoutCardRect(l, t.attackCount, n, false));
  // Covers come after the whole attack row, so in a tight row the next attack card does not hide
  // them. Each takes its place from the attack card it lies on, hence the second limit.
  for (int n = 0; n < t.defenceCount && n < t.attackCount; ++n)
    put(FaceOf(art, t.defence[n]), BoutCardRect(l, t.attackCount, n, true));

  for (int n = 0; n < v.handCount; ++n)
    put(FaceOf(art, v.hand[n]), PlayerCardRect(l, v.handCount, n, n == v.raised));
  if (v.acting == 0 && v.handCount > 0) {
    // Measured with no card raised, so the frame stays put when the player chooses one; a raised
    // card crosses its top line.
    const QRect first = PlayerCardRect(l, v.handCount, 0, false);
    const QRect last = PlayerCardRect(l, v.handCount, v.handCount - 1, false);
    Frame(p, first.united(last));
  }
  DrawMark(p, l.playerMark, v.mark[0], v.marks[0], Qt::AlignLeft);
}

}  // namespace tarvik::ui
