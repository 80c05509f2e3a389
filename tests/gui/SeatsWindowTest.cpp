// The table of three to six through the real window, offscreen: whole games by the mouse and by
// the keys in every language and deck, the menus that bring the table and take it away, undo,
// save and restore, and what the screen reader hears.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/DialogParts.h"
#include "dialogs/OptionsDialog.h"
#include "dialogs/StatisticsDialog.h"
#include "store/DataFolder.h"
#include "table/SeatsLayout.h"
#include "window/MainWindow.h"
#include "window/QtSettingsStore.h"
#include "window/SeatsTable.h"
#include "table/Words.h"
#include "window/SeatsWords.h"

namespace tarvik::testing {
namespace {

using ui::MainWindow;
using ui::SeatsTable;
using ui::Tr;

// The settings and the saved game, removed before and after: a larger table chosen here must
// not reach the next test's window.
void RemovePlayersFiles() {
  QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                QStringLiteral("/Velmora2_5.conf"));
  QFile::remove(QString::fromStdString(DataFolder()) + QStringLiteral("/save.dat"));
}

class SeatsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    RemovePlayersFiles();
    MainWindow::MessageHook = [this](const QString& text, const QString&) { messages.push_back(text); };
    MainWindow::SleepHook = [](int) {};
  }
  void TearDown() override {
    form.reset();
    MainWindow::MessageHook = nullptr;
    MainWindow::SleepHook = nullptr;
    RemovePlayersFiles();
  }
  // A first start writes every setting; then the chosen ones, and the window that reads them.
  MainWindow& Start(const std::map<std::string, int32_t>& values) {
    {
      MainWindow first;
      for (const auto& [name, value] : values) first.Store().Write(name.c_str(), value);
      first.Store().Write("Animation", 0);
    }
    messages.clear();
    form = std::make_unique<MainWindow>();
    return *form;
  }
  SeatsTable& Seats() {
    EXPECT_NE(form->Seats(), nullptr);
    return *form->Seats();
  }
  void ClickCard(int n, Qt::MouseButton button = Qt::LeftButton) {
    const QRect r = form->Table->ToWidget(Seats().CardRect(n));
    QTest::mouseClick(form->Table, button, Qt::NoModifier, r.topLeft() + QPoint(3, r.height() / 2));
  }
  void Key(int key) {
    QWidget* target = form->focusWidget() ? form->focusWidget() : form.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key));
  }
  // One decision of the player: the first card that plays, else the move button.
  bool Decide(bool keys) {
    const auto& s = Seats().Session();
    const size_t before = s.Log().size();
    table::CardId cards[table::kMaxDeck];
    const int count = Seats().ShownCards(cards);
    for (int n = 0; n < count && s.Log().size() == before && s.PlayerToAct(); ++n) {
      if (keys) {
        Key(Qt::Key_Right);
        Key(Qt::Key_Up);
      } else {
        ClickCard(n);
      }
    }
    if (s.Log().size() == before && s.PlayerToAct()) {
      if (keys) Key(Qt::Key_Down);
      else if (form->MoveButton->isVisible()) form->MoveButton->click();
    }
    return s.Log().size() != before || !messages.empty();
  }

  std::unique_ptr<MainWindow> form;
  std::vector<QString> messages;
};

struct GameCase {
  int seats, deck, language;
  bool keys;
};

class SeatsWholeGame : public SeatsWindow, public ::testing::WithParamInterface<GameCase> {};

