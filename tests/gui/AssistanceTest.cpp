// The hint, the review of the last game and the screen reader's tree, in the real main window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "Doubles.h"
#include "Fixture.h"
#include "SpareCards.h"
#include "dialogs/ReviewDialog.h"
#include "model/CardNames.h"
#include "model/Texts.h"
#include "rules/GameReview.h"
#include "store/DataFolder.h"
#include "table/TableAccessible.h"
#include "window/MainWindow.h"
#include "window/QtSettingsStore.h"

namespace tarvik::testing {
namespace {

// save.dat where the window keeps it: the temporary data folder.
QString SaveDat() { return QString::fromStdString(DataFolder()) + QStringLiteral("/save.dat"); }

using ui::MainWindow;

// The name is copied when the event arrives, because a later announcement can change what the
// target answers. The pointer is not owned; it serves for comparison and for asking the role while
// the window is alive.
struct Event {
  QAccessible::Event type;
  QAccessibleInterface* target;
  QString name;
};
// The running test's list, or null while nothing is to be recorded. Record is a free function
// without a fixture, so it finds the list here.
std::vector<Event>* gEvents = nullptr;

void Record(QAccessibleEvent* e) {
  if (!gEvents) return;
  // May be null, which gives an empty name; Said passes over such events.
  QAccessibleInterface* target = e->accessibleInterface();
  gEvents->push_back({e->type(), target, target ? target->text(QAccessible::Name) : QString()});
}

class Assistance : public ::testing::Test {
 protected:
  void SetUp() override {
    // A game saved by an earlier test could otherwise be taken up by the new window.
    QFile::remove(SaveDat());
    // Messages are collected instead of shown, since a modal box would stop the test. The tests
    // that play a whole game take the first message as the sign that it is over.
    MainWindow::MessageHook = [this](const QString& text, const QString&) {
      messages.push_back(text.toStdString());
    };
    MainWindow::SleepHook = [](int) {};
    gEvents = &events;
    ui::TableWidget::AccessibleEventHook = Record;
  }
  void TearDown() override {
    // The window goes first, while the hooks and the event list still work, since closing it can
    // raise events. The message hook captures this fixture and so must be gone before the fixture
    // is.
    form.reset();
    ui::TableWidget::AccessibleEventHook = nullptr;
    gEvents = nullptr;
    MainWindow::MessageHook = nullptr;
    MainWindow::SleepHook = nullptr;
  }

  MainWindow& Start(int language, int style = Professional) {
    RecordingPresentation presentation;
    QtSettingsStore store;
    LcgRandom random;
    FixedClock clock;
    Game seed(presentation, store, random, clock);
    store.Write("Language", 0);
    seed.CreateSettingsKey();
    for (auto [name, value] : {std::pair{"Animation", 0},
                               {"AnimationSpeed", 10},
                               {"Language", language},
                               {"StyleGame", style},
                               {"CheckingSharper", 0},
                               {"Statistica", 1},
                               {"VidGame", 0},
                               {"FormGame", 1}})
      store.Write(name, value);
    form = std::make_unique<MainWindow>();
    return *form;
  }
  GameState& S() { return OpenGame::StateOf(form->Engine()); }

  // A plain table laid by hand, the rest of the deck in the stock; `mover` 1: the player attacks.
  void Lay(Side mover, const std::string& comp, const std::string& player,
           const std::string& attack = "", const std::string& defence = "") {
    Game& g = form->Engine();
    GameState& s = OpenGame::StateOf(g);
    // The window has already dealt a real game, and its cards have to go.
    for (auto& pile : s.Piles)
      for (TCard& c : pile) c = TCard{};
    // The named cards are kept out of the choice of trump card, and together with it out of the
    // stock, so no card occurs twice as long as the arguments repeat none.
    const std::string used = comp + " " + player + " " + attack + " " + defence;
    const std::string trump = SpareTrump(Hearts, used);
    const std::pair<int, std::string> piles[] = {
        {CompHand, comp},      {PlayerHand, player}, {AttackRow, attack},
        {DefenceRow, defence}, {TrumpCard, trump},   {Stock, SpareCards(36, used + " " + trump)}};
    for (const auto& [pile, list] : piles) {
      int i = 0;
      for (const TCard& c : Cards(list)) s.Piles[pile][i++] = c;
    }
    s.Trump = Hearts;
    s.Mover = mover;
    s.FirstBoutDone = 1;
    s.PileAttack = 0;
    s.KeysArmed = 1;
    // No card is chosen or under the pointer; an index from the old table would point into the new
    // hand.
    s.SelectedCard = s.HoverCard = -1;
    // Needs the piles and the trump in place, and must come before TablePos, which is read from
    // the fresh count: with 9C covered by JC it is 1, with 9C still open it is 0.
    OpenGame::Recount(g);
    s.TablePos = s.DefenceCount;
    const bool covered = !defence.empty();
    // Prompt and button have to fit the table. When the computer attacks, covers make no
    // difference and the button takes; when the player attacks, a cover on the table allows a
    // retreat.
    if (mover == Side::Computer)
      OpenGame::Prompt(g, tarvik::Prompt::Defend, Button::Take);
    else if (covered)
      OpenGame::Prompt(g, tarvik::Prompt::ThrowIn, Button::Retreat);
    else
      OpenGame::Prompt(g, tarvik::Prompt::YourMove, Button::Move);
    form->DrawTable();
    form->Table->Announce(QString());  // whatever the real deal said
    // Cleared last, because drawing and announcing can raise events of their own.
    events.clear();
  }
  // Gives -1 when the player does not hold the card, which the hint test uses to see that it was
  // played.
  int Slot(const char* card) const {
    const TCard c = Card(card);
    const GameState& s = form->State();
    for (int i = 0; i < s.PlayerCount; ++i)
      if (s.Piles[PlayerHand][i].Suit == c.Suit && s.Piles[PlayerHand][i].Rank == c.Rank) return i;
    return -1;
  }
  void Key(int key) {
    // Keys go to the widget that has the focus, as they would in use: after a Tab that is a button
    // and not the form.
    QWidget* target = form->focusWidget() ? form->focusWidget() : form.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key));
  }
  // What a screen reader speaks: each notification shown, in turn.
  std::vector<QString> Said() const {
    std::vector<QString> said;
    // The order of the list is the order of speaking. The role filter drops objects shown for
    // other reasons, and the name is the one noted at the time of the event.
    for (const Event& e : events)
      if (e.type == QAccessible::ObjectShow && e.target &&
          e.target->role() == QAccessible::Notification)
        said.push_back(e.name);
    return said;
  }

