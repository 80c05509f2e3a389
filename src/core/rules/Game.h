#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "model/BoutRules.h"
#include "model/Card.h"
#include "model/Codes.h"
#include "model/GameState.h"
#include "ports/Clock.h"
#include "ports/Presentation.h"
#include "ports/Random.h"
#include "ports/SettingsStore.h"
#include "computer/Hint.h"
#include "computer/Search.h"
#include "rules/GameHistory.h"
#include "rules/GameLog.h"
#include "rules/PileSort.h"
#include "rules/SaveSlots.h"
#include "store/SaveFile.h"
#include "store/HistoryFile.h"

namespace tarvik {

enum class Key { Left, Right, Up, Down, Ctrl, End, F7, F8, F9, F11, F12, One, Two, Other };

enum MouseButton { LeftButton = 0, RightButton = 1 };

namespace testing {
class OpenGame;
}

// The engine: every rule of the game as operations on the one state object.
// The public part is the front door the window uses; each call runs one action
// of the player to its end. Each subject lives in its own source file (see the
// comments below).
class SearchWalk;
enum class Proven : uint8_t;
namespace table {
struct Table;
}

class Game {
 public:
  Game(Presentation& presentation, SettingsStore& store, Random& random, Clock& clock);

  // What the screen draws from; only the engine changes it.
  const GameState& State() const { return S; }

  // --- The first start, in the window's order (rules/Settings.cpp, rules/Screen.cpp)
  // The store's first-run values, once ever; the language is the desktop's
  // (DesktopLanguage), as the first start found it.
  void CreateSettingsKey(int32_t language = Russian);
  void Measure(int W, int H, int CH);  // the layout of the window's first size
  void LoadSettings();                 // the working copies from the store
  void StartSession();  // title, status clock, points and marks from zero; games the counters missed
  void NewDeal();                      // also the "new game" command (rules/Deal.cpp)

  // --- The player's input (rules/PlayerMoves.cpp, rules/Kinds.cpp, rules/Czech.cpp)
  void ClickCard(int button, int x, int y);
  void MouseMove(int x, int y);
  void MoveButtonClick();
  void FunctionKey(Key key);                       // F7, F8, F9, F11, F12, 1, 2 on the main window
  void PlayKey(Key key);                           // keyboard play, seen before the focused control
  void KindMenuClick(Kind kind, Variant variant);  // body of every kind menu item
  void CallSuit(int suit);                         // a suit button of the Czech kind
  void SetLanguage(int language);                  // the language menu
  void DialogOpens();  // keyboard play rests until the pointer is over the table again

  // --- Undo, save and restore (rules/SaveGame.cpp)
  void UndoClick();
  void MSaveGameClick();
  void MLoadGameClick();
  void SaveForNextRun();  // the window closes with "SaveGame" set
  // Keeps save.dat in `folder` from now on, making the folder when missing,
  // and takes over a save.dat an earlier version left in the working folder;
  // tells the player once what happened. When the folder cannot be made, the
  // undo point is kept in memory and nothing is saved to a file this session.
  void UseSaveFolder(const char* folder);

  // --- The window (rules/Screen.cpp, rules/Sound.cpp)
  void SettingsApplied();             // a dialog changed the store
  void Resize(int W, int H, int CH);  // W, H outer size, CH client height
  // The status bar's clock: " hh:nn:ss" since StartSession; at least 16 characters.
  void SessionClockText(char* out) const;
  // The movements' sounds go through here: the reseed and the draws of every
  // sound keep the generator's sequence the same with or without a screen.
  void PlayEffect(Effect effect, Voice voice);

  // --- The hint and the review (computer/Hint.cpp, rules/GameLog.cpp)
  void ShowHint();  // the search's move in the player's place, named with the card
  const GameLog& CurrentLog() const { return Log; }  // what the screen reader announces
  const GameLog& LastGameLog() const { return LastGame; }  // empty: no game has ended yet

