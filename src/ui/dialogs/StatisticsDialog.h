#pragma once
#include <QDialog>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "model/Codes.h"
#include "store/HistoryFigures.h"
#include "store/HistoryFile.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tarvik::ui {

// The last results of each kind as rows of small bars: a win rises, a loss
// falls, a draw is a dot on the line.
class ResultsChart : public QWidget {
  Q_OBJECT

 public:
  ResultsChart(const HistoryFigures& figures, int language, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Result> rows_[kKindCount];
  QString names_[kKindCount];
  QString empty_;
};

// What the statistics window shows: the status bar's counters, the history
// of finished games, and the Czech match being played.
struct StatisticsInput {
  int32_t counters[kKindCount][3] = {};  // [kind][won, lost, draws]
  HistoryRead history;
  QString historyPath;
  int playerPoints = 0, compPoints = 0;  // the Czech match being played
  int language = 0;
};

// "Statistics": per kind and over all kinds the games, wins, losses, draws,
// win percentage and streaks; the Czech matches; the last results as a chart;
// below them every finished game, newest first. Opening a game shows its review.
class StatisticsDialog : public QDialog {
  Q_OBJECT

 public:
  StatisticsDialog(const StatisticsInput& input, QWidget* parent = nullptr);
  static QString Title(int language);

  // The record shown in a row of the list, or nullptr.
  const HistoryRecord* RecordAt(int row) const;
  // The review of the list's current game, as the review dialog shows it.
  void OpenReview();

  QTableWidget* Figures;
  QLabel* CzechLabel;
  ResultsChart* Chart;
  QLabel* NoteLabel;
  QTreeWidget* Games;
  QPushButton* ReviewButton;
  QPushButton* CloseButton;

 private:
  std::vector<HistoryRecord> records_;  // newest first, as listed
  int language_;
};

}  // namespace tarvik::ui
