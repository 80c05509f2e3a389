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
#include <algorithm>

namespace tarvik {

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
