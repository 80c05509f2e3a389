/*
 * Checks how settings and result counters travel between a store of named numbers and the working
 * copy in GameState. The tests put numbers into the store, load, write, count a result or clear,
 * and then compare the store, the working copy and the number of writes. That number tells a plain
 * read from one that mended a bad value. Writing a setting or a counter changes the store alone,
 * so the working copy shows it only after another load, and a counter is raised from the figure
 * last loaded.
 */
#include <gtest/gtest.h>

#include <climits>
#include <type_traits>
#include <utility>

#include "Fixture.h"
#include "store/Settings.h"

namespace tarvik::testing {
namespace {

// A game whose store went through the first run.
struct StoredGame : TestGame {
  // The first run fills the store with valid values; its writes are then forgotten, so a test
  // counts only its own.
  StoredGame() {
    game.CreateSettingsKey();
    store.writes = 0;
  }
  // Looks up with find, since operator[] would add the missing name. INT32_MIN stands for a value
  // that is not there.
  int32_t Value(const char* name) const {
    auto it = store.values.find(name);
    return it == store.values.end() ? INT32_MIN : it->second;
  }
};

// A working-copy field read and written as the number the store holds.
struct Field {
  int32_t (*get)(const GameState&);
  void (*set)(GameState&, int32_t);
};
// The member is a template argument, so the lambdas capture nothing and turn into the plain
// function pointers of Field. The cast to T lets enums such as VidGame go through an int32_t.
template <auto Member>
constexpr Field Of() {
  using T = std::remove_reference_t<decltype(std::declval<GameState&>().*Member)>;
  return {[](const GameState& s) { return static_cast<int32_t>(s.*Member); },
          [](GameState& s, int32_t v) { s.*Member = static_cast<T>(v); }};
}

TEST(Settings, FirstRunWritesEveryValueOnceAndASecondStartRewritesNothing) {
  // Not a StoredGame, which would have gone through the first run already.
  TestGame t;
  t.game.CreateSettingsKey();
  EXPECT_TRUE(t.store.exists);
  // 32 settings and 18 counters, three results for each of six kinds.
  EXPECT_EQ(t.store.values.size(), 32u + 18u);
  const std::pair<const char*, int32_t> firstRun[] = {
      {"StyleGame", 5},       {"Level", 1},     {"CheckingSharper", 1}, {"TrumpSuitOrOld", 1},
      {"AnimationSpeed", 30}, {"Animation", 1}, {"Statistica", 1},      {"SizeWindowGame", 1},
      {"Height", 437},        {"Width", 600},   {"SaveGame", 1},        {"StBar", 1},
      {"Suit", 36},           {"Suit1", 0},     {"PanelColor", 0},      {"CallNewGame", 1},
      {"Language", 0},        {"Sound", 0},     {"StatMy", 0},          {"StatNobodys_c", 0},
      {"StatComp_road", 0},   {"CardScale", 0}, {"StatisticsWidth", 0}, {"StatisticsHeight", 0},
  };
  for (const auto& [name, value] : firstRun) {
    // Needed before the next line: operator[] would add a missing name as 0, and the values
    // expected to be 0 would pass.
    ASSERT_TRUE(t.store.values.count(name)) << name;
    EXPECT_EQ(t.store.values[name], value) << name;
  }
  for (const SettingInfo& s : kSettings) EXPECT_EQ(t.store.values[s.Name], s.FirstRun) << s.Name;

  t.store.values["StyleGame"] = 2;
  const int writes = t.store.writes;
  t.game.CreateSettingsKey();
  EXPECT_EQ(t.store.writes, writes);
  EXPECT_EQ(t.store.values["StyleGame"], 2);
}

TEST(Settings, LoadReadsEveryValueIntoItsWorkingCopy) {
  StoredGame t;
  struct Case {
    const char* name;
    int32_t value;
    Field field;
  };
  const Case cases[] = {
      {"Suit", 41, Of<&GameState::BackIndex>()},
      {"Suit1", 5, Of<&GameState::LyingBackIndex>()},
      {"StyleGame", 3, Of<&GameState::StyleGame>()},
      {"Level", 2, Of<&GameState::Level>()},
      {"LevelSharper", 1, Of<&GameState::LevelSharper>()},
      {"CheckingSharper", 0, Of<&GameState::CheckingSharper>()},
      {"TrumpLeftOrRight", 1, Of<&GameState::TrumpLeftOrRight>()},
      {"TrumpSuitOrOld", 0, Of<&GameState::TrumpSuitOrOld>()},
      {"Statistica", 0, Of<&GameState::Statistica>()},
      {"StatisticaSeparate", 1, Of<&GameState::StatisticaSeparate>()},
      {"NumberOrPercent", 1, Of<&GameState::NumberOrPercent>()},
      {"Animation", 0, Of<&GameState::Animation>()},
      {"AnimationSpeed", 90, Of<&GameState::AnimationSpeed>()},
      {"ColorTable", 13, Of<&GameState::ColorTable>()},
      {"StBar", 0, Of<&GameState::StBar>()},
      {"Language", 1, Of<&GameState::Language>()},
      {"Sound", 3, Of<&GameState::Sound>()},
      {"VoiceSex", 1, Of<&GameState::VoiceSex>()},
      {"VoiceOld", 1, Of<&GameState::VoiceOld>()},
      {"CallNewGame", 0, Of<&GameState::CallNewGame>()},
      {"CardScale", 1, Of<&GameState::CardScale>()},
      {"FormGame", 7, Of<&GameState::FormGame>()},
      {"VidGame", 4, Of<&GameState::VidGame>()},
  };
  for (const Case& c : cases) t.store.values[c.name] = c.value;
  // Each counter gets a figure of its own, 100 to 117, so two swapped ones show: kind 4, column 2
  // holds 100 + 12 + 2 = 114.
  for (int k = 0; k < kKindCount; ++k)
    for (int col = 0; col < 3; ++col) t.store.values[CounterName(k, col)] = 100 + k * 3 + col;
  t.game.LoadSettings();
  for (const Case& c : cases) EXPECT_EQ(c.field.get(t.s), c.value) << c.name;
  for (int k = 0; k < kKindCount; ++k)
    for (int col = 0; col < 3; ++col) EXPECT_EQ(t.s.Stat[k][col], 100 + k * 3 + col);
  // Valid values are read without being written back. FormGame 7 passes because kind 4 offers 3 to
  // 9.
  EXPECT_EQ(t.store.writes, 0);
}

TEST(Settings, LoadAppliesTheSettingsAfterReading) {
  StoredGame t;
  t.Setup(Hearts, "", "KC AH KS QC");
  EXPECT_EQ(PileText(t.game, PlayerHand), "AH KC KS QC");
  t.store.values["TrumpLeftOrRight"] = 1;
  t.store.values["StBar"] = 0;
  // Drops the calls made by Setup, so the exact list below holds those of the load alone.
  t.pres.Clear();
  t.game.LoadSettings();
  const std::vector<std::string> expected = {"SetStatusTexts", "SetStatusBarVisible(0)",
                                             "ApplyBackground"};
  EXPECT_EQ(t.pres.calls, expected);
  EXPECT_EQ(PileText(t.game, PlayerHand), "QC KS KC AH");
}

TEST(Settings, LoadEndsTheCheckGameUnlessTheSharperIsChosen) {
  for (int style = 0; style <= 6; ++style) {
    StoredGame t;
    t.store.values["StyleGame"] = style;
    t.s.CheckMode = 1;
    t.game.LoadSettings();
    EXPECT_EQ(t.s.CheckMode, style == 4 ? 1 : 0) << style;
  }
}

// A value damaged from outside reads as its first-run value, is written back,
// and nothing else changes.
struct DamageCase {
  const char* name;
  // If set, the value is erased from the store and `value` plays no part.
  bool remove;
  int32_t value;
  Field field;
  int32_t firstRun;
};

class DamagedStore : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStore, ReadsAsFirstRunAndIsMended) {
  const DamageCase& c = GetParam();
  StoredGame t;
  t.store.values["Level"] = 2;  // a good value that must survive
  t.store.values["StatComp_j"] = 9;
  if (c.remove)
    t.store.values.erase(c.name);
  else
    t.store.values[c.name] = c.value;
  // A figure none of the rows expects, so a load that leaves the field alone cannot pass.
  c.field.set(t.s, -77);
  t.game.LoadSettings();
  EXPECT_EQ(c.field.get(t.s), c.firstRun);
  EXPECT_EQ(t.Value(c.name), c.firstRun);
  // One write: the damaged value is mended and the good ones are left alone.
  EXPECT_EQ(t.store.writes, 1);
  EXPECT_EQ(t.s.Level, 2);
  EXPECT_EQ(t.s.Stat[3][1], 9);
  EXPECT_EQ(t.store.values.size(), 50u);
  // Mended for good: the next load reads it back and writes nothing.
  t.store.writes = 0;
  t.game.LoadSettings();
  EXPECT_EQ(t.store.writes, 0);
}

// Several numbers lie just past the end of a range: AnimationSpeed 91 is refused where the load
// test accepts 90, and StyleGame 7 follows 6, the last style.
INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedStore,
    ::testing::Values(DamageCase{"AnimationSpeed", false, 0, Of<&GameState::AnimationSpeed>(), 30},
                      DamageCase{"AnimationSpeed", false, 91, Of<&GameState::AnimationSpeed>(), 30},
                      DamageCase{"AnimationSpeed", true, 0, Of<&GameState::AnimationSpeed>(), 30},
                      DamageCase{"StyleGame", false, 7, Of<&GameState::StyleGame>(), 5},
                      DamageCase{"StyleGame", true, 0, Of<&GameState::StyleGame>(), 5},
                      DamageCase{"Suit", false, 35, Of<&GameState::BackIndex>(), 36},
                      DamageCase{"Suit1", false, 14, Of<&GameState::LyingBackIndex>(), 0},
                      DamageCase{"ColorTable", false, -1, Of<&GameState::ColorTable>(), 0},
                      DamageCase{"Language", false, kLanguageCount, Of<&GameState::Language>(), 0},
                      DamageCase{"Sound", false, 4, Of<&GameState::Sound>(), 0},
                      DamageCase{"CallNewGame", true, 0, Of<&GameState::CallNewGame>(), 1},
                      // A store from before the option lacks it: the fixed size.
                      DamageCase{"CardScale", true, 0, Of<&GameState::CardScale>(), 0},
                      DamageCase{"CardScale", false, 2, Of<&GameState::CardScale>(), 0},
                      DamageCase{"FormGame", false, 10, Of<&GameState::FormGame>(), 0},
                      DamageCase{"VidGame", false, -1, Of<&GameState::VidGame>(), 0}));

