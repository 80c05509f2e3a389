// A fresh deal over a Table, from a seed of its own.
#include "model/Card.h"
#include "model/SplitMix.h"
#include "rules/table/Moves.h"

namespace tarvik::table {

void Deal(Table& t, const RuleSet& rules, uint64_t seed) {
  t = Table{};
  t.seats = rules.seats;
  t.computerSeats = rules.playerAndComputer ? 1 : 0;
  CardId deck[kMaxDeck];
  int n = 0;
  ForEach(rules.deck, [&](CardId c) { deck[n++] = c; });
  SplitMix rng{seed};
  for (int i = n - 1; i > 0; --i) {
    const int j = rng.Below(i + 1);
    const CardId c = deck[i];
    deck[i] = deck[j];
    deck[j] = c;
  }
  int next = 0;
  for (int s = 0; s < t.seats; ++s)
    for (int k = 0; k < rules.handSize && next < n; ++k) t.hand[s] |= Bit(deck[next++]);
  const int lastDealt = next - 1;
  // The turned-up card: the next card, or the first of the fixed suit among the rest.
  int trumpAt = -1;
  const bool turnsUp = !rules.czech && !rules.wholeDeckDeal;
  for (int i = next; turnsUp && i < n && trumpAt < 0; ++i)
    if (rules.fixedTrump < 0 || SuitOf(deck[i]) == rules.fixedTrump) trumpAt = i;
  if (trumpAt >= 0) t.trumpCard = deck[trumpAt];
  for (int i = n - 1; i >= next; --i)
    if (i != trumpAt) t.stock[t.stockCount++] = deck[i];
  if (rules.fixedTrump >= 0)
    t.trump = rules.fixedTrump;
  else if (trumpAt >= 0)
    t.trump = static_cast<int8_t>(SuitOf(deck[trumpAt]));
  else if (rules.wholeDeckDeal)
    t.trump = static_cast<int8_t>(SuitOf(deck[0]));
  else if (!rules.czech && lastDealt >= 0)
    t.trump = static_cast<int8_t>(SuitOf(deck[lastDealt]));  // every card dealt: the last shown

  // The holder of the lowest trump moves first.
  int first = 0;
  const CardSet trumps = SuitSet(t.trump);
  CardId lowest = kNoCard;
  for (int s = 0; s < t.seats; ++s) {
    const CardSet held = t.hand[s] & trumps;
    if (held && (lowest == kNoCard || Lowest(held) < lowest)) {
      lowest = Lowest(held);
      first = s;
    }
  }
  t.attacker = t.thrower = t.mover = static_cast<int8_t>(first);
  t.defender = static_cast<int8_t>((first + 1) % t.seats);
}

}  // namespace tarvik::table
