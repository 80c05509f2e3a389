#pragma once
#include <QImage>
#include <memory>

namespace tarvik::ui {

// Every picture of the game, drawn by our own code at a device-pixel ratio so
// the table stays sharp on dense screens. Sizes below are logical pixels.
// Build it once a QGuiApplication exists (the rank letters come from a font).
// Each picture is drawn the first time it is asked for: the first table needs
// a dozen of the hundred, and the window appears sooner without the rest.
class CardArt {
 public:
  explicit CardArt(qreal devicePixelRatio = 1.0);
  // The art of `devicePixelRatio` made by resampling the pictures of `model`
  // (drawn at another ratio): a fraction of the cost of drawing them, a
  // little soft. It serves while the window's size is still changing.
  static CardArt Resampled(const CardArt& model, qreal devicePixelRatio);

  // IList: 0..35 faces (Suit * 9 + Rank), 36..49 the 14 backs, 71 x 96.
  const QImage& Card(int index) const;
  // IList1: the same 14 backs lying on their side, 96 x 71.
  const QImage& LyingBack(int index) const;
  // IList2: suit icons 18 x 18, index = suit.
  const QImage& SuitIcon(int suit) const;
  // The 14 table background tiles.
  const QImage& Background(int index) const;
  // The top row of a background tile (the lines across the table), drawn
  // alone when the whole tile is not wanted.
  const QImage& LineTexture(int index) const;
  // The game's picture (about dialog).
  const QImage& GamePicture() const;

  // Draws one picture `shown` holds and this art has not drawn yet (the
  // table's pictures, when `shown` is the art it is drawn with); false when
  // none is left. A new art is made ready this way a picture at a time.
  bool DrawOneLike(const CardArt& shown) const;

  static bool IsDarkBackground(int index);  // 0, 3, 4, 5, 10, 11, 12
  qreal DevicePixelRatio() const { return dpr_; }
  // Drawn at its own ratio (sharp), not resampled from another.
  bool IsSharp() const { return !model_; }

 private:
  struct Pictures;

  qreal dpr_;
  // Copies share the pictures: one drawn for any of them is there for all.
  // Null until drawn; sized once, so references handed out stay valid.
  std::shared_ptr<Pictures> pictures_;
  std::shared_ptr<const CardArt> model_;  // what a resampled art is made from
};

}  // namespace tarvik::ui
