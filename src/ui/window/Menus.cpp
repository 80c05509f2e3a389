// The game and help menus and the six kind menus, in the game's language.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <utility>

#include "model/Texts.h"
#include "session/TableSession.h"
#include "store/Settings.h"
#include "table/Words.h"
#include "window/MainWindow.h"

namespace tarvik::ui {

namespace {

using T = TextId;

// The Czech suit call, keys 3 to 6 in the order of the suit buttons.
const T kCallItems[4] = {T::Menu_CallClubs, T::Menu_CallSpades, T::Menu_CallDiamonds,
                         T::Menu_CallHearts};
const T kCallButtons[4] = {T::Button_CallClubs, T::Button_CallSpades, T::Button_CallDiamonds,
                           T::Button_CallHearts};

constexpr int kDeckSizes[3] = {24, 36, 52};

// Every item with its caption, for installing a language.
struct Captioned {
  QAction* action;
  T caption;
};

}  // namespace

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  // A small font and narrow item margins keep all eight menus in one row at
  // the smallest width.
  // The platform's menu face, not the window's bold one: the weight is set
  // outright, or the bar would take it from the window.
  QFont font = QApplication::font(bar);
  font.setPixelSize(11);
  font.setBold(false);
  bar->setFont(font);
  bar->setStyleSheet(QStringLiteral("QMenuBar::item { padding: 2px 3px; }"));
  auto item = [this](QMenu* menu, void (MainWindow::*handler)(), const QKeySequence& keys) {
    QAction* a = menu->addAction(QString());
    if (!keys.isEmpty()) a->setShortcut(keys);
    connect(a, &QAction::triggered, this, handler);
    return a;
  };

  GameMenu = bar->addMenu(QString());
  MNewGame = item(GameMenu, &MainWindow::MNewGameClick, QKeySequence(Qt::Key_F2));
  GameMenu->addSeparator();
  MUndo = item(GameMenu, &MainWindow::UndoClick, QKeySequence(Qt::CTRL | Qt::Key_Z));
  MSaveGame = item(GameMenu, &MainWindow::MSaveGameClick, QKeySequence(Qt::CTRL | Qt::Key_S));
  MLoadGame = item(GameMenu, &MainWindow::MLoadGameClick, QKeySequence(Qt::CTRL | Qt::Key_V));
  CallSuitMenu = GameMenu->addMenu(QString());
  const std::pair<void (MainWindow::*)(), Qt::Key> calls[4] = {
      {&MainWindow::TrumpCrestButtonClick, Qt::Key_3},
      {&MainWindow::TrumpPickButtonClick, Qt::Key_4},
      {&MainWindow::TrumpBubButtonClick, Qt::Key_5},
      {&MainWindow::TrumpChervButtonClick, Qt::Key_6}};
  for (int suit = 0; suit < 4; ++suit)
    MCallSuit[suit] = item(CallSuitMenu, calls[suit].first, QKeySequence(calls[suit].second));
  GameMenu->addSeparator();
  MSuit = item(GameMenu, &MainWindow::MSuitClick, QKeySequence(Qt::Key_F3));
  MColorTable = item(GameMenu, &MainWindow::MColorTableClick, QKeySequence(Qt::Key_F4));
  MProperties = item(GameMenu, &MainWindow::MPropertiesClick, QKeySequence(Qt::Key_F5));
  GameMenu->addSeparator();
  MHint = item(GameMenu, &MainWindow::MHintClick, QKeySequence(Qt::Key_H));
  MReview = item(GameMenu, &MainWindow::MReviewClick, QKeySequence(Qt::Key_R));
  MStatistics = item(GameMenu, &MainWindow::MStatisticsClick, QKeySequence(Qt::CTRL | Qt::Key_T));
  ReadAloudMenu = GameMenu->addMenu(QString());
  const std::pair<QAction**, std::pair<TableWidget::SummaryOf, Qt::Key>> sayings[3] = {
      {&MSayHand, {TableWidget::SummaryOf::Hand, Qt::Key_C}},
      {&MSayTable, {TableWidget::SummaryOf::Table, Qt::Key_T}},
      {&MSayState, {TableWidget::SummaryOf::State, Qt::Key_S}}};
  for (const auto& [action, what] : sayings) {
    *action = ReadAloudMenu->addAction(QString());
    (*action)->setShortcut(QKeySequence(what.second));
    connect(*action, &QAction::triggered, this,
            [this, summary = what.first] { SayAloud(summary); });
  }
  GameMenu->addSeparator();
  // Exit last, as in every program.
  MExit = item(GameMenu, &MainWindow::MExitClick, QKeySequence(Qt::ALT | Qt::Key_F4));

