#pragma once
// The words of a table of three to six: the seats' names, the sentence of each move for the
// screen reader and the review, the prompt, the result. Every text from the catalogues.
#include <QString>
#include <QStringList>
#include <vector>

#include "rules/GameReview.h"
#include "rules/table/Moves.h"
#include "rules/table/Table.h"

namespace tarvik::ui {

// A computer seat's name ("West"); the player's seat (0) is "You".
QString SeatName(int language, int seats, int seat);
// A card of the rules core in a sentence's form: 0 the subject, 1 played with, 2 as an object.
QString TableCardName(int language, table::CardId card, int form);

// The sentence of one move of `seat` on the table as it stood before it ("West throws in the
// nine of clubs"); empty for a move nobody needs to hear (the Czech kind's, none here).
QString MoveSentence(int language, const table::Table& before, int seat, table::Move move);
// A new bout's words: "West attacks North".
QString BoutSentence(int language, const table::Table& t);
// What the seats that went out and the end say, from the events of one move.
QStringList OutcomeSentences(int language, const table::Table& after, const table::Events& events);

// The review: the game told move by move from the deal, each bout under its heading.
struct SeatMove {
  int seat;
  table::Move move;
};
void TellReview(int language, const table::Table& dealt, const table::RuleSet& rules,
                const std::vector<SeatMove>& moves, ReviewSink& sink);

// The prompt for the player's decision, and the move button's caption ("" when it has none).
struct SeatsPrompt {
  QString text;
  QString button;
  table::MoveKind buttonMove = table::MoveKind::Done;
};
SeatsPrompt PlayerPrompt(int language, const table::Table& t, const table::Move* moves, int count);

// The result box's text for the player.
QString ResultText(int language, const table::Table& t);

}  // namespace tarvik::ui
