#pragma once
// A finished game as a history record, and back to a log for its review.
#include "rules/GameLog.h"
#include "store/HistoryFile.h"

namespace tarvik {

// The record's log as the review reads it; entries of no known kind are left out.
GameLog HistoryLog(const HistoryRecord& record);

// The log's entries as the record keeps them.
void StoreLog(const GameLog& log, HistoryRecord* record);

}  // namespace tarvik
