#pragma once
#include <cstdint>

namespace tarvik {

// The one seedable generator of the game. Next() is a non-negative 31-bit value.
class Random {
 public:
  virtual ~Random() = default;
  virtual void Seed(uint32_t seed) = 0;
  virtual int32_t Next() = 0;
};

// Linear congruential generator: cheap, reproducible for a given seed.
class LcgRandom final : public Random {
 public:
  void Seed(uint32_t seed) override { state_ = seed; }
  int32_t Next() override {
    state_ = state_ * 134775813u + 1u;
    return static_cast<int32_t>(state_ >> 1);
  }

 private:
  uint32_t state_ = 0;
};

}  // namespace tarvik
