// Dealing and the first move.
#include <initializer_list>

#include "rules/Game.h"
#include "rules/table/FromGameState.h"

namespace tarvik {

void Game::NewDeal() {
  const table::RuleSet& rules = table::RulesOf(S);
  const bool czech = rules.czech;
  const bool noStock = rules.wholeDeckDeal;
  // Plain, reverse and Japanese tables; an unknown kind (only from a damaged store) is dealt
  // as plain.
  const bool withTrumpCard = !czech && !noStock;
  const int H = rules.handSize;

  // A rejected deal is dealt again; each shuffle starts from the last deck
  // order, so the retries differ even within one second of the clock.
  for (;;) {
    S.TransferBlocked = 1;
    S.KeysArmed = 1;
    S.CheckMode = 0;
    S.PileAttack = 0;
    S.TablePos = 0;
    S.FirstBoutDone = 0;
    S.EnglishAce = 0;
    S.CheatCount = 0;
    // Only the marks: the sharper still refuses last deal's cheat cards.
    for (TCard& c : S.CheatList) ClearPresent(c);
    if (!S.KeepMover) S.Mover = Side::Undecided;

    Reseed();
    ShuffleDeck();
    for (auto& pile : S.Piles)
      for (TCard& c : pile) ClearPresent(c);
    PilesChanged();

    if (czech && S.FormGame == Variant::CzechVersion2) {
      // Version 2 plays without the sixes: they never leave the stock's gaps.
      for (int i = 0; i < kDeckSize; ++i) PutCard(Stock, i, false, {});
      for (TCard& c : S.Piles[Stock])
        if (c.Rank == Six) ClearPresent(c);
      PileChanged(Stock, 0);
      int next = 0;
      for (int hand : {CompHand, PlayerHand})
        for (int i = 0; i < H; ++i) {
          TCard card;
          while (next < kDeckSize && !TakeCard(Stock, next, &card)) ++next;
          if (next < kDeckSize) PutCard(hand, i, true, card);
        }
    } else {
      for (int i = 0; i < H; ++i) PutCard(CompHand, i, false, {});
      for (int i = 0; i < H; ++i) PutCard(PlayerHand, i, false, {});
      if (noStock) {
        S.Trump = S.Piles[CompHand][0].Suit;
      } else if (rules.fixedTrump >= 0) {
        // Japanese: the first card of the fixed trump suit in the stock is turned up.
        const int stock = kDeckSize - 2 * H;
        for (int i = 0; i < stock; ++i) PutCard(Stock, i, false, {});
        for (int i = 0; i < stock; ++i) {
          TCard card;
          if (S.Piles[Stock][i].Suit == rules.fixedTrump && TakeCard(Stock, i, &card)) {
            PutCard(TrumpCard, 0, true, card);
            break;
          }
        }
        // The suit even when all its cards went to the hands; such a deal is rejected below.
        S.Trump = rules.fixedTrump;
      } else if (czech) {
        for (int i = 0; i < kDeckSize - 2 * H; ++i) PutCard(Stock, i, false, {});
      } else {
        PutCard(TrumpCard, 0, false, {});
        S.Trump = S.Piles[TrumpCard][0].Suit;
        for (int i = 0; i < kDeckSize - 2 * H - 1; ++i) PutCard(Stock, i, false, {});
      }
    }
    RecountPiles();

    const int c = LowestTrump(CompHand);
    const int p = LowestTrump(PlayerHand);
    if (withTrumpCard && (!DealIsBalanced() || (c < 0 && p < 0))) continue;
    if (S.Mover == Side::Undecided) {
      const int cRank = c >= 0 ? S.Piles[CompHand][c].Rank : 9;
      const int pRank = p >= 0 ? S.Piles[PlayerHand][p].Rank : 9;
      // The lower trump moves first; a side alone with trumps moves first too.
      if (c >= 0 && cRank < pRank)
        S.Mover = Side::Computer;
      else if (p >= 0 && pRank < cRank)
        S.Mover = Side::Player;
      else
        continue;
    }
    break;
  }

  LogPosition(LogKind::Deal, Code(S.VidGame), Code(S.FormGame), S.Trump);
  S.DealRunning = 1;
  P.SetPromptVisible(false);
  P.AnimateDeal();
  S.DealRunning = 0;
  if (!S.Animation) P.DrawTable();
  FirstMove();
}

void Game::FirstMove() {
  if (S.VidGame == Czech) {
    CzechOpening();
  } else {
    P.LetEventsRun();
    const bool reverse = S.VidGame == Reverse;
    // The side that moves first by its lowest trump shows it, unless its cards lie open anyway.
    auto showLowestTrump = [&](int side) {
      const int place = Rng.Next() % 5;
      const int slot = LowestTrump(side);
      if (slot >= 0) P.ShowLowestTrump(side, slot, place);
    };
    if (S.Mover == Side::Player) {
      if (!S.KeepMover && reverse) showLowestTrump(PlayerHand);
      ShowPrompt(Prompt::YourMove, Button::Move);
    } else if (S.Mover == Side::Computer) {
      if (!S.KeepMover && !reverse) showLowestTrump(CompHand);
      const int lead = ChooseLead();
      if (lead >= 0) PlayCard(CompHand, lead, AttackRow, S.TablePos, true);
      ShowPrompt(Prompt::Defend, Button::Take);
      Redraw();
    }
  }
  S.MoveButtonVisible = 1;
  P.SetMoveButtonVisible(true);
  P.FocusMoveButton();
  P.SetPromptVisible(true);
  S.DealStyle = (S.DealStyle + 1) % 3;
}

}  // namespace tarvik
