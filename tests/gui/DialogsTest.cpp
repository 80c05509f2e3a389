// The options dialog, the card back and background picker and the about
// dialog against the real settings file in the temporary XDG_CONFIG_HOME.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "OpenGame.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/AppearanceDialog.h"
#include "dialogs/DialogParts.h"
#include "dialogs/OptionsDialog.h"
#include "store/Settings.h"
#include "table/CardArt.h"
#include "window/MainWindow.h"
#include "window/QtSettingsStore.h"

namespace tarvik::ui {
namespace {

namespace fs = std::filesystem;

using Writes = std::vector<std::pair<std::string, int32_t>>;

// The real store, with every write it passes on written down.
class RecordingStore : public SettingsStore {
 public:
  // Holds only a reference, so the real store must outlive this one.
  explicit RecordingStore(SettingsStore& real) : real_(real) {}
  bool Exists() override { return real_.Exists(); }
  void Create() override { real_.Create(); }
  bool Read(const char* name, int32_t* value) override { return real_.Read(name, value); }
  // The write is noted before it is passed on and whatever the real store answers. An empty
  // `writes` therefore means that Write was not called at all, not that a call failed.
  bool Write(const char* name, int32_t value) override {
    writes.emplace_back(name, value);
    return real_.Write(name, value);
  }
  Writes writes;

 private:
  SettingsStore& real_;
};

// Keeps the order and any repeats, so two stores of the same setting stay visible as two entries.
std::vector<std::string> Names(const Writes& w) {
  std::vector<std::string> out;
  for (const auto& [name, value] : w) out.push_back(name);
  return out;
}

// Built on the first call and then shared, so the pictures are made once for the whole run. The
// picker tests also compare a dialog's pictures with this same object.
const CardArt& Art() {
  static const CardArt art;
  return art;
}

// Gives each test a settings file holding the first run's values. Dialogs are handed `store`,
// while preparation and checks go through `real`; that split keeps `writes` limited to what the
// dialog itself stored.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The error code form keeps a failed removal from throwing. XDG_CONFIG_HOME has to be set
    // before the tests run, because the path is built straight from what getenv returns.
    std::error_code ec;
    fs::remove(fs::path(std::getenv("XDG_CONFIG_HOME")) / "Velmora2_5.conf", ec);
    real.Create();
    // The first run's values in one pass: a write per value would rewrite the file each time.
    QSettings file(real.Location(), QSettings::IniFormat);
    for (const SettingInfo& s : kSettings) file.setValue(QString::fromLatin1(s.Name), s.FirstRun);
    // Three counters for each kind of game, named by CounterName. They start at zero, as on a
    // first run.
    for (int k = 0; k < kKindCount; ++k)
      for (int c = 0; c < 3; ++c) file.setValue(QString::fromLatin1(CounterName(k, c)), 0);
    // Puts the batch on disk now, so a test starts from a complete file that it can read, change
    // or remove.
    file.sync();
  }

  // The answer of Read is ignored. If it leaves the variable untouched the result is -12345, a
  // number no test expects, so a missing setting fails the comparison instead of passing as 0.
  int32_t Value(const char* name) {
    int32_t v = -12345;
    real.Read(name, &v);
    return v;
  }
  // Writes past the recorder, so preparing a test leaves `writes` empty. Call it before opening a
  // dialog that is to show the values.
  void Set(std::initializer_list<std::pair<const char*, int32_t>> values) {
    for (const auto& [name, value] : values) real.Write(name, value);
  }

  // The declaration order matters: `store` binds to `real`, so `real` has to be constructed first
  // and destroyed last.
  QtSettingsStore real;
  RecordingStore store{real};
  int applied = 0;
  // Stands in for the game's reaction to changed settings. The dialogs call it, and the tests
  // count the calls in `applied`.
  std::function<void()> apply = [this] { ++applied; };
};

// --- Options

class OptionsTest : public DialogTest {
 protected:
  // Uses show() and not exec(), so the call returns and the test can work the controls while the
  // dialog is open. Language 0 is Russian and 1 is English.
  std::unique_ptr<OptionsDialog> Open(int language = 0) {
    auto d = std::make_unique<OptionsDialog>(store, language, apply);
    d->show();
    return d;
  }
};

TEST_F(OptionsTest, OpensShowingTheStoreAndWritesNothingUntilClosed) {
  // None of these is the default the reset tests list further down, and page 3 is not the opening
  // page of a first run. A control that ignored the store would therefore fail its check.
  Set({{"StyleGame", 4},
       {"Level", 2},
       {"LevelSharper", 1},
       {"CheckingSharper", 0},
       {"TrumpLeftOrRight", 1},
       {"TrumpSuitOrOld", 0},
       {"AnimationSpeed", 77},
       {"Animation", 0},
       {"Statistica", 0},
       {"NumberOrPercent", 1},
       {"StatisticaSeparate", 1},
       {"SizeWindowGame", 0},
       {"SaveGame", 0},
       {"StBar", 0},
       {"Sound", 3},
       {"VoiceOld", 1},
       {"VoiceSex", 1},
       {"CallNewGame", 0},
       {"PropertiesPage", 3}});
  auto d = Open();
  EXPECT_EQ(d->Pages->currentIndex(), 3);
  EXPECT_EQ(d->StyleGameRadioGroup->ItemIndex(), 4);
  EXPECT_EQ(d->LevelRadioGroup->ItemIndex(), 2);
  EXPECT_EQ(d->LevelSharperRadioGroup->ItemIndex(), 1);
  EXPECT_FALSE(d->CheckingSharperCheckBox->isChecked());
  EXPECT_EQ(d->TrumpLeftOrRightRadioGroup->ItemIndex(), 1);
  EXPECT_EQ(d->TrumpSuitOrOldRadioGroup->ItemIndex(), 0);
  EXPECT_EQ(d->AnimationSpeedTrackBar->value(), 77);
  EXPECT_FALSE(d->AnimationCheckBox->isChecked());
  EXPECT_FALSE(d->StatisticaCheckBox->isChecked());
  EXPECT_EQ(d->NumberOrPercentRadioGroup->ItemIndex(), 1);
  EXPECT_EQ(d->StatisticaSeparateRadioGroup->ItemIndex(), 1);
  EXPECT_FALSE(d->SizeWindowGameCheckBox->isChecked());
  EXPECT_FALSE(d->SaveGameCheckBox->isChecked());
  EXPECT_FALSE(d->StBarCheckBox->isChecked());
  // The effects group is stored under the name Sound; the two voice groups have settings of their
  // own.
  EXPECT_EQ(d->EffectRadioGroup->ItemIndex(), 3);
  EXPECT_EQ(d->VoiceOldRadioGroup->ItemIndex(), 1);
  EXPECT_EQ(d->VoiceSexRadioGroup->ItemIndex(), 1);
  EXPECT_FALSE(d->CallNewGameCheckBox->isChecked());
  // This box is a request and not a setting: nothing in the store backs it, so it opens unchecked.
  EXPECT_FALSE(d->ClearStatCheckBox->isChecked());
  // The Enter test further down relies on Cancel having the focus at opening.
  EXPECT_EQ(d->focusWidget(), d->CancelButton);

  // Closing this way stores nothing, not even the page. Cancel and Esc differ: they do store
  // PropertiesPage.
  d->close();  // the close box
  EXPECT_EQ(d->result(), QDialog::Rejected);
  EXPECT_TRUE(store.writes.empty());
  EXPECT_EQ(applied, 0);
}

