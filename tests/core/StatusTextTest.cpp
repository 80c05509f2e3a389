/*
 * Checks the texts and widths shown in the status panels and the session clock. The percentage
 * rules are tested directly on WholePercentages, with chosen rows and then over all small counts.
 * The panel tests set fields of the game state, call ShowStatistics and read back what the test
 * presenter holds, so a change of state shows only after the next call. In Stat the first index is
 * the kind of game and the second the result: wins, losses, draws. Clock texts are tested with
 * given readings and then through a session on a clock the test moves by hand.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

#include "Fixture.h"
#include "model/StatusText.h"

namespace tarvik::testing {
namespace {

// Wins, losses and draws, then the percentages expected for them in the same order. The counts are
// 64 bits wide because sums over the kinds can pass 32 bits.
struct PercentCase {
  int64_t w, l, d, pw, pl, pd;
};

class Percentages : public ::testing::TestWithParam<PercentCase> {};

TEST_P(Percentages, FollowTheRoundingRules) {
  const PercentCase& c = GetParam();
  int64_t p[3];
  WholePercentages(c.w, c.l, c.d, p);
  EXPECT_EQ(p[0], c.pw);
  EXPECT_EQ(p[1], c.pl);
  EXPECT_EQ(p[2], c.pd);
}

// Ordinary rounding does not always add up to 100, so one share takes the rest. With 1, 5, 1 the
// equal sides must both read 14, and the losses get 100 - 28 = 72 although their share is about
// 71.4. No games at all give three zeros.
INSTANTIATE_TEST_SUITE_P(
    StatusText, Percentages,
    ::testing::Values(PercentCase{1, 1, 1, 33, 33, 34}, PercentCase{2, 1, 0, 66, 34, 0},
                      PercentCase{1, 2, 0, 34, 66, 0}, PercentCase{5, 3, 1, 55, 34, 11},
                      PercentCase{1, 5, 1, 14, 72, 14}, PercentCase{0, 0, 0, 0, 0, 0},
                      PercentCase{0, 0, 3, 0, 0, 100}, PercentCase{0, 2, 1, 0, 67, 33},
                      // sums of six kinds beyond 32 bits
                      PercentCase{6442450941, 0, 0, 100, 0, 0}));

TEST(StatusText, PercentagesAlwaysAddUpTo100AndEqualCountsStayEqual) {
  for (int w = 0; w <= 12; ++w)
    for (int l = 0; l <= 12; ++l)
      for (int d = 0; d <= 12; ++d) {
        // No games give 0, 0, 0, which does not add up to 100.
        if (w + l + d == 0) continue;
        int64_t p[3];
        WholePercentages(w, l, d, p);
        EXPECT_EQ(p[0] + p[1] + p[2], 100) << w << " " << l << " " << d;
        if (w == l && l == d) continue;  // three equal: the draws take the rest
        // Two equal counts must read the same, so the leftover has to go to the third one.
        if (w == l && w > 0) {
          EXPECT_EQ(p[0], p[1]);
        }
        if (w == d && w > 0) {
          EXPECT_EQ(p[0], p[2]);
        }
        if (l == d && l > 0) {
          EXPECT_EQ(p[1], p[2]);
        }
      }
}

TEST(StatusText, CommonNumbersSumEveryKindAndSeparateShowTheKindPlayed) {
  TestGame t;
  t.s.Stat[0][0] = 3;
  t.s.Stat[2][1] = 4;
  t.s.Stat[4][2] = 2;  // Czech draws are counted like the others
  t.s.Stat[5][0] = 10;
  // Numbers are common to all kinds here: 3 + 10 wins, 4 losses and 2 draws, each taken from a
  // different row.
  t.game.ShowStatistics();
  EXPECT_EQ(t.pres.status0, " С вами играет профессионал среднего уровня");
  EXPECT_EQ(t.pres.status1, "Выигрыш: 13   Проигрыш: 4   Ничьи: 2");
  EXPECT_EQ(t.pres.statusWidths[0], 284);
  EXPECT_EQ(t.pres.statusWidths[1], 253);
  EXPECT_EQ(t.pres.statusWidths[2], 55);

  t.s.Language = 1;
  t.s.StatisticaSeparate = 1;
  // Czech is row 4, which still holds the two draws set above; with one win and one loss added it
  // makes four games, hence 25, 25 and 50 percent below.
  t.s.VidGame = Czech;
  t.s.Stat[4][0] = 1;
  t.s.Stat[4][1] = 1;
  t.game.ShowStatistics();
  EXPECT_EQ(t.pres.status0, " Opponent: professional, medium level");
  EXPECT_EQ(t.pres.status1, "Wins: 1   Losses: 1   Draws: 2");

  t.s.NumberOrPercent = 1;
  t.game.ShowStatistics();
  EXPECT_EQ(t.pres.status1, "Wins: 25%   Losses: 25%   Draws: 50%");
}

TEST(StatusText, NoGamesInPercentagesShowZeros) {
  TestGame t;
  // With no games there is no total to divide by, and the panel must still show a text.
  t.s.NumberOrPercent = 1;
  t.game.ShowStatistics();
  EXPECT_EQ(t.pres.status1, "Выигрыш: 0%   Проигрыш: 0%   Ничьи: 0%");
}

TEST(StatusText, StatisticsOffWidenPanel0AndKeepPanel1) {
  TestGame t;
  t.game.Resize(800, 600, 554);
  t.s.Stat[1][0] = 7;
  t.game.ShowStatistics();
  // Kept before the switch-off. The count then goes from 7 to 8, so a panel 1 rewritten while the
  // statistics are off would differ from this copy.
  const std::string shown = t.pres.status1;
  EXPECT_EQ(t.pres.statusWidths[0], 800 - 316);
  t.s.Statistica = 0;
  t.s.Stat[1][0] = 8;
  t.game.ShowStatistics();
  EXPECT_EQ(t.pres.status1, shown);
  // Panel 0 takes over the width of the hidden panel 1: 316 - 63 = 253.
  EXPECT_EQ(t.pres.statusWidths[0], 800 - 63);
  EXPECT_EQ(t.pres.statusWidths[1], 0);
  EXPECT_EQ(t.pres.statusWidths[2], 55);
  t.s.Statistica = 1;
  // Switched on again, the panel shows the count as it is now, 8, and not the text it kept.
  t.game.ShowStatistics();
  EXPECT_EQ(t.pres.status1, "Выигрыш: 8   Проигрыш: 0   Ничьи: 0");
}

TEST(StatusText, OpponentNamesEveryStyleAndLevel) {
  struct Case {
    int style, level;
    const char* ru;
    const char* en;
  };
  // The level is part of the name for style 5 only; the other styles read the same without it.
  const Case cases[] = {
      {0, 2, "дитя", "child"},
      {1, 0, "лох", "simpleton"},
      {2, 0, "энтузиаст", "enthusiast"},
      {3, 1, "агрессор", "aggressor"},
      {4, 2, "катала", "sharper"},
      {5, 0, "профессионал низкого уровня", "professional, low level"},
      {5, 1, "профессионал среднего уровня", "professional, medium level"},
      {5, 2, "профессионал высокого уровня", "professional, high level"},
  };
  for (const Case& c : cases) {
    // A new game for each row, so the language is back at its starting value after the switch to
    // English.
    TestGame t;
    t.s.StyleGame = c.style;
    t.s.Level = c.level;
    t.game.ShowStatistics();
    EXPECT_EQ(t.pres.status0, std::string(" С вами играет ") + c.ru);
    t.s.Language = 1;
    t.game.ShowStatistics();
    EXPECT_EQ(t.pres.status0, std::string(" Opponent: ") + c.en);
  }
}

TEST(StatusText, ClockCountsElapsedTimeOnASteadyClock) {
  struct Case {
    int64_t start, now;
    const char* text;
  };
  constexpr int64_t h = 3600 * 1000;
  // Times are in milliseconds and whole seconds are cut, not rounded: 999 ms still reads zero.
  // From 23 h to 48 h and 15 s is 25:00:15. The hours stop at 99999, which bounds the length of
  // the text.
  const Case cases[] = {
      {0, 0, " 00:00:00"},
      {10 * h, 11 * h + 5000, " 01:00:05"},
      {5 * h, 5 * h + 999, " 00:00:00"},
      {12 * h, 12 * h + 59 * 60000 + 59999, " 00:59:59"},
      {23 * h, 48 * h + 15000, " 25:00:15"},  // past a day the hours go on
      {22 * h, 21 * h, " 00:00:00"},           // a reading behind the start counts nothing
      {-5000, 1000, " 00:00:06"},              // the clock's start is arbitrary
      {0, INT64_MAX, " 99999:59:59"},
  };
  for (const Case& c : cases) {
    char text[kClockTextSize];
    ClockText(c.start, c.now, text);
    EXPECT_STREQ(text, c.text) << c.start << " " << c.now;
  }
}

// The window's clock counts from the session's start on the steady clock: the wall clock set
// back (or on across midnight) does not move it.
TEST(StatusText, SessionClockIgnoresTheWallClock) {
  TestGame t;
  // Set before StartSession, which takes the steady reading as the session's start; seven hours on
  // the clock must still read as zero.
  t.clock.steadyMs = 7 * 3600 * 1000;
  t.clock.seconds = 1'800'000'000;
  t.game.StartSession();
  char text[kClockTextSize];
  t.game.SessionClockText(text);
  EXPECT_STREQ(text, " 00:00:00");
  t.clock.seconds -= 3600;  // the wall clock goes back an hour
  t.clock.steadyMs += 65'000;
  t.game.SessionClockText(text);
  EXPECT_STREQ(text, " 00:01:05");
}

// The statistics text is written by hand (it runs after every game); it must
// read as the printf format it replaces, cut short the same way.
TEST(StatusText, StatisticsTextReadsAsItsPrintfFormat) {
  const char* texts[2][3] = {{"Выигрыш: ", "   Проигрыш: ", "   Ничьи: "},
                             {"Wins: ", "   Losses: ", "   Draws: "}};
  struct Counts {
    int32_t w, l, d;
  };
  // The rows cover zero, ordinary counts, the largest ones and negative ones; INT32_MIN is there
  // because its negation does not fit in 32 bits.
  for (const Counts c : {Counts{0, 0, 0}, Counts{7, 12, 3}, Counts{INT32_MAX, INT32_MAX, 1},
                         Counts{-5, INT32_MIN, 0}}) {
    for (const int language : {0, 1}) {
      for (const int separate : {0, 1}) {
        GameState s;
        s.Language = language;
        s.NumberOrPercent = 0;
        s.StatisticaSeparate = separate;
        // All kinds get the same counts, so the separate figures do not depend on the kind being
        // played and the common ones are six times as large.
        for (auto& kind : s.Stat) kind[0] = c.w, kind[1] = c.l, kind[2] = c.d;
        // 64 bits, so that the products below are too: six times INT32_MAX is 12884901882.
        const int64_t k = separate ? 1 : 6;
        // Sizes include the terminating null: in English 7 leaves just "Wins: ", and 1 leaves an
        // empty string.
        for (const int size : {64, 20, 7, 1}) {
          char expected[64], got[64];
          std::snprintf(expected, size, "%s%lld%s%lld%s%lld", texts[language][0],
                        static_cast<long long>(k * c.w), texts[language][1],
                        static_cast<long long>(k * c.l), texts[language][2],
                        static_cast<long long>(k * c.d));
          StatisticsText(s, got, size);
          EXPECT_STREQ(got, expected) << c.w << " " << language << " " << separate << " " << size;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarvik::testing
