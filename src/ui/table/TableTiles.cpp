// The fourteen table backgrounds: small square tiles computed pixel by pixel
// from noise that repeats with the tile, so the table shows no seams.
#include <QColor>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "table/ArtDrawing.h"

namespace tarvik::ui::art {
namespace {

constexpr double kPi = 3.14159265358979323846;

uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}
double Rand(int x, int y, uint32_t seed) { return (Hash(x, y, seed) & 0xFFFFFF) / 16777216.0; }
int Wrap(int a, int n) { return ((a % n) + n) % n; }

// Tile sizes in logical pixels: boards want a longer tile than cloth, or
// their joints line up into a grid.
int TileWidth(int index) { return index == 5 || index == 13 ? 2 * kTileSize : kTileSize; }

double PosMod(double a, double n) { return a - n * std::floor(a / n); }

QRgb Shade(QColor base, double f) {
  auto ch = [f](int c) { return qBound(0, int(std::lround(c * f)), 255); };
  return qRgb(ch(base.red()), ch(base.green()), ch(base.blue()));
}

// One tile being computed: its noise repeats over exactly its size.
class Tile {
 public:
  Tile(int index, double w, double h) : index_(index), w_(w), h_(h) {}
  QRgb Pixel(double u, double v, double grain) const;

 private:
  double Noise(double u, double v, int cx, int cy, uint32_t seed) const;
  double Fbm(double u, double v, uint32_t seed) const;
  double Felt(double u, double v, double grain, uint32_t seed, double mottle = 0.16) const;
  double Boards(double u, double v, double grain, uint32_t seed) const;

  // The noise's random values at the corners of its cells, worked out once
  // for a tile rather than at every pixel.
  struct Lattice {
    int cx, cy;
    uint32_t seed;
    std::vector<double> values;
  };
  const Lattice& LatticeOf(int cx, int cy, uint32_t seed) const;

  int index_;
  double w_, h_;
  mutable std::vector<Lattice> lattices_;
};

const Tile::Lattice& Tile::LatticeOf(int cx, int cy, uint32_t seed) const {
  for (const Lattice& l : lattices_)
    if (l.cx == cx && l.cy == cy && l.seed == seed) return l;
  Lattice l{cx, cy, seed, std::vector<double>(size_t(cx) * size_t(cy))};
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) l.values[size_t(y) * size_t(cx) + size_t(x)] = Rand(x, y, seed);
  lattices_.push_back(std::move(l));
  return lattices_.back();
}

// Value noise with `cx` x `cy` cells across the tile.
double Tile::Noise(double u, double v, int cx, int cy, uint32_t seed) const {
  const double fx = u / w_ * cx, fy = v / h_ * cy;
  const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
  double tx = fx - ix, ty = fy - iy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const std::vector<double>& lattice = LatticeOf(cx, cy, seed).values;
  auto at = [&](int x, int y) { return lattice[size_t(Wrap(y, cy)) * size_t(cx) + size_t(Wrap(x, cx))]; };
  const double a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
  const double b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
  return a + (b - a) * ty;
}

double Tile::Fbm(double u, double v, uint32_t seed) const {
  return 0.5 * Noise(u, v, 4, 4, seed) + 0.3 * Noise(u, v, 8, 8, seed + 1) + 0.2 * Noise(u, v, 16, 16, seed + 2);
}

// Felt: soft mottling and a fine nap.
double Tile::Felt(double u, double v, double grain, uint32_t seed, double mottle) const {
  return 1 + mottle * (Fbm(u, v, seed) - 0.5) + 0.10 * (grain - 0.5);
}

// Two wide boards to a tile, their grain running along them, the end joints
// far apart. Row 0 is a seam, which the tile's wrap continues.
double Tile::Boards(double u, double v, double grain, uint32_t seed) const {
  const double boardH = h_ / 2;
  const int board = int(v / boardH);
  const double y = v - board * boardH;
  const double wobble = Noise(u, v, 5, 12, seed + board);
  const double g = std::sin(2 * kPi * (y / boardH * 3.2 + board * 0.37 + 1.2 * wobble));
  double f = 1 + 0.06 * g + 0.08 * (Noise(u, v, 4, 4, seed + 7) - 0.5) + 0.05 * (grain - 0.5);
  f *= 1 + 0.05 * (Rand(board, 0, seed + 3) - 0.5);
  if (y < 1) f *= 0.78;
  const double joint = board == 0 ? 30 : 30 + w_ / 2;
  if (std::fabs(u - joint) < 0.5) f *= 0.84;
  return f;
}

// A fine line lattice: distance in pixels to the nearest diagonal of a grid.
double DiagonalLine(double u, double v, double period) {
  const double a = PosMod(u + v, period), b = PosMod(u - v, period);
  return std::min({a, period - a, b, period - b});
}