  // --- The history of finished games (rules/GameHistory.cpp)
  // Every finished game goes to the history file in this folder ("" the
  // working folder); none is kept until a folder is given, or after nullptr.
  void SetHistoryFolder(const char* folder);
  HistoryRead ReadHistory() const;  // Missing while none is kept
  const char* HistoryPath() const;  // "" while none is kept
  void StatisticsCleared();         // the counters were cleared: the figures start afresh
  // The coach's analysis of a game of the history (EncodeAnalysis's bytes), kept beside it.
  void AddAnalysis(const GameLog& log, const std::vector<uint8_t>& analysis);
  // The statistics window's reset: every counter to 0, the mark in the history,
  // the status bar anew.
  void ResetStatistics();

 private:
  // The engine's tests reach every operation.
  friend class testing::OpenGame;
  friend class SearchWalk;
  friend class StyleView;

  GameState S;

  // --- Cards, deck and piles (rules/Cards.cpp)
  void BuildDeck();
  void ShuffleDeck();
  TCard DrawFromDeck();
  void PutCard(int pile, int slot, bool given, TCard card);
  bool TakeCard(int pile, int slot, TCard* card);
  void PlayCard(int from, int fromSlot, int to, int toSlot, bool effects);
  void SwapSlots(int pile, int a, int b);
  int SortPile(int pile);
  // Packs and sorts every pile afresh, whoever wrote them, and recounts.
  void CountPiles();
  // The same after the engine's own movements: only the piles they changed
  // are sorted again (see PileChanged).
  void RecountPiles();
  int LowestTrump(int hand) const;
  bool DealIsBalanced() const;
  void DrawCard(int hand);
  void RecycleTable();

  // --- Kinds and variants (rules/Kinds.cpp)
  void SetGameKind(Kind kind, Variant variant, int language, bool refresh);
  void ChangeGameKind(Kind kind, Variant variant);
  void FixJapaneseTrump();
  void RefuseRoadTransfer();

  // --- Dealing and the first move (rules/Deal.cpp)
  void FirstMove();  // the end of the deal animation: announce or make the first move

  // --- The bout (rules/Bout.cpp)
  void PlayerCard(int slot);
  void Retreat();
  void TakeTable(Side side);
  void Refill(Side side);
  void UndoPoint();
  void CommonEnd();
  void AttackerWrongCard(int slot);
  void PlayerAttacks(int slot);
  void ComputerAttackBeatenOff();
  void AttackPrompts(bool transferred, int d, bool asked);
  void AfterThrowIn(int t);
  void PlayerDefends(int slot);

  // --- Transfer (rules/Transfer.cpp)
  bool ComputerPassesBack();         // T1: true when the computer passed the lead back
  bool TryPlayerTransfer(int slot);  // T2: true when its conditions held (card played or not)

  // --- End of game (rules/GameEnd.cpp); true while the game goes on, false once it has ended
  bool CheckGameEnd();
  void HideMoveControls();

  // --- Czech kind (rules/Czech.cpp)
  void CzechOpening();
  void CzechPlayerCard(int slot);
  int CzechChooseCard(int pile, int slot);
  int CzechCardEffect(int byHuman);
  void CzechComputerTurn();
  void CountPoints(int loser);  // the points, the history and the counters
  void DrawFor(int hand);
  void PlayOnPile(int hand, int slot);
  void OpenSuitCall();
  void CloseSuitCall();
  int CardEffect(int byHuman, bool& ended);
  int ChooseCard(int pile, int slot, bool mayDraw, bool& drew);
  bool ComputerPlays(bool pauseBeforeCard);
  void HumanPasses();

  // --- The player's moves (rules/PlayerMoves.cpp)
  int HitTestHand(int x, int y);

  // --- The computer's turn (rules/ComputerTurn.cpp)
  void ComputerTurn();
  void DefendPile();
  void ComputerLeads();  // the lead rule: ChooseLead while the trump card lies, else EndgameLead

  // --- The computer's choices (computer/Lead.cpp, Defence.cpp, Endgame.cpp; each style's own
  // in computer/styles/, reached through StyleView)
  int ChooseLead();
  int RandomCard();
  int FindTriple() const;
  int ChooseDefence(int pile, int slot);
  int ChooseThrowIn();
  int ChooseTransfer();
  bool CanThrowIn(int slot) const;
  bool CanBeat(int slot) const;
  void EndgameLead();

