#pragma once
#include <QMainWindow>
#include <QMargins>
#include <QString>
#include <QTranslator>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ports/Random.h"
#include "model/Catalogue.h"
#include "rules/Game.h"
#include "window/SystemClock.h"
#include "ports/Presentation.h"
#include "table/CardArt.h"
#include "table/TableRenderer.h"
#include "table/TableWidget.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;

namespace tarvik {
class SoundPlayer;
}

namespace tarvik::ui {

class Animator;
class SeatsTable;
class CoachService;
struct StatisticsInput;

// The main window: owns the game, its table surface, the controls on the
// table, both menus and the status bar, and shows the game for the rules.
// Every handler runs one action of the player to its end; input that arrives
// while one runs is dropped.
class MainWindow : public QMainWindow, public Presentation, public TableHost {
  Q_OBJECT

 public:
  // Creating the window starts the game: settings, size, menu, first deal.
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Messages and error boxes go here instead of a modal box when set (tests).
  static std::function<void(const QString& text, const QString& caption)> MessageHook;
  // Every pause, of the rules and of the movements, goes here instead of a real
  // sleep when set (tests: the same steps without the waiting).
  static std::function<void(int ms)> SleepHook;
  // The frame a window manager put around the window, when set (tests);
  // unset, the platform's. No margins: no frame known yet.
  static std::function<QMargins()> FrameHook;

  // The engine behind the window (tests lay tables through it).
  tarvik::Game& Engine() { return game_; }
  const GameState& State() const { return game_.State(); }
  SettingsStore& Store();

  // What the table shows, as last composed or animated.
  const QImage& FrameImage() const override { return im_.Frame; }

  // The refresh after a dialog changed the settings; nothing during the deal.
  void ApplySettings();

  // The window's size as the layout counts it: W, H outer, CH the client
  // height (the table and the status bar, below the menu bar).
  int OuterWidth() const;
  int OuterHeight() const;
  int ClientHeight() const;
  void SetOuterSize(int W, int H);
  QSize MaxOuterSize() const;  // the largest outer size the window may be given

  const QString& HelpFile() const { return helpFile_; }
  const QString& ApplicationTitle() const { return appTitle_; }
  // A second start of the game asked for this window: shown, raised, active.
  void BringToFront();

  // Controls on the table
  TableWidget* Table = nullptr;
  QLabel* PromptLabel = nullptr;
  QPushButton* MoveButton = nullptr;
  QFrame* TrumpPanel = nullptr;
  QLabel* TrumpLabel = nullptr;
  QToolButton* TrumpCrestButton = nullptr;
  QToolButton* TrumpPickButton = nullptr;
  QToolButton* TrumpBubButton = nullptr;
  QToolButton* TrumpChervButton = nullptr;
  QFrame* PointsPanel = nullptr;
  QLabel* PointsLabel = nullptr;
  QLabel* CompLabel = nullptr;
  QLabel* PlayLabel = nullptr;
  QStatusBar* GameStatusBar = nullptr;
  QLabel* StatusPanels[3] = {};
  QTimer* NoteTimer = nullptr;  // while it runs, the opponent's panel shows a note
  QTimer* ClockTimer = nullptr;
  // Runs once a new size has rested: the art drawn sharp at that size a
  // picture per turn, then the table with it (until then resampled art serves).
  QTimer* ArtTimer = nullptr;
  // The hint's blink, a step a tick (the raised card or the move button); the next key, click
  // or menu command ends it and acts at once. Made with the first hint.
  QTimer* HintBlinkTimer = nullptr;
  const CardArt& Art() const { return art_; }

