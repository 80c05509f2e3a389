#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "table/SoundSink.h"

namespace tarvik {

// The speakers as the game reaches them: the sound module
// (libtarvik_sound.so, which alone links the audio libraries) is loaded at
// the first sound, not at start. Without the module the game plays on
// silently, as it does without an audio device.
class ModuleSink : public SoundSink {
 public:
  // The folders looked in, in order; empty: DefaultFolders().
  explicit ModuleSink(QStringList folders = {});
  ~ModuleSink() override;
  void Play(const QString& absolutePath) override;
  void Stop() override;

  // Loads the module once; whether the speakers are there.
  bool Load();

  // Beside the program (the build's run folder), then where the package
  // installs it. Never the working folder.
  static QStringList DefaultFolders();
  static constexpr const char* kFileName = "libtarvik_sound.so";
  // The folders every ModuleSink looks in instead, when set (tests).
  static std::function<QStringList()> FoldersHook;

 private:
  QStringList folders_;
  std::unique_ptr<SoundSink> sink_;
  bool tried_ = false;
};

}  // namespace tarvik
