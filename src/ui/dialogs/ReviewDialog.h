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

// "Review of the last game": the log of the last finished game, bout by bout,
// read-only, with the cards in their suit colours and the sharper's swaps
// marked; the summary on top; the whole can be copied as plain text.
class ReviewDialog : public QDialog {
  Q_OBJECT

 public:
  // language: the stored number (model/Catalogue.h). An empty log says that no game has ended yet.
  ReviewDialog(const GameLog& log, int language, QWidget* parent = nullptr);
  // A review told by `tell` (the larger table's, from its own log); `empty`: no game to tell.
  ReviewDialog(const std::function<void(ReviewSink&)>& tell, bool empty, int language,
               QWidget* parent = nullptr);

  // The review as plain text, one line each, the summary last.
  const QString& PlainText() const { return plain_; }
  // The review as the window shows it.
  const QString& Html() const { return html_; }
  static QString Title(int language);

  QLabel* SummaryLabel;
  QTextBrowser* Lines;
  QPushButton* CopyButton;
  QPushButton* CloseButton;

 private:
  void Build(const std::function<void(ReviewSink&)>& tell, bool empty, int language);
  QString plain_, html_;
};

}  // namespace tarvik::ui
