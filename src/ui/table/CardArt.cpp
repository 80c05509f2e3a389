// Card faces, suit icons and the game's picture, drawn as vectors at the
// requested pixel ratio; the backs and the table tiles live beside this file.
#include "table/CardArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <QVector>
#include <QtMath>
#include <utility>

#include "table/ArtDrawing.h"

namespace tarvik::ui {
namespace art {

// At a fractional density the image takes the partly covered last pixel too:
// a picture is cut to its place on the table, never short of it.
QImage NewImage(int w, int h, qreal dpr) {
  QImage im(qCeil(w * dpr - 1e-9), qCeil(h * dpr - 1e-9), QImage::Format_ARGB32_Premultiplied);
  im.setDevicePixelRatio(dpr);
  im.fill(Qt::transparent);
  return im;
}

namespace {

// Unit-square outlines, built once. The heart is two arcs meeting in a notch
// and two curves running down to a point; the spade is that heart upside down
// on a flared stem; the club is three balls on the same stem.
QPainterPath UnitHeart() {
  QPainterPath p;
  p.moveTo(0.5, 1.0);
  p.cubicTo(0.40, 0.86, 0.09, 0.60, 0.03, 0.40);
  p.arcTo(QRectF(0.0, 0.02, 0.54, 0.54), 197, -170);
  p.arcTo(QRectF(0.46, 0.02, 0.54, 0.54), 153, -170);
  p.cubicTo(0.91, 0.60, 0.60, 0.86, 0.5, 1.0);
  p.closeSubpath();
  return p;
}

QPainterPath UnitStem() {
  QPainterPath p;
  p.moveTo(0.5, 0.52);
  p.cubicTo(0.53, 0.80, 0.62, 0.93, 0.76, 1.0);
  p.lineTo(0.24, 1.0);
  p.cubicTo(0.38, 0.93, 0.47, 0.80, 0.5, 0.52);
  p.closeSubpath();
  return p;
}

QPainterPath UnitSpade() {
  QTransform flip;
  flip.translate(0.0, 0.80);
  flip.scale(1.0, -0.80);
  QPainterPath body = flip.map(UnitHeart());
  return body.united(UnitStem()).simplified();
}

QPainterPath UnitClub() {
  QPainterPath p;
  const double r = 0.235;
  p.addEllipse(QPointF(0.5, 0.25), r, r);
  p.addEllipse(QPointF(0.255, 0.58), r, r);
  p.addEllipse(QPointF(0.745, 0.58), r, r);
  p.addEllipse(QPointF(0.5, 0.50), 0.14, 0.14);
  p.setFillRule(Qt::WindingFill);
  return p.united(UnitStem()).simplified();
}

QPainterPath UnitDiamond() {
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.quadTo(0.64, 0.30, 0.88, 0.5);
  p.quadTo(0.64, 0.70, 0.5, 1.0);
  p.quadTo(0.36, 0.70, 0.12, 0.5);
  p.quadTo(0.36, 0.30, 0.5, 0.0);
  p.closeSubpath();
  return p;
}

const QPainterPath& UnitSuit(int suit) {
  static const QPainterPath paths[4] = {UnitClub(), UnitSpade(), UnitDiamond(), UnitHeart()};
  return paths[suit & 3];
}

}  // namespace

QPainterPath SuitPath(int suit, const QRectF& box) {
  QTransform t;
  t.translate(box.x(), box.y());
  t.scale(box.width(), box.height());
  return t.map(UnitSuit(suit));
}

QPainterPath CardOutline() {
  QPainterPath p;
  p.addRoundedRect(QRectF(0.5, 0.5, kCardW - 1, kCardH - 1), 5, 5);
  return p;
}

void PaintCardBlank(QPainter& p) {
  p.setPen(QPen(QColor(0x77, 0x77, 0x7E), 1.0));
  p.setBrush(Qt::white);
  p.drawPath(CardOutline());
}

}  // namespace art

namespace {

using namespace art;

// Faces go by the card's value, two to ace: 2..10, then 11 the jack to 14 the ace.
constexpr int kSix = 6, kJack = 11, kQueen = 12, kKing = 13, kAce = 14;

const char* ValueText(int value) {
  static const char* const text[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  return text[value - 2];
}

QFont LetterFont() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setBold(true);
  f.setPixelSize(40);
  return f;
}

// Text as an outline whose ink fills `box` in height (and fits its width),
// centred in it: the same look whatever font the system substitutes.
QPainterPath FittedText(const QString& text, const QRectF& box, double squeeze = 1.0) {
  QPainterPath path;
  path.addText(0, 0, LetterFont(), text);
  const QRectF ink = path.boundingRect();
  double sy = box.height() / ink.height();
  double sx = sy * squeeze;
  if (ink.width() * sx > box.width()) sx = box.width() / ink.width();
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(sx, sy);
  t.translate(-ink.center().x(), -ink.center().y());
  return t.map(path);
}

void FillSuit(QPainter& p, int suit, const QRectF& box, const QColor& ink) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(SuitPath(suit, box));
}

// Draws `body` in the upper half and again turned half round about the
// card's centre, as printed cards repeat themselves for either reader.
template <typename Body>
void Mirrored(QPainter& p, Body body) {
  p.save();
  body();
  p.translate(kCardW, kCardH);
  p.rotate(180);
  body();
  p.restore();
}

void PaintCornerIndex(QPainter& p, int suit, int value) {
  const QColor ink = SuitInk(suit);
  Mirrored(p, [&] {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const bool wide = value == 10;
    p.drawPath(FittedText(QString::fromLatin1(ValueText(value)),
                          QRectF(wide ? 1.6 : 2.5, 4, wide ? 12.6 : 11, 10.5), wide ? 0.78 : 1.0));
    FillSuit(p, suit, QRectF(4.0, 17.5, 8, 8.5), ink);
  });
}

// Pip centres of the number cards, laid out on two columns and a centre line.
void PaintPips(QPainter& p, int suit, int value) {
  const double L = 22.0, C = 35.5, R = 49.0;
  const double top = 19.0, bottom = 77.0, mid = 48.0;
  const double q1 = top + (bottom - top) / 3, q2 = top + 2 * (bottom - top) / 3;
  struct Pip {
    double x, y;
  };
  Pip pips[10];
  int n = 0;
  auto add = [&](double x, double y) { pips[n++] = {x, y}; };
  if (value <= 3) {  // 2, 3: down the centre line
    add(C, top), add(C, bottom);
    if (value == 3) add(C, mid);
  } else if (value <= 5) {  // 4, 5: the four corners
    for (double y : {top, bottom}) add(L, y), add(R, y);
    if (value == 5) add(C, mid);
  } else if (value <= 8) {  // 6, 7, 8: three rows
    for (double y : {top, mid, bottom}) add(L, y), add(R, y);
    if (value >= 7) add(C, (top + mid) / 2);
    if (value >= 8) add(C, (mid + bottom) / 2);
  } else {  // 9, 10: four rows
    for (double y : {top, q1, q2, bottom}) add(L, y), add(R, y);
    if (value == 9) add(C, mid);
    if (value == 10) add(C, (top + q1) / 2), add(C, (q2 + bottom) / 2);
  }
  const double w = 13.0, h = 14.0;
  for (int i = 0; i < n; ++i) {
    p.save();
    p.translate(pips[i].x, pips[i].y);
    if (pips[i].y > mid + 0.5) p.rotate(180);
    FillSuit(p, suit, QRectF(-w / 2, -h / 2, w, h), SuitInk(suit));
    p.restore();
  }
}

void PaintAce(QPainter& p, int suit) {
  const QRectF box(35.5 - 17, 48 - 18, 34, 36);
  const QColor ink = SuitInk(suit);
  QLinearGradient g(box.topLeft(), box.bottomRight());
  g.setColorAt(0, ink.lighter(IsRedSuit(suit) ? 125 : 260));
  g.setColorAt(0.55, ink);
  g.setColorAt(1, ink.darker(130));
  p.setPen(QPen(ink.darker(150), 0.7));
  p.setBrush(g);
  p.drawPath(SuitPath(suit, box));
  // a fine ring around the pip, the ace's only ornament
  p.setPen(QPen(ink, 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(35.5, 48.5), 22, 22);
}

// --- court cards -----------------------------------------------------------

const QColor kGold(0xD9, 0xA5, 0x2B);
const QColor kGoldDark(0x7A, 0x55, 0x12);
const QColor kSkin(0xF6, 0xD6, 0xB6);
const QColor kLine(0x4A, 0x32, 0x22);

QColor RobeColor(int suit) {
  switch (suit) {
    case 0: return QColor(0x23, 0x4A, 0x8C);   // clubs: blue
    case 1: return QColor(0x2E, 0x2F, 0x3F);   // spades: slate
    case 2: return QColor(0xD0, 0x5A, 0x1E);   // diamonds: vermilion
    default: return QColor(0xB8, 0x1D, 0x2E);  // hearts: crimson
  }
}
QColor AccentColor(int suit) {
  return IsRedSuit(suit) ? QColor(0x2A, 0x55, 0x9C) : QColor(0xC0, 0x2A, 0x35);
}

void Crown(QPainter& p, double cx, double base, int suit) {
  QPainterPath c;
  c.moveTo(cx - 7, base);
  c.lineTo(cx - 7.5, base - 8);
  c.lineTo(cx - 3.6, base - 4);
  c.lineTo(cx, base - 10);
  c.lineTo(cx + 3.6, base - 4);
  c.lineTo(cx + 7.5, base - 8);
  c.lineTo(cx + 7, base);
  c.closeSubpath();
  p.setPen(QPen(kGoldDark, 0.7));
  p.setBrush(kGold);
  p.drawPath(c);
  p.setBrush(QColor(0xFF, 0xF1, 0xC0));
  for (double dx : {-7.5, 0.0, 7.5}) p.drawEllipse(QPointF(cx + dx, base - (dx == 0 ? 10.5 : 8.5)), 1.3, 1.3);
  p.setPen(Qt::NoPen);
  p.setBrush(AccentColor(suit));
  p.drawEllipse(QPointF(cx, base - 2.3), 1.5, 1.5);
}

void Tiara(QPainter& p, double cx, double base, int suit) {
  QPainterPath t;
  t.moveTo(cx - 6.5, base);
  t.cubicTo(cx - 7, base - 5, cx - 3, base - 8, cx, base - 8.5);
  t.cubicTo(cx + 3, base - 8, cx + 7, base - 5, cx + 6.5, base);
  t.closeSubpath();
  p.setPen(QPen(kGoldDark, 0.7));
  p.setBrush(kGold);
  p.drawPath(t);
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor(0x9A, 0x8E, 0x80), 0.4));
  for (int i = -2; i <= 2; ++i) p.drawEllipse(QPointF(cx + i * 2.9, base - 6.2 + qAbs(i) * 1.1 - (i == 0 ? 2.2 : 0)), 1.1, 1.1);
  p.setPen(Qt::NoPen);
  p.setBrush(AccentColor(suit));
  p.drawEllipse(QPointF(cx, base - 3), 1.5, 1.8);
}

