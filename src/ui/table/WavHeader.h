#pragma once
// The header of a WAVE file: what the voice and effect files promise.
#include <QString>

class QIODevice;

namespace tarvik {

// What a WAVE file's header promises. A file that cannot be read or whose
// header does not describe PCM audio gives an empty info (valid false).
struct WavInfo {
  bool valid = false;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  int byteRate = 0;
  qint64 dataBytes = 0;  // clipped to what the file really holds
  int DurationMs() const;
};

WavInfo ReadWavInfo(const QString& path);
// The same from an open device: the file's bytes from its start.
WavInfo ReadWavInfo(QIODevice& in);

}  // namespace tarvik
