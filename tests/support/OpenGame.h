#pragma once
// The engine as its tests see it: every operation the rules are built from,
// not only the window's front door.
#include "computer/Styles.h"
#include "rules/Game.h"

namespace tarvik::testing {

class OpenGame : public Game {
 public:
  using Game::Game;

  using Game::LastGame;
  using Game::Log;
  using Game::S;
  using Game::SaveFolder;
  using Game::UndoPoints;
  using Game::HintBudget;
  using Game::HintLine;
  using Game::LastHint;
  using Game::HintReport;
  using Game::SearchesRun;
  using Game::StopAtGameEnd;
  using Game::EndResult;

  using Game::AddResult;
  using Game::Advise;
  using Game::CanBeat;
  using Game::CanThrowIn;
  using Game::ChangeGameKind;
  using Game::CheckGameEnd;
  using Game::CheckGuess;
  using Game::ChooseDefence;
  using Game::ChooseLead;
  using Game::ChooseThrowIn;
  using Game::ChooseTransfer;
  using Game::ClearStatistics;
  using Game::ComputerLeads;
  using Game::CountPiles;
  using Game::CountPoints;
  using Game::CzechComputerTurn;
  using Game::CzechOpening;
  using Game::CzechPlayerCard;
  using Game::DealIsBalanced;
  using Game::DrawCard;
  using Game::DrawFromDeck;
  using Game::EndgameLead;
  using Game::FindTriple;
  using Game::FixJapaneseTrump;
  using Game::HitTestHand;
  using Game::LogEnd;
  using Game::LogPlay;
  using Game::LogPosition;
  using Game::LogRestored;
  using Game::LogUndoPoint;
  using Game::LowestTrump;
  using Game::PlayCard;
  using Game::PlayerCard;
  using Game::PutCard;
  using Game::RandomCard;
  using Game::RecountPiles;
  using Game::ReadSaveFile;
  using Game::RecycleTable;
  using Game::Refill;
  using Game::Reseed;
  using Game::RestoreRecord;
  using Game::Retreat;
  using Game::SearchAdvice;
  using Game::SearchReason;
  using Game::PlayerMayLay;
  using Game::PlayoutStep;
  using Game::playoutMirror_;
  using Game::SetGameKind;
  using Game::ShowPrompt;
  using Game::ShowStatistics;
  using Game::ShuffleDeck;
  using Game::SortPile;
  using Game::StartCheckGame;
  using Game::StoreSetting;
  using Game::TakeCard;
  using Game::TakeTable;
  using Game::WriteSaveFile;

  // The sharper's swap alone, as the style's cover asks it first.
  int SharperDefence(int pile, int slot) {
    StyleView view(*this);
    return tarvik::SharperDefence(view, pile, slot);
  }

  // A game the test did not build (the main window's): its state, and the
  // steps a test lays a table with.
  static GameState& StateOf(Game& g) { return g.S; }
  // C++ lets a derived class reach protected members only through its own type, not through a
  // Game&. These helpers therefore rely on Game granting this class access, not on the
  // inheritance.
  static void Recount(Game& g) { g.CountPiles(); }
  // The type is written tarvik::Prompt because this function's own name hides it inside the class.
  static void Prompt(Game& g, tarvik::Prompt label, Button button) { g.ShowPrompt(label, button); }
  static HintAdvice Advice(const Game& g) { return g.Advise(); }
  static void SetHintBudget(Game& g, SearchBudget b) { g.HintBudget = b; }
};

}  // namespace tarvik::testing
