// The fourteen card backs: a white card with a coloured field inside its
// margin, each field a different colour and pattern so the picker's fourteen
// pictures are told apart at a glance.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "table/ArtDrawing.h"

namespace tarvik::ui::art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The field inside the white margin; every pattern is laid out from its centre
// so each back is symmetric the way printed backs are.
const QRectF kField(4.5, 4.5, kCardW - 9, kCardH - 9);

// Two passes of diagonals in both directions: first pale blue ones shifted by half a step, then
// white ones through the centre. A diagonal runs 60 pixels above and below the centre, past the
// field's half height of 43.5, so its ends are never seen.
void Lattice(QPainter& p, const QRectF& f) {
  p.fillRect(f, QColor(0x1C, 0x4C, 0x9C));
  const QPointF c = f.center();
  const double step = 6.0;
  for (int pass = 0; pass < 2; ++pass) {
    const double off = pass == 0 ? step / 2 : 0;
    p.setPen(pass == 0 ? QPen(QColor(0x4F, 0x7D, 0xC8), 0.7) : QPen(QColor(255, 255, 255, 215), 0.8));
    for (double d = -120 + off; d <= 120; d += step) {
      p.drawLine(QPointF(c.x() + d - 60, c.y() - 60), QPointF(c.x() + d + 60, c.y() + 60));
      p.drawLine(QPointF(c.x() + d + 60, c.y() - 60), QPointF(c.x() + d - 60, c.y() + 60));
    }
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  // Dots go where x + y is an even number of steps, which picks a checkerboard of the white
  // crossings: (0, 0), (6, 6) and (12, 0) get one, (6, 0) does not. Comparing with 0.5 rather than
  // zero leaves room for rounding.
  for (double x = -120; x <= 120; x += step)
    for (double y = -120; y <= 120; y += step)
      if (std::fmod(std::fabs(x + y) / step, 2.0) < 0.5) p.drawEllipse(QPointF(c.x() + x, c.y() + y), 0.9, 0.9);
}

void Stripes(QPainter& p, const QRectF& f) {
  p.fillRect(f, QColor(0xB2, 0x1E, 0x2C));
  const QPointF c = f.center();
  p.setPen(QPen(QColor(0xE0, 0x52, 0x5C), 2.2));
  for (double d = -140; d <= 140; d += 6) p.drawLine(QPointF(c.x() + d - 60, c.y() + 60), QPointF(c.x() + d + 60, c.y() - 60));
  p.setPen(QPen(QColor(255, 255, 255, 200), 0.6));
  // Starting 3 later than the wide stripes, half their spacing of 6, puts each thin line in the
  // middle of the gap between two of them.
  for (double d = -137; d <= 140; d += 6) p.drawLine(QPointF(c.x() + d - 60, c.y() + 60), QPointF(c.x() + d + 60, c.y() - 60));
}

void Harlequin(QPainter& p, const QRectF& f) {
  p.fillRect(f, QColor(0x17, 0x6B, 0x40));
  const QPointF c = f.center();
  const double w = 12, h = 16;
  p.setPen(QPen(QColor(0xE6, 0xC8, 0x6A), 0.6));
  p.setBrush(QColor(0x2D, 0x9A, 0x5E));
  // The diamonds are as wide and as high as their spacing, so they touch at the corners and the
  // bare ground between them forms darker diamonds of the same size.
  for (int i = -4; i <= 4; ++i)
    for (int j = -4; j <= 4; ++j) {
      const QPointF m(c.x() + i * w, c.y() + j * h);
      const QPointF r[4] = {{m.x(), m.y() - h / 2}, {m.x() + w / 2, m.y()}, {m.x(), m.y() + h / 2}, {m.x() - w / 2, m.y()}};
      p.drawPolygon(r, 4);
    }
}

void Dots(QPainter& p, const QRectF& f) {
  p.fillRect(f, QColor(0x1A, 0x28, 0x55));
  const QPointF c = f.center();
  const double step = 7.0;
  p.setPen(Qt::NoPen);
  // Rows lie half a step apart and odd ones shift by half a step, which sets the dots on a
  // diagonal grid. j & 1 is 1 for negative odd rows too, so the shift alternates across the
  // centre.
  for (int j = -13; j <= 13; ++j)
    for (int i = -6; i <= 6; ++i) {
      const double x = c.x() + i * step + ((j & 1) ? step / 2 : 0), y = c.y() + j * step / 2;
      p.setBrush(QColor(0xE8, 0xBD, 0x4F));
      p.drawEllipse(QPointF(x, y), 1.7, 1.7);
    }
  p.setBrush(QColor(0x3A, 0x4C, 0x86));
  // The same grid with the shift on the even rows instead, so the small dots fall midway between
  // the large ones.
  for (int j = -13; j <= 13; ++j)
    for (int i = -6; i <= 6; ++i) {
      const double x = c.x() + i * step + ((j & 1) ? 0 : step / 2), y = c.y() + j * step / 2;
      p.drawEllipse(QPointF(x, y), 0.8, 0.8);
    }
}

void Waves(QPainter& p, const QRectF& f) {
  p.fillRect(f, QColor(0x0E, 0x6A, 0x74));
  const QPointF c = f.center();
  for (int row = -10; row <= 10; ++row) {
    QPainterPath w;
    const double y0 = c.y() + row * 5.0;
    // A wave is 10 pixels long and sampled at every pixel. Whole steps are exact in a double, so
    // the test for -40 reliably catches the first point, which must open the path.
    for (double x = -40; x <= 40; x += 1.0) {
      const double y = y0 + 1.8 * std::sin((x) / 10.0 * 2 * kPi);
      if (x == -40) w.moveTo(c.x() + x, y);
      else w.lineTo(c.x() + x, y);
    }
    p.setPen(QPen(row & 1 ? QColor(0x58, 0xB9, 0xC0) : QColor(0xCF, 0xF2, 0xF0), row & 1 ? 0.8 : 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(w);
  }
}

void Gingham(QPainter& p, const QRectF& f) {
  p.fillRect(f, QColor(0xF7, 0xE6, 0xEA));
  const QPointF c = f.center();
  const double step = 8.0, band = 4.0;
  // The tint is translucent on purpose: where an upright and a level band cross it is laid twice,
  // giving the third, darkest tone of the cloth.
  const QColor tint(0x8E, 0x14, 0x38, 120);
  for (double d = -48; d <= 48; d += step) {
    p.fillRect(QRectF(c.x() + d - band / 2, f.top(), band, f.height()), tint);
    p.fillRect(QRectF(f.left(), c.y() + d - band / 2, f.width(), band), tint);
  }
}

void ConcentricDiamonds(QPainter& p, const QRectF& f) {
  p.fillRect(f, QColor(0x52, 0x24, 0x7E));
  const QPointF c = f.center();
  // Largest first, since every diamond is filled and would hide any smaller one drawn before it.
  // The field's corner (31, 43.5) needs k of about 19.8, so 24 covers it with some to spare.
  for (int k = 24; k >= 1; --k) {
    const double rx = k * 3.2, ry = k * 4.3;
    const QPointF r[4] = {{c.x(), c.y() - ry}, {c.x() + rx, c.y()}, {c.x(), c.y() + ry}, {c.x() - rx, c.y()}};
    p.setPen(QPen(QColor(0xD8, 0xC2, 0xEE), 0.6));
    p.setBrush(k & 1 ? QColor(0x52, 0x24, 0x7E) : QColor(0x76, 0x42, 0xA6));
    p.drawPolygon(r, 4);
  }
}

void Scales(QPainter& p, const QRectF& f) {
  p.fillRect(f, QColor(0x9C, 0x45, 0x12));
  const QPointF c = f.center();
  const double r = 5.0, dx = 10.0, dy = 5.0;
  // Rows must be painted downwards: each one covers the lower part of the row above, and only the
  // tops of the discs remain as scales.
  for (int j = -11; j <= 11; ++j)
    for (int i = -5; i <= 5; ++i) {
      const double x = c.x() + i * dx + ((j & 1) ? dx / 2 : 0), y = c.y() + j * dy;
      // The highlight sits 1.5 above the disc's centre, in the part the next row leaves visible.
      QRadialGradient g(QPointF(x, y - r * 0.3), r * 1.2);
      g.setColorAt(0, QColor(0xF5, 0xA2, 0x55));
      g.setColorAt(1, QColor(0xC9, 0x62, 0x1E));
      p.setPen(QPen(QColor(0x6E, 0x2C, 0x08), 0.6));
      p.setBrush(g);
      p.drawEllipse(QPointF(x, y), r, r);
    }
}

void Sunburst(QPainter& p, const QRectF& f) {
  p.fillRect(f, QColor(0xC9, 0x8B, 0x14));
  const QPointF c = f.center();
  const int rays = 36;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF0, 0xC0, 0x4A));
  // Every second of 36 ten-degree slots is filled, which leaves the ground as the rays between.
  // Their length of 90 exceeds the 53.4 from centre to corner.
  for (int i = 0; i < rays; i += 2) {
    const double a0 = 2 * kPi * i / rays, a1 = 2 * kPi * (i + 1) / rays;
    const QPointF tri[3] = {c, c + QPointF(90 * std::cos(a0), 90 * std::sin(a0)), c + QPointF(90 * std::cos(a1), 90 * std::sin(a1))};
    p.drawPolygon(tri, 3);
  }
  p.setBrush(QColor(0x8A, 0x4E, 0x0A));
  p.setPen(QPen(QColor(0xFF, 0xF3, 0xD0), 1.2));
  p.drawEllipse(c, 8.5, 8.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF0, 0xC0, 0x4A));
  p.drawEllipse(c, 4.0, 4.0);
}

