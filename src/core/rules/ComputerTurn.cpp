// The computer's turn: the move button, answering a pile, the lead rule.
#include <algorithm>
#include <cassert>
#include <iterator>
#include <type_traits>

#include "model/CardNames.h"
#include "rules/Game.h"
#include "rules/Legal.h"
#include "rules/table/FromGameState.h"

namespace tarvik {

void Game::ComputerTurn() {
  const table::RuleSet& rules = table::RulesOf(S);
  if (rules.czech) {
    CzechComputerTurn();
    return;
  }
  if (S.PileAttack) {
    const int ended = S.GamesEnded;
    DefendPile();
    // The simple form's answer may already have ended the game (and dealt the next one).
    if (S.GamesEnded == ended) CheckGameEnd();
    return;
  }
  if (S.FirstBoutDone == 0) S.FirstBoutDone = 1;
  // The button ends a bout with cards on the table, where LegalMoves lets the player take or
  // be done; an empty table only ends the first bout's limit of five.
  assert(S.CheckMode || (S.AttackCount != 0) == (PlayerMay(S, {table::MoveKind::Take}) ||
                                                 PlayerMay(S, {table::MoveKind::Done})));
  const bool humanAttacks = S.Mover == Side::Player;
  const Side attacker = humanAttacks ? Side::Player : Side::Computer;

  // Reverse kind: only the last pair is checked; a wrong cover there makes the defender take.
  bool lastPairFails = false;
  if (rules.wrongCards && S.AttackCount >= 1 && S.TablePos > 0) {
    --S.TablePos;
    const int i = S.TablePos;
    lastPairFails = !(S.Has(DefenceRow, i) && S.Has(AttackRow, i) &&
                      Beats(S.Piles[DefenceRow][i], S.Piles[AttackRow][i], S.Trump));
  }

  if (S.AttackCount > S.DefenceCount || lastPairFails) {
    TakeTable(Other(attacker));
    Refill(attacker);
    if (humanAttacks) {
      ShowPrompt(Prompt::YourMove, Button::Move);
    } else {
      ShowPrompt(Prompt::Defend, Button::Take);
      ComputerLeads();
    }
  } else if (S.AttackCount == S.DefenceCount && S.AttackCount != 0) {
    Retreat();
    Refill(attacker);
    Refill(Other(attacker));
    if (humanAttacks) {
      ShowPrompt(Prompt::Defend, Button::Take);
      S.Mover = Side::Computer;
      ComputerLeads();
    } else {
      ShowPrompt(Prompt::YourMove, Button::Move);
      S.Mover = Side::Player;
    }
  } else {
    return;
  }
  Redraw();
  CheckGameEnd();
}

void Game::DefendPile() {
  // Trial pass: every attack card must get a card of its own, or none is beaten. The sharper's
  // choice swaps a card in; the trial must leave the hand and the cheat records as they were, or
  // the real pass swaps a second time and throws the first cheat card away.
  TCard hand[kPileSlots];
  TCard cheats[std::extent_v<decltype(GameState::CheatList)>];
  std::copy(std::begin(S.Piles[CompHand]), std::end(S.Piles[CompHand]), hand);
  std::copy(std::begin(S.CheatList), std::end(S.CheatList), cheats);
  const int cheatCount = S.CheatCount;
  const int logged = Log.Count();
  // The expert answers as the solver proves, where every card is known.
  unsigned char proven[kPileSlots];
  const int provenCovers = ExactTableAnswer(proven);
  answeringPile_ = true;
  int chosen[kPileSlots];
  int found = provenCovers >= 0 ? provenCovers : 0;
  for (int i = 0; provenCovers < 0 && i < S.AttackCount && i < kPileSlots; ++i) {
    chosen[i] = -1;
    const int c = ChooseDefence(AttackRow, i);
    if (c < 0 || c >= kPileSlots) continue;
    chosen[i] = c;
    ClearPresent(S.Piles[CompHand][c]);
    PileChanged(CompHand, c);
    int same = 0;
    for (int k = 0; k <= i; ++k) same += chosen[k] == c;
    if (same < 2) ++found;
  }
  std::copy(std::begin(hand), std::end(hand), S.Piles[CompHand]);
  PileChanged(CompHand, kPileSlots - 1);
  std::copy(std::begin(cheats), std::end(cheats), S.CheatList);
  S.CheatCount = cheatCount;
  Log.CutTo(logged);

  if (found == S.AttackCount) {
    S.TablePos = 0;
    const int n = S.AttackCount;
    for (int i = 0; i < n; ++i) {
      int c = -1;
      if (provenCovers < 0)
        c = ChooseDefence(AttackRow, i);
      else
        for (int k = 0; k < S.CompCount && c < 0; ++k)
          if (S.Has(CompHand, k) && CardCode(S.Piles[CompHand][k]) == proven[i]) c = k;
      if (c >= 0 && c < S.CompCount) PlayCard(CompHand, c, DefenceRow, S.TablePos, true);
      Redraw();
      ++S.TablePos;
    }
  }
  answeringPile_ = false;

  if (S.AttackCount == S.DefenceCount) {
    ShowPrompt(S.CompCount > 0 ? Prompt::ThrowIn : Prompt::NoMoreCards, Button::Retreat);
  } else {
    TakeTable(Side::Computer);
    Refill(Side::Player);
    S.Mover = Side::Player;
    ShowPrompt(Prompt::YourMove, Button::Move);
  }
  S.PileAttack = 0;
  // Without throw-ins nothing can follow the answer: the bout ends.
  if (!table::RulesOf(S).throwIn) ComputerTurn();
  RecountPiles();
  Redraw();
}

void Game::ComputerLeads() {
  if (S.CompCount <= 0) return;  // a computer without cards has already won
  // The expert searches every lead; the endgame table is the professional's.
  if (S.TrumpCardLies() || ExpertPlays()) {
    const int c = ChooseLead();
    if (c >= 0 && c < S.CompCount) PlayCard(CompHand, c, AttackRow, S.TablePos, true);
  } else {
    EndgameLead();
  }
}

}  // namespace tarvik