QRgb Tile::Pixel(double u, double v, double grain) const {
  switch (index_) {
    case 0:  // deep green felt
      return Shade(QColor(0x1E, 0x5C, 0x34), Felt(u, v, grain, 11));
    case 1: {  // light linen: threads each way, a little uneven
      const int tu = int(u), tv = int(v);
      const double f = 1 + 0.05 * (Rand(0, tv, 21) - 0.5) + 0.05 * (Rand(tu, 0, 22) - 0.5) +
                       (((tu + tv) & 1) ? 0.018 : -0.018) + 0.03 * (grain - 0.5);
      return Shade(QColor(0xEA, 0xE0, 0xCB), f);
    }
    case 2: {  // pale sky cloth with a twill
      const double twill = PosMod(std::floor(u) + std::floor(v), 4) == 0 ? -0.035 : 0;
      return Shade(QColor(0xC8, 0xDF, 0xF0), 1 + 0.08 * (Fbm(u, v, 31) - 0.5) + twill + 0.03 * (grain - 0.5));
    }
    case 3:  // navy felt
      return Shade(QColor(0x1B, 0x2A, 0x52), Felt(u, v, grain, 41));
    case 4:  // burgundy felt
      return Shade(QColor(0x5E, 0x18, 0x26), Felt(u, v, grain, 51));
    case 5:  // dark walnut boards
      return Shade(QColor(0x52, 0x31, 0x1C), Boards(u, v, grain, 61));
    case 6: {  // pale mint with a faint diamond lattice
      const double line = DiagonalLine(u, v, 16) < 0.7 ? -0.05 : 0;
      return Shade(QColor(0xD2, 0xEA, 0xD8), 1 + 0.06 * (Fbm(u, v, 71) - 0.5) + line + 0.03 * (grain - 0.5));
    }
    case 7: {  // light grey paper with flecks
      const double fleck = Rand(int(u * 2), int(v * 2), 81) > 0.985 ? -0.08 : 0;
      return Shade(QColor(0xE4, 0xE4, 0xE1), 1 + 0.08 * (Fbm(u, v, 82) - 0.5) + 0.05 * (grain - 0.5) + fleck);
    }
    case 8: {  // light sand; its top row is also the light line, so no grain there
      if (v < 1) grain = 0.5;
      return Shade(QColor(0xE8, 0xD7, 0xA6), 1 + 0.08 * (Fbm(u, v, 91) - 0.5) + 0.05 * (grain - 0.5));
    }
    case 9: {  // lavender with small dots
      const double du = PosMod(u, 16) - 8, dv = PosMod(v, 16) - 8;
      const double dot = du * du + dv * dv < 1.8 ? -0.07 : 0;
      return Shade(QColor(0xDC, 0xD4, 0xEC), 1 + 0.06 * (Fbm(u, v, 101) - 0.5) + dot + 0.03 * (grain - 0.5));
    }
    case 10: {  // dark slate; its top row is also the dark line, so no grain there
      if (v < 1) grain = 0.5;
      return Shade(QColor(0x2C, 0x2E, 0x32), 1 + 0.18 * (Fbm(u, v, 111) - 0.5) + 0.10 * (grain - 0.5));
    }
    case 11: {  // petrol felt with a twill
      const double twill = PosMod(std::floor(u) - std::floor(v), 3) == 0 ? -0.06 : 0;
      return Shade(QColor(0x11, 0x42, 0x4A), Felt(u, v, grain, 121) + twill);
    }
    case 12: {  // plum with a damask lattice
      const double line = DiagonalLine(u, v, 16) < 0.7 ? 0.10 : 0;
      return Shade(QColor(0x40, 0x1D, 0x43), Felt(u, v, grain, 131, 0.10) + line);
    }
    default:  // light maple boards
      return Shade(QColor(0xE0, 0xBE, 0x8E), Boards(u, v, grain, 141));
  }
}

}  // namespace

QImage MakeTile(int index, qreal dpr, int rows) {
  const Tile tile(index, TileWidth(index), kTileSize);
  QImage im = NewImage(TileWidth(index), qBound(1, rows, kTileSize), dpr);
  im = im.convertToFormat(QImage::Format_RGB32);
  im.setDevicePixelRatio(dpr);
  for (int py = 0; py < im.height(); ++py) {
    QRgb* row = reinterpret_cast<QRgb*>(im.scanLine(py));
    for (int px = 0; px < im.width(); ++px) {
      const double u = (px + 0.5) / dpr, v = (py + 0.5) / dpr;
      row[px] = tile.Pixel(u, v, Rand(px, py, 7 + index));
    }
  }
  return im;
}

}  // namespace tarvik::ui::art
