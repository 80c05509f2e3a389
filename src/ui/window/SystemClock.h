#pragma once
#include <QDateTime>
#include <QTime>

#include "ports/Clock.h"

namespace tarvik::ui {

// The machine's clock: seconds for reseeding, local time of day for the status bar.
class SystemClock final : public Clock {
 public:
  int64_t NowSeconds() override { return QDateTime::currentSecsSinceEpoch(); }
  int64_t TimeOfDayMs() override { return QTime::currentTime().msecsSinceStartOfDay(); }
};

}  // namespace tarvik::ui
