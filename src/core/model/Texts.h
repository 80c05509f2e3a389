#pragma once
#include "model/Codes.h"

namespace tarvik {

// The fixed texts the engine and the window show by code, in the language of the stored
// number (model/Catalogue.h). A code or language outside its table yields "" rather than
// a stray pointer: codes can come back from the save file and the settings store.

const char* GameTitle(Kind kind, Variant variant, int language);    // "" where not offered
const char* GameName(int language);  // the program's name
const char* PromptText(int language, int code, bool letterSpaced);  // label codes 0..12
const char* ButtonCaption(int language, int code);                  // button codes 0..5

// The Czech panels; the two prefixes are followed by the points in decimal.
const char* PointsLabelText(int language);
const char* CompLabelPrefix(int language);
const char* PlayLabelPrefix(int language);
const char* TrumpLabelText(int language);

// Messages; their caption is GameName.
const char* RoadTransferMessage(int language);
const char* ResultMessage(int language, Result result);
// Once per run, at the first setting or counter that could not be stored.
const char* SettingsUnsavedMessage(int language);

// Once per run, at the first finished game the history file could not keep.
const char* HistoryUnsavedMessage(int language);

// A second start while the game runs: it ends, and the running window comes
// to the front (`answered` false: the running copy did not answer the call).
const char* AlreadyRunningMessage(int language, bool answered);

// Save, restore and undo.
const char* SaveOpenMessage(int language);    // the file cannot be opened
const char* SaveReadMessage(int language);    // the slot is short or damaged
const char* SaveCreateMessage(int language);  // the file cannot be written
const char* GameSavedMessage(int language);   // Ctrl+S wrote the game
// Where save.dat lives: "{from}", "{to}" and "{reason}" stand for the folders
// and the system's reason.
const char* SaveTakenOverMessage(int language);   // copied from the working folder, said once
const char* SaveTakeoverFailedMessage(int language);
const char* SaveFolderFailedMessage(int language);  // no data folder: undo in memory only
// The folder is there but takes nothing: the saved game is still restored.
const char* SaveFolderReadOnlyMessage(int language);
const char* SaveFolderUnsetMessage(int language);  // the environment names no folder

// Why a file or folder of the game's could not be used, in the player's words
// (the system's own reason comes in the system's language, often not his).
enum class FileProblem {
  None,
  NoPermission,  // the folder or the file is closed to writing
  ReadOnlyDisk,  // the file system is mounted read-only
  DiskFull,      // no room left (or the user's quota spent)
  SizeLimit,     // the file may not grow beyond the size the system allows
  NotAFolder,    // a file stands where a folder of the path should be
  Missing,       // a folder of the path does not exist
  NoFolder,      // neither XDG_DATA_HOME nor HOME names a folder
  NameTooLong,   // longer than the system allows
  Other,         // any other failure of the system
};
const char* FileProblemText(int language, FileProblem problem);

// The end of the check game.
const char* CheckGuessedMessage(int language);
const char* CheckMissedMessage(int language);

// The hint on the search: what to do, with the card, the suit or the move button's caption put
// in for %s (shown: "9♠", "♦"; spoken: "ten of clubs", "diamonds", in the sentence's form); then
// the search's estimate: %d games (Czech: deals) won in 10, from 1 to 9, or either end of the
// scale in words; or the solver's proof.
enum class HintSay {
  Lead,
  ThrowIn,
  Cover,
  CoverNotPass,
  Transfer,
  Lay,
  CallSuit,
  Press,
  Odds,
  DealOdds,
  OddsSure,
  DealSure,
  OddsLost,
  DealLost,
  ProvenWon,   // every card known, the game solved
  ProvenLost,
};
const char* HintSentence(int language, HintSay say);

// The statistics window. "%1", "%2" … stand for the numbers, dates and names
// the window puts in, in that order.
enum class StatisticsSay {
  Title, AllKinds,
  // the columns of the figures, in order
  Games, Won, Lost, Drawn, WinPercent, CurrentStreak, LongestWinning, LongestLosing,
  // the current streak by its result (won, lost, drawn) and its length
  StreakWon, StreakLost, StreakDrawn,
  Matches, LastMatch, MatchWon, MatchLost, CurrentMatch, ChartTitle, ChartEmpty, GamesTitle,
  // the columns of the list of games, in order
  Date, Game, Opponent, Result, Bouts, Swaps, Points,
  // a game's result (won, lost, draw), the check game's two ends, a match's end
  ResultWon, ResultLost, ResultDraw, CheckGuessed, CheckMissed, MatchEndWon, MatchEndLost,
  ClearedRow, NoGames, Damaged, NotRegular, TooLarge, Failed, Review, Close,
  // a game of this run the file refused, with the reason (FileProblemText)
  Unwritten,
  // the pages, the kind over the record against each opponent, the records
  PageKinds, PageOpponents, PageRecords, OpponentKind, FewestBouts, LongestGame, BiggestMatchWin,
  MatchPoints, RecordGame, NoRecord,
  // clearing the statistics, and one cell of a table as a screen reader hears it
  Reset, ResetAsk, ResetYes, ResetNo, CellSays,
};
constexpr int kStatisticsSayCount = static_cast<int>(StatisticsSay::CellSays) + 1;
const char* StatisticsWindowText(int language, StatisticsSay say);

// The six kind menus (index = the kind's code), every language with the same items.
const char* KindMenuTitle(int language, int kind);
int KindMenuItemCount(int kind);
const char* KindMenuItemText(int language, int kind, int item);
int KindMenuItemVariant(int kind, int item);  // the variant the item asks for; -1 if none
// The item that carries the check mark for (kind, variant); -1 when the pair is not offered.
int CheckedKindItem(Kind kind, Variant variant);

}  // namespace tarvik
