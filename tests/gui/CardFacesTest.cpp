// The card faces of a deck of up to 52: the six to the ace pinned pixel for
// pixel, the two to the five beside them, each face its own, with its pips
// and its corner index at every pixel ratio the table is drawn at.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSet>
#include <QtMath>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Card.h"
#include "table/CardArt.h"

namespace tarvik::testing {
namespace {

using ui::CardArt;

std::string PixelHash(const QImage& im) {
  const QByteArray bytes(reinterpret_cast<const char*>(im.constBits()), im.sizeInBytes());
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16).toStdString();
}

// The six to the ace of every suit, clubs, spades, diamonds, hearts, as they
// were drawn before the deck grew: they stay pixel for pixel what they were.
const char* const kPinned[2][36] = {
    {
        // clubs, the six to the ace
        "84f90d9d3145afc4", "05764eae17d2be96", "210398111fb420fe", "c45dbae75f1b9bc5",
        "97f8b97a60aa6e1b", "f1633c8060787792", "9529f32866f68ef6", "46a5e663e717b65c",
        "acaa2604555edd8c",
        // spades, the six to the ace
        "5680bba398404d31", "65dae056135385be", "07e4d759c6834df9", "394d0a822187aa82",
        "11625b978239a9e7", "25d0063ff89ffea7", "0b50b46e5cdf2130", "22f0c7227ab98bbb",
        "388e3a132b1cf007",
        // diamonds, the six to the ace
        "55f1b0a7f1d610ba", "9d7e782d5d8579e4", "3e76940ed36aa9fb", "47d16c0c1aa613d2",
        "894fa85f9a5ba049", "47b904d155a7f308", "bb2f49bc92dd02c8", "8eedbde15768e132",
        "92a7e856a6515cf6",
        // hearts, the six to the ace
        "6bdb7d9c75cd25eb", "3411db6bea9b300b", "f79e9ffb7c34981c", "22010dd33d5d1aad",
        "1e2d12d487b2c018", "faf32aabb2130199", "dd891d3b175af225", "8b04891921b93e4d",
        "c56e916cf7b574de",
    },
    {
        // clubs, the six to the ace
        "cb3b0c2e208cbea6", "68e7bc8f58fe9783", "d48d18d028e4e239", "5caaa02330d55164",
        "53a7bb073fcba544", "991498bc95ece5a2", "64bd72a44740d950", "0dcf064e4b7e0256",
        "f1c4d41334bdfb6d",
        // spades, the six to the ace
        "9ea32af675263754", "b7964a17c2ff3f2c", "806f942076712168", "aa7eb50b2945a80d",
        "e9f22c36080e2709", "d4c499f8bd9f59de", "d176390beae598ea", "84c0a4d83b1f4635",
        "00664841f98438fd",
        // diamonds, the six to the ace
        "e78981dc2036c0be", "5d2dbf9b71da1966", "dde96dd218ee4f6a", "e4d1f0ca242c41e3",
        "b20b07eecea2bd14", "03fe38805a8083de", "0af1200ce78fd733", "dd9d76623ab702d7",
        "f00befc804b03464",
        // hearts, the six to the ace
        "7a7a32c29b742692", "d08dfe7ed5c726e3", "c0aeee7a4377efa7", "f99a05edbd8ccfb9",
        "a459b5186875b546", "fc6d6693a291480e", "967c8c620b8fb076", "2267a512fdc494b0",
        "c26cef5b39817b39",
    },
};

// The faces that differ from their pins, told on stderr; the count.
int FacesOffTheirPins() {
  const qreal ratios[2] = {1.0, 2.0};
  int off = 0;
  for (int r = 0; r < 2; ++r) {
    const CardArt art(ratios[r]);
    for (int i = 0; i < 36; ++i) {
      const std::string hash = PixelHash(art.Card(i));
      if (hash == kPinned[r][i]) continue;
      std::fprintf(stderr, "face %d at ratio %g: %s, pinned %s\n", i, ratios[r], hash.c_str(), kPinned[r][i]);
      ++off;
    }
  }
  return off;
}

TEST(CardFacesTest, TheFacesOfTheSixToTheAceStayPixelForPixel) {
  if (QFontInfo(QFont(QStringLiteral("DejaVu Sans"))).family() != QStringLiteral("DejaVu Sans"))
    GTEST_SKIP() << "the pins were taken with the DejaVu Sans font, which this system lacks";
  // Drawn in a process of their own: after a run of window tests Qt's
  // outlines of the index letters come out a shade apart (a level or two
  // in a few edge pixels), as the font engines it keeps come and go.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const int off = FacesOffTheirPins();
        // the folder the test program made for this process, and no other
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path own = fs::temp_directory_path() / ("tarvik-gui-" + std::to_string(::getpid()));
        if (fs::current_path(ec) == own) fs::remove_all(own, ec);
        std::_Exit(off);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(CardFacesTest, AFaceIsNamedByItsValueOrByItsRankInThirteen) {
  const CardArt art(1.0);
  for (int suit = 0; suit < 4; ++suit) {
    for (int value = 6; value <= 14; ++value)
      EXPECT_EQ(&art.Face(suit, value), &art.Card(suit * 9 + value - 6)) << suit << " " << value;
    for (int rank = 0; rank < 13; ++rank) EXPECT_EQ(&art.FaceOfRank13(suit, rank), &art.Face(suit, rank + 2));
    for (int value = 2; value <= 5; ++value) EXPECT_FALSE(art.Face(suit, value).isNull());
  }
  const std::pair<int, int> outside[] = {{0, 1}, {0, 15}, {-1, 5}, {4, 5}, {0, 0}};
  for (auto [suit, value] : outside) EXPECT_TRUE(art.Face(suit, value).isNull()) << suit << " " << value;
  EXPECT_TRUE(art.FaceOfRank13(1, -1).isNull());
  EXPECT_TRUE(art.FaceOfRank13(1, 13).isNull());
}

// Ink: a pixel dark enough to be part of a pip or a letter, not its soft edge.
bool Inked(const QImage& im, int x, int y) {
  const QRgb c = im.pixel(x, y);
  return qAlpha(c) == 255 && qGray(c) < 160;
}

// The separate marks of ink in a rectangle of the image (pixels joined side
// by side belong to one mark).
int Marks(const QImage& im, const QRect& r) {
  std::vector<char> seen(size_t(r.width() * r.height()));
  auto at = [&](int x, int y) -> char& { return seen[size_t((y - r.top()) * r.width() + x - r.left())]; };
  int marks = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      if (at(x, y) || !Inked(im, x, y)) continue;
      ++marks;
      std::vector<QPoint> todo{{x, y}};
      at(x, y) = 1;
      while (!todo.empty()) {
        const QPoint q = todo.back();
        todo.pop_back();
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint n = q + d;
          if (r.contains(n) && !at(n.x(), n.y()) && Inked(im, n.x(), n.y())) at(n.x(), n.y()) = 1, todo.push_back(n);
        }
      }
    }
  return marks;
}