  // --- The check game (computer/CheckGame.cpp)
  void StartCheckGame();
  void CheckGuess(int slot);

  // --- Prompts, pauses and sound (rules/Game.cpp, rules/Sound.cpp)
  void ShowPrompt(Prompt label, Button button);
  void Pause(int ms);
  void MovePause();  // AnimationSpeed x 10 ms between the computer's moves
  void Redraw();     // DrawTable when Animation is off
  void Reseed();     // reseed the generator from the clock in whole seconds

  // --- Settings and statistics (rules/Settings.cpp, rules/Screen.cpp)
  void StoreSetting(const char* name, int32_t value);
  // One write for the kind's three counters and, with a tag, the record of
  // the history they now count.
  void AddResult(int won, int lost, int draws, int32_t historyTag = 0);
  void ClearStatistics();
  void ShowStatistics();

  // --- Save, restore and undo (rules/SaveGame.cpp)
  bool WriteSaveFile(int slot);  // true when the game was written
  void ReadSaveFile(int slot);
  // Puts a checked record on the table with everything a restore does after
  // reading the file. False, with nothing changed, for a short or damaged record.
  bool RestoreRecord(const uint8_t* data, size_t size);
  // Folder of save.dat; empty means the working folder. As long as the system
  // allows: the paths are built from it once, not at every undo point.
  std::string SaveFolder;
  // Off only in benchmarks: the undo point is not written.
  bool UndoPoints = true;
  SaveSlots Saves_;  // the paths, whether they can be written, the undo point in memory

  // --- The game log (rules/GameLog.cpp): every event of the game, for the review
  GameLog Log;       // the game being played
  GameLog LastGame;  // the last game that reached its end (empty: none yet)
  void LogPosition(LogKind head, int a = 0, int b = 0, int c = 0);  // a new log from the table
  void LogPlay(int from, const TCard& card, int to);
  void LogEnd(int result);
  void LogUndoPoint();
  void LogRestored(int slot);

  // --- The history (rules/GameHistory.cpp)
  struct MatchEnding {
    int ended = 0;  // 1 won, 2 lost by the player
    int32_t playerPoints = 0, compPoints = 0;
  };
  MatchEnding LastMatch;  // the Czech match the last point count ended
  HistoryKeeper History;  // the file, and what went wrong writing it
  // The finished game into the history; its tag (HistoryTag), 0 when not kept.
  int32_t RecordGame(Result result, int check = 0);  // check: 1 guessed, 2 missed
  int32_t AddToHistory(HistoryRecord& record);       // stamped with the time
  // The history is written before the counters, so a kill between the two
  // leaves games the counters lack; the next start counts them.
  void CountUnrecordedGames();

  // --- The hint (computer/Hint.cpp)
  HintAdvice Advise() const;  // the professional's rules from the player's seat
  HintAdvice AdviseWith(Game& mirror) const;  // the same on a scratch game of the caller's
  // The search from the player's seat (computer/Search.cpp); the report may be null.
  HintAdvice SearchAdvice(SearchReport* report);
  // Why the search chose cand[best], where its candidates and result name a reason.
  HintReason SearchReason(const unsigned char* cand, int n, int best,
                          const SearchReport& report) const;
  int PlayerCandidates(unsigned char* out) const;  // card codes, flagged; kNoCard: the button
  void ApplyPlayerMove(unsigned char move);         // on a scratch table
  char HintLine[320] = {};    // the sentence last shown
  char HintSpoken[384] = {};  // the same with the card named in words, for the screen reader
  HintAdvice LastHint;        // and the move it named
  SearchReport HintReport;    // and the search behind its estimate
  // Where the last hint named the move button or a suit: the table it was given at, so Up
  // carries it out while nothing has moved since (a card hint is Up's selection anyway).
  struct HintStand {
    bool armed = false;
    uint32_t serial = 0;
    int count = 0;
    int selected = -1;
    Button button = Button::Move;
  } hintStand_;
  bool CarryOutHint();  // Up: true when it did what the standing hint named
  SearchBudget HintBudget = HintSearchBudget();

