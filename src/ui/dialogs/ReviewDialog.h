#pragma once
#include <QDialog>
#include <QString>
#include <functional>

#include "rules/GameLog.h"
#include "rules/GameReview.h"

class QLabel;
class QPushButton;
class QTextBrowser;

namespace tarvik::ui {

class CoachChart;
class CoachService;

// "Review of the last game": the log of the last finished game, bout by bout,
// read-only, with the cards in their suit colours and the sharper's swaps
// marked; the summary on top; the whole can be copied as plain text. With the
// coach: the turning points as sentences, the chance bout by bout as a chart,
// and beside each of the player's decisions the chance it kept and the better
// move; an analysis still running fills them in when it is done.
class ReviewDialog : public QDialog {
  Q_OBJECT

 public:
  // language: the stored number (model/Catalogue.h). An empty log says that no game has ended yet.
  ReviewDialog(const GameLog& log, int language, QWidget* parent = nullptr,
               CoachService* coach = nullptr);
  // A review told by `tell` (the larger table's, from its own log); `empty`: no game to tell.
  ReviewDialog(const std::function<void(ReviewSink&)>& tell, bool empty, int language,
               QWidget* parent = nullptr);

  // The review as plain text, one line each, the summary last.
  const QString& PlainText() const { return plain_; }
  // The review as the window shows it.
  const QString& Html() const { return html_; }
  static QString Title(int language);

  QLabel* SummaryLabel;
  QLabel* CoachLabel;  // the turning points; its accessible name reads them with the cards in words
  CoachChart* Chart;
  QTextBrowser* Lines;
  QPushButton* CopyButton;
  QPushButton* CloseButton;

 private:
  void Build(bool empty);
  void Fill();  // the lines and the coach's part, from what the coach knows now

  std::function<void(ReviewSink&)> tell_;
  GameLog log_;
  int language_;
  CoachService* coach_ = nullptr;
  QString plain_, html_;
};

}  // namespace tarvik::ui
