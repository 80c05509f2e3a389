#pragma once
// A larger table's game in the statistics and the history. The order is the two-seat game's:
// the game goes to history.dat first, then the counters are raised in one write that carries
// the record's tag ("HistoryCounted"), so a kill between the two writes is mended at the next
// start (Game::CountUnrecordedGames counts the larger tables' records too).
#include <cstdint>
#include <vector>

#include "ports/SettingsStore.h"
#include "session/TableSession.h"
#include "store/HistoryFile.h"

namespace tarvik::session {

// The history record of an ended game (time in seconds since 1970).
HistoryRecord TableHistoryRecord(const TableSession& session, int64_t time);

// An ended game not yet counted: into `history` (may be null: none kept), then the counters of
// its seat count and the player's place. Once a game (the session remembers it). Returns how
// the history took it (Ok also when none is kept); the counters are raised either way.
HistoryStatus RecordTableGame(SettingsStore& store, HistoryFile* history, TableSession& session,
                              int64_t time);

// The moves of a larger table's record for its review; empty for any other record.
std::vector<LogEntry> TableLogOf(const HistoryRecord& record);

// The counters of a table of `seats` (3..6) for the status bar and the statistics window.
struct TableStatistics {
  int32_t won = 0, lost = 0, draws = 0;
  int32_t places[5] = {};  // [place - 1]: games the player won in that place
};
TableStatistics ReadTableStatistics(SettingsStore& store, int seats);

}  // namespace tarvik::session
