#pragma once
#include <QString>

namespace tarvik {

// The speakers, or a recorder in the tests. Playing a file stops whatever
// this sink is still playing.
class SoundSink {
 public:
  virtual ~SoundSink() = default;
  virtual void Play(const QString& absolutePath) = 0;
  virtual void Stop() = 0;
};

// The sound module's one entry: a new sink on the speakers, owned by the
// caller. The name carries the interface's version, so a module of another
// build is not taken for this one.
#define TARVIK_SOUND_ENTRY "tarvik_sound_sink_v1"
using SoundEntry = SoundSink* (*)();

}  // namespace tarvik
