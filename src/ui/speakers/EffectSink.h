#pragma once
// The speakers on Qt Multimedia. Built into the sound module
// (libtarvik_sound.so) that the game loads at its first sound, so that the
// audio libraries cost nothing before the window is up.
#include <QHash>
#include <QString>

#include "table/SoundSink.h"

class QSoundEffect;

namespace tarvik {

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

}  // namespace tarvik
