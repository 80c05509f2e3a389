// Draws the program's icon from the card art's own shapes and writes it as a
// scalable SVG and as PNG files for the desktop's icon theme.
//
//   make_icons OUTDIR
//
// writes OUTDIR/scalable/apps/tarvik.svg and OUTDIR/NxN/apps/tarvik.png for
// every size of kSizes.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cstdio>
#include <vector>

#include "table/ArtDrawing.h"

namespace {

using namespace tarvik::ui::art;

// Changing it rescales only the view, not the shapes: the positions and sizes in IconShapes are
// numbers chosen for 256.
constexpr int kCanvas = 256;  // the SVG's view box; every shape is drawn in it
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// One filled outline, already in canvas coordinates. Svg and Png both read the same list, so a
// change to a shape reaches both kinds of file.
struct Shape {
  QPainterPath path;
  QColor fill;
  QColor stroke;  // invalid: none
  // In canvas units, not card units: the path is already enlarged when it is stroked, so 3 stays
  // 3.
  qreal strokeWidth = 0;
};

// Two cards fanned: a back behind, the ace of hearts in front.
std::vector<Shape> IconShapes() {
  const QRectF card(0, 0, kCardW, kCardH);
  QPainterPath outline;
  outline.addRoundedRect(card, 6, 6);
  const qreal scale = 2.05;
  // The steps apply to a point from the last written to the first: the card is centred on the
  // origin, enlarged, turned, then moved. It therefore turns about its own middle, and dx, dy is
  // where that middle lands.
  auto place = [&](qreal dx, qreal dy, qreal degrees) {
    QTransform t;
    t.translate(dx, dy);
    t.rotate(degrees);
    t.scale(scale, scale);
    t.translate(-kCardW / 2.0, -kCardH / 2.0);
    return t;
  };
  // Positive degrees turn clockwise, as y runs downwards: the back card leans left and the front
  // one right.
  const QTransform back = place(100, 132, -14), front = place(152, 128, 10);

  std::vector<Shape> shapes;
  // The list is also the painting order, so the back card must come before the front one that
  // overlaps it.
  shapes.push_back({back.map(outline), QColor(0x1F, 0x4E, 0x9A), QColor(0x0E, 0x23, 0x46), 3});
  QPainterPath inner;
  inner.addRoundedRect(card.adjusted(7, 7, -7, -7), 3, 3);
  shapes.push_back({back.map(inner), QColor(0x2F, 0x6F, 0xD0), QColor(0xF2, 0xF2, 0xF6), 3});

  shapes.push_back({front.map(outline), Qt::white, QColor(0x44, 0x44, 0x4C), 3});
  // The rectangles are in card units: 41 by 42 here becomes about 84 by 86 on the canvas.
  shapes.push_back({front.map(SuitPath(3, QRectF(15, 26, 41, 42))), kRedInk, {}, 0});
  shapes.push_back({front.map(SuitPath(3, QRectF(5, 6, 11, 11))), kRedInk, {}, 0});
  shapes.push_back({front.map(SuitPath(3, QRectF(55, 79, 11, 11))), kRedInk, {}, 0});
  return shapes;
}

// Closes each outline with Z, before the next one starts and at the end.
QString SvgPathData(const QPainterPath& path) {
  QString d;
  // Fixed notation with two decimals and a point in every locale, as SVG needs: 12.3456 becomes
  // 12.35.
  auto num = [](qreal v) { return QString::number(v, 'f', 2); };
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      if (!d.isEmpty()) d += QLatin1Char('Z');
      d += QStringLiteral("M%1 %2").arg(num(e.x), num(e.y));
    } else if (e.isLineTo()) {
      d += QStringLiteral("L%1 %2").arg(num(e.x), num(e.y));
    } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
      // Qt keeps a curve as three elements: the first control point, the second and the end point.
      // All three go into one C command, and the two extra ones are skipped below.
      const QPainterPath::Element c2 = path.elementAt(i + 1), to = path.elementAt(i + 2);
      d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
               .arg(num(e.x), num(e.y), num(c2.x), num(c2.y), num(to.x), num(to.y));
      i += 2;
    }
  }
  return d + QLatin1Char('Z');
}

QString Svg(const std::vector<Shape>& shapes) {
  QString svg = QStringLiteral(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                    "viewBox=\"0 0 %1 %1\">\n")
                    .arg(kCanvas);
  for (const Shape& s : shapes) {
    // This text lands inside the quotes of the stroke attribute. With a stroke it closes that
    // quote itself, adds two more attributes and leaves the last one open for the template's own
    // quote.
    QString stroke = QStringLiteral("none");
    if (s.stroke.isValid())
      stroke = QStringLiteral("%1\" stroke-width=\"%2\" stroke-linejoin=\"round")
                   .arg(s.stroke.name())
                   .arg(s.strokeWidth);
    svg += QStringLiteral("  <path fill=\"%1\" stroke=\"%2\" d=\"%3\"/>\n")
               .arg(s.fill.name(), stroke, SvgPathData(s.path));
  }
  return svg + QStringLiteral("</svg>\n");
}

QImage Png(const std::vector<Shape>& shapes, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it must be cleared before painting.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // At size 64 the scale is 0.25, which makes a 3-unit stroke 0.75 of a pixel wide.
  p.scale(qreal(size) / kCanvas, qreal(size) / kCanvas);
  for (const Shape& s : shapes) {
    // The round joins repeat the stroke-linejoin written by Svg; change both together.
    p.setPen(s.stroke.isValid() ? QPen(s.stroke, s.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                : QPen(Qt::NoPen));
    p.setBrush(s.fill);
    p.drawPath(s.path);
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons OUTDIR\n");
    return 2;
  }
  // Replaces any platform set in the environment, so no display is needed. It must come before the
  // application object.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const std::vector<Shape> shapes = IconShapes();

  if (!out.mkpath(QStringLiteral("scalable/apps"))) return 1;
  QFile svg(out.filePath(QStringLiteral("scalable/apps/tarvik.svg")));
  if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(Svg(shapes).toUtf8()) < 0) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
    return 1;
  }
  for (int size : kSizes) {
    const QString dir = QStringLiteral("%1x%1/apps").arg(size);
    const QString file = out.filePath(dir + QStringLiteral("/tarvik.png"));
    // mkpath also succeeds for a folder that exists, so a second run overwrites the icons. The
    // first failure ends the run and leaves the sizes already written.
    if (!out.mkpath(dir) || !Png(shapes, size).save(file)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
