#pragma once
// A finished game as a history record, and back to a log for its review;
// the history file a session keeps.
#include <cstdint>
#include <memory>

#include "rules/GameLog.h"
#include "store/HistoryFile.h"

namespace tarvik {

// The history file of this session, and what went wrong writing it.
class HistoryKeeper {
 public:
  void SetFolder(const char* folder);  // nullptr: none is kept
  bool Kept() const { return file_ != nullptr; }
  HistoryRead Read() const;  // as the file holds it; Missing while none is kept
  // With what the window shows besides: the last append that failed and why,
  // and games against the expert an older version kept under another name.
  HistoryRead ReadForWindow() const;
  const char* Path() const;  // "" while none is kept
  // The record stamped at `now` appended; its tag (HistoryTag), 0 when not
  // written. `firstFailure` is set at the first failure of the run only.
  int32_t Append(HistoryRecord& record, int64_t now, bool* firstFailure);

 private:
  std::unique_ptr<HistoryFile> file_;
  bool warned_ = false;
  HistoryStatus unwritten_ = HistoryStatus::Ok;  // the last append that failed
  FileProblem unwrittenWhy_ = FileProblem::None;
};

// The record's log as the review reads it; entries of no known kind are left out.
GameLog HistoryLog(const HistoryRecord& record);

// The log's entries as the record keeps them.
void StoreLog(const GameLog& log, HistoryRecord* record);

}  // namespace tarvik