TEST(Settings, DamagedCountersAndAKindWithoutThatVariantAreMended) {
  StoredGame t;
  t.store.values["StatMy_r"] = -4;
  t.store.values.erase("StatNobodys_c");
  t.game.LoadSettings();
  EXPECT_EQ(t.s.Stat[2][0], 0);
  EXPECT_EQ(t.s.Stat[4][2], 0);
  EXPECT_EQ(t.Value("StatMy_r"), 0);
  EXPECT_EQ(t.Value("StatNobodys_c"), 0);

  // Czech offers 3..9 only: the pair goes back to plain simple.
  t.store.values["VidGame"] = 4;
  // 1 is a valid form by itself and fails only together with kind 4, so both values are put back
  // and written.
  t.store.values["FormGame"] = 1;
  t.game.LoadSettings();
  EXPECT_EQ(t.s.VidGame, Plain);
  EXPECT_EQ(t.s.FormGame, Variant::Simple);
  EXPECT_EQ(t.Value("VidGame"), 0);
  EXPECT_EQ(t.Value("FormGame"), 0);
}

TEST(Settings, AKeyRemovedWhileRunningReadsFirstRunAndIsNotRecreated) {
  StoredGame t;
  t.store.values["StyleGame"] = 1;
  t.game.LoadSettings();
  // The key and its values vanish together, as when it is deleted while the game runs. Loads then
  // give first-run figures, and neither they nor the two writers below bring anything back.
  t.store.exists = false;
  t.store.values.clear();
  t.game.LoadSettings();
  EXPECT_EQ(t.s.StyleGame, 5);
  EXPECT_EQ(t.s.AnimationSpeed, 30);
  t.game.StoreSetting("StyleGame", 2);
  t.game.AddResult(1, 0, 0);
  EXPECT_TRUE(t.store.values.empty());
}

