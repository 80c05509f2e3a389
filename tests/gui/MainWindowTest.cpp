// The real main window under the offscreen platform: start and restart, the
// menus and the language, keys and clicks, save/restore/undo and a whole game.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Doubles.h"
#include "Fixture.h"
#include "dialogs/HelpViewer.h"
#include "model/Layout.h"
#include "model/Texts.h"
#include "store/DataFolder.h"
#include "window/MainWindow.h"
#include "window/QtSettingsStore.h"
#include "window/WindowParts.h"

namespace tarvik::testing {
namespace {

// save.dat where the window keeps it: the temporary data folder.
QString SaveDat() { return QString::fromStdString(DataFolder()) + QStringLiteral("/save.dat"); }

using ui::MainWindow;

// The path follows XDG_CONFIG_HOME, which the test program points at its temporary folder, so the
// user's own settings stay out of reach.
QString ConfigFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Velmora2_5.conf");
}

// Reads through a store object of its own, so the tests see what was really written and not a
// value the window holds in memory.
int32_t Stored(const char* name) {
  QtSettingsStore store;
  // An unlikely start value: if the read leaves it alone, the comparison fails with a number that
  // is easy to recognise, where 0 could pass for a real setting.
  int32_t v = -12345;
  store.Read(name, &v);
  return v;
}

QString Text(const char* s) { return QString::fromUtf8(s); }

// Runs the real window against a clean settings file. A test usually seeds the store, calls
// Start(), drives the window by keys, clicks or menu actions, and then looks at the game state,
// the widgets and the stored values.
class WindowTest : public ::testing::Test {
 protected:
  // Settings and saves live in files that outlast a test, so they are removed here; otherwise one
  // test's closing save would become the next one's starting point.
  void SetUp() override {
    QFile::remove(ConfigFile());
    QFile::remove(SaveDat());
    QFile::remove(QStringLiteral("save.dat"));  // none to take over
    // The hook stands in for the message box, which would wait for an answer nobody gives. It is
    // static, so it must be set before the window starts and cleared afterwards.
    MainWindow::MessageHook = [this](const QString& text, const QString&) {
      messages.push_back(text.toStdString());
    };
    // Every step of the movements and pauses runs, without the waiting.
    MainWindow::SleepHook = [](int) {};
  }
  void TearDown() override {
    // The window goes while the hooks are still in place, so a message or pause during its
    // destruction is still caught. Then the hooks are cleared, because the message hook points
    // into this fixture.
    form.reset();
    MainWindow::MessageHook = nullptr;
    MainWindow::SleepHook = nullptr;
    MainWindow::FrameHook = nullptr;
  }

  // The first-run store with some values changed, written before the window starts.
  void Seed(const std::map<std::string, int32_t>& values) {
    // A throwaway game on test doubles is enough to write the first-run settings; only the store
    // is real. The given values are written last, so they replace the defaults.
    RecordingPresentation presentation;
    QtSettingsStore store;
    LcgRandom random;
    FixedClock clock;
    Game game(presentation, store, random, clock);
    game.CreateSettingsKey();
    for (const auto& [name, value] : values) store.Write(name.c_str(), value);
  }
  // Quick play: no movements, the shortest pause between the computer's moves.
  void SeedQuick(std::map<std::string, int32_t> values = {}) {
    // emplace leaves an existing key alone, so a test that passes its own Animation or
    // AnimationSpeed keeps it.
    values.emplace("Animation", 0);
    values.emplace("AnimationSpeed", 10);
    Seed(values);
  }

  // The new window is built before the old one is destroyed by the assignment. A test that needs
  // the old one gone first calls form.reset() itself.
  MainWindow& Start() {
    form = std::make_unique<MainWindow>();
    return *form;
  }
  // Writable access to the engine's state, for tests that set up a position directly instead of
  // playing up to it.
  GameState& S() { return OpenGame::StateOf(form->Engine()); }

  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // Keys go where a real keyboard would send them: to the focused widget, or to the window
    // itself when nothing has the focus.
    QWidget* target = form->focusWidget() ? form->focusWidget() : form.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
  }

  // Lays out a plain game by hand: the hands, the turned-up trump card and
  // the rest of the deck as the stock; the player attacks.
  void LayTable(const std::string& comp, const std::string& player, const std::string& trumpCard) {
    // The position is written straight into the engine's state, past its own dealing. Old cards
    // are cleared from the piles and the deck first, so that nothing of the previous deal remains
    // beside the new cards.
    Game& g = form->Engine();
    GameState& s = OpenGame::StateOf(g);
    for (auto& pile : s.Piles)
      for (TCard& c : pile) ClearPresent(c);
    for (TCard& c : s.Deck) ClearPresent(c);
    // One flag for each of the 36 cards, at suit * 9 + rank. Suit 2 with rank 4, for instance, is
    // flag 22.
    bool used[36] = {};
    auto put = [&](int pile, const std::vector<TCard>& cards) {
      for (size_t i = 0; i < cards.size(); ++i) {
        // Cards fill the pile from slot 0 in the order they are written, and each is marked as
        // used so that it does not turn up again in the stock.
        s.Piles[pile][i] = cards[i];
        used[cards[i].Suit * 9 + cards[i].Rank] = true;
      }
    };
    put(CompHand, Cards(comp));
    put(PlayerHand, Cards(player));
    put(TrumpCard, Cards(trumpCard));
    // The index is taken apart again the same way: 22 gives suit 22 / 9 = 2 and rank 22 % 9 = 4.
    // With two hands of six and the trump card, 36 - 13 = 23 cards go to the stock, in suit order.
    int n = 0;
    for (int i = 0; i < 36; ++i)
      if (!used[i]) s.Piles[Stock][n++] = TCard{i / 9, i % 9, 1};
    // Read from the pile just laid, so this must come after the trump card has been put down.
    s.Trump = s.Piles[TrumpCard][0].Suit;
    s.Mover = Side::Player;
    s.TablePos = 0;
    s.FirstBoutDone = 0;
    s.PileAttack = 0;
    s.TransferBlocked = 1;
    s.KeysArmed = 1;
    // The piles were filled behind the engine's back, so the counts are brought into line before
    // the prompt is set and the table is drawn from them.
    OpenGame::Recount(g);
    OpenGame::Prompt(g, tarvik::Prompt::YourMove, Button::Move);
    form->DrawTable();
  }

  // All piles as one string. Comparing two of these tells whether a single card has moved, and a
  // failure prints both positions.
  std::string Piles() const {
    std::string out;
    for (int p = 0; p < kPileCount; ++p) out += PileText(form->Engine(), p) + "|";
    return out;
  }

  void ClickHandCard(int slot, Qt::MouseButton button = Qt::LeftButton) {
    const GameState& s = form->State();
    // Four pixels in from the card's left edge, so the point still hits this card when the next
    // one lies over its right part. At the smallest size, where the hand starts at 288, the click
    // lands at height 328.
    const int x = HandCardX(s.L, s.PlayerCount, slot) + 4;
    QTest::mouseClick(form->Table, button, Qt::NoModifier, QPoint(x, s.L.PlayerHandY + 40));
  }

  // Empty until Start() is called, and again after form.reset().
  std::unique_ptr<MainWindow> form;
  // What the message hook received, oldest first; many tests check that it stays empty.
  std::vector<std::string> messages;
};

