// The game and help menus and the six kind menus, in both languages.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <utility>

#include "model/Texts.h"
#include "window/MainWindow.h"

namespace tarvik::ui {

namespace {

// Captions of the game and help menus: Russian, English.
struct Caption {
  const char* text[2];
};

const Caption kGameMenu = {{"&Игра", "&Game"}};
const Caption kHelpMenu = {{"&Справка", "&Help"}};
const Caption kLanguageMenu = {{"&Язык", "&Language"}};
const Caption kNewGame = {{"&Новая игра", "&New game"}};
const Caption kUndo = {{"&Отменить ход", "&Undo move"}};
const Caption kSave = {{"&Сохранить игру", "&Save game"}};
const Caption kRestore = {{"&Восстановить игру", "&Restore game"}};
const Caption kSuit = {{"&Рубашка...", "&Card back..."}};
const Caption kBackground = {{"&Фон стола...", "&Background..."}};
const Caption kOptions = {{"&Параметры...", "&Options..."}};
const Caption kExit = {{"В&ыход", "&Exit"}};
// Letters no other item of the menu uses; H and R are their keys, not their letters.
const Caption kHint = {{"Подс&казка", "Hin&t"}};
const Caption kReview = {{"Раз&бор последней игры...", "Re&view of the last game..."}};
const Caption kStatistics = {{"С&татистика...", "Stat&istics..."}};
const Caption kHelp = {{"В&ызов справки", "&Contents"}};
const Caption kAbout = {{"&О программе", "&About Tarvik"}};
const Caption kRussian = {{"&Русский", "&Russian"}};
// The Czech suit call, keys 3 to 6 in the order of the suit buttons.
const Caption kCallMenu = {{"&Заказать масть", "Ca&ll a suit"}};
const Caption kCallItems[4] = {{{"&Трефы", "&Clubs"}},
                               {{"&Пики", "&Spades"}},
                               {{"&Бубны", "&Diamonds"}},
                               {{"&Червы", "&Hearts"}}};
const Caption kCallButtons[4] = {{{"Заказать трефы", "Call clubs"}},
                                 {{"Заказать пики", "Call spades"}},
                                 {{"Заказать бубны", "Call diamonds"}},
                                 {{"Заказать червы", "Call hearts"}}};
const Caption kEnglish = {{"&Английский", "&English"}};

// Every item with its two captions, for installing a language.
struct Captioned {
  QAction* action;
  const Caption* caption;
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
  GameMenu->addSeparator();
  // Exit last, as in every program.
  MExit = item(GameMenu, &MainWindow::MExitClick, QKeySequence(Qt::ALT | Qt::Key_F4));

  HelpMenu = bar->addMenu(QString());
  MHelp = item(HelpMenu, &MainWindow::MHelpClick, QKeySequence(Qt::Key_F1));
  MAbout = item(HelpMenu, &MainWindow::MAboutClick, QKeySequence(Qt::Key_F6));
  HelpMenu->addSeparator();
  LanguageMenu = HelpMenu->addMenu(QString());
  SubRussianMenu = item(LanguageMenu, &MainWindow::SubRussianMenuClick, QKeySequence());
  SubEnglishMenu = item(LanguageMenu, &MainWindow::SubEnglishMenuClick, QKeySequence());
  SubRussianMenu->setCheckable(true);
  SubEnglishMenu->setCheckable(true);

  for (int kind = 0; kind < kKindCount; ++kind) {
    KindMenus[kind] = bar->addMenu(QString());
    for (int i = 0; i < KindMenuItemCount(kind); ++i) {
      QAction* a = KindMenus[kind]->addAction(QString());
      a->setCheckable(true);
      connect(a, &QAction::triggered, this, [this, kind, i] { KindClick(kind, i); });
      KindItems[kind][i] = a;
    }
  }
}

// MainMenu1Change: the menu of the language, its check marks and greying.
void MainWindow::RefreshMenus() {
  // Runs after every handler too: a checkable item flips its own mark when
  // chosen, and the state decides what stays marked.
  const GameState& s = State();
  const int lang = s.Language == English ? English : Russian;
  const Captioned captioned[] = {
      {GameMenu->menuAction(), &kGameMenu},
      {HelpMenu->menuAction(), &kHelpMenu},
      {LanguageMenu->menuAction(), &kLanguageMenu},
      {MNewGame, &kNewGame},
      {MUndo, &kUndo},
      {MSaveGame, &kSave},
      {MLoadGame, &kRestore},
      {MSuit, &kSuit},
      {MColorTable, &kBackground},
      {MProperties, &kOptions},
      {MExit, &kExit},
      {MHint, &kHint},
      {MReview, &kReview},
      {MStatistics, &kStatistics},
      {MHelp, &kHelp},
      {MAbout, &kAbout},
      {SubRussianMenu, &kRussian},
      {SubEnglishMenu, &kEnglish},
  };
  for (const Captioned& c : captioned) c.action->setText(QString::fromUtf8(c.caption->text[lang]));
  CallSuitMenu->setTitle(QString::fromUtf8(kCallMenu.text[lang]));
  QToolButton* suitButtons[4] = {TrumpCrestButton, TrumpPickButton, TrumpBubButton,
                                 TrumpChervButton};
  const bool calling = s.VidGame == Czech && s.SuitCallOpen && !s.CheckMode;
  for (int suit = 0; suit < 4; ++suit) {
    MCallSuit[suit]->setText(QString::fromUtf8(kCallItems[suit].text[lang]));
    MCallSuit[suit]->setEnabled(calling);
    // Set only on a change: each setting tells a screen reader the name changed.
    const QString name = QString::fromUtf8(kCallButtons[suit].text[lang]);
    if (suitButtons[suit]->accessibleName() != name) {
      suitButtons[suit]->setAccessibleName(name);
      suitButtons[suit]->setToolTip(name);
    }
  }

  SubEnglishMenu->setChecked(lang == English);
  SubRussianMenu->setChecked(lang == Russian);

  const bool free = s.CheckMode == 0;
  for (QAction* a : {MUndo, MSaveGame, MLoadGame, MSuit, MColorTable, MProperties, MHint})
    a->setEnabled(free);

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
