// The real settings store against a real file in the temporary XDG_CONFIG_HOME.
#include <gtest/gtest.h>

#include <set>

#include <QLockFile>
#include <QSettings>
#include <QSysInfo>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Doubles.h"
#include "OpenGame.h"
#include "ports/Random.h"
#include "store/Settings.h"
#include "window/QtSettingsStore.h"

namespace tarvik::testing {
namespace {

namespace fs = std::filesystem;

fs::path ConfigFile() { return fs::path(std::getenv("XDG_CONFIG_HOME")) / "Velmora2_5.conf"; }

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A game on the real store, as the program builds it.
struct RealGame {
  RecordingPresentation pres;
  QtSettingsStore store;
  LcgRandom random;
  FixedClock clock;
  OpenGame game{pres, store, random, clock};
};

class QtSettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::error_code ec;
    fs::remove_all(ConfigFile(), ec);
  }
  // Written from outside, as a user or a damaged disk would. Each version gets
  // its own time stamp so that a reader never takes it for the previous one.
  void WriteConf(const std::string& text) {
    static int version = 0;
    { std::ofstream(ConfigFile(), std::ios::binary | std::ios::trunc) << text; }
    fs::last_write_time(ConfigFile(),
                        fs::file_time_type::clock::now() - std::chrono::hours(1000 - ++version));
  }
};

