// The review with the coach: the turning point as the window shows it and as a screen reader
// hears it, the note beside the move, the chart, and a review opened while the analysis runs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTextBrowser>

#include "CoachGames.h"
#include "dialogs/CoachChart.h"
#include "dialogs/CoachService.h"
#include "dialogs/ReviewDialog.h"

namespace tarvik::testing {
namespace {

TEST(CoachReview, NamesTheTurningPointMarksTheMoveAndChartsTheBouts) {
  const GameLog log = TakenInsteadOfCovered();
  ui::CoachService coach;
  ui::ReviewDialog en(log, 1, nullptr, &coach);
  // Opened before the analysis is done: it says so, then fills itself in.
  EXPECT_TRUE(en.CoachLabel->text().contains(QStringLiteral("still looking")));
  QSignalSpy ready(&coach, &ui::CoachService::Ready);
  coach.WaitAll();
  EXPECT_EQ(ready.count(), 1);

  EXPECT_TRUE(en.CoachLabel->text().contains(QStringLiteral(
      "Bout 1: taking the cards left you about 0 in 10; covering with 7♣ would have kept about "
      "10 in 10.")))
      << en.CoachLabel->text().toStdString();
  const QString heard = en.CoachLabel->accessibleName();
  EXPECT_TRUE(heard.startsWith(QStringLiteral("Where the game was won and lost. Bout 1: taking")));
  EXPECT_TRUE(heard.contains(QStringLiteral("seven of clubs"))) << heard.toStdString();
  EXPECT_TRUE(en.Html().contains(QStringLiteral(" — about 0 in 10; better: covering with 7♣, about 10 in 10")))
      << en.Html().toStdString();
  EXPECT_TRUE(en.PlainText().contains(QStringLiteral("Where the game was won and lost\nBout 1:")));
  EXPECT_FALSE(en.Chart->isHidden());
  ASSERT_FALSE(en.Chart->Curve().empty());
  EXPECT_EQ(en.Chart->Curve()[0], 0);
  EXPECT_TRUE(en.Chart->accessibleDescription().startsWith(QStringLiteral("bout 1: about 0 in 10")));

  // Known now: another review shows it at once, in its own language.
  ui::ReviewDialog ru(log, 0, nullptr, &coach);
  EXPECT_TRUE(ru.CoachLabel->text().contains(QStringLiteral("Кон 1: взяв карты, вы оставили себе около 0 из 10; покрыв 7♣")))
      << ru.CoachLabel->text().toStdString();
  EXPECT_TRUE(ru.CoachLabel->accessibleName().contains(QStringLiteral("семёркой треф")))
      << ru.CoachLabel->accessibleName().toStdString();
}

TEST(CoachReview, AKindTheCoachDoesNotLookAtSaysSoAndAReviewWithoutItShowsNone) {
  GameLog log;
  log.Start(3);
  log.Add(LogKind::Deal, Code(Czech), Code(Variant::CzechVersion1), Hearts);
  log.Add(LogKind::End, 1);
  ui::CoachService coach;
  ui::ReviewDialog d(log, 1, nullptr, &coach);
  coach.WaitAll();
  EXPECT_TRUE(d.CoachLabel->text().contains(QStringLiteral("does not look at games of this kind")));
  EXPECT_TRUE(d.Chart->isHidden());
  ui::ReviewDialog plain(log, 1);
  EXPECT_TRUE(plain.CoachLabel->isHidden());
}

}  // namespace
}  // namespace tarvik::testing
