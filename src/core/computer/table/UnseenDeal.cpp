#include "computer/table/UnseenDeal.h"

namespace tarvik {

using namespace table;

namespace {

// Keeps the lowest `count` cards of a set.
CardSet FirstOf(CardSet s, int count) {
  CardSet kept = 0;
  for (; s && count > 0; --count) {
    kept |= Bit(Lowest(s));
    s &= s - 1;
  }
  return kept;
}

}  // namespace

UnseenDeal::UnseenDeal(const Table& t, const RuleSet& rules, int seat,
                       const SeatKnowledge& knowledge) {
  base_ = t;
  CardSet seen = t.hand[seat] | t.out | t.OnTable();
  if (t.trumpCard != kNoCard) seen |= Bit(t.trumpCard);
  const CardSet unseen = rules.deck & ~seen;
  const bool mine = knowledge.seat == seat;
  // Knowledge that no longer fits the table (a card since seen elsewhere, more cards than the
  // hand holds) is dropped rather than trusted.
  CardSet known[kMaxSeats] = {}, allKnown = 0;
  int needed = t.stockCount;
  for (int s = 0; s < t.seats; ++s) {
    if (s == seat) continue;
    const int holds = CountOf(t.hand[s]);
    if (mine) known[s] = FirstOf(knowledge.held[s] & unseen & ~allKnown, holds);
    allKnown |= known[s];
    need_[s] = static_cast<int8_t>(holds - CountOf(known[s]));
    needed += need_[s];
  }
  CardSet pool = unseen & ~allKnown;
  if (CountOf(pool) != needed) {  // counts that do not add up: trust no knowledge
    pool = unseen;
    for (int s = 0; s < t.seats; ++s) {
      if (s == seat) continue;
      known[s] = 0;
      need_[s] = static_cast<int8_t>(CountOf(t.hand[s]));
    }
  }
  for (int s = 0; s < t.seats; ++s)
    if (s != seat) base_.hand[s] = known[s];
  for (CardId& c : base_.stock) c = kNoCard;
  ForEach(pool, [&](CardId c) { pool_[poolCount_++] = c; });
}

void UnseenDeal::Deal(SeatRandom& rng, Table& world) const {
  world = base_;
  CardId cards[kMaxDeck];
  for (int i = 0; i < poolCount_; ++i) cards[i] = pool_[i];
  for (int i = poolCount_ - 1; i > 0; --i) {
    const int j = rng.Below(i + 1);
    const CardId c = cards[i];
    cards[i] = cards[j];
    cards[j] = c;
  }
  int next = 0;
  for (int s = 0; s < world.seats; ++s)
    for (int k = 0; k < need_[s] && next < poolCount_; ++k) world.hand[s] |= Bit(cards[next++]);
  world.stockCount = 0;
  while (next < poolCount_ && world.stockCount < base_.stockCount)
    world.stock[world.stockCount++] = cards[next++];
}

}  // namespace tarvik
