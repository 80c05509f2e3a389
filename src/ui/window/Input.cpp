// The player's input: every handler runs one action to its end, the menus'
// and controls' commands, and the keys seen before the focused control.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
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
#include "session/TableSave.h"
#include "session/TableSession.h"
#include "store/DataFolder.h"
#include "window/QtSettingsStore.h"
#include "window/SeatsTable.h"
#include "window/WindowParts.h"

#include <memory>

namespace tarvik::ui {

// --- Handlers

void MainWindow::AfterHandler() {
  CatchUp();
  KeepAnalyses();
  CoachNewGame();
  AnnounceNews();
  statisticsWanted_ = false;  // a result whose figures were never shown
  if (promptWanted_) Table->Say(Table->StatusText());
  Table->SyncAccessible();
  if (hintCard_ >= 0 && S.SelectedCard != hintCard_) DrawTable();  // another card chosen
  // A flight after the last prompt (the computer's lead after a retreat) hid it.
  if (promptWanted_ && !PromptLabel->isVisible()) PromptLabel->show();
  RefreshMenus();
  FollowFrame();
  if (resizePending_) {
    resizePending_ = false;
    FormResize();
  }
  if (closePending_) {
    closePending_ = false;
    close();
  }
}

// Movements that did not draw themselves leave the table to be drawn before
// anything waits or asks.
void MainWindow::CatchUp() {
  if (animator_ && animator_->TakeRedraw()) DrawTable();
}

void MainWindow::ShowError(const QString& text) {
  if (MessageHook) {
    MessageHook(text, appTitle_);
    return;
  }
  const std::unique_ptr<QMessageBox> box(NewMessageBox(QMessageBox::Critical, appTitle_, text, this));
  box->exec();
}

void MainWindow::TableMouseMove(int x, int y) {
  Handle(
      [&] {
        if (seats_) seats_->Hover(x, y);
        else game_.MouseMove(x, y);
      },
      false);
}

void MainWindow::TableMouseUp(int button, int x, int y) {
  Handle([&] {
    if (seats_) seats_->Click(button, x, y);
    else game_.ClickCard(button, x, y);
  });
}

void MainWindow::MoveButtonClick() {
  Handle([&] {
    if (seats_) seats_->MoveButton();
    else game_.MoveButtonClick();
  });
}

void MainWindow::TrumpCrestButtonClick() {
  Handle([&] { game_.CallSuit(Clubs); });
}
void MainWindow::TrumpPickButtonClick() {
  Handle([&] { game_.CallSuit(Spades); });
}
void MainWindow::TrumpBubButtonClick() {
  Handle([&] { game_.CallSuit(Diamonds); });
}
void MainWindow::TrumpChervButtonClick() {
  Handle([&] { game_.CallSuit(Hearts); });
}

void MainWindow::MNewGameClick() {
  Handle([&] {
    if (seats_) seats_->NewDeal();
    else game_.NewDeal();
  });
}
void MainWindow::UndoClick() {
  Handle([&] {
    if (seats_) seats_->Undo();
    else TellNewPosition(Retelling::Undone, [&] { game_.UndoClick(); });
  });
}
void MainWindow::MSaveGameClick() {
  Handle([&] {
    if (!seats_) {
      game_.MSaveGameClick();
      return;
    }
    const session::TableFileStatus status = session::SaveTableGame(DataFolder(), seats_->Session());
    if (status == session::TableFileStatus::Ok)
      ShowNote(GameSavedMessage(S.Language));
    else
      ShowWarning(session::TableFileMessage(status, S.Language), GameName(S.Language));
  });
}
void MainWindow::MLoadGameClick() {
  Handle([&] {
    const std::string folder = DataFolder();
    const session::SavedGame saved = session::SavedGameIn(folder);
    if (saved == session::SavedGame::LargerTable) {
      session::TableSession restored;
      const session::TableFileStatus status = session::LoadTableGame(folder, &restored);
      if (status != session::TableFileStatus::Ok) {
        ShowWarning(session::TableFileMessage(status, S.Language), GameName(S.Language));
        return;
      }
      // The saved table's players, deck and form become the settings, as a kind restored does.
      const session::TableSetup& setup = restored.GetSetup();
      store_->Write("Seats", setup.seats);
      store_->Write("DeckCards", setup.deckCards);
      if (!seats_) seats_ = std::make_unique<SeatsTable>(*this);
      game_.KindMenuClick(Plain, setup.variant);
      seats_->Restore(std::move(restored));
      return;
    }
    if (seats_ && saved == session::SavedGame::None) {
      ShowWarning(session::TableFileMessage(session::TableFileStatus::Missing, S.Language),
                  GameName(S.Language));
      return;
    }
    if (seats_) {
      // A saved two-seat game: back to two players for it.
      store_->Write("Seats", 2);
      seats_.reset();
      twoSeatDealt_ = true;
    }
    TellNewPosition(Retelling::Restored, [&] { game_.MLoadGameClick(); });
  });
}
void MainWindow::MHintClick() {
  Handle([&] {
    if (seats_) seats_->Hint();
    else game_.ShowHint();
  });
}
void MainWindow::MReviewClick() {
  Handle([&] { OpenReview(); });
}

void MainWindow::MStatisticsClick() {
  Handle([&] { OpenStatistics(); });
}

// Keys typed in a dialog do not play: keyboard play waits for the pointer
// to move over the table again, or for the next deal.
void MainWindow::PrepareDialog() { game_.DialogOpens(); }

// The dialogs land here: each opens its own modal window.
void MainWindow::MSuitClick() {
  Handle([&] {
    if (S.CheckMode) return;
    PrepareDialog();
    AppearanceDialog form(
        *store_, S.Language, 1, art_, [this] { ApplySettings(); }, this);
    form.exec();
  });
}
void MainWindow::MColorTableClick() {
  Handle([&] {
    if (S.CheckMode) return;
    PrepareDialog();
    AppearanceDialog form(
        *store_, S.Language, 0, art_, [this] { ApplySettings(); }, this);
    form.exec();
  });
}
void MainWindow::MPropertiesClick() {
  Handle([&] {
    if (S.CheckMode) return;
    PrepareDialog();
    OptionsDialog form(
        *store_, S.Language, [this] { ApplySettings(); }, this);
    if (form.exec() == QDialog::Accepted && form.ClearStatCheckBox->isChecked())
      game_.StatisticsCleared();
  });
}
void MainWindow::MAboutClick() {
  Handle([&] {
    PrepareDialog();
    // A magnified table's picture comes down to the screen's density smoothly.
    QImage picture = art_.GamePicture();
    if (Table->Scale() != 1.0 && !picture.isNull()) {
      const qreal base = BaseDevicePixelRatio();
      picture = picture.scaled((picture.deviceIndependentSize() * base).toSize(),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      picture.setDevicePixelRatio(base);
    }
    AboutDialog form(S.Language, picture, {}, this);
    form.exec();
  });
}

void MainWindow::MHelpClick() {
  Handle([&] { ShowHelp(this, helpFile_, S.Language); });
}

void MainWindow::KindClick(int kind, int item) {
  const int variant = KindMenuItemVariant(kind, item);
  if (variant < 0) return;
  Handle([&] {
    // The two-seat engine keeps the kind and variant (quietly while the larger table is up),
    // then the larger table follows the settings: a variant of it is a new deal.
    const bool wasSeats = seats_ != nullptr;
    game_.KindMenuClick(static_cast<Kind>(kind), static_cast<Variant>(variant));
    FollowSeats(wasSeats && kind == Code(Plain));
  });
}

void MainWindow::SeatsClick(int seats) {
  Handle([&] {
    store_->Write("Seats", seats);
    // The players' submenu is the plain kind's: it brings the plain kind too.
    if (S.VidGame != Plain)
      game_.KindMenuClick(Plain, S.FormGame == Variant::Simple || S.FormGame == Variant::Transfer
                                     ? S.FormGame
                                     : Variant::ThrowUp);
    FollowSeats(true);
  });
}

void MainWindow::DeckClick(int cards) {
  Handle([&] {
    store_->Write("DeckCards", cards);
    FollowSeats(true);
  });
}

void MainWindow::FollowSeats(bool deal) {
  const bool wanted = session::LargerTableChosen(*store_);
  if (wanted) {
    const bool fresh = !seats_;
    if (fresh) seats_ = std::make_unique<SeatsTable>(*this);
    if (fresh || deal) seats_->NewDeal();
    else seats_->Relayout();
    return;
  }
  if (!seats_) return;
  // Back to the two-seat game: its own deal, or a first one after a start at a larger table.
  seats_.reset();
  PromptLabel->hide();
  MoveButton->hide();
  if (!std::exchange(twoSeatDealt_, true)) {
    game_.NewDeal();
    return;
  }
  FormResize();
}

void MainWindow::SwitchLanguage(int language) {
  Handle([&] {
    if (seats_) {
      game_.SetLanguage(language);
      seats_->Relayout();
      Table->Announce(Tr(S.Language, TextId::Reader_LanguageNow));
    } else {
      TellNewPosition(Retelling::Language, [&] { game_.SetLanguage(language); });
    }
    SetLanguageExtras(language);
  });
}

void MainWindow::SetLanguageExtras(int language) {
  appTitle_ = Utf8(GameName(language));
  helpFile_ = HelpViewer::FileName(language);
  // Qt's own texts (the help browser's and the fields' context menus, the tab bar's
  // scroll buttons) from Qt's catalogue of the language, qtbase_CODE.qm of
  // qt6-translations-l10n; English, or a language it lacks, keeps Qt's English.
  QCoreApplication::removeTranslator(&qtTexts_);
  const QString code = QString::fromUtf8(LanguageCode(language));
  if (qtTexts_.load(QStringLiteral("qtbase_") + code,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtTexts_);
}

void MainWindow::ClockTick() {
  char text[kClockTextSize];
  game_.SessionClockText(text);
  SetFittedText(StatusPanels[2], Utf8(text));
}

// --- Keys: seen here before the focused control, which gets them too unless the key moved
// the keyboard away from it.

bool MainWindow::KeyFromPlayer(QObject* watched, QEvent* e) const {
  if (e->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  if (w->window() != this) return false;
  // Menu navigation and popups keep their keys.
  if (QWidget::keyboardGrabber() || QApplication::activePopupWidget()) return false;
  if (qobject_cast<QMenuBar*>(w)) return false;
  // A key travels from the focused control up to the window: act on its first stop.
  QWidget* first = focusWidget() ? focusWidget() : const_cast<MainWindow*>(this);
  return w == first;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  if (!KeyFromPlayer(watched, e)) return QMainWindow::eventFilter(watched, e);
  // The keys of the main window switch settings; the others play (or only
  // re-place the pointer).
  struct KeyMap {
    int qt;
    tarvik::Key key;
    bool function;
  };
  static const KeyMap kKeys[] = {
      {Qt::Key_F7, tarvik::Key::F7, true},        {Qt::Key_F8, tarvik::Key::F8, true},
      {Qt::Key_F9, tarvik::Key::F9, true},        {Qt::Key_F11, tarvik::Key::F11, true},
      {Qt::Key_F12, tarvik::Key::F12, true},      {Qt::Key_1, tarvik::Key::One, true},
      {Qt::Key_2, tarvik::Key::Two, true},        {Qt::Key_Left, tarvik::Key::Left, false},
      {Qt::Key_Right, tarvik::Key::Right, false}, {Qt::Key_Up, tarvik::Key::Up, false},
      {Qt::Key_Down, tarvik::Key::Down, false},   {Qt::Key_Control, tarvik::Key::Ctrl, false},
      {Qt::Key_End, tarvik::Key::End, false},
  };
  const int pressed = static_cast<QKeyEvent*>(e)->key();
  // Tab goes round the table's controls; the play would send the keyboard back to the hand.
  if (pressed == Qt::Key_Tab || pressed == Qt::Key_Backtab) return false;
  if (watched == Table &&
      (pressed == Qt::Key_Return || pressed == Qt::Key_Enter || pressed == Qt::Key_Space)) {
    if (MoveButton->isVisible() && MoveButton->isEnabled()) MoveButton->click();
    return true;
  }
  KeyMap hit{0, tarvik::Key::Other, false};
  for (const KeyMap& m : kKeys)
    if (m.qt == pressed) hit = m;
  if (seats_ && !hit.function)
    Handle([&] { seats_->Key(hit.key); });
  else if (seats_)
    Handle([&] {
      game_.FunctionKey(hit.key);
      // F7 changes the bout's form: a new deal, as the kind's menu makes it.
      if (hit.key == tarvik::Key::F7) FollowSeats(true);
      else if (seats_) seats_->Relayout();
      if (hit.key != tarvik::Key::F9) return;
      SetLanguageExtras(S.Language);
      Table->Announce(Tr(S.Language, TextId::Reader_LanguageNow));
    });
  else if (hit.key == tarvik::Key::F9)
    Handle([&] { TellNewPosition(Retelling::Language, [&] { game_.FunctionKey(hit.key); }); });
  else if (hit.function)
    Handle([&] { game_.FunctionKey(hit.key); });
  else
    Handle([&] { game_.PlayKey(hit.key); });
  // A key that moved the keyboard to the table is not also the old control's (a button would
  // take an arrow back to itself).
  return focusWidget() != watched;
}

}  // namespace tarvik::ui
