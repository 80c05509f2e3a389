// The check game after a loss to the sharper.
#include "model/Texts.h"
#include "rules/Game.h"

namespace tarvik {

namespace {

int Attempts(const GameState& s) { return s.LevelSharper ? 3 : 5; }
Prompt CheckPrompt(const GameState& s) {
  return s.LevelSharper ? Prompt::GuessInThree : Prompt::GuessInFive;
}

}  // namespace

void Game::StartCheckGame() {
  S.CheckMode = 1;
  S.TablePos = 0;
  Reseed();
  ShuffleDeck();
  for (auto& pile : S.Piles)
    for (TCard& c : pile) ClearPresent(c);
  PilesChanged();
  for (int i = 0; i < kDeckSize; ++i) PutCard(PlayerHand, i, false, TCard{});
  // With CheckMode set the hand sorts by rank, aces first.
  RecountPiles();
  ShowPrompt(CheckPrompt(S), Button::Blank);
  PlayEffect(Effect::Deal, Voice::None);
  P.DrawTable();
}

void Game::CheckGuess(int slot) {
  if (!S.CheckMode || slot < 0 || slot >= S.PlayerCount || !S.Has(PlayerHand, slot)) return;
  if (S.TablePos < 0 || S.TablePos >= kPileSlots) return;
  const int attempts = Attempts(S);
  const TCard guess = S.Piles[PlayerHand][slot];
  PlayCard(PlayerHand, slot, AttackRow, S.TablePos, true);
  LastGame.Add(LogKind::Guess, CardCode(guess));  // the check game belongs to the lost game
  ShowPrompt(CheckPrompt(S), Button::Blank);
  Redraw();

  int won = 0;
  if (S.TablePos < attempts) {
    for (int k = 0; k < attempts; ++k) {
      const TCard& cheat = S.CheatList[k];
      if (IsPresent(cheat) && cheat.Suit == guess.Suit && cheat.Rank == guess.Rank) won = 1;
    }
  }
  // The level may have been changed meanwhile: any attempt at or past the
  // last one decides, so the check game always ends.
  const int lost = !won && S.TablePos + 1 >= attempts;
  if (won) {
    PlayEffect(Effect::CheckFound, Voice::None);
    P.BlinkCheckCard(S.TablePos);
    P.SetPromptVisible(false);
    P.ShowMessage(CheckGuessedMessage(S.Language), GameName(S.Language));
    S.Mover = Side::Player;
  } else if (lost) {
    PlayEffect(Effect::CheckMiss, Voice::None);
    P.SetPromptVisible(false);
    P.ShowMessage(CheckMissedMessage(S.Language), GameName(S.Language));
    S.Mover = Side::Computer;
  } else {
    ++S.TablePos;
    return;
  }
  S.CheckMode = 0;
  LastGame.Add(LogKind::Check, won);
  const int32_t tag = RecordGame(won ? Result::Win : Result::Loss, won ? 1 : 2);
  AddResult(won, lost, 0, tag);
  LoadSettings();
  ShowStatistics();
  NewDeal();
}

}  // namespace tarvik
