#pragma once
// save.dat: two records of 3076 bytes, slot 0 the undo snapshot and slot 1
// the saved game. Every field is a little-endian signed 32-bit integer.
#include <cstddef>
#include <cstdint>

#include "model/Card.h"

namespace tarvik {

struct GameState;

constexpr int kRecordFields = 13;
constexpr int kRecordSize = kRecordFields * 4 + kPileCount * kPileSlots * 12;  // 3076
constexpr int kSaveFileSize = 2 * kRecordSize;                                 // 6152
constexpr const char* kSaveFileName = "save.dat";

// One record, decoded but not yet trusted.
struct SaveRecord {
  int32_t PileAttack = 0, KeyNoTransfer = 0, TablePos = 0, SelectedCard = -1, FirstBoutDone = 0;
  int32_t FormGame = 0, VidGame = 0, Trump = 0, Mover = 0, PromptCode = 0, ButtonCode = 0;
  int32_t PlayerPoints = 0, CompPoints = 0;
  TCard Piles[kPileCount][kPileSlots];
};

void EncodeRecord(const GameState& s, uint8_t out[kRecordSize]);
void DecodeRecord(const uint8_t in[kRecordSize], SaveRecord* r);

// True when every field lies in its range, every slot holds a real card of
// the kind's deck, no card is present twice, and the cards are a table the
// game itself leaves between two actions: the whole deck in the Czech kind
// (32 cards without the sixes in version 2), every pile packed, a bout the
// rules can reach and a side to move that can.
bool ValidRecord(const SaveRecord& r);

// Decodes and checks `size` bytes; false for a short or damaged record.
bool ReadRecord(const uint8_t* data, size_t size, SaveRecord* r);

// Puts one record into `slot` (0 or 1) of the save file at `path`, through `temp`, keeping the
// other slot of a save.dat of our own. False when the file is there but not ours to write, or
// the write did not reach the disk.
bool WriteSaveSlot(const char* path, const char* temp, int slot, const uint8_t record[kRecordSize]);

}  // namespace tarvik