  // --- The expert's search (computer/Search.cpp)
  // The computer's decisions the expert searches; each names what the answers are and what the
  // engine does after one, up to the player's next input.
  enum class Choice : uint8_t {
    Lead,       // a card to lead
    Cover,      // the player's card at TablePos: a covering card or none (take)
    PassOrCover,  // the player's lead in the transfer form: pass it back, cover or take
    PassBack,   // the player transferred: pass it back, or answer the whole table
    ThrowIn,    // everything covered: a card to throw in, or none (retreat)
    CzechCard,  // a card on the played pile
  };
  bool ExpertPlays() const;
  Choice PlayerChoice() const;  // the player's decision now, in the same terms
  // Inside a search's playout: the tree that picks both sides' moves while the playout is
  // in it (null in a real game).
  SearchWalk* walk_ = nullptr;
  // The slot the search settles on (-1: none), for a choice the engine is about to make.
  int ExpertChooses(Choice choice);
  // The index of the best of n candidates for one side; forPlayer: the player's moves
  // (ApplyPlayerMove), else the computer's answers to `choice` (ApplyChoice).
  int SearchBest(bool forPlayer, Choice choice, const unsigned char* cand, int n,
                 SearchBudget budget, SearchReport* report);
  int32_t SearchesRun = 0;  // searches made, for the benchmark's timing
  // Candidates as card codes (kNoCard: none), the cheapest first.
  int Candidates(Choice choice, unsigned char* out) const;
  // Exact play once every card is known (computer/Exact.cpp): the candidate the solver names
  // where it proves the game's result within capMs, and what it proved; -1 where it does not
  // (a card still hidden from the side, inside a playout, or the solve unfinished).
  int ExactChoice(bool forPlayer, Choice choice, const unsigned char* cand, int n, int capMs,
                  Proven* proven);
  // The expert's answer to a whole table (a pile, or a transfer it did not pass back) where the
  // solver proves it: the covering cards' codes in the attack row's order, or 0 for a take;
  // -1 where it proves nothing (the professional's all-or-nothing rule answers then).
  int ExactTableAnswer(unsigned char* covers);
  // The table with every card where `forPlayer`'s side knows it lies, read only from what that
  // side saw; false while any card's place is hidden from it (computer/Search.cpp).
  bool KnownTable(bool forPlayer, table::Table& out) const;
  void ApplyChoice(Choice choice, unsigned char card);  // on a scratch table
  // The player's side in a scratch game: one legal action, from the tree while the search walks
  // it, else by the professional's rules from the player's seat, else a plain one.
  void PlayoutStep();
  bool PlayerMayLay(int slot) const;  // the Czech kind's tests for a card of either hand
  bool CompMayLay(int slot) const;
  int pendingCover_ = -2;       // the cover chosen together with not passing back
  bool answeringPile_ = false;  // DefendPile keeps its own all-or-nothing rule
  // Scratch games stop at the end of the game: no message, no statistics, no next deal.
  bool StopAtGameEnd = false;
  // In the expert's playouts the player's side follows the professional's rules, worked out
  // on this scratch game (null: the plain policy).
  Game* playoutMirror_ = nullptr;
  int EndResult = -1;  // 0 the player won, 1 lost, 2 draw

  Presentation& P;
  SettingsStore& Store;
  Random& Rng;
  Clock& Time;

  struct UndoMark {
    uint32_t serial = 0;
    int count = 0;
  };
  UndoMark undoMark_;  // the log as it was at the undo point in save.dat
  uint32_t logSerial_ = 0;

  // Each pile sorted again only when a movement changed it (rules/PileSort.h).
  PileSort Piles_;
  // Any change at or below the slot.
  void PileChanged(int pile, int slot);
  int DeckNext = 0;  // no card before this one is left in the deck


 public:
  // The piles were written directly (a restored record, a test's table):
  // the next recount sorts them all.
  void PilesChanged();
};

}  // namespace tarvik
