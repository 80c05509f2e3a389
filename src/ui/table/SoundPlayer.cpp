/*
 * Checks a file's header before the sink hears of it, then starts the sound and, if asked, passes
 * the header's duration to the waiter.
 */
#include "table/SoundPlayer.h"

#include "table/DataFiles.h"
#include "table/SoundModule.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace tarvik {

SoundPlayer::SoundPlayer(std::unique_ptr<SoundSink> sink, Waiter waiter)
    : sink_(sink ? std::move(sink) : std::make_unique<ModuleSink>()),
      waiter_(waiter ? std::move(waiter) : Waiter(&SoundPlayer::WaitWithoutInput)) {}

SoundPlayer::~SoundPlayer() = default;

int SoundPlayer::Play(const QString& file, bool waitForEnd) {
  const QString path = DataFilePath(file);
  const WavInfo info = ReadWavInfo(path);
  if (!info.valid) return 0;
  sink_->Play(path);
  if (!waitForEnd) return 0;
  const int ms = info.DurationMs();
  if (ms > 0) waiter_(ms);
  return ms;
}

void SoundPlayer::Stop() { sink_->Stop(); }

void SoundPlayer::WaitWithoutInput(int ms) {
  if (ms <= 0) return;
  QEventLoop loop;
  // The quit is delivered only by a running loop, so even 1 ms cannot expire before exec.
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  // Clicks and keys are held back, not dropped: they arrive once an ordinary loop runs again.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tarvik
