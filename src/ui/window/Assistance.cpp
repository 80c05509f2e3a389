// The hint, the review of the last game, and the sentences a screen reader hears.
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "dialogs/CoachService.h"
#include "dialogs/ReviewDialog.h"
#include "table/Words.h"
#include "dialogs/StatisticsDialog.h"
#include "window/WindowParts.h"
#include "rules/GameHistory.h"
#include "rules/GameReview.h"
#include "window/MainWindow.h"
#include "session/TableRecords.h"
#include "window/SeatsTable.h"

namespace tarvik::ui {

namespace {

constexpr int kHintRaise = 14;  // pixels the hinted card rises out of the hand
constexpr int kHintBlinks = 5;  // steps shown: raised on the first, every other and the last
constexpr int kButtonBlinks = 4;  // the move button: down, up, down, up
constexpr int kHintBlinkMs = 140;

const TextId kRetold[3] = {TextId::Reader_MoveUndone, TextId::Reader_GameRestored,
                           TextId::Reader_LanguageNow};

}  // namespace

void MainWindow::OpenReview() {
  PrepareDialog();
  if (seats_) {
    struct Null : ReviewSink {
      void Line(const ReviewLine&) override {}
    } probe;
    const bool empty = !seats_->Review(probe);
    ReviewDialog review([this](ReviewSink& sink) { seats_->Review(sink); }, empty, S.Language, this);
    review.exec();
    return;
  }
  // After a restart the last game is the newest one of the history.
  GameLog stored;
  bool twoSeats = true;  // the coach looks at the two-seat game
  if (game_.LastGameLog().Empty()) {
    const HistoryRead history = game_.ReadHistory();
    const auto last = std::find_if(history.records.rbegin(), history.records.rend(),
                                   [](const HistoryRecord& r) { return r.entry == HistoryEntry::Game; });
    if (last != history.records.rend()) {
      stored = HistoryLog(*last);
      twoSeats = last->seats == 2;
      if (twoSeats && last->coached) Coach().RememberStored(stored, last->coach);
    }
  }
  ReviewDialog review(stored.Empty() ? game_.LastGameLog() : stored, S.Language, this,
                      twoSeats ? &Coach() : nullptr);
  review.exec();
}

CoachService& MainWindow::Coach() {
  if (!coach_) {
    coach_ = new CoachService(this);
    coach_->Finished = [this](const GameLog& log, const CoachAnalysis& analysis) {
      if (analysis.status != CoachStatus::Done) return;
      unkeptAnalyses_.emplace_back(log, EncodeAnalysis(analysis));
      if (!busy_) KeepAnalyses();
    };
  }
  return *coach_;
}

void MainWindow::CoachNewGame() {
  const GameLog& last = game_.LastGameLog();
  if (last.Empty() || !last.Ended() || last.Serial() == coachedSerial_) return;
  coachedSerial_ = last.Serial();
  Coach().Request(last);
}

void MainWindow::KeepAnalyses() {
  for (const auto& [log, bytes] : unkeptAnalyses_) game_.AddAnalysis(log, bytes);
  unkeptAnalyses_.clear();
}

StatisticsInput MainWindow::StatisticsNow() const {
  StatisticsInput input;
  std::memcpy(input.counters, S.Stat, sizeof input.counters);
  input.history = game_.ReadHistory();
  input.historyPath = QString::fromUtf8(game_.HistoryPath());
  input.playerPoints = S.PlayerPoints;
  input.compPoints = S.CompPoints;
  input.language = S.Language;
  for (int row = 0; row < StatisticsInput::kTables; ++row) {
    const session::TableStatistics t = session::ReadTableStatistics(*store_, row + 3);
    input.tables[row][0] = t.won;
    input.tables[row][1] = t.lost;
    input.tables[row][2] = t.draws;
    std::copy(std::begin(t.places), std::end(t.places), input.tablePlaces[row]);
  }
  return input;
}

void MainWindow::OpenStatistics() {
  PrepareDialog();
  StatisticsInput input = StatisticsNow();
  input.size = QSize(ReadOr(*store_, "StatisticsWidth", 0), ReadOr(*store_, "StatisticsHeight", 0));
  StatisticsDialog statistics(input, this);
  statistics.Coach = &Coach();
  statistics.Clear = [this] {
    game_.ResetStatistics();
    return StatisticsNow();
  };
  statistics.exec();
  // The size it was left at is the size it opens at next.
  const char* const names[] = {"StatisticsWidth", "StatisticsHeight"};
  const int32_t values[] = {statistics.width(), statistics.height()};
  if (store_->Exists()) store_->WriteMany(names, values, 2);
}

void MainWindow::ShowHint(int slot, const char* reason, const char* spoken) {
  // The reason takes the prompt's place; the prompt codes stay as they were.
  PromptLabel->hide();
  // The screen reader hears the cards by name, as every other line names them.
  const QString words = QString::fromUtf8(spoken);
  PromptLabel->setText(QString::fromUtf8(reason));
  PromptLabel->setAccessibleName(words);
  PromptLabel->adjustSize();
  // Placed as the prompt is (in table pixels, magnified with the table), but a reason is
  // longer than a prompt: it keeps clear of the move button beside it.
  const qreal scale = Table->Scale();
  const int left = PromptLeft(S.L, S.PlayerCount, qRound(PromptLabel->width() / scale));
  QPoint at = Table->ToWidget(QRect(left, PromptTop(S.L), 1, 1)).topLeft();
  const int end = MoveButton->isVisible() ? MoveButton->x() - 4 : Table->width() - 2;
  at.setX(std::max(2, std::min(at.x(), end - PromptLabel->width())));
  // The sentence stays clear of the card it raises (its font grows with a magnified table).
  if (slot >= 0) {
    const int raisedTop = Table->ToWidget(QRect(0, S.L.PlayerHandY - kHintRaise, 1, 1)).top();
    at.setY(std::min(at.y(), raisedTop - PromptLabel->height() - 2));
  }
  PromptLabel->move(at);
  PromptLabel->show();
  promptWanted_ = true;
  Table->SetStatusText(words);
  Table->Announce(words);
  if (slot >= 0)
    RaiseHintCard(slot);
  else if (slot == -1)
    FlashMoveButton();
}

// The hinted card blinks between its place and a raised one, and stays raised until the
// table is drawn again. The blink runs on the event loop: keys act meanwhile.
void MainWindow::RaiseHintCard(int slot) {
  if (im_.Frame.isNull() || slot < 0 || slot >= S.PlayerCount) return;
  hintCard_ = slot;
  hintLowered_ = false;
  ComposeTable(im_, art_, S);
  DrawHintCard(slot);
  Table->BlitAll();
  StartHintBlink(false);
}

void MainWindow::DrawHintCard(int slot) {
  if (im_.Frame.isNull() || slot < 0 || slot >= S.PlayerCount) return;
  const int x = HandCardX(S.L, S.PlayerCount, slot);
  const int y = S.L.PlayerHandY - kHintRaise;
  DrawCardImage(im_.Frame, art_, FaceIndex(S.Slot(PlayerHand, slot)), x, y, false);
  QPainter p(&im_.Frame);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 214, 0), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(x - 1.5, y - 1.5, kCardW + 3, kCardH + 3), 5, 5);
}