void Tartan(QPainter& p, const QRectF& f) {
  p.fillRect(f, QColor(0x1D, 0x58, 0x38));
  const QPointF c = f.center();
  // Lays one stripe of the 24-pixel repeat both ways, `at` pixels from the repeat's middle. With
  // the values below, stripes of one direction stay apart (blue ends at 4.5, yellow starts at
  // 5.55, red at 10.9), so colours mix only at crossings.
  auto band = [&](double at, double width, const QColor& col) {
    for (double d = -96; d <= 96; d += 24) {
      p.fillRect(QRectF(c.x() + d + at - width / 2, f.top(), width, f.height()), col);
      p.fillRect(QRectF(f.left(), c.y() + d + at - width / 2, f.width(), width), col);
    }
  };
  band(0, 9, QColor(0x13, 0x23, 0x55, 140));
  band(12, 2.2, QColor(0xC4, 0x1C, 0x2A, 190));
  band(6, 0.9, QColor(0xF2, 0xD3, 0x4E, 200));
  band(-6, 0.9, QColor(0xF2, 0xD3, 0x4E, 200));
}

void Chevrons(QPainter& p, const QRectF& f) {
  p.fillRect(f, QColor(0x2B, 0x2E, 0x34));
  const QPointF c = f.center();
  // An open path is still filled when a brush is set, as if its ends were joined, so the zigzags
  // need none.
  p.setBrush(Qt::NoBrush);
  for (int row = -16; row <= 16; ++row) {
    QPainterPath z;
    const double y0 = c.y() + row * 5.0;
    for (int k = -6; k <= 6; ++k) {
      const QPointF pt(c.x() + k * 5.0, y0 + ((k & 1) ? -3.0 : 0.0));
      if (k == -6) z.moveTo(pt);
      else z.lineTo(pt);
    }
    p.setPen(QPen(row & 1 ? QColor(0x7D, 0x84, 0x8E) : QColor(0xD5, 0xDA, 0xE0), row & 1 ? 0.7 : 1.1));
    p.drawPath(z);
  }
}

