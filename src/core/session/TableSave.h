#pragma once
// The larger table in save.dat. Today's file holds two records of kRecordSize bytes (slot 0 the
// two-seat undo point, slot 1 the saved game); a larger table's saved game takes slot 1 in a
// record of the same size that begins with a mark of its own ("TvTs") and a version. Its first
// four bytes read as a field no two-seat record may hold, so a build that knows only two seats
// refuses it with its usual message and writes nothing; its two-seat undo slot is kept.
//
// The record: the setup, the deal's seed, the table as dealt and every move since in one byte
// each, checked by a CRC-32. A restore replays the moves through the rules, so the table, the
// log and every undo point come back, and a move the rules refuse marks the record damaged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "session/TableSession.h"
#include "store/SaveFile.h"

namespace tarvik::session {

constexpr uint8_t kTableRecordVersion = 1;

// The record of the game; false (nothing written) when its moves outrun the record, which no
// game of the rules comes near (a few hundred moves, room for about 2,900).
bool EncodeTableRecord(const TableSession& session, uint8_t out[kRecordSize]);
// Whether the bytes begin as a larger table's record (its mark), sound or not.
bool IsTableRecord(const uint8_t* data, size_t size);
// Restores the record into `session`; false, with the session unchanged, for a short, damaged or
// unknown record.
bool RestoreTableRecord(const uint8_t* data, size_t size, TableSession* session);

// What the saved game's slot of save.dat in `folder` ("" the working folder) holds.
enum class SavedGame { None, TwoSeats, LargerTable };
SavedGame SavedGameIn(const std::string& folder);

enum class TableFileStatus {
  Ok,
  Missing,     // no save.dat, or it cannot be opened: SaveOpenMessage
  Damaged,     // short, damaged or not a larger table: SaveReadMessage
  Unwritable,  // the file or folder takes no write, or the game outran the record:
               // SaveCreateMessage
};
// Ctrl+S and the close: the game into the saved game's slot, the undo slot kept.
TableFileStatus SaveTableGame(const std::string& folder, const TableSession& session);
// Ctrl+V: the saved larger table into `session`; the file is never changed.
TableFileStatus LoadTableGame(const std::string& folder, TableSession* session);
// The player's words for a status that is not Ok.
const char* TableFileMessage(TableFileStatus status, int language);

}  // namespace tarvik::session
