#pragma once
#include <cstdint>

namespace tarvik {

class Clock {
 public:
  virtual ~Clock() = default;
  // Current time in whole seconds; the generator is reseeded from it.
  virtual int64_t NowSeconds() = 0;
  // Milliseconds since local midnight, for the status bar clock.
  virtual int64_t TimeOfDayMs() = 0;
};

}  // namespace tarvik
