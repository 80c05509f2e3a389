#pragma once
// Cards to fill a stock or an out-of-play record with, away from the cards a
// test has placed.
#include <string>

namespace tarvik::testing {

// The first n cards of the deck order (clubs six .. hearts ace) that are not
// among `used`, as a list like "6C 7C 8C".
std::string SpareCards(int n, const std::string& used);

// The lowest card of the trump suit not among `used`, for the turned-up trump card.
std::string SpareTrump(int trump, const std::string& used);

}  // namespace tarvik::testing
