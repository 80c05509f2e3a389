// Where save.dat lives: the data folder, its making, the one-time takeover of a
// save.dat from the working folder, play without a folder; the first-run language.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Bytes.h"
#include "Fixture.h"
#include "model/Texts.h"
#include "store/DataFolder.h"
#include "store/SaveFile.h"
#include "store/Settings.h"

namespace tarvik::testing {
namespace {

namespace fs = std::filesystem;

// Sets (or, with nullopt, unsets) an environment variable for one test.
class EnvValue {
 public:
  EnvValue(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~EnvValue() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A fresh folder under the test's temporary working folder.
fs::path Scratch() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string leaf = std::string(info->test_suite_name()) + "." + info->name();
  for (char& ch : leaf)
    if (ch == '/') ch = '_';
  const fs::path p = fs::current_path() / leaf;
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

struct FolderCase {
  std::optional<std::string> xdgDataHome, home;
  std::string expected;
};

class DataFolderPath : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderPath, FollowsTheDesktopsBaseFolderRules) {
  const FolderCase& c = GetParam();
  EnvValue xdg("XDG_DATA_HOME", c.xdgDataHome);
  EnvValue home("HOME", c.home);
  EXPECT_EQ(DataFolder(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    DataFolder, DataFolderPath,
    ::testing::Values(FolderCase{"/x/data", "/h", "/x/data/tarvik"},
                      FolderCase{"/x/data/", "/h", "/x/data/tarvik"},
                      FolderCase{std::nullopt, "/h", "/h/.local/share/tarvik"},
                      FolderCase{"", "/h", "/h/.local/share/tarvik"},
                      FolderCase{"relative/data", "/h", "/h/.local/share/tarvik"},
                      FolderCase{std::nullopt, std::nullopt, ""},
                      FolderCase{"", "relative", ""}));

TEST(DataFolder, IsMadeWithItsParentsPrivateAndAcceptedWhenThere) {
  const fs::path root = Scratch();
  const fs::path folder = root / "share" / "deep" / "tarvik";
  int error = 0;
  ASSERT_TRUE(EnsureDataFolder(folder.string(), &error)) << error;
  for (const fs::path& p : {root / "share", root / "share" / "deep", folder}) {
    struct stat st;
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
  }
  EXPECT_TRUE(EnsureDataFolder(folder.string()));  // the second start
}

TEST(DataFolder, OneThatCannotBeMadeIsRefusedWithTheReason) {
  const fs::path root = Scratch();
  WriteBytes(root / "file", {1});
  WriteBytes(root / "tarvik", {1});
  // Under a file; a file under the name itself; a system folder that takes
  // no new folder from anyone, root included (a read-only home).
  for (const fs::path& folder :
       {root / "file" / "tarvik", root / "tarvik", fs::path("/proc/self/.local/share/tarvik")}) {
    int error = 0;
    EXPECT_FALSE(EnsureDataFolder(folder.string(), &error)) << folder;
    EXPECT_NE(error, 0) << folder;
  }
  EXPECT_FALSE(EnsureDataFolder(""));
}

// A game whose working folder and data folder are fresh temporary folders.
struct FolderGame : TestGame {
  fs::path root = Scratch();
  fs::path work = root / "work";
  fs::path data = root / "data" / "tarvik";
  fs::path was = fs::current_path();
  FolderGame() {
    fs::create_directories(work);
    fs::current_path(work);
    // The whole shuffled deck over the piles, as a game in progress holds it.
    game.ShuffleDeck();
    for (auto& pile : s.Piles)
      for (TCard& c : pile) c = TCard{};
    for (auto [pile, n] : {std::pair{CompHand, 6}, {PlayerHand, 6}, {TrumpCard, 1}, {Stock, 23}})
      for (int i = 0; i < n; ++i) game.PutCard(pile, i, false, {});
    s.Trump = s.Piles[TrumpCard][0].Suit;
    s.Mover = Side::Player;
    game.CountPiles();
  }
  ~FolderGame() { fs::current_path(was); }
  void Use() {
    pres.messages.clear();
    game.UseSaveFolder(data.c_str());
  }
};

TEST(SaveFolder, TheFirstUseMakesTheFolderAndSavesThereNotInTheWorkingFolder) {
  FolderGame t;
  t.Use();
  EXPECT_TRUE(t.pres.messages.empty());
  EXPECT_TRUE(fs::is_directory(t.data));
  t.game.WriteSaveFile(1);
  EXPECT_EQ(fs::file_size(t.data / "save.dat"), static_cast<uintmax_t>(kSaveFileSize));
  EXPECT_FALSE(fs::exists(t.work / "save.dat"));
}

TEST(SaveFolder, ASaveInTheWorkingFolderIsCopiedOnceAndTheCopyIsSaidOnce) {
  FolderGame t;
  std::vector<uint8_t> old(kSaveFileSize);
  for (size_t i = 0; i < old.size(); ++i) old[i] = static_cast<uint8_t>(i * 7);
  WriteBytes(t.work / "save.dat", old);
  t.Use();
  ASSERT_EQ(t.pres.messages.size(), 1u);
  EXPECT_NE(t.pres.messages[0].find(t.data.string()), std::string::npos);
  EXPECT_NE(t.pres.messages[0].find(t.work.string()), std::string::npos);
  EXPECT_EQ(ReadBytes(t.data / "save.dat"), old);
  EXPECT_EQ(ReadBytes(t.work / "save.dat"), old);  // the original stays

  // The next start finds the copy: nothing more is copied or said, even
  // when the working folder's file has changed since.
  WriteBytes(t.work / "save.dat", std::vector<uint8_t>(kSaveFileSize, 9));
  t.Use();
  EXPECT_TRUE(t.pres.messages.empty());
  EXPECT_EQ(ReadBytes(t.data / "save.dat"), old);
}

TEST(SaveFolder, OnlyARegularFileOfSaveDatsSizeIsTakenOver) {
  // A folder, an empty file and a file longer than save.dat are no saved game.
  for (int shape = 0; shape < 3; ++shape) {
    FolderGame t;
    if (shape == 0) fs::create_directory(t.work / "save.dat");
    if (shape == 1) WriteBytes(t.work / "save.dat", {});
    if (shape == 2) WriteBytes(t.work / "save.dat", std::vector<uint8_t>(kSaveFileSize + 1, 1));
    t.Use();
    EXPECT_TRUE(t.pres.messages.empty()) << shape;
    EXPECT_FALSE(fs::exists(t.data / "save.dat")) << shape;
  }
}

TEST(SaveFolder, WithoutAFolderPlayGoesOnUndoWorksFromMemoryAndNothingIsWritten) {
  FolderGame t;
  t.data = "/proc/self/.local/share/tarvik";
  t.Use();
  ASSERT_EQ(t.pres.messages.size(), 1u);
  EXPECT_NE(t.pres.messages[0].find(t.data.string()), std::string::npos);

  const std::string before = PileText(t.game, PlayerHand);
  t.pres.messages.clear();
  t.game.WriteSaveFile(0);  // the undo point, before a card
  t.game.PlayCard(PlayerHand, 0, AttackRow, 0, false);
  ASSERT_NE(PileText(t.game, PlayerHand), before);
  t.game.UndoClick();
  EXPECT_EQ(PileText(t.game, PlayerHand), before);
  EXPECT_TRUE(t.pres.messages.empty());

  t.game.SaveForNextRun();  // leaving: already told
  EXPECT_TRUE(t.pres.messages.empty());
  t.game.MSaveGameClick();  // asked for: told again
  t.game.MLoadGameClick();
  const std::string caption = std::string(GameName(t.s.Language)) + "|";
  EXPECT_EQ(t.pres.messages,
            (std::vector<std::string>{caption + SaveCreateMessage(t.s.Language),
                                      caption + SaveOpenMessage(t.s.Language)}));
  EXPECT_TRUE(fs::is_empty(t.work));
}

// A data folder that cannot be written: the saved game that can be read is
// restored, and the start says what will not work (saving) and why, in the
// player's own language.
struct UnwritableCase {
  const char* name;
  // Makes the data folder unusable for writing; nullopt when this user cannot.
  std::optional<std::string> (*spoil)(FolderGame& t);
  const char* reason;  // the player's words for why
};

class UnwritableFolder : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableFolder, TheSavedGameIsRestoredAndTheStartSaysWhyNothingIsSaved) {
  const UnwritableCase& c = GetParam();
  FolderGame t;
  // A saved game in the folder it will be read from: the data folder if it is
  // there, else the working folder, where earlier versions kept it.
  t.Use();
  const std::string saved = PileText(t.game, PlayerHand);
  t.game.WriteSaveFile(1);
  fs::copy_file(t.data / "save.dat", t.work / "save.dat");
  const std::optional<std::string> spoil = c.spoil(t);
  if (!spoil) GTEST_SKIP() << "permissions are not enforced for this user";
  const std::string spoiled = *spoil;
  t.data = spoiled;
  t.Use();
  ASSERT_EQ(t.pres.messages.size(), 1u);
  const std::string& said = t.pres.messages[0];
  EXPECT_NE(said.find("в этом сеансе нельзя"), std::string::npos) << said;  // saving
  EXPECT_NE(said.find(c.reason), std::string::npos) << said;
  // Nothing of the system's English inside the Russian sentence.
  std::string words = said;
  if (size_t at = words.find(spoiled); !spoiled.empty() && at != std::string::npos)
    words.erase(at, spoiled.size());
  for (const char* name : {"XDG_DATA_HOME", "HOME"})
    if (size_t at = words.find(name); at != std::string::npos) words.erase(at, std::strlen(name));
  EXPECT_EQ(words.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << said;

  t.game.PlayCard(PlayerHand, 0, AttackRow, 0, false);
  t.pres.messages.clear();
  t.game.MLoadGameClick();
  EXPECT_TRUE(t.pres.messages.empty()) << t.pres.messages[0];
  EXPECT_EQ(PileText(t.game, PlayerHand), saved);
  t.game.MSaveGameClick();  // saving is what does not work
  EXPECT_EQ(t.pres.messages.size(), 1u);
  ::chmod(t.data.c_str(), 0700);
}

INSTANTIATE_TEST_SUITE_P(
    SaveFolder, UnwritableFolder,
    ::testing::Values(
        UnwritableCase{"ReadOnlyFolder",
                       [](FolderGame& t) -> std::optional<std::string> {
                         ::chmod((t.data / "save.dat").c_str(), 0444);
                         ::chmod(t.data.c_str(), 0555);
                         if (::access(t.data.c_str(), W_OK) == 0) return std::nullopt;  // root
                         return t.data.string();
                       },
                       "нет прав на запись"},
        UnwritableCase{"DataHomeIsAFile",
                       [](FolderGame& t) -> std::optional<std::string> {
                         WriteBytes(t.root / "file", {1});
                         return (t.root / "file" / "tarvik").string();
                       },
                       "на месте папки лежит файл"},
        UnwritableCase{"NoFolderNamed",
                       [](FolderGame&) -> std::optional<std::string> { return ""; },
                       "ни XDG_DATA_HOME, ни HOME не указывают папку"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder as long as the system allows: saving and restoring work there.
TEST(SaveFolder, APathOfAnyLengthTheSystemTakesIsUsed) {
  FolderGame t;
  fs::path deep = t.root;
  while (deep.string().size() < 1500) deep /= std::string(200, 'd');
  t.data = deep / "tarvik";
  t.Use();
  EXPECT_TRUE(t.pres.messages.empty()) << t.pres.messages[0];
  const std::string saved = PileText(t.game, PlayerHand);
  t.game.MSaveGameClick();
  EXPECT_EQ(fs::file_size(t.data / "save.dat"), static_cast<uintmax_t>(kSaveFileSize));
  t.game.PlayCard(PlayerHand, 0, AttackRow, 0, false);
  t.game.MLoadGameClick();
  EXPECT_TRUE(t.pres.messages.empty());
  EXPECT_EQ(PileText(t.game, PlayerHand), saved);
}

constexpr int32_t kUkrainian = 2;  // the row of po/languages
// "qaa" to "qtz" are codes no language will ever hold (kept for local use): a language
// the table does not offer, whichever languages it gains.

struct LanguageCase {
  const char *language, *lcAll, *lcMessages, *lang;
  int32_t expected;
};

class FirstRunLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(FirstRunLanguage, FollowsTheDesktop) {
  const LanguageCase& c = GetParam();
  EXPECT_EQ(DesktopLanguage(c.language, c.lcAll, c.lcMessages, c.lang), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, FirstRunLanguage,
    ::testing::Values(LanguageCase{nullptr, nullptr, nullptr, "ru_RU.UTF-8", Russian},
                      LanguageCase{nullptr, nullptr, nullptr, "uk_UA.UTF-8", kUkrainian},
                      LanguageCase{nullptr, nullptr, nullptr, "be_BY.UTF-8", Russian},
                      LanguageCase{nullptr, nullptr, nullptr, "kk_KZ.UTF-8", Russian},
                      LanguageCase{nullptr, nullptr, nullptr, "en_US.UTF-8", English},
                      LanguageCase{nullptr, nullptr, nullptr, "qaa_ZZ.UTF-8", English},
                      LanguageCase{nullptr, nullptr, nullptr, nullptr, English},
                      LanguageCase{"", "", "", "C.UTF-8", English},
                      // LC_ALL over LC_MESSAGES over LANG.
                      LanguageCase{nullptr, "ru_RU.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", Russian},
                      LanguageCase{nullptr, "", "en_GB.UTF-8", "ru_RU.UTF-8", English},
                      LanguageCase{nullptr, nullptr, "uk_UA.UTF-8", "en_US.UTF-8", kUkrainian},
                      // The LANGUAGE list first; its first entry we speak decides.
                      LanguageCase{"en_GB:ru", nullptr, nullptr, "ru_RU.UTF-8", English},
                      LanguageCase{"qaa:kk:en", nullptr, nullptr, "en_US.UTF-8", Russian},
                      LanguageCase{"qaa:uk:ru", nullptr, nullptr, "ru_RU.UTF-8", kUkrainian},
                      LanguageCase{"qab:qaa", nullptr, nullptr, "ru_RU.UTF-8", English},
                      // In the "C" locale the list is not read.
                      LanguageCase{"ru", "C", nullptr, nullptr, English}));

TEST(FirstRunLanguage, IsStoredAtTheFirstStartOnlyAndFromTheEnvironment) {
  for (const auto& [lang, expected] :
       {std::pair{"ru_RU.UTF-8", int32_t(Russian)}, {"en_US.UTF-8", int32_t(English)},
        {"uk_UA.UTF-8", kUkrainian}}) {
    EnvValue language("LANGUAGE", std::nullopt), all("LC_ALL", std::nullopt),
        messages("LC_MESSAGES", std::nullopt), l("LANG", lang);
    MemoryStore store;
    RecordingPresentation pres;
    LcgRandom random;
    FixedClock clock;
    OpenGame game(pres, store, random, clock);
    game.CreateSettingsKey(DesktopLanguage());
    EXPECT_EQ(ReadSettingOrMend(store, "Language"), expected) << lang;
    // From then on the stored setting, whatever the desktop says.
    game.CreateSettingsKey(expected == English ? Russian : English);
    EXPECT_EQ(ReadSettingOrMend(store, "Language"), expected) << lang;
  }
}

}  // namespace
}  // namespace tarvik::testing
