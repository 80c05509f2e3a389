#include "rules/table/FromGameState.h"

#include "model/CzechScore.h"

namespace tarvik::table {

namespace {

CardSet PileSet(const GameState& s, int pile) {
  CardSet set = 0;
  for (int i = 0; i < kPileSlots; ++i)
    if (s.Has(pile, i)) set |= Bit(CardOf(s.Piles[pile][i]));
  return set;
}

int Row(const GameState& s, int pile, CardId* out, int room) {
  int n = 0;
  for (int i = 0; i < kPileSlots && n < room; ++i)
    if (s.Has(pile, i)) out[n++] = CardOf(s.Piles[pile][i]);
  return n;
}

// The first `count` cards of a pile, in slot order: a packed pile stops at its count.
int FirstCards(const GameState& s, int pile, int count, CardId* out, int room) {
  if (count > room) count = room;
  int n = 0;
  for (int i = 0; i < kPileSlots && n < count; ++i)
    if (s.Has(pile, i)) out[n++] = CardOf(s.Piles[pile][i]);
  return n;
}

CardSet FirstSet(const GameState& s, int pile, int count) {
  CardSet set = 0;
  int n = 0;
  for (int i = 0; i < kPileSlots && n < count; ++i)
    if (s.Has(pile, i)) {
      set |= Bit(CardOf(s.Piles[pile][i]));
      ++n;
    }
  return set;
}

// The top card of the Czech pile last, wherever the engine keeps it.
void TopLast(const GameState& s, Table& t) {
  const TCard* top = CzechTopCard(s);
  if (!top || t.pileCount == 0) return;
  const CardId card = CardOf(*top);
  int at = 0;
  while (at < t.pileCount && t.pile[at] != card) ++at;
  for (; at + 1 < t.pileCount; ++at) t.pile[at] = t.pile[at + 1];
  t.pile[t.pileCount - 1] = card;
}

// The bout's fields, read from Mover, PileAttack and the prompt.
void BoutFields(const GameState& s, Table& t, int mover) {
  t.attacker = t.thrower = static_cast<int8_t>(mover);
  t.defender = static_cast<int8_t>(1 - mover);
  t.firstBoutDone = s.FirstBoutDone != 0;
  t.pileOpen = s.PileAttack != 0;
  const bool open = t.attackCount > t.defenceCount;
  // The computer declined the player's card: he may add more before it takes.
  t.defenderTakes = mover == kPlayerSeat && open && !t.pileOpen;
  t.wrongCover = mover == kComputerSeat && s.PromptCode == Prompt::PlayerTakes;
  // The computer has nothing more to throw in and leaves the bout's end to the player.
  t.throwersDone = mover == kComputerSeat && !open && t.attackCount > 0 && !t.wrongCover;
}

void CzechFields(const GameState& s, Table& t, int mover) {
  t.mover = static_cast<int8_t>(mover);
  t.suitCallOpen = s.SuitCallOpen != 0;
  t.mayPass = s.ButtonCode == Button::Pass;
  t.englishAce = s.EnglishAce != 0;
}

}  // namespace

Table FromGameState(const GameState& s, const RuleSet& rules) {
  Table t;
  t.seats = 2;
  t.computerSeats = 1 << kComputerSeat;
  t.hand[kComputerSeat] = PileSet(s, CompHand);
  t.hand[kPlayerSeat] = PileSet(s, PlayerHand);
  // The engine draws stock slot 0 first; the table draws from the end.
  for (int i = kPileSlots - 1; i >= 0; --i)
    if (s.Has(Stock, i)) t.stock[t.stockCount++] = CardOf(s.Piles[Stock][i]);
  if (s.TrumpCardLies()) t.trumpCard = CardOf(s.Piles[TrumpCard][0]);
  t.trump = static_cast<int8_t>(s.Trump);
  const CardSet elsewhere = t.hand[0] | t.hand[1] | PileSet(s, Stock) | PileSet(s, TrumpCard) |
                            PileSet(s, AttackRow) | PileSet(s, DefenceRow);
  t.out = rules.deck & ~elsewhere;
  const int mover = s.Mover == Side::Computer ? kComputerSeat : kPlayerSeat;
  if (rules.czech) {
    t.pileCount = static_cast<int8_t>(Row(s, AttackRow, t.pile, kMaxDeck));
    TopLast(s, t);
    CzechFields(s, t, mover);
    return t;
  }
  t.attackCount = static_cast<int8_t>(Row(s, AttackRow, t.attack, kMaxRow));
  t.defenceCount = static_cast<int8_t>(Row(s, DefenceRow, t.defence, kMaxRow));
  BoutFields(s, t, mover);
  return t;
}

Table ForMoves(const GameState& s, const RuleSet& rules) {
  Table t;
  t.seats = 2;
  t.computerSeats = 1 << kComputerSeat;
  t.hand[kComputerSeat] = FirstSet(s, CompHand, s.CompCount);
  t.hand[kPlayerSeat] = FirstSet(s, PlayerHand, s.PlayerCount);
  t.trump = static_cast<int8_t>(s.Trump);
  const int mover = s.Mover == Side::Computer ? kComputerSeat : kPlayerSeat;
  if (rules.czech) {
    // What a draw can reach: the stock's count (its cards are not read).
    t.stockCount = static_cast<int8_t>(s.StockCount);
    t.pileCount = static_cast<int8_t>(FirstCards(s, AttackRow, s.AttackCount, t.pile, kMaxDeck));
    TopLast(s, t);
    CzechFields(s, t, mover);
    return t;
  }
  t.attackCount =
      static_cast<int8_t>(FirstCards(s, AttackRow, s.AttackCount, t.attack, kMaxRow));
  t.defenceCount =
      static_cast<int8_t>(FirstCards(s, DefenceRow, s.DefenceCount, t.defence, kMaxRow));
  BoutFields(s, t, mover);
  return t;
}

}  // namespace tarvik::table
