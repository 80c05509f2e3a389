// Reading the header of a WAVE file, which may come from anywhere.
#include "table/WavHeader.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace tarvik {

int WavInfo::DurationMs() const {
  if (!valid || byteRate <= 0) return 0;
  return static_cast<int>(dataBytes * 1000 / byteRate);
}

namespace {

quint32 Le32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 Le16(const char* p) { return qFromLittleEndian<quint16>(p); }

}  // namespace

WavInfo ReadWavInfo(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return WavInfo{};
  return ReadWavInfo(f);
}

WavInfo ReadWavInfo(QIODevice& f) {
  WavInfo info;
  const qint64 size = f.size();

  char riff[12];
  if (f.read(riff, 12) != 12 || memcmp(riff, "RIFF", 4) != 0 || memcmp(riff + 8, "WAVE", 4) != 0)
    return info;

  bool haveFormat = false;
  int format = 0, blockAlign = 0;
  // Walk the chunks; a bounded count keeps a hostile file from spinning.
  for (int chunk = 0; chunk < 64; ++chunk) {
    char head[8];
    if (f.read(head, 8) != 8) return WavInfo{};
    const quint32 length = Le32(head + 4);
    const qint64 body = f.pos();
    if (memcmp(head, "fmt ", 4) == 0) {
      char fmt[16];
      if (length < 16 || f.read(fmt, 16) != 16) return WavInfo{};
      format = Le16(fmt);
      info.channels = Le16(fmt + 2);
      info.sampleRate = static_cast<int>(Le32(fmt + 4));
      info.byteRate = static_cast<int>(Le32(fmt + 8));
      blockAlign = Le16(fmt + 12);
      info.bitsPerSample = Le16(fmt + 14);
      haveFormat = true;
    } else if (memcmp(head, "data", 4) == 0) {
      if (!haveFormat) return WavInfo{};
      // A header written by a streaming tool may claim more than there is.
      info.dataBytes = std::min<qint64>(length, size - body);
      break;
    }
    const qint64 next = body + length + (length & 1);  // chunks are word aligned
    if (next > size || !f.seek(next)) return WavInfo{};
  }

  // Only what QSoundEffect can play, and a byte rate that agrees with the
  // rest: a wrong one would turn a short sound into a long wait.
  const bool pcm = format == 1 || format == 3 || format == 0xFFFE;
  const bool sane = info.channels >= 1 && info.channels <= 8 && info.sampleRate >= 1000 &&
                    info.sampleRate <= 192000 &&
                    (info.bitsPerSample == 8 || info.bitsPerSample == 16 ||
                     info.bitsPerSample == 24 || info.bitsPerSample == 32) &&
                    blockAlign == info.channels * info.bitsPerSample / 8 &&
                    info.byteRate == info.sampleRate * blockAlign;
  if (!pcm || !sane || info.dataBytes <= 0) return WavInfo{};
  info.valid = true;
  return info;
}

}  // namespace tarvik