// The button blinks down and up; the keyboard is on it at once (Enter presses it).
void MainWindow::FlashMoveButton() {
  if (!MoveButton->isVisible()) return;
  MoveButton->setFocus(Qt::OtherFocusReason);
  MoveButton->setDown(true);
  StartHintBlink(true);
}

void MainWindow::StartHintBlink(bool button) {
  if (!HintBlinkTimer) {
    HintBlinkTimer = new QTimer(this);
    HintBlinkTimer->setInterval(kHintBlinkMs);
    connect(HintBlinkTimer, &QTimer::timeout, this, &MainWindow::HintBlinkStep);
  }
  blinkButton_ = button;
  blinkStep_ = 0;
  HintBlinkTimer->start();
}

void MainWindow::HintBlinkStep() {
  ++blinkStep_;
  if (blinkButton_) {
    MoveButton->setDown(blinkStep_ % 2 == 0);
    if (blinkStep_ >= kButtonBlinks - 1) EndHintBlink();
    return;
  }
  // A move running, or the table drawn anew since: the card is no longer the hint's.
  if (busy_ || hintCard_ < 0 || im_.Frame.isNull()) {
    HintBlinkTimer->stop();
    hintLowered_ = false;
    return;
  }
  hintLowered_ = blinkStep_ % 2 == 1;
  ComposeTable(im_, art_, S);
  if (!hintLowered_) DrawHintCard(hintCard_);
  Table->BlitAll();
  if (blinkStep_ >= kHintBlinks - 1) HintBlinkTimer->stop();
}