  // Menu items. One item serves every language: its caption follows Language.
  QMenu* GameMenu = nullptr;
  QMenu* HelpMenu = nullptr;
  QMenu* LanguageMenu = nullptr;
  QMenu* KindMenus[6] = {};
  QAction* MNewGame = nullptr;
  QAction* MUndo = nullptr;
  QAction* MSaveGame = nullptr;
  QAction* MLoadGame = nullptr;
  QAction* MSuit = nullptr;
  QAction* MColorTable = nullptr;
  QAction* MProperties = nullptr;
  QAction* MExit = nullptr;
  QAction* MHint = nullptr;    // at the end of the game menu, key H
  QAction* MReview = nullptr;  // key R
  QAction* MStatistics = nullptr;  // Ctrl+T
  // Read aloud on request (for a screen reader): the hand C, the table T, the state S.
  QMenu* ReadAloudMenu = nullptr;
  QAction* MSayHand = nullptr;
  QAction* MSayTable = nullptr;
  QAction* MSayState = nullptr;
  QAction* MHelp = nullptr;
  QAction* MAbout = nullptr;
  QAction* LanguageItems[kLanguageCount] = {};  // by the stored number
  QAction* KindItems[6][7] = {};
  // The plain kind's table of three to six: the players (2..6) and the deck (24, 36, 52).
  QMenu* SeatsMenu = nullptr;
  QMenu* DeckMenu = nullptr;
  QAction* SeatsItems[5] = {};  // 2 .. 6 players
  QAction* DeckItems[3] = {};   // 24, 36, 52 cards
  // The larger table, while it is up (the plain kind with three players or more).
  SeatsTable* Seats() const { return seats_.get(); }
  QMenu* CallSuitMenu = nullptr;  // the Czech suit call, keys 3 to 6
  QAction* MCallSuit[4] = {};     // clubs, spades, diamonds, hearts

  // Presentation
  void DrawTable() override;
  void ErasePromptArea() override;
  void ShowPrompt(int label, int button) override;
  void SetPromptVisible(bool visible) override;
  void SetMoveButtonVisible(bool visible) override;
  void FocusMoveButton() override;
  void PlaceControls() override;
  void SetSuitCallEnabled(bool enabled) override;
  void RevealCompHand() override;
  void AnimatePlayerCard(int tablePile, int handSlot, int tableSlot) override;
  void AnimateCompCard(int tablePile, int handSlot, int tableSlot, int fromSlot) override;
  void AnimateRetreat() override;
  void AnimateTake(int side) override;
  void SlideHand(int side, int leave) override;
  void AnimateStockDraw(int side, int stockSlot, int targetSlot) override;
  void AnimateCzechDraw(int side) override;
  void AnimateDeal() override;
  void TurnHand(int side) override;
  void ShowLowestTrump(int side, int trumpSlot, int place) override;
  void BlinkCheckCard(int tableSlot) override;
  void BlinkSuit(int suit) override;
  void PlaySound(const char* file, bool waitForEnd) override;
  void ShowMessage(const char* text, const char* caption) override;
  void ShowWarning(const char* text, const char* caption) override;
  void SetWindowTitle(const char* title) override;
  void RefreshMenus() override;
  void SetStatusTexts(const char* opponent, const char* statistics, int width0, int width1,
                      int width2) override;
  void SetStatusBarVisible(bool visible) override;
  void ApplyBackground() override;
  void Pause(int ms) override;
  void LetEventsRun() override;
  void MovePointer(int x, int y) override;
  int PointerX() override;
  void SetHandCursor(bool hand) override;
  void ShowHint(int slot, const char* reason, const char* spoken) override;
  void ShowNote(const char* text) override;

  // Menu commands and controls
  void MNewGameClick();
  void UndoClick();
  void MSaveGameClick();
  void MLoadGameClick();
  // The dialogs: each clears KeysArmed and opens its dialog; the three
  // settings dialogs do nothing during the check game.
  void MSuitClick();
  void MColorTableClick();
  void MPropertiesClick();
  void MAboutClick();
  void MHelpClick();
  void MExitClick();
  // The hint and the review of the last game (window/Assistance.cpp).
  void MHintClick();
  void MReviewClick();
  void MStatisticsClick();
  void SayAloud(TableWidget::SummaryOf what);
  void KindClick(int kind, int item);
  // The players' and the deck submenus: the setting stored, a new deal at the table it makes.
  void SeatsClick(int seats);
  void DeckClick(int cards);
  void MoveButtonClick();
  void TrumpCrestButtonClick();
  void TrumpPickButtonClick();
  void TrumpBubButtonClick();
  void TrumpChervButtonClick();
  void ClockTick();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

  // TableHost
  void PaintTable() override;
  void TableMouseMove(int x, int y) override;
  void TableMouseUp(int button, int x, int y) override;

