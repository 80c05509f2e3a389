#pragma once

namespace tarvik::ui {

// Makes every TableWidget answer a screen reader with the tree of the game:
// the player's hand as a list of named cards, the table's cards, the counts of
// the computer's hand and the stock, the trump, the prompt as a live status and
// the last announcement. Safe to call more than once.
void InstallTableAccessibility();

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

}  // namespace tarvik::ui
