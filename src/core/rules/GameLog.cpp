// The record of one game and the engine's entries into it.
#include "rules/GameLog.h"

#include <initializer_list>

#include "model/StatusText.h"
#include "rules/Game.h"

namespace tarvik {

bool GameLog::Ended() const {
  for (int i = count_ - 1; i >= 0; --i) {
    if (entries_[i].kind == LogKind::End) return true;
    if (entries_[i].kind != LogKind::Check && entries_[i].kind != LogKind::Guess) return false;
  }
  return false;
}

uint64_t GameLog::SeenOutOfPlay(bool* complete) const {
  // Only what lay open on the table: plays and retreats.
  uint64_t out = 0, table = 0;
  bool fromDeal = count_ > 0 && entries_[0].kind == LogKind::Deal;
  for (int i = 0; i < count_; ++i) {
    const LogEntry& e = entries_[i];
    if (e.kind == LogKind::Play && e.b < kDeckSize) table |= uint64_t(1) << e.b;
    if (e.kind == LogKind::Take) table = 0;
    if (e.kind == LogKind::Retreat) {
      out |= table;
      table = 0;
    }
    if (e.kind == LogKind::Restored) fromDeal = false;
  }
  if (complete) *complete = fromDeal && !full_;
  return out;
}

void Game::LogPosition(LogKind head, int a, int b, int c) {
  Log.Start(++logSerial_);
  Log.Add(head, a, b, c);
  const int opponent = StyleNameIndex(S.StyleGame, S.Level);
  Log.Add(LogKind::Setup, opponent, S.LevelSharper, S.Mover == Side::Player);
  for (int pile : {CompHand, PlayerHand, AttackRow, DefenceRow, TrumpCard})
    for (int i = 0; i < Piles_.Reach(pile); ++i)
      if (S.Has(pile, i)) Log.Add(LogKind::Holds, pile, CardCode(S.Piles[pile][i]));
}

void Game::LogPlay(int from, const TCard& card, int to) {
  if (from != CompHand && from != PlayerHand) return;
  if (S.CheckMode) return;  // the check game's guesses are no moves
  Log.Add(LogKind::Play, from == PlayerHand ? 1 : 0, CardCode(card), to);
}

void Game::LogEnd(int result) {
  Log.Add(LogKind::End, result);
  LastGame = Log;
}

void Game::LogUndoPoint() { undoMark_ = {Log.Serial(), Log.Count()}; }

void Game::LogRestored(int slot) {
  // Back to the undo point of this very game: the log keeps what led there.
  if (slot == 0 && undoMark_.serial != 0) {
    if (undoMark_.serial == Log.Serial()) {
      Log.CutTo(undoMark_.count);
      return;
    }
    if (undoMark_.serial == LastGame.Serial() && !LastGame.Empty()) {
      // The move undone had ended the game: it is running again.
      Log = LastGame;
      Log.CutTo(undoMark_.count);
      LastGame.Start(0);
      return;
    }
  }
  LogPosition(LogKind::Restored, slot == 0 ? 1 : 0, Code(S.VidGame), Code(S.FormGame));
}

}  // namespace tarvik
