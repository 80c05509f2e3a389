#pragma once
// Where everything of a table of three to six lies: the computer seats round the top and the
// sides, the stock and trump in the top left corner, the bout in the middle, the player's hand
// at the bottom. Logical table pixels; the same numbers hit-test the mouse.
#include <QPoint>
#include <QRect>

#include "rules/table/Cards.h"

namespace tarvik::ui {

// A computer seat's place at the table, seen from the player: clockwise from his left.
enum class SeatPlace : int8_t { West, NorthWest, North, NorthEast, East };

// The place of seat 1..seats-1 at a table of `seats` (seat 0 is the player at the bottom).
SeatPlace PlaceOfSeat(int seats, int seat);

struct SeatsLayout {
  int seats = 0;
  int W = 0, H = 0;
  // A computer seat: its hand (backs; lying on their side at the sides), its name and count
  // below, its mark (attacks, defends) over the foot of its cards.
  QRect hand[table::kMaxSeats];
  QRect label[table::kMaxSeats];
  QRect mark[table::kMaxSeats];
  bool sideways[table::kMaxSeats] = {};
  QRect stock;   // the trump card face up with the stock across it, and the count below
  QRect bout;    // the attack row, each cover a little below and right of its card
  QRect player;  // the player's hand, its cards raised into the top of it when chosen
  QRect playerMark;  // at the left of the prompt's line
  int promptY = 0;  // the prompt line's top, centred over the player's hand
};

constexpr int kSeatLabelH = 16;  // one line: the name and the count
constexpr int kMarkH = 16;
constexpr int kRaise = 14;  // a chosen card of the player's stands this much higher
constexpr int kCoverDx = 16, kCoverDy = 20;

SeatsLayout LayOutSeats(int W, int H, int seats);

// The n-th card of a hand of `count`: of the player (raised when chosen) or of a computer seat.
QRect PlayerCardRect(const SeatsLayout& l, int count, int n, bool raised);
QRect SeatCardRect(const SeatsLayout& l, int seat, int count, int n);
// The n-th attack card, or the cover of it, in a bout of `attackCount` cards.
QRect BoutCardRect(const SeatsLayout& l, int attackCount, int n, bool cover);
// The player's card under a point (the last drawn wins), or -1; `raised` the chosen one.
int PlayerCardAt(const SeatsLayout& l, int count, int raised, QPoint p);

}  // namespace tarvik::ui
