#pragma once
// The computer's styles, one row a style: everything the program knows of a
// style, and a handle on its choices (computer/Styles.h).
// The settings' range, the options dialog, the status bar, the history's
// opponent, the check game, the endgame table and the search read the row;
// no code compares style numbers.
#include <cstdint>

#include "model/Codes.h"
#include "model/TextIds.h"

namespace tarvik {

// A style's choices: lead, cover, throw-in, transfer (computer/Styles.h).
// Each style's file under computer/styles/ defines its own.
struct StylePolicy;
extern const StylePolicy kChildPolicy;
extern const StylePolicy kSimpletonPolicy;
extern const StylePolicy kEnthusiastPolicy;
extern const StylePolicy kAggressorPolicy;
extern const StylePolicy kSharperPolicy;
extern const StylePolicy kProfessionalPolicy;
extern const StylePolicy kExpertPolicy;

// The endgame table's positions a style leads by at Level 0 (a higher Level
// opens more to every style); each position names the least reach it needs.
enum class EndgameReach : uint8_t { None, ToE, ToG, All };

constexpr int kMaxLevels = 3;

struct Style {
  StyleId id;        // the stored number ("StyleGame"): its place in the table
  TextId option;     // its name in the options dialog
  int levels;        // 1, or 3 for a style played at three levels ("Level")
  TextId names[kMaxLevels];  // the status bar's and the history's name by level
  bool cheats;       // swaps cards unseen; a loss to it may lead to the check game
  bool searches;     // the search makes its every choice
  EndgameReach endgame;
  const StylePolicy* policy;
};

// In the order of the stored numbers. A new style goes at the end: the
// history keeps its opponents by their place in the names (StyleNameIndex).
inline constexpr Style kStyles[] = {
    {Child, TextId::Options_Style_Child, 1, {TextId::Style_Child}, false, false,
     EndgameReach::None, &kChildPolicy},
    {Simpleton, TextId::Options_Style_Simpleton, 1, {TextId::Style_Simpleton}, false, false,
     EndgameReach::None, &kSimpletonPolicy},
    {Enthusiast, TextId::Options_Style_Enthusiast, 1, {TextId::Style_Enthusiast}, false, false,
     EndgameReach::ToE, &kEnthusiastPolicy},
    {Aggressor, TextId::Options_Style_Aggressor, 1, {TextId::Style_Aggressor}, false, false,
     EndgameReach::ToG, &kAggressorPolicy},
    {Sharper, TextId::Options_Style_Sharper, 1, {TextId::Style_Sharper}, true, false,
     EndgameReach::All, &kSharperPolicy},
    {Professional, TextId::Options_Style_Professional, 3,
     {TextId::Style_ProfessionalLow, TextId::Style_ProfessionalMedium, TextId::Style_ProfessionalHigh},
     false, false, EndgameReach::All, &kProfessionalPolicy},
    {Expert, TextId::Options_Style_Expert, 3,
     {TextId::Style_ExpertLow, TextId::Style_ExpertMedium, TextId::Style_ExpertHigh}, false, true,
     EndgameReach::All, &kExpertPolicy},
};
constexpr int kStyleCount = static_cast<int>(sizeof kStyles / sizeof kStyles[0]);

constexpr bool StylesInOrder() {
  for (int i = 0; i < kStyleCount; ++i)
    if (kStyles[i].id != i || kStyles[i].levels < 1 || kStyles[i].levels > kMaxLevels) return false;
  return true;
}
static_assert(StylesInOrder(), "a style's stored number is its place in the table");

// The row of a stored number; the professional's for a number no style has
// (values from outside are mended on loading).
constexpr const Style& StyleOf(int32_t style) {
  return style >= 0 && style < kStyleCount ? kStyles[style] : kStyles[Professional];
}

// The opponent's names, every style's levels in table order: the history
// keeps an opponent as this index, the status bar shows its name.
constexpr int CountNames(int styles) {
  int index = 0;
  for (int i = 0; i < styles; ++i) index += kStyles[i].levels;
  return index;
}
constexpr int kStyleNameCount = CountNames(kStyleCount);

// Both ways between a style and its names, worked out once.
struct StyleNameTable {
  int8_t first[kStyleCount];       // a style's first name index
  int8_t style[kStyleNameCount];   // the style of a name index
};
inline constexpr StyleNameTable kStyleNames = [] {
  StyleNameTable t{};
  for (int s = 0; s < kStyleCount; ++s) {
    t.first[s] = static_cast<int8_t>(CountNames(s));
    for (int l = 0; l < kStyles[s].levels; ++l) t.style[t.first[s] + l] = static_cast<int8_t>(s);
  }
  return t;
}();

// The name index of a style at a level; a level out of range counts as the
// middle one, a style no row has as the professional's middle level.
constexpr int StyleNameIndex(int style, int level) {
  if (style < 0 || style >= kStyleCount) return kStyleNames.first[Professional] + 1;
  const int levels = kStyles[style].levels;
  if (levels == 1) return kStyleNames.first[style];
  if (level < 0 || level >= levels) level = 1;
  return kStyleNames.first[style] + level;
}

// The style a name index names (the history's opponent, the log's setup);
// the professional's for an index no style has.
constexpr const Style& StyleOfName(int index) {
  return index >= 0 && index < kStyleNameCount ? kStyles[kStyleNames.style[index]]
                                               : kStyles[Professional];
}

// The name of a name index, for the status bar, the history and the review;
// the professional's middle level for an index no style has.
constexpr TextId StyleNameText(int index) {
  if (index < 0 || index >= kStyleNameCount) return kStyles[Professional].names[1];
  const Style& s = kStyles[kStyleNames.style[index]];
  return s.names[index - kStyleNames.first[s.id]];
}

}  // namespace tarvik
