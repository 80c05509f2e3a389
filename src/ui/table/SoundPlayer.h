#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "table/WavHeader.h"

class QSoundEffect;

namespace tarvik {

// The speakers, or a recorder in the tests. Playing a file stops whatever
// this sink is still playing.
class SoundSink {
 public:
  virtual ~SoundSink() = default;
  virtual void Play(const QString& absolutePath) = 0;
  virtual void Stop() = 0;
};

// QSoundEffect behind the sink: one effect object per file, loaded once.
// Without an audio device (looked for once per run) it loads nothing and
// stays silent.
class EffectSink : public SoundSink {
 public:
  EffectSink();
  ~EffectSink() override;
  void Play(const QString& absolutePath) override;
  void Stop() override;
  static bool DeviceMissing();
  int LoadedEffects() const { return static_cast<int>(effects_.size()); }

 private:
  QHash<QString, QSoundEffect*> effects_;
  QSoundEffect* current_ = nullptr;
};

// Plays a sound file named relative to the working folder, in the background
// or holding the caller until its end. The end is taken from the WAVE header,
// not from the audio service: without a device it never reports an end, and
// with one it reports it late.
class SoundPlayer {
 public:
  using Waiter = std::function<void(int ms)>;

  // A null sink means the speakers; a null waiter waits on a local event
  // loop that lets repaints through but no user input.
  explicit SoundPlayer(std::unique_ptr<SoundSink> sink = nullptr, Waiter waiter = nullptr);
  ~SoundPlayer();

  // Returns how long it held the caller, in ms: 0 in the background and for
  // a file that is missing or damaged (which is silently not played).
  int Play(const QString& file, bool waitForEnd);
  void Stop();

  static void WaitWithoutInput(int ms);

 private:
  std::unique_ptr<SoundSink> sink_;
  Waiter waiter_;
};

}  // namespace tarvik
