/*
 * Walks the deck in index order and lists the cards not yet used; SpareTrump takes the first of
 * its suit from that list.
 */
#include "SpareCards.h"

#include <vector>

#include "Fixture.h"

namespace tarvik::testing {

std::string SpareCards(int n, const std::string& used) {
  const std::vector<TCard> taken = Cards(used);
  std::string out;
  for (int i = 0; i < kDeckSize && n > 0; ++i) {
    TCard c;
    // Index 13 gives suit 1 and rank 4, the ten of spades.
    c.Suit = i / 9;
    c.Rank = i % 9;
    bool inUse = false;
    for (const TCard& t : taken) inUse = inUse || (t.Suit == c.Suit && t.Rank == c.Rank);
    if (inUse) continue;
    if (!out.empty()) out += ' ';
    out += Name(c);
    --n;
  }
  return out;
}

std::string SpareTrump(int trump, const std::string& used) {
  for (const TCard& c : Cards(SpareCards(kDeckSize, used)))
    if (c.Suit == trump) return Name(c);
  return "";
}

}  // namespace tarvik::testing