void Cap(QPainter& p, double cx, double base, int suit) {
  // a feather sweeping up and back, then the beret over it
  QPainterPath f;
  f.moveTo(cx + 3, base - 4);
  f.cubicTo(cx + 8, base - 8, cx + 12, base - 13, cx + 9, base - 16);
  f.cubicTo(cx + 8, base - 12, cx + 5, base - 8, cx + 1, base - 5);
  f.closeSubpath();
  p.setPen(QPen(AccentColor(suit).darker(150), 0.5));
  p.setBrush(AccentColor(suit).lighter(150));
  p.drawPath(f);
  QPainterPath b;
  b.moveTo(cx - 7.5, base);
  b.cubicTo(cx - 8, base - 7, cx + 6, base - 8.5, cx + 8, base - 1.5);
  b.lineTo(cx + 7.5, base);
  b.closeSubpath();
  p.setPen(QPen(kLine, 0.6));
  p.setBrush(AccentColor(suit));
  p.drawPath(b);
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawRect(QRectF(cx - 7.5, base - 1.8, 15.3, 1.8));
}

// One half of a court card: the letter in the panel's far corner (away from
// the card's own index), the suit under it, and a bust of the figure with its
// rank's headdress.
void CourtHalf(QPainter& p, int suit, int value, const QRectF& panel) {
  const QColor ink = SuitInk(suit);
  const double mid = 48.0;
  const double cx = 31.5;
  const double headY = 26.5, headR = 5.2;

  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(FittedText(QString::fromLatin1(ValueText(value)),
                        QRectF(panel.right() - 11.5, panel.top() + 3.0, 9.5, 12.5)));
  FillSuit(p, suit, QRectF(panel.right() - 10.5, panel.top() + 18.5, 7.5, 8), ink);

  // hair behind the head: long for the queen, short for the others
  const QColor hair = value == kQueen  ? QColor(0xE0, 0xB0, 0x3A)
                      : value == kKing ? QColor(0xCF, 0xCB, 0xC3)
                                       : QColor(0x7A, 0x48, 0x22);
  p.setPen(QPen(kLine, 0.5));
  p.setBrush(hair);
  if (value == kQueen) {
    QPainterPath h;
    h.moveTo(cx - 6.5, headY - 2);
    h.cubicTo(cx - 8.5, headY + 5, cx - 8, headY + 9, cx - 9.5, headY + 12);
    h.lineTo(cx + 9.5, headY + 12);
    h.cubicTo(cx + 8, headY + 9, cx + 8.5, headY + 5, cx + 6.5, headY - 2);
    h.closeSubpath();
    p.drawPath(h);
  } else {
    p.drawEllipse(QPointF(cx, headY - 0.5), headR + 1.3, headR + 1.0);
  }

  // robe with a gold collar and the suit on the breast
  QPainterPath robe;
  robe.moveTo(cx - 14, mid);
  robe.cubicTo(cx - 14, mid - 9, cx - 10, headY + 6.5, cx, headY + 5.5);
  robe.cubicTo(cx + 10, headY + 6.5, cx + 14, mid - 9, cx + 14, mid);
  robe.closeSubpath();
  p.setPen(QPen(kLine, 0.6));
  p.setBrush(RobeColor(suit));
  p.drawPath(robe);
  QPainterPath collar;
  collar.moveTo(cx - 8.5, headY + 6.8);
  collar.quadTo(cx, headY + 14, cx + 8.5, headY + 6.8);
  collar.quadTo(cx, headY + 10, cx - 8.5, headY + 6.8);
  p.setPen(QPen(kGoldDark, 0.5));
  p.setBrush(kGold);
  p.drawPath(collar);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xFB, 0xF0));
  p.drawEllipse(QPointF(cx, mid - 5.0), 3.8, 3.8);
  FillSuit(p, suit, QRectF(cx - 2.6, mid - 7.7, 5.2, 5.4), ink);

  // head, then the beard of the king
  p.setPen(QPen(kLine, 0.6));
  p.setBrush(kSkin);
  p.drawEllipse(QPointF(cx, headY), headR * 0.9, headR);
  if (value == kKing) {
    QPainterPath beard;
    beard.moveTo(cx - 4.6, headY + 0.5);
    beard.cubicTo(cx - 4.5, headY + 6, cx - 1.5, headY + 8.5, cx, headY + 9);
    beard.cubicTo(cx + 1.5, headY + 8.5, cx + 4.5, headY + 6, cx + 4.6, headY + 0.5);
    beard.cubicTo(cx + 2.5, headY + 3.5, cx - 2.5, headY + 3.5, cx - 4.6, headY + 0.5);
    p.setBrush(hair);
    p.drawPath(beard);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kLine);
  p.drawEllipse(QPointF(cx - 1.8, headY - 0.8), 0.6, 0.7);
  p.drawEllipse(QPointF(cx + 1.8, headY - 0.8), 0.6, 0.7);
  p.setPen(QPen(QColor(0xB0, 0x40, 0x40), 0.6));
  p.drawLine(QPointF(cx - 1.1, headY + 2.4), QPointF(cx + 1.1, headY + 2.4));

  const double crownBase = headY - headR + 1.8;
  if (value == kKing) Crown(p, cx, crownBase, suit);
  if (value == kQueen) Tiara(p, cx, crownBase, suit);
  if (value == kJack) Cap(p, cx, crownBase + 0.5, suit);
}

