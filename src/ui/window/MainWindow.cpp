#include "window/MainWindow.h"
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

#include "dialogs/AboutDialog.h"
#include "dialogs/AppearanceDialog.h"
#include "dialogs/HelpViewer.h"
#include "dialogs/OptionsDialog.h"
#include "model/Layout.h"
#include "model/StatusText.h"
#include "model/Texts.h"
#include "store/DataFolder.h"
#include "store/Settings.h"
#include "table/Animator.h"
#include "table/SoundPlayer.h"
#include "table/TableAccessible.h"
#include "session/TableSave.h"
#include "session/TableSession.h"
#include "window/QtSettingsStore.h"
#include "window/SeatsTable.h"
#include "window/WindowParts.h"

namespace tarvik::ui {

std::function<void(const QString&, const QString&)> MainWindow::MessageHook;
std::function<void(int)> MainWindow::SleepHook;
std::function<QMargins()> MainWindow::FrameHook;

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      store_(std::make_unique<QtSettingsStore>()),
      game_(*this, *store_, random_, clock_),
      S(game_.State()),
      art_(BaseDevicePixelRatio()),
      sharpArts_{art_} {
  // Play goes on without the store, but the player hears of it once: the
  // statistics of the run would otherwise be lost without a word.
  static_cast<QtSettingsStore*>(store_.get())->SetWriteFailureHandler([this] {
    ShowWarning(SettingsUnsavedMessage(S.Language), GameName(S.Language));
  });
  setWindowTitle(Utf8(GameName(0)));
  setFont(PixelFont(13, true));
  BuildControls();
  BuildMenus();
  BuildStatusBar();
  animator_ = std::make_unique<Animator>(S, im_, art_, *Table, *this);
  // Sounds inside the movements take the engine's road: its files and its reseed.
  animator_->PlayEffect = [this](Effect effect, Voice voice) { game_.PlayEffect(effect, voice); };
  animator_->Sleep = [](int ms) { Sleep(ms); };
  animator_->HideControls = [this] {
    MoveButton->hide();
    TrumpPanel->hide();
    PointsPanel->hide();
  };
  sound_ = std::make_unique<tarvik::SoundPlayer>();
  qApp->installEventFilter(this);
  // Finished games are kept in the player's data folder.
  game_.SetHistoryFolder(DataFolder().c_str());
  FormCreate();
}

MainWindow::~MainWindow() {
  // FormDestroy: the settings store goes with the window.
  qApp->removeEventFilter(this);
}

SettingsStore& MainWindow::Store() { return *store_; }

void MainWindow::BuildControls() {
  Table = new TableWidget(*this, this);
  Table->SetGameState(&game_.State());
  Table->setFocusPolicy(Qt::StrongFocus);  // the hand is a control a Tab reaches
  setCentralWidget(Table);

  PromptLabel = new QLabel(Table);
  PromptLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  PromptLabel->setAutoFillBackground(false);

  MoveButton = new QPushButton(Table);
  // Enter presses the button that has the focus, as Space does.
  MoveButton->setAutoDefault(true);
  connect(MoveButton, &QPushButton::clicked, this, [this] { MoveButtonClick(); });

  TrumpPanel = new QFrame(Table);
  TrumpPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  TrumpPanel->setAutoFillBackground(true);
  // Left to right by suit: clubs, spades, diamonds, hearts.
  struct SuitButton {
    QToolButton** button;
    void (MainWindow::*click)();
  };
  const SuitButton suitButtons[4] = {{&TrumpCrestButton, &MainWindow::TrumpCrestButtonClick},
                                     {&TrumpPickButton, &MainWindow::TrumpPickButtonClick},
                                     {&TrumpBubButton, &MainWindow::TrumpBubButtonClick},
                                     {&TrumpChervButton, &MainWindow::TrumpChervButtonClick}};
  for (int suit = 0; suit < 4; ++suit) {
    auto* b = new QToolButton(TrumpPanel);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);
    connect(b, &QToolButton::clicked, this, suitButtons[suit].click);
    *suitButtons[suit].button = b;
  }
  // Tab goes round the table: the hand, the move button, the suit calls.
  QWidget::setTabOrder(Table, MoveButton);
  QWidget::setTabOrder(MoveButton, TrumpCrestButton);
  QWidget::setTabOrder(TrumpCrestButton, TrumpPickButton);
  QWidget::setTabOrder(TrumpPickButton, TrumpBubButton);
  QWidget::setTabOrder(TrumpBubButton, TrumpChervButton);
  TrumpLabel = new QLabel(TrumpPanel);
  TrumpLabel->setAlignment(Qt::AlignCenter);  // under the four suit buttons