TEST(Settings, StoreSettingWritesOneValue) {
  StoredGame t;
  t.game.StoreSetting("NumberOrPercent", 1);
  EXPECT_EQ(t.Value("NumberOrPercent"), 1);
  EXPECT_EQ(t.store.writes, 1);
  EXPECT_EQ(t.s.NumberOrPercent, 0);  // the working copy follows at the next load
  t.game.LoadSettings();
  EXPECT_EQ(t.s.NumberOrPercent, 1);
}

TEST(Settings, ReadSettingOrMendServesTheValuesReadOutsideTheLoad) {
  StoredGame t;
  t.store.values["Height"] = -5;
  t.store.values["Width"] = 800;
  t.store.values.erase("PropertiesPage");
  EXPECT_EQ(ReadSettingOrMend(t.store, "Height"), 437);
  EXPECT_EQ(ReadSettingOrMend(t.store, "Width"), 800);
  EXPECT_EQ(ReadSettingOrMend(t.store, "PropertiesPage"), 0);
  EXPECT_EQ(t.Value("Height"), 437);
  EXPECT_EQ(t.Value("PropertiesPage"), 0);
  // Height and PropertiesPage were mended; Width was good and cost no write.
  EXPECT_EQ(t.store.writes, 2);
  // A name that is not a known setting gives 0 and is not created.
  EXPECT_EQ(ReadSettingOrMend(t.store, "NoSuchValue"), 0);
  EXPECT_EQ(t.store.writes, 2);
}