TEST_F(OptionsTest, DamagedValuesShowAsFirstRunValuesWithoutWriting) {
  // Each value lies outside its range: styles run from 0 to 5 and effects from 0 to 3. A bad speed
  // falls back to 30 and is not clamped to the end of the slider.
  Set({{"StyleGame", 9}, {"AnimationSpeed", 500}, {"PropertiesPage", -1}, {"Sound", 7}});
  auto d = Open();
  EXPECT_EQ(d->StyleGameRadioGroup->ItemIndex(), 5);
  EXPECT_EQ(d->AnimationSpeedTrackBar->value(), 30);
  EXPECT_EQ(d->Pages->currentIndex(), 0);
  EXPECT_EQ(d->EffectRadioGroup->ItemIndex(), 0);
  d->close();
  EXPECT_TRUE(store.writes.empty());
  // The repair is for display only. The damaged 9 stays in the file until OK writes what the
  // control shows.
  EXPECT_EQ(Value("StyleGame"), 9);
}

TEST_F(OptionsTest, OkWritesEveryControlInOrderThenAppliesOnce) {
  auto d = Open();
  // Page 2 differs from the page the dialog opened on, so the stored page must come from this
  // change.
  d->Pages->setCurrentIndex(OptionsDialog::SoundPage);
  // The style has to be picked before the sharper's controls below, because they are enabled only
  // for style 4 and click() does nothing on a disabled button.
  d->StyleGameRadioGroup->Item(4)->click();
  // Set directly and not by a click: style 4 has just disabled this group. OK is still expected to
  // store its value.
  d->LevelRadioGroup->SetItemIndex(2);
  d->LevelSharperRadioGroup->Item(1)->click();
  d->CheckingSharperCheckBox->click();  // off
  d->TrumpLeftOrRightRadioGroup->Item(1)->click();
  d->TrumpSuitOrOldRadioGroup->Item(0)->click();
  d->AnimationCheckBox->click();
  d->StatisticaCheckBox->click();
  d->NumberOrPercentRadioGroup->Item(1)->click();
  d->StatisticaSeparateRadioGroup->Item(1)->click();
  d->SizeWindowGameCheckBox->click();
  d->SaveGameCheckBox->click();
  d->StBarCheckBox->click();
  // Effects 2 enables the two voice groups, so this click must come before theirs.
  d->EffectRadioGroup->Item(2)->click();
  d->VoiceOldRadioGroup->Item(1)->click();
  d->VoiceSexRadioGroup->Item(1)->click();
  d->CallNewGameCheckBox->click();
  ASSERT_TRUE(store.writes.empty());

  d->OKButton->click();
  // The page comes first, then the controls in a fixed order. AnimationSpeed is missing because
  // the slider stores itself when it moves, and CardScale is present although it was not touched,
  // since OK also writes unchanged controls.
  const Writes expected = {
      {"PropertiesPage", 2},
      {"StyleGame", 4},
      {"Level", 2},
      {"LevelSharper", 1},
      {"CheckingSharper", 0},
      {"TrumpLeftOrRight", 1},
      {"TrumpSuitOrOld", 0},
      {"Animation", 0},
      {"Statistica", 0},
      {"NumberOrPercent", 1},
      {"StatisticaSeparate", 1},
      {"SizeWindowGame", 0},
      {"SaveGame", 0},
      {"StBar", 0},
      {"Sound", 2},
      {"VoiceOld", 1},
      {"VoiceSex", 1},
      {"CallNewGame", 0},
      {"CardScale", 0},
  };
  EXPECT_EQ(store.writes, expected);
  // The list above shows what the dialog asked for; reading back through `real` shows that it
  // reached the settings.
  for (const auto& [name, value] : expected) EXPECT_EQ(Value(name.c_str()), value) << name;
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(applied, 1);
}

TEST_F(OptionsTest, ClearStatisticsZeroesEveryCounterBetweenStatisticaAndNumberOrPercent) {
  // Gives each counter its own non-zero value, so one that was skipped or mixed up can be
  // recognised. The last is kind 5, result 2: 10 * 5 + 2 + 1 = 53, the number checked below.
  for (int k = 0; k < kKindCount; ++k)
    for (int c = 0; c < 3; ++c) real.Write(CounterName(k, c), 10 * k + c + 1);
  {
    auto d = Open();
    d->OKButton->click();  // the box unchecked: counters untouched
  }
  EXPECT_EQ(Value("StatNobodys_road"), 53);
  // The first OK recorded its own writes, which would upset the positions and the count checked
  // below.
  store.writes.clear();

  auto d = Open();
  d->ClearStatCheckBox->click();
  d->OKButton->click();
  for (int k = 0; k < kKindCount; ++k)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Value(CounterName(k, c)), 0) << CounterName(k, c);
  EXPECT_EQ(Value("StatNobodys_c"), 0);  // Czech draws are counted too
  const auto names = Names(store.writes);
  // Finds the first place of a name in the order of writing. The checks below then pin the block
  // of counters: it starts right after Statistica and ends right before NumberOrPercent.
  const auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n); };
  EXPECT_EQ(at("Statistica") + 1, at("StatMy"));
  EXPECT_EQ(at("StatNobodys_road") + 1, at("NumberOrPercent"));
  // The 19 writes of a plain OK plus 18 counters, six kinds with three each. The exact total also
  // rules out a counter written twice.
  EXPECT_EQ(names.size(), 19u + 18u);
}