  // Declared before the two lists, so left to itself it would outlive them, although the hooks
  // write to them. TearDown resets it earlier.
  std::unique_ptr<MainWindow> form;
  std::vector<std::string> messages;
  std::vector<Event> events;
};

std::string RoleName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Pane:
      return "pane";
    case QAccessible::List:
      return "list";
    case QAccessible::ListItem:
      return "item";
    case QAccessible::StaticText:
      return "text";
    case QAccessible::StatusBar:
      return "status";
    case QAccessible::Notification:
      return "notification";
    case QAccessible::Button:
      return "button";
    default:
      // An unforeseen role appears as its number, so it shows in the text and fails the
      // comparison.
      return std::to_string(role);
  }
}

std::string Dump(QAccessibleInterface* a, int depth = 0) {
  std::string out = std::string(size_t(depth) * 2, ' ') + RoleName(a->role()) + ": " +
                    a->text(QAccessible::Name).toStdString();
  if (a->state().focused) out += " [focused]";
  out += "\n";
  for (int i = 0; i < a->childCount(); ++i)
    if (QAccessibleInterface* c = a->child(i)) {
      // A child without an object behind it is kept. One with an object is taken for a widget and
      // left out while it is hidden, so the dump holds the controls a user can see.
      if (c->object() && !static_cast<QWidget*>(c->object())->isVisible()) continue;
      out += Dump(c, depth + 1);
    }
  return out;
}

TEST_F(Assistance, TheTableReadsAsATreeOfNamedCardsCountsTrumpAndPrompt) {
  MainWindow& f = Start(1);
  Lay(Side::Computer, "8C 7S 8S 9S 10S JS", "7C 9D KC QH", "9C");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f.Table);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Card table"));
  ASSERT_GE(table->childCount(), ui::kTableParts);
  QAccessibleInterface* hand = table->child(ui::HandChild);
  EXPECT_EQ(hand->role(), QAccessible::List);
  ASSERT_EQ(hand->childCount(), 4);
  std::vector<QString> names;
  for (int i = 0; i < hand->childCount(); ++i) {
    EXPECT_EQ(hand->child(i)->role(), QAccessible::ListItem);
    EXPECT_EQ(hand->child(i)->parent(), hand);
    EXPECT_EQ(hand->indexOfChild(hand->child(i)), i);
    names.push_back(hand->child(i)->text(QAccessible::Name));
  }
  EXPECT_EQ(names[size_t(Slot("QH"))], QStringLiteral("queen of hearts"));
  EXPECT_EQ(names[size_t(Slot("7C"))], QStringLiteral("seven of clubs"));
  EXPECT_EQ(table->child(ui::TableCardsChild)->childCount(), 1);
  EXPECT_EQ(table->child(ui::TableCardsChild)->child(0)->text(QAccessible::Name),
            QStringLiteral("attack: nine of clubs"));
  EXPECT_EQ(table->child(ui::CompChild)->text(QAccessible::Name),
            QStringLiteral("Computer's cards: 6"));
  EXPECT_EQ(table->child(ui::StockChild)->text(QAccessible::Name),
            QStringLiteral("Cards in the stock: 25"));
  EXPECT_EQ(table->child(ui::TrumpChild)->text(QAccessible::Name),
            QStringLiteral("Trump: hearts; the trump card: six of hearts"));
  EXPECT_EQ(table->child(ui::StatusChild)->role(), QAccessible::StatusBar);
  // The prompt's words, though a wide table shows them letter-spaced.
  EXPECT_EQ(table->child(ui::StatusChild)->text(QAccessible::Name), QStringLiteral("Defend!"));

  // The whole tree, as a screen reader walks it: the table's parts, then its controls.
  EXPECT_EQ(Dump(table),
            "pane: Card table\n"
            "  list: Your cards: 4\n"
            "    item: queen of hearts\n"
            "    item: king of clubs\n"
            "    item: nine of diamonds\n"
            "    item: seven of clubs\n"
            "  list: On the table: 1\n"
            "    item: attack: nine of clubs\n"
            "  text: Computer's cards: 6\n"
            "  text: Cards in the stock: 25\n"
            "  text: Trump: hearts; the trump card: six of hearts\n"
            "  status: Defend!\n"
            "  notification: \n"
            "  text: Defend!\n"
            "  button: Take [focused]\n");

  // F9 goes on to Ukrainian, then Russian: the same cards read in each.
  for (const auto& [language, queen, attack] :
       {std::tuple{2, "дама чирв", "атака: дев'ятка треф"},
        {int(Russian), "дама червей", "атака: девятка треф"}}) {
    // Past the last language of the table F9 comes back to the first.
    for (int i = 0; i < kLanguageCount && S().Language != language; ++i)
      QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_F9);
    EXPECT_EQ(hand->child(Slot("QH"))->text(QAccessible::Name), QString::fromUtf8(queen));
    EXPECT_EQ(table->child(ui::TableCardsChild)->child(0)->text(QAccessible::Name),
              QString::fromUtf8(attack));
  }
}