void PaintCourt(QPainter& p, int suit, int value) {
  const QRectF panel(14.5, 6.5, 42, 83);
  const QColor ink = SuitInk(suit);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFB, 0xF2, 0xDC));
  p.drawRect(panel);
  p.save();
  p.setClipRect(panel);
  Mirrored(p, [&] { CourtHalf(p, suit, value, panel); });
  p.restore();
  // the halves meet on a fine line; the frame goes on last so it stays crisp
  p.setPen(QPen(ink, 0.6));
  p.drawLine(QPointF(panel.left(), 48), QPointF(panel.right(), 48));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGold, 1.0));
  p.drawRect(panel.adjusted(1.5, 1.5, -1.5, -1.5));
  p.setPen(QPen(ink, 1.0));
  p.drawRect(panel);
}

void PaintFace(QPainter& p, int suit, int value) {
  PaintCardBlank(p);
  if (value <= 10) PaintPips(p, suit, value);
  else if (value < kAce) PaintCourt(p, suit, value);
  else PaintAce(p, suit);
  PaintCornerIndex(p, suit, value);
}

QImage MakeFace(int suit, int value, qreal dpr) {
  QImage im = NewImage(kCardW, kCardH, dpr);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  PaintFace(p, suit, value);
  return im;
}

QImage MakeBack(int design, qreal dpr) {
  QImage im = NewImage(kCardW, kCardH, dpr);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  PaintBack(p, design);
  return im;
}

