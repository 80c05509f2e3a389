// The end of the game: once the stock is gone a seat that has shed its hand leaves; the last
// seat holding cards loses; when the last cards go out together it is a draw.
#include "rules/table/Moves.h"

namespace tarvik::table {

namespace {

// A defender left alone with one card that meets the open attack card plays on: covering it
// ends the game drawn. Where only the player's seats play on by rule, the computer still
// answers the player's last cards before the end is looked at (a card led or thrown in, a
// pile, a transfer): it plays on while it holds as many cards as lie open, since covering
// them all ends the game drawn; its own moves then say whether it can.
bool PlaysOn(const Table& t, const RuleSet& rules, int seat) {
  if (rules.lastCover == LastCover::Never || seat != t.defender) return false;
  const int open = t.defenceCount;
  if (open >= t.attackCount || t.defenderTakes || t.wrongCover) return false;
  if (rules.lastCover == LastCover::PlayerSeats && t.IsComputer(seat))
    return CountOf(t.hand[seat]) == t.attackCount - open;
  return CountOf(t.hand[seat]) == 1 && Beats(Lowest(t.hand[seat]), t.attack[open], t.trump);
}

void Announce(Events& ev, EventKind kind, int seat, int value) {
  ev.Add(Event{kind, kNoCard, Place::Hand, Place::Hand, static_cast<int8_t>(seat), -1,
               static_cast<int8_t>(value)});
}

}  // namespace

void CheckGameEnd(Table& t, const RuleSet& rules, Events& ev) {
  if (t.ended) return;
  if (rules.czech) {
    for (int s = 0; s < t.seats; ++s)
      if (t.hand[s] == 0) {
        t.ended = true;
        t.loser = static_cast<int8_t>(NextInPlay(t, s));
        t.place[s] = 1;
        Announce(ev, EventKind::GameEnded, t.loser, 0);
        return;
      }
    return;
  }
  if (!t.StockGone() || t.wrongCover) return;
  bool emptied = false;
  for (int s = 0; s < t.seats; ++s) emptied |= t.place[s] == 0 && t.hand[s] == 0;
  if (emptied) {
    const int8_t place = static_cast<int8_t>(t.placed + 1);
    for (int s = 0; s < t.seats; ++s)
      if (t.place[s] == 0 && t.hand[s] == 0) {
        t.place[s] = place;
        Announce(ev, EventKind::SeatOut, s, place);
      }
    t.placed = place;
  }
  int holding = 0, last = -1;
  for (int s = 0; s < t.seats; ++s)
    if (t.place[s] == 0) {
      ++holding;
      last = s;
    }
  if (holding >= 2 || (holding == 1 && PlaysOn(t, rules, last))) return;
  t.ended = true;
  t.loser = static_cast<int8_t>(holding == 1 ? last : -1);
  Announce(ev, EventKind::GameEnded, t.loser, 0);
}

}  // namespace tarvik::table