TEST_F(WindowTest, FirstStartCreatesTheStoreAndOpensPlainSimpleAtTheSmallestSize) {
  ASSERT_FALSE(QFileInfo::exists(ConfigFile()));
  MainWindow& f = Start();
  EXPECT_TRUE(QFileInfo::exists(ConfigFile()));
  EXPECT_EQ(f.windowTitle(), Text("Простой тарвик"));
  EXPECT_EQ(f.ApplicationTitle(), Text("Тарвик"));
  EXPECT_EQ(f.HelpFile(), QStringLiteral("velmora_rus.hlp"));
  // The stored first-run height of 437 is below the limit.
  EXPECT_EQ(f.OuterWidth(), 600);
  EXPECT_EQ(f.OuterHeight(), 457);
  // The frame and the menu take 46 pixels of the height: 457 - 46 = 411.
  EXPECT_EQ(f.ClientHeight(), 411);
  EXPECT_EQ(S().L.PlayerHandY, 288);
  EXPECT_EQ(f.GameMenu->title(), Text("&Игра"));
  EXPECT_TRUE(f.KindItems[Code(Plain)][0]->isChecked());
  EXPECT_EQ(f.StatusPanels[2]->x(), 537);  // 284 + 253, then 55 for the clock
  EXPECT_TRUE(f.StatusPanels[0]->text().startsWith(Text(" С вами играет ")));
  EXPECT_EQ(S().PlayerCount, 6);
  EXPECT_TRUE(messages.empty());
  // The window shows the composed frame: a pixel of the computer's first card.
  const QPoint p(HandCardX(S().L, S().CompCount, 0) + 30, S().L.CompHandY + 40);
  EXPECT_EQ(f.Table->grab().toImage().pixel(p), f.FrameImage().pixel(p));
}

TEST_F(WindowTest, TheFirstStartSpeaksTheDesktopsLanguageAndLaterStartsTheStoredOne) {
  // The variable belongs to the whole process and other tests count on its value, so it is put
  // back at the end.
  const QByteArray was = qgetenv("LANG");
  for (const auto& [lang, title] : {std::pair{"en_US.UTF-8", "Simple tarvik"},
                                    {"uk_UA.UTF-8", "Простий тарвік"},
                                    {"be_BY.UTF-8", "Простой тарвик"}}) {
    // The window is destroyed before the settings file is removed, so that it cannot write to the
    // store between the removal and the new start.
    form.reset();
    QFile::remove(ConfigFile());
    qputenv("LANG", lang);
    EXPECT_EQ(Start().windowTitle(), Text(title)) << lang;
    // The stored setting from then on, whatever the desktop says.
    form.reset();
    qputenv("LANG", "qaa_ZZ.UTF-8");  // a code no language holds
    EXPECT_EQ(Start().windowTitle(), Text(title)) << lang;
  }
  qputenv("LANG", was);
}

// Qt's own texts (a field's context menu here) follow the language chosen in the menu:
// Qt's English for English, Qt's catalogue of the language for the others.
TEST_F(WindowTest, QtsOwnTextsFollowTheLanguageMenu) {
  MainWindow& f = Start();
  // A new field and a new menu for each question, since Qt looks up these captions when it builds
  // the menu. The first action is Undo.
  auto undoCaption = [] {
    QLineEdit field;
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    return menu->actions().front()->text();
  };
  std::vector<QString> seen;
  for (int language : {int(English), int(Russian), 2}) {
    f.LanguageItems[language]->trigger();
    seen.push_back(undoCaption());
  }
  EXPECT_TRUE(seen[0].startsWith(QStringLiteral("&Undo"))) << seen[0].toStdString();
  // The translations only have to differ from English and from each other; their exact wording
  // belongs to Qt and is not pinned here.
  EXPECT_NE(seen[1], seen[0]);
  EXPECT_NE(seen[2], seen[0]);
  EXPECT_NE(seen[2], seen[1]);
}

TEST_F(WindowTest, ASaveFromTheWorkingFolderIsTakenOverOnceAndRestored) {
  SeedQuick({{"FormGame", 1}});
  // The save is made by the window itself, so that the file moved below is a genuine one.
  MainWindow& first = Start();
  const std::string cards = Piles();
  first.MSaveGame->trigger();
  // The first window must be gone before its file is moved, or it could still write a save to the
  // data folder.
  form.reset();
  // As an earlier version left it: in the working folder only.
  QFile::remove(QStringLiteral("save.dat"));
  ASSERT_TRUE(QFile::rename(SaveDat(), QStringLiteral("save.dat")));
  messages.clear();
  MainWindow& f = Start();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(DataFolder()), std::string::npos);
  // The full size of a save file, as in the other tests: the whole file arrived. Restoring from it
  // next shows that the contents did too.
  EXPECT_EQ(QFileInfo(SaveDat()).size(), 6152);
  f.MLoadGame->trigger();
  EXPECT_EQ(Piles(), cards);
  form.reset();
  // A second start has to stay silent, whether or not the take-over left the old file in the
  // working folder. The last line removes that file for the tests that follow.
  messages.clear();
  Start();
  EXPECT_TRUE(messages.empty());
  QFile::remove(QStringLiteral("save.dat"));
}

// The first four values are written to the settings; the outer size is what the window should make
// of them.
struct SizeCase {
  int sizeWindowGame, maximized, width, height;
  int outerW, outerH;  // expected, when not maximized
};

class StartSize : public WindowTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(StartSize, FollowsTheStoredSizeWithinTheLimits) {
  const SizeCase c = GetParam();
  // Stored before the window exists, because the size is taken from the settings at the start.
  SeedQuick({{"SizeWindowGame", c.sizeWindowGame},
             {"SizeStateWindow", c.maximized},
             {"Width", c.width},
             {"Height", c.height}});
  MainWindow& f = Start();
  // The size of a maximized window depends on the screen, so only the state is checked.
  if (c.maximized) {
    EXPECT_TRUE(f.isMaximized());
    return;
  }
  EXPECT_EQ(f.OuterWidth(), c.outerW);
  EXPECT_EQ(f.OuterHeight(), c.outerH);
  // The client height follows from the outer height at every size, by the same 46 pixels: 600
  // gives 554.
  EXPECT_EQ(f.ClientHeight(), c.outerH - 46);
}

// The width is held between 600 and 1280 and the height between 457 and 1024. So 300 x 2000
// becomes 600 x 1024, and 5000 x 100 becomes 1280 x 457. With SizeWindowGame at 0 the stored 800 x
// 600 is passed over for the smallest size.
INSTANTIATE_TEST_SUITE_P(Sizes, StartSize,
                         ::testing::Values(SizeCase{1, 0, 800, 600, 800, 600},
                                           SizeCase{0, 0, 800, 600, 600, 457},
                                           SizeCase{1, 0, 300, 2000, 600, 1024},
                                           SizeCase{1, 0, 5000, 100, 1280, 457},
                                           SizeCase{1, 1, 800, 600, 0, 0}));

