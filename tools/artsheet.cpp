// Renders every picture of the card art into one sheet, the backgrounds with
// their table lines and prompt colour, and composed tables of every kind, as
// PNG files for looking at:  artsheet OUTDIR [PIXELRATIO]
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <random>

#include "table/CardArt.h"
#include "table/TableRenderer.h"

using namespace tarvik;
using namespace tarvik::ui;

namespace {

// Writes text with its baseline at y, in a font sized in logical pixels, so it keeps its
// proportion at any pixel ratio. The painter keeps the pen and font afterwards; a caller that
// draws on must set its own.
void Label(QPainter& p, int x, int y, const QString& text, const QColor& color = Qt::white) {
  p.setPen(color);
  QFont f = p.font();
  f.setPixelSize(11);
  p.setFont(f);
  p.drawText(QPoint(x, y), text);
}

// A grey canvas of logical size w x h at a pixel ratio.
QImage Canvas(int w, int h, qreal dpr) {
  // The buffer is in device pixels, while painting stays in logical ones: a width of 704 at ratio
  // 1.5 takes 1056 pixels.
  QImage out(qRound(w * dpr), qRound(h * dpr), QImage::Format_ARGB32_Premultiplied);
  out.setDevicePixelRatio(dpr);
  out.fill(QColor(0x80, 0x86, 0x80));
  return out;
}

// Lays the art out from top to bottom with y as the running edge: each block draws from y and then
// moves it past its own rows, so a block put in between shifts those below it.
QImage Sheet(const CardArt& art) {
  const qreal dpr = art.DevicePixelRatio();
  QImage sheet = Canvas(9 * 76 + 20, 4 * 101 + 2 * 101 + 76 + 2 * 101 + 30 + 100, dpr);
  QPainter p(&sheet);
  int y = 10;
  for (int row = 0; row < 4; ++row, y += 101)
    for (int r = 0; r < 9; ++r) p.drawImage(QPoint(10 + r * 76, y), art.Card(row * 9 + r));
  // Card numbers 0 to 35 are the faces, nine to a suit; the backs follow from 36, so back 13 is
  // card 49. Seven to a row leave two columns free on the right, where the suit icons go.
  for (int b = 0; b < 14; ++b) p.drawImage(QPoint(10 + (b % 7) * 76, y + (b / 7) * 101), art.Card(36 + b));
  for (int s = 0; s < 4; ++s) p.drawImage(QPoint(10 + 7 * 76 + (s % 2) * 30, y + 20 + (s / 2) * 30), art.SuitIcon(s));
  y += 2 * 101;
  for (int b = 0; b < 14; ++b) p.drawImage(QPoint(10 + (b % 7) * 100 - (b % 7) * 2, y + (b / 7) * 76), art.LyingBack(b));
  y += 2 * 76 + 10;
  for (int t = 0; t < 14; ++t) {
    const QRect r(10 + (t % 7) * 96, y + (t / 7) * 100, 90, 94);
    // The tiles are drawn into an image of their own, which cuts them off at the edge of the 90 x
    // 94 swatch.
    QImage swatch(qRound(r.width() * dpr), qRound(r.height() * dpr), QImage::Format_ARGB32_Premultiplied);
    swatch.setDevicePixelRatio(dpr);
    FillTiled(swatch, art.Background(t), QRect(0, 0, r.width(), r.height()));
    p.drawImage(r.topLeft(), swatch);
    Label(p, r.left() + 3, r.top() + 12, QString::number(t), CardArt::IsDarkBackground(t) ? Qt::white : Qt::black);
  }
  y += 2 * 100 + 10;
  p.drawImage(QPoint(10, y), art.GamePicture());
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so the
  // rectangle is shrunk by one to keep the frame within 120 x 90.
  p.drawRect(QRect(10, y, 120, 90).adjusted(0, 0, -1, -1));
  return sheet;
}

// The 52 faces, a suit to a row, the two to the ace.
QImage Faces52(const CardArt& art) {
  QImage out = Canvas(13 * 76 + 15, 4 * 101 + 15, art.DevicePixelRatio());
  QPainter p(&out);
  for (int s = 0; s < 4; ++s)
    for (int v = 2; v <= 14; ++v) p.drawImage(QPoint(10 + (v - 2) * 76, 10 + s * 101), art.Face(s, v));
  return out;
}

// The ten, the court cards and the ace of every suit, and the game's picture,
// three times over, to judge the details.
QImage Closeup() {
  // Art and canvas share the ratio 3, so the pictures are drawn at that density rather than
  // enlarged from the caller's art.
  const CardArt big(3.0);
  QImage out = Canvas(5 * 76 + 10, 4 * 101 + 100, 3.0);
  QPainter p(&out);
  // Ranks count from the six as 0, so 4 to 8 are the ten to the ace; the ten of suit 2 is card 22.
  for (int s = 0; s < 4; ++s)
    for (int r = 4; r < 9; ++r) p.drawImage(QPoint(5 + (r - 4) * 76, 5 + s * 101), big.Card(s * 9 + r));
  p.drawImage(QPoint(5, 5 + 4 * 101), big.GamePicture());
  for (int s = 0; s < 4; ++s) p.drawImage(QPoint(140 + 20 * s, 5 + 4 * 101), big.SuitIcon(s));
  return out;
}

// The picker's two pages as it lays them out: fourteen pictures squeezed into
// 49 x 81 in two rows of seven, the chosen one framed in blue.
QImage Picker(const CardArt& art, bool backs) {
  // One device pixel to a logical one whatever the ratio of the art, since the frames below are
  // counted in single pixels.
  QImage out(402, 232, QImage::Format_ARGB32_Premultiplied);
  out.fill(QColor(0xEF, 0xEF, 0xEF));
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int k = 0; k < 14; ++k) {
    const int x = 8 + 56 * (k % 7), y = k < 7 ? 8 : 99;
    p.drawImage(QRect(x, y, 49, 81), backs ? art.Card(36 + k) : art.Background(k));
    p.setPen(k == 0 ? QColor(0, 0, 255) : QColor(Qt::white));
    p.setBrush(Qt::NoBrush);
    // Two outlines, the second a pixel further right and down, make a frame two pixels thick with
    // a gap of one pixel around the picture.
    for (int r = 0; r < 2; ++r) p.drawRect(QRect(x - 3 + r, y - 3 + r, 53, 85));
  }
  return out;
}

