// End of a game and its result.
#include "model/CzechScore.h"
#include "model/Styles.h"
#include "model/Texts.h"
#include "rules/Game.h"

namespace tarvik {

namespace {

// True when the player's one card cannot answer the attack card waiting at TablePos (or
// nothing waits there: the computer's last card was a covering card).
bool LastCardCannotMeet(const GameState& s) {
  const int i = s.TablePos;
  if (i < 0 || i >= kPileSlots || !s.Has(AttackRow, i) || s.Has(DefenceRow, i)) return true;
  const TCard& a = s.Piles[AttackRow][i];
  const TCard& c = s.Piles[PlayerHand][0];
  const bool aTrump = a.Suit == s.Trump, cTrump = c.Suit == s.Trump;
  if (a.Suit == c.Suit) return c.Rank < a.Rank;
  if (aTrump) return true;
  return !cTrump;
}

}  // namespace

void Game::HideMoveControls() {
  S.MoveButtonVisible = 0;
  P.SetMoveButtonVisible(false);
  P.SetPromptVisible(false);
  P.ErasePromptArea();
  P.LetEventsRun();
}

bool Game::CheckGameEnd() {
  // No game ends before the stock is drawn out.
  if (S.TrumpCardLies()) return true;

  const bool czech = S.VidGame == Czech;
  int win = 0, loss = 0, draw = 0;
  if (czech) {
    win = S.Has(CompHand, 0) && !S.Has(PlayerHand, 0);
    loss = S.Has(PlayerHand, 0) && !S.Has(CompHand, 0);
  } else {
    win = S.PlayerCount == 0 && S.CompCount > 0;
    loss = S.CompCount == 0 && (S.PlayerCount > 1 || (S.PlayerCount == 1 && LastCardCannotMeet(S)));
  }
  if (!win && !loss) draw = S.CompCount == 0 && S.PlayerCount == 0;
  if (!win && !loss && !draw) return true;

  ++S.GamesEnded;
  if (StopAtGameEnd) {
    EndResult = win ? 0 : loss ? 1 : 2;
    return false;
  }
  const int lang = S.Language;
  LogEnd(win ? 0 : loss ? 1 : 2);
  if (win) P.RevealCompHand();  // shown before the message
  HideMoveControls();
  if (win) PlayEffect(Effect::None, Voice::Victory);
  const char* message = ResultMessage(lang, win ? Result::Win : loss ? Result::Loss : Result::Draw);
  // A Czech deal says what it did to the match: the points, or the match's end.
  char czechMessage[256];
  if (czech && !draw) {
    CzechResultText(lang, win, ScoreCzechDeal(S, loss), czechMessage, sizeof czechMessage);
    message = czechMessage;
  }
  P.ShowMessage(message, GameName(lang));
  if (draw) {
    if (!czech) Retreat();
    S.Mover = Side::Undecided;  // the lowest trump decides the next first move
    S.KeepMover = 0;
  } else {
    // The loser's remaining cards slide off; the winner moves first next time.
    if (!czech) {
      P.AnimateRetreat();
      P.SlideHand(win ? CompHand : PlayerHand, 1);
    }
    S.Mover = win ? Side::Player : Side::Computer;
    S.KeepMover = 1;
    if (loss && StyleOf(S.StyleGame).cheats && S.CheckingSharper && !czech) {
      StartCheckGame();  // the check game records the result
      return false;
    }
  }
  S.SelectedCard = -1;

  // The history first, then the counters with the record they count: a kill
  // between the two is mended at the next start (CountUnrecordedGames).
  if (czech && !draw) {
    CountPoints(loss);
    LoadSettings();
    ShowPrompt(S.PromptCode, S.ButtonCode);
    ShowStatistics();
    NewDeal();
  } else {
    const int32_t tag = RecordGame(win ? Result::Win : loss ? Result::Loss : Result::Draw);
    AddResult(win, loss, draw, tag);
    LoadSettings();
    ShowStatistics();
    NewDeal();
  }
  return false;
}

}  // namespace tarvik