// Two moments of storing are covered: a setting goes to the store when it is changed, the size and
// the game when the window closes.
TEST_F(WindowTest, ClosingStoresSizeAndGameAndARestartKeepsAChangedSetting) {
  SeedQuick();
  MainWindow& f = Start();
  Key(Qt::Key_F11);  // numbers -> percentages, stored at once
  EXPECT_EQ(Stored("NumberOrPercent"), 1);
  f.SetOuterSize(800, 600);
  f.close();
  EXPECT_EQ(Stored("Width"), 800);
  EXPECT_EQ(Stored("Height"), 600);
  EXPECT_EQ(Stored("SizeStateWindow"), 0);
  EXPECT_EQ(QFileInfo(SaveDat()).size(), 6152);

  // The first window is destroyed before the second starts, so the second can know the changes
  // only from the files.
  form.reset();
  MainWindow& again = Start();
  EXPECT_EQ(again.OuterWidth(), 800);
  EXPECT_EQ(again.OuterHeight(), 600);
  EXPECT_EQ(again.State().NumberOrPercent, 1);
  EXPECT_TRUE(again.StatusPanels[1]->text().contains(QLatin1Char('%')));
}

TEST_F(WindowTest, AWindowManagersFrameArrivingAfterTheStartKeepsTheStoredSize) {
  SeedQuick({{"Width", 800}, {"Height", 600}});
  QMargins frame;  // none until the window manager wraps the window
  // The hook reads the variable by reference, so a later assignment to it is what the window finds
  // the next time it asks for its frame.
  MainWindow::FrameHook = [&] { return frame; };
  MainWindow& f = Start();
  ASSERT_EQ(f.OuterWidth(), 800);
  ASSERT_EQ(f.OuterHeight(), 600);

  // A thinner frame than the window was sized for; it shows first as a move.
  frame = QMargins(1, 20, 1, 5);
  f.move(f.pos() + QPoint(1, 20));
  // Lets the window handle the move, during which it has to notice the new frame and adjust its
  // client area.
  QCoreApplication::processEvents();
  EXPECT_EQ(f.OuterWidth(), 800);
  EXPECT_EQ(f.OuterHeight(), 600);
  EXPECT_EQ(S().L.W, 800);
  EXPECT_EQ(S().L.H, 600);
  EXPECT_EQ(S().L.CH, f.ClientHeight());
  // The limits hold for the outer size in that frame.
  EXPECT_EQ(f.minimumWidth() + 2, 600);
  // Qt's minimum size leaves out the frame. The margins take 1 + 1 = 2 across and 20 + 5 = 25
  // down, so the minimum becomes 598 x 432 for the same outer 600 x 457.
  EXPECT_EQ(f.minimumHeight() + 25, 457);

  f.close();
  EXPECT_EQ(Stored("Width"), 800);
  EXPECT_EQ(Stored("Height"), 600);
}

TEST_F(WindowTest, ClosingAfterTheStoreWasRemovedDoesNotCreateItAgain) {
  SeedQuick({{"SaveGame", 1}});
  MainWindow& f = Start();
  // The file disappears while the window is running, as when the user deletes the settings by
  // hand.
  ASSERT_TRUE(QFile::remove(ConfigFile()));
  f.close();
  EXPECT_FALSE(QFileInfo::exists(ConfigFile()));
  // SaveGame can no longer be read: the game is not saved either.
  EXPECT_FALSE(QFileInfo::exists(SaveDat()));
}

TEST_F(WindowTest, TheExitCommandStoresNeitherSizeNorGame) {
  SeedQuick({{"SaveGame", 1}});
  MainWindow& f = Start();
  // A size unlike the stored one, so that a size written by mistake would be seen.
  f.SetOuterSize(800, 600);
  EXPECT_EQ(f.MExit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
  f.MExit->trigger();
  // The window is also destroyed before the checks, so that storing on destruction would be caught
  // as well. The width must still be the first-run 600, not 800.
  form.reset();
  EXPECT_EQ(Stored("Width"), 600);
  EXPECT_FALSE(QFileInfo::exists(SaveDat()));
}

TEST_F(WindowTest, LanguageMenuMidGameTranslatesTitleMenuAndPromptAndKeepsTheCards) {
  SeedQuick({{"FormGame", 1}});
  MainWindow& f = Start();
  const std::string cards = Piles();
  // The codes are kept instead of the texts, so the expected prompt and caption can be looked up
  // again in each language.
  const int prompt = Code(S().PromptCode), button = Code(S().ButtonCode);

  f.LanguageItems[English]->trigger();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Throw-in tarvik"));
  EXPECT_EQ(f.GameMenu->title(), QStringLiteral("&Game"));
  EXPECT_EQ(f.MNewGame->text(), QStringLiteral("&New game"));
  EXPECT_EQ(f.KindMenus[Code(Czech)]->title(), QStringLiteral("&Czech"));
  EXPECT_TRUE(f.LanguageItems[English]->isChecked());
  EXPECT_FALSE(f.LanguageItems[Russian]->isChecked());
  // The last argument asks for the plain form of the prompt, since this window is narrower than a
  // thousand pixels.
  EXPECT_EQ(f.PromptLabel->text(), Text(PromptText(1, prompt, false)));
  EXPECT_EQ(f.MoveButton->text(), Text(ButtonCaption(1, button)));
  EXPECT_TRUE(f.StatusPanels[0]->text().startsWith(QStringLiteral(" Opponent: ")));
  EXPECT_EQ(f.ApplicationTitle(), QStringLiteral("Tarvik"));
  EXPECT_EQ(f.HelpFile(), QStringLiteral("velmora_eng.hlp"));
  EXPECT_EQ(Stored("Language"), 1);
  // A change of language must not deal or move cards, so the piles are compared after each one.
  EXPECT_EQ(Piles(), cards);

  // F9 goes on to the next language, Ukrainian, then back to the first, Russian, but
  // leaves the task-bar title and the help file.
  for (const auto& [language, title, menu] : {std::tuple{2, "Підкидний тарвік", "&Гра"},
                                              {Russian, "Подкидной тарвик", "&Игра"}}) {
    // Past the last language of the table F9 comes back to the first.
    for (int i = 0; i < kLanguageCount && S().Language != language; ++i) Key(Qt::Key_F9);
    EXPECT_EQ(f.windowTitle(), Text(title));
    EXPECT_EQ(f.GameMenu->title(), Text(menu));
    EXPECT_EQ(f.PromptLabel->text(), Text(PromptText(language, prompt, false)));
    EXPECT_TRUE(f.LanguageItems[language]->isChecked());
    EXPECT_EQ(Stored("Language"), language);
    EXPECT_EQ(f.HelpFile(), QStringLiteral("velmora_eng.hlp"));
    EXPECT_EQ(Piles(), cards);
  }

  // F1 then shows the English file in an English frame, not a Russian one.
  Key(Qt::Key_F1);
  HelpViewer* viewer = f.findChild<HelpViewer*>();
  ASSERT_TRUE(viewer);
  EXPECT_EQ(viewer->File(), QStringLiteral("velmora_eng.hlp"));
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Tarvik - Help"));
  // Sorted, so that the check does not depend on the order in which the viewer creates its
  // buttons.
  QStringList captions;
  for (auto* b : viewer->findChildren<QPushButton*>()) captions << b->text();
  captions.sort();
  EXPECT_EQ(captions, (QStringList{"Back", "Close", "Contents"}));
  viewer->close();
}

// Writes of more than a few bytes fail while it lives, for root too.
class FileSizeLimit {
 public:
  // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
  // signal ignored the write fails with an error instead, and the code under test has to deal with
  // that.
  FileSizeLimit() {
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may raise
    // the soft one again without special rights.
    rlimit tight = old_;
    tight.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tight);
  }
  // The limit holds for every file the process writes, so it must be lifted before a test stores
  // or checks anything else.
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }

 private:
  rlimit old_;
};

