#pragma once
#include <algorithm>
#include <cstdint>

#include "model/Card.h"
#include "model/CardNames.h"

namespace tarvik {

// What happened in one game, in order, for the review after it. Fixed size:
// recording never allocates. Never saved: save.dat keeps its format.
enum class LogKind : uint8_t {
  Deal,      // a kind, b variant, c trump suit; Holds entries follow
  Setup,     // a opponent (StyleName index), b sharper level, c who moves first (1 player)
  Restored,  // a 0 from the saved game, 1 from the undo point, b kind, c variant; Holds follow
  Holds,     // a place (a pile id), b card
  Play,      // a side (0 computer, 1 player), b card, c pile it went to
  Take,      // a side that takes the table
  Retreat,   // the table is beaten off
  Draw,      // a side, b card
  Swap,      // the sharper: a card put in (from the beaten cards), b card taken out
  SuitCall,  // a side, b suit
  End,       // a result for the player: 0 won, 1 lost, 2 draw
  Check,     // the check game: a 1 guessed, 0 missed
  Guess,     // the check game: a the card the player pointed at
};

struct LogEntry {
  LogKind kind;
  uint8_t a, b, c;
};

class GameLog {
 public:
  static constexpr int kCapacity = 2048;

  GameLog() = default;
  // A copy takes the entries written, not the whole capacity.
  GameLog(const GameLog& other) { *this = other; }
  GameLog& operator=(const GameLog& other) {
    if (this != &other) {
      std::copy(other.entries_, other.entries_ + other.count_, entries_);
      count_ = other.count_;
      full_ = other.full_;
      serial_ = other.serial_;
    }
    return *this;
  }

  // A new game: empty, with a serial of its own.
  void Start(uint32_t serial) {
    count_ = 0;
    full_ = false;
    serial_ = serial;
  }
  void Add(LogKind kind, int a = 0, int b = 0, int c = 0) {
    if (count_ >= kCapacity) {
      full_ = true;  // the rest of a very long game goes unrecorded
      return;
    }
    entries_[count_++] = {kind, uint8_t(a), uint8_t(b), uint8_t(c)};
  }
  // Back to an earlier length (an undone move, a trial that did not happen).
  void CutTo(int count) {
    if (count >= 0 && count < count_) {
      count_ = count;
      full_ = false;
    }
  }

  int Count() const { return count_; }
  bool Full() const { return full_; }
  bool Empty() const { return count_ == 0; }
  uint32_t Serial() const { return serial_; }
  const LogEntry& At(int i) const { return entries_[i]; }
  bool Ended() const;  // the last entry is the result

  // Cards the player saw leave the game (beaten off), one bit per card code. complete is
  // false when the record does not reach back to the deal (a restored game, a full log).
  uint64_t SeenOutOfPlay(bool* complete) const;

 private:
  LogEntry entries_[kCapacity];
  int count_ = 0;
  bool full_ = false;
  uint32_t serial_ = 0;
};

}  // namespace tarvik