  HelpMenu = bar->addMenu(QString());
  MHelp = item(HelpMenu, &MainWindow::MHelpClick, QKeySequence(Qt::Key_F1));
  MAbout = item(HelpMenu, &MainWindow::MAboutClick, QKeySequence(Qt::Key_F6));
  HelpMenu->addSeparator();
  LanguageMenu = HelpMenu->addMenu(QString());
  // Each language under its own name, whichever is in use (po/languages).
  for (int language = 0; language < kLanguageCount; ++language) {
    QAction* a = LanguageMenu->addAction(QString::fromUtf8(LanguageMenuName(language)));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, language] { SwitchLanguage(language); });
    LanguageItems[language] = a;
  }

  for (int kind = 0; kind < kKindCount; ++kind) {
    KindMenus[kind] = bar->addMenu(QString());
    for (int i = 0; i < KindMenuItemCount(kind); ++i) {
      QAction* a = KindMenus[kind]->addAction(QString());
      a->setCheckable(true);
      connect(a, &QAction::triggered, this, [this, kind, i] { KindClick(kind, i); });
      KindItems[kind][i] = a;
    }
  }
  // The plain kind alone seats more than two: its players and its deck.
  QMenu* plain = KindMenus[Code(Plain)];
  plain->addSeparator();
  SeatsMenu = plain->addMenu(QString());
  for (int n = 0; n < 5; ++n) {
    QAction* a = SeatsMenu->addAction(QString());
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, n] { SeatsClick(n + 2); });
    SeatsItems[n] = a;
  }
  DeckMenu = plain->addMenu(QString());
  for (int n = 0; n < 3; ++n) {
    QAction* a = DeckMenu->addAction(QString());
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, n] { DeckClick(kDeckSizes[n]); });
    DeckItems[n] = a;
  }
}

// MainMenu1Change: the menu of the language, its check marks and greying.
void MainWindow::RefreshMenus() {
  // Runs after every handler too: a checkable item flips its own mark when
  // chosen, and the state decides what stays marked.
  const GameState& s = State();
  const int lang = s.Language;
  const Captioned captioned[] = {
      {GameMenu->menuAction(), T::Menu_Game},
      {HelpMenu->menuAction(), T::Menu_Help},
      {LanguageMenu->menuAction(), T::Menu_Language},
      {MNewGame, T::Menu_NewGame},
      {MUndo, T::Menu_Undo},
      {MSaveGame, T::Menu_Save},
      {MLoadGame, T::Menu_Restore},
      {MSuit, T::Menu_CardBack},
      {MColorTable, T::Menu_Background},
      {MProperties, T::Menu_Options},
      {MExit, T::Menu_Exit},
      {MHint, T::Menu_Hint},
      {MReview, T::Menu_Review},
      {MStatistics, T::Menu_Statistics},
      {ReadAloudMenu->menuAction(), T::Menu_ReadAloud},
      {MSayHand, T::Menu_SayHand},
      {MSayTable, T::Menu_SayTable},
      {MSayState, T::Menu_SayState},
      {MHelp, T::Menu_Contents},
      {MAbout, T::Menu_About},
  };
  for (const Captioned& c : captioned) c.action->setText(Tr(lang, c.caption));
  CallSuitMenu->setTitle(Tr(lang, T::Menu_CallSuit));
  QToolButton* suitButtons[4] = {TrumpCrestButton, TrumpPickButton, TrumpBubButton,
                                 TrumpChervButton};
  const bool calling = s.VidGame == Czech && s.SuitCallOpen && !s.CheckMode;
  for (int suit = 0; suit < 4; ++suit) {
    MCallSuit[suit]->setText(Tr(lang, kCallItems[suit]));
    MCallSuit[suit]->setEnabled(calling);
    // Set only on a change: each setting tells a screen reader the name changed.
    const QString name = Tr(lang, kCallButtons[suit]);
    if (suitButtons[suit]->accessibleName() != name) {
      suitButtons[suit]->setAccessibleName(name);
      suitButtons[suit]->setToolTip(name);
    }
  }

  for (int language = 0; language < kLanguageCount; ++language)
    LanguageItems[language]->setChecked(language == lang);

  const bool free = s.CheckMode == 0;
  for (QAction* a : {MUndo, MSaveGame, MLoadGame, MSuit, MColorTable, MProperties, MHint})
    a->setEnabled(free);

  // The players as stored and the deck they play; a deck that does not fit them is greyed.
  const int seats = ReadTableSetting(*store_, SettingNamed("Seats"));
  const int deck = session::SetupFromSettings(*store_).deckCards;  // the deck the table plays
  SeatsMenu->setTitle(Tr(lang, T::Menu_Seats));
  DeckMenu->setTitle(Tr(lang, T::Menu_Deck));
  for (int n = 0; n < 5; ++n) {
    SeatsItems[n]->setText(QStringLiteral("&") + QString::asprintf(PluralText(lang, T::Menu_SeatsCount, n + 2), n + 2));
    SeatsItems[n]->setChecked(n + 2 == seats);
    SeatsItems[n]->setEnabled(free);
  }
  for (int n = 0; n < 3; ++n) {
    DeckItems[n]->setText(QStringLiteral("&") + QString::asprintf(PluralText(lang, T::Menu_DeckCards, kDeckSizes[n]), kDeckSizes[n]));
    DeckItems[n]->setChecked(kDeckSizes[n] == deck);
    DeckItems[n]->setEnabled(free && session::DeckFits(kDeckSizes[n], seats));
  }
  const int checked = CheckedKindItem(s.VidGame, s.FormGame);
  for (int kind = 0; kind < kKindCount; ++kind) {
    KindMenus[kind]->setTitle(QString::fromUtf8(KindMenuTitle(lang, kind)));
    for (int i = 0; i < KindMenuItemCount(kind); ++i) {
      KindItems[kind][i]->setText(QString::fromUtf8(KindMenuItemText(lang, kind, i)));
      KindItems[kind][i]->setChecked(kind == Code(s.VidGame) && i == checked);
    }
  }
}

}  // namespace tarvik::ui
