/*
 * Turns card strings into the cards, sets and tables of the rules core. TableOf splits each list
 * with InOrder, which passes every word to TableCard; the hands become sets, while the rows and
 * the stock keep an order. A word that is no card fails the running test, but the table is still
 * built.
 */
#include "TableCards.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarvik::testing {

using namespace table;

namespace {

std::vector<CardId> InOrder(const std::string& list) {
  std::vector<CardId> cards;
  std::istringstream in(list);
  for (std::string word; in >> word;) cards.push_back(TableCard(word));
  return cards;
}

}  // namespace

CardId TableCard(const std::string& text) {
  static const char* const kRanks[] = {"2", "3", "4", "5", "6", "7", "8",
                                       "9", "10", "J", "Q", "K", "A"};
  // The suit is the last character and the rank all before it: "10S" gives "10" and suit 1, the
  // place of S in "CSDH".
  const std::string rank = text.substr(0, text.size() - 1);
  const auto suit = std::string("CSDH").find(text.back());
  for (int r = 0; r < kRanksPerSuit && suit != std::string::npos; ++r)
    if (rank == kRanks[r]) return MakeCard(static_cast<int>(suit), r);
  ADD_FAILURE() << "not a card: " << text;
  return kNoCard;
}

CardSet TableCards(const std::string& list) {
  CardSet s = 0;
  for (CardId c : InOrder(list)) s |= Bit(c);
  return s;
}

Table TableOf(const RuleSet& rules, const std::vector<std::string>& hands, int trump,
              int attacker, const std::string& attack, const std::string& defence,
              const std::string& stock, const std::string& trumpCard) {
  Table t;
  t.seats = rules.seats;
  for (int s = 0; s < t.seats && s < static_cast<int>(hands.size()); ++s)
    t.hand[s] = TableCards(hands[s]);
  for (CardId c : InOrder(attack)) t.attack[t.attackCount++] = c;
  for (CardId c : InOrder(defence)) t.defence[t.defenceCount++] = c;
  const std::vector<CardId> drawn = InOrder(stock);
  // Stored back to front: "6C 7C 8C" becomes 8C 7C 6C, so the first card to draw lies at
  // stockCount - 1.
  for (auto c = drawn.rbegin(); c != drawn.rend(); ++c) t.stock[t.stockCount++] = *c;
  if (!trumpCard.empty()) t.trumpCard = TableCard(trumpCard);
  t.trump = static_cast<int8_t>(trump);
  t.attacker = t.thrower = static_cast<int8_t>(attacker);
  t.defender = static_cast<int8_t>(NextInPlay(t, attacker));
  t.firstBoutDone = true;
  return t;
}

}  // namespace tarvik::testing
