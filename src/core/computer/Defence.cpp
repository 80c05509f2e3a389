// The computer's defence, throw-in and transfer; legality of the player's cards.
#include "rules/Game.h"

namespace tarvik {

namespace {

constexpr int kAce = 8;

}  // namespace

int Game::ChooseDefence(int pile, int slot) {
  if (pendingCover_ != -2) {
    const int chosen = pendingCover_;  // the expert settled it together with not passing back
    pendingCover_ = -2;
    return chosen;
  }
  if (ExpertPlays()) return ExpertChooses(Choice::Cover);
  const TCard x = S.Piles[pile][slot];
  const TCard* hand = S.Piles[CompHand];

  if (S.VidGame == Reverse) {
    Reseed();
    if (Rng.Next() % 3 != 2) {
      // Two times in three the answer is blind: a take or any card but the last.
      const int n = Rng.Next();
      return S.CompCount > 0 ? n % S.CompCount - 1 : -1;
    }
  }

  if (S.StyleGame == Sharper) {
    const int cheat = SharperDefence(pile, slot);
    if (cheat >= 0) return cheat;
  }

  // From the end of the hand: the lowest card of the suit that beats X.
  for (int i = S.CompCount - 1; i >= 0; --i)
    if (IsPresent(hand[i]) && hand[i].Suit == x.Suit && hand[i].Rank > x.Rank) return i;

  // The Japanese kind beats only within the suit.
  if (S.VidGame == Japanese) return -1;

  const int t = LowestTrump(CompHand);
  if (t < 0 || x.Suit == S.Trump) return -1;
  // Its only trump is the ace: keep it while the stock is still large.
  if (S.StockCount > 3 && hand[t].Rank == kAce) return -1;
  return t;
}

int Game::ChooseThrowIn() {
  if (S.FormGame == Variant::Simple) return -1;
  if (ExpertPlays()) return ExpertChooses(Choice::ThrowIn);
  if (S.VidGame == Reverse && Rng.Next() % 3 != 1) return -1;

  const TCard* hand = S.Piles[CompHand];

  if (S.VidGame == Road) {
    // The road is one chain: only a card that beats the last covering card.
    if (S.DefenceCount <= 0) return -1;
    const TCard& d = S.Piles[DefenceRow][S.DefenceCount - 1];
    for (int i = S.CompCount - 1; i >= 0; --i)
      if (Beats(hand[i], d, S.Trump)) return i;
    return -1;
  }

  bool onTable[kAce + 1] = {};
  auto mark = [&](const TCard& c) {
    if (c.Rank >= 0 && c.Rank <= kAce) onTable[c.Rank] = true;
  };
  for (int i = 0; i < S.AttackCount; ++i) mark(S.Piles[AttackRow][i]);
  for (int i = 0; i < S.DefenceCount; ++i) mark(S.Piles[DefenceRow][i]);
  // Trumps are held back while the stock can still refill the hand.
  const bool keepTrumps = S.TrumpCardLies() && S.StockCount >= 3;

  for (int r = 0; r <= kAce; ++r) {
    if (!onTable[r]) continue;
    for (int i = S.CompCount - 1; i >= 0; --i)
      if (hand[i].Rank == r && !(keepTrumps && hand[i].Suit == S.Trump)) return i;
  }
  return -1;
}

int Game::ChooseTransfer() const {
  const int rank = S.Piles[AttackRow][0].Rank;
  const TCard* hand = S.Piles[CompHand];
  const bool keepTrumps = S.TrumpCardLies();
  for (int i = S.CompCount - 1; i >= 0; --i)
    if (hand[i].Rank == rank && !(keepTrumps && hand[i].Suit == S.Trump)) return i;
  return -1;
}

bool Game::CanThrowIn(int slot) const {
  return MayThrowIn(
      S.Piles[PlayerHand][slot], S.Piles[AttackRow], S.AttackCount, S.Piles[DefenceRow],
      S.DefenceCount, S.VidGame == Road, S.FormGame != Variant::Simple,
      [](const TCard& c) { return c.Rank; },
      [&](const TCard& c, const TCard& on) { return Beats(c, on, S.Trump); });
}

bool Game::CanBeat(int slot) const {
  const TCard& card = S.Piles[PlayerHand][slot];
  const TCard& a = S.Piles[AttackRow][S.TablePos];
  return Covers(CoverRuleOf(S.VidGame, false), card, a, S.Trump);
}

}  // namespace tarvik
