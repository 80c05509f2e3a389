#pragma once
#include <QDialog>
#include <QString>
#include <QTableWidget>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/Codes.h"
#include "model/Texts.h"
#include "store/HistoryFigures.h"
#include "store/HistoryFile.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tarvik::ui {

// The last results of each kind as rows of small bars: a win rises, a loss
// falls, a draw is a dot on the line.
class ResultsChart : public QWidget {
  Q_OBJECT

 public:
  ResultsChart(int language, QWidget* parent = nullptr);
  void Show(const HistoryFigures& figures);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Result> rows_[kKindCount];
  QString names_[kKindCount];
  QString empty_;
};

// A table of figures whose columns take what their headers' longest words and
// their cells need, share what is left, and scroll past the window's edge; the
// headers wrap onto as many lines as they need.
class FiguresTable : public QTableWidget {
  Q_OBJECT

 public:
  FiguresTable(int rows, int columns, QWidget* parent = nullptr);
  // The height that shows every row.
  int WholeHeight() const;
  QSize sizeHint() const override;
  // The columns and the header's height for the table's width and texts.
  void FitColumns();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

};

// What the statistics window shows: the status bar's counters, the history
// of finished games, and the Czech match being played.
struct StatisticsInput {
  int32_t counters[kKindCount][3] = {};  // [kind][won, lost, draws]
  HistoryRead history;
  QString historyPath;
  int playerPoints = 0, compPoints = 0;  // the Czech match being played
  // The larger tables' counters, [seats - 3]: won, lost, draws; and the places he won in.
  static constexpr int kTables = 4;
  int32_t tables[kTables][3] = {};
  int32_t tablePlaces[kTables][5] = {};
  int language = 0;
  QSize size;  // the window's size when last closed; empty: its own
};

// "Statistics", on three pages: per kind and over all kinds the games, wins,
// losses, draws, win percentage and streaks, and the Czech matches; the record
// against each opponent, over all kinds or one; the best games and the last
// results as a chart. Below them every finished game, newest first: opening one
// shows its review. The statistics can be cleared here, after a question.
class CoachService;

class StatisticsDialog : public QDialog {
  Q_OBJECT

 public:
  StatisticsDialog(const StatisticsInput& input, QWidget* parent = nullptr);
  static QString Title(int language);

  // The record shown in a row of the list, or nullptr.
  const HistoryRecord* RecordAt(int row) const;
  // The review of the list's current game, as the review dialog shows it.
  void OpenReview();
  // Asks, and on yes clears through Clear and shows what it returns.
  void AskReset();

  // Clears the statistics and gives the window's figures anew; unset, no reset is offered.
  std::function<StatisticsInput()> Clear;
  // The coach a game's review asks; unset, the review shows no analysis.
  CoachService* Coach = nullptr;

  QTabWidget* Pages;
  FiguresTable* Figures;
  QLabel* CzechLabel;
  ResultsChart* Chart;
  QComboBox* OpponentKind;  // all kinds, then each kind
  FiguresTable* Opponents;
  QLabel* RecordsLabel;
  FiguresTable* Tables;  // three to six players, a row each
  QSplitter* Split;  // the pages above, the games below
  QLabel* NoteLabel;
  QTreeWidget* Games;
  QPushButton* ResetButton;
  QPushButton* ReviewButton;
  QPushButton* CloseButton;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Show(const StatisticsInput& input);
  void ShowOpponents();
  // One record's line: its figure, and the game that holds it.
  QString Best(StatisticsSay say, const BestGame& best, const QString& value) const;

  std::vector<HistoryRecord> records_;  // newest first, as listed
  HistoryFigures figures_;
  int language_;
  bool sized_ = false;
};

}  // namespace tarvik::ui
