// Composing the table into the off-screen images. Every position is in
// logical pixels from the layout; the images carry the art's pixel ratio.
#include "table/TableRenderer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QtMath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "rules/table/FromGameState.h"

namespace tarvik::ui {
namespace {

// A picture's size on the table: its pixels may take in a partly covered
// last pixel (NewImage), never a whole logical one.
QSize LogicalSize(const QImage& image) {
  const qreal dpr = image.devicePixelRatio();
  return QSize(qFloor(image.width() / dpr + 1e-6), qFloor(image.height() / dpr + 1e-6));
}

// A surface of w x h logical pixels over `memory`, reused whenever it holds
// enough and nothing else still shows it (a copy of the image taken before
// keeps the old pixels). Fresh memory starts black and takes an eighth more
// than the size needs; a size under half of what is held gives the rest back.
void ResizeSurface(QImage& im, TableImages::Memory& memory, int w, int h, qreal dpr) {
  const int pw = qMax(1, qRound(w * dpr)), ph = qMax(1, qRound(h * dpr));
  const qsizetype line = qsizetype(pw) * 4, need = line * ph;
  const bool ours = memory.bytes && !im.isNull() && im.constBits() == memory.bytes.get();
  const bool alone = memory.bytes && memory.bytes.use_count() == (ours ? 2 : 1) && (!ours || im.isDetached());
  if (ours && alone && im.width() == pw && im.height() == ph) {
    im.setDevicePixelRatio(dpr);
    return;
  }
  const bool fresh = !alone || need > memory.capacity || need < memory.capacity / 2;
  if (fresh) {
    im = QImage();
    const qsizetype capacity = need + need / 8;
    memory.bytes.reset(static_cast<uchar*>(std::malloc(size_t(capacity))), std::free);
    if (!memory.bytes) throw std::bad_alloc();
    memory.capacity = capacity;
  }
  // Each image over the memory holds a share of it, so the memory outlives
  // the last of them.
  auto* share = new std::shared_ptr<uchar>(memory.bytes);
  im = QImage(
      memory.bytes.get(), pw, ph, line, QImage::Format_ARGB32_Premultiplied,
      [](void* info) { delete static_cast<std::shared_ptr<uchar>*>(info); }, share);
  im.setDevicePixelRatio(dpr);
  if (fresh) im.fill(Qt::black);
}

void Put(QPainter& p, const QImage& image, int x, int y) {
  DrawImageAt(p, p.device()->devicePixelRatio(), x, y, image);
}

void DrawHand(QPainter& p, const CardArt& art, const GameState& s, int pile, int count, int y, bool faces) {
  if (count < 1 || count > kPileSlots) return;
  const HandPlace& place = s.L.HandLayout[count];
  for (int i = 0; i < count; ++i) {
    const int index = faces ? FaceIndex(s.Slot(pile, i)) : s.BackIndex;
    Put(p, art.Card(index), place.FirstX + i * place.Step, y);
  }
}

void DrawCzechPile(QPainter& p, const CardArt& art, const GameState& s) {
  const Layout& l = s.L;
  const int px = l.HandLayout[4].FirstX + l.HandLayout[4].Step - 13;
  const int count = qBound(0, s.AttackCount, kPileSlots);
  for (int k = 0; k < count; ++k) {
    const int e = (k % 2 == 0) ? k : k - 1;
    Put(p, art.Card(FaceIndex(s.Slot(AttackRow, k))), px + e, l.TableY + e);
  }
  if (s.TablePos != 0) {
    const Rect panel = PlaceControlsGeometry(l, s.VidGame).TrumpPanel;
    Put(p, art.SuitIcon(s.Trump), panel.Left + panel.Width / 2 - 9,
        (panel.Top - l.UpperLineY) / 2 + l.UpperLineY - 9);
  }
}

// Twelve places in one row; each place takes the next card of its parity's
// row, and a missing card leaves the place empty without skipping the card.
void DrawRoadRow(QPainter& p, const CardArt& art, const GameState& s) {
  const Layout& l = s.L;
  int next[2] = {0, 0};  // next AttackRow slot (even places), DefenceRow slot (odd)
  for (int place = 0; place < 12; ++place) {
    const int side = place % 2;
    const int pile = side == 0 ? AttackRow : DefenceRow;
    int& slot = next[side];
    if (slot >= kPileSlots || !s.Has(pile, slot)) continue;
    Put(p, art.Card(FaceIndex(s.Slot(pile, slot))), l.AttackX + place * l.HandLayout[13].Step, l.TableY);
    ++slot;
  }
}

void DrawRows(QPainter& p, const CardArt& art, const GameState& s) {
  const Layout& l = s.L;
  const int gap = l.W / 8;
  const int attack = qBound(0, s.AttackCount, kPileSlots), defence = qBound(0, s.DefenceCount, kPileSlots);
  for (int n = 0; n < attack; ++n)
    if (s.Has(AttackRow, n)) Put(p, art.Card(FaceIndex(s.Slot(AttackRow, n))), l.AttackX + n * gap, l.TableY);
  for (int n = 0; n < defence; ++n)
    if (s.Has(DefenceRow, n)) Put(p, art.Card(FaceIndex(s.Slot(DefenceRow, n))), l.DefenceX + n * gap, l.DefenceY);
}

void DrawTrump(QPainter& p, const CardArt& art, const GameState& s) {
  const Layout& l = s.L;
  if (s.TrumpCardLies()) Put(p, art.Card(FaceIndex(s.Slot(TrumpCard, 0))), l.TrumpCardX, l.TrumpCardY);
  else Put(p, art.SuitIcon(s.Trump), l.TrumpIconX, l.TrumpIconY);
}

// One image for every two cards, each a pixel further down and right, so the
// top of the stack is the last one drawn.
void DrawStock(QPainter& p, const CardArt& art, const GameState& s) {
  const Layout& l = s.L;
  const bool czech = s.VidGame == Czech;
  const QImage& back = czech ? art.Card(s.BackIndex) : art.LyingBack(s.LyingBackIndex);
  const int count = qBound(0, s.StockCount, kPileSlots);
  for (int k = 1; k <= count; k += 2) {
    if (czech) Put(p, back, l.CzechStockX + k, l.TableY + k);
    else Put(p, back, l.StockX + k, l.StockY + k);
  }
}

// The same bytes when the sizes agree (no allocation), else a fresh copy.
void CopyImage(QImage& to, const QImage& from) {
  if (to.size() == from.size() && to.format() == from.format() && to.bytesPerLine() == from.bytesPerLine()) {
    std::memcpy(to.bits(), from.constBits(), size_t(from.sizeInBytes()));
    to.setDevicePixelRatio(from.devicePixelRatio());
  } else {
    to = from.copy();
  }
}

}  // namespace

void ResizeImages(TableImages& im, const CardArt& art, int W, int H) {
  const qreal dpr = art.DevicePixelRatio();
  QImage* const surfaces[4] = {&im.Table, &im.Frame, &im.Clean, &im.Sprite};
  for (int i = 0; i < 4; ++i) ResizeSurface(*surfaces[i], im.memory[i], W, H, dpr);
  const QSize line(qMax(1, qRound(W * dpr)), qMax(1, qRound(dpr)));
  if (im.Line.size() != line) {
    im.Line = QImage(line, QImage::Format_ARGB32_Premultiplied);
    im.Line.fill(Qt::black);
  }
  im.Line.setDevicePixelRatio(dpr);
}

void FillBackground(QImage& image, const CardArt& art, const GameState& s, const QRect& r) {
  FillTiled(image, art.Background(s.ColorTable), r);
}

void FillTiled(QImage& image, const QImage& tile, const QRect& r) {
  if (tile.isNull() || image.isNull() || r.isEmpty()) return;
  const QSize logical = LogicalSize(tile);
  const int tw = logical.width(), th = logical.height();
  if (tw <= 0 || th <= 0) return;
  QPainter p(&image);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  ClipToPixels(p, r, image.devicePixelRatio());
  const int x0 = r.left() - (((r.left() % tw) + tw) % tw);
  const int y0 = r.top() - (((r.top() % th) + th) % th);
  for (int y = y0; y <= r.bottom(); y += th)
    for (int x = x0; x <= r.right(); x += tw) DrawImageAt(p, image.devicePixelRatio(), x, y, tile);
}

namespace {

bool Whole(qreal dpr) { return dpr == qFloor(dpr); }
int Edge(int t, qreal dpr) { return qFloor(t * dpr + 0.5); }
QRectF Logical(const QRect& device, qreal dpr) {
  return QRectF(device.x() / dpr, device.y() / dpr, device.width() / dpr, device.height() / dpr);
}

}  // namespace

QRect DevicePixels(const QRect& r, qreal dpr) {
  if (Whole(dpr))
    return QRect(int(r.x() * dpr), int(r.y() * dpr), int(r.width() * dpr), int(r.height() * dpr));
  return QRect(QPoint(Edge(r.x(), dpr), Edge(r.y(), dpr)),
               QPoint(Edge(r.x() + r.width(), dpr) - 1, Edge(r.y() + r.height(), dpr) - 1));
}

void ClipToPixels(QPainter& p, const QRect& r, qreal dpr) {
  if (Whole(dpr))
    p.setClipRect(r);
  else
    p.setClipRect(Logical(DevicePixels(r, dpr), dpr));
}

void DrawImageAt(QPainter& p, qreal dpr, int x, int y, const QImage& image) {
  if (image.isNull()) return;
  if (Whole(dpr) && image.devicePixelRatio() == dpr) {
    p.drawImage(QPoint(x, y), image);
    return;
  }
  const QSize size = LogicalSize(image);
  const QRect target = DevicePixels(QRect(QPoint(x, y), size), dpr);
  const QRect source(0, 0, qMin(target.width(), image.width()), qMin(target.height(), image.height()));
  p.drawImage(Logical(QRect(target.topLeft(), source.size()), dpr), image, source);
}

void ApplyBackground(TableImages& im, const CardArt& art, const GameState& s) {
  const bool dark = CardArt::IsDarkBackground(s.ColorTable);
  im.PromptColor = dark ? QGuiApplication::palette().color(QPalette::Active, QPalette::Button) : QColor(Qt::black);
  if (im.Table.isNull() || im.Line.isNull()) return;
  const QImage& texture = art.LineTexture(dark ? 8 : 10);
  const QSize logical = im.Table.deviceIndependentSize().toSize();
  FillTiled(im.Line, texture, QRect(0, 0, logical.width(), 1));
  FillBackground(im.Table, art, s, QRect(QPoint(0, 0), logical));
  QPainter p(&im.Table);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  DrawImageAt(p, im.Table.devicePixelRatio(), 0, s.L.UpperLineY, im.Line);
  DrawImageAt(p, im.Table.devicePixelRatio(), 0, s.L.LowerLineY, im.Line);
}

void ComposeTable(TableImages& im, const CardArt& art, const GameState& s) {
  if (im.Table.isNull()) return;
  CopyImage(im.Frame, im.Table);
  QPainter p(&im.Frame);
  const Layout& l = s.L;
  const bool reverse = s.VidGame == Reverse;
  DrawHand(p, art, s, CompHand, s.CompCount, l.CompHandY, reverse);
  DrawHand(p, art, s, PlayerHand, s.PlayerCount, l.PlayerHandY, !reverse || s.CheckMode != 0);
  if (s.VidGame == Czech) {
    if (s.CheckMode == 0) DrawCzechPile(p, art, s);
  } else {
    if (table::RoadRowShown(s))
      DrawRoadRow(p, art, s);
    else DrawRows(p, art, s);
    DrawTrump(p, art, s);
  }
  if (s.CheckMode == 0) DrawStock(p, art, s);
}

void DrawCardImage(QImage& target, const CardArt& art, int index, int x, int y, bool lying) {
  const QImage& image = lying ? art.LyingBack(index) : art.Card(index);
  if (image.isNull() || target.isNull()) return;
  QPainter p(&target);
  DrawImageAt(p, target.devicePixelRatio(), x, y, image);
}

}  // namespace tarvik::ui