TEST_F(OptionsTest, CancelAndEscStoreOnlyThePageAndDoNotApply) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Esc" : "Cancel");
    store.writes.clear();
    auto d = Open();
    d->StyleGameRadioGroup->Item(0)->click();
    d->ClearStatCheckBox->click();
    // Page 4. On the second pass the dialog already opens on it, as the first pass stored it, and
    // the page is still written again.
    d->Pages->setCurrentIndex(OptionsDialog::CommonPage);
    // Esc goes to a radio button and not to Cancel, so the key has to work from a control inside
    // the pages too.
    if (byKey)
      QTest::keyClick(d->StyleGameRadioGroup->Item(0), Qt::Key_Escape);
    else
      d->CancelButton->click();
    EXPECT_EQ(store.writes, (Writes{{"PropertiesPage", 4}}));
    EXPECT_EQ(d->result(), QDialog::Rejected);
    // Still the first-run style, although item 0 was picked before cancelling.
    EXPECT_EQ(Value("StyleGame"), 5);
    EXPECT_EQ(applied, 0);
  }
}

TEST_F(OptionsTest, EnterIsOkWhicheverControlHasTheFocus) {
  auto d = Open();
  d->StyleGameRadioGroup->Item(1)->click();
  // The Cancel button has the focus at opening: Enter still means OK.
  QTest::keyClick(d->CancelButton, Qt::Key_Return);
  // A focused push button in a Qt dialog normally takes Enter as its own click, which would have
  // ended this one as Rejected.
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(Value("StyleGame"), 1);
  EXPECT_EQ(applied, 1);
}

TEST_F(OptionsTest, TheSliderStoresEveryPositionAtOnceEvenWhenCancelled) {
  auto d = Open();
  d->AnimationSpeedTrackBar->setValue(55);
  EXPECT_EQ(Value("AnimationSpeed"), 55);
  // One key step moves the slider by 1, from 55 to 56, and is stored like a move made by setValue.
  QTest::keyClick(d->AnimationSpeedTrackBar, Qt::Key_Right);
  EXPECT_EQ(Value("AnimationSpeed"), 56);
  d->CancelButton->click();
  EXPECT_EQ(Value("AnimationSpeed"), 56);
  // One write for each move and then the page from Cancel. Nothing puts the old speed back.
  EXPECT_EQ(Names(store.writes),
            (std::vector<std::string>{"AnimationSpeed", "AnimationSpeed", "PropertiesPage"}));
}

TEST_F(OptionsTest, AKeyRemovedWhileOpenIsNotRecreatedHalfFull) {
  auto d = Open();
  const fs::path file = real.Location().toStdString();
  // Takes the file away behind the open dialog. Storing single values now would create a file
  // holding only some of the settings.
  fs::remove(file);
  d->AnimationSpeedTrackBar->setValue(40);
  d->ClearStatCheckBox->click();
  d->OKButton->click();
  EXPECT_FALSE(fs::exists(file));
  // The recorder notes a call before forwarding it, so this shows that neither the slider, the
  // clear box nor OK tried to write.
  EXPECT_TRUE(store.writes.empty());
  EXPECT_EQ(applied, 1);  // the game reloads what it can
}

// `style` and `effects` are the stored values. The flags are the expected enabled states: `level`
// for one group, `sharper` for the check box and the group of the sharper, `voice` for both voice
// groups.
struct EnablingCase {
  int style, effects;
  bool level, sharper, voice;
};

// Takes Open from OptionsTest and the case from the parameter.
class OptionsEnabling : public OptionsTest, public ::testing::WithParamInterface<EnablingCase> {};

TEST_P(OptionsEnabling, LevelOnlyForTheProfessionalSharperControlsOnlyForTheSharper) {
  const EnablingCase& c = GetParam();
  // The rules hold both when the dialog opens on the values and when the player picks them.
  Set({{"StyleGame", c.style}, {"Sound", c.effects}});
  // `opened` is left as it came up, while `picked` reaches the same values by clicks. Neither is
  // confirmed, so the stored values stay as set above.
  auto opened = Open();
  auto picked = Open();
  // Moves to another item first, so that returning to the wanted one is a real change. Style 2
  // goes 5 then 2; style 5 goes 0 then 5, since clicking the item already selected would change
  // nothing.
  picked->StyleGameRadioGroup->Item(c.style == 5 ? 0 : 5)->click();
  picked->EffectRadioGroup->Item(c.effects == 3 ? 0 : 3)->click();
  picked->StyleGameRadioGroup->Item(c.style)->click();
  picked->EffectRadioGroup->Item(c.effects)->click();
  for (OptionsDialog* d : {opened.get(), picked.get()}) {
    EXPECT_EQ(d->LevelRadioGroup->isEnabled(), c.level);
    EXPECT_EQ(d->CheckingSharperCheckBox->isEnabled(), c.sharper);
    EXPECT_EQ(d->LevelSharperRadioGroup->isEnabled(), c.sharper);
    EXPECT_EQ(d->VoiceOldRadioGroup->isEnabled(), c.voice);
    EXPECT_EQ(d->VoiceSexRadioGroup->isEnabled(), c.voice);
  }
}

// Each style appears once and each effects value at least once. The level needs style 5, the
// sharper's controls style 4, and the voices effects 2 or 3, whatever the style.
INSTANTIATE_TEST_SUITE_P(StylesAndEffects, OptionsEnabling,
                         ::testing::Values(EnablingCase{0, 0, false, false, false},
                                           EnablingCase{1, 1, false, false, false},
                                           EnablingCase{2, 2, false, false, true},
                                           EnablingCase{3, 3, false, false, true},
                                           EnablingCase{4, 1, false, true, false},
                                           EnablingCase{5, 2, true, false, true}));

