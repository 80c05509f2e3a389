#pragma once
// Tables of the rules core written as card strings: "10S 9S 6D", ranks 2..10 J Q K A, suits
// C S D H (the suit numbers 0..3).
#include <string>
#include <vector>

#include "rules/table/Moves.h"

namespace tarvik::testing {

table::CardId TableCard(const std::string& text);
table::CardSet TableCards(const std::string& list);

// A table in play: hands seat by seat, the trump suit, the attacker (his left neighbour
// defends), the attack and defence rows, the stock in the order it is drawn and the turned-up
// trump card. The first bout is done.
table::Table TableOf(const table::RuleSet& rules, const std::vector<std::string>& hands, int trump,
                     int attacker, const std::string& attack = "",
                     const std::string& defence = "", const std::string& stock = "",
                     const std::string& trumpCard = "");

}  // namespace tarvik::testing