// A logical rectangle of the card in the pixels of a picture drawn at `dpr`.
QRect Pixels(const QRectF& logical, qreal dpr) {
  return QRect(QPoint(qFloor(logical.left() * dpr), qFloor(logical.top() * dpr)),
               QPoint(qCeil(logical.right() * dpr) - 1, qCeil(logical.bottom() * dpr) - 1));
}

QImage Part(const QImage& im, const QRect& r) {
  QImage part = im.copy(r);
  part.setDevicePixelRatio(1.0);
  return part;
}

// The ratios the table is drawn at: the plain screen, the dense ones, and the
// fractional ones of scaled cards.
class FullDeckFaces : public ::testing::TestWithParam<qreal> {};

TEST_P(FullDeckFaces, EveryFaceIsItsOwnAndDrawnAtTheRatio) {
  const qreal dpr = GetParam();
  const CardArt art(dpr);
  QSet<QByteArray> seen;
  for (int suit = 0; suit < 4; ++suit)
    for (int value = 2; value <= 14; ++value) {
      const QImage& face = art.Face(suit, value);
      EXPECT_EQ(face.size(), QSize(qCeil(71 * dpr - 1e-9), qCeil(96 * dpr - 1e-9))) << suit << " " << value;
      EXPECT_EQ(face.devicePixelRatio(), dpr);
      seen.insert(QByteArray(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes()));
    }
  for (int back = 36; back < 50; ++back)
    seen.insert(QByteArray(reinterpret_cast<const char*>(art.Card(back).constBits()), art.Card(back).sizeInBytes()));
  EXPECT_EQ(seen.size(), 52 + 14);
}