QImage MakeIcon(int suit, qreal dpr) {
  QImage im = NewImage(18, 18, dpr);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  // a white token behind the suit so a black suit still shows on dark felt
  p.setPen(QPen(QColor(0x55, 0x55, 0x5C), 1.0));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(0.5, 0.5, 17, 17), 3.5, 3.5);
  FillSuit(p, suit, QRectF(3.5, 3.5, 11, 11.5), SuitInk(suit));
  return im;
}

QImage MakePicture(qreal dpr) {
  const int w = 120, h = 90;
  QImage im = NewImage(w, h, dpr);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  struct Fanned {
    int suit, value;
    double angle;
  };
  // king of clubs, ace of diamonds, queen of hearts, ace of spades
  const Fanned cards[] = {{0, kKing, -33}, {2, kAce, -11}, {3, kQueen, 11}, {1, kAce, 33}};
  const double scale = 0.66;
  for (const Fanned& c : cards) {
    p.save();
    p.translate(w / 2.0, h - 6.0);
    p.rotate(c.angle);
    p.scale(scale, scale);
    p.translate(-kCardW / 2.0, -kCardH - 12);
    PaintFace(p, c.suit, c.value);
    p.restore();
  }
  return im;
}

const QImage& NullImage() {
  static const QImage none;
  return none;
}

}  // namespace