TEST_F(WindowTest, ASettingThatCannotBeStoredIsToldOnceAndPlayGoesOn) {
  // Saving the game on close is switched off, so the message counted below comes from the settings
  // alone.
  SeedQuick({{"SaveGame", 0}});
  MainWindow& f = Start();
  const std::string cards = Piles();
  {
    // The inner block ends the limit before the checks. Inside it two key presses and the closing
    // all try to store something, yet only one message may come of it.
    FileSizeLimit full;
    Key(Qt::Key_F11);
    Key(Qt::Key_F11);
    f.SetOuterSize(800, 600);
    f.close();
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], SettingsUnsavedMessage(0));
  EXPECT_EQ(Piles(), cards);
  // The file can still be read after the failed writes. The value is 0 as seeded, and also what
  // two presses lead back to: 0, 1, 0.
  EXPECT_EQ(Stored("NumberOrPercent"), 0);
}

TEST_F(WindowTest, F7TurnsThrowUpIntoTransferWithoutANewDeal) {
  // FormGame 1 is the throw-in game; F7 must bring it to 2, the transfer game, with the title and
  // the check mark following.
  SeedQuick({{"FormGame", 1}});
  MainWindow& f = Start();
  const std::string cards = Piles();
  Key(Qt::Key_F7);
  EXPECT_EQ(S().FormGame, Variant::Transfer);
  EXPECT_EQ(f.windowTitle(), Text("Переводной тарвик"));
  EXPECT_TRUE(f.KindItems[Code(Plain)][2]->isChecked());
  EXPECT_EQ(Stored("FormGame"), 2);
  EXPECT_EQ(Piles(), cards);
}

TEST_F(WindowTest, ResizeAcrossAThousandPixelsSwitchesTheLetterSpacedPrompt) {
  SeedQuick({{"Language", 1}});
  MainWindow& f = Start();
  // The prompt code stays the same throughout, so every change in the label comes from the width
  // or the language.
  const int code = Code(S().PromptCode);
  f.SetOuterSize(999, 700);
  EXPECT_EQ(f.OuterWidth(), 999);
  EXPECT_EQ(f.PromptLabel->text(), Text(PromptText(1, code, false)));
  // The border itself: at 999 the text is plain, at 1000 it is letter-spaced.
  f.SetOuterSize(1000, 700);
  EXPECT_EQ(f.PromptLabel->text(), Text(PromptText(1, code, true)));
  // A screen reader is given the words, not the spaced picture of them, in either language.
  QAccessibleInterface* prompt = QAccessible::queryAccessibleInterface(f.PromptLabel);
  EXPECT_EQ(prompt->text(QAccessible::Name), Text(PromptText(1, code, false)));
  // From English, language 1, F9 leads to 2. The second press below passes the end of the table
  // and arrives at 0.
  QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_F9);
  EXPECT_EQ(f.PromptLabel->text(), Text(PromptText(2, code, true)));
  EXPECT_EQ(prompt->text(QAccessible::Name), Text(PromptText(2, code, false)));
  QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_F9);
  // The layout, the label and the button follow the new size.
  EXPECT_EQ(S().L.W, 1000);
  EXPECT_EQ(S().L.H, 700);
  // Computed with the label's present width, so the check holds for whichever language the prompt
  // is now in.
  EXPECT_EQ(f.PromptLabel->x(), PromptLeft(S().L, S().PlayerCount, f.PromptLabel->width()));
  EXPECT_EQ(f.PromptLabel->y(), PromptTop(S().L));
  const Rect b = PlaceControlsGeometry(S().L, S().VidGame).MoveButton;
  EXPECT_EQ(f.MoveButton->geometry(), QRect(b.Left, b.Top, b.Width, b.Height));
  // The frame image has the size of the whole outer window, not of the client area. It is compared
  // in logical pixels, so a scaled screen gives the same figures.
  EXPECT_EQ(f.FrameImage().deviceIndependentSize().toSize(), QSize(1000, 700));
}

TEST_F(WindowTest, KindMenusCarryOneCheckMarkAndGreyDuringTheCheckGame) {
  SeedQuick({{"Language", 1}});
  MainWindow& f = Start();
  // Each row names a menu item to trigger, the kind and game number that must come of it, and the
  // one item that must carry the mark afterwards.
  struct Case {
    Kind kind;
    int item;  // the item chosen
    Kind vid;
    int form;  // the game it gives
    Kind markKind;
    int markItem;
  };
  // In most menus the item's place is the game number. The Czech games start at 3, so item 2 gives
  // 3 + 2 = 5. The road menu has no simple game, so its item 0 gives 1.
  const Case cases[] = {
      {Reverse, 1, Reverse, 1, Reverse, 1},    {Czech, 2, Czech, 5, Czech, 2},
      {Czech, 0, Czech, 3, Czech, 0},          {Road, 0, Road, 1, Road, 0},
      {Japanese, 2, Japanese, 2, Japanese, 2}, {Plain, 0, Plain, 0, Plain, 0},
  };
  for (const Case& c : cases) {
    f.KindItems[Code(c.kind)][c.item]->trigger();
    EXPECT_EQ(S().VidGame, c.vid);
    EXPECT_EQ(Code(S().FormGame), c.form);
    EXPECT_EQ(f.windowTitle(), Text(GameTitle(c.vid, static_cast<Variant>(c.form), 1)));
    // Goes through the items of all six menus, so a mark left behind in the menu chosen before is
    // found too.
    for (int k = 0; k < 6; ++k)
      for (int i = 0; i < KindMenuItemCount(k); ++i)
        EXPECT_EQ(f.KindItems[k][i]->isChecked(), k == Code(c.markKind) && i == c.markItem)
            << "after " << c.kind << "/" << c.item << ": item " << k << "/" << i;
    // The suit and points panels belong to the Czech game alone, and the move button is wider
    // there. Rows before and after the Czech ones show that they also go away again.
    EXPECT_EQ(f.TrumpPanel->isVisible(), c.vid == Czech);
    EXPECT_EQ(f.PointsPanel->isVisible(), c.vid == Czech);
    EXPECT_EQ(f.MoveButton->width(), c.vid == Czech ? 121 : 91);
  }
  EXPECT_EQ(f.KindItems[Code(Czech)][2]->text(), QStringLiteral("Version &2"));

  // The road transfer item only says it is not there yet; the mark stays.
  f.KindItems[Code(Road)][0]->trigger();
  // Cleared here, so that the count below covers only the message from the item that is not there
  // yet.
  messages.clear();
  f.KindItems[Code(Road)][1]->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], RoadTransferMessage(1));
  EXPECT_EQ(S().FormGame, Variant::ThrowUp);
  EXPECT_TRUE(f.KindItems[Code(Road)][0]->isChecked());
  EXPECT_FALSE(f.KindItems[Code(Road)][1]->isChecked());

  // The flag is set by hand and the menus are told to look at it again, which saves playing
  // through a check game. Commands that would touch the game turn grey; new game, exit, help and
  // language stay open.
  S().CheckMode = 1;
  f.RefreshMenus();
  for (QAction* a : {f.MUndo, f.MSaveGame, f.MLoadGame, f.MSuit, f.MColorTable, f.MProperties})
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  for (QAction* a : {f.MNewGame, f.MExit, f.MHelp, f.MAbout, f.LanguageItems[Russian]})
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  S().CheckMode = 0;
  f.RefreshMenus();
  EXPECT_TRUE(f.MUndo->isEnabled());
}