TEST_F(Assistance, TheAccessibleFocusFollowsTheKeyboardsCard) {
  MainWindow& f = Start(1);
  Lay(Side::Player, "8C 7S 8S 9S 10S JS", "7C 9D KC QH");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f.Table);
  QAccessibleInterface* hand = table->child(ui::HandChild);
  // Nothing is chosen after Lay, so the first press picks slot 0.
  Key(Qt::Key_Left);
  ASSERT_EQ(S().SelectedCard, 0);
  // Compares interface pointers, so the hand has to return the same object for a slot each time it
  // is asked.
  auto focusedOn = [&](int slot) {
    for (const Event& e : events)
      if (e.type == QAccessible::Focus && e.target == hand->child(slot)) return true;
    return false;
  };
  // The event, the table's focusChild and the card's own state must agree, since a reader may rely
  // on any of the three.
  EXPECT_TRUE(focusedOn(0));
  EXPECT_EQ(table->focusChild(), hand->child(0));
  EXPECT_TRUE(hand->child(0)->state().focused);
  events.clear();
  Key(Qt::Key_Left);  // from the first card round to the last
  ASSERT_EQ(S().SelectedCard, 3);
  EXPECT_TRUE(focusedOn(3));
  EXPECT_FALSE(hand->child(0)->state().focused);
}

TEST_F(Assistance, EachMoveIsAnnouncedTheComputersCoverToo) {
  MainWindow& f = Start(1);
  Lay(Side::Player, "8C 7S 8S 9S 10S JS", "7C 9D KC QH");
  QTest::mouseClick(f.Table, Qt::LeftButton, Qt::NoModifier,
                    f.Table->HandCardRect(Slot("7C")).center());
  // 8C is the one card the computer can cover with: the rest of its hand is spades and the trump
  // is hearts. That fixes the wording expected below.
  ASSERT_EQ(S().DefenceCount, 1);
  // The lead, the cover, then the prompt they led to: each shown on its own, in that order.
  const std::vector<QString> said = Said();
  // Found by its ending, because other lines may be spoken before it.
  const auto lead = std::find_if(said.begin(), said.end(), [](const QString& line) {
    return line.endsWith(QStringLiteral("seven of clubs"));
  });
  ASSERT_NE(lead, said.end());
  // lead is indexed up to 2 below, so three lines must be there from it on.
  ASSERT_GE(said.end() - lead, 3);
  EXPECT_EQ(lead[1], QStringLiteral("The computer covers with eight of clubs"));
  EXPECT_EQ(lead[2], f.Table->StatusText());
  // The prompt is spoken last but is not kept as the last announcement.
  EXPECT_EQ(f.Table->LastAnnouncement(), lead[1]);
}

// The keys that read aloud what the player asks for, as he hears them, in both languages: the
// hand by suit with the trumps last, the table's cards each with its cover, the state.
TEST_F(Assistance, KeysReadTheHandTheTableAndTheStateOnRequest) {
  struct Case {
    int language;
    Qt::Key key;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {1,
       Qt::Key_C,
       {"Your cards, 6: clubs: six, seven, king; diamonds: nine; trumps, hearts: queen, ace."}},
      {1,
       Qt::Key_T,
       {"On the table: attack: nine of clubs, cover: jack of clubs; attack: nine of spades, no "
        "cover."}},
      {1,
       Qt::Key_S,
       {"Trump: hearts; the trump card: six of hearts.", "Cards in the stock: 22.",
        "Computer's cards: 5.", "Your cards: 6.", "The computer attacks.", "Defend!"}},
      {0,
       Qt::Key_C,
       {"Ваши карты, 6: трефы: шестёрка, семёрка, король; бубны: девятка; козыри, червы: дама, "
        "туз."}},
      {0,
       Qt::Key_T,
       {"На столе: атака: девятка треф, защита: валет треф; атака: девятка пик, защиты нет."}},
      {0,
       Qt::Key_S,
       {"Козырь: червы; козырная карта: шестёрка червей.", "Карт в колоде: 22.",
        "Карт у компьютера: 5.", "Ваши карты: 6.", "Атакует компьютер.", "Отбивайтесь!"}},
  };
  for (const Case& c : cases) {
    MainWindow& f = Start(c.language);
    Lay(Side::Computer, "8C 7S 8S 10S JS", "7C 9D KC QH AH 6C", "9C 9S", "JC");
    S().TablePos = 1;
    OpenGame::Prompt(form->Engine(), tarvik::Prompt::Defend, Button::Take);
    events.clear();
    Key(c.key);
    std::vector<std::string> said;
    for (const QString& line : Said()) said.push_back(line.toStdString());
    EXPECT_EQ(said, std::vector<std::string>(c.lines.begin(), c.lines.end()))
        << c.language << " " << c.key;
    EXPECT_EQ(S().PlayerCount, 6);  // nothing played
  }
  // An empty table, the Czech pile's top, the reverse kind's hand face down.
  MainWindow& f = Start(1);
  Lay(Side::Player, "8C 7S 8S 10S JS", "7C 9D");
  events.clear();
  Key(Qt::Key_T);
  EXPECT_EQ(Said(), std::vector<QString>{QStringLiteral("On the table: nothing.")});
  S().VidGame = Reverse;
  events.clear();
  Key(Qt::Key_C);
  EXPECT_EQ(Said(), std::vector<QString>{QStringLiteral("Your cards, 2, lie face down.")});
  f.KindItems[Code(Czech)][1]->trigger();
  Lay(Side::Player, "AS AH KH", "8S 7C 9D", "10S JS");
  S().Piles[TrumpCard][0] = TCard{};
  OpenGame::Recount(form->Engine());
  S().TablePos = 1;
  events.clear();
  Key(Qt::Key_T);
  EXPECT_EQ(Said(),
            std::vector<QString>{QStringLiteral("Cards on the pile: 2, on top jack of spades.")});
}

