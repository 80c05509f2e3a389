#pragma once
// What the history reader must keep for any bytes at all. The history fuzzer
// and the corpus replay of the core tests run the same check.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "computer/Coach.h"
#include "rules/GameHistory.h"
#include "rules/GameReview.h"
#include "store/HistoryFigures.h"
#include "store/HistoryFile.h"

namespace tarvik::testing {

// "" when every record read is a copy of bytes of the input, written back the
// same, and its review and the figures are made without a fault (the
// sanitizers watch those). Otherwise what went wrong.
inline std::string CheckHistoryBytes(const uint8_t* data, size_t size) {
  const HistoryParse parse = ParseHistory(data, size);
  size_t from = 0;
  for (const HistoryRecord& r : parse.records) {
    const std::vector<uint8_t> bytes = EncodeHistoryRecord(r);
    bool found = false;
    for (; from + bytes.size() <= size && !found; ++from)
      found = std::memcmp(data + from, bytes.data(), bytes.size()) == 0;
    if (!found) return "a record read is not written back as it stood, in order";
    from += bytes.size() - 1;
    struct Quiet : ReviewSink {
      size_t lines = 0;
      void Line(const ReviewLine& line) override { lines += line.text[0] != 0; }
    } sink;
    const GameLog log = HistoryLog(r);
    if (r.coached) {
      CoachAnalysis analysis;
      DecodeAnalysis(log, r.coach.data(), r.coach.size(), &analysis);
    }
    for (int language : {0, 1}) {
      BuildReview(log, language, sink);
      char summary[512];
      ReviewSummary(log, language, summary, sizeof summary);
      if (std::memchr(summary, 0, sizeof summary) == nullptr) return "an unterminated summary";
    }
  }
  const HistoryFigures f = ComputeFigures(parse.records);
  for (const KindFigures& k : f.kinds)
    if (k.recent.size() > kRecentResults || k.wins + k.losses + k.draws != k.games)
      return "figures that do not add up";
  if (parse.records.empty() && size >= 12 && parse.damaged == 0) return "bytes read as nothing";
  return "";
}

}  // namespace tarvik::testing
