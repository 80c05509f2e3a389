// The entries of the computer at a larger table: knowledge kept from the events, the limits,
// and the choice by style.
#include "computer/table/SeatPlayer.h"

#include "computer/table/SeatSearch.h"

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

// What a search may spend: the limits given, or the level's when they name no playouts.
SeatLimits Budget(const SeatLimits& given, int level) {
  if (given.playouts > 0) return given;
  SeatLimits l = ExpertSeatLimits(level, given.clock);
  if (given.capMs > 0) l.capMs = given.capMs;
  return l;
}

}  // namespace

Move ChooseMove(const Table& t, const RuleSet& rules, int seat, SeatStyle style,
                const SeatKnowledge& knowledge, uint64_t seed, const SeatLimits& limits) {
  if (style.style == Expert)
    return SearchSeat(t, rules, seat, knowledge, seed, Budget(limits, style.level), 1, false).move;
  SeatRandom rng{seed};
  return RuleMove(t, rules, seat, style, rng);
}

SeatAdvice Advise(const Table& t, const RuleSet& rules, int seat, const SeatKnowledge& knowledge,
                  uint64_t seed, const SeatLimits& limits) {
  SeatAdvice a;
  const SeatSearchResult found =
      SearchSeat(t, rules, seat, knowledge, seed, Budget(limits, 2), kHintRounds, true);
  a.move = found.move;
  a.report = found.report;
  a.reason = ReasonFor(t, rules, seat, a.move);
  return a;
}

}  // namespace tarvik