TEST_F(OptionsTest, ResetShowsTheDefaultsAndCancelStoresOnlyPageAndSpeed) {
  Set({{"StyleGame", 4},
       {"AnimationSpeed", 70},
       {"Sound", 3},
       {"StBar", 0},
       {"CardScale", 1},
       {"PropertiesPage", 1}});
  auto d = Open();
  d->ClearStatCheckBox->click();
  d->DefaultsButton->click();
  EXPECT_EQ(d->StyleGameRadioGroup->ItemIndex(), 5);
  EXPECT_EQ(d->AnimationSpeedTrackBar->value(), 30);
  EXPECT_EQ(d->EffectRadioGroup->ItemIndex(), 0);
  EXPECT_TRUE(d->StBarCheckBox->isChecked());
  EXPECT_FALSE(d->CardScaleCheckBox->isChecked());
  // The enabled states follow the reset values: style 5 opens the level and closes the sharper's
  // group, and effects 0 closes the voices.
  EXPECT_TRUE(d->LevelRadioGroup->isEnabled());
  EXPECT_FALSE(d->LevelSharperRadioGroup->isEnabled());
  EXPECT_FALSE(d->VoiceOldRadioGroup->isEnabled());
  EXPECT_EQ(d->Pages->currentIndex(), 1);  // the page and the clear box stay
  EXPECT_TRUE(d->ClearStatCheckBox->isChecked());

  d->CancelButton->click();
  // Reset moves the slider from 70 to 30, and the slider stores at once, so this write survives
  // Cancel. The other defaults were only shown, and the store keeps style 4 and CardScale 1.
  EXPECT_EQ(store.writes, (Writes{{"AnimationSpeed", 30}, {"PropertiesPage", 1}}));
  EXPECT_EQ(Value("StyleGame"), 4);
  EXPECT_EQ(Value("CardScale"), 1);
}

// A button, not a state: what the player changes after it is what OK writes.
TEST_F(OptionsTest, ResetThenAnotherStyleThenOkStoresTheDefaultsWithThatStyle) {
  Set({{"StyleGame", 2},
       {"Level", 0},
       {"AnimationSpeed", 80},
       {"Sound", 1},
       {"SaveGame", 0},
       {"CardScale", 1}});
  auto d = Open();
  d->DefaultsButton->click();
  d->StyleGameRadioGroup->Item(0)->click();
  // Seeded as 0 and checked by the reset, so this click turns it off again and OK stores 0.
  d->SaveGameCheckBox->click();
  d->AnimationSpeedTrackBar->setValue(12);
  d->OKButton->click();
  // Mostly the defaults, with the three changes made after the reset: style 0, speed 12 and
  // SaveGame 0. Level is stored as 1 although style 0 disables its group.
  const std::pair<const char*, int32_t> stored[] = {{"StyleGame", 0},
                                                    {"Level", 1},
                                                    {"LevelSharper", 0},
                                                    {"CheckingSharper", 1},
                                                    {"TrumpLeftOrRight", 0},
                                                    {"TrumpSuitOrOld", 1},
                                                    {"AnimationSpeed", 12},
                                                    {"Animation", 1},
                                                    {"Statistica", 1},
                                                    {"NumberOrPercent", 0},
                                                    {"StatisticaSeparate", 0},
                                                    {"SizeWindowGame", 1},
                                                    {"StBar", 1},
                                                    {"SaveGame", 0},
                                                    {"Sound", 0},
                                                    {"VoiceOld", 0},
                                                    {"VoiceSex", 0},
                                                    {"CallNewGame", 1},
                                                    {"CardScale", 0}};
  for (const auto& [name, value] : stored) EXPECT_EQ(Value(name), value) << name;
  EXPECT_EQ(applied, 1);
}

TEST_F(OptionsTest, ResetIsAPushButtonBesideOkAndCancel) {
  auto d = Open(1);
  EXPECT_EQ(d->DefaultsButton->text(), QStringLiteral("Reset all to defaults"));
  EXPECT_FALSE(d->DefaultsButton->isCheckable());
  // The positions are meaningful because Open has already shown the dialog.
  EXPECT_LE(d->DefaultsButton->geometry().right(), d->OKButton->x());
  EXPECT_EQ(d->DefaultsButton->y(), d->OKButton->y());
  d->DefaultsButton->click();
  d->DefaultsButton->click();  // twice is once: nothing toggles back
  EXPECT_EQ(d->StyleGameRadioGroup->ItemIndex(), 5);
}