 private:
  friend class SeatsTable;
  // The larger table up or down as the settings choose it now; a new deal when `deal` (or when
  // it comes up). Down, the two-seat game is shown again.
  void FollowSeats(bool deal);
  void BuildControls();
  void BuildMenus();
  void BuildStatusBar();
  void ScaleControls();
  qreal WantedScale() const;
  void FormCreate();
  void FormCreateSteps();
  void FormClose();
  // `resizing`: the window's resize event (Qt paints the window next).
  void FormResize(bool resizing = false);
  bool TakeArt(qreal ratio, bool resizing);
  void SharpenArt();
  QSize StoredSize();
  void ApplyLimits();
  int MenuBarHeight() const;
  QMargins WindowFrame() const;
  QSize FrameExtra() const;
  bool HasRealFrame() const;
  void FollowFrame();
  void SetLanguageExtras(int language);
  void SetPanelTexts();
  void SwitchLanguage(int language);
  void PrepareDialog();
  void CatchUp();
  void ShowBox(int icon, const char* text, const char* caption);  // icon: QMessageBox::Icon
  void AfterHandler();
  void ShowError(const QString& text);
  bool KeyFromPlayer(QObject* watched, QEvent* e) const;
  // What the screen reader hears: each new move of the log as a sentence (window/Assistance.cpp).
  // `resultInBox`: a message box follows that says the result; its line is left to the box,
  // and the statistics it changes are spoken once they are shown.
  void AnnounceNews(bool resultInBox = false);
  void AnnounceStatistics(const QString& figures);
  // Runs an action that may set up another position (an undo, a restore, the other language);
  // when it did, the reader hears what happened and the position, not the record's opening.
  enum class Retelling { Undone, Restored, Language };
  void TellNewPosition(Retelling what, const std::function<void()>& action);
  void OpenReview();
  // The coach: the analysis of each game that ends, off the event loop, kept with the history.
  CoachService& Coach();
  void CoachNewGame();
  void KeepAnalyses();
  void OpenStatistics();
  StatisticsInput StatisticsNow() const;
  void RaiseHintCard(int slot);
  void DrawHintCard(int slot);
  void FlashMoveButton();
  void StartHintBlink(bool button);
  void HintBlinkStep();
  void EndHintBlink();  // the raised card stays raised, the button comes up

  // Runs one action of the player; dropped while another runs. An error it
  // raises is shown and the event loop goes on. It ends the hint's blink first, unless it
  // only follows the pointer (the hint moves the pointer itself).
  template <class F>
  void Handle(F&& action, bool endsHint = true);

  std::unique_ptr<SettingsStore> store_;
  LcgRandom random_;
  SystemClock clock_;
  tarvik::Game game_;
  const GameState& S;
  CardArt art_;  // the art the table is drawn with
  // Art drawn sharp at the last few ratios, the latest first: a size the
  // window goes back to (maximized and restored) draws nothing anew, and a
  // dragged size's art is resampled from one of them.
  std::vector<CardArt> sharpArts_;
  std::optional<CardArt> sharpening_;  // the art being drawn for a rested size
  static constexpr int kArtRestMs = 150, kSharpArtsKept = 3;
  TableImages im_;
  std::unique_ptr<Animator> animator_;
  std::unique_ptr<tarvik::SoundPlayer> sound_;
  std::unique_ptr<SeatsTable> seats_;
  bool twoSeatDealt_ = false;  // the two-seat game has a deal (not at a start at a larger table)

  QString helpFile_;
  QTranslator qtTexts_;  // Qt's own texts in the game's language
  QString appTitle_;
  bool busy_ = false;
  // The rules want the prompt shown; a card flight only hides it for its way.
  bool promptWanted_ = false;
  bool exiting_ = false;
  bool resizePending_ = false;
  // The frame the window was last sized for, and whether a window manager's
  // frame has been seen yet.
  QSize sizedExtra_;
  bool frameSeen_ = false;
  bool closePending_ = false;
  // The log as far as it has been announced.
  uint32_t announcedSerial_ = 0;
  // The card the hint raised, kept raised over repaints until the table is drawn anew.
  int hintCard_ = -1;
  int blinkStep_ = 0;
  bool blinkButton_ = false;  // the move button blinks, not a card
  bool hintLowered_ = false;  // the blink's step shows the card in its place
  bool frameReady_ = false;  // the frame is composed for the paint to come
  int announcedCount_ = 0;
  bool newsHeld_ = false;  // TellNewPosition speaks for the news of its action
  bool statisticsWanted_ = false;  // a result was shown: its figures are spoken when shown
  QString opponentText_;           // the status bar's panel 0, under a note
  CoachService* coach_ = nullptr;
  uint32_t coachedSerial_ = 0;  // the last game handed to the coach
  // Analyses finished while an action ran: written to the history after it.
  std::vector<std::pair<GameLog, std::vector<uint8_t>>> unkeptAnalyses_;
  static constexpr int kNoteMs = 4000;
};

}  // namespace tarvik::ui
