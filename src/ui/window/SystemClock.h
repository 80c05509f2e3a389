#pragma once
#include <time.h>

#include <QDateTime>
#include <chrono>

#include "ports/Clock.h"

namespace tarvik::ui {

// The machine's clock: seconds for reseeding; for elapsed time the boot clock, which never
// goes back and, unlike the plain monotonic clock, goes on while the machine sleeps: the status
// bar tells how long the window has been open.
class SystemClock final : public Clock {
 public:
  int64_t NowSeconds() override { return QDateTime::currentSecsSinceEpoch(); }
  int64_t SteadyMs() override {
#ifdef CLOCK_BOOTTIME
    timespec t{};
    if (clock_gettime(CLOCK_BOOTTIME, &t) == 0) return t.tv_sec * int64_t{1000} + t.tv_nsec / 1000000;
#endif
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
};

}  // namespace tarvik::ui