// Tab stops at each card on the table, the accessible focus on it, before it leaves the table;
// Shift+Tab comes back to the last one and goes back through them.
TEST_F(Assistance, TabStopsAtEachCardOnTheTable) {
  MainWindow& f = Start(1);
  Lay(Side::Computer, "8C 7S 8S 10S JS", "7C 9D KC QH", "9C 9S", "JC");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f.Table);
  f.Table->setFocus(Qt::TabFocusReason);
  auto focused = [&]() -> std::string {
    if (f.focusWidget() != f.Table) return f.focusWidget() == f.MoveButton ? "button" : "other";
    QAccessibleInterface* child = table->focusChild();
    if (!child || child == table || !child->state().focused) return "table";
    return child->text(QAccessible::Name).toStdString();
  };
  EXPECT_EQ(focused(), "table");
  const char* forward[] = {"attack: nine of clubs", "cover: jack of clubs",
                           "attack: nine of spades", "button"};
  for (const char* stop : forward) {
    events.clear();
    Key(Qt::Key_Tab);
    EXPECT_EQ(focused(), stop);
    if (std::string(stop) != "button") {
      ASSERT_FALSE(events.empty());
      EXPECT_EQ(events.back().type, QAccessible::Focus);
      EXPECT_EQ(events.back().name.toStdString(), stop);
    }
  }
  for (const char* stop : {"attack: nine of spades", "cover: jack of clubs"}) {
    Key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), stop);
  }
  // The arrows choose a card of the hand again: the focus is on it.
  Key(Qt::Key_Left);
  EXPECT_EQ(f.Table->TableFocus(), -1);
  EXPECT_TRUE(table->child(ui::HandChild)->child(0)->state().focused);
}

// The Czech kind: the computer's chain after the player's card is heard card by card, each line
// raised while its card lies on top (not the whole chain at the action's end); the deal's result
// is said once, by its box, and then the statistics it changed.
TEST_F(Assistance, CzechChainIsHeardCardByCardAndTheResultOnceThenTheStatistics) {
  MainWindow& f = Start(1);
  f.KindItems[Code(Czech)][1]->trigger();
  ASSERT_EQ(S().VidGame, Czech);
  // The player's eight of spades on the ten; the computer's ace of spades, ace of hearts and
  // king of hearts are then its only cards that fit, in that order, and its last.
  Lay(Side::Player, "AS AH KH", "8S 7C 9D", "10S");
  S().Piles[TrumpCard][0] = TCard{};  // the kind turns up no trump
  OpenGame::Recount(form->Engine());
  S().Trump = Spades;
  S().TablePos = 0;
  S().CompPoints = S().PlayerPoints = 0;
  OpenGame::Prompt(form->Engine(), tarvik::Prompt::YourMove, Button::TakeCard);
  std::vector<std::pair<QString, int>> topWhenSaid;  // each line with the pile's top card
  ui::TableWidget::AccessibleEventHook = [&](QAccessibleEvent* e) {
    QAccessibleInterface* target = e->accessibleInterface();
    if (e->type() == QAccessible::ObjectShow && target &&
        target->role() == QAccessible::Notification)
      topWhenSaid.emplace_back(target->text(QAccessible::Name),
                               CardCode(S().Piles[AttackRow][S().TablePos]));
  };
  QTest::mouseClick(f.Table, Qt::LeftButton, Qt::NoModifier,
                    f.Table->HandCardRect(Slot("8S")).center());
  ASSERT_EQ(messages.size(), 1u);  // the deal's result
  std::vector<QString> lines;
  for (const auto& [line, top] : topWhenSaid) lines.push_back(line);
  for (const char* card : {"AS", "AH", "KH"}) {
    char name[64];
    CardName(1, Card(card), name, sizeof name);
    const QString line = QStringLiteral("The computer plays ") + QString::fromUtf8(name);
    const auto at = std::find(lines.begin(), lines.end(), line);
    ASSERT_NE(at, lines.end()) << line.toStdString();
    EXPECT_EQ(topWhenSaid[size_t(at - lines.begin())].second, CardCode(Card(card)))
        << line.toStdString() << " said late";
  }
  EXPECT_EQ(std::count(lines.begin(), lines.end(), QStringLiteral("You lost.")), 0);
  const auto figures = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
    return line.startsWith(QStringLiteral("Wins: "));
  });
  ASSERT_NE(figures, lines.end());
  EXPECT_TRUE(figures->contains(QStringLiteral(", Losses: "))) << figures->toStdString();
  EXPECT_TRUE(figures->endsWith(u'.')) << figures->toStdString();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const QString& line) { return line.startsWith(QStringLiteral("Wins: ")); }),
            1);
}

