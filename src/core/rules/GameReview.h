#pragma once
#include <cstddef>

#include "rules/GameLog.h"

namespace tarvik {

// The log of a game told as text, line by line, in the language of the flag.
enum class ReviewLineKind { Heading, Note, Bout, Move, Swap, Result, Summary };

struct ReviewLine {
  ReviewLineKind kind = ReviewLineKind::Note;
  int entry = -1;        // the log entry the line tells (the summary: -1)
  char text[2048] = {};  // the longest: a whole deck by full Russian names
};

class ReviewSink {
 public:
  virtual ~ReviewSink() = default;
  virtual void Line(const ReviewLine& line) = 0;
};

struct ReviewOptions {
  int from = 0;            // only the lines of entries from this one on, and no summary
  bool openOnly = false;   // only what the player saw: no computer's cards, no swaps
  bool fullNames = false;  // "nine of spades" in place of "9♠"
};

// Every line, the one-line summary last (when from is 0). An empty log tells nothing.
void BuildReview(const GameLog& log, int language, ReviewSink& sink,
                 const ReviewOptions& options = {});

// The summary alone: the result, the bouts, and the sharper's swaps.
void ReviewSummary(const GameLog& log, int language, char* out, size_t size);

// The bouts of the game (the Czech kind: the turns).
int ReviewBouts(const GameLog& log);

// The swaps the sharper made, in order: card put in, card taken out.
int SharperSwaps(const GameLog& log, unsigned char putIn[], unsigned char takenOut[], int max);

}  // namespace tarvik