TEST_F(WindowTest, InputDuringAHandlerIsDroppedAndAnErrorInOneIsShownAndSurvived) {
  // In the road game the transfer item only shows a message, which makes it an easy way into a
  // running menu command.
  SeedQuick({{"VidGame", Code(Road)}, {"FormGame", 1}});
  MainWindow& f = Start();
  const int animation = S().Animation;
  int calls = 0;
  // Replaces the fixture's hook. The first call records the road message, sends F8 while the
  // command is still running, and then throws out of it. The window must catch that and report it,
  // which is the second call.
  MainWindow::MessageHook = [&](const QString& text, const QString&) {
    messages.push_back(text.toStdString());
    // The report of the error comes through this same hook, so from the second call on it only
    // records and returns.
    if (++calls > 1) return;
    // Still inside the menu command: a key now must not change the game.
    Key(Qt::Key_F8);
    throw std::runtime_error("store unreachable");
  };
  f.KindItems[Code(Road)][1]->trigger();  // the road transfer message
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], RoadTransferMessage(0));
  EXPECT_EQ(messages[1], "store unreachable");
  // F8 toggles the animation, so an unchanged value means that the key sent from inside the
  // command was dropped.
  EXPECT_EQ(S().Animation, animation);
  // The window goes on taking input.
  Key(Qt::Key_F8);
  // The same key works once the command is over: the seeded 0 becomes 1. So the error did not
  // leave the window closed to input.
  EXPECT_EQ(S().Animation, 1 - animation);
}

TEST_F(WindowTest, LeftThenUpPlaysTheFirstCardAndEnterPressesTheMoveButton) {
  SeedQuick();
  MainWindow& f = Start();
  LayTable("6S 7S 8S 9S 10S JS", "7C 8C 9D 10D QH KC", "6H");
  // Taken from the state and not from the text above, so the test follows whatever card lies in
  // slot 0 after the table is drawn.
  const TCard first = S().Piles[PlayerHand][0];
  // No card is chosen; from here the left arrow must land on slot 0.
  S().SelectedCard = -1;

  Key(Qt::Key_Left);
  EXPECT_EQ(S().SelectedCard, 0);
  // The chosen card holds the keyboard (one focused object for a screen reader).
  EXPECT_EQ(f.focusWidget(), f.Table);
  Key(Qt::Key_Up);
  ASSERT_EQ(S().PlayerCount, 5);
  EXPECT_EQ(S().Piles[AttackRow][0].Suit, first.Suit);
  EXPECT_EQ(S().Piles[AttackRow][0].Rank, first.Rank);

  // Enter on the hand presses the move button: the bout ends, the table is cleared.
  Key(Qt::Key_Return);
  EXPECT_EQ(S().AttackCount, 0);
}

TEST_F(WindowTest, ThePromptIsShownAgainAfterTheComputerLeadsWithAnimation) {
  // Seeded without the quick values, since the test is about the movements: a flying card passes
  // over the prompt, which must be back afterwards. The sleep hook still removes the waiting.
  Seed({{"Animation", 1}, {"AnimationSpeed", 90}});
  MainWindow& f = Start();
  // Hearts are trumps and the computer holds none. Its only club, the eight, is the one card that
  // can beat the seven of clubs, so its answer is certain.
  LayTable("8C 7S 8S 9S 10S JS", "7C 8D 9D 10D QH KC", "6H");
  // The card is looked up by suit and rank, wherever it lies in the hand. Ranks count from the
  // six, so the seven is 1.
  int seven = -1;
  for (int i = 0; i < S().PlayerCount; ++i)
    if (S().Piles[PlayerHand][i].Suit == Clubs && S().Piles[PlayerHand][i].Rank == 1) seven = i;
  ASSERT_GE(seven, 0);
  ClickHandCard(seven);
  ASSERT_EQ(S().DefenceCount, 1);  // the computer beat it
  // Retreat, refill, and the computer's lead flies over the prompt's place.
  QTest::mouseClick(f.MoveButton, Qt::LeftButton);
  // The player's attack was beaten, so the move passes to the computer, which has already led one
  // card.
  ASSERT_EQ(S().Mover, Side::Computer);
  ASSERT_EQ(S().AttackCount, 1);
  EXPECT_TRUE(f.PromptLabel->isVisible());
  EXPECT_EQ(f.PromptLabel->text(), Text(PromptText(0, 1, false)));
}

TEST_F(WindowTest, SaveUndoAndRestoreThroughTheMenu) {
  SeedQuick();
  MainWindow& f = Start();
  // The computer holds no trump: it takes the player's queen of trumps.
  LayTable("6S 7S 8S 9S 10S JS", "7C 8C 9D 10D QH KC", "6H");
  // The position to come back to at the very end, kept beside the save file made from it.
  const std::string saved = Piles();
  f.MSaveGame->trigger();
  EXPECT_EQ(QFileInfo(SaveDat()).size(), 6152);

  ClickHandCard(0);
  ASSERT_EQ(S().PlayerCount, 5);
  // Ends the first bout. The computer took the card, so the player stays on the move and can start
  // a second bout.
  QTest::mouseClick(f.MoveButton, Qt::LeftButton);
  ASSERT_EQ(S().AttackCount, 0);
  ASSERT_EQ(S().Mover, Side::Player);
  // Undo should lead back to this point, after the first bout, and not to the saved one.
  const std::string beforeSecond = Piles();
  ClickHandCard(0);
  ASSERT_NE(Piles(), beforeSecond);

  // Undo takes back the second attack only; restoring then goes further back, to the position
  // before the first bout.
  f.MUndo->trigger();
  EXPECT_EQ(Piles(), beforeSecond);
  f.MLoadGame->trigger();
  EXPECT_EQ(Piles(), saved);
  EXPECT_EQ(S().Mover, Side::Player);
  EXPECT_EQ(f.PromptLabel->text(), Text(PromptText(0, 0, false)));
  EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, AWholeGamePlayedByClicksEndsWithItsMessageAndANewDeal) {
  SeedQuick();
  MainWindow& f = Start();
  // Win, loss and draw each have a counter. Their sum goes up by one however the game ends, so the
  // test need not know the outcome in advance.
  const int before = Stored("StatMy") + Stored("StatComp") + Stored("StatNobodys");
  // The limit turns a game that gets stuck into a failed check below instead of an endless loop.
  for (int step = 0; step < 400 && messages.empty(); ++step) {
    const int count = S().PlayerCount;
    // Tries the cards from left to right. A card that may not be played leaves the count as it is
    // and the next one is tried; the loop stops as soon as the hand changes or the game ends.
    for (int i = 0; i < S().PlayerCount && S().PlayerCount == count && messages.empty(); ++i)
      ClickHandCard(i);
    // No card could be played, so the move button carries the game on.
    if (S().PlayerCount == count && messages.empty() && f.MoveButton->isVisible())
      QTest::mouseClick(f.MoveButton, Qt::LeftButton);
  }
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.size(), 1u);
  const std::string result = messages[0];
  EXPECT_TRUE(result == ResultMessage(0, Result::Win) || result == ResultMessage(0, Result::Loss) ||
              result == ResultMessage(0, Result::Draw))
      << result;
  EXPECT_EQ(Stored("StatMy") + Stored("StatComp") + Stored("StatNobodys"), before + 1);
  // The next game was dealt at once (and the computer may have led in it).
  EXPECT_EQ(S().PlayerCount, 6);
  // If the computer has already led in the new game, its card lies in the attack row and no longer
  // in its hand, so the two are added: 6 + 0 or 5 + 1.
  EXPECT_EQ(S().CompCount + S().AttackCount, 6);
}

