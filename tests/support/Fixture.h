#pragma once
// Builds tables by hand: "computer holds 10S 9S 6D, trumps diamonds".
// Cards are written rank then suit: 6 7 8 9 10 J Q K A and C S D H.
#include <ostream>
#include <string>
#include <vector>

#include "Doubles.h"
#include "OpenGame.h"
#include "ports/Random.h"
#include "rules/Game.h"

namespace tarvik {

// Failure messages show a code as the number it is stored as.
inline std::ostream& operator<<(std::ostream& out, Kind k) { return out << Code(k); }
inline std::ostream& operator<<(std::ostream& out, Variant v) { return out << Code(v); }
inline std::ostream& operator<<(std::ostream& out, Side s) { return out << Code(s); }
inline std::ostream& operator<<(std::ostream& out, Prompt p) { return out << Code(p); }
inline std::ostream& operator<<(std::ostream& out, Button b) { return out << Code(b); }

}  // namespace tarvik

namespace tarvik::testing {

TCard Card(const std::string& text);             // "10S" -> ten of spades, present
std::vector<TCard> Cards(const std::string& list);  // "10S 9S 6D"
std::string Name(const TCard& c);                 // "10S"
std::string PileText(const Game& g, int pile);    // present cards in slot order: "10S 9S 6D"

// Total number of present cards over the undealt deck and all piles.
int CountAllCards(const Game& g);
// Every card of the deck in exactly one place (hands, rows, trump card,
// stock); counters equal the present cards of their piles. Empty when fine.
std::string CheckCardInvariant(const Game& g, int expectedTotal);
// Whether the table, written as a save record, would be restored: every
// table the game leaves between two actions must be.
bool RecordRestorable(const GameState& s);

struct TestGame {
  RecordingPresentation pres;
  MemoryStore store;
  LcgRandom random;
  FixedClock clock;
  OpenGame game{pres, store, random, clock};
  GameState& s = game.S;

  TestGame();  // 600 x 457 window, the first-run settings, nothing dealt
  // Empties every pile and the deck, then fills the named piles in order.
  void SetPile(int pile, const std::string& cards);
  void ClearTable();
  // Empties all piles, fills them and recounts (CountPiles sorts the hands).
  void Setup(int trump, const std::string& comp, const std::string& player,
             const std::string& attack = "", const std::string& defence = "",
             const std::string& trumpCard = "", const std::string& stock = "");
  // Slot of a card in a pile, -1 if absent.
  int SlotOf(int pile, const std::string& card) const;
};

}  // namespace tarvik::testing
