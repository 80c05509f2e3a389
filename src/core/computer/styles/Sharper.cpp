// The sharper: cheats when it defends. Its lowest card is swapped, unseen,
// for a card that has already left the game and beats the card led against
// it; otherwise the common rules.
#include "computer/Styles.h"

namespace tarvik {

namespace {

struct SharperLimits {
  int stockAtMost;  // cheats only once the stock is this small
  int cheats;       // most cheats in one deal; also the check game's guesses
};

constexpr SharperLimits kLow{24, 5};
constexpr SharperLimits kHigh{12, 3};

bool SameCard(const TCard& a, const TCard& b) { return a.Suit == b.Suit && a.Rank == b.Rank; }

bool InSlots(const TCard* pile, int count, const TCard& y) {
  for (int i = 0; i < count; ++i)
    if (SameCard(pile[i], y)) return true;
  return false;
}

}  // namespace

int SharperDefence(StyleView& view, int pile, int slot) {
  const GameState& S = view.State();
  const TCard x = S.Piles[pile][slot];
  if (S.VidGame == Japanese && x.Suit == Spades) return -1;

  const SharperLimits& lim = S.LevelSharper != 0 ? kHigh : kLow;
  if (S.StockCount > lim.stockAtMost || S.AttackCount != 1 || S.CheatCount >= lim.cheats) return -1;
  if (S.CompCount <= 0) return -1;  // no card of its own to swap out

  // A card is in play if it is in a hand, on the attack row, under the stock
  // or in it. Cards it cheated with before are never used again, whether or
  // not their entries are marked in use.
  auto excluded = [&](const TCard& y) {
    if (InSlots(S.CheatList, lim.cheats, y)) return true;
    if (InSlots(S.Piles[PlayerHand], S.PlayerCount, y)) return true;
    for (int i = 0; i < kPileSlots; ++i)
      if (IsPresent(S.Piles[AttackRow][i]) && SameCard(S.Piles[AttackRow][i], y)) return true;
    if (InSlots(S.Piles[CompHand], S.CompCount, y)) return true;
    if (S.TrumpCardLies() && SameCard(S.Piles[TrumpCard][0], y)) return true;
    return InSlots(S.Piles[Stock], S.StockCount, y);
  };
  auto beats = [&](const TCard& y) {
    if (y.Suit == x.Suit) return y.Rank > x.Rank;
    return y.Suit == S.Trump && x.Suit != S.Trump;
  };

  // The defence row keeps the last card written to each slot: the record of
  // what has gone out of play.
  for (int i = kPileSlots - 1; i >= 0; --i) {
    const TCard y = S.Piles[DefenceRow][i];
    if (!beats(y) || excluded(y)) continue;
    return view.SwapLast(y);
  }
  return -1;
}

namespace {

int SharperCover(StyleView& view, int pile, int slot) {
  const int cheat = SharperDefence(view, pile, slot);
  return cheat >= 0 ? cheat : CommonCover(view, pile, slot);
}

}  // namespace

constinit const StylePolicy kSharperPolicy{LowestPlainLead, SharperCover, CommonThrowIn,
                                           CommonTransfer};

}  // namespace tarvik
