#pragma once
// A game at a table of three to six: the front door the window drives for the plain kind with
// more than one computer player. The two-seat game stays with Game; nothing here touches it.
//
// Seats: seat 0 is the player, at the bottom of the screen; seats 1 .. seats-1 are the computer
// players clockwise from him, seat 1 at his left and the last seat at his right. Every seat
// attacks the seat on its left (the next number): when the player leads he attacks seat 1, and
// the last seat attacks the player.
//
// The computer's turn is split so that the window can think off its event loop: Job() copies
// what the seat to act may know into a value, Run() on that value may go on any thread, and
// PlayComputer() makes the move (refused if the table moved on meanwhile, e.g. by an undo).
#include <cstdint>
#include <vector>

#include "computer/table/SeatPlayer.h"
#include "model/Codes.h"
#include "ports/Clock.h"
#include "ports/SettingsStore.h"
#include "rules/table/Moves.h"
#include "store/Settings.h"

namespace tarvik::session {

constexpr int kPlayerSeat = 0;
constexpr int kMinTableSeats = kTableSeatsFrom;  // fewer is the two-seat game of Game

// Everything that makes a larger table; read from the settings by SetupFromSettings.
struct TableSetup {
  int seats = 4;                        // 3..6 (2 is accepted: the same rules at two seats)
  int deckCards = 36;                   // 24 (two or three seats), 36 or 52
  Variant variant = Variant::ThrowUp;   // Simple, ThrowUp or Transfer
  table::LargerTableOptions options;    // who throws in, five cards in the first bout
  int style = Professional;             // every computer seat's style (SeatStyleOf "StyleGame")
  int level = 1;                        // "Level"
};

// The deck sizes a table of `seats` may play: 24 only for two or three seats.
bool DeckFits(int deckCards, int seats);
// The lowest rank of a deck of 24, 36 or 52 cards (table::kNine, kSix, kTwo).
int LowestRankOf(int deckCards);
// True when the setup can be played: 2..6 seats, a deck that fits, a bout form.
bool ValidSetup(const TableSetup& setup);
// The rules of the setup's table.
table::RuleSet RulesOf(const TableSetup& setup);

// The style a computer seat plays: the chosen one, but the sharper (whose cheating and check
// game are two-handed) plays as the professional at a larger table.
int SeatStyleOf(int style);

// Whether the stored choice is a larger table: the plain kind with "Seats" 3 or more (the
// other kinds are two-handed and ignore "Seats").
bool LargerTableChosen(SettingsStore& store);
// The deck a table of `seats` plays when none is chosen for it: 52 at six seats (six hands of
// six would leave no stock), else 36.
int DefaultDeck(int seats);
// The setup the settings hold. A stored value out of range reads as its default and is mended
// in the store; a deck not yet chosen, or one that does not fit the seats (24 kept from a table
// of three), reads as DefaultDeck and the stored choice is left for the table it fits.
TableSetup SetupFromSettings(SettingsStore& store);

// One move of the game, for the review.
struct LogEntry {
  int8_t seat = 0;
  table::Move move;
  int16_t bout = 1;  // the bout it was made in, counted from 1
};

// How the game ended for the player: Win, not the loser (out before the end); Loss, the loser;
// Draw, out together with the last seats holding cards.
struct SeatResult {
  bool ended = false;
  tarvik::Result result = tarvik::Result::Draw;
  int place = 0;   // his place when he won (1 first out); 0 the loser or a draw
  int loser = -1;  // the seat left holding cards; -1 a draw
};

// What one computer seat's choice needs, copied out of the session so that it may be made on
// another thread while the session goes on being read.
struct ComputerJob {
  table::Table table;
  table::RuleSet rules;
  int seat = -1;
  int style = Professional;
  int level = 1;
  uint64_t seed = 0;
  SeatKnowledge knowledge;  // what the seat has seen: never another hand's unseen cards
  // The seat's move, one of LegalMoves; `clock` (may be null) caps a searching style's time,
  // without one the choice is the same on every machine.
  table::Move Run(Clock* clock = nullptr) const;
  // The hint for the seat (the player's): the move and why.
  SeatAdvice Advise(Clock* clock = nullptr) const;
};

class TableSession {
 public:
  explicit TableSession(const TableSetup& setup = {});

  const TableSetup& GetSetup() const { return setup_; }
  // A new deal from a seed; the undo stack and the log start empty.
  void NewDeal(uint64_t seed);
  uint64_t DealSeed() const { return dealSeed_; }

  const table::Table& Table() const { return table_; }
  const table::Table& Dealt() const { return dealt_; }  // the table as it was dealt
  const table::RuleSet& Rules() const { return rules_; }
  int Seats() const { return table_.seats; }

  // The seat the table waits for; -1 once the game has ended.
  int ToAct() const;
  bool Ended() const { return table_.ended; }
  bool PlayerToAct() const { return ToAct() == kPlayerSeat; }
  bool ComputerToAct() const;

  // The player's legal moves now (none when it is not his turn), into out[0..kMaxMoves).
  int PlayerMoves(table::Move* out) const;
  // The player's move; false, with nothing changed, when it is not legal. Takes an undo point.
  bool Play(table::Move move, table::Events& events);

  // The computer seat to act, as a job that may run anywhere; Think runs it here. Job(0) is the
  // player's seat with his knowledge, for the hint (Hint runs it here).
  ComputerJob Job(int seat) const;
  SeatAdvice Hint(Clock* clock = nullptr) const { return Job(kPlayerSeat).Advise(clock); }
  // What a seat has seen so far.
  const SeatKnowledge& Knowledge(int seat) const { return knowledge_[seat]; }
  table::Move Think(int seat, Clock* clock = nullptr) const { return Job(seat).Run(clock); }
  // A computer seat's move; false, with nothing changed, when it is not that seat's turn or the
  // move is not legal.
  bool PlayComputer(int seat, table::Move move, table::Events& events);

  // Undo: back to the table at the player's last decision (the computer's answers after it
  // go too). Works at every decision of the game, also after a restore.
  bool CanUndo() const { return !undo_.empty(); }
  bool Undo();

  // Every seat's moves in order, for the review.
  const std::vector<LogEntry>& Log() const { return log_; }
  int Bout() const { return bout_; }  // the bout in play, counted from 1

  // The end for the player.
  SeatResult Result() const;

  // Whether the game's end went to the statistics and the history (RecordTableGame): once a
  // game, an undo after the end and a second end included. A restored game that had ended
  // counts as counted.
  bool Counted() const { return counted_; }
  void SetCounted() { counted_ = true; }

  // The game of `setup` dealt as `dealt` (from `seed`) with `moves` made since, as a restore
  // brings it back: the table, the log and every undo point. False, with nothing changed, when
  // the setup is not valid or a move is not legal.
  bool Replay(const TableSetup& setup, uint64_t seed, const table::Table& dealt,
              const table::Move* moves, int count);

 private:
  struct UndoPoint {
    table::Table table;
    size_t logSize = 0;
    int bout = 1;
    SeatKnowledge knowledge[table::kMaxSeats];
  };

  bool Make(int seat, table::Move move, table::Events& events);
  void StartFrom(const table::Table& dealt, uint64_t seed);

  TableSetup setup_;
  table::RuleSet rules_;
  table::Table table_;
  table::Table dealt_;
  uint64_t dealSeed_ = 0;
  int bout_ = 1;
  bool counted_ = false;
  SeatKnowledge knowledge_[table::kMaxSeats];
  std::vector<UndoPoint> undo_;
  std::vector<LogEntry> log_;
};

}  // namespace tarvik::session
