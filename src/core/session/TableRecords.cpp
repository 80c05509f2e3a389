// A larger table's game into the history and the counters, and its log back for the review.
#include "session/TableRecords.h"

#include "model/StatusText.h"
#include "store/Settings.h"

namespace tarvik::session {

namespace {

// A log entry in the record's four bytes: the seat and the move's kind, the card, the bout.
constexpr int kSeatBits = 3;

}  // namespace

HistoryRecord TableHistoryRecord(const TableSession& session, int64_t time) {
  HistoryRecord r;
  const TableSetup& setup = session.GetSetup();
  const table::Table& t = session.Table();
  const SeatResult result = session.Result();
  r.time = time;
  r.kind = uint8_t(Code(Plain));
  r.variant = uint8_t(Code(setup.variant));
  r.opponent = uint8_t(StyleNameIndex(SeatStyleOf(setup.style), setup.level));
  r.result = uint8_t(Code(result.result));
  r.bouts = uint16_t(session.Bout());
  r.seats = uint8_t(t.seats);
  r.deckCards = uint8_t(setup.deckCards);
  r.tableOptions = uint8_t((setup.options.throwers == table::Throwers::Neighbours
                                ? kOnlyNeighboursThrowIn
                                : 0) |
                           (setup.options.firstBoutOfFive ? kFirstBoutOfFive : 0));
  r.place = uint8_t(result.place);
  for (int s = 0; s < t.seats; ++s) {
    r.places[s] = uint8_t(t.place[s]);
    if (s != kPlayerSeat) r.opponents[s] = r.opponent;
  }
  const std::vector<LogEntry>& log = session.Log();
  // At most 2048 moves are kept, 8192 bytes at four each; of a longer log the first moves stay and
  // logFull tells that the rest was cut.
  const size_t kept = log.size() < 2048 ? log.size() : 2048;
  r.logFull = kept < log.size();
  r.log.resize(4 * kept);
  for (size_t i = 0; i < kept; ++i) {
    const LogEntry& e = log[i];
    uint8_t* out = r.log.data() + 4 * i;
    // The seat takes the low three bits and the kind those above, so a seat must stay below 8.
    // Seat 5 taking (kind 3) gives 5 | 24 = 29, and TableLogOf gets back 29 & 7 = 5 and 29 >> 3 =
    // 3.
    out[0] = uint8_t(e.seat | uint8_t(e.move.kind) << kSeatBits);
    out[1] = e.move.card;
    // Low byte first: bout 300 is stored as 44 and 1.
    out[2] = uint8_t(e.bout);
    out[3] = uint8_t(e.bout >> 8);
  }
  return r;
}

HistoryStatus RecordTableGame(SettingsStore& store, HistoryFile* history, TableSession& session,
                              int64_t time) {
  if (!session.Ended() || session.Counted()) return HistoryStatus::Ok;
  // Set before anything is written, so a second call does nothing even when the append below
  // fails.
  session.SetCounted();
  const HistoryRecord record = TableHistoryRecord(session, time);
  HistoryStatus written = HistoryStatus::Ok;
  // Left at 0 when no record was appended; the counters are then written without a tag.
  int32_t tag = 0;
  if (history) {
    written = history->Append(record);
    if (written == HistoryStatus::Ok) tag = HistoryTag(record);
  }
  if (!store.Exists()) return written;
  const TableCounts was = ReadTableCounts(store);
  TableCounts now = was;
  const SeatResult result = session.Result();
  now.Count(session.Seats(), result.result, result.place);
  // One slot more than there are counters, for the tag that goes out in the same write.
  const char* names[kTableCounterNames + 1];
  int32_t values[kTableCounterNames + 1];
  int n = TableCountChanges(was, now, names, values);
  if (tag != 0) {
    names[n] = kHistoryCountedName;
    values[n++] = tag;
  }
  store.WriteMany(names, values, n);
  return written;
}

std::vector<LogEntry> TableLogOf(const HistoryRecord& record) {
  std::vector<LogEntry> log;
  if (record.entry != HistoryEntry::Game || record.seats <= 2) return log;
  // Fewer than four bytes left at the end are not read as an entry.
  for (size_t i = 0; i + 4 <= record.log.size(); i += 4) {
    const uint8_t* e = record.log.data() + i;
    LogEntry entry;
    entry.seat = int8_t(e[0] & ((1 << kSeatBits) - 1));
    const int kind = e[0] >> kSeatBits;
    // Draw, Pass and CallSuit come after Done and belong to the Czech kind. Such an entry, or one
    // for a seat this table does not have, is skipped and the rest is still read.
    if (entry.seat >= record.seats || kind > int(table::MoveKind::Done)) continue;
    entry.move = {static_cast<table::MoveKind>(kind), e[1]};
    entry.bout = int16_t(e[2] | e[3] << 8);
    log.push_back(entry);
  }
  return log;
}

TableStatistics ReadTableStatistics(SettingsStore& store, int seats) {
  TableStatistics s;
  const int row = seats - kTableSeatsFrom;
  // A seat count without a row of counters gives all zeros, and the store is not read.
  if (row < 0 || row >= kTableCounterSeats) return s;
  const TableCounts c = ReadTableCounts(store);
  s.won = c.results[row][0];
  s.lost = c.results[row][1];
  s.draws = c.results[row][2];
  for (int p = 0; p < 5; ++p) s.places[p] = c.places[row][p];
  return s;
}

}  // namespace tarvik::session