void MainWindow::EndHintBlink() {
  if (!HintBlinkTimer || !HintBlinkTimer->isActive()) return;
  HintBlinkTimer->stop();
  if (blinkButton_) {
    MoveButton->setDown(false);
    return;
  }
  if (!hintLowered_) return;
  hintLowered_ = false;
  if (hintCard_ < 0 || im_.Frame.isNull()) return;
  ComposeTable(im_, art_, S);
  DrawHintCard(hintCard_);
  Table->BlitAll();
}

// Spoken at once, nothing played: no handler runs (the prompt is not said again after it).
void MainWindow::SayAloud(TableWidget::SummaryOf what) {
  if (busy_) return;
  for (const QString& line : seats_ ? seats_->Summary(what) : Table->Summary(what)) Table->Announce(line);
}

void MainWindow::TellNewPosition(Retelling what, const std::function<void()>& action) {
  const GameLog& log = game_.CurrentLog();
  const uint32_t serial = log.Serial();
  const int count = log.Count();
  const int32_t language = S.Language;
  newsHeld_ = true;
  struct Release {
    bool& held;
    ~Release() { held = false; }
  } release{newsHeld_};
  action();
  const GameLog& now = game_.CurrentLog();
  const bool changed = what == Retelling::Language
                           ? S.Language != language
                           : now.Serial() != serial || now.Count() != count;
  announcedSerial_ = now.Serial();
  announcedCount_ = now.Count();
  if (!changed) return;
  Table->Announce(Tr(S.Language, kRetold[int(what)]));
  for (const QString& line : Table->PositionSummary()) Table->Announce(line);
}

void MainWindow::AnnounceNews(bool resultInBox) {
  if (newsHeld_) return;
  const GameLog& log = game_.CurrentLog();
  int from = log.Serial() == announcedSerial_ ? announcedCount_ : 0;
  if (from > log.Count()) from = log.Count();  // an undo cut the log back
  announcedSerial_ = log.Serial();
  announcedCount_ = log.Count();
  if (from >= log.Count()) return;

  struct Speaker : ReviewSink {
    TableWidget* table;
    bool skipResult;
    bool skipped = false;
    void Line(const ReviewLine& line) override {
      if (skipResult && line.kind == ReviewLineKind::Result) {
        skipped = true;
        return;
      }
      table->Announce(QString::fromUtf8(line.text));
    }
  } speaker;
  speaker.table = Table;
  speaker.skipResult = resultInBox;
  ReviewOptions options;
  options.from = from;
  options.openOnly = true;
  options.fullNames = true;
  BuildReview(log, S.Language, speaker, options);
  if (speaker.skipped) statisticsWanted_ = true;
}

// The status bar's figures as a sentence: "Wins: 3, Losses: 1, Draws: 0."
void MainWindow::AnnounceStatistics(const QString& figures) {
  QStringList parts = figures.split(QStringLiteral("   "), Qt::SkipEmptyParts);
  for (QString& part : parts) part = part.simplified();
  parts.removeAll(QString());
  if (!parts.isEmpty()) Table->Announce(parts.join(QStringLiteral(", ")) + u'.');
}

}  // namespace tarvik::ui
