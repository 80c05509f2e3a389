// The styles table: the numbers stored outside the program stay where they are.
#include <gtest/gtest.h>

#include <cstring>

#include "model/StatusText.h"
#include "model/Styles.h"
#include "store/Settings.h"

namespace tarvik::testing {
namespace {

// history.dat keeps the opponent as this index; a game written by an earlier
// version must keep its name.
TEST(Styles, OpponentIndicesAreTheOnesTheHistoryHolds) {
  struct Case {
    int style, level, index;
  };
  const Case cases[] = {
      {Child, 0, 0},        {Child, 2, 0},        {Simpleton, 1, 1},    {Enthusiast, 1, 2},
      {Aggressor, 1, 3},    {Sharper, 0, 4},      {Sharper, 2, 4},      {Professional, 0, 5},
      {Professional, 1, 6}, {Professional, 2, 7}, {Professional, 9, 6}, {Professional, -1, 6},
      {Expert, 0, 8},       {Expert, 1, 9},       {Expert, 2, 10},      {7, 0, 6},
      {-1, 0, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StyleNameIndex(c.style, c.level), c.index) << c.style << " " << c.level;
    if (c.style >= 0 && c.style < kStyleCount)
      EXPECT_EQ(StyleOfName(c.index).id, c.style) << c.index;
  }
  EXPECT_EQ(kStyleNameCount, 11);
  EXPECT_STREQ(StyleName(English, 4), "sharper");
  EXPECT_STREQ(StyleName(English, 10), "expert, high level");
  EXPECT_STREQ(StyleName(English, kStyleNameCount), "");
}

TEST(Styles, TheRowsSayWhatEachStyleDoes) {
  for (const Style& s : kStyles) {
    EXPECT_EQ(s.cheats, s.id == Sharper) << s.id;
    EXPECT_EQ(s.searches, s.id == Expert) << s.id;
    EXPECT_EQ(s.levels, s.id == Professional || s.id == Expert ? 3 : 1) << s.id;
  }
  const SettingInfo* style = nullptr;
  for (const SettingInfo& info : kSettings)
    if (std::strcmp(info.Name, "StyleGame") == 0) style = &info;
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->Min, 0);
  EXPECT_EQ(style->Max, 6);
  EXPECT_EQ(style->FirstRun, Professional);
}

}  // namespace
}  // namespace tarvik::testing