void Honeycomb(QPainter& p, const QRectF& f) {
  p.fillRect(f, QColor(0x6A, 0x40, 0x1E));
  const QPointF c = f.center();
  // For touching hexagons of radius r with a corner on top, neighbours are r times the root of 3
  // apart and rows 1.5 r. Drawing them at 0.86 r opens a gap of about 1.1 pixels where the ground
  // shows as walls.
  const double r = 4.6, w = r * std::sqrt(3.0);
  p.setPen(QPen(QColor(0xF0, 0xC0, 0x6A), 0.8));
  p.setBrush(QColor(0x8A, 0x58, 0x2A));
  for (int j = -9; j <= 9; ++j)
    for (int i = -6; i <= 6; ++i) {
      const QPointF m(c.x() + i * w + ((j & 1) ? w / 2 : 0), c.y() + j * r * 1.5);
      QPointF hex[6];
      for (int k = 0; k < 6; ++k) {
        const double a = kPi / 3 * k + kPi / 6;
        hex[k] = m + QPointF(r * 0.86 * std::cos(a), r * 0.86 * std::sin(a));
      }
      p.drawPolygon(hex, 6);
    }
}

// Eight corners alternate between the two radii, giving four points. The first angle is -90
// degrees, straight up because y grows downwards.
QPainterPath Star(const QPointF& m, double outer, double inner) {
  QPainterPath s;
  for (int k = 0; k < 8; ++k) {
    const double a = kPi / 4 * k - kPi / 2;
    const double r = (k & 1) ? inner : outer;
    const QPointF pt = m + QPointF(r * std::cos(a), r * std::sin(a));
    if (k == 0) s.moveTo(pt);
    else s.lineTo(pt);
  }
  s.closeSubpath();
  return s;
}

