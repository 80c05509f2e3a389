// The card faces: the six to the ace pinned pixel for pixel.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFontInfo>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace tarvik::testing
