#pragma once
// history.dat: every finished game, one record after another, in the data
// folder beside save.dat. Records are only ever appended; each carries a mark,
// its length and a checksum, so a reader skips a damaged or half-written
// record and finds the next one. When the file holds more than its bound the
// newest games are written to a new file that replaces the old in one step.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Texts.h"

namespace tarvik {

constexpr const char* kHistoryFileName = "history.dat";
constexpr int kHistoryKept = 1000;        // games a reader shows, and a rewrite keeps
constexpr int kHistorySlack = 100;        // appended beyond that before the file is rewritten
constexpr uint64_t kHistoryMaxBytes = 16u << 20;  // larger is not ours: left alone

enum class HistoryEntry : uint8_t {
  Game = 0,      // a finished game
  Cleared = 1,   // the statistics were cleared: the figures count from here
  Analysis = 2,  // the coach's estimates of an earlier game, found by its log's key; a reader
                 // joins it to that game (HistoryRecord::coach) and shows no record of its own
};

// One finished game as the statistics and the review need it.
struct HistoryRecord {
  HistoryEntry entry = HistoryEntry::Game;
  int64_t time = 0;         // seconds since 1970, UTC
  uint8_t kind = 0;         // Kind
  uint8_t variant = 0;      // Variant
  uint8_t opponent = 0;     // StyleNameIndex: the style, and the level where it has one
  uint8_t sharperLevel = 0;
  uint8_t result = 0;       // Result for the player, after the check game
  uint8_t check = 0;        // the check game: 0 none, 1 guessed, 2 missed
  uint8_t match = 0;        // Czech: 0 the match goes on, 1 won, 2 lost with this deal
  int16_t playerPoints = 0;  // Czech: the points after the deal (a finished match's last)
  int16_t compPoints = 0;
  uint16_t bouts = 0;
  uint16_t swaps = 0;  // the sharper's
  bool logFull = false;       // the game outran its log
  std::vector<uint8_t> log;   // the game's log for its review, four bytes an entry

  // A larger table (the plain kind with 3 to 6 seats). Two seats is the two-seat game, whose
  // record is written as it always was; a larger table's carries a version of its own, which a
  // reader that knows only two seats skips as a record it cannot read.
  uint8_t seats = 2;
  uint8_t deckCards = 36;
  uint8_t tableOptions = 0;  // kOnlyNeighboursThrowIn | kFirstBoutOfFive
  uint8_t place = 0;         // the player's place when he won (1 first out); 0 lost or drawn
  uint8_t places[6] = {};    // every seat's place as it went out (1 first); 0 the loser
  uint8_t opponents[6] = {};  // each computer seat's StyleNameIndex (seat 0, the player: 0)

  // The coach's analysis: of this game once read (coached), or an Analysis record's own
  // payload, four bytes a decision (computer/Coach.h reads it).
  bool coached = false;
  std::vector<uint8_t> coach;
  uint32_t logKey = 0;  // an Analysis record: HistoryLogKey of its game's log
};
constexpr uint8_t kOnlyNeighboursThrowIn = 1, kFirstBoutOfFive = 2;

// A game's log as the history keeps it, reduced to a key: over the entries before its result,
// so the check game's entries after it change nothing.
uint32_t HistoryLogKey(const std::vector<uint8_t>& log);
// The log entry kind of the result (rules/GameLog.h's LogKind::End).
constexpr uint8_t kLogEndKind = 10;

// The bytes of one record, mark and checksum included.
std::vector<uint8_t> EncodeHistoryRecord(const HistoryRecord& record);
// A record's mark for the settings store (its checksum, 1..2^31-1): which
// record the counters were last raised with.
int32_t HistoryTag(const HistoryRecord& record);

struct HistoryParse {
  std::vector<HistoryRecord> records;  // oldest first
  int damaged = 0;                     // stretches of bytes that held no sound record
};

// Reads every sound record of a file's bytes. Never fails: damage is skipped.
HistoryParse ParseHistory(const uint8_t* data, size_t size);

enum class HistoryStatus {
  Ok,
  Missing,     // no history yet
  NotRegular,  // a link, pipe, device or folder under the name: left alone
  TooLarge,    // larger than any history of ours: left alone
  Failed,      // there, but it could not be read or written
};

struct HistoryRead {
  HistoryStatus status = HistoryStatus::Missing;
  std::vector<HistoryRecord> records;  // oldest first, at most kHistoryKept games
  int damaged = 0;
  // How the last game of this run that could not be added failed: a file
  // that reads well may still refuse new games (read-only, a full disk).
  HistoryStatus unwritten = HistoryStatus::Ok;
  FileProblem unwrittenWhy = FileProblem::None;
};

// The history file of one folder ("" the working folder).
class HistoryFile {
 public:
  explicit HistoryFile(std::string folder = {});

  const std::string& Path() const { return path_; }
  HistoryRead Read() const;
  // Adds one record; a file over its bound is rewritten with the newest games.
  HistoryStatus Append(const HistoryRecord& record);
  // Why the last append or rewrite that Failed did.
  FileProblem LastProblem() const { return problem_; }

 private:
  HistoryStatus Compact();

  std::string folder_;
  std::string path_;
  int appended_ = -1;  // records in the file as this object knows it; -1 not yet counted
  FileProblem problem_ = FileProblem::None;
};

}  // namespace tarvik
