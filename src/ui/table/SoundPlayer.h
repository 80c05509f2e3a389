#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "table/SoundSink.h"
#include "table/WavHeader.h"

namespace tarvik {

// Plays a sound file named relative to the working folder, in the background
// or holding the caller until its end. The end is taken from the WAVE header,
// not from the audio service: without a device it never reports an end, and
// with one it reports it late.
class SoundPlayer {
 public:
  using Waiter = std::function<void(int ms)>;

  // A null sink means the speakers (ModuleSink); a null waiter waits on a
  // local event loop that lets repaints through but no user input.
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
