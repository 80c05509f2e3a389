#include "window/TForm1.h"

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

#include "dialogs/HelpViewer.h"
#include "dialogs/TAboutForm.h"
#include "dialogs/TColorForm.h"
#include "dialogs/TPropertieForm.h"
#include "model/Texts.h"
#include "model/StatusText.h"
#include "window/QtSettingsStore.h"
#include "model/Layout.h"
#include "table/Animator.h"
#include "table/SoundPlayer.h"

namespace tarvik::ui {

std::function<void(const QString&, const QString&)> TForm1::MessageHook;
std::function<void(int)> TForm1::SleepHook;
std::function<QMargins()> TForm1::FrameHook;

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

QString Utf8(const char* s) { return QString::fromUtf8(s ? s : ""); }

void Sleep(int ms) {
  if (ms <= 0) return;
  if (TForm1::SleepHook)
    TForm1::SleepHook(ms);
  else
    QThread::msleep(static_cast<unsigned long>(ms));
}

int32_t ReadOr(SettingsStore& store, const char* name, int32_t fallback) {
  int32_t v = fallback;
  return store.Read(name, &v) ? v : fallback;
}

// A label's text squeezed just enough to show whole in its width: narrower
// letters first, then, if the font has no narrow enough face, a smaller size.
void SetFittedText(QLabel* label, const QString& text) {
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
  label->setFont(font);
  label->setText(text);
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

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      store_(std::make_unique<QtSettingsStore>()),
      game_(*this, *store_, random_, clock_),
      S(game_.S),
      art_(qApp ? qApp->devicePixelRatio() : 1.0) {
  setWindowTitle(Utf8(GameName(0)));
  setFont(PixelFont(13, true));
  BuildControls();
  BuildMenus();
  BuildStatusBar();
  animator_ = std::make_unique<Animator>(S, im_, art_, *Table, *this);
  // Sounds inside the movements take the engine's road: its files and its reseed.
  animator_->PlayEffect = [this](int effect, int voice) { game_.PlayEffect(effect, voice); };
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

TForm1::~TForm1() {
  // FormDestroy: the settings store goes with the window.
  qApp->removeEventFilter(this);
}

SettingsStore& TForm1::Store() { return *store_; }

void TForm1::BuildControls() {
  Table = new TableWidget(*this, this);
  setCentralWidget(Table);

  Label1 = new QLabel(Table);
  Label1->setFont(PixelFont(13, true));
  Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Label1->setAutoFillBackground(false);

  MoveButton = new QPushButton(Table);
  MoveButton->setFont(PixelFont(11, true));
  // Enter presses the button that has the focus, as Space does.
  MoveButton->setAutoDefault(true);
  connect(MoveButton, &QPushButton::clicked, this, [this] { MoveButtonClick(); });

  TrumpPanel = new QFrame(Table);
  TrumpPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  TrumpPanel->setAutoFillBackground(true);
  TrumpPanel->resize(121, 50);
  // Left to right by suit: clubs, spades, diamonds, hearts.
  struct SuitButton {
    QToolButton** button;
    void (TForm1::*click)();
  };
  const SuitButton suitButtons[4] = {{&TrumpCrestButton, &TForm1::TrumpCrestButtonClick},
                                     {&TrumpPickButton, &TForm1::TrumpPickButtonClick},
                                     {&TrumpBubButton, &TForm1::TrumpBubButtonClick},
                                     {&TrumpChervButton, &TForm1::TrumpChervButtonClick}};
  for (int suit = 0; suit < 4; ++suit) {
    auto* b = new QToolButton(TrumpPanel);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(1 + suit * 30, 1, 30, 30);
    b->setIcon(QIcon(QPixmap::fromImage(art_.SuitIcon(suit))));
    b->setIconSize(QSize(18, 18));
    connect(b, &QToolButton::clicked, this, suitButtons[suit].click);
    *suitButtons[suit].button = b;
  }
  TrumpLabel = new QLabel(TrumpPanel);
  TrumpLabel->setFont(PixelFont(11, true));
  TrumpLabel->setGeometry(2, 31, 117, 17);
  TrumpLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  PointsPanel = new QFrame(Table);
  PointsPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PointsPanel->setAutoFillBackground(true);
  PointsPanel->resize(150, 77);
  QLabel** texts[3] = {&PointsLabel, &CompLabel, &PlayLabel};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(PointsPanel);
    l->setFont(PixelFont(11, true));
    l->setGeometry(3, 4 + i * 24, 144, 20);
    *texts[i] = l;
  }
  TrumpPanel->hide();
  PointsPanel->hide();

  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TForm1::BuildStatusBar() {
  StatusBar1 = statusBar();
  QStatusBar* bar = StatusBar1;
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

void TForm1::FormCreate() {
  {
    BusyScope busy(busy_);
    FormCreateSteps();
  }
  AfterHandler();
}

void TForm1::FormCreateSteps() {
  game_.CreateSettingsKey();
  const QSize stored = StoredSize();
  const int storedW = stored.width(), storedH = stored.height();
  ApplyLimits();
  SetOuterSize(storedW, storedH);
  // The layout and the images exist before the settings are applied to them.
  ComputeLayout(S.L, OuterWidth(), OuterHeight(), ClientHeight());
  ResizeImages(im_, art_, OuterWidth(), OuterHeight());
  game_.LoadSettings();
  PlaceControls();
  SetLanguageExtras(S.Language);
  RefreshMenus();
  game_.SetGameKind(S.FormGame, S.VidGame, S.Language, false);
  S.ClockStart = clock_.TimeOfDayMs();
  SetFittedText(StatusPanels[2], QStringLiteral(" 00:00:00"));
  Timer1->start();
  S.SelectedCard = -1;
  S.PlayerPoints = 0;
  S.CompPoints = 0;
  S.KeyNoTransfer = 0;
  S.KeepMover = 0;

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

QSize TForm1::StoredSize() {
  if (ReadOr(*store_, "SizeWindowGame", 0) != 1) return {kDefaultW, kDefaultH};
  return {ReadOr(*store_, "Width", kDefaultW), ReadOr(*store_, "Height", kDefaultH)};
}

void TForm1::closeEvent(QCloseEvent* e) {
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

void TForm1::FormClose() {
  BusyScope busy(busy_);
  try {
    // The key is opened, never created: one removed while the game ran stays removed.
    if (!store_->Exists()) return;
    if (ReadOr(*store_, "SaveGame", 0) == 1) game_.WriteSaveFile(1);
    store_->Write("SizeStateWindow", isMaximized() ? 1 : 0);
    store_->Write("Width", OuterWidth());
    store_->Write("Height", OuterHeight());
  } catch (const std::exception& ex) {
    ShowError(Utf8(ex.what()));
  }
}

void TForm1::MExitClick() {
  // Leaves at once: neither the saved game nor the window size is written.
  exiting_ = true;
  // Without a running loop there is nothing to end (and a stray exit would
  // stop the next loop at once).
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void TForm1::ApplySettings() {
  if (S.DealRunning) return;
  game_.ShowPrompt(S.PromptCode, S.ButtonCode);
  game_.LoadSettings();
  DrawTable();
}

// --- Size and layout

int TForm1::MenuBarHeight() const {
  const QMenuBar* bar = menuBar();
  return bar->isVisible() ? bar->height() : bar->sizeHint().height();
}

QMargins TForm1::WindowFrame() const {
  if (FrameHook) return FrameHook();
  // The offscreen platform invents a thin frame of its own: not a window manager's.
  static const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
  if (offscreen) return {};
  const QRect outer = frameGeometry(), inner = geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

bool TForm1::HasRealFrame() const { return !WindowFrame().isNull(); }

QSize TForm1::FrameExtra() const {
  const QMargins m = WindowFrame();
  if (!m.isNull()) return {m.left() + m.right(), m.top() + m.bottom()};
  return {kFrameW, kFrameH - MenuBarHeight()};
}

int TForm1::OuterWidth() const { return width() + FrameExtra().width(); }
int TForm1::OuterHeight() const { return height() + FrameExtra().height(); }
int TForm1::ClientHeight() const { return height() - MenuBarHeight(); }

void TForm1::SetOuterSize(int W, int H) {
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
void TForm1::FollowFrame() {
  if (!isVisible()) return;
  const bool first = !frameSeen_ && HasRealFrame();
  const QSize meant = size() + sizedExtra_;
  ApplyLimits();
  if (!first) return;
  frameSeen_ = true;
  if (!isMaximized() && !isFullScreen()) SetOuterSize(meant.width(), meant.height());
}

void TForm1::ApplyLimits() {
  const QSize extra = FrameExtra();
  const QSize minSize(kMinW - extra.width(), kMinH - extra.height());
  const QSize maxSize(kMaxW - extra.width(), kMaxH - extra.height());
  if (minimumSize() != minSize) setMinimumSize(minSize);
  if (maximumSize() != maxSize) setMaximumSize(maxSize);
}

void TForm1::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (busy_) {
    // The table keeps its layout until the running move is over.
    resizePending_ = true;
    return;
  }
  FollowFrame();
  FormResize();
}

void TForm1::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  // The window manager's frame shows first as a move; during a move of the
  // game the handler's end sees to it.
  if (!busy_) FollowFrame();
}

void TForm1::FormResize() {
  BusyScope busy(busy_);
  try {
    const int W = OuterWidth(), H = OuterHeight(), CH = ClientHeight();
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
void TForm1::Handle(F&& action) {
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

void TForm1::AfterHandler() {
  CatchUp();
  // A flight after the last prompt (the computer's lead after a retreat) hid it.
  if (promptWanted_ && !Label1->isVisible()) Label1->show();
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
void TForm1::CatchUp() {
  if (animator_ && animator_->TakeRedraw()) DrawTable();
}

void TForm1::ShowError(const QString& text) {
  if (MessageHook) {
    MessageHook(text, appTitle_);
    return;
  }
  QMessageBox box(QMessageBox::Critical, appTitle_, text, QMessageBox::Ok, this);
  box.exec();
}

void TForm1::TableMouseMove(int x, int y) {
  Handle([&] { game_.MouseMove(x, y); });
}

void TForm1::TableMouseUp(int button, int x, int y) {
  Handle([&] { game_.ClickCard(button, x, y); });
}

void TForm1::MoveButtonClick() {
  Handle([&] { game_.MoveButtonClick(); });
}

void TForm1::TrumpCrestButtonClick() {
  Handle([&] { game_.CallSuit(Clubs); });
}
void TForm1::TrumpPickButtonClick() {
  Handle([&] { game_.CallSuit(Spades); });
}
void TForm1::TrumpBubButtonClick() {
  Handle([&] { game_.CallSuit(Diamonds); });
}
void TForm1::TrumpChervButtonClick() {
  Handle([&] { game_.CallSuit(Hearts); });
}

void TForm1::MNewGameClick() {
  Handle([&] { game_.NewDeal(); });
}
void TForm1::UndoClick() {
  Handle([&] { game_.UndoClick(); });
}
void TForm1::MSaveGameClick() {
  Handle([&] { game_.MSaveGameClick(); });
}
void TForm1::MLoadGameClick() {
  Handle([&] { game_.MLoadGameClick(); });
}

// Keys typed in a dialog do not play: keyboard play waits for the pointer
// to move over the table again, or for the next deal.
void TForm1::PrepareDialog() { S.KeysArmed = 0; }

// The dialogs land here: each opens its own modal window.
void TForm1::MSuitClick() {
  Handle([&] {
    if (S.CheckMode) return;
    PrepareDialog();
    TColorForm form(
        *store_, S.Language, 1, art_, [this] { ApplySettings(); }, this);
    form.exec();
  });
}
void TForm1::MColorTableClick() {
  Handle([&] {
    if (S.CheckMode) return;
    PrepareDialog();
    TColorForm form(
        *store_, S.Language, 0, art_, [this] { ApplySettings(); }, this);
    form.exec();
  });
}
void TForm1::MPropertiesClick() {
  Handle([&] {
    if (S.CheckMode) return;
    PrepareDialog();
    TPropertieForm form(
        *store_, S.Language, [this] { ApplySettings(); }, this);
    form.exec();
  });
}
void TForm1::MAboutClick() {
  Handle([&] {
    PrepareDialog();
    TAboutForm form(S.Language, art_.GamePicture(), {}, this);
    form.exec();
  });
}

void TForm1::MHelpClick() {
  Handle([&] { ShowHelp(this, helpFile_, S.Language); });
}

void TForm1::KindClick(int kind, int item) {
  const int variant = KindMenuItemVariant(kind, item);
  if (variant < 0) return;
  Handle([&] { game_.KindMenuClick(variant, kind); });
}

void TForm1::SwitchLanguage(int language) {
  Handle([&] {
    game_.SetGameKind(S.FormGame, S.VidGame, language, true);
    SetLanguageExtras(language);
  });
}
void TForm1::SubRussianMenuClick() { SwitchLanguage(0); }
void TForm1::SubEnglishMenuClick() { SwitchLanguage(1); }

void TForm1::SetLanguageExtras(int language) {
  appTitle_ = Utf8(GameName(language));
  helpFile_ = HelpViewer::FileName(language);
}

void TForm1::Timer1Timer() {
  char text[kClockTextSize];
  ClockText(S.ClockStart, clock_.TimeOfDayMs(), text);
  SetFittedText(StatusPanels[2], Utf8(text));
}

// --- Keys: seen here before the focused control, never consumed.

bool TForm1::KeyFromPlayer(QObject* watched, QEvent* e) const {
  if (e->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  if (w->window() != this) return false;
  // Menu navigation and popups keep their keys.
  if (QWidget::keyboardGrabber() || QApplication::activePopupWidget()) return false;
  if (qobject_cast<QMenuBar*>(w)) return false;
  // A key travels from the focused control up to the window: act on its first stop.
  QWidget* first = focusWidget() ? focusWidget() : const_cast<TForm1*>(this);
  return w == first;
}

bool TForm1::eventFilter(QObject* watched, QEvent* e) {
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

void TForm1::PaintTable() {
  // During the deal and inside a running move the frame already holds what
  // the table shows; compose afresh only when the game stands still.
  if (S.DealRunning || busy_) return;
  if (im_.Frame.isNull()) return;
  ComposeTable(im_, art_, S);
}

void TForm1::DrawTable() {
  if (im_.Frame.isNull()) return;
  ComposeTable(im_, art_, S);
  Table->BlitAll();
}

void TForm1::ErasePromptArea() {
  // The label floats over the table; hidden, it shows the table beneath. The
  // next ShowPrompt or the end of the handler brings it back.
  Label1->hide();
}

void TForm1::ShowPrompt(int label, int button) {
  Label1->hide();
  const int lang = S.Language;
  Label1->setText(Utf8(PromptText(lang, label, S.L.W >= 1000)));
  MoveButton->setText(Utf8(ButtonCaption(lang, button)));
  if (S.VidGame == Czech) SetPanelTexts();
  Label1->adjustSize();
  Label1->move(PromptLeft(S.L, S.PlayerCount, Label1->width()), PromptTop(S.L));
  Label1->show();
  promptWanted_ = true;
}

void TForm1::SetPanelTexts() {
  const int lang = S.Language;
  SetFittedText(PointsLabel, Utf8(PointsLabelText(lang)));
  SetFittedText(CompLabel, Utf8(CompLabelPrefix(lang)) + QString::number(S.CompPoints));
  SetFittedText(PlayLabel, Utf8(PlayLabelPrefix(lang)) + QString::number(S.PlayerPoints));
  SetFittedText(TrumpLabel, Utf8(TrumpLabelText(lang)));
}

void TForm1::SetPromptVisible(bool visible) {
  Label1->setVisible(visible);
  promptWanted_ = visible;
}
void TForm1::SetMoveButtonVisible(bool visible) { MoveButton->setVisible(visible); }
void TForm1::FocusMoveButton() {
  if (MoveButton->isVisible()) MoveButton->setFocus(Qt::OtherFocusReason);
}

void TForm1::PlaceControls() {
  const ControlPlaces c = PlaceControlsGeometry(S.L, S.VidGame);
  auto place = [](QWidget* w, const Rect& r) { w->setGeometry(r.Left, r.Top, r.Width, r.Height); };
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

void TForm1::SetSuitCallEnabled(bool enabled) { TrumpLabel->setEnabled(enabled); }

void TForm1::RevealCompHand() {
  if (im_.Frame.isNull()) return;
  const int n = S.CompCount;
  for (int i = 0; i < n; ++i)
    DrawCardImage(im_.Frame, art_, game_.CardImage(CompHand, i), HandCardX(S.L, n, i),
                  S.L.CompHandY, false);
  Table->BlitAll();
}

void TForm1::ApplyBackground() {
  if (im_.Table.isNull()) return;
  tarvik::ui::ApplyBackground(im_, art_, S);
  QPalette pal = Label1->palette();
  pal.setColor(QPalette::WindowText, im_.PromptColor);
  Label1->setPalette(pal);
}

// --- Presentation: movements

void TForm1::AnimatePlayerCard(int t, int i, int j) { animator_->AnimatePlayerCard(t, i, j); }
void TForm1::AnimateCompCard(int t, int i, int j, int r) { animator_->AnimateCompCard(t, i, j, r); }
void TForm1::AnimateRetreat() { animator_->AnimateRetreat(); }
void TForm1::AnimateTake(int side) { animator_->AnimateTake(side); }
void TForm1::SlideHand(int side, int leave) { animator_->SlideHand(side, leave); }
void TForm1::AnimateStockDraw(int side, int a, int j) { animator_->AnimateStockDraw(side, a, j); }
void TForm1::AnimateCzechDraw(int side) { animator_->AnimateCzechDraw(side); }
void TForm1::AnimateDeal() { animator_->AnimateDeal(); }
void TForm1::TurnHand(int side) { animator_->TurnHand(side); }
void TForm1::ShowLowestTrump(int side, int slot, int place) {
  animator_->ShowLowestTrump(side, slot, place);
}
void TForm1::BlinkCheckCard(int slot) { animator_->BlinkCheckCard(slot); }
void TForm1::BlinkSuit(int suit) { animator_->BlinkSuit(suit); }

void TForm1::PlaySound(const char* file, bool waitForEnd) {
  CatchUp();
  sound_->Play(Utf8(file), waitForEnd);
}

// --- Presentation: window

void TForm1::ShowMessage(const char* text, const char* caption) {
  CatchUp();
  if (MessageHook) {
    MessageHook(Utf8(text), Utf8(caption));
    return;
  }
  QMessageBox box(QMessageBox::Information, Utf8(caption), Utf8(text), QMessageBox::Ok, this);
  box.exec();
}

void TForm1::SetWindowTitle(const char* title) { setWindowTitle(Utf8(title)); }

void TForm1::SetStatusTexts(const char* opponent, const char* statistics, int width0, int width1,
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

void TForm1::SetStatusBarVisible(bool visible) { StatusBar1->setVisible(visible); }

// --- Presentation: time and pointer

void TForm1::Pause(int ms) {
  CatchUp();
  Sleep(ms);
  // Repaints and the clock pass; the player's input waits for the move's end.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm1::LetEventsRun() {
  CatchUp();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm1::MovePointer(int x, int y) {
  QCursor::setPos(Table->mapToGlobal(QPoint(x, y - kClientTop)));
}

int TForm1::PointerX() { return Table->mapFromGlobal(QCursor::pos()).x(); }

void TForm1::SetHandCursor(bool hand) {
  Table->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

}  // namespace tarvik::ui
