// The sound player: what it asks of the sink, how long it holds the caller,
// and that broken or missing files stay silent. Runs in the test's temporary
// working folder.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QtEndian>
#include <memory>
#include <string>
#include <vector>

#include "speakers/EffectSink.h"
#include "table/SoundModule.h"
#include "table/SoundPlayer.h"

namespace tarvik {
namespace {

// Builds WAV files byte by byte, whole and damaged, and checks how the player, its sinks and the
// header reader treat them. With a recording sink and a recording wait function no sound is made
// and no time passes, so paths and milliseconds can be compared exactly. Further tests use the
// real sink, load the sound module from good, bad and relative folders, and count the messages
// printed where there is no audio device. The last test runs the effect generator twice and
// compares the results. Files go into folders relative to the working one, so a test can meet what
// an earlier one left there.
struct Record {
  std::vector<QString> played;
  int stops = 0;
  std::vector<int> waits;
};

// The player owns its sink through a unique_ptr, so the results are kept in a Record outside it,
// where the test can still read them. The pointer is borrowed: the Record has to outlive the
// player.
class RecordingSink : public SoundSink {
 public:
  explicit RecordingSink(Record* r) : r_(r) {}
  void Play(const QString& path) override { r_->played.push_back(path); }
  void Stop() override { ++r_->stops; }

