// Transfer: passing the attack on.
#include <cassert>

#include "rules/Game.h"
#include "rules/Legal.h"
#include "rules/table/FromGameState.h"

namespace tarvik {

bool Game::ComputerPassesBack() {
  const int t = ExpertPlays() ? ExpertChooses(Choice::PassOrCover) : ChooseTransfer();
  // The player must still hold enough cards to answer two attack cards.
  if (t < 0 || t >= S.CompCount || !ComputerMayPass(true, S.AttackCount, S.PlayerCount))
    return false;
  PlayCard(CompHand, t, AttackRow, S.TablePos + 1, true);
  S.Mover = Side::Computer;
  ShowPrompt(Prompt::Defend, Button::Take);
  return true;
}

bool Game::TryPlayerTransfer(int slot) {
  if (!table::RulesOf(S).transfer || !TransferMoment(S.AttackCount, S.DefenceCount) ||
      S.CompCount <= 0 || S.PlayerCount <= 0 || S.TransferBlocked != 0)
    return false;

  const TCard& card = S.Piles[PlayerHand][slot];
  const bool ledRank =
      S.Has(PlayerHand, slot) && S.Has(AttackRow, 0) && card.Rank == S.Piles[AttackRow][0].Rank;
  // The computer must be able to face one card more than now lie on the table.
  const bool pass = ledRank && PlayerMayPass(S.AttackCount, S.DefenceCount, S.CompCount);
  assert(BoutCardAgrees(S, table::MoveKind::Transfer, slot, pass));
  if (pass) {
    if (UndoPoints) WriteSaveFile(0);
    PlayCard(PlayerHand, slot, AttackRow, S.TablePos + S.AttackCount, true);
    S.Mover = Side::Player;
    Redraw();
    const int t = ExpertPlays() ? ExpertChooses(Choice::PassBack) : ChooseTransfer();
    if (t >= 0 && t < S.CompCount && ComputerMayPass(false, S.AttackCount, S.PlayerCount)) {
      PlayCard(CompHand, t, AttackRow, S.TablePos + S.AttackCount, true);
      S.Mover = Side::Computer;
      ShowPrompt(Prompt::Defend, Button::Take);
    } else {
      DefendPile();
    }
  }
  S.TransferBlocked = 1;
  return true;
}

}  // namespace tarvik
