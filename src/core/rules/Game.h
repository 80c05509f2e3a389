#pragma once
#include <cstdint>

#include "model/Card.h"
#include "ports/Clock.h"
#include "model/GameState.h"
#include "ports/Random.h"
#include "ports/SettingsStore.h"
#include "ports/Presentation.h"
#include "computer/Hint.h"
#include "rules/GameLog.h"

namespace tarvik {

enum class Key { Left, Right, Up, Down, Ctrl, End, F7, F8, F9, F11, F12, One, Two, Other };

enum MouseButton { LeftButton = 0, RightButton = 1 };

// The engine: every rule of the game as operations on the one state object.
// Each subject lives in its own source file (see the comments below).
class Game {
 public:
  Game(Presentation& presentation, SettingsStore& store, Random& random, Clock& clock);

  GameState S;
  const GameState& State() const { return S; }

  // --- Cards, deck and piles (model/Piles.cpp)
  void BuildDeck();
  void ShuffleDeck();
  TCard DrawFromDeck();
  void PutCard(int pile, int slot, bool given, TCard card);
  bool TakeCard(int pile, int slot, TCard* card);
  void PlayCard(int from, int fromSlot, int to, int toSlot, bool effects);
  void SwapSlots(int pile, int a, int b);
  int SortPile(int pile);
  void CountPiles();
  int CardImage(int pile, int slot) const;
  int LowestTrump(int hand) const;
  bool DealIsBalanced() const;
  void DrawCard(int hand);
  void RecycleTable();

  // --- Kinds and variants (model/Kinds.cpp)
  void SetGameKind(Kind kind, Variant variant, int language, bool refresh);
  void ChangeGameKind(Kind kind, Variant variant);
  void FixJapaneseTrump();
  void RefuseRoadTransfer();
  void KindMenuClick(Kind kind, Variant variant);  // body of every kind menu item

  // --- Dealing and the first move (rules/Deal.cpp)
  void NewDeal();
  void FirstMove();  // the end of the deal animation: announce or make the first move

  // --- The bout (rules/Bout.cpp)
  void PlayerCard(int slot);
  void Retreat();
  void TakeTable(Side side);
  void Refill(Side side);

  // --- Transfer (rules/Transfer.cpp)
  bool ComputerPassesBack();     // T1: true when the computer passed the lead back
  bool TryPlayerTransfer(int slot);  // T2: true when its conditions held (card played or not)

  // --- End of game (rules/GameEnd.cpp); true while the game goes on, false once it has ended
  bool CheckGameEnd();

  // --- Czech kind (rules/Czech.cpp)
  void CzechOpening();
  void CzechPlayerCard(int slot);
  void CallSuit(int suit);
  int CzechChooseCard(int pile, int slot);
  int CzechCardEffect(int byHuman);
  void CzechComputerTurn();
  void CountPoints(int loser);

  // --- The player's moves (rules/PlayerMoves.cpp)
  int HitTestHand(int x, int y);
  bool HasPartner(int slot) const;
  void ClickCard(int button, int x, int y);
  void MouseMove(int x, int y);
  void MoveButtonClick();
  void FunctionKey(Key key);  // F7, F8, F9, F11, F12, 1, 2 on the main window
  void PlayKey(Key key);      // keyboard play, seen before the focused control

  // --- The computer's turn (rules/ComputerTurn.cpp)
  void ComputerTurn();
  void DefendPile();
  void ComputerLeads();  // the lead rule: ChooseLead while the trump card lies, else EndgameLead

  // --- The computer's choices (computer/Lead.cpp, Defence.cpp, Endgame.cpp, Sharper.cpp)
  int ChooseLead();
  int RandomCard();
  int FindTriple() const;
  int ChooseDefence(int pile, int slot);
  int ChooseThrowIn();
  int ChooseTransfer() const;
  bool CanThrowIn(int slot) const;
  bool CanBeat(int slot) const;
  void EndgameLead();
  int SharperDefence(int pile, int slot);

  // --- The check game (computer/CheckGame.cpp)
  void StartCheckGame();
  void CheckGuess(int slot);

  // --- Prompts, pauses and sound (rules/Game.cpp, table/Sound.cpp)
  void ShowPrompt(Prompt label, Button button);
  void Pause(int ms);
  void MovePause();  // AnimationSpeed x 10 ms between the computer's moves
  void Redraw();     // DrawTable when Animation is off
  void PlayEffect(Effect effect, Voice voice);
  void Reseed();     // reseed the generator from the clock in whole seconds

  // --- Settings and statistics (shell/Settings.cpp, shell/StatusText.cpp)
  void CreateSettingsKey();
  void StoreSetting(const char* name, int32_t value);
  void LoadSettings();
  void AddResult(int won, int lost, int draws);
  void ClearStatistics();
  void ShowStatistics();

  // --- Save, restore and undo (shell/SaveFile.cpp)
  void WriteSaveFile(int slot);
  void ReadSaveFile(int slot);
  void UndoClick();
  void MSaveGameClick();
  void MLoadGameClick();
  // Folder of save.dat; empty means the working folder.
  char SaveFolder[512] = {};
  // Off only in benchmarks: the undo point is not written.
  bool UndoPoints = true;

  // --- Layout (table/Layout.cpp)
  void Resize(int W, int H, int CH);

  // --- The game log (rules/GameLog.cpp): every event of the game, for the review
  GameLog Log;       // the game being played
  GameLog LastGame;  // the last game that reached its end (empty: none yet)
  const GameLog& LastGameLog() const { return LastGame; }
  void LogPosition(LogKind head, int a = 0, int b = 0, int c = 0);  // a new log from the table
  void LogPlay(int from, const TCard& card, int to);
  void LogEnd(int result);
  void LogUndoPoint();
  void LogRestored(int slot);

  // --- The hint (computer/Hint.cpp): the professional's move in the player's place
  HintAdvice Advise() const;
  void ShowHint();

  Presentation& P;
  SettingsStore& Store;
  Random& Rng;
  Clock& Time;

 private:
  struct UndoMark {
    uint32_t serial = 0;
    int count = 0;
  };
  UndoMark undoMark_;  // the log as it was at the undo point in save.dat
  uint32_t logSerial_ = 0;
};

}  // namespace tarvik