// The fourteen backs at double density.
QImage BacksCloseup() {
  const CardArt big(2.0);
  QImage out = Canvas(7 * 76 + 10, 2 * 101 + 10, 2.0);
  QPainter p(&out);
  for (int b = 0; b < 14; ++b) p.drawImage(QPoint(5 + (b % 7) * 76, 5 + (b / 7) * 101), big.Card(36 + b));
  return out;
}

// Every background with its two lines and a line of prompt text in its colour.
QImage Backgrounds(const CardArt& art) {
  const qreal dpr = art.DevicePixelRatio();
  const int cw = 220, ch = 80;
  QImage out(qRound(2 * cw * dpr), qRound(7 * ch * dpr), QImage::Format_ARGB32_Premultiplied);
  out.setDevicePixelRatio(dpr);
  QPainter p(&out);
  for (int b = 0; b < 14; ++b) {
    // Only the background, the size and the two line heights are filled in, by hand instead of
    // through ComputeLayout; the text baseline at 45 falls between the lines at 20 and 60.
    GameState s;
    s.ColorTable = b;
    s.L.W = cw;
    s.L.H = ch;
    s.L.UpperLineY = 20;
    s.L.LowerLineY = 60;
    TableImages im;
    ResizeImages(im, art, cw, ch);
    ApplyBackground(im, art, s);
    const QPoint at((b % 2) * cw, (b / 2) * ch);
    p.drawImage(at, im.Table);
    QFont f = p.font();
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(im.PromptColor);
    p.drawText(at + QPoint(10, 45), QStringLiteral("%1  Beat or take the cards").arg(b));
  }
  return out;
}

// One table to compose: the rules kind and how many cards go to each pile. The name becomes part
// of the file name.
struct Scene {
  const char* name;
  Kind kind;
  int comp, player, attack, defence, stock;
  bool trumpCard;
  int tablePos = 0, checkMode = 0;
};