TEST_F(OptionsTest, RunsModallyAndRemembersThePageForTheNextOpening) {
  {
    OptionsDialog d(store, 0, apply);
    // Armed before exec(), which blocks until the dialog ends. The timer fires inside its event
    // loop and the click on OK lets exec() return.
    QTimer::singleShot(0, &d, [&] {
      d.Pages->setCurrentIndex(OptionsDialog::CardsPage);
      d.OKButton->click();
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
  }
  EXPECT_EQ(applied, 1);
  // Never shown: the page is restored by the constructor.
  OptionsDialog again(store, 0, apply);
  EXPECT_EQ(again.Pages->currentIndex(), OptionsDialog::CardsPage);
}

TEST_F(OptionsTest, CaptionsFollowTheLanguageOkTooInItsOwnLetters) {
  auto ru = Open(0);
  auto en = Open(1);
  EXPECT_EQ(ru->windowTitle(), QStringLiteral("Параметры"));
  EXPECT_EQ(en->windowTitle(), QStringLiteral("Options"));
  // Written as escapes because these are the Cyrillic letters, which look the same as the Latin OK
  // on the next line but do not compare equal to it.
  EXPECT_EQ(ru->OKButton->text(), QStringLiteral("\u041E\u041A"));
  EXPECT_EQ(en->OKButton->text(), QStringLiteral("OK"));
  EXPECT_EQ(ru->Pages->tabText(0), QStringLiteral("Игра"));
  EXPECT_EQ(ru->Pages->tabText(1), QStringLiteral("Карты"));
  EXPECT_EQ(ru->Pages->tabText(4), QStringLiteral("Общие"));
  const QStringList enTabs = {"Game", "Cards", "Sound", "Statistics", "General"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(en->Pages->tabText(i), enTabs[i]);
  EXPECT_EQ(en->CancelButton->text(), QStringLiteral("Cancel"));
  EXPECT_EQ(en->StyleGameRadioGroup->title(), QStringLiteral("Computer's style"));
  EXPECT_EQ(en->StyleGameRadioGroup->Item(3)->text(), QStringLiteral("Aggressor"));
  EXPECT_EQ(ru->StyleGameRadioGroup->Item(4)->text(), QStringLiteral("катала"));
  EXPECT_EQ(en->FastLabel->text(), QStringLiteral("Fast"));
  // The second line of the check box's sentence is a separate label. The accessible name checked
  // in the Tab test joins both parts.
  EXPECT_EQ(en->CallNewGameLabel->text(), QStringLiteral("deal the cards anew"));
  EXPECT_EQ(ru->StatisticaSeparateRadioGroup->Item(1)->text(),
            QStringLiteral("раздельная - для каждого вида игры своя статистика"));
  EXPECT_EQ(en->size(), QSize(402, 232));
}

// What a screen reader meets on Tab: each radio group entered on its selected item, forwards
// and backwards, the arrows still choosing; the two-line check box named by its whole sentence.
TEST_F(OptionsTest, TabEntersEachRadioGroupOnItsSelectedItemAndNamesAreWhole) {
  // The level group can take the focus only while it is enabled, which needs the Professional
  // style.
  Set({{"StyleGame", Professional}, {"Level", 2}});
  for (int language : {0, 1}) {
    auto d = Open(language);
    // Without an active window QApplication::focusWidget() can be null, and the helper below sends
    // its keys there. processEvents lets the activation arrive before the first key.
    d->activateWindow();
    d->Pages->setCurrentIndex(OptionsDialog::GamePage);
    d->Pages->tabBar()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Presses Tab or Shift+Tab on whatever has the focus and returns the widget that has it
    // afterwards.
    auto tab = [&](bool forward) {
      QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
      return QApplication::focusWidget();
    };
    EXPECT_EQ(tab(true), d->StyleGameRadioGroup->Item(Professional)) << language;
    EXPECT_EQ(tab(true), d->LevelRadioGroup->Item(2)) << language;
    EXPECT_EQ(tab(false), d->StyleGameRadioGroup->Item(Professional)) << language;
    // An arrow key both selects and moves the focus, so going back in with Tab must land on the
    // new item and not on the one stored.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(d->StyleGameRadioGroup->ItemIndex(), Professional - 1) << language;
    EXPECT_EQ(QApplication::focusWidget(), d->StyleGameRadioGroup->Item(Professional - 1));
    EXPECT_EQ(tab(false), d->Pages->tabBar()) << language;
    EXPECT_EQ(tab(true), d->StyleGameRadioGroup->Item(Professional - 1)) << language;
  }
  auto ru = Open(0);
  auto en = Open(1);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(en->CallNewGameCheckBox)->text(QAccessible::Name),
            QStringLiteral("When switching to another kind of game, deal the cards anew"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ru->CallNewGameCheckBox)->text(QAccessible::Name),
            QStringLiteral("При переключении на другой вид игры, раздавать карты заново"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(en->OKButton)->text(QAccessible::Name),
            QStringLiteral("OK"));
}

// --- The picker

class PickerTest : public DialogTest {
 protected:
  // `pickingBack` is 1 for card backs and 0 for table backgrounds. As in the options tests, the
  // dialog is shown without blocking.
  std::unique_ptr<AppearanceDialog> Open(int pickingBack, int language = 0) {
    auto d = std::make_unique<AppearanceDialog>(store, language, pickingBack, Art(), apply);
    d->show();
    return d;
  }
};

// The colour of the frame ring around picture k, as painted.
QColor FrameColour(AppearanceDialog& d, int k) {
  // Looks at painted pixels and not at the dialog's state. Widget coordinates are used as image
  // coordinates, which holds at a device pixel ratio of 1.
  const QImage im = d.grab().toImage();
  const QRect r = AppearanceDialog::PictureRect(k);
  // The outer ring's top-left corner lies three pixels up and left of the picture.
  return im.pixelColor(r.left() - 3, r.top() - 3);
}

TEST_F(PickerTest, OpensWithThePicturesInPlaceAndTheBlueFrameAroundTheOneInUse) {
  // A back is kept twice: Suit as its index among the card pictures, which is 36 plus the number,
  // and Suit1 as the plain number. Back 9 is therefore 45 and 9.
  Set({{"Suit", 36 + 9}, {"Suit1", 9}, {"ColorTable", 3}});
  for (int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    auto d = Open(mode);
    const int inUse = mode ? 9 : 3;
    EXPECT_EQ(d->Selected(), inUse);
    for (int k = 0; k < AppearanceDialog::kPictures; ++k) {
      EXPECT_EQ(d->Image[k]->geometry(), AppearanceDialog::PictureRect(k));
      EXPECT_EQ(d->Image[k]->Image(), mode ? Art().Card(36 + k) : Art().Background(k));
      EXPECT_EQ(FrameColour(*d, k), k == inUse ? QColor(Qt::blue) : QColor(Qt::white)) << k;
    }
    d->close();
  }
  // The pictures stand seven to a row, 56 pixels apart. Number 7 starts the second row at x = 8,
  // and number 13 ends it at 8 + 6 * 56 = 344.
  EXPECT_EQ(AppearanceDialog::PictureRect(7), QRect(8, 99, 49, 81));
  EXPECT_EQ(AppearanceDialog::PictureRect(13), QRect(344, 99, 49, 81));
  EXPECT_TRUE(store.writes.empty());
}

TEST_F(PickerTest, TheFrameIsTwoRingsOffsetByOnePixel) {
  auto d = Open(1);
  // The first run uses back 0, so the blue frame is around picture 0 without any click.
  const QImage im = d->grab().toImage();
  const QColor blue(Qt::blue);
  // Picture 0: rings at x 5..58 and 6..59, y 5..90 and 6..91.
  for (const QPoint& p : {QPoint(5, 5), QPoint(6, 6), QPoint(58, 5), QPoint(59, 6), QPoint(5, 90),
                          QPoint(6, 91), QPoint(59, 91), QPoint(30, 91)})
    EXPECT_EQ(im.pixelColor(p), blue) << p.x() << "," << p.y();
  // One pixel beyond the rings to the left, right and below, and (7,7), the gap between the inner
  // ring and the picture that starts at 8.
  for (const QPoint& p : {QPoint(4, 5), QPoint(60, 6), QPoint(7, 7), QPoint(5, 92)})
    EXPECT_NE(im.pixelColor(p), blue) << p.x() << "," << p.y();
}

TEST_F(PickerTest, APressAppliesAtOnceAndCancelPutsTheOldBackBack) {
  auto d = Open(1);
  QTest::mouseClick(d->Image[5], Qt::LeftButton);
  // Back 5 stored in both forms, 36 + 5 = 41 and 5, while the dialog is still open.
  EXPECT_EQ(Value("Suit"), 41);
  EXPECT_EQ(Value("Suit1"), 5);
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(d->Selected(), 5);
  EXPECT_EQ(FrameColour(*d, 5), QColor(Qt::blue));
  EXPECT_EQ(FrameColour(*d, 0), QColor(Qt::white));
  QTest::mouseClick(d->Image[12], Qt::RightButton);  // any button chooses
  EXPECT_EQ(Value("Suit1"), 12);
  EXPECT_TRUE(d->isVisible());

  d->CancelButton->click();
  // Back to the choice at opening, number 0, and not to the press before the last one, which was
  // 5.
  EXPECT_EQ(Value("Suit"), 36);
  EXPECT_EQ(Value("Suit1"), 0);
  EXPECT_EQ(d->result(), QDialog::Rejected);
  // Two presses and the restoring by Cancel, each applied once.
  EXPECT_EQ(applied, 3);
}

TEST_F(PickerTest, EscRestoresTheBackgroundInUse) {
  Set({{"ColorTable", 6}});
  auto d = Open(0);
  QTest::mouseClick(d->Image[2], Qt::LeftButton);
  EXPECT_EQ(Value("ColorTable"), 2);
  // Sent to the OK button, to show that Esc cancels even with the key arriving there.
  QTest::keyClick(d->OKButton, Qt::Key_Escape);
  EXPECT_EQ(Value("ColorTable"), 6);
  EXPECT_FALSE(d->isVisible());
  // Once for the press and once for putting background 6 back.
  EXPECT_EQ(applied, 2);
}

TEST_F(PickerTest, DoubleClickStoresClosesAndApplies) {
  AppearanceDialog d(store, 0, 0, Art(), apply);
  // The dialog runs modally here, so the double click has to be queued before exec() blocks.
  QTimer::singleShot(0, &d, [&] { QTest::mouseDClick(d.Image[9], Qt::LeftButton); });
  EXPECT_EQ(d.exec(), QDialog::Accepted);
  EXPECT_EQ(Value("ColorTable"), 9);
  // A lower bound only, because a double click also brings ordinary presses, and a press applies
  // the choice by itself.
  EXPECT_GE(applied, 1);
  EXPECT_EQ(store.writes.back(), (std::pair<std::string, int32_t>{"ColorTable", 9}));
}

TEST_F(PickerTest, OkAndTheCloseBoxKeepTheLastChoice) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "OK");
    auto d = Open(1);
    for (int k : {3, 11, 7}) QTest::mouseClick(d->Image[k], Qt::LeftButton);
    // The presses have already stored and applied the choice. From here the test shows that
    // closing adds neither a write nor a call.
    const int appliedBefore = applied;
    store.writes.clear();
    if (closeBox)
      d->close();
    else
      d->OKButton->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(applied, appliedBefore);
    // The last of the three presses wins: 36 + 7 = 43.
    EXPECT_EQ(Value("Suit"), 43);
    EXPECT_EQ(Value("Suit1"), 7);
    // Puts back 0 in use again, so the close box pass starts from the same state as the OK pass.
    Set({{"Suit", 36}, {"Suit1", 0}});
  }
}