struct CardArt::Pictures {
  QVector<QImage> cards = QVector<QImage>(kDeckSize + kBackDesigns);
  QVector<QImage> lowFaces = QVector<QImage>(4 * kLowFacesPerSuit);
  QVector<QImage> lying = QVector<QImage>(kBackDesigns);
  QVector<QImage> icons = QVector<QImage>(4);
  QVector<QImage> backgrounds = QVector<QImage>(kBackgrounds);
  QVector<QImage> lines = QVector<QImage>(kBackgrounds);
  QImage picture;
};

namespace {

// A picture of another ratio brought to `dpr`, as many pixels as one drawn
// at `dpr` has (NewImage).
QImage Resample(const QImage& from, qreal dpr) {
  if (from.isNull()) return from;
  const qreal was = from.devicePixelRatio();
  const int w = qFloor(from.width() / was + 1e-6), h = qFloor(from.height() / was + 1e-6);
  // Bilinear through the painter: a good deal quicker than QImage::scaled's
  // smooth filter, and as good for the small steps of a dragged edge.
  QImage im(qCeil(w * dpr - 1e-9), qCeil(h * dpr - 1e-9), from.format());
  QPainter p(&im);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QImage source = from;
  source.setDevicePixelRatio(1.0);
  p.drawImage(QRectF(0, 0, im.width(), im.height()), source);
  p.end();
  im.setDevicePixelRatio(dpr);
  return im;
}

}  // namespace

CardArt::CardArt(qreal devicePixelRatio)
    : dpr_(devicePixelRatio > 0 ? devicePixelRatio : 1.0), pictures_(std::make_shared<Pictures>()) {}

CardArt CardArt::Resampled(const CardArt& model, qreal devicePixelRatio) {
  CardArt art(devicePixelRatio);
  // Always from sharp pictures: resampling a resampled one would blur twice.
  art.model_ = model.model_ ? model.model_ : std::make_shared<const CardArt>(model);
  return art;
}

