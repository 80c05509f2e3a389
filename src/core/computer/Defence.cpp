// The computer's defence, throw-in and transfer: the search's where it
// chooses, the kinds' own rules, else the style's (computer/styles/);
// legality of the player's cards.
#include "computer/Styles.h"
#include "rules/Game.h"

namespace tarvik {

int Game::ChooseDefence(int pile, int slot) {
  if (pendingCover_ != -2) {
    const int chosen = pendingCover_;  // the expert settled it together with not passing back
    pendingCover_ = -2;
    return chosen;
  }
  if (ExpertPlays()) return ExpertChooses(Choice::Cover);

  if (S.VidGame == Reverse) {
    Reseed();
    if (Rng.Next() % 3 != 2) {
      // Two times in three the answer is blind: a take or any card but the last.
      const int n = Rng.Next();
      return S.CompCount > 0 ? n % S.CompCount - 1 : -1;
    }
  }
  StyleView view(*this);
  return PolicyOf(S.StyleGame).cover(view, pile, slot);
}

int Game::ChooseThrowIn() {
  if (S.FormGame == Variant::Simple) return -1;
  if (ExpertPlays()) return ExpertChooses(Choice::ThrowIn);
  if (S.VidGame == Reverse && Rng.Next() % 3 != 1) return -1;
  StyleView view(*this);
  return PolicyOf(S.StyleGame).throwIn(view);
}

int Game::ChooseTransfer() {
  StyleView view(*this);
  return PolicyOf(S.StyleGame).transfer(view);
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