// A menu as lines: "-" a separator, "name >" a submenu, else the caption and
// its shortcut after a tab.
std::vector<std::string> MenuLines(const QMenu* menu) {
  std::vector<std::string> lines;
  // A submenu is only named, not entered. Shortcuts are written in Qt's portable form, so they
  // read "Ctrl+Z" in every language.
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator())
      lines.push_back("-");
    else if (a->menu())
      lines.push_back(a->text().toStdString() + " >");
    else if (a->shortcut().isEmpty())
      lines.push_back(a->text().toStdString());
    else
      lines.push_back(a->text().toStdString() + "\t" +
                      a->shortcut().toString(QKeySequence::PortableText).toStdString());
  }
  return lines;
}

// The ampersands stay in, so the expected titles pin the keyboard letters as well.
std::vector<std::string> TopLevelTitles(QMenuBar* bar) {
  std::vector<std::string> titles;
  for (const QAction* a : bar->actions()) titles.push_back(a->text().toStdString());
  return titles;
}

// The keyboard letters of one menu's items (or of the bar's menus): each item has
// one, and no two share it.
void ExpectOwnLetters(const QList<QAction*>& actions, const std::string& where) {
  // The letters met so far, in lower case.
  std::vector<QChar> seen;
  for (const QAction* a : actions) {
    if (a->isSeparator()) continue;
    const QString text = a->text();
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    // Exactly one ampersand with a character after it. The failure ends this function only, so the
    // calling test goes on to its other menus.
    ASSERT_TRUE(at >= 0 && at + 1 < text.size() && text.indexOf(QLatin1Char('&'), at + 1) < 0)
        << where << ": " << text.toStdString();
    // Upper and lower case are the same key, so "&Card back" and "Re&cord" would clash. "Ca&ll a
    // suit" gives the letter l.
    const QChar letter = text.at(at + 1).toLower();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), letter), 0)
        << where << ": " << text.toStdString() << " repeats a letter";
    seen.push_back(letter);
  }
}

// The expected captions of one language, in the notation of MenuLines. The inner lists of kinds
// stand in the order of the kind numbers.
struct MenuTexts {
  int language;
  std::vector<std::string> titles, game, help;
  std::vector<std::vector<std::string>> kinds;
};

class MenuBar : public WindowTest, public ::testing::WithParamInterface<MenuTexts> {};

TEST_P(MenuBar, ReadsItemByItemAndFitsOneRowAtTheSmallestSize) {
  const MenuTexts& m = GetParam();
  SeedQuick({{"Language", m.language}});
  MainWindow& f = Start();
  EXPECT_EQ(TopLevelTitles(f.menuBar()), m.titles);
  EXPECT_EQ(MenuLines(f.GameMenu), m.game);
  EXPECT_EQ(MenuLines(f.HelpMenu), m.help);
  // Every language of the table under its own name, in any language.
  std::vector<std::string> languages;
  // Built from the program's own table, so a further language is expected in the menu without a
  // change here; the three names below are pinned as text.
  for (int l = 0; l < kLanguageCount; ++l) languages.push_back(LanguageMenuName(l));
  EXPECT_EQ(MenuLines(f.LanguageMenu), languages);
  EXPECT_EQ(languages[0], "&Русский");
  EXPECT_EQ(languages[1], "&English");
  EXPECT_EQ(languages[2], "&Українська");
  for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(MenuLines(f.KindMenus[kind]), m.kinds[kind]);
  ExpectOwnLetters(f.menuBar()->actions(), "bar");
  // The search is recursive, so submenus below the bar are checked along with the main ones.
  for (const QMenu* menu : f.menuBar()->findChildren<QMenu*>())
    ExpectOwnLetters(menu->actions(), menu->title().toStdString());

  // Eight menus in one row: a second row would eat into the table.
  ASSERT_EQ(f.OuterWidth(), 600);
  // Checked at the smallest width, where the titles have the least room; their length differs from
  // language to language.
  const QList<QAction*> top = f.menuBar()->actions();
  const QRect first = f.menuBar()->actionGeometry(top.front());
  for (QAction* a : top) {
    const QRect r = f.menuBar()->actionGeometry(a);
    // Qt puts titles that do not fit into a further row, which would show as a different top edge
    // from that of the first menu.
    EXPECT_EQ(r.top(), first.top()) << a->text().toStdString();
    EXPECT_LE(r.right(), f.menuBar()->width()) << a->text().toStdString();
  }
}

// One list for each kind, in the order plain, piled, reverse, Japanese, Czech, road. The first has
// the player and deck submenus as well, the Czech one has seven games, and the road one has no
// simple game.
const std::vector<std::vector<std::string>> kRussianKinds = {
    {"&Простой", "По&дкидной", "Пере&водной", "-", "&Игроки >", "&Колода >"},
    {"&Простой", "По&дкидной", "Пере&водной"},
    {"&Простой", "По&дкидной", "Пере&водной"},
    {"&Простой", "По&дкидной", "Пере&водной"},
    {"&Простой", "&1 вариант", "&2 вариант", "&3 вариант", "&Английский", "&Фараон", "Пе&нтагон"},
    {"По&дкидной", "Пере&водной"},
};
const std::vector<std::vector<std::string>> kUkrainianKinds = {
    {"&Простий", "Під&кидний", "Пере&відний", "-", "&Гравці >", "Ко&лода >"},
    {"&Простий", "Під&кидний", "Пере&відний"},
    {"&Простий", "Під&кидний", "Пере&відний"},
    {"&Простий", "Під&кидний", "Пере&відний"},
    {"&Простий", "&1 варіант", "&2 варіант", "&3 варіант", "&Англійський", "&Фараон", "Пен&тагон"},
    {"Під&кидний", "Пере&відний"},
};
// "T&ransfer" takes its second letter because "&Throw-in" already holds the T in the same menu.
const std::vector<std::vector<std::string>> kEnglishKinds = {
    {"&Simple", "&Throw-in", "T&ransfer", "-", "&Players >", "&Deck >"},
    {"&Simple", "&Throw-in", "T&ransfer"},
    {"&Simple", "&Throw-in", "T&ransfer"},
    {"&Simple", "&Throw-in", "T&ransfer"},
    {"&Simple", "Version &1", "Version &2", "Version &3", "&English", "&Pharaoh", "Pen&tagon"},
    {"&Throw-in", "T&ransfer"},
};

