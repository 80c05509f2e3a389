// The status bar texts.
#include "model/StatusText.h"

#include <cstdio>

#include "model/Catalogue.h"
#include "model/GameState.h"

namespace tarvik {

namespace {

// Builds the opponent, statistics and elapsed-time strings in the caller's buffers and divides the
// window's width among the three panels. The game state is only read, and nothing is kept between
// calls. Statistics go through WholePercentages first when percentages are set, then TextOut joins
// labels, numbers and suffixes and cuts what does not fit.
constexpr TextId kStatTexts[3] = {TextId::Status_Wins, TextId::Status_Losses, TextId::Status_Draws};

constexpr int32_t kStatisticsWidth = 253;
constexpr int32_t kClockWidth = 55;

// What snprintf writes for strings and whole numbers, without parsing a
// format: the status texts are written after every game.
class TextOut {
 public:
  TextOut(char* out, int size) : out_(out), size_(size) {}
  // The terminator is written only here, so the buffer is no finished string until the object goes
  // out of scope. Put stops at size_ - 1, which leaves room for it.
  ~TextOut() {
    if (size_ > 0) out_[at_] = '\0';
  }
  void Put(const char* text) {
    for (; *text && at_ < size_ - 1; ++text) out_[at_++] = *text;
  }
  void Put(int64_t value) {
    char digits[24];
    int d = sizeof digits;
    digits[--d] = '\0';
    // Negating as unsigned also covers the lowest int64_t, whose magnitude no signed 64-bit value
    // can hold.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
      digits[--d] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude);
    if (value < 0) digits[--d] = '-';
    Put(digits + d);
  }

 private:
  char* out_;
  int size_;
  int at_ = 0;
};

}  // namespace

void WholePercentages(int64_t w, int64_t l, int64_t d, int64_t out[3]) {
  if (w == 0 && l == 0 && d == 0) {
    out[0] = out[1] = out[2] = 0;
    return;
  }
  int64_t t = w + l + d;
  if (t == 0) t = 1;
  int64_t& pw = out[0];
  int64_t& pl = out[1];
  int64_t& pd = out[2];
  pw = w * 100 / t;
  pl = l * 100 / t;
  pd = d * 100 / t;
  // Rounding down can leave the sum short of 100. With two equal non-zero counts the third takes
  // the missing point: 1, 1, 1 gives 33, 33, 33, then 33, 33, 34. Otherwise the smaller of wins
  // and losses gains: 2, 1, 0 gives 66, 33, 0, then 66, 34, 0.
  while (pw + pl + pd < 100) {
    if (w == l && w > 0)
      ++pd;
    else if (w == d && w > 0)
      ++pl;
    else if (l == d && l > 0)
      ++pw;
    else if (pw < pl && w > 0)
      ++pw;
    else if (pw > pl && l > 0)
      ++pl;
    else if (pw == pl && d > 0)
      ++pd;
    else if (w > 0)
      ++pw;
    else if (l > 0)
      ++pl;
    else if (d > 0)
      ++pd;
    else
      ++pw;
  }
}

void OpponentText(const GameState& s, char* out, int size) {
  const int index = StyleNameIndex(s.StyleGame, s.Level);
  TextOut text(out, size);
  text.Put(Text(s.Language, TextId::Status_Opponent));
  text.Put(Text(s.Language, StyleNameText(index)));
}

const char* StyleName(int language, int index) {
  return index >= 0 && index < kStyleNameCount ? Text(language, StyleNameText(index)) : "";
}

void StatisticsText(const GameState& s, char* out, int size) {
  int64_t v[3] = {0, 0, 0};
  if (s.StatisticaSeparate == 1) {
    const int k = Code(s.VidGame) >= 0 && Code(s.VidGame) < kKindCount ? Code(s.VidGame) : 0;
    for (int c = 0; c < 3; ++c) v[c] = s.Stat[k][c];
  } else {
    for (const auto& kind : s.Stat)
      for (int c = 0; c < 3; ++c) v[c] += kind[c];
  }
  const char* suffix = "";
  if (s.NumberOrPercent == 1) {
    int64_t p[3];
    WholePercentages(v[0], v[1], v[2], p);
    for (int c = 0; c < 3; ++c) v[c] = p[c];
    suffix = "%";
  }
  TextOut text(out, size);
  for (int c = 0; c < 3; ++c) {
    text.Put(Text(s.Language, kStatTexts[c]));
    text.Put(v[c]);
    text.Put(suffix);
  }
}

void StatusWidths(const GameState& s, int32_t windowWidth, int32_t widths[3]) {
  const bool shown = s.Statistica == 1;
  // The first panel takes what the others leave: for a width of 1000 it gets 684 with statistics
  // shown and 937 without.
  widths[0] = windowWidth - kClockWidth - 8 - (shown ? kStatisticsWidth : 0);
  widths[1] = shown ? kStatisticsWidth : 0;
  widths[2] = kClockWidth;
}

void ClockText(int64_t startMs, int64_t nowMs, char out[kClockTextSize]) {
  constexpr int64_t kMostHours = 99999;  // eleven years: the text always fits
  const int64_t elapsed = nowMs > startMs ? nowMs - startMs : 0;
  int64_t seconds = elapsed / 1000;
  // At the cap the text is " 99999:59:59", 12 characters and the terminator, within
  // kClockTextSize.
  if (seconds / 3600 > kMostHours) seconds = kMostHours * 3600 + 3599;
  std::snprintf(out, kClockTextSize, " %02d:%02d:%02d", static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
}

}  // namespace tarvik