// Undo and the other language: what happened, then the position in the language in force, then
// the prompt; the restored record's opening lines are not read out besides.
TEST_F(Assistance, UndoAndTheLanguageKeyTellWhatHappenedAndThePosition) {
  MainWindow& f = Start(1);
  Lay(Side::Player, "8C 7S 8S 9S 10S JS", "7C 9D KC QH");
  QTest::mouseClick(f.Table, Qt::LeftButton, Qt::NoModifier,
                    f.Table->HandCardRect(Slot("7C")).center());
  ASSERT_EQ(S().AttackCount, 1);
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* headline;
    const char* hand;
    const char* card;
    int presses = 1;  // the last one is heard
  };
  const Case cases[] = {
      {Qt::Key_Z, Qt::ControlModifier, "Move undone", "Your cards: ", "seven of clubs"},
      {Qt::Key_F9, Qt::NoModifier, "Мова: українська", "Ваші карти: ", "сімка треф"},
      // Past the last language of the table F9 comes back to the first.
      {Qt::Key_F9, Qt::NoModifier, "Язык: русский", "Ваши карты: ", "семёрка треф",
       kLanguageCount - 2},
  };
  for (const Case& c : cases) {
    for (int i = 1; i < c.presses; ++i)
      QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, c.key, c.mods);
    events.clear();
    QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, c.key, c.mods);
    const std::vector<QString> said = Said();
    ASSERT_GE(said.size(), 4u) << c.headline;
    EXPECT_EQ(said[0], QString::fromUtf8(c.headline));
    const auto hand = std::find_if(said.begin(), said.end(), [&](const QString& line) {
      return line.startsWith(QString::fromUtf8(c.hand));
    });
    ASSERT_NE(hand, said.end()) << c.headline;
    EXPECT_TRUE(hand->contains(QString::fromUtf8(c.card))) << hand->toStdString();
    EXPECT_EQ(said.back(), f.Table->StatusText());
    for (const QString& line : said)
      EXPECT_FALSE(line.contains(QStringLiteral("undone to a point")) ||
                   line.contains(QStringLiteral("отменён до")))
          << line.toStdString();
  }
}

// The Czech suit call by its key (the menu item's), the suit buttons named and on the Tab
// round, and the table worded for the kind: the suit in force and the pile.
TEST_F(Assistance, CzechSuitIsCalledByItsKeyAndTheButtonsAreNamedAndReachable) {
  MainWindow& f = Start(1);
  f.KindItems[Code(Czech)][0]->trigger();
  ASSERT_EQ(S().VidGame, Czech);
  QToolButton* const buttons[4] = {f.TrumpCrestButton, f.TrumpPickButton, f.TrumpBubButton,
                                   f.TrumpChervButton};
  const char* const names[4] = {"Call clubs", "Call spades", "Call diamonds", "Call hearts"};
  f.Table->setFocus();
  // The pile's top card is the table's one stop in this kind.
  if (S().TablePos >= 0 && S().Has(AttackRow, S().TablePos)) {
    Key(Qt::Key_Tab);
    ASSERT_EQ(f.focusWidget(), f.Table);
    EXPECT_EQ(f.Table->TableFocus(), S().TablePos);
  }
  Key(Qt::Key_Tab);
  EXPECT_EQ(f.focusWidget(), f.MoveButton);
  for (int suit = 0; suit < 4; ++suit) {
    EXPECT_EQ(buttons[suit]->accessibleName(), QString::fromUtf8(names[suit]));
    Key(Qt::Key_Tab);
    EXPECT_EQ(f.focusWidget(), buttons[suit]) << names[suit];
  }

  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f.Table);
  S().Trump = Spades;
  EXPECT_EQ(table->child(ui::TrumpChild)->text(QAccessible::Name),
            QStringLiteral("Suit in force: spades"));
  QAccessibleInterface* pile = table->child(ui::TableCardsChild);
  EXPECT_TRUE(pile->text(QAccessible::Name).startsWith(QStringLiteral("On the pile: ")));
  for (int i = 0; i < pile->childCount(); ++i)
    EXPECT_FALSE(pile->child(i)->text(QAccessible::Name).contains(u':'));

  S().SuitCallOpen = 1;
  S().Mover = Side::Player;
  Key(Qt::Key_End);  // any handler: the menus follow the state
  ASSERT_TRUE(f.MCallSuit[3]->isEnabled());
  events.clear();
  Key(Qt::Key_6);
  EXPECT_EQ(S().SuitCallOpen, 0);
  const std::vector<QString> said = Said();
  EXPECT_NE(std::find(said.begin(), said.end(), QStringLiteral("You call hearts")), said.end());
}

