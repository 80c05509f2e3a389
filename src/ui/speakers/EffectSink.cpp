#include "speakers/EffectSink.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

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

}  // namespace tarvik
