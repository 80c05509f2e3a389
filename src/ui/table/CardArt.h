#pragma once
#include <QImage>
#include <QVector>

namespace tarvik::ui {

// Every picture of the game, drawn by our own code at a device-pixel ratio so
// the table stays sharp on dense screens. Sizes below are logical pixels.
// Build it once a QGuiApplication exists (the rank letters come from a font).
// Each picture is drawn the first time it is asked for: the first table needs
// a dozen of the hundred, and the window appears sooner without the rest.
class CardArt {
 public:
  explicit CardArt(qreal devicePixelRatio = 1.0);

  // IList: 0..35 faces (Suit * 9 + Rank), 36..49 the 14 backs, 71 x 96.
  const QImage& Card(int index) const;
  // IList1: the same 14 backs lying on their side, 96 x 71.
  const QImage& LyingBack(int index) const;
  // IList2: suit icons 18 x 18, index = suit.
  const QImage& SuitIcon(int suit) const;
  // The 14 table background tiles.
  const QImage& Background(int index) const;
  // The game's picture (about dialog).
  const QImage& GamePicture() const;

  static bool IsDarkBackground(int index);  // 0, 3, 4, 5, 10, 11, 12
  qreal DevicePixelRatio() const { return dpr_; }

 private:
  qreal dpr_;
  // Null until drawn; sized once, so references handed out stay valid.
  mutable QVector<QImage> cards_, lying_, icons_, backgrounds_;
  mutable QImage picture_;
};

}  // namespace tarvik::ui
