#include "table/SoundPlayer.h"

#include "table/DataFiles.h"

#include <QAudioDevice>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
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
  WavInfo info;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return info;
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

bool EffectSink::DeviceMissing() {
  // Asked once per run: every effect played without a device made Qt print
  // a warning, and the audio service answers slowly when it is not there.
  static const bool missing = QMediaDevices::defaultAudioOutput().isNull();
  return missing;
}

EffectSink::EffectSink() = default;

EffectSink::~EffectSink() { qDeleteAll(effects_); }

void EffectSink::Play(const QString& absolutePath) {
  if (DeviceMissing()) return;
  QSoundEffect*& effect = effects_[absolutePath];
  if (!effect) {
    effect = new QSoundEffect;
    effect->setSource(QUrl::fromLocalFile(absolutePath));
  }
  if (current_ && current_ != effect) current_->stop();
  current_ = effect;
  effect->stop();  // the same file again starts from its beginning
  effect->play();  // queued by QSoundEffect until the file has loaded
}

void EffectSink::Stop() {
  if (current_) current_->stop();
  current_ = nullptr;
}

SoundPlayer::SoundPlayer(std::unique_ptr<SoundSink> sink, Waiter waiter)
    : sink_(sink ? std::move(sink) : std::make_unique<EffectSink>()),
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
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tarvik