INSTANTIATE_TEST_SUITE_P(
    Languages, MenuBar,
    ::testing::Values(MenuTexts{0,
                                {"&Игра", "&Справка", "&Простой", "&Наваленный", "&Оборотный",
                                 "&Японский", "&Чешский", "&Дорожный"},
                                {"&Новая игра\tF2", "-", "&Отменить ход\tCtrl+Z",
                                 "&Сохранить игру\tCtrl+S", "&Восстановить игру\tCtrl+V",
                                 "&Заказать масть >", "-", "&Рубашка...\tF3", "&Фон стола...\tF4",
                                 "&Параметры...\tF5", "-", "Подс&казка\tH",
                                 "Раз&бор последней игры...\tR", "С&татистика...\tCtrl+T",
                                 "&Читать вслух >", "-", "В&ыход\tAlt+F4"},
                                {"В&ызов справки\tF1", "&О программе\tF6", "-", "&Язык >"},
                                kRussianKinds},
                      MenuTexts{1,
                                {"&Game", "&Help", "&Plain", "P&iled", "&Reverse", "&Japanese",
                                 "&Czech", "R&oad"},
                                {"&New game\tF2", "-", "&Undo move\tCtrl+Z", "&Save game\tCtrl+S",
                                 "&Restore game\tCtrl+V", "Ca&ll a suit >", "-",
                                 "&Card back...\tF3", "&Background...\tF4", "&Options...\tF5", "-",
                                 "Hin&t\tH", "Re&view of the last game...\tR",
                                 "Stat&istics...\tCtrl+T", "Rea&d aloud >", "-", "&Exit\tAlt+F4"},
                                {"&Contents\tF1", "&About Tarvik\tF6", "-", "&Language >"},
                                kEnglishKinds},
                      MenuTexts{2,
                                {"&Гра", "&Довідка", "&Простий", "&Навалений", "&Оборотний",
                                 "&Японський", "&Чеський", "Доро&жній"},
                                {"&Нова гра\tF2", "-", "&Скасувати хід\tCtrl+Z",
                                 "З&берегти гру\tCtrl+S", "&Відновити гру\tCtrl+V",
                                 "&Замовити масть >", "-", "Со&рочка...\tF3", "&Тло столу...\tF4",
                                 "&Параметри...\tF5", "-", "Під&казка\tH",
                                 "Р&озбір останньої гри...\tR", "Ст&атистика...\tCtrl+T",
                                 "&Читати вголос >", "-", "Ви&хід\tAlt+F4"},
                                {"&Зміст довідки\tF1", "&Про програму\tF6", "-", "&Мова >"},
                                kUkrainianKinds}));

// A file that cannot be read is a fault, told with the warning sign, not the information one.
TEST_F(WindowTest, ARestoreWithoutAFileWarns) {
  SeedQuick();
  MainWindow& f = Start();
  // Without the hook the window opens a real message box, which is the only way to see the sign it
  // carries.
  MainWindow::MessageHook = nullptr;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  // The command does not return until its box is closed, so the look at the box has to be arranged
  // beforehand. The timer fires inside the box's own event loop.
  QTimer::singleShot(0, &f, [&] {
    // If no box is open, both variables keep their start values and the checks below fail.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      icon = box->icon();
      text = box->text();
      // Closes the box; without this the trigger below would wait for ever.
      box->accept();
    }
  });
  f.MLoadGame->trigger();
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_EQ(text, QStringLiteral("Не удаётся открыть файл"));
}

TEST_F(WindowTest, ShortcutKeysReachTheirCommandsWhileTheMoveButtonHasTheFocus) {
  SeedQuick();
  MainWindow& f = Start();
  LayTable("6S 7S 8S 9S 10S JS", "7C 8C 9D 10D QH KC", "6H");
  // A focused button takes keys for itself, so this is where a shortcut could get lost on its way
  // to the menu.
  f.MoveButton->setFocus();
  const std::string laid = Piles();

  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(QFileInfo(SaveDat()).size(), 6152);
  Key(Qt::Key_F2);
  EXPECT_NE(Piles(), laid);  // dealt anew
  // The save was made before the new deal, so restoring must bring back the cards laid out by
  // hand.
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Piles(), laid);
  EXPECT_TRUE(messages.empty());
}

// Ctrl+S says that the game was saved: in the status bar for a moment, and to
// the screen reader; then the bar names the opponent again.
TEST_F(WindowTest, SavingSaysSoInTheStatusBarAndToTheScreenReader) {
  for (int language : {Russian, English}) {
    SCOPED_TRACE(language);
    // Removed on each round, so that the file found later was written by this round's key press.
    QFile::remove(SaveDat());
    SeedQuick({{"Language", language}});
    MainWindow& f = Start();
    // Read before saving, because the note takes the place of this text in the same panel.
    const QString opponent = f.StatusPanels[0]->text();
    const QString saved = QString::fromUtf8(GameSavedMessage(language));
    EXPECT_EQ(saved, language == Russian ? QStringLiteral("Игра сохранена.") : QStringLiteral("The game is saved."));
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(SaveDat()));
    EXPECT_EQ(f.StatusPanels[0]->text(), saved);
    EXPECT_EQ(f.Table->LastAnnouncement(), saved);
    EXPECT_TRUE(messages.empty());
    // Restarted with no delay, so the note runs out at once instead of after its usual time.
    f.NoteTimer->start(0);
    // Runs the event loop until the opponent's name is back, and fails if that does not happen in
    // time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.StatusPanels[0]->text() == opponent; }));
  }
}

TEST_F(WindowTest, EachSuitButtonCallsItsSuitLeftToRight) {
  SeedQuick({{"VidGame", Code(Czech)},
             {"FormGame", 9},
             {"Language", 1}});  // pentagon: the player goes on
  MainWindow& f = Start();
  // In the order of the suit numbers, so the index in the loop is also the suit that must become
  // trumps.
  QToolButton* const buttons[4] = {f.TrumpCrestButton, f.TrumpPickButton, f.TrumpBubButton,
                                   f.TrumpChervButton};
  for (int suit = 0; suit < 4; ++suit) {
    if (suit > 0) {
      EXPECT_GT(buttons[suit]->x(), buttons[suit - 1]->x());
    }
    // Trumps start as another suit, so that a click which does nothing cannot pass for a right
    // one. After the last suit this wraps round: (3 + 1) % 4 = 0.
    const int other = (suit + 1) % 4;
    S().Trump = other;
    // A closed call: the buttons do nothing.
    QTest::mouseClick(buttons[suit], Qt::LeftButton);
    EXPECT_EQ(S().Trump, other);

    // A call is open when the player is on the move, the flag is set and the buttons are enabled.
    // Each round opens it afresh, since a choice closes it again.
    S().Mover = Side::Player;
    S().SuitCallOpen = 1;
    f.SetSuitCallEnabled(true);
    QTest::mouseClick(buttons[suit], Qt::LeftButton);
    EXPECT_EQ(S().Trump, suit);
    EXPECT_EQ(S().SuitCallOpen, 0);
    EXPECT_FALSE(f.TrumpLabel->isEnabled());
    EXPECT_EQ(f.PromptLabel->text(), QStringLiteral("Your move!"));
    EXPECT_EQ(f.MoveButton->text(), QStringLiteral("Draw card"));
  }
}