TEST_F(PickerTest, ThePlayersClipboardIsLeftAlone) {
  QClipboard* clip = QApplication::clipboard();
  clip->setText(QStringLiteral("the player's own text"));
  for (int mode : {1, 0}) {
    auto d = Open(mode);
    QTest::mouseClick(d->Image[4], Qt::LeftButton);
    d->OKButton->click();
  }
  // Both modes have run by now, each with a choice and an OK. The text must be unchanged, and no
  // picture may have been added beside it.
  EXPECT_EQ(clip->text(), QStringLiteral("the player's own text"));
  EXPECT_FALSE(clip->mimeData()->hasImage());
}

TEST_F(PickerTest, CaptionsByModeAndLanguage) {
  struct Case {
    int mode, language;
    const char *title, *cancel;
  };
  for (const Case& c :
       {Case{1, 0, "Рубашка", "Отмена"}, Case{0, 0, "Фон карточного стола", "Отмена"},
        Case{1, 1, "Card back", "Cancel"}, Case{0, 1, "Table background", "Cancel"}}) {
    AppearanceDialog d(store, c.language, c.mode, Art(), apply);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(d.CancelButton->text(), QString::fromUtf8(c.cancel));
    // Here OK has Latin letters in both languages, unlike the button of the options dialog.
    EXPECT_EQ(d.OKButton->text(), QStringLiteral("OK"));
    EXPECT_EQ(d.size(), QSize(402, 232));
  }
}

// --- About

struct AboutTexts {
  // The texts are UTF-8 and are compared through fromUtf8. `mail` and `web` are the captions of
  // the two links, not their targets.
  int language;
  const char *caption, *title, *version, *mail, *web, *notice;
};

class AboutTest : public ::testing::TestWithParam<AboutTexts> {};

