#pragma once
// Pieces shared by the card art's source files: suit shapes, the plain card
// blank, the back designs and the table tiles.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace tarvik::ui::art {

constexpr int kCardW = 71, kCardH = 96;
constexpr int kTileSize = 64;
constexpr int kBackDesigns = 14;
constexpr int kBackgrounds = 14;

inline const QColor kRedInk{0xC3, 0x1B, 0x2B};
inline const QColor kBlackInk{0x1A, 0x1B, 0x22};

// A transparent image of logical size w x h drawn at the given pixel ratio.
QImage NewImage(int w, int h, qreal dpr);

// The suit's outline fitted into box (its own proportions inside the box).
QPainterPath SuitPath(int suit, const QRectF& box);
inline bool IsRedSuit(int suit) { return suit == 2 || suit == 3; }
inline QColor SuitInk(int suit) { return IsRedSuit(suit) ? kRedInk : kBlackInk; }

// The rounded white card with its thin border, in logical 71 x 96.
QPainterPath CardOutline();
void PaintCardBlank(QPainter& p);

// Back design 0..13 over the whole 71 x 96 card.
void PaintBack(QPainter& p, int design);

// Background tile 0..13, kTileSize square, seamless when tiled; or only its
// top `rows` logical rows.
QImage MakeTile(int index, qreal dpr, int rows = kTileSize);

}  // namespace tarvik::ui::art