// To the result by the player's own moves; the result box says one of the three endings, the
// player's place is among the places of the table, and the next deal follows.
TEST_P(SeatsWholeGame, PlaysToItsResult) {
  const GameCase c = GetParam();
  Start({{"VidGame", 0}, {"Seats", c.seats}, {"DeckCards", c.deck}, {"Language", c.language}});
  ASSERT_NE(form->Seats(), nullptr);
  EXPECT_EQ(Seats().Session().Seats(), c.seats);
  EXPECT_EQ(table::CountOf(Seats().Session().Rules().deck), c.deck);
  for (int step = 0; step < 400 && messages.empty(); ++step)
    ASSERT_TRUE(Decide(c.keys)) << "stuck at: " << Seats().PromptText().toStdString();
  ASSERT_EQ(messages.size(), 1u);
  const QString win = QString::fromUtf8(Text(c.language, TextId::Result_Seats_Win)).section(u'%', 0, 0);
  const bool known = messages[0] == Tr(c.language, TextId::Result_Seats_Loss) ||
                     messages[0] == Tr(c.language, TextId::Result_Seats_Draw) || messages[0].startsWith(win);
  EXPECT_TRUE(known) << messages[0].toStdString();
  // Counted under its number of players in the statistics window.
  bool seen = false;
  QTimer::singleShot(0, form.get(), [&] {
    auto* d = qobject_cast<ui::StatisticsDialog*>(QApplication::activeModalWidget());
    if (d) {
      seen = true;
      EXPECT_EQ(d->Tables->item(c.seats - 3, 0)->text(), QStringLiteral("1"));
      d->close();
    }
  });
  form->MStatistics->trigger();
  EXPECT_TRUE(seen);
  // A fresh deal waits for the player (or plays on to him).
  EXPECT_FALSE(Seats().Session().Ended());
  EXPECT_TRUE(Seats().Session().Log().empty() || !Seats().Session().PlayerToAct() ||
              Seats().Session().Log().back().seat != 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, SeatsWholeGame,
                         ::testing::Values(GameCase{3, 24, 1, false}, GameCase{3, 36, 0, true},
                                           GameCase{4, 36, 1, true}, GameCase{4, 52, 2, false},
                                           GameCase{6, 52, 0, false}, GameCase{6, 36, 1, true}));

// The players' submenu brings the larger table and takes it away; the deck's 24 is greyed where
// it does not fit.
TEST_F(SeatsWindow, ThePlayersMenuBringsTheTableAndTakesItAway) {
  MainWindow& f = Start({{"VidGame", 0}, {"Language", 1}});
  EXPECT_EQ(f.Seats(), nullptr);
  // Six players, no deck chosen yet: 52 cards, for a stock beside six hands.
  f.SeatsItems[4]->trigger();
  ASSERT_NE(f.Seats(), nullptr);
  EXPECT_EQ(table::CountOf(Seats().Session().Rules().deck), 52);
  f.DeckItems[1]->trigger();
  EXPECT_EQ(table::CountOf(Seats().Session().Rules().deck), 36);
  f.SeatsItems[2]->trigger();  // 4 players
  ASSERT_NE(f.Seats(), nullptr);
  EXPECT_EQ(Seats().Session().Seats(), 4);
  EXPECT_TRUE(f.SeatsItems[2]->isChecked());
  EXPECT_FALSE(f.DeckItems[0]->isEnabled());  // 24 cards: two or three players only
  EXPECT_EQ(table::CountOf(Seats().Session().Rules().deck), 36);
  f.DeckItems[2]->trigger();
  EXPECT_EQ(table::CountOf(Seats().Session().Rules().deck), 52);
  f.SeatsItems[0]->trigger();  // 2 players: the two-seat game again
  EXPECT_EQ(f.Seats(), nullptr);
  EXPECT_TRUE(f.MoveButton->isVisible() || f.PromptLabel->isVisible());
  EXPECT_TRUE(messages.empty());
}

// The options dialog's table page: OK with nothing changed leaves the table's settings out of a
// store that never had them; chosen, they make the next deal's table.
TEST_F(SeatsWindow, TheOptionsChooseTheTable) {
  MainWindow& f = Start({{"VidGame", 0}, {"Language", 1}});
  auto withDialog = [&](const std::function<void(ui::OptionsDialog&)>& change) {
    QTimer::singleShot(0, &f, [&] {
      auto* d = qobject_cast<ui::OptionsDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      change(*d);
      d->OKButton->click();
    });
    f.MProperties->trigger();
  };
  withDialog([](ui::OptionsDialog&) {});
  int32_t value = 0;
  EXPECT_FALSE(f.Store().Read("Seats", &value));
  EXPECT_EQ(f.Seats(), nullptr);

  withDialog([](ui::OptionsDialog& d) {
    d.SeatsComboBox->setCurrentIndex(4);  // 6 players: 52 cards until a deck is chosen
    EXPECT_EQ(d.DeckComboBox->currentIndex(), 2);
    d.ThrowersRadioGroup->SetItemIndex(1);
    d.FirstBoutFiveCheckBox->setChecked(true);
  });
  ASSERT_NE(f.Seats(), nullptr);
  const table::RuleSet& rules = Seats().Session().Rules();
  EXPECT_EQ(rules.seats, 6);
  EXPECT_EQ(table::CountOf(rules.deck), 52);
  EXPECT_EQ(rules.throwers, table::Throwers::Neighbours);
  EXPECT_EQ(rules.firstBoutLimit, 5);
  // Three players take 24 cards; four do not: they play 36, the choice of 24 kept for three.
  withDialog([](ui::OptionsDialog& d) {
    d.SeatsComboBox->setCurrentIndex(1);
    d.DeckComboBox->setCurrentIndex(0);
    emit d.DeckComboBox->activated(0);  // chosen by the player
  });
  EXPECT_EQ(table::CountOf(Seats().Session().Rules().deck), 24);
  withDialog([](ui::OptionsDialog& d) {
    d.SeatsComboBox->setCurrentIndex(2);
    EXPECT_EQ(d.DeckComboBox->currentIndex(), 1);
  });
  EXPECT_EQ(Seats().Session().Seats(), 4);
  EXPECT_EQ(table::CountOf(Seats().Session().Rules().deck), 36);
}

// The player's move and the computer's answers go back with Ctrl+Z; Ctrl+S and Ctrl+V bring the
// saved table back after a new deal.
TEST_F(SeatsWindow, UndoSaveAndRestore) {
  MainWindow& f = Start({{"VidGame", 0}, {"Seats", 4}, {"Language", 1}});
  const auto& s = Seats().Session();
  ASSERT_TRUE(s.PlayerToAct());
  const table::Table atDecision = s.Table();
  ASSERT_TRUE(Decide(false));
  ASSERT_TRUE(s.CanUndo());
  f.MUndo->trigger();
  EXPECT_EQ(s.Table().hand[0], atDecision.hand[0]);
  EXPECT_EQ(s.Table().attackCount, atDecision.attackCount);

  ASSERT_TRUE(Decide(false));
  const table::Table saved = Seats().Session().Table();
  f.MSaveGame->trigger();
  EXPECT_TRUE(QFile::exists(QString::fromStdString(DataFolder()) + QStringLiteral("/save.dat")));
  f.MNewGame->trigger();
  f.MLoadGame->trigger();
  ASSERT_NE(f.Seats(), nullptr);
  // Restored, the computer plays on to the player: his hand is the saved one.
  EXPECT_EQ(Seats().Session().Table().hand[0], saved.hand[0]);
  EXPECT_TRUE(messages.empty()) << messages[0].toStdString();
}

// Every computer move is heard by its seat's name; C, T and S read the hand, the table and the
// counts of every seat.
TEST_F(SeatsWindow, TheReaderHearsTheSeats) {
  MainWindow& f = Start({{"VidGame", 0}, {"Seats", 4}, {"Language", 1}});
  QStringList heard;
  for (int step = 0; step < 6; ++step) {
    Decide(false);
    heard << f.Table->LastAnnouncement();
  }
  const QStringList names = {QStringLiteral("West"), QStringLiteral("North"), QStringLiteral("East")};
  bool named = false;
  for (const QString& line : heard)
    for (const QString& name : names) named = named || line.startsWith(name);
  EXPECT_TRUE(named) << heard.join(u'|').toStdString();
  const QStringList state = Seats().Summary(ui::TableWidget::SummaryOf::State);
  ASSERT_GE(state.size(), 6);
  EXPECT_TRUE(state[0].startsWith(QStringLiteral("Trump: ")));
  EXPECT_TRUE(state[3].startsWith(QStringLiteral("West: ")));
  EXPECT_TRUE(Seats().Summary(ui::TableWidget::SummaryOf::Hand)[0].startsWith(QStringLiteral("Your cards: ")));
  EXPECT_TRUE(Seats().Summary(ui::TableWidget::SummaryOf::Table)[0].startsWith(QStringLiteral("On the table: ")));
}

// The window at 800 x 600 and at 2560 x 1600 (the cards grown): every seat's cards and words,
// the stock, the bout and the hand inside the table, none over another.
TEST_F(SeatsWindow, LaidOutInsideTheWindow) {
  struct Size {
    int w, h, scale;
  };
  for (const Size size : {Size{800, 600, 0}, Size{2560, 1600, 1}})
    for (const int seats : {3, 6}) {
      SCOPED_TRACE(::testing::Message() << size.w << "x" << size.h << ", " << seats << " seats");
      MainWindow& f = Start({{"VidGame", 0}, {"Seats", seats}, {"DeckCards", 52}, {"SizeWindowGame", 1},
                             {"Width", size.w}, {"Height", size.h}, {"CardScale", size.scale}});
      f.resize(size.w - 8, size.h - 46);
      QCoreApplication::processEvents();
      const ui::SeatsLayout& l = Seats().Layout();
      const QRect widget = f.Table->rect();
      std::vector<QRect> parts = {l.stock, l.bout, l.player};
      for (int seat = 1; seat < seats; ++seat) {
        parts.push_back(l.hand[seat]);
        parts.push_back(l.label[seat]);
      }
      for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(widget.contains(f.Table->ToWidget(parts[i]))) << "part " << i;
        for (size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(parts[i].intersects(parts[j])) << i << " " << j;
      }
      if (size.scale) EXPECT_GT(f.Table->Scale(), 2.0);
    }
}

}  // namespace
}  // namespace tarvik::testing
