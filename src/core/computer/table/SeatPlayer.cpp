// The entries of the computer at a larger table: knowledge kept from the events, the limits,
// and the choice by style.
#include "computer/table/SeatPlayer.h"

namespace tarvik {

using namespace table;

SeatKnowledge StartKnowledge(const Table& t, int seat) {
  SeatKnowledge k;
  k.seat = static_cast<int8_t>(seat);
  k.held[seat] = t.hand[seat];
  k.out = t.out;
  return k;
}

void Observe(SeatKnowledge& k, const Events& events) {
  for (int i = 0; i < events.count; ++i) {
    const Event& e = events.at[i];
    if (e.kind != EventKind::CardMoved) continue;
    const CardSet bit = Bit(e.card);
    if (e.from == Place::Hand && e.seat >= 0) k.held[e.seat] &= ~bit;
    if (e.to == Place::Out) k.out |= bit;
    if (e.to != Place::Hand || e.toSeat < 0) continue;
    // A card from the stock is seen by its drawer only; the turned-up trump and the table's
    // cards by everyone.
    if (e.from != Place::Stock || e.toSeat == k.seat) k.held[e.toSeat] |= bit;
  }
}

SeatLimits ExpertSeatLimits(int level, Clock* clock) {
  static constexpr SeatLimits kLevels[3] = {{150, 30}, {600, 60}, {2400, 90}};
  SeatLimits l = kLevels[level < 0 ? 0 : level > 2 ? 2 : level];
  l.clock = clock;
  return l;
}

SeatLimits HintSeatLimits(Clock* clock) { return ExpertSeatLimits(2, clock); }

namespace {

// The cheapest legal move: the lowest plain card, then the lowest trump, then done, then take.
Move Cheapest(const Table& t, const RuleSet& rules, int seat) {
  Move moves[kMaxMoves];
  const int n = LegalMoves(t, rules, seat, moves);
  Move best;
  int bestCost = 1 << 30;
  for (int i = 0; i < n; ++i) {
    const Move m = moves[i];
    int cost;
    if (m.kind == MoveKind::Play || m.kind == MoveKind::Transfer)
      cost = RankOf(m.card) + (SuitOf(m.card) == t.trump ? kRanksPerSuit : 0);
    else if (m.kind == MoveKind::Done)
      cost = 100;
    else if (m.kind == MoveKind::Take)
      cost = 200;
    else
      cost = 300;
    if (cost < bestCost) bestCost = cost, best = m;
  }
  return best;
}

}  // namespace

Move ChooseMove(const Table& t, const RuleSet& rules, int seat, SeatStyle, const SeatKnowledge&,
                uint64_t, const SeatLimits&) {
  return Cheapest(t, rules, seat);
}

SeatAdvice Advise(const Table& t, const RuleSet& rules, int seat, const SeatKnowledge&, uint64_t,
                  const SeatLimits&) {
  SeatAdvice a;
  a.move = Cheapest(t, rules, seat);
  return a;
}

}  // namespace tarvik
