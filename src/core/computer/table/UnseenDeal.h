#pragma once
// The cards one seat has not seen, dealt afresh among the other hands and the stock: the cards
// it saw another seat pick up stay with that seat, every hand keeps its count, the stock its
// count and the turned-up trump card its place. Built from the table's open parts and the
// seat's knowledge only: two tables the seat cannot tell apart give the same deals.
#include "computer/table/SeatRules.h"

namespace tarvik {

class UnseenDeal {
 public:
  UnseenDeal(const table::Table& t, const table::RuleSet& rules, int seat,
             const SeatKnowledge& knowledge);

  // `world` becomes the table with the unseen cards dealt at random.
  void Deal(SeatRandom& rng, table::Table& world) const;

  int Unseen() const { return poolCount_; }

 private:
  table::Table base_;  // other hands hold their known cards only; the stock is empty
  table::CardId pool_[table::kMaxDeck] = {};
  int poolCount_ = 0;
  int8_t need_[table::kMaxSeats] = {};
};

}  // namespace tarvik
