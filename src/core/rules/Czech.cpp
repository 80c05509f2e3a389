// The Czech kind: cards on one pile, the suit call, points.
#include "model/CzechScore.h"
#include <cassert>

#include "rules/Game.h"
#include "rules/Legal.h"

namespace tarvik {

namespace {

// Version 2 plays without the sixes: its special cards are one rank higher.
int DrawTwoRank(const GameState& s) { return s.FormGame == Variant::CzechVersion2 ? Seven : Six; }
int SkipRank(const GameState& s) { return s.FormGame == Variant::CzechVersion2 ? Eight : Seven; }
int WildRank(const GameState& s) { return s.FormGame == Variant::CzechVersion3 ? Jack : Queen; }

// The human's card against the pile: suit in force, match rank, wild card, or
// an empty pile. In the pentagon version a six always matches.
bool HumanMayPlay(const GameState& s, int slot) {
  if (slot < 0 || slot >= s.PlayerCount || !s.Has(PlayerHand, slot)) return false;
  if (s.SuitCallOpen && s.FormGame != Variant::CzechPentagon) return false;
  const TCard* top = CzechTopCard(s);
  if (!top) return true;
  const TCard& c = s.Piles[PlayerHand][slot];
  const int match = s.FormGame == Variant::CzechPentagon ? Six : top->Rank;
  return c.Suit == s.Trump || c.Rank == match || c.Rank == WildRank(s);
}

}  // namespace

bool Game::PlayerMayLay(int slot) const { return HumanMayPlay(S, slot); }

// As ChooseCard's test: the suit in force, the rank on top, the wild card, or an empty pile.
bool Game::CompMayLay(int slot) const {
  const GameState& s = S;
  if (slot < 0 || slot >= s.CompCount || !s.Has(CompHand, slot)) return false;
  const TCard* top = CzechTopCard(s);
  if (s.AttackCount == 0 || !top) return true;
  const TCard& c = s.Piles[CompHand][slot];
  if (s.FormGame == Variant::CzechPentagon) return c.Suit == s.Trump;
  return c.Suit == s.Trump || c.Rank == top->Rank || c.Rank == WildRank(s);
}

namespace {

bool HumanHasCard(const GameState& s) {
  for (int i = 0; i < s.PlayerCount; ++i)
    if (HumanMayPlay(s, i)) return true;
  return false;
}

// The stock, or a played pile that can be turned into one.
bool SomethingToDraw(const GameState& s) { return s.StockCount > 0 || s.AttackCount > 1; }

}  // namespace

// DrawCard turns the played pile over only after taking the stock's last
// card; a stock that came out of that empty leaves nothing to take although
// the pile has grown since. Turn the pile over first, so a draw always draws.
void Game::DrawFor(int hand) {
  GameState& s = S;
  if (s.StockCount == 0 && s.AttackCount > 1) {
    MovePause();
    RecycleTable();
    s.TablePos = 0;
    RecountPiles();
    P.DrawTable();
  }
  DrawCard(hand);
}

// Lays a card on the played pile: slot 0 on an empty pile, else the next slot.
void Game::PlayOnPile(int hand, int slot) {
  GameState& s = S;
  int next = s.AttackCount == 0 ? 0 : s.TablePos + 1;
  if (next < 0 || next >= kPileSlots || s.Has(AttackRow, next)) next = s.AttackCount;
  s.TablePos = next;
  PlayCard(hand, slot, AttackRow, s.TablePos, true);
}

void Game::OpenSuitCall() {
  S.SuitCallOpen = 1;
  P.SetSuitCallEnabled(true);
}

void Game::CloseSuitCall() {
  S.SuitCallOpen = 0;
  P.SetSuitCallEnabled(false);
}

// The effect of the top card. 1 when it was special; Mover then names the
// side to play next (the computer plays again with Mover 0). `ended` tells
// that the game ended meanwhile: a new deal is then already on the table.
int Game::CardEffect(int byHuman, bool& ended) {
  GameState& s = S;
  ended = false;
  const TCard* top = CzechTopCard(s);
  if (!top) return 0;
  const int rank = top->Rank;

  const int draws = rank == DrawTwoRank(s) ? 2 : rank == SkipRank(s) ? 1 : 0;
  if (draws > 0) {
    // The other side draws and loses its turn.
    for (int k = 0; k < draws; ++k) {
      if (k > 0 && !CheckGameEnd()) {
        ended = true;
        return 0;
      }
      if (byHuman) {
        MovePause();
        DrawFor(CompHand);
      } else {
        DrawFor(PlayerHand);
        MovePause();
      }
    }
    s.Mover = byHuman ? Side::Player : Side::Computer;
    return 1;
  }
  if (rank == WildRank(s)) {
    if (byHuman) {
      OpenSuitCall();
      ShowPrompt(Prompt::CallSuitOrPass, Button::Pass);
      if (s.FormGame == Variant::CzechPentagon)
        ShowPrompt(Prompt::CallSuitOrMove, Button::TakeCard);
      s.Mover = Side::Player;
    } else {
      // The computer never calls: the wild card's own suit stays in force.
      s.Mover = s.FormGame == Variant::CzechPentagon ? Side::Computer : Side::Player;
    }
    return 1;
  }
  if (rank == Ace) {
    if (byHuman) {
      s.Mover = Side::Player;
      if (s.FormGame == Variant::CzechEnglish) s.EnglishAce = 1;
    } else {
      s.Mover = Side::Computer;
    }
    return 1;
  }
  return 0;
}

// The computer's card on the top card pile/slot, or -1. When nothing fits and
// `mayDraw` allows, it draws one card and looks again; `drew` tells.
int Game::ChooseCard(int pile, int slot, bool mayDraw, bool& drew) {
  GameState& s = S;
  drew = false;
  // Keep the top card: drawing may turn the pile over and move it.
  const bool given =
      pile >= 0 && pile < kPileCount && slot >= 0 && slot < kPileSlots && s.Has(pile, slot);
  const TCard* shown = given ? &s.Piles[pile][slot] : CzechTopCard(s);
  const bool anyCard = s.AttackCount == 0 || !shown;
  const TCard top = anyCard ? TCard{} : *shown;
  const int wild = WildRank(s);
  const int match = s.FormGame == Variant::CzechPentagon ? Six : top.Rank;
  auto fits = [&](int i) {
    const TCard& c = s.Piles[CompHand][i];
    if (anyCard) return true;
    if (s.FormGame == Variant::CzechPentagon) return c.Suit == s.Trump;
    return c.Suit == s.Trump || c.Rank == match || c.Rank == wild;
  };
  auto first = [&](bool fromEnd) {
    for (int k = 0; k < s.CompCount; ++k) {
      const int i = fromEnd ? s.CompCount - 1 - k : k;
      if (fits(i)) return ExpertPlays() ? ExpertChooses(Choice::CzechCard) : i;
    }
    return -1;
  };
  const int c = first(true);
  if (c >= 0 || !mayDraw) return c;
  MovePause();
  DrawFor(CompHand);
  drew = true;
  return first(false);
}

// The computer plays until the human is to play. A special card that gives
// the computer another card is a fresh turn of its own, taken here in a loop
// rather than by calling the turn again. False when the game ended meanwhile.
bool Game::ComputerPlays(bool pauseBeforeCard) {
  GameState& s = S;
  // Aces (and the pentagon queen) drawn back from the turned-over pile could
  // keep the computer playing forever: within one turn it draws no more cards
  // than there were to draw when the turn began, then passes.
  int drawsLeft = s.StockCount + (s.AttackCount > 1 ? s.AttackCount - 1 : 0);
  while (s.Mover == Side::Computer) {
    bool drew = false;
    const int c = ChooseCard(AttackRow, s.TablePos, drawsLeft > 0, drew);
    if (drew) --drawsLeft;
    if (c < 0) {
      // The simple version draws until a card fits, as long as there is
      // anything to draw at all.
      if (s.FormGame != Variant::CzechSimple || drawsLeft <= 0 || !SomethingToDraw(s))
        s.Mover = Side::Player;
      continue;
    }
    if (pauseBeforeCard) MovePause();
    PlayOnPile(CompHand, c);
    Redraw();
    if (!CheckGameEnd()) return false;
    MovePause();
    bool ended = false;
    if (CardEffect(0, ended) == 0) {
      if (ended) return false;
      s.Mover = Side::Player;
    }
    if (!CheckGameEnd()) return false;
    if (s.Mover == Side::Computer) {
      pauseBeforeCard = false;
      if (s.FormGame == Variant::CzechEnglish) s.EnglishAce = 0;
    }
  }
  return true;
}

void Game::HumanPasses() {
  S.Mover = Side::Computer;
  CloseSuitCall();
  CzechComputerTurn();
}

void Game::CzechOpening() {
  P.PlaceControls();
  CloseSuitCall();
  // The button is up before the computer's opening cards, not after them.
  S.MoveButtonVisible = 1;
  P.SetMoveButtonVisible(true);
  P.LetEventsRun();
  if (S.Mover == Side::Player) {
    ShowPrompt(Prompt::YourMove, Button::TakeCard);
    return;
  }
  if (S.Mover != Side::Computer || S.CompCount == 0) return;
  Pause(150);
  ShowPrompt(Prompt::YourMove, Button::TakeCard);
  int c = ExpertPlays() ? ExpertChooses(Choice::CzechCard) : RandomCard();
  if (c < 0 || c >= S.CompCount) c = S.CompCount - 1;
  PlayOnPile(CompHand, c);
  Redraw();
  Pause(300);
  bool ended = false;
  if (CardEffect(0, ended) == 0) {
    if (ended) return;
    S.Mover = Side::Player;
  }
  if (S.Mover == Side::Computer) CzechComputerTurn();
}

void Game::CzechPlayerCard(int card) {
  if (S.VidGame != Czech || S.Mover != Side::Player) return;
  // Tried at every card: the engine's own test, which LegalMoves bears out.
  assert(HumanMayPlay(S, card) == PlayerMay(S, table::MoveKind::Play, card));
  if (!HumanMayPlay(S, card)) return;
  if (S.FormGame == Variant::CzechEnglish && S.EnglishAce &&
      S.Piles[PlayerHand][card].Suit == S.Trump) {
    OpenSuitCall();
    ShowPrompt(Prompt::CallSuitOrPass, Button::Pass);
  }
  if (UndoPoints) WriteSaveFile(0);
  PlayOnPile(PlayerHand, card);
  ShowPrompt(Prompt::YourMove, Button::TakeCard);
  Redraw();
  if (!CheckGameEnd()) return;
  bool ended = false;
  if (CardEffect(1, ended) == 1 || ended) return;
  S.Mover = Side::Computer;
  if (!ComputerPlays(true)) return;
  Redraw();
  if (CheckGameEnd()) ShowPrompt(Prompt::YourMove, Button::TakeCard);
}

void Game::CallSuit(int suit) {
  if (S.VidGame != Czech) return;
  if (S.FormGame == Variant::CzechEnglish) S.EnglishAce = 0;
  if (suit < Clubs || suit > Hearts ||
      !PlayerMay(S, {table::MoveKind::CallSuit, static_cast<table::CardId>(suit)}))
    return;
  S.Trump = suit;
  Log.Add(LogKind::SuitCall, 1, suit);
  CloseSuitCall();
  P.BlinkSuit(suit);
  if (S.FormGame == Variant::CzechPentagon) {
    S.Mover = Side::Player;
    ShowPrompt(Prompt::YourMove, Button::TakeCard);
  } else {
    S.Mover = Side::Computer;
    CzechComputerTurn();
  }
}

int Game::CzechChooseCard(int pile, int slot) {
  bool drew = false;
  return ChooseCard(pile, slot, true, drew);
}

int Game::CzechCardEffect(int byHuman) {
  bool ended = false;
  return CardEffect(byHuman, ended);
}

void Game::CzechComputerTurn() {
  if (S.FormGame == Variant::CzechEnglish) S.EnglishAce = 0;
  if (S.Mover == Side::Computer) {
    if (ComputerPlays(false)) ShowPrompt(Prompt::YourMove, Button::TakeCard);
    return;
  }
  if (S.Mover != Side::Player) return;
  // The button passes once the player has drawn, draws while there is anything to draw, and
  // passes a turn with nothing to draw and no card that fits (it would never end else): the
  // moves LegalMoves gives, asked by the engine's own tests at every press.
  const bool passes = S.ButtonCode == Button::Pass || (!SomethingToDraw(S) && !HumanHasCard(S));
  assert(passes == PlayerMay(S, {table::MoveKind::Pass}));
  assert((!passes && SomethingToDraw(S)) == PlayerMay(S, {table::MoveKind::Draw}));
  if (passes) {
    HumanPasses();
  } else if (SomethingToDraw(S)) {
    DrawFor(PlayerHand);
    ShowPrompt(Prompt::YourMove,
               S.FormGame == Variant::CzechSimple ? Button::TakeCard : Button::Pass);
  }
}

void Game::CountPoints(int loser) {
  const CzechScore score = ScoreCzechDeal(S, loser);
  // One match is one result; both start the next from 0.
  if (score.match != MatchEnd::GoesOn)
    LastMatch = {score.match == MatchEnd::PlayerWon ? 1 : 2, score.finalPlayer, score.finalComp};
  S.PlayerPoints = score.player;
  S.CompPoints = score.comp;
  // The deal into the history first, then the counters with the record they
  // count: a kill between the two is mended at the next start.
  const int32_t tag = RecordGame(loser ? Result::Loss : Result::Win);
  AddResult(score.match == MatchEnd::PlayerWon, score.match == MatchEnd::PlayerLost, 0, tag);
}

}  // namespace tarvik