 private:
  Record* r_;
};

// The wait function only notes the milliseconds it is given and returns at once, so a three-second
// sound costs the test nothing. Sink and wait function share one Record.
SoundPlayer RecordingPlayer(Record* r) {
  return SoundPlayer(std::make_unique<RecordingSink>(r), [r](int ms) { r->waits.push_back(ms); });
}

// Writes the low byte first whatever the byte order of the host, as RIFF requires: 22050 is 0x5622
// and becomes 22 56 00 00.
void Append32(QByteArray& b, quint32 v) {
  char le[4];
  qToLittleEndian(v, le);
  b.append(le, 4);
}
void Append16(QByteArray& b, quint16 v) {
  char le[2];
  qToLittleEndian(v, le);
  b.append(le, 2);
}

// The defaults describe 16-bit mono PCM at 22050 Hz, which makes 44100 bytes a second; the lengths
// in the tests below are worked out from that figure.
struct Format {
  quint16 tag = 1;
  quint16 channels = 1;
  quint32 rate = 22050;
  quint16 bits = 16;
  // Negative means that the byte rate is computed from the other fields. Zero therefore remains
  // usable as a deliberately wrong value.
  qint64 byteRateOverride = -1;
};

// Makes 24 bytes: the id, the size and a 16-byte body. For 16-bit stereo at 44100 Hz a frame is 2
// * 16 / 8 = 4 bytes and the byte rate 176400. An override changes the byte rate alone, so the
// header then contradicts itself.
QByteArray FmtChunk(const Format& f) {
  QByteArray b("fmt ");
  Append32(b, 16);
  Append16(b, f.tag);
  Append16(b, f.channels);
  Append32(b, f.rate);
  const quint32 align = f.channels * f.bits / 8;
  Append32(b, f.byteRateOverride >= 0 ? quint32(f.byteRateOverride) : f.rate * align);
  Append16(b, static_cast<quint16>(align));
  Append16(b, f.bits);
  return b;
}

// The size in the header and the number of bytes that follow are separate, so that a header can
// promise more than the file has.
QByteArray DataChunk(quint32 claimed, int actual) {
  QByteArray b("data");
  Append32(b, claimed);
  b.append(QByteArray(actual, '\0'));
  return b;
}

// The RIFF size counts the four bytes of "WAVE" and the chunks, but not the eight bytes of id and
// size before them.
QByteArray Riff(const QByteArray& chunks) {
  QByteArray b("RIFF");
  Append32(b, static_cast<quint32>(4 + chunks.size()));
  b.append("WAVE");
  b.append(chunks);
  return b;
}

QByteArray Wav(const Format& f, int dataBytes) {
  return Riff(FmtChunk(f) + DataChunk(dataBytes, dataBytes));
}

// The ASSERT needs a void function and leaves only this helper, not the test that called it. The
// file is closed on return, so a reader opened afterwards sees all the bytes written.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

struct LengthCase {
  const char* name;
  QByteArray bytes;
  int ms;
};

class WavLength : public ::testing::TestWithParam<LengthCase> {};

// The header reader and the player are checked against the same number, so they cannot drift
// apart. The path goes in relative and has to reach the sink absolute, and the wait is asked for
// once, in full.
TEST_P(WavLength, HeaderGivesTheWaitAndThePlayerWaitsThatLong) {
  const LengthCase& c = GetParam();
  const QString file = QStringLiteral("Voices/len_%1.wav").arg(c.name);
  WriteFile(file, c.bytes);
  EXPECT_EQ(ReadWavInfo(file).DurationMs(), c.ms);

  Record r;
  SoundPlayer player = RecordingPlayer(&r);
  EXPECT_EQ(player.Play(file, true), c.ms);
  ASSERT_EQ(r.played.size(), 1u);
  EXPECT_EQ(r.played[0], QDir::current().absoluteFilePath(file));
  EXPECT_EQ(r.waits, std::vector<int>{c.ms});
}

Format Stereo44() {
  Format f;
  f.channels = 2;
  f.rate = 44100;
  return f;
}

Format Eight11() {
  Format f;
  f.rate = 11025;
  f.bits = 8;
  return f;
}

// The chunk stands between the format and the data. Its size says 5 but it takes 6 bytes in the
// file; a reader that skipped only 5 would look for the next id one byte early and miss "data".
QByteArray WithListChunk() {
  QByteArray list("LIST");
  Append32(list, 5);
  list.append("INFOx");
  list.append('\0');  // the pad byte of an odd-sized chunk
  return Riff(FmtChunk(Format{}) + list + DataChunk(22050, 22050));
}

// Each length is the data bytes present divided by the byte rate: 22050 / 44100 is 500 ms, 35280 /
// 176400 is 200 ms, 33075 / 11025 is 3000 ms. In the last case the 4410 bytes really there give
// 100 ms, whatever the header claims. The names become part of test and file names, so they have
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavLength,
    ::testing::Values(LengthCase{"mono16", Wav(Format{}, 22050), 500},  // 22050 Hz, 2 bytes a frame
                      LengthCase{"stereo44", Wav(Stereo44(), 44100 * 4 / 5), 200},
                      LengthCase{"eight_bit", Wav(Eight11(), 11025 * 3), 3000},
                      LengthCase{"list_chunk_first", WithListChunk(), 500},
                      // A streaming writer's header claims more than the file holds.
                      LengthCase{"claims_too_much",
                                 Riff(FmtChunk(Format{}) + DataChunk(0x7fffffff, 4410)), 100}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenCase {
  const char* name;
  QByteArray bytes;
};

class BrokenWav : public ::testing::TestWithParam<BrokenCase> {};

// The player is asked to wait, so the zero comes from rejecting the file and not from background
// play. The sink must not hear of the file at all.
TEST_P(BrokenWav, IsNeitherPlayedNorWaitedFor) {
  const BrokenCase& c = GetParam();
  const QString file = QStringLiteral("Voices/broken_%1.wav").arg(c.name);
  WriteFile(file, c.bytes);
  EXPECT_FALSE(ReadWavInfo(file).valid);

  Record r;
  SoundPlayer player = RecordingPlayer(&r);
  EXPECT_EQ(player.Play(file, true), 0);
  EXPECT_TRUE(r.played.empty());
  EXPECT_TRUE(r.waits.empty());
}

Format Tag(quint16 tag) {
  Format f;
  f.tag = tag;
  return f;
}
Format ByteRate(qint64 rate) {
  Format f;
  f.byteRateOverride = rate;
  return f;
}

// The junk chunk claims a million bytes and has none. A good format and good data follow it, so a
// reader that ignored the impossible size would wrongly accept the file.
QByteArray ChunkPastTheEnd() {
  QByteArray junk("junk");
  Append32(junk, 1000000);
  return Riff(junk + FmtChunk(Format{}) + DataChunk(100, 100));
}

// The explicit 16 keeps the zero bytes inside the "not_wave" literal, which would otherwise end at
// the first one. Cutting the format chunk to 14 bytes leaves its 8-byte header and 6 of the 16
// bytes it promises. "data_before_fmt" has both chunks intact and fails by their order alone.
INSTANTIATE_TEST_SUITE_P(
    Damage, BrokenWav,
    ::testing::Values(
        BrokenCase{"empty", QByteArray()}, BrokenCase{"text", QByteArray("hello, not a sound")},
        BrokenCase{"not_wave", QByteArray("RIFF\x10\0\0\0AVI LIST", 16)},
        BrokenCase{"header_only", Riff(QByteArray())},
        BrokenCase{"cut_in_fmt", Riff(FmtChunk(Format{}).left(14))},
        BrokenCase{"no_data", Riff(FmtChunk(Format{}))},
        BrokenCase{"data_before_fmt", Riff(DataChunk(100, 100) + FmtChunk(Format{}))},
        BrokenCase{"empty_data", Wav(Format{}, 0)},
        BrokenCase{"zero_byte_rate", Riff(FmtChunk(ByteRate(0)) + DataChunk(100, 100))},
        // A byte rate of 1 would turn these 22050 bytes into a six-hour wait.
        BrokenCase{"byte_rate_disagrees", Riff(FmtChunk(ByteRate(1)) + DataChunk(22050, 22050))},
        BrokenCase{"compressed", Wav(Tag(2), 100)},
        BrokenCase{"chunk_past_the_end", ChunkPastTheEnd()}),
    [](const auto& info) { return std::string(info.param.name); });

// The result is the time waited, not the length of the sound: a half-second file played in the
// background gives 0.
TEST(SoundPlayer, BackgroundPlaysWithoutWaiting) {
  WriteFile("Voices/bg.wav", Wav(Format{}, 22050));
  Record r;
  SoundPlayer player = RecordingPlayer(&r);
  EXPECT_EQ(player.Play("Voices/bg.wav", false), 0);
  ASSERT_EQ(r.played.size(), 1u);
  EXPECT_TRUE(r.played[0].endsWith("/Voices/bg.wav"));
  EXPECT_TRUE(r.waits.empty());
}

TEST(SoundPlayer, MissingFileIsSilentAndImmediate) {
  Record r;
  SoundPlayer player = RecordingPlayer(&r);
  EXPECT_EQ(player.Play("Voices/no_such_sound.wav", true), 0);
  EXPECT_EQ(player.Play("Voices/no_such_sound.wav", false), 0);
  EXPECT_EQ(player.Play("", true), 0);
  EXPECT_TRUE(r.played.empty());
  EXPECT_TRUE(r.waits.empty());
}

// 2205 bytes last 50 ms and 4410 bytes 100 ms. The first call does not wait, so three sounds leave
// only two waits, in the order 100, 50.
TEST(SoundPlayer, EachSoundGoesToTheSinkInOrder) {
  WriteFile("Voices/a.wav", Wav(Format{}, 2205));
  WriteFile("Voices/b.wav", Wav(Format{}, 4410));
  Record r;
  SoundPlayer player = RecordingPlayer(&r);
  player.Play("Voices/a.wav", false);
  player.Play("Voices/b.wav", true);
  player.Play("Voices/a.wav", true);
  ASSERT_EQ(r.played.size(), 3u);
  EXPECT_TRUE(r.played[0].endsWith("a.wav"));
  EXPECT_TRUE(r.played[1].endsWith("b.wav"));
  EXPECT_TRUE(r.played[2].endsWith("a.wav"));
  EXPECT_EQ(r.waits, (std::vector<int>{100, 50}));
}

// The real sink on a machine that may have no audio device: the wait must
// still end, and repaints queued meanwhile must get through.
TEST(SoundPlayer, RealSinkWaitEndsAndLetsQueuedEventsThrough) {
  WriteFile("Voices/real.wav", Wav(Format{}, 2205));  // 50 ms of silence
  SoundPlayer player;
  bool ran = false;
  // A zero timer runs only when events are processed. Nothing but the waiting Play below does that
  // before the flag is checked, so the flag shows that the wait keeps the event loop going.
  QTimer::singleShot(0, [&ran] { ran = true; });
  EXPECT_EQ(player.Play("Voices/real.wav", true), 50);
  EXPECT_TRUE(ran);
  // These calls have no result to compare; they have to return without trouble, including the Stop
  // that follows a missing file.
  player.Play("Voices/real.wav", false);
  player.Play("Voices/missing.wav", false);
  player.Stop();
}

// The speakers come from the sound module, looked for only in the folders
// given and only by an absolute path; anything else leaves the game silent.
// Folder names: "built" is the build's run folder; "copy" holds a copy of the
// module, "junk" a file of its name that is no library, "none" nothing. They
// are given as absolute paths unless the case says relative.
struct ModuleCase {
  const char* name;
  std::vector<const char*> folders;
  // Has no effect on "built", which stands for the absolute folder given by the build.
  bool relative;
  bool loads;
};

class ModuleFolders : public ::testing::TestWithParam<ModuleCase> {};

// The module is really copied and loaded here, so the sound module has to be built before this
// test runs.
TEST_P(ModuleFolders, LoadOnlyTheModuleOfAnAbsoluteFolder) {
  const QString file = QString::fromLatin1(ModuleSink::kFileName);
  QDir().mkpath("copy");
  // QFile::copy refuses to overwrite, and an earlier case may have left its copy here.
  QFile::remove("copy/" + file);
  ASSERT_TRUE(QFile::copy(QStringLiteral(TARVIK_SOUND_MODULE_FOLDER "/") + file, "copy/" + file));
  WriteFile("junk/" + file, QByteArray("not a library"));
  WriteFile("Voices/module.wav", Wav(Format{}, 441));
  QStringList folders;
  for (const char* name : GetParam().folders) {
    const QString folder = QString::fromLatin1(name);
    if (folder == "built") folders << QStringLiteral(TARVIK_SOUND_MODULE_FOLDER);
    else folders << (GetParam().relative ? folder : QDir::current().absoluteFilePath(folder));
  }

  ModuleSink sink(folders);
  EXPECT_EQ(sink.Load(), GetParam().loads);
  EXPECT_EQ(sink.Load(), GetParam().loads);  // tried once, answered alike
  // Called in the failing cases too: a sink without its module has to accept Play and Stop and do
  // nothing.
  sink.Play(QFileInfo("Voices/module.wav").absoluteFilePath());
  sink.Stop();
}

// "SecondFolder" shows that a folder without the module is passed over and the next one tried.
// "RelativeFolder" names the same good copy as "Copied", so only the form of the path can be the
// reason for refusing it.
INSTANTIATE_TEST_SUITE_P(SoundModule, ModuleFolders,
                         ::testing::Values(ModuleCase{"Built", {"built"}, false, true},
                                           ModuleCase{"Copied", {"copy"}, false, true},
                                           ModuleCase{"SecondFolder", {"none", "copy"}, false, true},
                                           ModuleCase{"Missing", {"none"}, false, false},
                                           ModuleCase{"NotALibrary", {"junk"}, false, false},
                                           ModuleCase{"RelativeFolder", {"copy"}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A bad copy of the module, alone in its folder: the game plays on silently
// and says why in one line, where it used to die at the first sound (SIGBUS
// for a copy cut short, exit 127 for a symbol no library has).
struct BadCopy {
  // Also names the folder of the copy, so no case meets the file of another.
  const char* name;
  // A plain function pointer, so the lambdas in the table can capture nothing.
  QByteArray (*make)(const QByteArray& good);
};

class BadModuleCopy : public ::testing::TestWithParam<BadCopy> {};

TEST_P(BadModuleCopy, PlaysOnSilentlyWithOneMessage) {
  const QString file = QString::fromLatin1(ModuleSink::kFileName);
  QFile built(QStringLiteral(TARVIK_SOUND_MODULE_FOLDER "/") + file);
  ASSERT_TRUE(built.open(QIODevice::ReadOnly));
  const QByteArray good = built.readAll();
  const QString folder = QDir::current().absoluteFilePath(QString::fromLatin1("bad-") + GetParam().name);
  WriteFile(folder + "/" + file, GetParam().make(good));
  WriteFile("Voices/bad.wav", Wav(Format{}, 441));

  // A Qt message handler is a plain function pointer and cannot capture a local, hence the static
  // list. It lives on between the cases and has to be emptied for each one.
  static QStringList lines;
  lines.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { lines << text; });
  ModuleSink sink({folder});
  const bool loaded = sink.Load();
  sink.Play(QFileInfo("Voices/bad.wav").absoluteFilePath());
  sink.Stop();
  // Put back before the checks, because a failing ASSERT leaves the test at once and would keep
  // the handler installed for the tests after it.
  qInstallMessageHandler(previous);
  EXPECT_FALSE(loaded);
  // The count covers Load, Play and Stop together, so a failed load may not be reported again at
  // the first sound.
  ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
  EXPECT_TRUE(lines[0].contains(folder)) << lines[0].toStdString();
}

// The good copy is ignored: the bytes come from another file that the build names. The parameter
// is there to fit BadCopy::make.
QByteArray ReadUnresolved(const QByteArray&) {
  QFile f(QStringLiteral(TARVIK_UNRESOLVED_MODULE));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

INSTANTIATE_TEST_SUITE_P(
    SoundModule, BadModuleCopy,
    ::testing::Values(
        BadCopy{"CutTo4kB", [](const QByteArray& good) { return good.left(4096); }},
        BadCopy{"CutShortOfTheEnd", [](const QByteArray& good) { return good.left(good.size() - 100); }},
        BadCopy{"HeaderOnly", [](const QByteArray& good) { return good.left(64); }},
        BadCopy{"Empty", [](const QByteArray&) { return QByteArray(); }},
        BadCopy{"Garbage",
                [](const QByteArray& good) {
                  QByteArray junk = good;
                  // The size and the first 16 bytes stay, so the file still begins like the real
                  // module. The rest is a fixed pattern, the same on every run: byte 16 becomes
                  // 2103 cut to eight bits, which is 55.
                  for (qsizetype i = 16; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 131 + 7);
                  return junk;
                }},
        BadCopy{"UnresolvedSymbol", ReadUnresolved}),
    [](const auto& info) { return std::string(info.param.name); });

// Without an audio device every effect used to print Qt's "No audio device
// detected": the player finds out once and stays quiet.
TEST(SoundPlayer, WithoutADeviceEffectsPrintAtMostOneLine) {
  if (!QMediaDevices::defaultAudioOutput().isNull()) GTEST_SKIP() << "this machine has a device";
  static QStringList lines;
  lines.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { lines << text; });
  WriteFile("Voices/quiet.wav", Wav(Format{}, 441));
  EffectSink sink;
  sink.Play(QFileInfo("Voices/quiet.wav").absoluteFilePath());
  EXPECT_EQ(sink.LoadedEffects(), 0) << "nothing to load without a device";
  {
    // The players are destroyed at the end of this block, while the handler is still in place, so
    // messages from their destruction count as well.
    SoundPlayer player;
    for (int i = 0; i < 5; ++i) {
      player.Play("Voices/quiet.wav", i % 2 == 0);
      SoundPlayer::WaitWithoutInput(60);  // the effect loads meanwhile
    }
    // The limit holds across objects: the sink above and both players together may print one line.
    SoundPlayer again;
    again.Play("Voices/quiet.wav", false);
    SoundPlayer::WaitWithoutInput(60);
  }
  qInstallMessageHandler(previous);
  EXPECT_LE(lines.size(), 1) << lines.join(QStringLiteral("\n")).toStdString();
}

#ifdef TARVIK_GEN_EFFECTS
// The effects the build makes: readable by the player, in the agreed format,
// short, and the same bytes on every run (so rebuilding changes nothing).
TEST(SoundEffects, GeneratedFilesAreShortPcmAndReproducible) {
  const QStringList names = {"skoloda", "splayer", "sretreat", "sfromkol",
                             "stake",   "sloos",   "sfind"};
  // Two separate runs into two folders, so that anything depending on time, chance or the folder
  // would show as a difference in the bytes.
  for (const char* dir : {"gen1", "gen2"}) {
    QProcess gen;
    gen.start(QStringLiteral(TARVIK_GEN_EFFECTS), {QDir::current().absoluteFilePath(dir)});
    ASSERT_TRUE(gen.waitForFinished(30000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
  }
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QString path = QStringLiteral("gen1/%1.wav").arg(name);
    const WavInfo info = ReadWavInfo(path);
    ASSERT_TRUE(info.valid);
    EXPECT_EQ(info.sampleRate, 22050);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.bitsPerSample, 16);
    // In this format the limits amount to about 4410 and 26460 bytes of data.
    EXPECT_GE(info.DurationMs(), 100);
    EXPECT_LE(info.DurationMs(), 600);

    QFile a(path), b(QStringLiteral("gen2/%1.wav").arg(name));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE, so a difference fails without printing both files.
    EXPECT_TRUE(a.readAll() == b.readAll());
  }
}
#endif

}  // namespace
}  // namespace tarvik
