/*
 * Turns short card text into cards and back, lays those cards into a game's piles, and reads a
 * table back as text, counts or a list of broken rules. Setup does a whole table: it clears
 * everything, fills each pile through SetPile, which parses its text with Card, and recounts last.
 * SetPile and ClearTable write the cards and report the change with PilesChanged; the recount is a
 * step of Setup alone.
 */
#include "Fixture.h"

#include "store/SaveFile.h"

#include <sstream>
#include <stdexcept>

namespace tarvik::testing {

// The last character is the suit and all before it the rank, which lets the two-character ten fit:
// "10S" splits into "10" and 'S' and gives rank 4, suit 1. Text that matches no rank or no suit
// throws, so a typing slip in a test stops it at once.
TCard Card(const std::string& text) {
  static const char* kRanks[] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  static const char kSuits[] = {'C', 'S', 'D', 'H'};
  if (text.size() < 2) throw std::invalid_argument("bad card " + text);
  const std::string rank = text.substr(0, text.size() - 1);
  const char suit = text.back();
  TCard c;
  c.Present = 1;
  c.Rank = -1;
  c.Suit = -1;
  for (int r = 0; r < 9; ++r)
    if (rank == kRanks[r]) c.Rank = r;
  for (int s = 0; s < 4; ++s)
    if (suit == kSuits[s]) c.Suit = s;
  if (c.Rank < 0 || c.Suit < 0) throw std::invalid_argument("bad card " + text);
  return c;
}

std::vector<TCard> Cards(const std::string& list) {
  std::vector<TCard> out;
  std::istringstream in(list);
  std::string word;
  while (in >> word) out.push_back(Card(word));
  return out;
}

std::string Name(const TCard& c) {
  static const char* kRanks[] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  static const char kSuits[] = {'C', 'S', 'D', 'H'};
  if (c.Rank < 0 || c.Rank > 8 || c.Suit < 0 || c.Suit > 3) return "??";
  return std::string(kRanks[c.Rank]) + kSuits[c.Suit];
}

std::string PileText(const Game& g, int pile) {
  std::string out;
  for (int i = 0; i < kPileSlots; ++i) {
    const TCard& c = g.State().Piles[pile][i];
    // Empty slots leave no mark: cards in slots 0 and 2 read the same as cards in slots 0 and 1.
    if (!IsPresent(c)) continue;
    if (!out.empty()) out += ' ';
    out += Name(c);
  }
  return out;
}

int CountAllCards(const Game& g) {
  int n = 0;
  for (const TCard& c : g.State().Deck) n += IsPresent(c);
  for (const auto& pile : g.State().Piles)
    for (const TCard& c : pile) n += IsPresent(c);
  return n;
}

std::string CheckCardInvariant(const Game& g, int expectedTotal) {
  std::ostringstream err;
  int seen[4][9] = {};
  int total = 0;
  for (int p = 0; p < kPileCount; ++p)
    for (int i = 0; i < kPileSlots; ++i) {
      const TCard& c = g.State().Piles[p][i];
      if (!IsPresent(c)) continue;
      if (c.Suit < 0 || c.Suit > 3 || c.Rank < 0 || c.Rank > 8) {
        err << "invalid card in pile " << p << " slot " << i << "; ";
        // Must skip the rest: these values would index outside seen. The card is also left out of
        // the total.
        continue;
      }
      ++total;
      if (++seen[c.Suit][c.Rank] > 1) err << Name(c) << " twice; ";
    }
  for (const TCard& c : g.State().Deck) total += IsPresent(c);
  // The total is only an upper limit, so a hand-laid table of seven cards passes when 36 are
  // expected.
  if (total > expectedTotal) err << total << " cards present, expected at most " << expectedTotal << "; ";
  const struct {
    int pile;
    int count;
  } counters[] = {{CompHand, g.State().CompCount},
                  {PlayerHand, g.State().PlayerCount},
                  {AttackRow, g.State().AttackCount},
                  {DefenceRow, g.State().DefenceCount},
                  {Stock, g.State().StockCount}};
  for (const auto& k : counters) {
    int n = 0;
    for (const TCard& c : g.State().Piles[k.pile]) n += IsPresent(c);
    if (n != k.count) err << "pile " << k.pile << " holds " << n << " but counter says " << k.count << "; ";
    // Only the defence row may have holes. With a count of 2, cards in slots 0 and 2 pass there,
    // while in another pile slot 1 is reported.
    for (int i = 0; i < k.count && i < kPileSlots; ++i)
      if (!IsPresent(g.State().Piles[k.pile][i]) && k.pile != DefenceRow)
        err << "gap in pile " << k.pile << " at " << i << "; ";
  }
  return err.str();
}

TestGame::TestGame() {
  game.Resize(600, 457, 411);
  pres.Clear();  // tests see only what they cause
  s.Animation = 0;
}

void TestGame::ClearTable() {
  for (auto& pile : s.Piles)
    for (TCard& c : pile) c = TCard{};
  for (TCard& c : s.Deck) ClearPresent(c);
  game.PilesChanged();
}

void TestGame::SetPile(int pile, const std::string& cards) {
  for (TCard& c : s.Piles[pile]) c = TCard{};
  int i = 0;
  // Fills from slot 0 without gaps, so the list may name at most kPileSlots cards.
  for (const TCard& c : Cards(cards)) s.Piles[pile][i++] = c;
  game.PilesChanged();
}

void TestGame::Setup(int trump, const std::string& comp, const std::string& player,
                     const std::string& attack, const std::string& defence,
                     const std::string& trumpCard, const std::string& stock) {
  ClearTable();
  s.Trump = trump;
  SetPile(CompHand, comp);
  SetPile(PlayerHand, player);
  SetPile(AttackRow, attack);
  SetPile(DefenceRow, defence);
  SetPile(TrumpCard, trumpCard);
  SetPile(Stock, stock);
  // Comes last because it counts what the piles now hold. The hands may be in another order than
  // the text gave, so look a card up with SlotOf.
  game.CountPiles();
}

int TestGame::SlotOf(int pile, const std::string& card) const {
  const TCard c = Card(card);
  for (int i = 0; i < kPileSlots; ++i) {
    const TCard& x = s.Piles[pile][i];
    if (IsPresent(x) && x.Suit == c.Suit && x.Rank == c.Rank) return i;
  }
  return -1;
}

bool RecordRestorable(const GameState& s) {
  uint8_t record[kRecordSize];
  EncodeRecord(s, record);
  SaveRecord r;
  return ReadRecord(record, sizeof record, &r);
}

}  // namespace tarvik::testing