  PointsPanel = new QFrame(Table);
  PointsPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PointsPanel->setAutoFillBackground(true);
  QLabel** texts[3] = {&PointsLabel, &CompLabel, &PlayLabel};
  for (int i = 0; i < 3; ++i) *texts[i] = new QLabel(PointsPanel);
  ScaleControls();
  TrumpPanel->hide();
  PointsPanel->hide();

  ArtTimer = new QTimer(this);
  ArtTimer->setSingleShot(true);
  ArtTimer->setInterval(kArtRestMs);
  connect(ArtTimer, &QTimer::timeout, this, [this] { SharpenArt(); });

  ClockTimer = new QTimer(this);
  ClockTimer->setInterval(1000);
  connect(ClockTimer, &QTimer::timeout, this, [this] { ClockTick(); });
}

// The controls on the table at the table's magnification: sizes, fonts and
// the suit pictures (drawn at the screen's density, so they stay sharp).
void MainWindow::ScaleControls() {
  const qreal s = Table->Scale();
  auto px = [s](int v) { return qRound(v * s); };
  auto rect = [&](int x, int y, int w, int h) { return QRect(px(x), px(y), px(w), px(h)); };
  PromptLabel->setFont(PixelFont(px(13), true));
  MoveButton->setFont(PixelFont(px(11), true));
  TrumpPanel->resize(px(121), px(50));
  QToolButton* suits[4] = {TrumpCrestButton, TrumpPickButton, TrumpBubButton, TrumpChervButton};
  for (int suit = 0; suit < 4; ++suit) {
    suits[suit]->setGeometry(rect(1 + suit * 30, 1, 30, 30));
    QPixmap icon = QPixmap::fromImage(art_.SuitIcon(suit));
    icon.setDevicePixelRatio(art_.DevicePixelRatio() / s);
    suits[suit]->setIcon(QIcon(icon));
    suits[suit]->setIconSize(QSize(px(18), px(18)));
  }
  TrumpLabel->setGeometry(rect(2, 31, 117, 17));
  PointsPanel->resize(px(150), px(77));
  QLabel* texts[3] = {PointsLabel, CompLabel, PlayLabel};
  for (int i = 0; i < 3; ++i) texts[i]->setGeometry(rect(3, 4 + i * 24, 144, 20));
  // The fitted texts start again from the new size (the next SetPanelTexts).
  for (QLabel* label : {TrumpLabel, PointsLabel, CompLabel, PlayLabel}) {
    label->setFont(PixelFont(px(11), true));
    label->setProperty("basePixelSize", QVariant());
  }
}

// With the option on, the table is the first-run layout (600 x 411) grown by
// the factor that lets it fill the client area; never below its own size.
qreal MainWindow::WantedScale() const {
  if (S.CardScale == 0) return 1.0;
  return std::max(1.0, std::min(width() / 600.0, ClientHeight() / 411.0));
}

void MainWindow::BuildStatusBar() {
  GameStatusBar = statusBar();
  QStatusBar* bar = GameStatusBar;
  bar->setSizeGripEnabled(false);
  bar->setFixedHeight(kStatusHeight);
  bar->setContentsMargins(0, 0, 0, 0);
  // The panels sit at fixed pixel places from the bar's left edge, outside
  // its layout and margins (SetStatusTexts places them).
  const Qt::Alignment align[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(bar);
    l->setFont(PixelFont(11, false));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setIndent(0);  // the texts bring their own leading blank
    l->setAlignment(align[i] | Qt::AlignVCenter);
    StatusPanels[i] = l;
  }
  StatusPanels[2]->setObjectName(QLatin1String(kClockName));
  StatusPanels[2]->setAccessibleName(QLatin1String(kClockName));
}

// --- Start and stop

void MainWindow::FormCreate() {
  {
    BusyScope busy(busy_);
    FormCreateSteps();
  }
  AfterHandler();
}

void MainWindow::FormCreateSteps() {
  game_.CreateSettingsKey(DesktopLanguage());
  const QSize stored = StoredSize();
  const int storedW = stored.width(), storedH = stored.height();
  ApplyLimits();
  SetOuterSize(storedW, storedH);
  // The layout exists before the settings are applied to it. The table's
  // images wait for the window's final size (FormResize once it is shown):
  // until then drawing into them is skipped, and nothing is painted.
  game_.Measure(OuterWidth(), OuterHeight(), ClientHeight());
  game_.LoadSettings();
  PlaceControls();
  SetLanguageExtras(S.Language);
  RefreshMenus();
  game_.StartSession();
  SetFittedText(StatusPanels[2], QStringLiteral(" 00:00:00"));
  ClockTimer->start();

  QCoreApplication::processEvents();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect r(QPoint(0, 0), size());
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }
  int32_t maximized = 0;
  if (ReadOr(*store_, "SizeWindowGame", 0) == 1) maximized = ReadOr(*store_, "SizeStateWindow", 0);
  if (maximized == 1)
    showMaximized();
  else
    show();
  // The window got its menu bar and frame: size it again with them.
  ApplyLimits();
  if (maximized != 1) SetOuterSize(storedW, storedH);
  FormResize();
  resizePending_ = false;
  // With the window up, so a word about the save folder has its parent.
  game_.UseSaveFolder(DataFolder().c_str());
  // A start at a larger table deals there; the two-seat game deals when it is chosen.
  if (session::LargerTableChosen(*store_)) {
    FollowSeats(true);
    return;
  }
  twoSeatDealt_ = true;
  game_.NewDeal();
}

