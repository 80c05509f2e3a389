#pragma once
#include <cstdint>

namespace tarvik {

class Clock {
 public:
  virtual ~Clock() = default;
  // Current time in whole seconds; the generator is reseeded from it.
  virtual int64_t NowSeconds() = 0;
  // Milliseconds on a clock that never goes back, from an arbitrary start: the status bar's
  // clock and the search's time cap measure with it, so a wall clock set back changes neither.
  virtual int64_t SteadyMs() = 0;
};

}  // namespace tarvik