TEST_P(AboutTest, TextsAndTheLinkOfTheLanguage) {
  const AboutTexts& t = GetParam();
  // The dialog hands its links to this callback, so the test collects them and no browser or mail
  // program is started.
  std::vector<QUrl> opened;
  AboutDialog d(t.language, Art().GamePicture(), [&](const QUrl& u) { opened.push_back(u); });
  d.show();
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8(t.caption));
  EXPECT_EQ(d.TitleLabel->text(), QString::fromUtf8(t.title));
  EXPECT_EQ(d.VersionLabel->text(), QString::fromUtf8(t.version));
  EXPECT_EQ(d.EmailLabel->text(), QString::fromUtf8(t.mail));
  EXPECT_EQ(d.InternetLabel->text(), QString::fromUtf8(t.web));
  EXPECT_EQ(d.NoticeLabel->text(), QString::fromUtf8(t.notice));
  // The only label checked merely for not being empty; the table holds no text for it.
  EXPECT_FALSE(d.MakerLabel->text().isEmpty());
  EXPECT_EQ(d.size(), QSize(343, 192));

  QTest::mouseClick(d.EmailLabel, Qt::LeftButton);
  QTest::mouseClick(d.InternetLabel, Qt::LeftButton);
  // An ASSERT because the lines below index both entries.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], AboutDialog::MailLink());
  EXPECT_EQ(opened[0].scheme(), QStringLiteral("mailto"));
  EXPECT_EQ(opened[1], AboutDialog::WebPage(t.language));
  EXPECT_TRUE(opened[1].scheme().startsWith(QStringLiteral("http")));
  EXPECT_NE(AboutDialog::WebPage(0), AboutDialog::WebPage(1));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AboutTest,
    ::testing::Values(AboutTexts{0, "О программе", "Карточная игра в тарвика",
                                 "Версия 2.5, 25 мая 2002 г.", "Написать письмо",
                                 "Страница в интернете",
                                 "Программа не является коммерческим продуктом."},
                      AboutTexts{1, "About Tarvik", "The card game Tarvik",
                                 "Version 2.5, 25 May 2002", "Write an e-mail", "Web page",
                                 "This program is not a commercial product."}));

// Reads the palette role a QLabel draws its text with, so no painting is needed to see the colour.
QColor TextColour(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

// Sends the event straight to the widget, so the real pointer stays where it is and the colour has
// changed by the time the call returns. No button is held, and no enter or leave event is sent.
void MoveOver(QWidget* w, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

TEST(AboutHover, ALinkTurnsBlueUnderTheMouseAndNavyAgainOverTheFreeArea) {
  AboutDialog d(0, Art().GamePicture(), [](const QUrl&) {});
  d.show();
  EXPECT_EQ(TextColour(d.EmailLabel), AboutDialog::LinkColor());
  MoveOver(d.EmailLabel, {5, 5});
  EXPECT_EQ(TextColour(d.EmailLabel), AboutDialog::HoverColor());
  EXPECT_EQ(TextColour(d.InternetLabel), AboutDialog::LinkColor());
  MoveOver(d.TitleLabel, {5, 5});  // another control changes nothing
  // The colour does not go back when the pointer merely leaves the link; it takes a move over the
  // free area of the dialog.
  EXPECT_EQ(TextColour(d.EmailLabel), AboutDialog::HoverColor());
  MoveOver(d.InternetLabel, {5, 5});
  EXPECT_EQ(TextColour(d.InternetLabel), AboutDialog::HoverColor());
  MoveOver(&d, {200, 80});  // free area
  EXPECT_EQ(TextColour(d.EmailLabel), AboutDialog::LinkColor());
  EXPECT_EQ(TextColour(d.InternetLabel), AboutDialog::LinkColor());
}

TEST(AboutPicture, GrowsOnEveryActivationAndKeepsItsWidthTheSecondTime) {
  AboutDialog d(1, Art().GamePicture(), [](const QUrl&) {});
  // Before the first activation the picture is empty and sits at about the middle of its final
  // place: 25 + 44 / 2 = 47 across, and one pixel above 12 + 48 / 2 down.
  EXPECT_EQ(d.Image1->geometry(), QRect(47, 35, 0, 0));
  d.show();
  d.activateWindow();  // becoming active starts the growth
  // The window system may report the activation later, so the test waits for the growth to start
  // before it waits for the end.
  ASSERT_TRUE(QTest::qWaitFor([&] { return d.Growing(); }, 3000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !d.Growing(); }, 3000));
  EXPECT_EQ(d.Image1->geometry(), QRect(25, 12, 44, 48));

  // Called directly, as the window is already active. This time the width and the place stay at
  // their final values and only the height grows again.
  d.FormActivate();
  // Starts above any height the picture reaches, then keeps the smallest height seen while
  // waiting. A value below 48 proves that the picture really shrank and grew again.
  int lowest = 1000;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        lowest = std::min(lowest, d.Image1->height());
        EXPECT_EQ(d.Image1->width(), 44);
        EXPECT_EQ(d.Image1->pos(), QPoint(25, 12));
        return !d.Growing();
      },
      3000));
  EXPECT_LT(lowest, 48);
  EXPECT_EQ(d.Image1->geometry(), QRect(25, 12, 44, 48));
}

TEST(AboutKeys, EscAndOkClose) {
  AboutDialog d(0, Art().GamePicture(), [](const QUrl&) {});
  d.show();
  QTest::keyClick(d.OkButton, Qt::Key_Escape);
  EXPECT_FALSE(d.isVisible());
  // The dialog lives on the stack and closing only hides it, so the same object can be shown again
  // for the second way out.
  d.show();
  d.OkButton->click();
  EXPECT_FALSE(d.isVisible());
}

// --- Opened from the main window

class FromMainWindow : public DialogTest {
 protected:
  // The base has to run first, as it replaces the settings file. The two values must be in that
  // file before the window is constructed.
  void SetUp() override {
    DialogTest::SetUp();
    Set({{"Animation", 0}, {"AnimationSpeed", 10}});
    form = std::make_unique<MainWindow>();
  }
  void TearDown() override { form.reset(); }

