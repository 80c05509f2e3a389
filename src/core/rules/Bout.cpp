// The bout: attack, defence, throw-in, take and retreat.
#include <cassert>
#include <initializer_list>

#include "rules/Game.h"
#include "rules/Legal.h"
#include "rules/table/FromGameState.h"

namespace tarvik {

namespace {

bool ValidHandSlot(const GameState& s, int slot) {
  return slot >= 0 && slot < s.PlayerCount && slot < kPileSlots && s.Has(PlayerHand, slot);
}

}  // namespace

// The undo point: the whole state just before a card of the player's leaves his hand.
void Game::UndoPoint() {
  if (UndoPoints) WriteSaveFile(0);
}

// Recount, redraw, and see whether the game is over.
void Game::CommonEnd() {
  RecountPiles();
  Redraw();
  CheckGameEnd();
}

// Reverse kind: a card laid against the rules as attacker makes the player take the table.
void Game::AttackerWrongCard(int slot) {
  GameState& s = S;
  PlayCard(PlayerHand, slot, AttackRow, s.TablePos, true);
  TakeTable(Side::Player);
  Refill(Side::Computer);
  ShowPrompt(Prompt::Defend, Button::Take);
  s.Mover = Side::Computer;
  ComputerLeads();
  Redraw();
  // No other prompt, but the end test: the lead may have been the computer's last card, and a
  // finished game must not wait for the player's next action (nor be dropped by a new deal).
  CheckGameEnd();
}

// The player attacks: lead, throw-in to a covered table, or a card added for a computer that takes.
void Game::PlayerAttacks(int slot) {
  GameState& s = S;
  bool transferred = false, asked = false;
  int d = -1;

  // The computer answers the card just laid at TablePos: it covers it or will take.
  auto answer = [&]() {
    d = ChooseDefence(AttackRow, s.TablePos);
    asked = true;
    if (d >= 0) PlayCard(CompHand, d, DefenceRow, s.TablePos, true);
    ++s.TablePos;
  };

  if (s.PileAttack) {
    const int ended = s.GamesEnded;
    DefendPile();
    // In the simple form the answer may have ended the bout and the game.
    if (s.GamesEnded != ended) return;
  } else if (!ValidHandSlot(s, slot)) {
    return;
  } else if (s.AttackCount == 0) {
    assert(BoutCardAgrees(s, table::MoveKind::Play, slot, true));
    UndoPoint();
    PlayCard(PlayerHand, slot, AttackRow, s.TablePos, true);
    if (table::RulesOf(s).transfer && ComputerPassesBack())
      transferred = true;
    else
      answer();
  } else {
    // A computer that takes never faces more cards than it can take.
    const bool room = ThrowInRoom(s.AttackCount, s.DefenceCount, s.BoutLimit, s.CompCount);
    assert(BoutCardAgrees(s, table::MoveKind::Play, slot,
                          room && (CanThrowIn(slot) || s.VidGame == Reverse)));
    if (!room) return;
    const bool covered = s.AttackCount == s.DefenceCount;
    if (!CanThrowIn(slot)) {
      if (s.VidGame == Reverse) {
        UndoPoint();
        AttackerWrongCard(slot);
      }
      return;
    }
    UndoPoint();
    PlayCard(PlayerHand, slot, AttackRow, s.TablePos, true);
    if (covered) {
      answer();
    } else {
      // The computer does not cover cards added for its take.
      ShowPrompt(Prompt::ComputerTakes, Button::Move);
      ++s.TablePos;
    }
  }

  AttackPrompts(transferred, d, asked);
  CommonEnd();
}

// The prompts after the player's attacking card and the computer's answer; each later prompt
// replaces an earlier one.
void Game::AttackPrompts(bool transferred, int d, bool asked) {
  const GameState& s = S;
  if (transferred)
    ShowPrompt(Prompt::Defend, Button::Take);
  else if (d >= 0)
    ShowPrompt(Prompt::ThrowIn, Button::Retreat);
  else if (asked)
    ShowPrompt(Prompt::ComputerTakes, Button::Move);
  if (s.FirstBoutDone == 0 && s.AttackCount == 5)
    ShowPrompt(Prompt::FirstRetreatFive, Button::Move);
  if (s.AttackCount == s.DefenceCount && s.CompCount == 0 && s.TrumpCardLies())
    ShowPrompt(Prompt::NoMoreCards, Button::Retreat);
  if (s.AttackCount == s.DefenceCount && s.AttackCount == 6)
    ShowPrompt(Prompt::Retreat, Button::Retreat);
  if (s.FormGame == Variant::Simple && s.AttackCount > 0 && s.DefenceCount > 0)
    ShowPrompt(Prompt::Retreat, Button::Retreat);
  if (s.FormGame == Variant::Simple && s.AttackCount == 0)
    ShowPrompt(Prompt::ComputerTakes, Button::Move);
}

// The beaten cards go, both hands refill (the computer attacked, so it draws first) and the
// player leads.
void Game::ComputerAttackBeatenOff() {
  Retreat();
  Refill(Side::Computer);
  Refill(Side::Player);
  S.Mover = Side::Player;
  ShowPrompt(Prompt::YourMove, Button::Move);
}

// The computer's throw-in t (-1 none) once the player has covered everything.
void Game::AfterThrowIn(int t) {
  if (t < 0 && S.VidGame == Reverse) {
    ShowPrompt(Prompt::Retreat, Button::Retreat);  // the player ends this bout himself
  } else if (t < 0 || S.PlayerCount == 0) {
    ComputerAttackBeatenOff();
  } else {
    PlayCard(CompHand, t, AttackRow, S.TablePos, true);
    ShowPrompt(Prompt::Defend, Button::Take);
  }
}

// The computer attacks; the player covers (or transfers).
void Game::PlayerDefends(int slot) {
  GameState& s = S;
  if (!ValidHandSlot(s, slot)) return;

  if (table::RulesOf(s).transfer && TryPlayerTransfer(slot)) {
    CommonEnd();
    return;
  }

  assert(BoutCardAgrees(s, table::MoveKind::Play, slot,
                        CoverRoom(s.AttackCount, s.DefenceCount, s.BoutLimit) &&
                            (CanBeat(slot) || (s.VidGame == Reverse && s.AttackCount < s.BoutLimit))));
  if (!CoverRoom(s.AttackCount, s.DefenceCount, s.BoutLimit)) return;
  if (s.AttackCount < s.BoutLimit) {
    if (CanBeat(slot)) {
      UndoPoint();
      PlayCard(PlayerHand, slot, DefenceRow, s.TablePos, true);
      ++s.TablePos;
      Redraw();
      if (!CheckGameEnd()) return;
      ShowPrompt(Prompt::Defend, Button::Take);
      if (s.DefenceCount >= s.AttackCount) AfterThrowIn(ChooseThrowIn());
      CommonEnd();
    } else if (s.VidGame == Reverse) {
      // The card is laid although it does not beat; the move button will make the player take.
      // No end test here: a player who lays his last card wrongly has not shed his hand, he
      // still has to take.
      UndoPoint();
      PlayCard(PlayerHand, slot, DefenceRow, s.TablePos, true);
      ++s.TablePos;
      ShowPrompt(Prompt::PlayerTakes, Button::Take);
      RecountPiles();
      Redraw();
    }
    return;
  }

  // The cover at the limit ends the bout.
  if (CanBeat(slot)) {
    UndoPoint();
    PlayCard(PlayerHand, slot, DefenceRow, s.TablePos, true);
    Redraw();
    ComputerAttackBeatenOff();
    CommonEnd();
  }
}

void Game::PlayerCard(int slot) {
  S.BoutLimit = BoutLimit(S.FirstBoutDone);
  if (S.Mover == Side::Player)
    PlayerAttacks(slot);
  else if (S.Mover == Side::Computer)
    PlayerDefends(slot);
}

void Game::Retreat() {
  if (S.Mover == Side::Computer)
    PlayEffect(Effect::None, Voice::RetreatComputerLed);
  else if (S.Mover == Side::Player)
    PlayEffect(Effect::None, Voice::RetreatPlayerLed);
  P.AnimateRetreat();
  Log.Add(LogKind::Retreat);
  // The cards leave the game; each slot keeps its last card (the sharper reads them).
  for (int row : {AttackRow, DefenceRow}) {
    for (int i = 0; i < Piles_.Reach(row); ++i) ClearPresent(S.Piles[row][i]);
    Piles_.Emptied(S, row);
  }
  S.AttackCount = S.DefenceCount = 0;
  S.TablePos = 0;
  S.FirstBoutDone = 1;
}

void Game::TakeTable(Side side) {
  const int hand = HandOf(side);
  int rows[2];
  if (side == Side::Player) {
    PlayEffect(Effect::None, Voice::PlayerTakes);
    rows[0] = AttackRow;
    rows[1] = DefenceRow;
  } else {
    PlayEffect(Effect::None, Voice::ComputerTakes);
    rows[0] = DefenceRow;
    rows[1] = AttackRow;
  }
  P.AnimateTake(hand);
  Log.Add(LogKind::Take, side == Side::Player);
  PlayEffect(Effect::TakeTable, Voice::None);
  int free = 0;
  for (int row : rows) {
    for (int i = 0; i < Piles_.Reach(row); ++i) {
      TCard card;
      if (!S.Has(row, i) || !TakeCard(row, i, &card)) continue;
      while (free < kPileSlots && S.Has(hand, free)) ++free;
      if (free == kPileSlots) {  // cannot happen with 36 cards; never drop a card
        PutCard(row, i, true, card);
        continue;
      }
      PutCard(hand, free, true, card);
    }
  }
  RecountPiles();
  P.DrawTable();
  S.TablePos = 0;
}

void Game::Refill(Side side) {
  const int hand = HandOf(side);
  int32_t& count = side == Side::Player ? S.PlayerCount : S.CompCount;
  P.SlideHand(hand, 0);
  bool drew = false;
  const int refillTo = table::RulesOf(S).refillTo;
  for (int i = count; i < refillTo; ++i) {
    const bool fromStock = S.StockCount > 0 && S.Has(Stock, 0);
    if (!fromStock && !S.TrumpCardLies()) break;  // nothing left to draw: the hand stays short
    PlayEffect(Effect::Draw, Voice::None);
    P.AnimateStockDraw(hand, 0, i);
    int to = i;  // the hand is packed; never overwrite a card all the same
    while (to < kPileSlots - 1 && S.Has(hand, to)) ++to;
    TCard card;
    // The trump card is always the last card drawn.
    if (TakeCard(fromStock ? Stock : TrumpCard, 0, &card)) {
      PutCard(hand, to, true, card);
      Log.Add(LogKind::Draw, side == Side::Player, CardCode(card));
    }
    // Counts and the packed stock are all the next draw needs; the hand is ordered once below.
    count = i + 1;
    S.StockCount = SortPile(Stock);
    drew = true;
    if (!fromStock) break;
  }
  if (drew) RecountPiles();
  P.DrawTable();
}

}  // namespace tarvik