void MainWindow::BringToFront() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

QSize MainWindow::StoredSize() {
  if (ReadOr(*store_, "SizeWindowGame", 0) != 1) return {kDefaultW, kDefaultH};
  return {ReadOr(*store_, "Width", kDefaultW), ReadOr(*store_, "Height", kDefaultH)};
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (exiting_) {
    e->accept();
    return;
  }
  if (busy_) {
    // Not in the middle of a move: the window closes when it is done.
    closePending_ = true;
    e->ignore();
    return;
  }
  FormClose();
  e->accept();
}

void MainWindow::FormClose() {
  BusyScope busy(busy_);
  try {
    // The key is opened, never created: one removed while the game ran stays removed.
    if (!store_->Exists()) return;
    if (ReadOr(*store_, "SaveGame", 0) == 1) {
      if (seats_)
        session::SaveTableGame(DataFolder(), seats_->Session());
      else
        game_.SaveForNextRun();
    }
    const char* const names[] = {"SizeStateWindow", "Width", "Height"};
    const int32_t values[] = {isMaximized() ? 1 : 0, OuterWidth(), OuterHeight()};
    store_->WriteMany(names, values, 3);
  } catch (const std::exception& ex) {
    ShowError(Utf8(ex.what()));
  }
}

void MainWindow::MExitClick() {
  // Leaves at once: neither the saved game nor the window size is written.
  exiting_ = true;
  // Without a running loop there is nothing to end (and a stray exit would
  // stop the next loop at once).
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void MainWindow::ApplySettings() {
  if (S.DealRunning) return;
  const session::TableSetup before =
      seats_ ? seats_->Session().GetSetup() : session::TableSetup{};
  game_.SettingsApplied();
  // The options dialog may have chosen another table: a new deal at it.
  const session::TableSetup now = session::SetupFromSettings(*store_);
  const bool changed = !seats_ || before.seats != now.seats || before.deckCards != now.deckCards ||
                       before.variant != now.variant ||
                       before.options.throwers != now.options.throwers ||
                       before.options.firstBoutOfFive != now.options.firstBoutOfFive ||
                       before.style != now.style || before.level != now.level;
  FollowSeats(changed);
  // The scale option lifts or sets the window's limits, and takes the new size at once.
  ApplyLimits();
  if (WantedScale() != Table->Scale())
    FormResize();
  else
    DrawTable();
}

// --- Size and layout

int MainWindow::MenuBarHeight() const {
  const QMenuBar* bar = menuBar();
  return bar->isVisible() ? bar->height() : bar->sizeHint().height();
}

QMargins MainWindow::WindowFrame() const {
  if (FrameHook) return FrameHook();
  // The offscreen platform invents a thin frame of its own: not a window manager's.
  static const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
  if (offscreen) return {};
  const QRect outer = frameGeometry(), inner = geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

bool MainWindow::HasRealFrame() const { return !WindowFrame().isNull(); }

QSize MainWindow::FrameExtra() const {
  const QMargins m = WindowFrame();
  if (!m.isNull()) return {m.left() + m.right(), m.top() + m.bottom()};
  return {kFrameW, kFrameH - MenuBarHeight()};
}

int MainWindow::OuterWidth() const { return width() + FrameExtra().width(); }
int MainWindow::OuterHeight() const { return height() + FrameExtra().height(); }
int MainWindow::ClientHeight() const { return height() - MenuBarHeight(); }

QSize MainWindow::MaxOuterSize() const {
  // Cards of a fixed size keep the table's own limits; scaled ones fill any window.
  return S.CardScale == 0 ? QSize(kMaxW, kMaxH) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void MainWindow::SetOuterSize(int W, int H) {
  const QSize most = MaxOuterSize();
  W = std::clamp(W, kMinW, most.width());
  H = std::clamp(H, kMinH, most.height());
  const QSize extra = FrameExtra();
  sizedExtra_ = extra;
  resize(W - extra.width(), H - extra.height());
}

// A window manager wraps the window in its frame only after it is shown, and
// seldom in the frame it was sized for: once that frame is known, the window
// takes the outer size it was given again, or it would reopen smaller at each
// start. Later changes of the frame (a maximized window loses its borders)
// move only the limits.
void MainWindow::FollowFrame() {
  if (!isVisible()) return;
  const bool first = !frameSeen_ && HasRealFrame();
  const QSize meant = size() + sizedExtra_;
  ApplyLimits();
  if (!first) return;
  frameSeen_ = true;
  if (!isMaximized() && !isFullScreen()) SetOuterSize(meant.width(), meant.height());
}

void MainWindow::ApplyLimits() {
  const QSize extra = FrameExtra();
  const QSize minSize(kMinW - extra.width(), kMinH - extra.height());
  const QSize most = MaxOuterSize();
  const QSize maxSize = S.CardScale == 0 ? most - extra : most;
  if (minimumSize() != minSize) setMinimumSize(minSize);
  if (maximumSize() != maxSize) setMaximumSize(maxSize);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (busy_) {
    // The table keeps its layout until the running move is over.
    resizePending_ = true;
    return;
  }
  FollowFrame();
  FormResize(true);
}

void MainWindow::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  // The window manager's frame shows first as a move; during a move of the
  // game the handler's end sees to it.
  if (!busy_) FollowFrame();
}

// The art is drawn at the ratio it is shown at: sharp, not stretched. At a
// large size that costs more than a frame or two, so a window being resized
// (most often an edge dragged through many sizes) shows art resampled from
// sharp art kept, and ArtTimer draws it sharp once the size has rested.
// True when the art in use changed.
bool MainWindow::TakeArt(qreal ratio, bool resizing) {
  if (art_.DevicePixelRatio() == ratio && art_.IsSharp()) return false;
  auto kept = std::find_if(sharpArts_.begin(), sharpArts_.end(),
                           [ratio](const CardArt& a) { return a.DevicePixelRatio() == ratio; });
  if (kept != sharpArts_.end()) {
    std::rotate(sharpArts_.begin(), kept, kept + 1);
  } else if (resizing) {
    ArtTimer->start(kArtRestMs);
    if (art_.DevicePixelRatio() == ratio) return false;
    // From the kept art nearest above the ratio (scaled down it stays
    // crisper), else from the densest there is.
    const CardArt* model = &sharpArts_.front();
    for (const CardArt& a : sharpArts_) {
      const qreal r = a.DevicePixelRatio(), m = model->DevicePixelRatio();
      if (m < ratio ? r > m : (r >= ratio && r < m)) model = &a;
    }
    art_ = CardArt::Resampled(*model, ratio);
    return true;
  } else {
    sharpArts_.insert(sharpArts_.begin(), CardArt(ratio));
    if (int(sharpArts_.size()) > kSharpArtsKept) sharpArts_.pop_back();
  }
  ArtTimer->stop();
  art_ = sharpArts_.front();
  return true;
}

// The size has rested: the art of the table drawn sharp a picture per turn of
// the event loop (a card at the largest size costs about a millisecond), so
// input and paints pass in between; then the table is drawn with it.
void MainWindow::SharpenArt() {
  if (art_.IsSharp()) return;
  if (busy_) {
    resizePending_ = true;  // drawn whole at the handler's end
    return;
  }
  const qreal ratio = art_.DevicePixelRatio();
  if (!sharpening_ || sharpening_->DevicePixelRatio() != ratio) sharpening_.emplace(ratio);
  if (sharpening_->DrawOneLike(art_)) {
    ArtTimer->start(0);
    return;
  }
  sharpArts_.insert(sharpArts_.begin(), *sharpening_);
  if (int(sharpArts_.size()) > kSharpArtsKept) sharpArts_.pop_back();
  sharpening_.reset();
  FormResize();
}

void MainWindow::FormResize(bool resizing) {
  BusyScope busy(busy_);
  try {
    const qreal s = WantedScale();
    const bool rescaled = s != Table->Scale();
    Table->SetScale(s);
    if (TakeArt(BaseDevicePixelRatio() * s, resizing) || rescaled) ScaleControls();
    int W = OuterWidth(), H = OuterHeight(), CH = ClientHeight();
    if (s != 1.0) {
      // The layout of the smaller table the window shows magnified.
      const int frameW = W - width(), frameH = H - CH;
      CH = qRound(CH / s);
      W = qRound(width() / s) + frameW;
      H = CH + frameH;
    }
    // The layout, the statistics, the prompt and the controls; then the images.
    game_.Resize(W, H, CH);
    ResizeImages(im_, art_, W, H);
    ApplyBackground();
    if (seats_) {
      seats_->Relayout();
    } else if (resizing) {
      // Qt paints the resized window next: from this frame, not a second one.
      hintCard_ = -1;
      if (!im_.Frame.isNull()) ComposeTable(im_, art_, S);
      frameReady_ = true;
    } else {
      DrawTable();
    }
  } catch (const std::exception& ex) {
    ShowError(Utf8(ex.what()));
  }
}

}  // namespace tarvik::ui