const QImage& CardArt::Card(int index) const {
  QVector<QImage>& cards = pictures_->cards;
  if (index < 0 || index >= cards.size()) return NullImage();
  QImage& card = cards[index];
  if (card.isNull()) {
    if (model_) card = Resample(model_->Card(index), dpr_);
    else if (index < kDeckSize) card = MakeFace(SuitOfIndex(index), RankOfIndex(index) + kSix, dpr_);
    else card = MakeBack(index - kDeckSize, dpr_);
  }
  return card;
}
const QImage& CardArt::Face(int suit, int value) const {
  if (suit < 0 || suit >= kSuits || value < 2 || value > kAce) return NullImage();
  if (value >= kSix) return Card(CardIndex(suit, value - kSix));
  return LowFace(suit * kLowFacesPerSuit + value - 2);
}
const QImage& CardArt::LowFace(int index) const {
  QVector<QImage>& faces = pictures_->lowFaces;
  if (index < 0 || index >= faces.size()) return NullImage();
  QImage& face = faces[index];
  if (face.isNull()) {
    if (model_) face = Resample(model_->LowFace(index), dpr_);
    else face = MakeFace(index / kLowFacesPerSuit, index % kLowFacesPerSuit + 2, dpr_);
  }
  return face;
}
const QImage& CardArt::LyingBack(int index) const {
  QVector<QImage>& lying = pictures_->lying;
  if (index < 0 || index >= lying.size()) return NullImage();
  QImage& back = lying[index];
  if (back.isNull()) {
    QTransform turn;
    turn.rotate(90);
    back = Card(kDeckSize + index).transformed(turn);
    back.setDevicePixelRatio(dpr_);
  }
  return back;
}
const QImage& CardArt::SuitIcon(int suit) const {
  QVector<QImage>& icons = pictures_->icons;
  if (suit < 0 || suit >= icons.size()) return NullImage();
  if (icons[suit].isNull()) icons[suit] = model_ ? Resample(model_->SuitIcon(suit), dpr_) : MakeIcon(suit, dpr_);
  return icons[suit];
}
const QImage& CardArt::Background(int index) const {
  QVector<QImage>& tiles = pictures_->backgrounds;
  if (index < 0 || index >= tiles.size()) return NullImage();
  if (tiles[index].isNull()) tiles[index] = model_ ? Resample(model_->Background(index), dpr_) : MakeTile(index, dpr_);
  return tiles[index];
}
const QImage& CardArt::LineTexture(int index) const {
  if (index < 0 || index >= kBackgrounds) return NullImage();
  const QImage& tile = pictures_->backgrounds[index];
  if (!tile.isNull()) return tile;
  QImage& line = pictures_->lines[index];
  if (line.isNull()) line = model_ ? Resample(model_->LineTexture(index), dpr_) : MakeTile(index, dpr_, 1);
  return line;
}
const QImage& CardArt::GamePicture() const {
  QImage& picture = pictures_->picture;
  if (picture.isNull()) picture = model_ ? Resample(model_->GamePicture(), dpr_) : MakePicture(dpr_);
  return picture;
}

bool CardArt::DrawOneLike(const CardArt& shown) const {
  const Pictures& want = *shown.pictures_;
  Pictures& have = *pictures_;
  using Getter = const QImage& (CardArt::*)(int) const;
  const std::pair<QVector<QImage> Pictures::*, Getter> sets[] = {
      {&Pictures::cards, &CardArt::Card},
      {&Pictures::lowFaces, &CardArt::LowFace},
      {&Pictures::lying, &CardArt::LyingBack},
      {&Pictures::icons, &CardArt::SuitIcon},
      {&Pictures::backgrounds, &CardArt::Background},
      {&Pictures::lines, &CardArt::LineTexture}};
  // A line is in hand too once its whole tile is (LineTexture).
  auto held = [&have](QVector<QImage> Pictures::*set, int i) {
    return !(have.*set)[i].isNull() || (set == &Pictures::lines && !have.backgrounds[i].isNull());
  };
  for (const auto& [set, get] : sets)
    for (int i = 0; i < (want.*set).size(); ++i)
      if (!(want.*set)[i].isNull() && !held(set, i)) {
        (this->*get)(i);
        return true;
      }
  if (!want.picture.isNull() && have.picture.isNull()) {
    GamePicture();
    return true;
  }
  return false;
}

bool CardArt::IsDarkBackground(int index) {
  switch (index) {
    case 0: case 3: case 4: case 5: case 10: case 11: case 12: return true;
    default: return false;
  }
}

}  // namespace tarvik::ui