// One focused object: the hand's card while the arrows choose it, the move button after Tab;
// the clock is read when asked and raises nothing itself (it carries a name of its own).
TEST_F(Assistance, OneObjectHasTheFocusAndTheClockIsQuiet) {
  MainWindow& f = Start(1);
  Lay(Side::Player, "8C 7S 8S 9S 10S JS", "7C 9D KC QH");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f.Table);
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(f.MoveButton);
  Key(Qt::Key_Left);
  EXPECT_TRUE(table->child(ui::HandChild)->child(0)->state().focused);
  EXPECT_FALSE(button->state().focused);
  Key(Qt::Key_Tab);
  EXPECT_EQ(f.focusWidget(), f.MoveButton);
  // The card has to give up the focus as the button gains it, or a reader would meet two focused
  // objects at once.
  EXPECT_FALSE(table->child(ui::HandChild)->child(0)->state().focused);
  EXPECT_TRUE(button->state().focused);

  QLabel* clock = f.StatusPanels[2];
  EXPECT_FALSE(clock->accessibleName().isEmpty());
  // The panel's text may be padded with spaces; the spoken name is not.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(clock)->text(QAccessible::Name),
            clock->text().trimmed());
}

TEST(SpeechPieces, CutLongLinesAtWholeWordsAfterACommaWhereTheyCan) {
  struct Case {
    const char* text;
    int limit;
    QStringList want;
  };
  // "Your cards: ace of clubs," is 25 characters. The word six would still fit into 30, but the
  // cut falls after the comma, and the remaining 28 fit as well. The first two Russian words are
  // exactly 8 long, so the limit is inclusive and counts characters, not UTF-8 bytes. A word
  // longer than the limit stays whole, and an empty text gives no piece.
  const Case cases[] = {
      {"You lead six of hearts", 160, {"You lead six of hearts"}},
      {"Your cards: ace of clubs, six of hearts, ten of spades",
       30,
       {"Your cards: ace of clubs,", "six of hearts, ten of spades"}},
      {"один два три четыре", 8, {"один два", "три", "четыре"}},
      {"abcdefghij k", 4, {"abcdefghij", "k"}},
      {"", 10, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::SpeechPieces(QString::fromUtf8(c.text), c.limit), c.want) << c.text;
}

TEST_F(Assistance, HintKeyRaisesTheCardAndTellsWhyInThePromptLine) {
  MainWindow& f = Start(0);
  Lay(Side::Computer, "8C 7S 8S 9S 10S JS", "10C QC 6H 9D", "9C");
  const tarvik::Prompt prompt = S().PromptCode;
  // The same advice however slow the build: the playouts decide, not the clock.
  OpenGame::SetHintBudget(f.Engine(), {ExpertBudget(2).playouts, 1000000});
  Key(Qt::Key_H);
  const int hinted = S().SelectedCard;
  ASSERT_GE(hinted, 0) << f.PromptLabel->text().toStdString();
  const std::string card = Name(S().Piles[PlayerHand][hinted]);
  char shortName[16];
  CardShort(0, S().Piles[PlayerHand][hinted], shortName, sizeof shortName);
  EXPECT_TRUE(f.PromptLabel->text().startsWith(QStringLiteral("Подсказка: кройте ") +
                                               QString::fromUtf8(shortName)))
      << f.PromptLabel->text().toStdString();
  EXPECT_EQ(S().PromptCode, prompt);
  // The raised card shows above the hand: a pixel of its frame over the table.
  const int x = HandCardX(S().L, S().PlayerCount, hinted);
  const QImage& frame = f.FrameImage();
  const qreal dpr = frame.devicePixelRatio();
  auto edge = [&] {
    return frame.pixelColor(int((x + 30) * dpr), int((S().L.PlayerHandY - 15) * dpr));
  };
  EXPECT_EQ(edge(), QColor(255, 214, 0));
  f.Table->repaint();  // an expose keeps it raised
  EXPECT_EQ(edge(), QColor(255, 214, 0));
  // The screen reader hears the card by name, the estimate as shown.
  char words[64];
  CardName(0, S().Piles[PlayerHand][hinted], words, sizeof words, CardForm::With);
  const QString line = f.PromptLabel->text();
  const QString spoken = QStringLiteral("Подсказка: кройте ") + QString::fromUtf8(words) +
                         line.mid(line.indexOf(QStringLiteral(" — ")));
  const std::vector<QString> said = Said();
  EXPECT_NE(std::find(said.begin(), said.end(), spoken), said.end()) << spoken.toStdString();
  // The blink goes on after the key's handler; Up acts at once and ends it.
  ASSERT_TRUE(f.HintBlinkTimer && f.HintBlinkTimer->isActive());
  Key(Qt::Key_Up);
  EXPECT_EQ(Slot(card.c_str()), -1) << "Up plays the card the hint chose";
  EXPECT_FALSE(f.HintBlinkTimer->isActive());

  // Nothing to beat with: the move button blinks, has the keyboard, and Up presses it at once.
  Lay(Side::Computer, "8C 7S 8S 9S 10S JS", "7D 6D", "AS");
  f.MHint->trigger();
  EXPECT_TRUE(f.PromptLabel->text().startsWith(QStringLiteral("Подсказка: нажмите «Беру» — ")))
      << f.PromptLabel->text().toStdString();
  EXPECT_EQ(f.focusWidget(), f.MoveButton);
  EXPECT_TRUE(f.HintBlinkTimer->isActive());
  EXPECT_TRUE(f.MoveButton->isDown());
  Key(Qt::Key_Up);
  EXPECT_GE(Slot("AS"), 0) << "taken";
  EXPECT_FALSE(f.HintBlinkTimer->isActive());
  EXPECT_FALSE(f.MoveButton->isDown());

  // The check game: the item is grey and the key does nothing.
  S().CheckMode = 1;
  f.RefreshMenus();
  EXPECT_FALSE(f.MHint->isEnabled());
  const QString before = f.PromptLabel->text();
  f.MHintClick();
  EXPECT_EQ(f.PromptLabel->text(), before);
  S().CheckMode = 0;
}

// The raised card blinks on the event loop, a step a tick, and ends raised.
TEST_F(Assistance, TheHintedCardBlinksBetweenTicksAndStaysRaised) {
  MainWindow& f = Start(1);
  Lay(Side::Computer, "8C 7S 8S 9S 10S JS", "10C QC 6H 9D", "9C");
  OpenGame::SetHintBudget(f.Engine(), {ExpertBudget(2).playouts, 1000000});
  Key(Qt::Key_H);
  const int hinted = S().SelectedCard;
  ASSERT_GE(hinted, 0) << f.PromptLabel->text().toStdString();
  const int x = HandCardX(S().L, S().PlayerCount, hinted);
  auto raised = [&] {
    const QImage& frame = f.FrameImage();
    const qreal dpr = frame.devicePixelRatio();
    return frame.pixelColor(int((x + 30) * dpr), int((S().L.PlayerHandY - 15) * dpr)) ==
           QColor(255, 214, 0);
  };
  std::vector<bool> steps{raised()};
  QObject::connect(f.HintBlinkTimer, &QTimer::timeout, f.HintBlinkTimer,
                   [&] { steps.push_back(raised()); });
  for (int i = 0; i < 400 && f.HintBlinkTimer->isActive(); ++i) QTest::qWait(10);
  EXPECT_EQ(steps, (std::vector<bool>{true, false, true, false, true}));
  f.Table->repaint();
  EXPECT_TRUE(raised()) << "kept raised until the table is drawn anew";
}

TEST_F(Assistance, ReviewOfTheLastGameAgainstTheSharperShowsItsSwapsAndCopies) {
  MainWindow& f = Start(English, Sharper);
  // No game has ended yet.
  {
    ui::ReviewDialog empty(f.Engine().LastGameLog(), 1);
    EXPECT_EQ(empty.SummaryLabel->text(), QStringLiteral("No game has been finished yet."));
    EXPECT_FALSE(empty.CopyButton->isEnabled());
  }
  // A whole game by clicks and the move button.
  for (int step = 0; step < 600 && messages.empty(); ++step) {
    // Two clicks on cards, then the button, in turn. step % PlayerCount walks through the hand,
    // and the check for an empty hand avoids a division by zero. The bound on the loop ends a game
    // that makes no progress, which the assertion after it reports.
    if (S().PlayerCount > 0 && step % 3 != 2)
      QTest::mouseClick(f.Table, Qt::LeftButton, Qt::NoModifier,
                        f.Table->HandCardRect(step % S().PlayerCount).center());
    if (messages.empty() && step % 3 == 2) QTest::mouseClick(f.MoveButton, Qt::LeftButton);
  }
  ASSERT_FALSE(messages.empty());
  const GameLog& last = f.Engine().LastGameLog();
  ASSERT_TRUE(last.Ended());
  unsigned char in[8], out[8];
  // Whether the sharper swaps cards in this game is not fixed, so the expected number comes from
  // the log: one highlight for each swap, and a summary worded by whether there were any.
  const int swaps = SharperSwaps(last, in, out, 8);

  bool opened = false;
  // Queued before the key is pressed: the review is modal, so Key does not return until it closes,
  // and this code runs inside its event loop.
  QTimer::singleShot(0, &f, [&] {
    // Null if some other window is the modal one; opened then stays false, and the check after the
    // key fails.
    auto* d = qobject_cast<ui::ReviewDialog*>(QApplication::activeModalWidget());
    if (d) {
      opened = true;
      EXPECT_EQ(d->windowTitle(), QStringLiteral("Review of the last game"));
      EXPECT_TRUE(d->Lines->isReadOnly());
      EXPECT_TRUE(d->PlainText().contains(QStringLiteral("Bout 1: ")));
      EXPECT_EQ(d->Html().count(QStringLiteral("background-color")), swaps);
      EXPECT_TRUE(d->SummaryLabel->text().contains(swaps ? QStringLiteral("the sharper cheated")
                                                         : QStringLiteral("did not cheat")));
      QTest::mouseClick(d->CopyButton, Qt::LeftButton);
      EXPECT_EQ(QGuiApplication::clipboard()->text(), d->PlainText());
      d->grab().save(QStringLiteral("review.png"));
    }
    // Closes whatever modal window is up, even an unexpected one, since Key would otherwise not
    // return.
    if (QWidget* m = QApplication::activeModalWidget()) m->close();
  });
  Key(Qt::Key_R);
  EXPECT_TRUE(opened);
}

// Pictures and texts for the record of this work: a game against the sharper played by the hint,
// its review in both languages, the hint in three positions and the tree of one table.
TEST_F(Assistance, Screenshots) {
  const char* dir = std::getenv("TARVIK_ASSIST_SHOTS");
  if (!dir) GTEST_SKIP() << "set TARVIK_ASSIST_SHOTS to a folder to write the pictures";
  const QString folder = QString::fromUtf8(dir) + QLatin1Char('/');
  QDir().mkpath(folder);
  auto write = [&](const QString& name, const QString& text) {
    QFile file(folder + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
  };
  MainWindow& f = Start(English, Sharper);
  for (int step = 0; step < 400 && messages.empty(); ++step) {
    // Asked before the hint is shown, to learn whether it means a card or the button. Up then
    // plays the card that the hint has chosen.
    const HintAdvice a = OpenGame::Advice(f.Engine());
    f.MHintClick();
    if (a.move == HintMove::Card)
      Key(Qt::Key_Up);
    else
      QTest::mouseClick(f.MoveButton, Qt::LeftButton);
  }
  ASSERT_FALSE(messages.empty());
  for (int lang : {1, 0}) {
    ui::ReviewDialog review(f.Engine().LastGameLog(), lang, &f);
    review.show();
    // Lets pending layout and painting happen before the picture is taken.
    QApplication::processEvents();
    review.grab().save(folder + (lang ? "review_en.png" : "review_ru.png"));
    write(lang ? "review_en.txt" : "review_ru.txt", review.PlainText());
    // Scrolled down to the first swap of the sharper.
    if (review.Lines->find(lang ? QStringLiteral("swapped") : QStringLiteral("подменил"))) {
      // find has moved the view to the match. If there was no swap it returns false, and no second
      // picture is written.
      QApplication::processEvents();
      review.grab().save(folder + (lang ? "review_swap_en.png" : "review_swap_ru.png"));
    }
  }

  struct Position {
    const char* name;
    Side mover;
    const char *comp, *player, *attack, *defence;
  };
  const Position positions[] = {
      {"attack", Side::Player, "8C 7S 8S 9S 10S JS", "AH 10S 7D KC QD 9S", "", ""},
      {"defence", Side::Computer, "8C 7S 8S 9S 10S JS", "QS 10S 6H 9D", "8S", ""},
      {"throwin", Side::Player, "8C 7S 8S 10S JS", "9D JH 6S KD", "9C", "JC"},
  };
  QString hints;
  for (const Position& p : positions) {
    // Lay replaces the cards, the prompt and the button, so neither the finished game nor the
    // previous position shows in the picture.
    Lay(p.mover, p.comp, p.player, p.attack, p.defence);
    f.MHintClick();
    f.grab().save(folder + "hint_" + p.name + ".png");
    hints += QString::fromUtf8(p.name) + ": " + f.PromptLabel->text() + "\n";
    // Compared as a string, since two char pointers would compare addresses. The tree is written
    // for this position, which has a card in both rows.
    if (std::string(p.name) == "throwin")
      write("tree_en.txt",
            QString::fromStdString(Dump(QAccessible::queryAccessibleInterface(f.Table))));
  }
  write("hints_en.txt", hints);
}

TEST(ReviewDialog, ColoursTheRedSuitsAndHighlightsTheSwaps) {
  GameLog log;
  log.Start(3);
  log.Add(LogKind::Deal, Code(Plain), 1, Hearts);
  log.Add(LogKind::Setup, 4, 0, 1);
  log.Add(LogKind::Play, 1, CardCode(Card("8H")), AttackRow);
  // The card that comes in stands first, then the one that goes out: AH for 6C, which the summary
  // below words as the ace instead of the six. The next entry plays the new card.
  log.Add(LogKind::Swap, CardCode(Card("AH")), CardCode(Card("6C")));
  log.Add(LogKind::Play, 0, CardCode(Card("AH")), DefenceRow);
  log.Add(LogKind::End, 1);
  ui::ReviewDialog ru(log, 0);
  EXPECT_EQ(ru.windowTitle(), QStringLiteral("Разбор последней игры"));
  // Т is the Russian short name of the ace, a Cyrillic letter and not the Latin T.
  EXPECT_TRUE(ru.Html().contains(QStringLiteral("<span style=\"color:#c00000\">Т♥</span>")));
  EXPECT_TRUE(ru.Html().contains(QStringLiteral("background-color")));
  EXPECT_TRUE(ru.PlainText().contains(QStringLiteral("  ! Катала подменил 6♣ на Т♥ из отбоя")));
  EXPECT_TRUE(ru.PlainText().endsWith(
      QStringLiteral("Вы проиграли за 1 кон; катала жульничал 1 раз: Т♥ вместо 6♣.\n")));
}

TEST(ReviewDialog, EachButtonAnswersItsAltLetterInBothLanguages) {
  GameLog log;
  log.Start(4);
  log.Add(LogKind::Deal, Code(Plain), 1, Hearts);
  log.Add(LogKind::End, 2);
  struct Letters {
    int language;
    // The Russian pair is Cyrillic, and its К is not the Latin K, so the two languages need
    // different key codes.
    char16_t copy, close;
  };
  for (const Letters& l : {Letters{1, u'C', u'L'}, Letters{0, u'К', u'З'}}) {
    SCOPED_TRACE(l.language);
    ui::ReviewDialog d(log, l.language);
    d.show();
    d.activateWindow();
    // Shortcuts reach a window just while it is active, so sending the key earlier would lose it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto altKey = [&](char16_t letter) {
      const QString text(QChar{letter});
      // For a letter the key code is the Unicode value of its capital, which lets the Cyrillic
      // ones go the same way. The text is what the key types without Shift, hence the lower case.
      QTest::sendKeyEvent(QTest::Click, &d, Qt::Key(QChar(letter).toUpper().unicode()),
                          text.toLower(), Qt::AltModifier);
    };
    // Emptied so that a text left from before cannot pass for this copy.
    QGuiApplication::clipboard()->clear();
    altKey(l.copy);
    // A button pressed by its letter clicks a moment later.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QGuiApplication::clipboard()->text() == d.PlainText(); }, 2000));
    // Copying leaves the dialog open; the second letter closes it, and as accepted.
    EXPECT_TRUE(d.isVisible());
    altKey(l.close);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 2000));
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
}

}  // namespace
}  // namespace tarvik::testing
