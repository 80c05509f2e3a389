// Kinds and variants: titles, switching kind, the Japanese trump.
#include "model/Texts.h"
#include "rules/Game.h"

namespace tarvik {

void Game::SetGameKind(Kind kind, Variant variant, int language, bool refresh) {
  S.Language = language;
  S.VidGame = kind;
  S.FormGame = variant;
  P.SetWindowTitle(GameTitle(kind, variant, language));
  // The key is only ever created at the first start; a key removed meanwhile stays removed.
  if (Store.Exists()) {
    Store.Write("FormGame", Code(variant));
    Store.Write("VidGame", Code(kind));
    Store.Write("Language", language);
  }
  if (refresh) {
    P.RefreshMenus();
    ShowStatistics();
    ShowPrompt(S.PromptCode, S.ButtonCode);
  }
}

void Game::ChangeGameKind(Kind kind, Variant variant) {
  const Kind oldKind = S.VidGame;
  const Variant oldVariant = S.FormGame;
  if (variant == oldVariant && kind == oldKind) return;
  // A Czech match is scored per version: another version starts a new match,
  // while leaving the Czech kind keeps the score for a later return.
  if (oldKind == Czech && kind == Czech && variant != oldVariant) {
    S.CompPoints = 0;
    S.PlayerPoints = 0;
  }
  SetGameKind(kind, variant, S.Language, false);
  P.PlaceControls();
  if (S.StatisticaSeparate == 1) ShowStatistics();

  // Czech and road tables cannot carry on a game of another kind.
  if (oldKind == Czech || kind == Czech || S.CallNewGame || (oldKind == Road) != (kind == Road)) {
    NewDeal();
    return;
  }
  if (!S.Animation) {
    P.DrawTable();
    ShowPrompt(S.PromptCode, S.ButtonCode);
    return;
  }
  // The reverse kind shows the hands the other way round.
  if (oldKind == Reverse && kind != Reverse) {
    P.TurnHand(CompHand);
    P.TurnHand(PlayerHand);
  } else if (oldKind != Reverse && kind == Reverse) {
    P.TurnHand(PlayerHand);
    P.TurnHand(CompHand);
  }
}

void Game::FixJapaneseTrump() {
  if (S.Trump == Diamonds) return;
  if (S.TrumpCardLies()) {
    // The turned-up card must be a diamond: it changes places with the last
    // diamond of the stock, else of the computer's hand, else of the player's.
    auto swapLastDiamond = [&](int pile, int count) {
      for (int i = count - 1; i >= 0; --i) {
        TCard& c = S.Piles[pile][i];
        if (!IsPresent(c) || c.Suit != Diamonds) continue;
        const TCard diamond = c;
        c = S.Piles[TrumpCard][0];
        S.Piles[TrumpCard][0] = diamond;
        PileChanged(pile, i);
        PileChanged(TrumpCard, 0);
        return true;
      }
      return false;
    };
    // With every diamond on the table or gone, the old card stays turned up
    // and only the trump suit changes.
    swapLastDiamond(Stock, S.StockCount) || swapLastDiamond(CompHand, S.CompCount) ||
        swapLastDiamond(PlayerHand, S.PlayerCount);
  }
  S.Trump = Diamonds;
  RecountPiles();
  ShowPrompt(S.PromptCode, S.ButtonCode);
  P.DrawTable();
}

void Game::RefuseRoadTransfer() {
  P.ShowMessage(RoadTransferMessage(S.Language), GameName(S.Language));
}

void Game::KindMenuClick(Kind kind, Variant variant) {
  if (kind == Road && variant == Variant::Transfer) {
    RefuseRoadTransfer();
    return;
  }
  // Only the pairs the menus offer; anything else is not a game.
  if (*GameTitle(kind, variant, Russian) == '\0') return;
  if (kind == Japanese) FixJapaneseTrump();
  ChangeGameKind(kind, variant);
}

}  // namespace tarvik
