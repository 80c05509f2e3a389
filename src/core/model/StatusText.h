#pragma once
// The status bar's texts and their arithmetic, in fixed buffers.
#include <cstdint>

#include "model/Styles.h"

namespace tarvik {

struct GameState;

// Whole percentages of wins, losses and draws that add up to 100 (all 0 when
// there are no games); equal non-zero counts keep equal percentages.
void WholePercentages(int64_t won, int64_t lost, int64_t draws, int64_t out[3]);

// Panel 0: " You play with " and the opponent's style, in the game's language.
void OpponentText(const GameState& s, char* out, int size);

// The opponent's name by StyleNameIndex (model/Styles.h), what the history keeps as the
// opponent; "" for an index no style has.
const char* StyleName(int language, int index);

// Panel 1: the statistics shown for the state, as numbers or percentages.
void StatisticsText(const GameState& s, char* out, int size);

// The three panel widths for a window of outer width `windowWidth`.
void StatusWidths(const GameState& s, int32_t windowWidth, int32_t widths[3]);

// Panel 2: " hh:nn:ss" elapsed from `startMs` to `nowMs` on a clock that never goes back
// (Clock::SteadyMs); past a day the hours go on counting.
constexpr int kClockTextSize = 16;
void ClockText(int64_t startMs, int64_t nowMs, char out[kClockTextSize]);

}  // namespace tarvik