// A number card shows as many pips as its value between the two corner
// indices, and its index in the corner: the same mark in the two suits of a
// colour, another for every other value, and again in the far corner turned
// half round.
TEST_P(FullDeckFaces, NumberCardsShowTheirPipsAndEveryCardItsCornerIndex) {
  const qreal dpr = GetParam();
  const CardArt art(dpr);
  const QRect pipArea = Pixels(QRectF(15, 2, 41, 92), dpr);
  const QRect index = Pixels(QRectF(1, 3, 14, 12), dpr);
  const QRect farIndex = Pixels(QRectF(71 - 15, 96 - 15, 14, 12), dpr);
  for (int colour : {0, 2}) {
    std::vector<QImage> indices;
    for (int value = 2; value <= 14; ++value) {
      const QImage& one = art.Face(colour, value);
      const QImage& other = art.Face(colour + 1, value);
      if (value <= 10) {
        EXPECT_EQ(Marks(one, pipArea), value) << "suit " << colour << " value " << value;
        EXPECT_EQ(Marks(other, pipArea), value) << "suit " << colour + 1 << " value " << value;
      }
      const QImage mark = Part(one, index);
      EXPECT_EQ(mark, Part(other, index)) << "suits " << colour << " and " << colour + 1 << " value " << value;
      EXPECT_GE(Marks(one, index), 1) << value;
      for (const QImage& earlier : indices) EXPECT_NE(mark, earlier) << "value " << value;
      indices.push_back(mark);
      const QImage turned = Part(one, farIndex).transformed(QTransform().rotate(180));
      EXPECT_EQ(Marks(turned, turned.rect()), Marks(mark, mark.rect())) << "far index of value " << value;
      // At a fractional ratio the card's edge falls inside a pixel, so the
      // turned corner lies on the grid a fraction off and shades apart.
      if (dpr != qFloor(dpr)) continue;
      int differ = 0;
      for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x) differ += Inked(mark, x, y) != Inked(turned, x, y);
      EXPECT_LE(differ, mark.width() * mark.height() / 50) << "far index of value " << value;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, FullDeckFaces, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0));

// Art resampled while the window's size changes serves the twos to fives
// too, and the sharp art drawn for the rested size draws them like the rest.
TEST(CardFacesTest, ResampledArtServesTheTwosToFivesAndTheSharpArtDrawsThem) {
  const CardArt model(2.0);
  const CardArt shown = CardArt::Resampled(model, 1.5);
  const QImage& low = shown.Face(Hearts, 3);
  EXPECT_EQ(low.size(), QSize(107, 144));
  EXPECT_EQ(low.devicePixelRatio(), 1.5);
  const CardArt ready(1.5);
  EXPECT_TRUE(ready.DrawOneLike(shown));
  EXPECT_FALSE(ready.DrawOneLike(shown));
  EXPECT_EQ(ready.Face(Hearts, 3), CardArt(1.5).Face(Hearts, 3));
  EXPECT_NE(ready.Face(Hearts, 3), low) << "drawn sharp, not resampled";
}

}  // namespace
}  // namespace tarvik::testing
