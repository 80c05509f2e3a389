// The bout: attack, defence, throw-in, take and retreat.
#include "rules/Game.h"

namespace tarvik {

namespace {

bool ValidHandSlot(const GameState& s, int slot) {
  return slot >= 0 && slot < s.PlayerCount && slot < kPileSlots && s.Has(PlayerHand, slot);
}

// The undo point: the whole state just before a card of the player's leaves his hand.
void UndoPoint(Game& g) {
  if (g.UndoPoints) g.WriteSaveFile(0);
}

// Recount, redraw, and see whether the game is over.
void CommonEnd(Game& g) {
  g.CountPiles();
  g.Redraw();
  g.CheckGameEnd();
}

// Reverse kind: a card laid against the rules as attacker makes the player take the table.
void AttackerWrongCard(Game& g, int slot) {
  GameState& s = g.S;
  g.PlayCard(PlayerHand, slot, AttackRow, s.TablePos, true);
  g.TakeTable(1);
  g.Refill(0);
  g.ShowPrompt(1, 1);
  s.Mover = 0;
  g.ComputerLeads();
  g.Redraw();
  // No other prompt, but the end test: the lead may have been the computer's last card, and a
  // finished game must not wait for the player's next action (nor be dropped by a new deal).
  g.CheckGameEnd();
}

// The player attacks: lead, throw-in to a covered table, or a card added for a computer that takes.
void PlayerAttacks(Game& g, int slot) {
  GameState& s = g.S;
  bool transferred = false, asked = false;
  int d = -1;

  // The computer answers the card just laid at TablePos: it covers it or will take.
  auto answer = [&]() {
    d = g.ChooseDefence(AttackRow, s.TablePos);
    asked = true;
    if (d >= 0) g.PlayCard(CompHand, d, DefenceRow, s.TablePos, true);
    ++s.TablePos;
  };

  if (s.PileAttack) {
    const int ended = s.GamesEnded;
    g.DefendPile();
    // In the simple form the answer may have ended the bout and the game.
    if (s.GamesEnded != ended) return;
  } else if (!ValidHandSlot(s, slot)) {
    return;
  } else if (s.AttackCount == 0) {
    UndoPoint(g);
    g.PlayCard(PlayerHand, slot, AttackRow, s.TablePos, true);
    if (s.FormGame == 2 && g.ComputerPassesBack())
      transferred = true;
    else
      answer();
  } else {
    const bool covered =
        s.AttackCount == s.DefenceCount && s.AttackCount != s.BoutLimit && s.CompCount > 0;
    // A computer that takes never faces more cards than it can take.
    if (!covered && (s.AttackCount <= s.DefenceCount || s.AttackCount == s.BoutLimit ||
                     s.AttackCount >= s.CompCount + s.DefenceCount))
      return;
    if (!g.CanThrowIn(slot)) {
      if (s.VidGame == Reverse) {
        UndoPoint(g);
        AttackerWrongCard(g, slot);
      }
      return;
    }
    UndoPoint(g);
    g.PlayCard(PlayerHand, slot, AttackRow, s.TablePos, true);
    if (covered) {
      answer();
    } else {
      g.ShowPrompt(2, 0);  // the computer does not cover cards added for its take
      ++s.TablePos;
    }
  }

  // Each later prompt replaces an earlier one.
  if (transferred)
    g.ShowPrompt(1, 1);
  else if (d >= 0)
    g.ShowPrompt(3, 2);
  else if (asked)
    g.ShowPrompt(2, 0);
  if (s.FirstBoutDone == 0 && s.AttackCount == 5) g.ShowPrompt(5, 0);
  if (s.AttackCount == s.DefenceCount && s.CompCount == 0 && s.TrumpCardLies()) g.ShowPrompt(6, 2);
  if (s.AttackCount == s.DefenceCount && s.AttackCount == 6) g.ShowPrompt(7, 2);
  if (s.FormGame == 0 && s.AttackCount > 0 && s.DefenceCount > 0) g.ShowPrompt(7, 2);
  if (s.FormGame == 0 && s.AttackCount == 0) g.ShowPrompt(2, 0);
  CommonEnd(g);
}

// The beaten cards go, both hands refill (the computer attacked, so it draws first) and the
// player leads.
void ComputerAttackBeatenOff(Game& g) {
  g.Retreat();
  g.Refill(0);
  g.Refill(1);
  g.S.Mover = 1;
  g.ShowPrompt(0, 0);
}

// The computer attacks; the player covers (or transfers).
void PlayerDefends(Game& g, int slot) {
  GameState& s = g.S;
  if (!ValidHandSlot(s, slot)) return;

  if (s.FormGame == 2 && g.TryPlayerTransfer(slot)) {
    CommonEnd(g);
    return;
  }

  if (s.AttackCount < s.BoutLimit && s.DefenceCount < s.AttackCount) {
    if (g.CanBeat(slot)) {
      UndoPoint(g);
      g.PlayCard(PlayerHand, slot, DefenceRow, s.TablePos, true);
      ++s.TablePos;
      g.Redraw();
      if (!g.CheckGameEnd()) return;
      g.ShowPrompt(1, 1);
      if (s.DefenceCount >= s.AttackCount) {
        const int t = g.ChooseThrowIn();
        if (t < 0 && s.VidGame == Reverse) {
          g.ShowPrompt(7, 2);  // the player ends this bout himself
        } else if (t < 0 || s.PlayerCount == 0) {
          ComputerAttackBeatenOff(g);
        } else {
          g.PlayCard(CompHand, t, AttackRow, s.TablePos, true);
          g.ShowPrompt(1, 1);
        }
      }
      CommonEnd(g);
    } else if (s.VidGame == Reverse) {
      // The card is laid although it does not beat; the move button will make the player take.
      // No end test here: a player who lays his last card wrongly has not shed his hand, he
      // still has to take.
      UndoPoint(g);
      g.PlayCard(PlayerHand, slot, DefenceRow, s.TablePos, true);
      ++s.TablePos;
      g.ShowPrompt(8, 1);
      g.CountPiles();
      g.Redraw();
    }
    return;
  }

  if (s.AttackCount == s.BoutLimit && s.DefenceCount < s.AttackCount && g.CanBeat(slot)) {
    UndoPoint(g);
    g.PlayCard(PlayerHand, slot, DefenceRow, s.TablePos, true);
    g.Redraw();
    ComputerAttackBeatenOff(g);
    CommonEnd(g);
  }
}

}  // namespace

void Game::PlayerCard(int slot) {
  S.BoutLimit = S.FirstBoutDone == 1 ? 6 : 5;
  if (S.Mover == 1)
    PlayerAttacks(*this, slot);
  else if (S.Mover == 0)
    PlayerDefends(*this, slot);
}

void Game::Retreat() {
  if (S.Mover == 0)
    PlayEffect(-1, 1);
  else if (S.Mover == 1)
    PlayEffect(-1, 4);
  P.AnimateRetreat();
  // The cards leave the game; each slot keeps its last card (the sharper reads them).
  for (int i = 0; i < kPileSlots; ++i) {
    ClearPresent(S.Piles[AttackRow][i]);
    ClearPresent(S.Piles[DefenceRow][i]);
  }
  S.AttackCount = S.DefenceCount = 0;
  S.TablePos = 0;
  S.FirstBoutDone = 1;
}

void Game::TakeTable(int side) {
  const int hand = side == 1 ? PlayerHand : CompHand;
  int rows[2];
  if (side == 1) {
    PlayEffect(-1, 3);
    rows[0] = AttackRow;
    rows[1] = DefenceRow;
  } else {
    PlayEffect(-1, 0);
    rows[0] = DefenceRow;
    rows[1] = AttackRow;
  }
  P.AnimateTake(side);
  PlayEffect(5, -1);
  int free = 0;
  for (int row : rows) {
    for (int i = 0; i < kPileSlots; ++i) {
      TCard card;
      if (!TakeCard(row, i, &card)) continue;
      while (free < kPileSlots && S.Has(hand, free)) ++free;
      if (free == kPileSlots) {  // cannot happen with 36 cards; never drop a card
        PutCard(row, i, true, card);
        continue;
      }
      PutCard(hand, free, true, card);
    }
  }
  CountPiles();
  P.DrawTable();
  S.TablePos = 0;
}

void Game::Refill(int side) {
  const int hand = side == 1 ? PlayerHand : CompHand;
  int32_t& count = side == 1 ? S.PlayerCount : S.CompCount;
  P.SlideHand(side, 0);
  bool drew = false;
  for (int i = count; i < 6; ++i) {
    const bool fromStock = S.StockCount > 0 && S.Has(Stock, 0);
    if (!fromStock && !S.TrumpCardLies()) break;  // nothing left to draw: the hand stays short
    PlayEffect(4, -1);
    P.AnimateStockDraw(side, 0, i);
    int to = i;  // the hand is packed; never overwrite a card all the same
    while (to < kPileSlots - 1 && S.Has(hand, to)) ++to;
    TCard card;
    // The trump card is always the last card drawn.
    if (TakeCard(fromStock ? Stock : TrumpCard, 0, &card)) PutCard(hand, to, true, card);
    // Counts and the packed stock are all the next draw needs; the hand is ordered once below.
    count = i + 1;
    S.StockCount = SortPile(Stock);
    drew = true;
    if (!fromStock) break;
  }
  if (drew) CountPiles();
  P.DrawTable();
}

}  // namespace tarvik
