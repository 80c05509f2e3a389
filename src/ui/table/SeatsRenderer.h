#pragma once
// Drawing a table of three to six into the frame image: the computer seats' backs, names,
// counts and marks, the stock and trump, the bout, the player's hand.
#include <QColor>
#include <QImage>
#include <QString>

#include "rules/table/Table.h"
#include "table/CardArt.h"
#include "table/SeatsLayout.h"

namespace tarvik::ui {

// What a seat's words show beside its cards.
enum class SeatMark : int8_t { None, Attacks, Defends, Out, Loser };

struct SeatsView {
  const table::Table* table = nullptr;
  // The player's hand in the order shown (by suit, the trumps last).
  table::CardId hand[table::kMaxDeck] = {};
  int handCount = 0;
  int raised = -1;  // the player's chosen card
  QString name[table::kMaxSeats];  // the first line: name and count
  QString mark[table::kMaxSeats];  // the second line, in the mark's colour
  SeatMark marks[table::kMaxSeats] = {};
  int acting = -1;  // the seat the table waits for: its cards are framed
  QString stockText;
  int tile = 0;  // the table's background tile
  int backIndex = 36, lyingBackIndex = 0;
  QColor text = Qt::black;
};

// The player's cards in the order his hand shows them: by suit, low to high, the trumps last.
int ShownHand(const table::Table& t, int seat, table::CardId* out);

// The face of a card of the rules core.
const QImage& FaceOf(const CardArt& art, table::CardId card);

// Composes the whole table into `frame` (of the layout's logical size).
void ComposeSeats(QImage& frame, const CardArt& art, const SeatsLayout& l, const SeatsView& v);

// One card at a rectangle: a face, a standing back or a lying back.
void DrawSeatsCard(QImage& frame, const CardArt& art, const QRect& at, table::CardId card,
                   bool face, const SeatsView& v);

}  // namespace tarvik::ui
