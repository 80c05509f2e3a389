#pragma once
#include <QString>
#include <QStringList>

namespace tarvik::ui {

// Makes every TableWidget answer a screen reader with the tree of the game:
// the player's hand as a list of named cards, the table's cards, the counts of
// the computer's hand and the stock, the trump, the prompt as a live status and
// the last announcement. Safe to call more than once.
void InstallTableAccessibility();

// The object name (and fixed accessible name) of the status bar's clock label, which
// InstallTableAccessibility makes quiet.
constexpr const char* kClockName = "clock";

// Indexes of the table's own accessible children; the widget's child controls follow them.
enum TableChild {
  HandChild,
  TableCardsChild,
  CompChild,
  StockChild,
  TrumpChild,
  StatusChild,
  AnnounceChild
};
constexpr int kTableParts = 7;

// The longest piece a sentence is spoken in: a screen reader speaks each piece as an utterance
// of its own, and a long card list read in one breath is hard to follow.
constexpr int kSpeechPiece = 160;
// A sentence cut into pieces of at most `limit` characters at whole words, a comma's end
// preferred; a word longer than the limit stays whole.
QStringList SpeechPieces(const QString& text, int limit = kSpeechPiece);

}  // namespace tarvik::ui
