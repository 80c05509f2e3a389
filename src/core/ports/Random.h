#pragma once
#include <array>
#include <cstdint>

namespace tarvik {

// The one seedable generator of the game. Next() is a non-negative 31-bit value.
class Random {
 public:
  virtual ~Random() = default;
  virtual void Seed(uint32_t seed) = 0;
  virtual int32_t Next() = 0;
  // The next n values of the same sequence, in one call.
  virtual void NextMany(int32_t* out, int n) {
    for (int i = 0; i < n; ++i) out[i] = Next();
  }
  // Moves on as n calls of Next() would, when their values are not needed.
  virtual void Skip(int n) {
    for (int i = 0; i < n; ++i) Next();
  }
  // Seed, then Skip: one call where the game reseeds only to move on.
  virtual void SeedAndSkip(uint32_t seed, int n) {
    Seed(seed);
    Skip(n);
  }
};

// Linear congruential generator: cheap, reproducible for a given seed.
class LcgRandom final : public Random {
 public:
  void Seed(uint32_t seed) override { state_ = seed; }
  int32_t Next() override {
    state_ = state_ * kA + 1u;
    return static_cast<int32_t>(state_ >> 1);
  }
  void NextMany(int32_t* out, int n) override {
    // Four steps at a time from four running states: the same sequence
    // without waiting on each multiplication in turn.
    constexpr uint32_t kA2 = kA * kA, kC2 = kA + 1u;
    constexpr uint32_t kA4 = kA2 * kA2, kC4 = kA2 * kC2 + kC2;
    uint32_t x = state_;
    int i = 0;
    if (n >= 4) {
      uint32_t a = x * kA + 1u, b = a * kA + 1u, c = b * kA + 1u, d = c * kA + 1u;
      for (;; a = a * kA4 + kC4, b = b * kA4 + kC4, c = c * kA4 + kC4, d = d * kA4 + kC4) {
        out[i] = static_cast<int32_t>(a >> 1);
        out[i + 1] = static_cast<int32_t>(b >> 1);
        out[i + 2] = static_cast<int32_t>(c >> 1);
        out[i + 3] = static_cast<int32_t>(d >> 1);
        x = d;
        i += 4;
        if (i + 4 > n) break;
      }
    }
    for (; i < n; ++i) {
      x = x * kA + 1u;
      out[i] = static_cast<int32_t>(x >> 1);
    }
    state_ = x;
  }
  void SeedAndSkip(uint32_t seed, int n) override {
    state_ = seed;
    Skip(n);
  }
  void Skip(int n) override {
    // n steps as one step of the map composed n times: from a table for the
    // short jumps the game makes, else by squaring.
    if (n >= 0 && n < kJumps) {
      state_ = kJump[n].a * state_ + kJump[n].c;
      return;
    }
    uint32_t a = 1u, c = 0u, stepA = kA, stepC = 1u;
    for (; n > 0; n >>= 1) {
      if (n & 1) {
        a = stepA * a;
        c = stepA * c + stepC;
      }
      stepC = stepA * stepC + stepC;
      stepA = stepA * stepA;
    }
    state_ = a * state_ + c;
  }

 private:
  static constexpr uint32_t kA = 134775813u;
  struct Jump {
    uint32_t a, c;
  };
  static constexpr int kJumps = 32;
  static constexpr auto kJump = [] {
    std::array<Jump, kJumps> t{};
    t[0] = {1u, 0u};
    for (int i = 1; i < kJumps; ++i) t[i] = {t[i - 1].a * kA, t[i - 1].c * kA + 1u};
    return t;
  }();
  uint32_t state_ = 0;
};

}  // namespace tarvik