void Stars(QPainter& p, const QRectF& f) {
  QLinearGradient g(f.topLeft(), f.bottomLeft());
  g.setColorAt(0, QColor(0x2E, 0x86, 0xCB));
  g.setColorAt(0.5, QColor(0x4C, 0xA3, 0xE0));
  g.setColorAt(1, QColor(0x2E, 0x86, 0xCB));
  p.fillRect(f, g);
  const QPointF c = f.center();
  p.setPen(Qt::NoPen);
  for (int j = -7; j <= 7; ++j)
    for (int i = -4; i <= 4; ++i) {
      const QPointF m(c.x() + i * 11.0 + ((j & 1) ? 5.5 : 0), c.y() + j * 7.0);
      p.setBrush(Qt::white);
      p.drawPath(Star(m, 3.4, 1.0));
      p.setBrush(QColor(255, 255, 255, 150));
      // Half the star spacing of 11 to the right, so the dot is midway to the next star in the
      // row.
      p.drawEllipse(m + QPointF(5.5, 0), 0.7, 0.7);
    }
}

void Rosette(QPainter& p, const QRectF& f) {
  QRadialGradient g(f.center(), 50);
  g.setColorAt(0, QColor(0x1F, 0x35, 0x5E));
  g.setColorAt(1, QColor(0x0F, 0x1B, 0x33));
  p.fillRect(f, g);
  const QPointF c = f.center();
  p.setBrush(Qt::NoBrush);
  // fine guilloche over the field, a rosette of rings in the middle
  p.setPen(QPen(QColor(0xE9, 0xD6, 0xA0, 90), 0.5));
  for (double d = -120; d <= 120; d += 4) {
    QPainterPath w;
    for (double y = -50; y <= 50; y += 1.0) {
      const QPointF pt(c.x() + d + 1.5 * std::sin(y / 8.0 * 2 * kPi), c.y() + y);
      if (y == -50) w.moveTo(pt);
      else w.lineTo(pt);
    }
    p.drawPath(w);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x0F, 0x1B, 0x33));
  // This disc wipes the wavy lines from the middle and must come before the rings. They reach 11 +
  // 13.5 = 24.5 from the centre, just inside its 26.
  p.drawEllipse(c, 26, 26);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xF0, 0xDF, 0xAE), 0.6));
  const int rings = 18;
  for (int k = 0; k < rings; ++k) {
    const double a = 2 * kPi * k / rings;
    p.drawEllipse(c + QPointF(11 * std::cos(a), 11 * std::sin(a)), 13.5, 13.5);
  }
  p.setPen(QPen(QColor(0xF0, 0xDF, 0xAE), 1.0));
  p.drawEllipse(c, 26, 26);
}

}  // namespace

// Paints the blank card, then the chosen pattern clipped to the rounded field. The patterns run
// well past the field and rely on that clip. `design` wraps round at the top, so 14 gives Lattice
// again, but must not be negative, because % keeps the sign.
void PaintBack(QPainter& p, int design) {
  using Pattern = void (*)(QPainter&, const QRectF&);
  static const Pattern patterns[kBackDesigns] = {Lattice, Stripes,  Harlequin, Dots,    Waves,
                                                 Gingham, ConcentricDiamonds, Scales, Sunburst,
                                                 Tartan,  Chevrons, Honeycomb, Stars,   Rosette};
  PaintCardBlank(p);
  QPainterPath field;
  field.addRoundedRect(kField, 3, 3);
  p.save();
  p.setClipPath(field);
  patterns[design % kBackDesigns](p, kField);
  // a thin white rule inside the field frames it like a printed back
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 230), 1.0));
  p.drawRoundedRect(kField.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
  // Drops the clip before the outline is drawn, as it would cut off the outer half of the stroke.
  // The brush from before the save returns too, so it is cleared again below.
  p.restore();
  p.setPen(QPen(QColor(0x60, 0x60, 0x68, 160), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawPath(field);
}

}  // namespace tarvik::ui::art
