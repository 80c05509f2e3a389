#pragma once
// The table of three to six in the main window: it plays a TableSession, draws it with the
// seats' renderer, flies every card from and to its seat, lets the computer seats think off
// the event loop, and tells the screen reader every move by its seat. While it is up, the
// two-seat engine behind the window draws nothing.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "rules/Game.h"
#include "rules/GameReview.h"
#include "rules/table/Moves.h"
#include "session/TableSession.h"
#include "table/SeatsLayout.h"
#include "table/SeatsRenderer.h"
#include "table/TableWidget.h"

namespace tarvik::ui {

class MainWindow;

class SeatsTable {
 public:
  explicit SeatsTable(MainWindow& window);
  ~SeatsTable();

  // A new deal with the setup the settings hold now; the computer plays up to the player.
  void NewDeal();
  // The table composed into the window's frame image, and shown.
  void Compose();
  void Draw();
  // After the window's size changed: the layout, the prompt and the button again.
  void Relayout();

  // The player's input (each inside the window's handler).
  void Click(int button, int x, int y);
  void Hover(int x, int y);
  void MoveButton();
  void Key(tarvik::Key key);
  void Undo();
  // The hint: the card raised (Up plays it as advised) or the button named, said and shown.
  void Hint();
  // A saved game restored: its table shown, the computer on to the player's turn.
  void Restore(session::TableSession restored);

  // The words the player may ask for: C the hand, T the table, S the state.
  QStringList Summary(TableWidget::SummaryOf what) const;
  // The last finished game told move by move, each seat's moves by its name (the game in play
  // before the first has ended); false when there is nothing to tell.
  bool Review(ReviewSink& sink) const;
  const session::TableSession& Session() const { return session_; }
  // The prompt now shown (tests and the screen reader).
  const QString& PromptText() const { return prompt_; }
  // The player's cards as the hand shows them, and where each lies (table pixels).
  int ShownCards(table::CardId* out) const;
  QRect CardRect(int n) const;
  const SeatsLayout& Layout() const { return layout_; }

 private:
  void Play(table::Move move);
  void RunComputers();
  void Show(const table::Events& events, int seat, const table::Table& before, table::Move move);
  void Fly(const table::Event& e);
  QRect PlaceRect(const table::Table& t, table::Place place, int seat, table::CardId card, bool to) const;
  void Take(table::Table& t, const table::Event& e) const;
  void Put(table::Table& t, const table::Event& e) const;
  void AnimateDeal();
  void ShowPrompt();
  void ShowStatistics();
  void AtTheEnd();
  void FillView(SeatsView& v, const table::Table& t) const;
  int Language() const;
  QSize TableSize() const;
  void Say(const QString& text);

  MainWindow& w_;
  session::TableSession session_;
  table::Table shown_;  // what the table shows while cards fly; the session's table at rest
  SeatsLayout layout_;
  int raised_ = -1;  // the player's chosen card (keys, the pointer)
  bool noTransfer_ = false;  // Ctrl: the next Up covers with a card that could transfer
  bool flying_ = false;
  QString prompt_;
  table::MoveKind buttonMove_ = table::MoveKind::Done;
  uint64_t deals_ = 0;
  bool historyWarned_ = false;  // once a run, as at two seats
  // The last game played to its end, for the review.
  struct Finished {
    table::Table dealt;
    table::RuleSet rules;
    std::vector<session::LogEntry> log;
  };
  std::optional<Finished> finished_;
};

}  // namespace tarvik::ui