TEST_F(QtSettingsStoreTest, FirstRunCreatesTheFileAtTheTopLevelOfTheConfigFolder) {
  RealGame g;
  EXPECT_EQ(g.store.Location().toStdString(), ConfigFile().string());
  EXPECT_FALSE(g.store.Exists());
  // Other tests' libraries may have left folders of their own here (the sound
  // system's, say): what counts is what this start adds.
  auto entries = [] {
    std::set<fs::path> found;
    for (const auto& e : fs::directory_iterator(ConfigFile().parent_path())) found.insert(e.path());
    return found;
  };
  const std::set<fs::path> before = entries();
  g.game.CreateSettingsKey();
  ASSERT_TRUE(fs::is_regular_file(ConfigFile()));
  EXPECT_TRUE(g.store.Exists());
  // Nothing else appears beside it (no organisation folder, no second file).
  std::set<fs::path> added = entries();
  for (const fs::path& p : before) added.erase(p);
  EXPECT_EQ(added, std::set<fs::path>{ConfigFile()});

  const std::string text = ReadText(ConfigFile());
  EXPECT_EQ(text.rfind("[General]", 0), 0u) << text;
  for (const char* line :
       {"\nStyleGame=5\n", "\nLevel=1\n", "\nHeight=437\n", "\nAnimationSpeed=30\n", "\nSuit=36\n",
        "\nStatNobodys_c=0\n", "\nStatComp_road=0\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  QSettings raw(QString::fromStdString(ConfigFile().string()), QSettings::IniFormat);
  EXPECT_EQ(raw.allKeys().size(), 50);
  EXPECT_TRUE(raw.childGroups().isEmpty());

  g.game.LoadSettings();
  EXPECT_EQ(g.game.S.StyleGame, 5);
  EXPECT_EQ(g.game.S.AnimationSpeed, 30);
  EXPECT_EQ(g.game.S.Statistica, 1);
}

TEST_F(QtSettingsStoreTest, ASecondStartRewritesNothing) {
  {
    RealGame first;
    first.game.CreateSettingsKey();
    first.game.StoreSetting("StyleGame", 2);
    first.game.StoreSetting("NumberOrPercent", 1);
    first.game.S.VidGame = Piled;
    first.game.AddResult(0, 1, 0);
  }
  const std::string before = ReadText(ConfigFile());
  const auto stamp = fs::last_write_time(ConfigFile());
  RealGame second;
  second.game.CreateSettingsKey();
  second.game.LoadSettings();
  EXPECT_EQ(ReadText(ConfigFile()), before);
  EXPECT_EQ(fs::last_write_time(ConfigFile()), stamp);
  EXPECT_EQ(second.game.S.StyleGame, 2);
  EXPECT_EQ(second.game.S.NumberOrPercent, 1);
  EXPECT_EQ(second.game.S.Stat[1][1], 1);
}

// The window's start stores the kind and language it has just read: values
// the file already holds leave it untouched, a new one is written.
TEST_F(QtSettingsStoreTest, AStartWritesOnlyValuesThatChange) {
  {
    RealGame first;
    first.game.CreateSettingsKey();
    first.game.StoreSetting("Language", 1);
  }
  WriteConf(ReadText(ConfigFile()));  // an old time stamp, so a rewrite would show
  const std::string before = ReadText(ConfigFile());
  const auto stamp = fs::last_write_time(ConfigFile());
  RealGame second;
  second.game.CreateSettingsKey();
  second.game.LoadSettings();
  second.game.StartSession();
  EXPECT_TRUE(second.store.Write("Language", 1));
  EXPECT_EQ(ReadText(ConfigFile()), before);
  EXPECT_EQ(fs::last_write_time(ConfigFile()), stamp);

  EXPECT_TRUE(second.store.Write("Language", 0));
  EXPECT_NE(fs::last_write_time(ConfigFile()), stamp);
  int32_t v = -1;
  EXPECT_TRUE(QtSettingsStore().Read("Language", &v));
  EXPECT_EQ(v, 0);
}

TEST_F(QtSettingsStoreTest, ReadAcceptsOnlyWhole32BitDecimalNumbers) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  const Case cases[] = {
      {"5", true, 5},
      {"-2147483648", true, INT32_MIN},
      {"2147483647", true, INT32_MAX},
      {"2147483648", false, 0},
      {"5000000000", false, 0},
      {"-5000000000", false, 0},
      {"abc", false, 0},
      {"", false, 0},
      {"1.5", false, 0},
      {"0x10", false, 0},
      {"1, 2", false, 0},
      {"12abc", false, 0},
  };
  for (const Case& c : cases) {
    WriteConf(std::string("[General]\nSuit=40\nValue=") + c.text + "\n");
    QtSettingsStore store;
    int32_t v = -99;
    EXPECT_EQ(store.Read("Value", &v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
    EXPECT_FALSE(store.Read("Missing", &v));
  }
}

// Damaged from outside between two runs: the store reads its file once, at
// the start.
TEST_F(QtSettingsStoreTest, ADamagedFileIsReadAsFirstRunValuesAndMended) {
  { RealGame().game.CreateSettingsKey(); }
  std::string text = ReadText(ConfigFile());
  auto replace = [&](const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  replace("\nAnimationSpeed=30\n", "\nAnimationSpeed=0\n");
  replace("\nStyleGame=5\n", "\nStyleGame=abc\n");
  replace("\nLevel=1\n", "\nLevel=5000000000\n");
  replace("\nLanguage=0\n", "\n");
  replace("\nSuit=36\n", "\nSuit=40\n");         // a good value that stays
  replace("\nStatMy_p=0\n", "\nStatMy_p=12\n");  // and a good counter
  text += "this line is noise\n[Other]\nStyleGame=3\n";
  WriteConf(text);

  RealGame g;
  g.game.CreateSettingsKey();
  g.game.LoadSettings();
  const GameState& s = g.game.S;
  EXPECT_EQ(s.AnimationSpeed, 30);
  EXPECT_EQ(s.StyleGame, 5);
  EXPECT_EQ(s.Level, 1);
  EXPECT_EQ(s.Language, 0);
  EXPECT_EQ(s.BackIndex, 40);
  EXPECT_EQ(s.Stat[1][0], 12);

  QtSettingsStore store;
  for (const auto& [name, value] : {std::pair<const char*, int32_t>{"AnimationSpeed", 30},
                                    {"StyleGame", 5},
                                    {"Level", 1},
                                    {"Language", 0},
                                    {"Suit", 40},
                                    {"StatMy_p", 12}}) {
    int32_t v = -1;
    EXPECT_TRUE(store.Read(name, &v)) << name;
    EXPECT_EQ(v, value) << name;
  }
}

TEST_F(QtSettingsStoreTest, AnEmptyOrGarbageFileIsRebuiltWithFirstRunValues) {
  for (const char* text : {"", "\x01\x02 not a settings file\n\xff\xfe"}) {
    WriteConf(text);
    RealGame g;
    g.game.CreateSettingsKey();
    g.game.LoadSettings();
    EXPECT_EQ(g.game.S.CallNewGame, 1);
    EXPECT_EQ(g.game.S.AnimationSpeed, 30);
    int32_t v = 0;
    EXPECT_TRUE(g.store.Read("CallNewGame", &v)) << text;
    EXPECT_EQ(v, 1);
    EXPECT_TRUE(g.store.Read("StatNobodys_road", &v)) << text;
  }
}

TEST_F(QtSettingsStoreTest, AWriteThatCannotReachTheStoreReportsFailure) {
  // A folder where the file should be: nothing can be read or written there.
  fs::create_directory(ConfigFile());
  QtSettingsStore store;
  EXPECT_FALSE(store.Write("StyleGame", 3));
  int32_t v = 0;
  EXPECT_FALSE(store.Read("StyleGame", &v));
  EXPECT_FALSE(store.Exists());
  fs::remove(ConfigFile());
  // The failed write left nothing behind: the next start builds the store afresh.
  RealGame g;
  g.game.CreateSettingsKey();
  EXPECT_TRUE(g.store.Read("StyleGame", &v));
  EXPECT_EQ(v, 5);
}

TEST_F(QtSettingsStoreTest, AWriteProtectedFileReportsFailure) {
  RealGame g;
  g.game.CreateSettingsKey();
  fs::permissions(ConfigFile(), fs::perms::owner_read | fs::perms::group_read);
  const bool bound = !std::ofstream(ConfigFile(), std::ios::app).is_open();
  if (bound) {
    QtSettingsStore again;
    EXPECT_FALSE(again.Write("StyleGame", 3));
  }
  fs::permissions(ConfigFile(), fs::perms::owner_read | fs::perms::owner_write);
  if (!bound) GTEST_SKIP() << "permissions are not enforced for this user";
}

// A file damaged from outside: every valid value in it survives a start and
// a close, and the file as it was is kept beside it.
struct DamageCase {
  const char* name;
  std::string (*damage)(std::string text);
};

std::string AfterSection(std::string text, const std::string& line) {
  const auto at = text.find("[General]\n");
  return text.insert(at == std::string::npos ? 0 : at + 10, line);
}

// A start that reads every setting and finds the values the damaged files
// keep, then a close that stores the window's size.
void StartAndClose() {
  RealGame g;
  g.game.CreateSettingsKey();
  g.game.LoadSettings();
  EXPECT_EQ(g.game.S.Stat[0][0], 11);
  EXPECT_EQ(g.game.S.Stat[1][1], 22);
  EXPECT_EQ(g.game.S.Stat[5][2], 33);
  EXPECT_EQ(g.game.S.AnimationSpeed, 70);
  EXPECT_TRUE(g.store.Write("Width", 640));
  EXPECT_TRUE(g.store.Write("Height", 480));
}

class DamagedFile : public QtSettingsStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, LosesNoValidValue) {
  const std::map<std::string, int32_t> kept = {
      {"StatMy", 11},   {"StatComp_p", 22},     {"StatNobodys_road", 33}, {"StatMy_c", 44},
      {"StyleGame", 2}, {"AnimationSpeed", 70}, {"Language", 1}};
  {
    RealGame g;
    g.game.CreateSettingsKey();
    for (const auto& [name, value] : kept) g.game.StoreSetting(name.c_str(), value);
  }
  const std::string damaged = GetParam().damage(ReadText(ConfigFile()));
  WriteConf(damaged);

  StartAndClose();
  QtSettingsStore store;
  for (const auto& [name, value] : kept) {
    int32_t v = -1;
    EXPECT_TRUE(store.Read(name.c_str(), &v)) << name;
    EXPECT_EQ(v, value) << name;
  }
  int32_t v = 0;
  EXPECT_TRUE(store.Read("Height", &v) && v == 480);
  // Kept as it was wherever Qt's reader would have lost something.
  const fs::path copy = store.DamagedCopy().toStdString();
  if (std::string(GetParam().name) == "OpenQuote") EXPECT_TRUE(fs::exists(copy));
  if (fs::exists(copy)) EXPECT_EQ(ReadText(copy), damaged);
  fs::remove(copy);
}

INSTANTIATE_TEST_SUITE_P(
    QtSettingsStore, DamagedFile,
    ::testing::Values(
        DamageCase{"OpenQuote", [](std::string t) { return AfterSection(t, "Width=\"\n"); }},
        DamageCase{"OpenQuoteInAName", [](std::string t) { return AfterSection(t, "\"Suit=3\n"); }},
        DamageCase{"BinaryJunkBeforeTheKeys",
                   [](std::string t) { return std::string("\x01\x00\xff\\\"junk\x02\n", 11) + t; }},
        DamageCase{"ALineWithoutEquals",
                   [](std::string t) { return AfterSection(t, "StatMy_p 5\n"); }},
        DamageCase{
            "DuplicateKeys",
            [](std::string t) { return AfterSection(t, "Suit=3\nVoiceSex=1\n") + "Suit=4\n"; }},
        DamageCase{"ByteOrderMark", [](std::string t) { return "\xEF\xBB\xBF" + t; }},
        DamageCase{"CrLfLineEnds",
                   [](std::string t) {
                     std::string out;
                     for (char c : t) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
                     return out;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A stray quote swallows the rest of the file in Qt's reader; the store reads
// such a file line by line instead, whatever shape the file has: the counters
// survive, a link stays a link with the mended values in its target, and the
// file as it was is kept beside it.
struct FileShape {
  const char* name;
  const char* section;  // the top-level section's header as written
  int links;            // links from the config folder to the file
  int extraLines;       // harmless values besides ours
};

class StrayQuote : public QtSettingsStoreTest, public ::testing::WithParamInterface<FileShape> {};

TEST_P(StrayQuote, KeepsEveryCounterInAnyShapeOfFile) {
  const FileShape& shape = GetParam();
  std::string text = std::string(shape.section) + "\nStatMy=11\nX=\"\nStatComp_p=22\n";
  for (int i = 0; i < shape.extraLines; ++i) text += "Extra" + std::to_string(i) + "=1234\n";
  text += "StatNobodys_road=33\nAnimationSpeed=70\n";

  // Dotfiles kept elsewhere: the config folder holds a chain of links to them.
  const fs::path dotfiles = ConfigFile().parent_path().parent_path() / "dotfiles";
  fs::remove_all(dotfiles);
  fs::create_directories(dotfiles);
  fs::path file = ConfigFile();
  if (shape.links > 0) {
    file = dotfiles / "tarvik.conf";
    fs::path from = ConfigFile();
    for (int i = 1; i < shape.links; ++i) {
      const fs::path hop = dotfiles / ("hop" + std::to_string(i));
      fs::create_symlink(hop, from);
      from = hop;
    }
    fs::create_symlink(file, from);
  }
  { std::ofstream(file, std::ios::binary) << text; }

  StartAndClose();
  EXPECT_EQ(fs::is_symlink(ConfigFile()), shape.links > 0);
  QSettings again(QString::fromStdString(file.string()), QSettings::IniFormat);
  for (const auto& [name, value] : {std::pair<const char*, int>{"StatMy", 11},
                                    {"StatComp_p", 22},
                                    {"StatNobodys_road", 33},
                                    {"Width", 640}})
    EXPECT_EQ(again.value(name).toInt(), value) << name;
  if (shape.extraLines > 0) {
    EXPECT_EQ(again.value("Extra" + QString::number(shape.extraLines - 1)).toInt(), 1234);
  }
  EXPECT_EQ(ReadText(QtSettingsStore().DamagedCopy().toStdString()), text);
  fs::remove(QtSettingsStore().DamagedCopy().toStdString());
}

INSTANTIATE_TEST_SUITE_P(QtSettingsStore, StrayQuote,
                         ::testing::Values(FileShape{"PlainFile", "[General]", 0, 0},
                                           FileShape{"Link", "[General]", 1, 0},
                                           FileShape{"LinkToALink", "[General]", 2, 0},
                                           FileShape{"OverOneMebibyte", "[General]", 0, 80000},
                                           FileShape{"LowerCaseSection", "[general]", 0, 0},
                                           FileShape{"UpperCaseSectionInALink", "[GENERAL]", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The lock Qt takes for each write, as a copy killed at some point of taking
// it leaves it: the next start clears it before anything waits on it.
struct LeftLock {
  const char* name;
  std::string text;
};

class DeadCopysLock : public QtSettingsStoreTest, public ::testing::WithParamInterface<LeftLock> {};

TEST_P(DeadCopysLock, IsClearedAtTheStartAndTheFirstWriteGoesThrough) {
  const fs::path lock = ConfigFile().string() + ".lock";
  std::string text = GetParam().text;
  if (const size_t at = text.find("HOST"); at != std::string::npos)
    text.replace(at, 4, QSysInfo::machineHostName().toStdString());
  { std::ofstream(lock, std::ios::binary) << text; }
  RealGame g;
  EXPECT_FALSE(fs::exists(lock));
  g.game.CreateSettingsKey();
  int32_t v = 0;
  EXPECT_TRUE(g.store.Read("StyleGame", &v));
  EXPECT_TRUE(QSettings(QString::fromStdString(ConfigFile().string()), QSettings::IniFormat)
                  .contains("StyleGame"));
}

INSTANTIATE_TEST_SUITE_P(QtSettingsStore, DeadCopysLock,
                         ::testing::Values(LeftLock{"Empty", ""}, LeftLock{"HalfWritten", "12"},
                                           LeftLock{"Garbage", "\x01\x02 not a lock\n"},
                                           LeftLock{"DeadOwner", "2147480000\ntarvik\nHOST\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtSettingsStoreTest, ALockALiveCopyHoldsIsLeftToIt) {
  QLockFile held(QString::fromStdString(ConfigFile().string()) + QStringLiteral(".lock"));
  ASSERT_TRUE(held.tryLock(0));
  QtSettingsStore store;
  EXPECT_TRUE(held.isLocked());
  EXPECT_TRUE(fs::exists(ConfigFile().string() + ".lock"));
}

}  // namespace
}  // namespace tarvik::testing
