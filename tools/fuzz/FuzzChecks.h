#pragma once
// What every input of the outside-file fuzzers must keep. The fuzz targets
// and the corpus replays of the window tests run the same checks.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Doubles.h"
#include "ports/Random.h"
#include "rules/Game.h"
#include "store/Settings.h"
#include "table/WavHeader.h"
#include "window/QtSettingsStore.h"

namespace tarvik::fuzz {

// A fuzzer's input as the readers take it.
inline QByteArray Input(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Stops the fuzzer at a broken promise, saying which.
inline void Require(const char* reader, const std::string& fault) {
  if (fault.empty()) return;
  std::fprintf(stderr, "%s: %s\n", reader, fault.c_str());
  std::abort();
}

// A voice or effect file's header: empty when the reading was sound.
inline std::string CheckWavHeader(const QByteArray& bytes) {
  QBuffer in;
  in.setData(bytes);
  in.open(QIODevice::ReadOnly);
  const WavInfo w = ReadWavInfo(in);
  if (!w.valid) return w.DurationMs() == 0 ? "" : "a refused header has a length";
  if (w.dataBytes <= 0 || w.dataBytes > bytes.size()) return "data beyond the file";
  if (w.channels < 1 || w.channels > 8 || w.sampleRate < 1000 || w.sampleRate > 192000)
    return "format out of range";
  if (w.byteRate != w.sampleRate * w.channels * (w.bitsPerSample / 8)) return "byte rate";
  const qint64 most = bytes.size() * qint64{1000} / w.byteRate;
  if (w.DurationMs() < 0 || w.DurationMs() > most) return "longer than the file";
  return "";
}

// Counters written whole at the top of every settings file fuzzed: nothing
// after them may cost them their values.
constexpr const char* kSettingsHead = "[General]\nStatMy_road=12345\nStatComp_road=777\n";

// The settings file as the program reads it at start: `tail` follows the
// counters above (with nothing in it that could name them again). Empty
// when no value out of range reached the working copy and the counters
// survived; the file lives in $XDG_CONFIG_HOME, as the program's does.
inline std::string CheckSettingsFile(QByteArray tail) {
  tail.replace("_road", "_rxad");
  tail.replace('%', '#');  // Qt's key escapes could spell the names too
  const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Velmora2_5.conf";
  QFile::remove(file + ".bad");
  {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return "cannot write the file";
    out.write(QByteArray(kSettingsHead) + tail);
  }
  testing::RecordingPresentation pres;
  QtSettingsStore store;
  LcgRandom random;
  testing::FixedClock clock;
  Game game(pres, store, random, clock);
  game.CreateSettingsKey();
  game.LoadSettings();
  const GameState& s = game.State();
  const struct {
    const char* name;
    int32_t value;
  } copies[] = {
      {"FormGame", Code(s.FormGame)},
      {"VidGame", Code(s.VidGame)},
      {"Suit", s.BackIndex},
      {"Suit1", s.LyingBackIndex},
      {"StyleGame", s.StyleGame},
      {"Level", s.Level},
      {"LevelSharper", s.LevelSharper},
      {"CheckingSharper", s.CheckingSharper},
      {"TrumpLeftOrRight", s.TrumpLeftOrRight},
      {"TrumpSuitOrOld", s.TrumpSuitOrOld},
      {"Statistica", s.Statistica},
      {"StatisticaSeparate", s.StatisticaSeparate},
      {"NumberOrPercent", s.NumberOrPercent},
      {"Animation", s.Animation},
      {"AnimationSpeed", s.AnimationSpeed},
      {"ColorTable", s.ColorTable},
      {"StBar", s.StBar},
      {"Language", s.Language},
      {"Sound", s.Sound},
      {"VoiceSex", s.VoiceSex},
      {"VoiceOld", s.VoiceOld},
      {"CallNewGame", s.CallNewGame},
  };
  for (const auto& c : copies) {
    const SettingInfo* info = FindSetting(c.name);
    if (!info || c.value < info->Min || c.value > info->Max)
      return std::string(c.name) + " out of range: " + std::to_string(c.value);
  }
  if (!KindOffers(Code(s.VidGame), Code(s.FormGame))) return "a kind without that variant";
  for (const auto& kind : s.Stat)
    for (int32_t n : kind)
      if (n < 0) return "a negative counter";
  if (s.Stat[5][0] != 12345 || s.Stat[5][1] != 777) return "a valid counter was lost";
  return "";
}

}  // namespace tarvik::fuzz