  // Runs a menu command; `inDialog` acts on the modal dialog it opened, if any.
  // Answers whether a dialog opened.
  template <class D>
  bool Run(void (MainWindow::*command)(), const std::function<void(D&)>& inDialog) {
    // Set by the timer through a reference, so the timer has to fire before this function returns.
    bool opened = false;
    // Queued before the command because a modal dialog blocks until it closes. The timer then
    // fires inside the dialog's event loop and can work its controls.
    QTimer::singleShot(0, form.get(), [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* d = qobject_cast<D*>(modal)) {
        opened = true;
        // Taken before `inDialog` acts, so it shows the state the command left when it opened the
        // dialog.
        keysArmedInside = form->State().KeysArmed;
        inDialog(*d);
      }
      if (modal && modal->isVisible()) modal->close();  // never leave the test waiting
    });
    (form.get()->*command)();
    // If no dialog opened, the timer is still waiting. Running it here keeps it from firing later,
    // when the variables it refers to are gone.
    QApplication::processEvents();
    return opened;
  }

  std::unique_ptr<MainWindow> form;
  // Stays -1 until a dialog opens and is not reset between runs, so read it only after Run has
  // answered true.
  int keysArmedInside = -1;
};

TEST_F(FromMainWindow, EachCommandOpensItsDialogWithKeyboardPlayStopped) {
  // A reference to the engine's own state, so changes made from within a dialog can be read
  // through it at once.
  GameState& s = testing::OpenGame::StateOf(form->Engine());
  s.KeysArmed = 1;
  EXPECT_TRUE(Run<AppearanceDialog>(&MainWindow::MSuitClick, [&](AppearanceDialog& d) {
    EXPECT_EQ(d.PickingBack(), 1);
    QTest::mouseClick(d.Image[5], Qt::LeftButton);
    EXPECT_EQ(s.BackIndex, 41);  // on the table at once
    EXPECT_EQ(s.LyingBackIndex, 5);
  }));
  EXPECT_EQ(keysArmedInside, 0);
  EXPECT_EQ(s.KeysArmed, 0);  // until the pointer moves over the table

  // Armed again before each command. Otherwise the 0 left by the one before would satisfy the
  // checks even if this command did nothing.
  s.KeysArmed = 1;
  EXPECT_TRUE(Run<AppearanceDialog>(&MainWindow::MColorTableClick, [&](AppearanceDialog& d) {
    EXPECT_EQ(d.PickingBack(), 0);
    QTest::mouseClick(d.Image[9], Qt::LeftButton);
    EXPECT_EQ(s.ColorTable, 9);
    d.CancelButton->click();
    // Cancel takes the table back to background 0 while the dialog's command is still running.
    EXPECT_EQ(s.ColorTable, 0);
  }));
  EXPECT_EQ(keysArmedInside, 0);

  s.KeysArmed = 1;
  EXPECT_TRUE(Run<OptionsDialog>(&MainWindow::MPropertiesClick, [&](OptionsDialog& d) {
    d.StyleGameRadioGroup->Item(1)->click();
    d.OKButton->click();
  }));
  EXPECT_EQ(keysArmedInside, 0);
  // OK in a dialog opened by the window reaches the running game, not only the settings file.
  EXPECT_EQ(s.StyleGame, 1);

  s.KeysArmed = 1;
  EXPECT_TRUE(Run<AboutDialog>(&MainWindow::MAboutClick, [&](AboutDialog&) {}));
  EXPECT_EQ(keysArmedInside, 0);
}

TEST_F(FromMainWindow, DuringTheCheckGameOnlyTheAboutDialogOpens) {
  GameState& s = testing::OpenGame::StateOf(form->Engine());
  s.CheckMode = 1;
  s.KeysArmed = 1;
  // With QDialog as the type, Run counts any dialog, so a false answer means that none opened,
  // whatever its class.
  const std::function<void(QDialog&)> nothing = [](QDialog&) {};
  EXPECT_FALSE(Run<QDialog>(&MainWindow::MSuitClick, nothing));
  EXPECT_FALSE(Run<QDialog>(&MainWindow::MColorTableClick, nothing));
  EXPECT_FALSE(Run<QDialog>(&MainWindow::MPropertiesClick, nothing));
  // The refused commands leave keyboard play armed; only a command that opens its dialog stops it.
  EXPECT_EQ(s.KeysArmed, 1);
  EXPECT_TRUE(Run<QDialog>(&MainWindow::MAboutClick, nothing));
  EXPECT_EQ(s.KeysArmed, 0);
}

// --- Pictures of every dialog for a reviewer: TARVIK_DIALOG_SHOTS=folder.

TEST_F(DialogTest, Screenshots) {
  const char* dir = std::getenv("TARVIK_DIALOG_SHOTS");
  // Without the variable the test is reported as skipped, so an ordinary run writes no pictures.
  if (!dir) GTEST_SKIP() << "set TARVIK_DIALOG_SHOTS to a folder to write the pictures";
  QDir().mkpath(QString::fromUtf8(dir));
  auto save = [&](QWidget& w, const QString& name) {
    EXPECT_TRUE(w.grab().save(QString::fromUtf8(dir) + "/" + name + ".png"));
  };
  // Effects 2 and style 4 enable the voice groups and the sharper's controls, so the pictures show
  // them in use.
  Set({{"Sound", 2}, {"StyleGame", 4}});
  for (int lang : {0, 1}) {
    const QString suffix = lang ? "_en" : "_ru";
    OptionsDialog p(store, lang, apply);
    p.show();
    // One dialog serves all five pages. It is neither confirmed nor cancelled, so the page it was
    // left on is not stored.
    for (int page = 0; page < 5; ++page) {
      p.Pages->setCurrentIndex(page);
      save(p, QStringLiteral("options%1").arg(page) + suffix);
    }
    for (int mode : {1, 0}) {
      AppearanceDialog c(store, lang, mode, Art(), apply);
      c.show();
      save(c, (mode ? "backs" : "backgrounds") + suffix);
    }
    AboutDialog a(lang, Art().GamePicture(), [](const QUrl&) {});
    a.show();
    // Starts the growth without relying on the window becoming active; the wait below makes sure
    // the picture is saved at its full size.
    a.FormActivate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !a.Growing(); }, 3000));
    // Puts the mail link in its hover colour, so the saved picture shows both link colours.
    MoveOver(a.EmailLabel, {5, 5});
    save(a, "about" + suffix);
  }
}

}  // namespace
}  // namespace tarvik::ui