// One finished game: exactly one of won, lost and draws is 1 in each row, and `counter` is the
// stored name that must rise.
struct ResultCase {
  int kind, won, lost, draws;
  const char* counter;
};

class Results : public ::testing::TestWithParam<ResultCase> {};

TEST_P(Results, RaiseOnlyTheCounterOfTheKindAndResult) {
  const ResultCase& c = GetParam();
  StoredGame t;
  for (int k = 0; k < kKindCount; ++k)
    for (int col = 0; col < 3; ++col) t.store.values[CounterName(k, col)] = 10 + k * 3 + col;
  t.game.LoadSettings();
  auto before = t.store.values;
  // Set after the load, which puts the stored kind here. AddResult picks the counter by it.
  t.s.VidGame = static_cast<Kind>(c.kind);
  t.game.AddResult(c.won, c.lost, c.draws);
  for (const auto& [name, value] : t.store.values)
    EXPECT_EQ(value, before[name] + (name == c.counter ? 1 : 0)) << name;
  EXPECT_EQ(t.s.Stat[c.kind][0], 10 + c.kind * 3);  // working copy untouched
}

INSTANTIATE_TEST_SUITE_P(Settings, Results,
                         ::testing::Values(ResultCase{0, 1, 0, 0, "StatMy"},
                                           ResultCase{1, 0, 1, 0, "StatComp_p"},
                                           ResultCase{2, 0, 0, 1, "StatNobodys_r"},
                                           ResultCase{3, 1, 0, 0, "StatMy_j"},
                                           ResultCase{4, 0, 0, 1, "StatNobodys_c"},
                                           ResultCase{5, 0, 0, 1, "StatNobodys_road"}));

TEST(Settings, ResultsCountOncePerLoadAndTwoCzechWinsWithLoadsCountTwo) {
  StoredGame t;
  t.s.VidGame = Czech;
  // AddResult writes the loaded figure plus one and leaves the working copy alone, so both calls
  // write 0 + 1.
  t.game.AddResult(1, 0, 0);
  t.game.AddResult(1, 0, 0);  // no load between: the same figure again
  EXPECT_EQ(t.Value("StatMy_c"), 1);
  t.game.LoadSettings();
  // The load has put the stored kind back, so Czech must be chosen again.
  t.s.VidGame = Czech;
  t.game.AddResult(1, 0, 0);
  t.game.LoadSettings();
  EXPECT_EQ(t.Value("StatMy_c"), 2);
  EXPECT_EQ(t.s.Stat[4][0], 2);
}

TEST(Settings, ACounterAtItsCeilingStaysThere) {
  StoredGame t;
  t.store.values["StatComp"] = INT32_MAX;
  t.game.LoadSettings();
  // One more would overflow an int32_t; the counter stays at its ceiling and does not turn
  // negative, which a load would mend to 0.
  t.game.AddResult(0, 1, 0);
  EXPECT_EQ(t.Value("StatComp"), INT32_MAX);
}

TEST(Settings, ClearingWritesZeroToEveryCounterIncludingCzechDraws) {
  StoredGame t;
  for (int k = 0; k < kKindCount; ++k)
    for (int col = 0; col < 3; ++col) t.store.values[CounterName(k, col)] = 5;
  t.store.values["StyleGame"] = 2;
  t.game.LoadSettings();
  t.game.ClearStatistics();
  for (int k = 0; k < kKindCount; ++k)
    for (int col = 0; col < 3; ++col) EXPECT_EQ(t.Value(CounterName(k, col)), 0);
  EXPECT_EQ(t.Value("StyleGame"), 2);
  // Clearing reaches the store alone; the old 5 stays in the working copy until the next load.
  EXPECT_EQ(t.s.Stat[4][2], 5);
  t.game.LoadSettings();
  EXPECT_EQ(t.pres.status1, "Выигрыш: 0   Проигрыш: 0   Ничьи: 0");
}

}  // namespace
}  // namespace tarvik::testing
