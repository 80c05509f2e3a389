// The machinery every movement shares: pacing, pixel copies, putting
// rectangles on the window, and the scenes that repair what a card uncovers.
#include <QCoreApplication>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <cstring>

#include "rules/table/FromGameState.h"
#include "table/Animator.h"

namespace tarvik::ui {

// Supplies the shared steps from which card movements are built. Places and pictures are read from
// the game state, gathered into a Scene in back-to-front order, and painted over the bare table by
// ComposeRegion. A flight then repairs the frame from such a trail image, draws the card on top
// and lets Show put the changed rectangle on the window. Pictures that must not enter the frame go
// through the separate screen copy and ShowFrom instead. The state is only read here, while the
// frame, the screen copy and the redraw flag are shared by the methods.
Animator::Animator(const GameState& state, TableImages& images, const CardArt& art,
                   TableWidget& table, Presentation& presentation)
    : s_(state), im_(images), art_(art), table_(table), p_(presentation) {}

// Items past the array's capacity are dropped without a sign. The order of adding is the order of
// drawing, so a later item covers an earlier one.
void Animator::Scene::Add(int index, int kind, int x, int y) {
  if (count >= int(items.size())) return;
  items[size_t(count++)] = Item{int16_t(index), int16_t(kind), x, y};
}

// Reading clears the flag, so several skipped movements before one call lead to a single redraw.
bool Animator::TakeRedraw() {
  const bool r = redraw_;
  redraw_ = false;
  return r;
}

// --- Time

int Animator::Speed() const { return std::max(1, s_.AnimationSpeed); }

void Animator::Pause(int ms) {
  if (ms <= 0) return;
  if (Sleep)
    Sleep(ms);
  else
    QThread::msleep(static_cast<unsigned long>(ms));
}

// User input stays queued during a movement, so a click or key is not handled while the frame is
// half drawn.
void Animator::Events() {
  if (LetEventsRun)
    LetEventsRun();
  else
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Animator::Sound(tarvik::Effect effect) {
  if (PlayEffect) PlayEffect(effect, tarvik::Voice::None);
}

// counter_ copies speed_, which works because speed_ is declared first. The speed is read once, so
// changing the setting affects the next Pacer, not this one.
Animator::Pacer::Pacer(Animator& m, bool pauses, bool halfAfterPause)
    : m_(m), speed_(m.Speed()), counter_(speed_), pauses_(pauses), half_(halfAfterPause) {}

// The counter is reloaded even when pauses are off. With halfAfterPause and a speed of 5, the
// first pause comes after 5 steps and the later ones after every 2.
void Animator::Pacer::Check() {
  if (counter_ > 0) return;
  if (pauses_) m_.Pause(1);
  counter_ = half_ ? std::max(1, speed_ / 2) : speed_;
}

// Halves both distances together, keeping their proportion roughly, and stops before either half
// would become 1. For (40, 12) it passes (20, 6) and (10, 3); the next half would be (5, 1), so
// the result is (10, 3). The limit of 20 ends the loop when no half ever equals 1, as with (0, 0).
Animator::Ratio Animator::StepRatio(int dx, int dy) {
  Ratio r{dx, dy};
  for (int k = 0; k < 20; ++k) {
    const int hx = r.x / 2, hy = r.y / 2;
    if (hx == 1 || hy == 1) break;
    r = {hx, hy};
  }
  return r;
}

// --- Pixels

QRect Animator::Bounds() const {
  // The size is in logical units: a frame of 1600 by 1200 pixels at ratio 2 gives 800 by 600.
  return QRect(QPoint(0, 0), im_.Frame.deviceIndependentSize().toSize());
}

void Animator::CopyRect(QImage& to, const QImage& from, QRect r) const {
  if (to.isNull() || from.isNull() || r.isEmpty()) return;
  const qreal dpr = to.devicePixelRatio();
  // From here on r counts device pixels. The same r indexes both images, so they must share scale
  // and origin.
  if (dpr != 1.0) r = DevicePixels(r, dpr);
  r &= to.rect() & from.rect();
  if (r.isEmpty()) return;
  // Raw rows can be copied only between equal 32-bit formats; otherwise the painter converts.
  // Source mode replaces the pixels instead of blending them. The painter's target is logical,
  // hence the division by dpr, while the source stays in device pixels.
  if (to.format() != from.format() || to.depth() != 32) {
    QPainter p(&to);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRectF(r.x() / dpr, r.y() / dpr, r.width() / dpr, r.height() / dpr), from,
                QRectF(r));
    return;
  }
  // bits() detaches the target from any image sharing its data, so the copy cannot alter that
  // other image. Each image keeps its own line length, since the two may differ in width.
  uchar* dst = to.bits();
  const uchar* src = from.constBits();
  const qsizetype dstLine = to.bytesPerLine(), srcLine = from.bytesPerLine();
  const size_t bytes = size_t(r.width()) * 4;
  for (int y = r.top(); y <= r.bottom(); ++y)
    std::memcpy(dst + y * dstLine + r.left() * 4, src + y * srcLine + r.left() * 4, bytes);
}

void Animator::Show(const QRect& r) {
  const QRect v = r & Bounds();
  if (v.isEmpty()) return;
  table_.Blit(v);
  if (Shown) Shown(im_.Frame, v);
}

void Animator::ShowFrom(const QImage& image, const QRect& r) {
  const QRect v = r & Bounds();
  if (v.isEmpty()) return;
  table_.BlitFrom(image, v);
  if (Shown) Shown(image, v);
}

QImage& Animator::Screen() {
  if (screen_.size() != im_.Frame.size() || screen_.format() != im_.Frame.format()) {
    // A new QImage has undefined contents, so an area must be filled before it is shown, as
    // StretchTo does.
    screen_ = QImage(im_.Frame.size(), im_.Frame.format());
    screen_.setDevicePixelRatio(im_.Frame.devicePixelRatio());
  }
  return screen_;
}

const QImage* Animator::ItemImage(const Item& it) const {
  const QImage* image = it.kind == kLyingKind  ? &art_.LyingBack(it.index)
                        : it.kind == kIconKind ? &art_.SuitIcon(it.index)
                                               : &art_.Card(it.index);
  return image->isNull() ? nullptr : image;
}

void Animator::DrawItem(QImage& target, const Item& it) const {
  const QImage* image = ItemImage(it);
  if (!image || target.isNull()) return;
  QPainter p(&target);
  DrawImageAt(p, target.devicePixelRatio(), it.x, it.y, *image);
}

bool Animator::DrawItems(QImage& target, const QRect& clip, const Scene& scene) const {
  if (target.isNull() || clip.isEmpty()) return false;
  QPainter p;
  for (int k = 0; k < scene.count; ++k) {
    const Item& it = scene.items[size_t(k)];
    const QImage* image = ItemImage(it);
    if (!image) continue;
    if (!QRect(QPoint(it.x, it.y), image->deviceIndependentSize().toSize()).intersects(clip))
      continue;
    // The painter is opened only for the first item that reaches the clip. Its being active at the
    // end is therefore also the answer whether anything was drawn.
    if (!p.isActive()) {
      p.begin(&target);
      ClipToPixels(p, clip, target.devicePixelRatio());
    }
    DrawImageAt(p, target.devicePixelRatio(), it.x, it.y, *image);
  }
  return p.isActive();
}

void Animator::ComposeRegion(QImage& target, const QRect& r, const Scene& scene) const {
  const QRect v = r & Bounds();
  if (v.isEmpty()) return;
  CopyRect(target, im_.Table, v);
  DrawItems(target, v, scene);
}

// The old and the new place of the card are repaired from the trail source
// together, then the card is drawn: its rounded corners show the scene, not
// the card one pixel back.
void Animator::MoveCard(const QImage& trail, const QRect& from, int x, int y, int image,
                        bool lying) {
  const QRect card(x, y, lying ? kCardH : kCardW, lying ? kCardW : kCardH);
  // A null `from` means the card was not shown before, so only its new place is repaired. Uniting
  // both places needs a single window update, which avoids showing the card missing in between.
  const QRect u = (from.isNull() ? card : card.united(from)) & Bounds();
  CopyRect(im_.Frame, trail, u);
  DrawItem(im_.Frame, Item{int16_t(image), int16_t(lying ? kLyingKind : kCardKind), x, y});
  Show(u);
}

void Animator::DrawMovingCard(const QImage& trail, int x, int y, int image, int direction,
                              bool lying) {
  const QSize size(lying ? kCardH : kCardW, lying ? kCardW : kCardH);
  // The earlier place lies one pixel against the direction: a card moving left to x = 100 was at
  // 101. Longer jumps would leave remains here; Flyer remembers the real rectangle instead.
  QPoint before;
  switch (direction) {
    case 0:
      before = QPoint(x + 1, y);
      break;
    case 1:
      before = QPoint(x - 1, y);
      break;
    case 2:
      before = QPoint(x, y + 1);
      break;
    case 3:
      before = QPoint(x, y - 1);
      break;
    default:
      MoveCard(trail, QRect(), x, y, image, lying);
      return;
  }
  MoveCard(trail, QRect(before, size), x, y, image, lying);
}

void Animator::Flyer::At(int x, int y) {
  const QRect r(x, y, lying_ ? kCardH : kCardW, lying_ ? kCardW : kCardH);
  if (r == prev_) return;
  m_.MoveCard(trail_, prev_, x, y, image_, lying_);
  prev_ = r;
}

// Calls MoveCard directly because At returns early for an unchanged place. Before the first At
// nothing is drawn, and the new picture is used from then on.
void Animator::Flyer::SetImage(int image) {
  image_ = image;
  if (!prev_.isNull()) m_.MoveCard(trail_, prev_, prev_.x(), prev_.y(), image_, lying_);
}

void Animator::Flyer::Vanish() {
  if (prev_.isNull()) return;
  m_.CopyRect(m_.im_.Frame, trail_, prev_ & m_.Bounds());
  m_.Show(prev_);
  // Forgetting the place makes a second Vanish do nothing, and the next At starts as a first
  // appearance.
  prev_ = QRect();
}

// A picture of the window that is not in the frame: `under` over `area`,
// then the stretched image, shown from the screen copy.
void Animator::StretchTo(const QImage& image, const QRect& source, const QRect& target,
                         const QImage& under, const QRect& area) {
  QImage& screen = Screen();
  const QRect v = area & Bounds();
  if (v.isEmpty()) return;
  CopyRect(screen, under, v);
  // With no image or an empty target, only the background is shown. The clip keeps the stretched
  // image inside the area that is restored and shown. As the frame is untouched, showing it again
  // over the area removes the picture.
  if (!image.isNull() && target.width() > 0 && target.height() > 0) {
    const qreal dpr = image.devicePixelRatio();
    QPainter p(&screen);
    ClipToPixels(p, v, screen.devicePixelRatio());
    p.drawImage(
        QRectF(target), image,
        QRectF(source.x() * dpr, source.y() * dpr, source.width() * dpr, source.height() * dpr));
  }
  ShowFrom(screen, v);
}

// --- What is where

int Animator::Count(int side) const {
  return std::clamp(side == PlayerHand ? s_.PlayerCount : s_.CompCount, 0, kPileSlots);
}

int Animator::HandY(int side) const { return side == PlayerHand ? L().PlayerHandY : L().CompHandY; }

int Animator::FaceIndex(int pile, int slot) const {
  if (pile < 0 || pile >= kPileCount || slot < 0 || slot >= kPileSlots) return -1;
  // The qualified name is needed: the member function of the same name would hide the free one.
  return tarvik::FaceIndex(s_.Slot(pile, slot));
}

// In Reverse the hands swap sides: the computer's cards show their faces and the player's their
// backs, until CheckMode is set and the player's faces show too.
int Animator::ShownImage(int side, int slot) const {
  const bool reverse = s_.VidGame == Reverse;
  if (side == CompHand) return reverse ? FaceIndex(CompHand, slot) : s_.BackIndex;
  return reverse && s_.CheckMode == 0 ? s_.BackIndex : FaceIndex(PlayerHand, slot);
}

bool Animator::RoadRow() const { return table::RoadRowShown(s_); }

QPoint Animator::RowPlace(int pile, int slot) const {
  const int gap = L().W / 8;
  if (pile == DefenceRow) return {L().DefenceX + slot * gap, L().DefenceY};
  return {L().AttackX + slot * gap, L().TableY};
}

QPoint Animator::RoadXY(int place) const {
  return {L().AttackX + place * L().HandLayout[13].Step, L().TableY};
}

QPoint Animator::CzechPileXY(int k) const {
  const int px = L().HandLayout[4].FirstX + L().HandLayout[4].Step - 13;
  // Rounds k down to an even number, so cards pair up: 0 and 1 share an offset of 0, 2 and 3 one
  // of 2, and the later card covers the earlier.
  const int e = k % 2 == 0 ? k : k - 1;
  return {px + e, L().TableY + e};
}

QPoint Animator::SuitInForceXY() const {
  const Rect panel = PlaceControlsGeometry(L(), s_.VidGame).TrumpPanel;
  return {panel.Left + panel.Width / 2 - 9, (panel.Top - L().UpperLineY) / 2 + L().UpperLineY - 9};
}

// In the composer's drawing order. The road row has twelve places; each
// takes the next card of its parity's row, and a missing card leaves the
// place empty without using up the card.
int Animator::TableCards(std::array<TableCard, 72>& out) const {
  int n = 0;
  auto add = [&](int pile, int slot, QPoint at, int place = -1) {
    if (n < int(out.size())) out[size_t(n++)] = TableCard{pile, slot, at.x(), at.y(), place};
  };
  if (s_.VidGame == Czech) {
    if (s_.CheckMode != 0) return 0;
    const int count = std::clamp(s_.AttackCount, 0, kPileSlots);
    for (int k = 0; k < count; ++k) add(AttackRow, k, CzechPileXY(k));
    return n;
  }
  if (RoadRow()) {
    int next[2] = {0, 0};
    for (int place = 0; place < 12; ++place) {
      const int side = place % 2;
      const int row = side == 0 ? AttackRow : DefenceRow;
      // A reference, so ++k advances that row's own counter. With two attack cards and no defence,
      // places 0 and 2 are filled and 1 stays empty.
      int& k = next[side];
      if (k >= kPileSlots || !s_.Has(row, k)) continue;
      add(row, k, RoadXY(place), place);
      ++k;
    }
    return n;
  }
  const int attack = std::clamp(s_.AttackCount, 0, kPileSlots);
  const int defence = std::clamp(s_.DefenceCount, 0, kPileSlots);
  for (int k = 0; k < attack; ++k)
    if (s_.Has(AttackRow, k)) add(AttackRow, k, RowPlace(AttackRow, k));
  for (int k = 0; k < defence; ++k)
    if (s_.Has(DefenceRow, k)) add(DefenceRow, k, RowPlace(DefenceRow, k));
  return n;
}

void Animator::AddTrumpAndStock(Scene& scene, int stockCount) const {
  const Layout& l = L();
  if (s_.VidGame == Czech) {
    if (s_.CheckMode != 0) return;
    if (s_.TablePos != 0) {
      const QPoint q = SuitInForceXY();
      scene.Add(s_.Trump, kIconKind, q.x(), q.y());
    }
  } else if (s_.TrumpCardLies()) {
    // Added before the stock, so that the backs are drawn over the trump card where they overlap.
    scene.Add(FaceIndex(TrumpCard, 0), kCardKind, l.TrumpCardX, l.TrumpCardY);
  } else {
    scene.Add(s_.Trump, kIconKind, l.TrumpIconX, l.TrumpIconY);
  }
  if (s_.CheckMode != 0) return;
  const int count = std::clamp(stockCount, 0, kPileSlots);
  // One back stands for two cards, each shifted by k: a count of 5 gives backs at 1, 3 and 5, a
  // count of 4 gives 1 and 3, and zero gives none.
  for (int k = 1; k <= count; k += 2) {
    if (s_.VidGame == Czech)
      scene.Add(s_.BackIndex, kCardKind, l.CzechStockX + k, l.TableY + k);
    else
      scene.Add(s_.LyingBackIndex, kLyingKind, l.StockX + k, l.StockY + k);
  }
}

// The stock count is passed in rather than read from the state, so a scene can show a different
// count from the current one. A null skip set leaves nothing out.
void Animator::AddTable(Scene& scene, const SkipSet* skip, int stockCount) const {
  std::array<TableCard, 72> cards;
  const int n = TableCards(cards);
  for (int k = 0; k < n; ++k) {
    const TableCard& c = cards[size_t(k)];
    if (skip && (*skip)[size_t(SkipIndex(c.pile, c.slot))]) continue;
    scene.Add(FaceIndex(c.pile, c.slot), kCardKind, c.x, c.y);
  }
  AddTrumpAndStock(scene, stockCount);
}

// The card left out still counts for the spacing, so its gap stays open and the others keep their
// places. A leaveOut of -1 shows the whole hand.
void Animator::AddHand(Scene& scene, int side, int count, int leaveOut) const {
  count = std::clamp(count, 0, kPileSlots);
  const int y = HandY(side);
  for (int k = 0; k < count; ++k)
    if (k != leaveOut) scene.Add(ShownImage(side, k), kCardKind, HandCardX(L(), count, k), y);
}

}  // namespace tarvik::ui
