#pragma once
// splitmix64: a generator whose whole state is one number, so that a deal, a choice or a
// playout depends on its seed alone (and a copy of it is one word).
#include <cstdint>

namespace tarvik {

struct SplitMix {
  uint64_t state = 0;
  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
};

}  // namespace tarvik
