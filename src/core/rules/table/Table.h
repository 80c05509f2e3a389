#pragma once
// The state of play, without settings or screen: hands per seat, the stock, the bout, the
// places. Fixed-size arrays only; copying a table is one memcpy.
#include <cstdint>

#include "rules/table/Cards.h"

namespace tarvik::table {

constexpr int kMaxRow = 24;  // attack cards of one bout (piles and transfers included)

struct Table {
  int8_t seats = 2;
  uint8_t computerSeats = 0;  // one bit a seat the computer plays (its rules differ a little)
  CardSet hand[kMaxSeats] = {};
  CardId stock[kMaxDeck] = {};  // drawn from the end
  int8_t stockCount = 0;
  CardId trumpCard = kNoCard;  // face up under the stock, drawn last
  CardSet out = 0;             // beaten off
  int8_t trump = 0;            // the trump suit; in the Czech kind the suit in force

  // The bout: attack[i] is covered by defence[i]; covers go in order.
  CardId attack[kMaxRow] = {};
  CardId defence[kMaxRow] = {};
  int8_t attackCount = 0, defenceCount = 0;
  int8_t attacker = 0, defender = 1;
  int8_t thrower = 0;  // whose turn it is to throw in (the attacker at two seats)
  int8_t passes = 0;   // throwers that have said done since the last card
  bool firstBoutDone = false;
  bool defenderTakes = false;  // declared: the throwers may add cards, then he takes
  bool pileOpen = false;       // the attacker lays a pile of one rank; answered when he is done
  // The computer answers a whole table at once (a pile, or a transfer it did not pass back):
  // a take is at once. 1 a pile, 2 a transfer (it may still pass it back).
  int8_t answeringTable = 0;
  bool throwersDone = false;  // reverse: nothing more comes, the defender ends the bout
  bool wrongCover = false;    // reverse: the defender laid a card that does not beat: he takes

  // The end: places in the order the seats went out (1 first); the loser keeps 0.
  int8_t place[kMaxSeats] = {};
  int8_t placed = 0;
  bool ended = false;
  int8_t loser = -1;  // -1: a draw

  // The Czech kind: one played pile, its top last.
  CardId pile[kMaxDeck] = {};
  int8_t pileCount = 0;
  int8_t mover = 0;  // whose turn it is
  bool suitCallOpen = false;
  bool mayPass = false;     // the player has drawn: the button passes
  bool englishAce = false;  // the English version: the player's ace lets a trump call a suit

  bool IsComputer(int seat) const { return (computerSeats >> seat) & 1; }
  bool StockGone() const { return stockCount == 0 && trumpCard == kNoCard; }
  CardSet OnTable() const {
    CardSet s = 0;
    for (int i = 0; i < attackCount; ++i) s |= Bit(attack[i]);
    for (int i = 0; i < defenceCount; ++i) s |= Bit(defence[i]);
    return s;
  }
  int InPlay() const {
    int n = 0;
    for (int i = 0; i < seats; ++i) n += hand[i] != 0;
    return n;
  }
};

enum class MoveKind : uint8_t {
  Play,      // lead, throw-in, cover; in the Czech kind a card on the pile
  Pile,      // a card of one rank laid without waiting for an answer
  Transfer,  // the led rank laid by the defender: the attack passes on
  Take,      // the defender takes the table
  Done,      // the thrower adds nothing more (or hands his pile over); reverse: the defender ends
  Draw,      // the Czech kind: a card from the stock
  Pass,      // the Czech kind: the turn goes over
  CallSuit,  // the Czech kind: `card` is the suit called
};

struct Move {
  MoveKind kind = MoveKind::Done;
  CardId card = kNoCard;
  friend bool operator==(const Move&, const Move&) = default;
};

// The most moves a seat can have: every card in two ways, the buttons, four suits.
constexpr int kMaxMoves = 2 * kMaxDeck + 8;

// Where a card is: a seat's hand or one of the table's places.
enum class Place : uint8_t { Hand, Stock, TrumpCard, Attack, Defence, Out, CzechPile };

enum class EventKind : uint8_t {
  CardMoved,  // card from `from` (of seat) to `to` (of seat)
  Effect,     // value: an Effect code
  Voice,      // value: a Voice code
  Prompt,     // seat: who must act now
  SeatOut,    // seat: emptied its hand and left; value: its place
  GameEnded,  // seat: the loser, -1 a draw
};

struct Event {
  EventKind kind;
  CardId card = kNoCard;
  Place from = Place::Hand, to = Place::Hand;
  int8_t seat = -1, toSeat = -1;
  int8_t value = 0;
};

// The events of one Apply, in order. Fixed size: a bout's end moves at most the table and the
// refills of every seat.
struct Events {
  static constexpr int kCapacity = 128;
  Event at[kCapacity];
  int count = 0;
  bool overflowed = false;
  void Add(const Event& e) {
    if (count < kCapacity)
      at[count++] = e;
    else
      overflowed = true;
  }
  void Clear() {
    count = 0;
    overflowed = false;
  }
};

}  // namespace tarvik::table
