/*
 * Checks which sound files PlayEffect hands to the presenter for a sound setting, an effect and a
 * voice. Each test sets up a TestGame, calls PlayEffect and reads the calls recorded in
 * pres.sounds. PlayEffect seeds the game's random numbers from the clock, so the tests set the
 * clock's seconds by hand to repeat or vary the choice among recordings.
 */
#include <gtest/gtest.h>

#include <set>

#include "Fixture.h"

namespace tarvik::testing {
namespace {

struct EffectCase {
  int sound, effect, voice;
  // File and wait flag of each expected sound; an empty list means silence.
  std::vector<std::pair<std::string, bool>> heard;
};

class PlayEffectCase : public ::testing::TestWithParam<EffectCase> {};

TEST_P(PlayEffectCase, PlaysWhatTheSoundSettingAllows) {
  TestGame t;
  t.s.Sound = GetParam().sound;
  t.game.PlayEffect(static_cast<Effect>(GetParam().effect), static_cast<Voice>(GetParam().voice));
  EXPECT_EQ(t.pres.sounds, GetParam().heard);
}

// Effects are heard at settings 1 and 3, voices at 2 and 3. A row passes -1 for the half it leaves
// out; the codes 8, 5 and -2 at setting 3 must stay silent.
INSTANTIATE_TEST_SUITE_P(
    Sound, PlayEffectCase,
    ::testing::Values(
        EffectCase{0, 5, -1, {}}, EffectCase{0, -1, 1, {}},
        EffectCase{1, 5, -1, {{"Voices/stake.wav", false}}},
        EffectCase{1, 3, -1, {{"Voices/sretreat.wav", true}}},  // the one effect waited for
        EffectCase{1, 1, -1, {{"Voices/splayer.wav", false}}},
        EffectCase{1, 2, -1, {{"Voices/splayer.wav", false}}},
        EffectCase{1, -1, 1, {}}, EffectCase{2, 5, -1, {}},
        EffectCase{2, -1, 1, {{"Voices/m_otboy1.wav", true}}},
        EffectCase{3, 7, -1, {{"Voices/sfind.wav", false}}},
        EffectCase{3, -1, 4, {{"Voices/m_otboy2.wav", true}}},
        EffectCase{3, 8, -1, {}}, EffectCase{3, -1, 5, {}}, EffectCase{3, -2, -1, {}}));

TEST(Sound, VoiceColumnFollowsAgeAndSex) {
  const struct {
    int old, sex;
    const char* file;
  } cases[] = {{0, 0, "Voices/m_otboy1.wav"},
               {0, 1, "Voices/w_otboy1.wav"},
               {1, 0, "Voices/b_otboy1.wav"},
               {1, 1, "Voices/g_otboy1.wav"}};
  for (const auto& c : cases) {
    TestGame t;
    t.s.Sound = 2;
    t.s.VoiceOld = c.old;
    t.s.VoiceSex = c.sex;
    t.game.PlayEffect(Effect::None, Voice::RetreatComputerLed);
    ASSERT_EQ(t.pres.sounds.size(), 1u);
    EXPECT_EQ(t.pres.sounds[0].first, c.file);
  }
}

// The twelve draws happen even in silence, so the numbers drawn afterwards do not depend on the
// sound setting. Seed(1) shows that the earlier state is dropped: only seed 4242 and twelve
// skipped numbers bring both generators to the same next one.
TEST(Sound, EveryCallReseedsAndDrawsTwelveTimesEvenWhenSilent) {
  TestGame t;
  t.s.Sound = 0;
  t.clock.seconds = 4242;
  t.random.Seed(1);
  t.game.PlayEffect(Effect::Deal, Voice::None);
  LcgRandom reference;
  reference.Seed(4242);
  for (int i = 0; i < 12; ++i) reference.Next();
  EXPECT_EQ(t.random.Next(), reference.Next());
  EXPECT_TRUE(t.pres.sounds.empty());
}

// Each second is another seed; 200 of them let every recording of the line turn up in the sets.
TEST(Sound, TheGirlNeverSaysAThirdBeruWhileTheAdultsPickAmongThree) {
  std::set<std::string> girl, man;
  for (int second = 0; second < 200; ++second) {
    for (int old : {0, 1}) {
      TestGame t;
      t.s.Sound = 2;
      t.s.VoiceOld = old;
      t.s.VoiceSex = old;  // man (0, 0) and girl (1, 1)
      t.clock.seconds = second;
      t.game.PlayEffect(Effect::None, Voice::ComputerTakes);
      (old ? girl : man).insert(t.pres.sounds.at(0).first);
    }
  }
  EXPECT_EQ(girl, (std::set<std::string>{"Voices/g_beru1.wav", "Voices/g_beru2.wav"}));
  EXPECT_EQ(man, (std::set<std::string>{"Voices/m_beru1.wav", "Voices/m_beru2.wav",
                                        "Voices/m_beru3.wav"}));
}

}  // namespace
}  // namespace tarvik::testing
