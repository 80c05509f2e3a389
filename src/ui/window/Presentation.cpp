// The Presentation the rules call: drawing, movements, the window's own
// messages and status, time and the pointer.
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <exception>
#include <initializer_list>
#include <utility>
#include "window/MainWindow.h"

#include "dialogs/AboutDialog.h"
#include "dialogs/AppearanceDialog.h"
#include "dialogs/HelpViewer.h"
#include "dialogs/OptionsDialog.h"
#include "model/Layout.h"
#include "model/StatusText.h"
#include "model/Texts.h"
#include "table/Animator.h"
#include "table/SoundPlayer.h"
#include "window/QtSettingsStore.h"
#include "window/SeatsTable.h"
#include "window/WindowParts.h"

#include <memory>

namespace tarvik::ui {

// --- Presentation: drawing

void MainWindow::PaintTable() {
  // During the deal and inside a running move the frame already holds what
  // the table shows; compose afresh only when the game stands still.
  if (S.DealRunning || busy_) return;
  if (im_.Frame.isNull()) return;
  if (std::exchange(frameReady_, false)) return;
  if (seats_) {
    seats_->Compose();
    return;
  }
  ComposeTable(im_, art_, S);
  if (hintCard_ >= 0 && !hintLowered_) DrawHintCard(hintCard_);
}

void MainWindow::DrawTable() {
  hintCard_ = -1;  // the game has moved on
  if (im_.Frame.isNull()) return;
  if (seats_) {
    seats_->Draw();
    return;
  }
  ComposeTable(im_, art_, S);
  Table->BlitAll();
}

void MainWindow::ErasePromptArea() {
  if (seats_) return;  // the larger table shows itself
  // The label floats over the table; hidden, it shows the table beneath. The
  // next ShowPrompt or the end of the handler brings it back.
  PromptLabel->hide();
}

void MainWindow::ShowPrompt(int label, int button) {
  if (seats_) return;  // the larger table shows itself
  PromptLabel->hide();
  const int lang = S.Language;
  PromptLabel->setText(Utf8(PromptText(lang, label, S.L.W >= 1000)));
  MoveButton->setText(Utf8(ButtonCaption(lang, button)));
  if (S.VidGame == Czech) SetPanelTexts();
  PromptLabel->adjustSize();
  const qreal s = Table->Scale();
  const int left = PromptLeft(S.L, S.PlayerCount, qRound(PromptLabel->width() / s));
  PromptLabel->move(Table->ToWidget(QRect(left, PromptTop(S.L), 1, 1)).topLeft());
  PromptLabel->show();
  promptWanted_ = true;
  // A reader hears the words, not the letter-spaced picture of them; the prompt itself is
  // spoken when the handler ends, after every move that led to it.
  const QString words = Utf8(PromptText(lang, label, false));
  PromptLabel->setAccessibleName(words);
  Table->SetStatusText(words);
  AnnounceNews();
}

void MainWindow::SetPanelTexts() {
  const int lang = S.Language;
  SetFittedBlock({{PointsLabel, Utf8(PointsLabelText(lang))},
                  {CompLabel, Utf8(CompLabelPrefix(lang)) + QString::number(S.CompPoints)},
                  {PlayLabel, Utf8(PlayLabelPrefix(lang)) + QString::number(S.PlayerPoints)}});
  SetFittedText(TrumpLabel, Utf8(TrumpLabelText(lang)));
  // The blanks line up the numbers on the screen; a screen reader hears one.
  for (QLabel* label : {CompLabel, PlayLabel}) label->setAccessibleName(label->text().simplified());
}

void MainWindow::SetPromptVisible(bool visible) {
  if (seats_) return;  // the larger table shows itself
  PromptLabel->setVisible(visible);
  promptWanted_ = visible;
}
void MainWindow::SetMoveButtonVisible(bool visible) {
  if (!seats_) MoveButton->setVisible(visible);
}
void MainWindow::FocusMoveButton() {
  if (seats_) return;  // the larger table shows itself
  // While the keys choose a card the table keeps the keyboard, so the card is the one focused
  // object a screen reader sees; Enter and Space there press the move button all the same.
  if (S.SelectedCard >= 0 && S.SelectedCard < S.PlayerCount)
    Table->setFocus(Qt::OtherFocusReason);
  else if (MoveButton->isVisible())
    MoveButton->setFocus(Qt::OtherFocusReason);
}

void MainWindow::PlaceControls() {
  if (seats_) return;  // the larger table shows itself
  const ControlPlaces c = PlaceControlsGeometry(S.L, S.VidGame);
  auto place = [this](QWidget* w, const Rect& r) {
    w->setGeometry(Table->ToWidget(QRect(r.Left, r.Top, r.Width, r.Height)));
  };
  const bool czech = S.VidGame == Czech;
  TrumpPanel->setEnabled(czech);
  PointsPanel->setEnabled(czech);
  if (czech) {
    place(TrumpPanel, c.TrumpPanel);
    place(PointsPanel, c.PointsPanel);
    // The label follows the state: open only while a suit call is.
    TrumpLabel->setEnabled(S.SuitCallOpen != 0);
    SetPanelTexts();
  }
  TrumpPanel->setVisible(czech);
  PointsPanel->setVisible(czech);
  place(MoveButton, c.MoveButton);
}

void MainWindow::SetSuitCallEnabled(bool enabled) {
  if (!seats_) TrumpLabel->setEnabled(enabled);
}

void MainWindow::RevealCompHand() {
  if (seats_) return;  // the larger table shows itself
  if (im_.Frame.isNull()) return;
  const int n = S.CompCount;
  for (int i = 0; i < n; ++i)
    DrawCardImage(im_.Frame, art_, FaceIndex(S.Slot(CompHand, i)), HandCardX(S.L, n, i),
                  S.L.CompHandY, false);
  Table->BlitAll();
}

void MainWindow::ApplyBackground() {
  if (im_.Table.isNull()) return;
  tarvik::ui::ApplyBackground(im_, art_, S);
  QPalette pal = PromptLabel->palette();
  pal.setColor(QPalette::WindowText, im_.PromptColor);
  PromptLabel->setPalette(pal);
}

// --- Presentation: movements (none of the two-seat game's while the larger table is up)

void MainWindow::AnimatePlayerCard(int t, int i, int j) {
  if (!seats_) animator_->AnimatePlayerCard(t, i, j);
}
void MainWindow::AnimateCompCard(int t, int i, int j, int r) {
  if (!seats_) animator_->AnimateCompCard(t, i, j, r);
}
void MainWindow::AnimateRetreat() {
  if (!seats_) animator_->AnimateRetreat();
}
void MainWindow::AnimateTake(int side) {
  if (!seats_) animator_->AnimateTake(side);
}
void MainWindow::SlideHand(int side, int leave) {
  if (!seats_) animator_->SlideHand(side, leave);
}
void MainWindow::AnimateStockDraw(int side, int a, int j) {
  if (!seats_) animator_->AnimateStockDraw(side, a, j);
}
void MainWindow::AnimateCzechDraw(int side) {
  if (!seats_) animator_->AnimateCzechDraw(side);
}
void MainWindow::AnimateDeal() {
  if (!seats_) animator_->AnimateDeal();
}
void MainWindow::TurnHand(int side) {
  if (!seats_) animator_->TurnHand(side);
}
void MainWindow::ShowLowestTrump(int side, int slot, int place) {
  if (!seats_) animator_->ShowLowestTrump(side, slot, place);
}
void MainWindow::BlinkCheckCard(int slot) {
  if (!seats_) animator_->BlinkCheckCard(slot);
}
void MainWindow::BlinkSuit(int suit) {
  if (!seats_) animator_->BlinkSuit(suit);
}

void MainWindow::PlaySound(const char* file, bool waitForEnd) {
  CatchUp();
  sound_->Play(Utf8(file), waitForEnd);
}

// --- Presentation: window

void MainWindow::ShowMessage(const char* text, const char* caption) {
  ShowBox(QMessageBox::Information, text, caption);
}

void MainWindow::ShowWarning(const char* text, const char* caption) {
  ShowBox(QMessageBox::Warning, text, caption);
}

void MainWindow::ShowBox(int icon, const char* text, const char* caption) {
  CatchUp();
  // The last moves of a game before its result; the box says the result itself.
  AnnounceNews(true);
  if (S.CheckMode) statisticsWanted_ = true;  // the check game's end is a result too
  if (MessageHook) {
    MessageHook(Utf8(text), Utf8(caption));
    return;
  }
  const std::unique_ptr<QMessageBox> box(
      NewMessageBox(static_cast<QMessageBox::Icon>(icon), Utf8(caption), Utf8(text), this));
  box->exec();
}

void MainWindow::SetWindowTitle(const char* title) { setWindowTitle(Utf8(title)); }

void MainWindow::SetStatusTexts(const char* opponent, const char* statistics, int width0,
                                int width1, int width2) {
  // The widths are the layout's. A magnified table has a layout narrower than the
  // window, but the bar keeps its size and spans the window: the opponent's panel
  // takes the difference, as it takes any width the window gains.
  const int gained = width0 > 0 ? std::max(0, OuterWidth() - S.L.W) : 0;
  const int widths[3] = {width0 + gained, width1, width2};
  int x = 0;
  for (int i = 0; i < 3; ++i) {
    StatusPanels[i]->setGeometry(x, 0, std::max(widths[i], 0), kStatusHeight);
    StatusPanels[i]->setVisible(widths[i] > 0);
    x += std::max(widths[i], 0);
  }
  opponentText_ = Utf8(opponent);
  SetFittedText(StatusPanels[0], NoteTimer && NoteTimer->isActive() ? StatusPanels[0]->text()
                                                                    : opponentText_);
  SetFittedText(StatusPanels[1], Utf8(statistics));
  SetFittedText(StatusPanels[2], StatusPanels[2]->text());
  // The first figures shown after a result are the ones it changed.
  if (std::exchange(statisticsWanted_, false) && widths[1] > 0) AnnounceStatistics(Utf8(statistics));
}

void MainWindow::ShowNote(const char* text) {
  const QString note = Utf8(text);
  // In the opponent's panel for a few seconds, then the opponent again.
  if (!NoteTimer) {
    NoteTimer = new QTimer(this);
    NoteTimer->setSingleShot(true);
    connect(NoteTimer, &QTimer::timeout, this, [this] { SetFittedText(StatusPanels[0], opponentText_); });
  }
  SetFittedText(StatusPanels[0], note);
  NoteTimer->start(kNoteMs);
  Table->Announce(note);
}

void MainWindow::SetStatusBarVisible(bool visible) { GameStatusBar->setVisible(visible); }

// --- Presentation: time and pointer

void MainWindow::Pause(int ms) {
  CatchUp();
  // A move is heard as it is made, not with the whole chain at the action's end: the reader
  // asks for each spoken line while the events run.
  AnnounceNews();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  Sleep(ms);
  // Repaints and the clock pass; the player's input waits for the move's end.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::LetEventsRun() {
  CatchUp();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::MovePointer(int x, int y) {
  QCursor::setPos(Table->mapToGlobal(Table->ToWidget(QPoint(x, y - kClientTop))));
}

int MainWindow::PointerX() { return Table->ToTable(Table->mapFromGlobal(QCursor::pos())).x(); }

void MainWindow::SetHandCursor(bool hand) {
  Table->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

}  // namespace tarvik::ui