// Makes a table for looking at, not a position reached by play: the piles are filled straight from
// a shuffled deck. The seed settles the backs, the background and the order of the cards, so a run
// can be repeated with the same standard library.
GameState Deal(const Scene& sc, int W, int H, int seed) {
  GameState s;
  s.VidGame = sc.kind;
  s.TablePos = sc.tablePos;
  s.CheckMode = sc.checkMode;
  s.BackIndex = 36 + seed % 14;
  s.LyingBackIndex = seed % 14;
  // Steps of 5 share no factor with 14, so fourteen seeds in a row show every background once:
  // seed 3 gives 1, seed 4 gives 6.
  s.ColorTable = (seed * 5) % 14;
  std::vector<TCard> deck;
  // Suit, rank and the mark of a present card: i = 13 is suit 1, rank 4.
  for (int i = 0; i < 36; ++i) deck.push_back(TCard{i / 9, i % 9, 1});
  std::mt19937 rng(seed);
  std::shuffle(deck.begin(), deck.end(), rng);
  size_t next = 0;
  // All piles draw through the same `next`, so no card lies in two places.
  auto fill = [&](int pile, int n) {
    for (int i = 0; i < n && next < deck.size(); ++i) s.Piles[pile][i] = deck[next++];
  };
  fill(CompHand, sc.comp);
  fill(PlayerHand, sc.player);
  fill(AttackRow, sc.attack);
  fill(DefenceRow, sc.defence);
  if (sc.trumpCard) fill(TrumpCard, 1);
  // Read only after the trump card is laid; without one the suit is that of the untouched slot.
  s.Trump = s.Piles[TrumpCard][0].Suit;
  fill(Stock, sc.stock);
  s.CompCount = sc.comp;
  s.PlayerCount = sc.player;
  s.AttackCount = sc.attack;
  s.DefenceCount = sc.defence;
  s.StockCount = sc.stock;
  ComputeLayout(s.L, W, H, H - 46);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication, which picks its platform when it is made. Offscreen needs no
  // display; a platform already set in the environment is kept.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: artsheet OUTDIR [PIXELRATIO]\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  // atof gives 0 for text that is no number, and max lifts that and any ratio below 1 to 1.
  const qreal dpr = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 1.0;
  QDir().mkpath(dir);
  const CardArt art(dpr);
  bool ok = Sheet(art).save(dir + "/sheet.png");
  // The save stands before `&& ok`, so it runs even when an earlier one failed, and one failure
  // still reaches the exit status.
  ok = Backgrounds(art).save(dir + "/backgrounds.png") && ok;
  ok = Faces52(art).save(dir + "/faces52.png") && ok;
  ok = Closeup().save(dir + "/closeup.png") && ok;
  ok = BacksCloseup().save(dir + "/backs.png") && ok;
  ok = Picker(art, true).save(dir + "/picker_backs.png") && ok;
  ok = Picker(art, false).save(dir + "/picker_backgrounds.png") && ok;

  const Scene scenes[] = {
      {"plain", Plain, 6, 6, 3, 2, 17, true},
      {"piled", Piled, 5, 7, 4, 4, 10, true},
      {"reverse", Reverse, 6, 6, 2, 1, 21, true},
      {"japanese", Japanese, 9, 12, 2, 2, 0, false},
      {"czech", Czech, 6, 6, 5, 0, 15, false, 1},
      {"road", Road, 6, 6, 3, 2, 11, true},
      {"fullhands", Plain, 18, 18, 0, 0, 0, false},
      {"check", Reverse, 0, 12, 0, 0, 5, true, 0, 1},
  };
  const QSize sizes[] = {{600, 457}, {1280, 1024}};
  // Runs on through both sizes, so the scenes get other cards and backs the second time: "plain"
  // has seed 3 at 600 wide and 11 at 1280.
  int seed = 3;
  for (const QSize& size : sizes)
    for (const Scene& sc : scenes) {
      const GameState s = Deal(sc, size.width(), size.height(), seed++);
      TableImages im;
      // The images are sized first, then given their background, and the cards are composed last;
      // the set is new for each table, so nothing is left from the one before.
      ResizeImages(im, art, size.width(), size.height());
      ApplyBackground(im, art, s);
      ComposeTable(im, art, s);
      ok = im.Frame.save(QStringLiteral("%1/table_%2_%3.png").arg(dir, sc.name).arg(size.width())) && ok;
    }
  return ok ? 0 : 1;
}
