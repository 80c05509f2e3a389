#pragma once
#include <QImage>
#include <memory>

#include "model/Card.h"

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

  // IList: the kDeckSize faces by CardIndex, then the 14 backs, 71 x 96.
  const QImage& Card(int index) const;
  // The face of any card of a deck of up to 52, by its value: 2..10, 11 the
  // jack, 12 the queen, 13 the king, 14 the ace; the six to the ace are the
  // very pictures Card hands out. The twos to fives have no Card index: a
  // back's index read from a stored game must never show a face.
  const QImage& Face(int suit, int value) const;
  // The same by the rank of a 13-rank deck, 0 the two to 12 the ace.
  const QImage& FaceOfRank13(int suit, int rank) const { return Face(suit, rank + 2); }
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
  static constexpr int kLowFacesPerSuit = 4;  // the two to the five

  // suit * kLowFacesPerSuit + value - 2
  const QImage& LowFace(int index) const;

  qreal dpr_;
  // Copies share the pictures: one drawn for any of them is there for all.
  // Null until drawn; sized once, so references handed out stay valid.
  std::shared_ptr<Pictures> pictures_;
  std::shared_ptr<const CardArt> model_;  // what a resampled art is made from
};

}  // namespace tarvik::ui
