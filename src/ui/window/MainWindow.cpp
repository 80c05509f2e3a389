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

#include "dialogs/HelpViewer.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/AppearanceDialog.h"
#include "dialogs/OptionsDialog.h"
#include "model/Texts.h"
#include "model/StatusText.h"
#include "window/QtSettingsStore.h"
#include "model/Layout.h"
#include "table/Animator.h"
#include "table/SoundPlayer.h"

namespace tarvik::ui {

std::function<void(const QString&, const QString&)> MainWindow::MessageHook;
std::function<void(int)> MainWindow::SleepHook;
std::function<QMargins()> MainWindow::FrameHook;

namespace {

// The window limits and the size without a stored one, outer pixels.
constexpr int kMinW = 600, kMaxW = 1280, kMinH = 457, kMaxH = 1024;
constexpr int kDefaultW = 600, kDefaultH = 457;
// Without a frame from the platform the outer size is the client size plus
// a frame of this size, as on the system the layout was made for.
constexpr int kFrameW = 8, kFrameH = 46;
// The pointer's height from the rules counts from the top of that outer
// frame (caption and menu bar); its x counts from the table's left edge, the
// x the rules hit-test.
constexpr int kClientTop = 42;
constexpr int kStatusHeight = 19;

QFont PixelFont(int px, bool bold) {
  QFont f(QStringLiteral("sans-serif"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

qreal BaseDevicePixelRatio() { return qApp ? qApp->devicePixelRatio() : 1.0; }

QString Utf8(const char* s) { return QString::fromUtf8(s ? s : ""); }

void Sleep(int ms) {
  if (ms <= 0) return;
  if (MainWindow::SleepHook)
    MainWindow::SleepHook(ms);
  else
    QThread::msleep(static_cast<unsigned long>(ms));
}

int32_t ReadOr(SettingsStore& store, const char* name, int32_t fallback) {
  int32_t v = fallback;
  return store.Read(name, &v) ? v : fallback;
}

// The label's font squeezed just enough to show the text whole in its width:
// narrower letters first, then, if the font has no narrow enough face, a smaller size.
QFont FittedFont(QLabel* label, const QString& text) {
  QFont font = label->font();
  if (!label->property("basePixelSize").isValid())
    label->setProperty("basePixelSize", font.pixelSize());
  font.setPixelSize(label->property("basePixelSize").toInt());
  font.setStretch(QFont::Unstretched);
  const int room = label->width() - 2 * label->frameWidth();
  int need = QFontMetrics(font).horizontalAdvance(text);
  if (room > 0 && need > room) {
    font.setStretch(std::max(60, room * 100 / need));
    need = QFontMetrics(font).horizontalAdvance(text);
    while (need > room && font.pixelSize() > 8) {
      font.setPixelSize(font.pixelSize() - 1);
      need = QFontMetrics(font).horizontalAdvance(text);
    }
  }
  return font;
}

void SetFittedText(QLabel* label, const QString& text) {
  label->setFont(FittedFont(label, text));
  label->setText(text);
}

// Lines that read as one block share one font: the narrowest any of them needs.
void SetFittedBlock(std::initializer_list<std::pair<QLabel*, QString>> lines) {
  QFont shared;
  bool first = true;
  for (const auto& [label, text] : lines) {
    const QFont f = FittedFont(label, text);
    if (first || f.pixelSize() < shared.pixelSize() ||
        (f.pixelSize() == shared.pixelSize() && f.stretch() < shared.stretch()))
      shared = f;
    first = false;
  }
  for (const auto& [label, text] : lines) {
    label->setFont(shared);
    label->setText(text);
  }
}

class BusyScope {
 public:
  explicit BusyScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~BusyScope() { flag_ = was_; }

 private:
  bool& flag_;
  bool was_;
};

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      store_(std::make_unique<QtSettingsStore>()),
      game_(*this, *store_, random_, clock_),
      S(game_.State()),
      art_(BaseDevicePixelRatio()) {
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
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, this, suitButtons[suit].click);
    *suitButtons[suit].button = b;
  }
  TrumpLabel = new QLabel(TrumpPanel);
  TrumpLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  PointsPanel = new QFrame(Table);
  PointsPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PointsPanel->setAutoFillBackground(true);
  QLabel** texts[3] = {&PointsLabel, &CompLabel, &PlayLabel};
  for (int i = 0; i < 3; ++i) *texts[i] = new QLabel(PointsPanel);
  ScaleControls();
  TrumpPanel->hide();
  PointsPanel->hide();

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
  game_.CreateSettingsKey();
  const QSize stored = StoredSize();
  const int storedW = stored.width(), storedH = stored.height();
  ApplyLimits();
  SetOuterSize(storedW, storedH);
  // The layout and the images exist before the settings are applied to them.
  game_.Measure(OuterWidth(), OuterHeight(), ClientHeight());
  ResizeImages(im_, art_, OuterWidth(), OuterHeight());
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
  game_.NewDeal();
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
    if (ReadOr(*store_, "SaveGame", 0) == 1) game_.SaveForNextRun();
    store_->Write("SizeStateWindow", isMaximized() ? 1 : 0);
    store_->Write("Width", OuterWidth());
    store_->Write("Height", OuterHeight());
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
  game_.SettingsApplied();
  // The scale option takes the new size at once.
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

void MainWindow::SetOuterSize(int W, int H) {
  W = std::clamp(W, kMinW, kMaxW);
  H = std::clamp(H, kMinH, kMaxH);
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
  const QSize maxSize(kMaxW - extra.width(), kMaxH - extra.height());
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
  FormResize();
}

void MainWindow::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  // The window manager's frame shows first as a move; during a move of the
  // game the handler's end sees to it.
  if (!busy_) FollowFrame();
}

void MainWindow::FormResize() {
  BusyScope busy(busy_);
  try {
    const qreal s = WantedScale();
    if (s != Table->Scale()) {
      // The art is drawn anew at the density it is shown at: sharp, not stretched.
      art_ = CardArt(BaseDevicePixelRatio() * s);
      Table->SetScale(s);
      ScaleControls();
    }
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
    DrawTable();
  } catch (const std::exception& ex) {
    ShowError(Utf8(ex.what()));
  }
}

// --- Handlers

template <class F>
void MainWindow::Handle(F&& action) {
  if (busy_) return;
  {
    BusyScope busy(busy_);
    try {
      action();
    } catch (const std::exception& ex) {
      ShowError(Utf8(ex.what()));
    } catch (...) {
      ShowError(QStringLiteral("Unknown error"));
    }
  }
  AfterHandler();
}

void MainWindow::AfterHandler() {
  CatchUp();
  AnnounceNews();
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
  QMessageBox box(QMessageBox::Critical, appTitle_, text, QMessageBox::Ok, this);
  box.exec();
}

void MainWindow::TableMouseMove(int x, int y) {
  Handle([&] { game_.MouseMove(x, y); });
}

void MainWindow::TableMouseUp(int button, int x, int y) {
  Handle([&] { game_.ClickCard(button, x, y); });
}

void MainWindow::MoveButtonClick() {
  Handle([&] { game_.MoveButtonClick(); });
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
  Handle([&] { game_.NewDeal(); });
}
void MainWindow::UndoClick() {
  Handle([&] { game_.UndoClick(); });
}
void MainWindow::MSaveGameClick() {
  Handle([&] { game_.MSaveGameClick(); });
}
void MainWindow::MLoadGameClick() {
  Handle([&] { game_.MLoadGameClick(); });
}
void MainWindow::MHintClick() {
  Handle([&] { game_.ShowHint(); });
}
void MainWindow::MReviewClick() {
  Handle([&] { OpenReview(); });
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
    form.exec();
  });
}
void MainWindow::MAboutClick() {
  Handle([&] {
    PrepareDialog();
    // A magnified table's picture comes down to the screen's density smoothly.
    QImage picture = art_.GamePicture();
    if (Table->Scale() != 1.0 && !picture.isNull()) {
      const qreal base = BaseDevicePixelRatio();
      picture = picture.scaled((picture.deviceIndependentSize() * base).toSize(), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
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
  Handle([&] { game_.KindMenuClick(static_cast<Kind>(kind), static_cast<Variant>(variant)); });
}

void MainWindow::SwitchLanguage(int language) {
  Handle([&] {
    game_.SetLanguage(language);
    SetLanguageExtras(language);
  });
}
void MainWindow::SubRussianMenuClick() { SwitchLanguage(Russian); }
void MainWindow::SubEnglishMenuClick() { SwitchLanguage(English); }

void MainWindow::SetLanguageExtras(int language) {
  appTitle_ = Utf8(GameName(language));
  helpFile_ = HelpViewer::FileName(language);
}

void MainWindow::ClockTick() {
  char text[kClockTextSize];
  ClockText(S.ClockStart, clock_.TimeOfDayMs(), text);
  SetFittedText(StatusPanels[2], Utf8(text));
}

// --- Keys: seen here before the focused control, never consumed.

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
  KeyMap hit{0, tarvik::Key::Other, false};
  for (const KeyMap& m : kKeys)
    if (m.qt == pressed) hit = m;
  if (hit.function)
    Handle([&] { game_.FunctionKey(hit.key); });
  else
    Handle([&] { game_.PlayKey(hit.key); });
  return false;
}

// --- Presentation: drawing

void MainWindow::PaintTable() {
  // During the deal and inside a running move the frame already holds what
  // the table shows; compose afresh only when the game stands still.
  if (S.DealRunning || busy_) return;
  if (im_.Frame.isNull()) return;
  ComposeTable(im_, art_, S);
  if (hintCard_ >= 0) DrawHintCard(hintCard_);
}

void MainWindow::DrawTable() {
  hintCard_ = -1;  // the game has moved on
  if (im_.Frame.isNull()) return;
  ComposeTable(im_, art_, S);
  Table->BlitAll();
}

void MainWindow::ErasePromptArea() {
  // The label floats over the table; hidden, it shows the table beneath. The
  // next ShowPrompt or the end of the handler brings it back.
  PromptLabel->hide();
}

void MainWindow::ShowPrompt(int label, int button) {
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
  Table->SetStatusText(PromptLabel->text());
  AnnounceNews();
}

void MainWindow::SetPanelTexts() {
  const int lang = S.Language;
  SetFittedBlock({{PointsLabel, Utf8(PointsLabelText(lang))},
                  {CompLabel, Utf8(CompLabelPrefix(lang)) + QString::number(S.CompPoints)},
                  {PlayLabel, Utf8(PlayLabelPrefix(lang)) + QString::number(S.PlayerPoints)}});
  SetFittedText(TrumpLabel, Utf8(TrumpLabelText(lang)));
}

void MainWindow::SetPromptVisible(bool visible) {
  PromptLabel->setVisible(visible);
  promptWanted_ = visible;
}
void MainWindow::SetMoveButtonVisible(bool visible) { MoveButton->setVisible(visible); }
void MainWindow::FocusMoveButton() {
  if (MoveButton->isVisible()) MoveButton->setFocus(Qt::OtherFocusReason);
}

void MainWindow::PlaceControls() {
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

void MainWindow::SetSuitCallEnabled(bool enabled) { TrumpLabel->setEnabled(enabled); }

void MainWindow::RevealCompHand() {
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

// --- Presentation: movements

void MainWindow::AnimatePlayerCard(int t, int i, int j) { animator_->AnimatePlayerCard(t, i, j); }
void MainWindow::AnimateCompCard(int t, int i, int j, int r) { animator_->AnimateCompCard(t, i, j, r); }
void MainWindow::AnimateRetreat() { animator_->AnimateRetreat(); }
void MainWindow::AnimateTake(int side) { animator_->AnimateTake(side); }
void MainWindow::SlideHand(int side, int leave) { animator_->SlideHand(side, leave); }
void MainWindow::AnimateStockDraw(int side, int a, int j) { animator_->AnimateStockDraw(side, a, j); }
void MainWindow::AnimateCzechDraw(int side) { animator_->AnimateCzechDraw(side); }
void MainWindow::AnimateDeal() { animator_->AnimateDeal(); }
void MainWindow::TurnHand(int side) { animator_->TurnHand(side); }
void MainWindow::ShowLowestTrump(int side, int slot, int place) {
  animator_->ShowLowestTrump(side, slot, place);
}
void MainWindow::BlinkCheckCard(int slot) { animator_->BlinkCheckCard(slot); }
void MainWindow::BlinkSuit(int suit) { animator_->BlinkSuit(suit); }

void MainWindow::PlaySound(const char* file, bool waitForEnd) {
  CatchUp();
  sound_->Play(Utf8(file), waitForEnd);
}

// --- Presentation: window

void MainWindow::ShowMessage(const char* text, const char* caption) {
  CatchUp();
  AnnounceNews();  // the last moves of a game before its result
  if (MessageHook) {
    MessageHook(Utf8(text), Utf8(caption));
    return;
  }
  QMessageBox box(QMessageBox::Information, Utf8(caption), Utf8(text), QMessageBox::Ok, this);
  box.exec();
}

void MainWindow::SetWindowTitle(const char* title) { setWindowTitle(Utf8(title)); }

void MainWindow::SetStatusTexts(const char* opponent, const char* statistics, int width0, int width1,
                            int width2) {
  const int widths[3] = {width0, width1, width2};
  int x = 0;
  for (int i = 0; i < 3; ++i) {
    StatusPanels[i]->setGeometry(x, 0, std::max(widths[i], 0), kStatusHeight);
    StatusPanels[i]->setVisible(widths[i] > 0);
    x += std::max(widths[i], 0);
  }
  SetFittedText(StatusPanels[0], Utf8(opponent));
  SetFittedText(StatusPanels[1], Utf8(statistics));
  SetFittedText(StatusPanels[2], StatusPanels[2]->text());
}

void MainWindow::SetStatusBarVisible(bool visible) { GameStatusBar->setVisible(visible); }

// --- Presentation: time and pointer

void MainWindow::Pause(int ms) {
  CatchUp();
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