TEST_F(WindowTest, CzechPanelsSitAndReadAsDescribedAndFollowTheLanguage) {
  SeedQuick({{"VidGame", Code(Czech)}, {"FormGame", 4}});
  MainWindow& f = Start();
  const Layout& l = S().L;
  ASSERT_EQ(l.W, 600);
  ASSERT_EQ(l.H, 457);
  EXPECT_EQ(f.TrumpPanel->geometry(), QRect(428, 170, 121, 50));
  EXPECT_EQ(f.MoveButton->geometry(), QRect(428, 240, 121, 30));
  // The points panel sits midway between the left edge and the played pile: what the panel's 150
  // pixels leave free is split into two equal halves.
  const int playedPileX = l.HandLayout[4].FirstX + l.HandLayout[4].Step - 13;
  EXPECT_EQ(f.PointsPanel->geometry(), QRect((playedPileX - 150) / 2, l.TableY, 150, 77));
  EXPECT_TRUE(f.TrumpPanel->isVisible() && f.TrumpPanel->isEnabled());
  EXPECT_TRUE(f.PointsPanel->isVisible() && f.PointsPanel->isEnabled());

  // Written straight into the state. The labels show them only after the language command below
  // has set their texts again.
  S().CompPoints = 17;
  S().PlayerPoints = 5;
  struct Case {
    QAction* item;
    const char *points, *comp, *play, *call;
  };
  const Case cases[] = {
      {f.LanguageItems[English], "Game to 100 points", "Computer:    17", "Player:          5",
       "Call a suit"},
      {f.LanguageItems[Russian], "Игра ведётся до 100 очков", "Компьютер:     17", "Игрок:              5",
       "Заказать масть"},
  };
  for (const Case& c : cases) {
    // The window starts in Russian, so with English first each of the two commands is a real
    // change.
    c.item->trigger();
    EXPECT_EQ(f.PointsLabel->text(), Text(c.points));
    EXPECT_EQ(f.CompLabel->text(), Text(c.comp));
    EXPECT_EQ(f.PlayLabel->text(), Text(c.play));
    EXPECT_EQ(f.TrumpLabel->text(), Text(c.call));
    // The blanks line up the numbers; a screen reader hears one.
    EXPECT_EQ(f.PlayLabel->accessibleName(), Text(c.play).simplified());
  }
}

// The switches and the width to store, and the place each of the three panels must then take.
struct StatusCase {
  int statistica, stBar, width;
  QRect panels[3];  // an empty one is hidden
};

class StatusBar : public WindowTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusBar, PanelsSpanTheWindowWithTheClockAtTheRight) {
  const StatusCase& c = GetParam();
  SeedQuick(
      {{"Statistica", c.statistica}, {"StBar", c.stBar}, {"Width", c.width}, {"Height", 600}});
  MainWindow& f = Start();
  ASSERT_EQ(f.OuterWidth(), c.width);
  EXPECT_EQ(f.GameStatusBar->isVisible(), c.stBar == 1);
  const Qt::Alignment align[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft};
  for (int i = 0; i < 3; ++i) {
    QLabel* panel = f.StatusPanels[i];
    // isHidden() asks about the panel's own switch. With the whole bar off no panel is visible,
    // yet its own state must still be right, as the last case checks.
    EXPECT_EQ(!panel->isHidden(), !c.panels[i].isEmpty()) << i;
    if (!c.panels[i].isEmpty()) {
      EXPECT_EQ(panel->geometry(), c.panels[i]) << i;
    }
    // Only the horizontal part is compared; the vertical alignment is masked out.
    EXPECT_EQ(panel->alignment() & Qt::AlignHorizontal_Mask, align[i]) << i;
    EXPECT_FALSE(panel->font().bold());
  }
  EXPECT_EQ(f.GameStatusBar->height(), 19);
  EXPECT_FALSE(f.GameStatusBar->isSizeGripEnabled());
  // The panels fill the client width exactly.
  EXPECT_EQ(c.panels[2].right() + 1, c.width - 8);
}

// The clock keeps 55 pixels and the middle panel 253; the first takes the rest of the width less
// 8. At 600 that is 592 - 55 - 253 = 284, at 800 it is 484. Without the middle panel the first
// grows to 284 + 253 = 537.
INSTANTIATE_TEST_SUITE_P(
    Widths, StatusBar,
    ::testing::Values(StatusCase{1, 1, 600, {{0, 0, 284, 19}, {284, 0, 253, 19}, {537, 0, 55, 19}}},
                      StatusCase{0, 1, 600, {{0, 0, 537, 19}, {}, {537, 0, 55, 19}}},
                      StatusCase{1, 1, 800, {{0, 0, 484, 19}, {484, 0, 253, 19}, {737, 0, 55, 19}}},
                      StatusCase{
                          1, 0, 600, {{0, 0, 284, 19}, {284, 0, 253, 19}, {537, 0, 55, 19}}}));

TEST_F(WindowTest, FontsAndThePromptColourFollowTheTable) {
  struct Case {
    int colorTable;
    bool dark;
  };
  // With ColorTable 1 the prompt is black; with 0 it takes the palette's button colour.
  for (const Case c : {Case{1, false}, Case{0, true}}) {
    SeedQuick({{"ColorTable", c.colorTable}});
    MainWindow& f = Start();
    EXPECT_EQ(f.font().pixelSize(), 13);
    EXPECT_TRUE(f.font().bold());
    EXPECT_EQ(f.PromptLabel->font().pixelSize(), 13);
    EXPECT_TRUE(f.PromptLabel->font().bold());
    EXPECT_EQ(f.MoveButton->font().pixelSize(), 11);
    EXPECT_TRUE(f.MoveButton->font().bold());
    const QColor expected =
        c.dark ? QGuiApplication::palette().color(QPalette::Button) : QColor(Qt::black);
    EXPECT_EQ(f.PromptLabel->palette().color(QPalette::WindowText), expected) << c.colorTable;
    // The window goes before the next round writes its settings, so each round starts from its own
    // seed.
    form.reset();
  }
}

// A data folder as long as the system allows, named in a message: the box
// wraps the name and stays within the screen, every character of it shown.
TEST(MessageBox, AVeryLongFolderNameStaysWithinTheScreen) {
  // Grows by 121 characters a turn: 5 + 10 * 121 = 1215 is the first length past the limit. With
  // the ending below the name is 1235 characters long.
  std::string folder = "/home";
  while (folder.size() < 1200) folder += "/" + std::string(120, 'd');
  folder += "/.local/share/tarvik";
  for (int language : {Russian, English}) {
    std::string text = SaveFolderReadOnlyMessage(language);
    // The lengths 4 and 8 are those of the placeholders "{to}" and "{reason}", which the message
    // must contain in every language tried.
    text.replace(text.find("{to}"), 4, folder);
    text.replace(text.find("{reason}"), 8, FileProblemText(language, FileProblem::NoPermission));
    const std::unique_ptr<QMessageBox> box(ui::NewMessageBox(
        QMessageBox::Warning, QStringLiteral("Tarvik"), QString::fromStdString(text), nullptr));
    box->show();
    // The box gets its final size only once it is shown and its events have run, so the measuring
    // waits for that.
    QApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(box->frameGeometry().width(), screen.width()) << language;
    // The zero-width spaces, which give the long name places to break, are taken out before
    // comparing. What remains must be the message, character for character.
    QString shown = box->text();
    shown.remove(QChar(0x200B));
    EXPECT_EQ(shown.toStdString(), text);
    box->close();
  }
}

}  // namespace
}  // namespace tarvik::testing
