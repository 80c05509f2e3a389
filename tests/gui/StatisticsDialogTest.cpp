// The statistics window: its figures from the counters and a known history,
// the list of finished games and the review opened from it; and the last
// game's review after a restart.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QFontMetrics>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <random>

#include "CoachGames.h"
#include "Doubles.h"
#include "Fixture.h"
#include "dialogs/ReviewDialog.h"
#include "dialogs/StatisticsDialog.h"
#include "model/StatusText.h"
#include "rules/GameHistory.h"
#include "store/DataFolder.h"
#include "window/MainWindow.h"
#include "window/QtSettingsStore.h"

namespace tarvik::testing {
namespace {

using ui::FiguresTable;
using ui::StatisticsDialog;
using ui::StatisticsInput;

// Builds a finished game whose record fields and log agree on kind, variant and result, always
// against the Sharper with 9 bouts and 2 swaps. Tests that need another opponent or length change
// those fields afterwards, which leaves the log as it was built here.
HistoryRecord Played(int64_t time, Kind kind, Result result, int match = 0) {
  HistoryRecord r;
  r.time = time;
  r.kind = uint8_t(Code(kind));
  r.variant = uint8_t(Code(kind == Czech ? Variant::CzechVersion1 : Variant::ThrowUp));
  r.opponent = Sharper;
  r.result = uint8_t(Code(result));
  r.match = uint8_t(match);
  if (kind == Czech) {
    // Only a Czech deal carries points. With match 2 the score is 104 : 35, the lost match the
    // tests look for; any other value gives 12 : 40.
    r.playerPoints = match == 2 ? 104 : 12;
    r.compPoints = match == 2 ? 35 : 40;
  }
  r.bouts = 9;
  r.swaps = 2;
  // A short game of its own: the deal, the opponent, one card each way, the end.
  const uint8_t log[] = {uint8_t(LogKind::Deal), uint8_t(Code(kind)), r.variant, 3,
                         uint8_t(LogKind::Setup), Sharper, 0, 1,
                         uint8_t(LogKind::Play), 1, 0, 2,
                         uint8_t(LogKind::Play), 0, 35, 3,
                         uint8_t(LogKind::End), r.result, 0, 0};
  // The log is a run of four-byte entries, each led by its LogKind, so a new entry has to keep
  // that width.
  r.log.assign(std::begin(log), std::end(log));
  return r;
}

// The counters and the history are set apart on purpose: the counters hold 9 plain and 3 Czech
// games, the history only five games. A figure taken from the wrong source therefore shows a wrong
// number. In playing order the history reads win, win, loss, loss, win, and its three plain games
// are all wins.
StatisticsInput Known(int language) {
  StatisticsInput in;
  in.language = language;
  in.counters[Code(Plain)][0] = 5;
  in.counters[Code(Plain)][1] = 3;
  in.counters[Code(Plain)][2] = 1;
  in.counters[Code(Czech)][0] = 2;
  in.counters[Code(Czech)][1] = 1;
  in.history.status = HistoryStatus::Ok;
  in.history.records = {Played(1700000000, Plain, Result::Win), Played(1700000100, Plain, Result::Win),
                        Played(1700000200, Czech, Result::Loss, 2), Played(1700000300, Piled, Result::Loss),
                        Played(1700000400, Plain, Result::Win)};
  // The score of the match still in play. It differs from the 104 : 35 of the finished match in
  // the history, so the dialog's text shows which of the two it took.
  in.playerPoints = 12;
  in.compPoints = 40;
  return in;
}

// The cell must exist, as the item is used without a null check. Row kKindCount, one past the last
// kind, is the row for all kinds together.
QString Cell(const StatisticsDialog& d, int row, int column) {
  return d.Figures->item(row, column)->text();
}

// Checks each figure against the source it has to come from: totals and percentages from the
// counters, streaks, last match and game list from the history. Both languages run on the same
// data, so only the words may differ.
TEST(StatisticsDialog, ShowsTheCountersTheStreaksAndTheGamesNewestFirst) {
  struct Expected {
    const char* title;
    const char* plainStreak;
    const char* allStreak;
    const char* czech;
    const char* newestResult;
  };
  // Indexed by the language number, Russian at 0 and English at 1, so the order of the two rows
  // matters.
  const Expected expected[2] = {
      {"Статистика", "побед: 3", "побед: 1", "выиграно 2, проиграно 1", "Победа"},
      {"Statistics", "won 3", "won 1", "2 won, 1 lost", "Won"}};
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    const Expected& e = expected[language];
    StatisticsDialog d(Known(language));
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8(e.title));
    // The plain row: the status bar's counters, the history's streaks.
    EXPECT_EQ(Cell(d, 0, 0), "9");
    EXPECT_EQ(Cell(d, 0, 1), "5");
    // 5 won of 9 is 55.5..., and the percentage is cut down, not rounded to 56.
    EXPECT_EQ(Cell(d, 0, 4), "55%");
    EXPECT_EQ(Cell(d, 0, 5), QString::fromUtf8(e.plainStreak));
    EXPECT_EQ(Cell(d, 0, 6), "3");
    // All kinds: the sums, and the streaks of all games in the order played.
    EXPECT_EQ(Cell(d, kKindCount, 0), "12");
    // Over all kinds the newest win follows the piled loss, so the current streak is 1, though the
    // plain games alone have 3 in a row.
    EXPECT_EQ(Cell(d, kKindCount, 5), QString::fromUtf8(e.allStreak));
    // The longest runs over all kinds are the two plain wins at the start and the Czech and piled
    // losses after them, 2 each.
    EXPECT_EQ(Cell(d, kKindCount, 6), "2");
    EXPECT_EQ(Cell(d, kKindCount, 7), "2");
    // The Czech matches: won and lost from the counters, the last one's points, the one in play.
    EXPECT_TRUE(d.CzechLabel->text().contains(QString::fromUtf8(e.czech))) << d.CzechLabel->text().toStdString();
    EXPECT_TRUE(d.CzechLabel->text().contains("104")) << "the last match's points";
    EXPECT_TRUE(d.CzechLabel->text().contains("40")) << "the match in play";
    // The games, newest first.
    ASSERT_EQ(d.Games->topLevelItemCount(), 5);
    EXPECT_EQ(d.Games->topLevelItem(0)->text(3), QString::fromUtf8(e.newestResult));
    // Row 2 is the third newest: the plain win at ...400 and the piled loss at ...300 stand above
    // the Czech loss at ...200.
    EXPECT_EQ(d.Games->topLevelItem(2)->text(6), "104 : 35");
    EXPECT_EQ(d.Games->topLevelItem(0)->text(5), "2") << "the sharper's swaps";
    // The dialog is never shown here, so isVisible would be false for any label. isVisibleTo tells
    // whether the label would appear once its dialog does.
    EXPECT_FALSE(d.NoteLabel->isVisibleTo(&d));
  }
}

// A long streak stays on one line and whole in either language.
TEST(StatisticsDialog, StreaksFitTheirCellsOnOneLine) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    StatisticsInput in = Known(language);
    // The times lie after all of Known's games, so the 14 losses are the current streak both of
    // the reverse kind and of all kinds together, with a number of two digits in the cell.
    for (int i = 0; i < 14; ++i)
      in.history.records.push_back(Played(1700001000 + i, Reverse, Result::Loss));
    StatisticsDialog d(in);
    d.show();
    // Column widths are read only after the pending layout and show events have run.
    QCoreApplication::processEvents();
    EXPECT_FALSE(d.Figures->wordWrap());
    const int width = d.Figures->columnWidth(5);
    for (int row = 0; row <= kKindCount; ++row) {
      const QTableWidgetItem* cell = d.Figures->item(row, 5);
      const int text = QFontMetrics(cell->font()).horizontalAdvance(cell->text());
      // The text is measured in the cell's own font, and 6 pixels on top leave room for the cell's
      // margins.
      EXPECT_GE(width, text + 6) << cell->text().toStdString();
    }
    EXPECT_EQ(Cell(d, Code(Reverse), 5),
              language == 0 ? QStringLiteral("поражений: 14") : QStringLiteral("lost 14"));
  }
}

// Each case gives no records, only a status and a count of damaged parts. A file that reads as Ok
// still gets a note when parts were skipped, and with no game to open the review button stays
// disabled.
TEST(StatisticsDialog, SaysWhatIsWrongWithTheFile) {
  struct Case {
    HistoryStatus status;
    int damaged;
    const char* says;
  };
  for (const Case& c : {Case{HistoryStatus::NotRegular, 0, "not a regular file"},
                        Case{HistoryStatus::TooLarge, 0, "too large"},
                        Case{HistoryStatus::Ok, 2, "Damaged parts of the history file skipped: 2"},
                        Case{HistoryStatus::Missing, 0, "No game has been finished yet."}}) {
    StatisticsInput in;
    in.language = English;
    in.history.status = c.status;
    in.history.damaged = c.damaged;
    in.historyPath = "/somewhere/history.dat";
    StatisticsDialog d(in);
    EXPECT_TRUE(d.NoteLabel->isVisibleTo(&d));
    EXPECT_TRUE(d.NoteLabel->text().contains(c.says)) << d.NoteLabel->text().toStdString();
    EXPECT_FALSE(d.ReviewButton->isEnabled());
  }
}

// A history that reads well but takes no new game: the window names the
// reason its message promised, in the player's language.
TEST(StatisticsDialog, NamesWhyAGameOfThisRunWasNotKept) {
  struct Case {
    const char* name;
    bool (*refuse)(const QString& file);  // false: cannot be shown for this user
    const char* says[2];
  };
  // Static, so that the lambdas below can use it without a capture: only a lambda that captures
  // nothing converts to the plain function pointer in Case.
  static rlimit before;
  const Case cases[] = {
      {"ReadOnlyFile",
       [](const QString& file) {
         // Opening for append is tried at once, because a user whom permissions do not bind could
         // still write; the case is then passed over instead of failing.
         QFile::setPermissions(file, QFile::ReadOwner);
         return !QFile(file).open(QIODevice::Append);  // root writes anyway
       },
       {"нет прав на запись", "there is no permission to write"}},
      {"SizeLimit",
       [](const QString& file) {
         // The system lets the file grow no further, as a full disk would.
         ::signal(SIGXFSZ, SIG_IGN);
         ::getrlimit(RLIMIT_FSIZE, &before);
         // Only the soft limit is lowered. The hard one stays as it was, so a process without
         // privileges can raise the limit back afterwards.
         rlimit limit = before;
         // With the limit at the file's present size the next byte appended is refused. As SIGXFSZ
         // is ignored, the write returns an error instead of ending the test process.
         limit.rlim_cur = rlim_t(QFileInfo(file).size());
         return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
       },
       {"предельного размера", "the largest size"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    TestGame t;
    t.game.SetHistoryFolder(folder.path().toUtf8().constData());
    t.game.StatisticsCleared();  // the file is there and reads well
    const QString file = QString::fromUtf8(t.game.HistoryPath());
    ASSERT_TRUE(QFileInfo(file).isFile());
    ::getrlimit(RLIMIT_FSIZE, &before);
    // Order matters: make the file refuse, let the game try to write its mark, then put limit and
    // permissions back before any check can leave the test. A limit left behind would hit every
    // later write of the process.
    const bool refused = c.refuse(file);
    if (refused) t.game.StatisticsCleared();
    ::setrlimit(RLIMIT_FSIZE, &before);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    if (!refused) continue;
    // Exactly one message also proves that the first clearing, done while the file still took
    // writes, raised none.
    ASSERT_EQ(t.pres.messages.size(), 1u);  // the message that promises the reason
    for (int language : {Russian, English}) {
      StatisticsInput in;
      in.language = language;
      // The file takes writes again by now, so the reason in the note has to be remembered from
      // the failed attempt; trying the file anew would find nothing wrong.
      in.history = t.game.ReadHistory();
      in.historyPath = file;
      ASSERT_EQ(in.history.status, HistoryStatus::Ok);
      StatisticsDialog d(in);
      const QString note = d.NoteLabel->text();
      EXPECT_TRUE(d.NoteLabel->isVisibleTo(&d));
      EXPECT_TRUE(note.contains(file)) << note.toStdString();
      EXPECT_TRUE(note.contains(QString::fromUtf8(c.says[language]))) << note.toStdString();
    }
  }
}

// A history of several opponents, levels and kinds: the record against each
// and the best games.
HistoryRecord Against(int opponent, Kind kind, Result result, int bouts, int match = 0) {
  // The time grows by a minute for each bout, so 11 bouts give 1700000660. Times here follow the
  // length of a game and not its place in the list.
  HistoryRecord r = Played(1700000000 + bouts * 60, kind, result, match);
  r.opponent = uint8_t(opponent);
  r.bouts = uint16_t(bouts);
  return r;
}

// Builds a history in which every figure has a tempting wrong answer: a win of one bout before the
// clearing mark, a check game won in two bouts, a Czech win with no bouts recorded and a Czech
// deal that does not end its match.
StatisticsInput Opponents(int language) {
  StatisticsInput in;
  in.language = language;
  in.history.status = HistoryStatus::Ok;
  // StyleNameIndex joins an opponent and a level into one number, which serves both as the
  // record's opponent and as the row of the Opponents table.
  const int expertHigh = StyleNameIndex(Expert, 2), proLow = StyleNameIndex(Professional, 0);
  HistoryRecord czechWin = Against(StyleNameIndex(Expert, 0), Czech, Result::Win, 0, 1);
  // In a Czech match the lower score wins: 31 against 102 is a win by 71.
  czechWin.playerPoints = 31;
  czechWin.compPoints = 102;
  HistoryRecord checkWin = Against(Sharper, Plain, Result::Win, 2);
  checkWin.check = 1;  // a check game won: no game of two bouts was won at the table
  in.history.records = {Against(proLow, Plain, Result::Win, 1),  // before the reset: forgotten
                        Played(1700000001, Plain, Result::Win),
                        Against(expertHigh, Plain, Result::Win, 11),
                        Against(expertHigh, Plain, Result::Loss, 25),
                        Against(expertHigh, Piled, Result::Win, 6),
                        Against(Child, Road, Result::Draw, 31),
                        Against(proLow, Japanese, Result::Loss, 14),
                        czechWin,
                        Against(StyleNameIndex(Expert, 0), Czech, Result::Loss, 0),  // the match goes on
                        checkWin};
  // The second record turns into the mark of a clearing and is no longer a game, so the win before
  // it drops out and the win it was made from is not counted for the Sharper either.
  in.history.records[1].entry = HistoryEntry::Cleared;
  return in;
}

// Asks the accessibility interface for the cell, the way a screen reader does, instead of reading
// the item. An empty string means that the table, or the cell, offers no such interface.
QString Said(QTableWidget* table, int row, int column) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(table);
  QAccessibleInterface* cell = a && a->tableInterface() ? a->tableInterface()->cellAt(row, column) : nullptr;
  return cell ? cell->text(QAccessible::Name) : QString();
}

// The spoken name of a cell is its row header, its column header and its text, so a figure makes
// sense when heard alone. Two cells are compared whole and the rest by their parts.
TEST(StatisticsDialog, AScreenReaderHearsTheRowAndTheColumnOfEveryFigure) {
  const struct {
    int language;
    const char* won;
    const char* never;
  } cases[] = {{Russian, "Простой, Выигрыши: 5", "Дорожный, Выигрыши, %: —"},
               {English, "Plain, Won: 5", "Road, Win %: —"}};
  for (const auto& c : cases) {
    StatisticsDialog d(Known(c.language));
    d.show();
    EXPECT_EQ(Said(d.Figures, Code(Plain), 1), QString::fromUtf8(c.won));
    EXPECT_EQ(Said(d.Figures, Code(Road), 4), QString::fromUtf8(c.never)) << "never played: no 0%";
    for (int row = 0; row <= kKindCount; ++row)
      for (int col = 0; col < d.Figures->columnCount(); ++col) {
        // The start, the middle and the end are checked apart, which leaves the punctuation
        // between them to the exact strings above.
        const QString said = Said(d.Figures, row, col);
        EXPECT_TRUE(said.startsWith(d.Figures->verticalHeaderItem(row)->text()) &&
                    said.contains(d.Figures->horizontalHeaderItem(col)->text()) &&
                    said.endsWith(d.Figures->item(row, col)->text()))
            << said.toStdString();
      }
    EXPECT_EQ(Said(d.Opponents, StyleNameIndex(Expert, 2), 0).isEmpty(), false);
    // From the list of games Shift+Tab reaches the figures.
    d.activateWindow();
    d.Games->setFocus();
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, so a plain Tab with the Shift
    // modifier would not stand for the real key press.
    QTest::keyClick(d.Games, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(d.focusWidget(), d.Figures);
  }
}

// Games, won, lost, drawn and win % against each opponent at each level, over
// all kinds or one; a Czech deal counts when it ends the match.
TEST(StatisticsDialog, TheRecordAgainstEachOpponentAtEachLevel) {
  // Switches one dialog through the kinds and reads the rows again each time, so the figures must
  // be counted anew at every change of the combo box.
  StatisticsDialog d(Opponents(English));
  d.show();
  // The first five cells of a row as one string: games, won, lost, drawn and win %. A dash in the
  // last stands for no games, as against 0% for games without a win.
  auto row = [&](int opponent) {
    QStringList cells;
    for (int col = 0; col < 5; ++col) cells << d.Opponents->item(opponent, col)->text();
    return cells.join(' ').toStdString();
  };
  const int expertHigh = StyleNameIndex(Expert, 2), expertLow = StyleNameIndex(Expert, 0);
  const int proLow = StyleNameIndex(Professional, 0);
  EXPECT_EQ(d.Opponents->verticalHeaderItem(expertHigh)->text(), "expert, high level");
  const struct {
    int choice;  // 0 every kind, then the kinds
    int opponent;
    const char* figures;
  } cases[] = {{0, expertHigh, "3 2 1 0 66%"},  // as the status bar shows 2 of 3 {0, expertLow, "1 1 0 0 100%"},
               {0, Child, "1 0 0 1 0%"},      {0, proLow, "1 0 1 0 0%"},
               {0, Sharper, "1 1 0 0 100%"},  {0, StyleNameIndex(Professional, 1), "0 0 0 0 —"},
               {1 + Code(Plain), expertHigh, "2 1 1 0 50%"},
               {1 + Code(Piled), expertHigh, "1 1 0 0 100%"},
               {1 + Code(Plain), proLow, "0 0 0 0 —"},
               {1 + Code(Czech), expertLow, "1 1 0 0 100%"}};
  for (const auto& c : cases) {
    // Entry 0 is every kind, so a kind's own entry is its code plus 1. The expert of high level
    // has 3 games over all kinds, and with Plain chosen the piled win drops out and leaves 2
    // games, 1 won, 50%.
    d.OpponentKind->setCurrentIndex(c.choice);
    EXPECT_EQ(row(c.opponent), c.figures) << d.OpponentKind->currentText().toStdString() << " / "
                                          << d.Opponents->verticalHeaderItem(c.opponent)->text().toStdString();
  }
}

// The fewest bouts must come out as 6: the win of 1 bout lies before the clearing, the win of 2
// was a check game, and the Czech win has 0 bouts recorded. The longest game is a draw, so a game
// need not be won to count there.
TEST(StatisticsDialog, TheBestGamesSinceTheStatisticsWereCleared) {
  const struct {
    int language;
    const char* lines[3];
  } cases[] = {
      {English,
       {"Fewest bouts to a win: 6 (Piled tarvik - throw-in, ", "Longest game, bouts: 31 (Road tarvik - throw-in, ",
        "Biggest Czech match win: you 31, the computer 102 (by 71) (Czech tarvik - version 1, "}},
      {Russian,
       {"Меньше всего конов до победы: 6 (", "Самая долгая игра, конов: 31 (",
        "Самая крупная победа в партии чешского тарвика: вы 31, компьютер 102 (разница 71) ("}}};
  for (const auto& c : cases) {
    StatisticsDialog d(Opponents(c.language));
    // One line for each record, in a fixed order. Only the beginnings are compared here, up to the
    // point where the text in brackets goes on.
    const QStringList lines = d.RecordsLabel->text().split('\n');
    ASSERT_EQ(lines.size(), 3);
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(lines[i].startsWith(QString::fromUtf8(c.lines[i]))) << lines[i].toStdString();
    EXPECT_TRUE(lines[0].contains(c.language == English ? "against the expert, high level"
                                                        : "соперник — эксперт высокого уровня"))
        << lines[0].toStdString();
  }
  // With no history at all the three lines stay, and each says that there is no game yet.
  StatisticsInput none;
  none.language = English;
  StatisticsDialog empty(none);
  EXPECT_EQ(empty.RecordsLabel->text().split('\n').filter("no game yet").size(), 3);
}

// Whatever the font, no word of a header is cut and every figure is whole:
// the headers wrap and the table scrolls instead.
TEST(StatisticsDialog, ALargerFontWrapsTheHeadersAndCutsNoWord) {
  // The application's font is shared by all tests in the process. Only EXPECT checks stand in the
  // loop, so a failed one still reaches the line that puts the font back.
  const QFont before = QApplication::font();
  for (qreal grow : {1.0, 1.6, 2.2})
    for (int language : {Russian, English}) {
      QFont big = before;
      big.setPointSizeF(before.pointSizeF() * grow);
      QApplication::setFont(big);
      // Built after the font is set, so the dialog works out its widths and heights with the
      // larger letters from the start.
      StatisticsDialog d(Known(language));
      d.resize(700, 600);
      d.show();
      QApplication::processEvents();
      for (FiguresTable* table : {d.Figures, d.Opponents}) {
        const QFontMetrics heads(table->horizontalHeader()->font());
        for (int col = 0; col < table->columnCount(); ++col) {
          const QString title = table->horizontalHeaderItem(col)->text();
          // The column needs room for its longest word, not for the whole title; the title may
          // break between words but not inside one.
          for (const QString& word : title.split(' '))
            EXPECT_GE(table->columnWidth(col), heads.horizontalAdvance(word))
                << word.toStdString() << " at " << grow;
          // Measures how tall the title gets when wrapped in the column, less 4 pixels for
          // margins. The height of 65536 is only a bound that no title reaches.
          const QRect wrapped = heads.boundingRect(QRect(0, 0, table->columnWidth(col) - 4, 1 << 16),
                                                   Qt::AlignCenter | Qt::TextWordWrap, title);
          EXPECT_GE(table->horizontalHeader()->height(), wrapped.height()) << title.toStdString();
        }
      }
      // The tables grow with the font, and this keeps them from squeezing the list below four
      // lines of text.
      EXPECT_GE(d.Games->height(), 4 * d.Games->fontMetrics().height()) << "the games keep their room";
    }
  QApplication::setFont(before);
}

// Enter on a game of the list opens its review; a cleared mark opens nothing.
TEST(StatisticsDialog, EnterOnAGameOpensItsReview) {
  StatisticsInput in = Known(English);
  HistoryRecord mark;
  mark.entry = HistoryEntry::Cleared;
  mark.time = 1700000500;
  // Its time is later than that of every game in Known, so the mark takes row 0 and moves each
  // game down by one.
  in.history.records.push_back(mark);
  StatisticsDialog d(in);
  d.show();
  ASSERT_EQ(d.Games->topLevelItemCount(), 6);
  d.Games->setCurrentItem(d.Games->topLevelItem(0));
  int opened = 0;
  QTimer::singleShot(0, &d, [&] { ++opened; });  // nothing modal: the mark has no review
  QTest::keyClick(d.Games, Qt::Key_Return);
  QApplication::processEvents();

  // From the newest: the mark, the plain win, the piled loss, then the Czech loss in row 3.
  d.Games->setCurrentItem(d.Games->topLevelItem(3));  // the Czech match lost
  QString summary;
  // The review runs modally inside the key press, which returns only once it closes. The code that
  // reads and closes it must therefore be queued before the key is sent.
  QTimer::singleShot(0, &d, [&] {
    if (auto* r = qobject_cast<ui::ReviewDialog*>(QApplication::activeModalWidget())) {
      summary = r->SummaryLabel->accessibleName();
      r->close();
    }
  });
  QTest::keyClick(d.Games, Qt::Key_Return);
  EXPECT_TRUE(summary.startsWith("You lost")) << summary.toStdString();
}

// The window's menu and key, and the review of the last game after a restart.
class StatisticsWindow : public ::testing::Test {
 protected:
  // Each test starts without a history or a saved game. Language and animation are written before
  // a window exists, as the tests compare English text and the window reads its settings when it
  // is made.
  void SetUp() override {
    QFile::remove(QString::fromStdString(HistoryFile(DataFolder()).Path()));
    QFile::remove(QStringLiteral("save.dat"));
    ui::MainWindow::MessageHook = [](const QString&, const QString&) {};
    ui::MainWindow::SleepHook = [](int) {};
    QtSettingsStore store;
    store.Write("Language", 1);
    store.Write("Animation", 0);
  }
  // The hooks are static members of MainWindow and outlive the test, so they are cleared here. The
  // history goes too, or its games would be counted by the next test.
  void TearDown() override {
    ui::MainWindow::MessageHook = nullptr;
    ui::MainWindow::SleepHook = nullptr;
    QFile::remove(QString::fromStdString(HistoryFile(DataFolder()).Path()));
  }
  // Runs `check` on the dialog the menu item opens, then closes it.
  template <class Dialog, class Check>
  bool Opens(QWidget& window, QAction* item, Check check) {
    // Stays false when nothing opened or when the open window is of another type, so the caller's
    // EXPECT_TRUE covers both.
    bool seen = false;
    QTimer::singleShot(0, &window, [&] {
      if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
        seen = true;
        check(*d);
      }
      // Whatever modal window is open gets closed, even one of the wrong type or one whose check
      // gave up early; otherwise the trigger below would never return.
      if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    // Blocks while the dialog is open; the queued function above runs inside the dialog's own
    // event loop.
    item->trigger();
    return seen;
  }
};

TEST_F(StatisticsWindow, TheLastGameOfTheHistoryIsReviewedAfterARestart) {
  // Written before the window is made, as if an earlier run had left it.
  ASSERT_EQ(HistoryFile(DataFolder()).Append(Played(1700000000, Piled, Result::Loss)), HistoryStatus::Ok);
  ui::MainWindow f;
  // With no log in the engine, the review that opens next can only come from the history file.
  ASSERT_TRUE(f.Engine().LastGameLog().Empty()) << "nothing finished in this run";
  EXPECT_TRUE(Opens<ui::ReviewDialog>(f, f.MReview, [](ui::ReviewDialog& d) {
    EXPECT_TRUE(d.SummaryLabel->accessibleName().startsWith("You lost"))
        << d.SummaryLabel->accessibleName().toStdString();
  }));
  EXPECT_TRUE(Opens<StatisticsDialog>(f, f.MStatistics, [](StatisticsDialog& d) {
    EXPECT_EQ(d.Games->topLevelItemCount(), 1);
  }));
  EXPECT_EQ(f.MStatistics->text(), QStringLiteral("Stat&istics..."));
  EXPECT_EQ(f.MStatistics->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
}

// A past game without the coach's analysis gets it when its review opens; the window keeps it
// with the history, and after a restart the review shows it at once.
TEST_F(StatisticsWindow, APastGameIsAnalysedOnOpeningAndKeptWithTheHistory) {
  HistoryRecord game = Played(1700000000, Plain, Result::Loss);
  // Puts a prepared log in place of the short one from Played, so the coach has a known mistake to
  // find in bout 1.
  StoreLog(TakenInsteadOfCovered(), &game);
  ASSERT_EQ(HistoryFile(DataFolder()).Append(game), HistoryStatus::Ok);
  const QString turning = QStringLiteral("Bout 1: taking the cards left you about 0 in 10");
  {
    ui::MainWindow f;
    EXPECT_TRUE(Opens<ui::ReviewDialog>(f, f.MReview, [&](ui::ReviewDialog& d) {
      // The analysis arrives while the dialog is open. qWaitFor keeps events running so that the
      // label can change, and gives up after ten seconds.
      EXPECT_TRUE(QTest::qWaitFor([&] { return d.CoachLabel->text().contains(turning); }, 10000))
          << d.CoachLabel->text().toStdString();
    }));
  }
  // Read from the file after the first window is gone, so the analysis must have reached the disk
  // and not just the window's memory.
  const HistoryRead read = HistoryFile(DataFolder()).Read();
  ASSERT_EQ(read.records.size(), 1u);
  EXPECT_TRUE(read.records[0].coached) << "kept after the dialog closed";
  // A second window stands for the restart. Its check does not wait, so an analysis that was
  // started over would come too late.
  ui::MainWindow again;
  EXPECT_TRUE(Opens<ui::ReviewDialog>(again, again.MReview, [&](ui::ReviewDialog& d) {
    EXPECT_TRUE(d.CoachLabel->text().contains(turning)) << "read from the history at once";
  }));
}

// A game that ends is analysed in the background and its analysis goes into the history.
TEST_F(StatisticsWindow, AGameThatEndsIsAnalysedAndKeptWithTheHistory) {
  // Plays a whole game on the window's engine with no strategy: it tries each card from the left
  // and, when none is taken, presses the move button. The limit of 3000 actions turns a game that
  // gets stuck into a failure instead of an endless loop.
  ui::MainWindow f;
  tarvik::Game& game = f.Engine();
  const int ended = game.State().GamesEnded;
  for (int action = 0; action < 3000 && game.State().GamesEnded == ended; ++action) {
    const GameState& s = game.State();
    // Packs the three counts into one number to see whether a click changed anything. 6 cards with
    // 1 attack and no cover give 24640; after covering, 5 cards, 1 and 1 give 20545.
    const int before = s.PlayerCount * 4096 + s.AttackCount * 64 + s.DefenceCount;
    bool played = false;
    for (int i = 0; i < s.PlayerCount && !played; ++i) {
      const HandPlace& h = s.L.HandLayout[s.PlayerCount];
      // Overlapping cards show only a strip as wide as the step, except the last, which shows
      // whole. The click goes to the middle of the visible part, or it would hit the card lying
      // above.
      const int visible = (h.Step < kCardW && i != s.PlayerCount - 1) ? h.Step : kCardW;
      game.ClickCard(LeftButton, h.FirstX + i * h.Step + visible / 2, s.L.PlayerHandY + kCardH / 2);
      // s refers to the live state, so this compares the counts after the click. The check of
      // GamesEnded is needed because a finished game may be followed by a deal with the same
      // counts.
      played = before != s.PlayerCount * 4096 + s.AttackCount * 64 + s.DefenceCount ||
               s.GamesEnded != ended;
    }
    if (!played) game.MoveButtonClick();
  }
  ASSERT_NE(game.State().GamesEnded, ended);
  f.MoveButton->click();  // any action of the player: the window sees the game has ended
  // Reads the file again at each call, as the analysis is finished in the background at a moment
  // the test cannot know.
  auto coached = [] {
    const HistoryRead read = HistoryFile(DataFolder()).Read();
    return !read.records.empty() && read.records.back().coached;
  };
  EXPECT_TRUE(QTest::qWaitFor(coached, 10000));
  game.ResetStatistics();  // the next test counts from its own games
}

// Clearing from the window asks first; "Cancel" keeps everything, "Clear" sets
// every counter to 0, marks the history and shows the window anew. The window
// opens at the size it was left at.
TEST_F(StatisticsWindow, ClearsTheStatisticsAfterAskingAndKeepsItsSize) {
  ASSERT_EQ(HistoryFile(DataFolder()).Append(Played(1700000000, Plain, Result::Win)), HistoryStatus::Ok);
  {
    QtSettingsStore store;
    // The stored counters give 7 plain wins and 2 piled losses, 9 games in all, while the history
    // holds a single game. Both must be there before the window reads its settings.
    store.Write("StatMy", 7);
    store.Write("StatComp_p", 2);
  }
  ui::MainWindow f;
  // Cancel comes first and on the same window, so its pass shows that nothing was touched before
  // the second pass clears for good.
  for (bool clear : {false, true}) {
    SCOPED_TRACE(clear);
    EXPECT_TRUE(Opens<StatisticsDialog>(f, f.MStatistics, [&](StatisticsDialog& d) {
      ASSERT_TRUE(d.ResetButton->isVisible());
      QString asked;
      // A second timer inside the first: the button's click blocks in the question box, so the
      // answer has to be queued before the click. If no box appears, the question stays empty and
      // the check below fails.
      QTimer::singleShot(0, &d, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        asked = box->text();
        for (QAbstractButton* b : box->buttons())
          if (b->text() == (clear ? "Clear" : "Cancel")) b->click();
      });
      d.ResetButton->click();
      EXPECT_TRUE(asked.startsWith("Clear the statistics of every kind?")) << asked.toStdString();
      // The same dialog is read on after the answer, so it must have filled its tables anew
      // without being reopened.
      EXPECT_EQ(d.Figures->item(Code(Plain), 1)->text(), clear ? "0" : "7");
      EXPECT_EQ(d.Figures->item(kKindCount, 0)->text(), clear ? "0" : "9");
      EXPECT_EQ(d.Games->topLevelItemCount(), clear ? 2 : 1) << "the game stays, below a mark";
      // The two passes leave different sizes, so the later check for 760 x 560 fails if only the
      // first size was kept.
      d.resize(clear ? 760 : 700, clear ? 560 : 500);
    }));
    // The engine's own counters are checked as well as the cells: the dialog could show zeros
    // while the game went on counting from 7.
    EXPECT_EQ(f.Engine().State().Stat[Code(Plain)][0], clear ? 0 : 7);
    EXPECT_EQ(f.Engine().State().Stat[Code(Piled)][1], clear ? 0 : 2);
    EXPECT_EQ(f.StatusPanels[1]->text().contains("Wins: 0"), clear) << f.StatusPanels[1]->text().toStdString();
  }
  const HistoryRead read = f.Engine().ReadHistory();
  // One game and one mark: the pass that ended with Cancel must have written nothing.
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records.back().entry, HistoryEntry::Cleared);
  EXPECT_TRUE(Opens<StatisticsDialog>(f, f.MStatistics, [](StatisticsDialog& d) {
    EXPECT_EQ(d.size(), QSize(760, 560));
  }));
  QtSettingsStore store;
  int32_t width = 0;
  EXPECT_TRUE(store.Read("StatisticsWidth", &width));
  EXPECT_EQ(width, 760);
}

// Pictures for the record of this work: the window after a mixed history in
// both languages, and a review opened from its list.
TEST(StatisticsDialog, Screenshots) {
  // Runs only when the variable names a folder, so an ordinary run of the tests reports it as
  // skipped.
  const char* dir = std::getenv("TARVIK_STATISTICS_SHOTS");
  if (!dir) GTEST_SKIP() << "set TARVIK_STATISTICS_SHOTS to a folder to write the pictures";
  const QString folder = QString::fromUtf8(dir) + QLatin1Char('/');
  // Whole games of every kind played by random moves, kept in a history of their own.
  TestGame t;
  t.game.CreateSettingsKey();
  t.game.StoreSetting("Animation", 0);
  t.game.StoreSetting("CheckingSharper", 1);
  t.game.LoadSettings();
  t.game.UndoPoints = false;
  t.clock.seconds = 1765800000;
  t.game.SetHistoryFolder((folder + "history").toUtf8().constData());
  // A history left by an earlier run would mix its games into the new pictures.
  QFile::remove(folder + "history/history.dat");
  QDir().mkpath(folder + "history");
  // A fixed seed and a clock that the test moves by hand make the choice of moves and the times of
  // the games repeatable.
  std::mt19937 rng(7);
  const Kind kinds[] = {Plain, Piled, Reverse, Japanese, Czech, Road};
  for (int game = 0; game < 60; ++game) {
    const Kind kind = kinds[game % 6];
    // Every fifth game is against the sharper, 12 of the 60. As 5 and 6 share no factor, these
    // fall on each of the six kinds twice.
    const int style = game % 5 == 0 ? Sharper : game % 3;
    t.game.StoreSetting("StyleGame", style);
    t.game.LoadSettings();
    // Czech and Road get a fixed variant. For the other kinds game % 3 depends on the kind alone,
    // as 6 is a multiple of 3: Plain and Japanese get 0, Piled 1 and Reverse 2 in every round.
    t.game.KindMenuClick(kind, kind == Czech   ? Variant::CzechVersion1
                               : kind == Road ? Variant::ThrowUp
                                              : static_cast<Variant>(game % 3));
    t.game.NewDeal();
    const int ended = t.s.GamesEnded;
    for (int step = 0; step < 4000 && t.s.GamesEnded == ended; ++step) {
      t.clock.seconds += 3;
      // One draw from 0 to 9 decides the step. With advice at hand 0 to 7 follow it, 8 presses the
      // move button and 9 calls a suit; without advice 0 to 5 click a random card, if there is
      // one, and 6 to 8 press the button.
      const int r = int(rng() % 10);
      if (t.s.CheckMode && t.s.PlayerCount > 0) {
        const auto [x, y] = std::pair{t.s.L.HandLayout[t.s.PlayerCount].FirstX + 5,
                                      t.s.L.PlayerHandY + 20};
        t.game.ClickCard(LeftButton, x, y);
      } else if (const HintAdvice advice = t.game.Advise(); r < 8 && advice.move != HintMove::None) {
        // Mostly the professional's move: a history with wins in it.
        if (advice.move == HintMove::MoveButton) {
          t.game.MoveButtonClick();
        } else {
          const HandPlace& h = t.s.L.HandLayout[t.s.PlayerCount];
          t.game.ClickCard(LeftButton, h.FirstX + advice.slot * h.Step + 5, t.s.L.PlayerHandY + 20);
        }
      } else if (r < 6 && t.s.PlayerCount > 0) {
        const HandPlace& h = t.s.L.HandLayout[t.s.PlayerCount];
        const int slot = int(rng() % unsigned(t.s.PlayerCount));
        t.game.ClickCard(LeftButton, h.FirstX + slot * h.Step + 5, t.s.L.PlayerHandY + 20);
      } else if (r < 9) {
        t.game.MoveButtonClick();
      } else {
        t.game.CallSuit(int(rng() % 4));
      }
    }
    // Ten minutes between games keep their times apart, and with them the order of the list.
    t.clock.seconds += 600;
  }
  for (int language = 0; language < kLanguageCount; ++language) {
    StatisticsInput in;
    // Copies the raw bytes, so the dialog's counters and the game's must keep the same element
    // type and the same dimensions.
    std::memcpy(in.counters, t.s.Stat, sizeof in.counters);
    in.history = t.game.ReadHistory();
    in.historyPath = QString::fromUtf8(t.game.HistoryPath());
    in.playerPoints = t.s.PlayerPoints;
    in.compPoints = t.s.CompPoints;
    in.language = language;
    StatisticsDialog d(in);
    d.show();
    QApplication::processEvents();
    const char* lang = LanguageCode(language);
    d.grab().save(folder + QStringLiteral("statistics-%1.png").arg(lang));
    for (int page : {1, 2}) {
      // Pages count from 0 and the first is in the picture above, so index 1 is saved as page2 and
      // index 2 as page3.
      d.Pages->setCurrentIndex(page);
      QApplication::processEvents();
      d.grab().save(folder + QStringLiteral("statistics-%1-page%2.png").arg(lang).arg(page + 1));
    }
    // A larger font: the headers wrap and the table scrolls, no word is cut.
    const QFont before = QApplication::font();
    QFont big = before;
    big.setPointSizeF(big.pointSizeF() * 1.6);
    QApplication::setFont(big);
    {
      // Lives in a block of its own, so it is gone before the font is put back.
      StatisticsDialog large(in);
      large.show();
      QApplication::processEvents();
      large.grab().save(folder + QStringLiteral("statistics-%1-large-font.png").arg(lang));
    }
    QApplication::setFont(before);
    // A game against the sharper, opened from the list.
    for (int row = 0; row < d.Games->topLevelItemCount(); ++row) {
      const HistoryRecord* r = d.RecordAt(row);
      // Passes over rows without a record and games of other opponents, and prefers a game with
      // swaps to show. The last row is taken even without swaps, so that a game against the
      // sharper found there still gives a picture.
      if (!r || r->opponent != Sharper || (r->swaps == 0 && row + 1 < d.Games->topLevelItemCount()))
        continue;
      d.Games->setCurrentItem(d.Games->topLevelItem(row));
      // Queued before the key press, which blocks in the review until this function has saved the
      // picture and closed it.
      QTimer::singleShot(0, &d, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
          m->grab().save(folder + QStringLiteral("review-from-history-%1.png").arg(LanguageCode(language)));
          m->close();
        }
      });
      QTest::keyClick(d.Games, Qt::Key_Return);
      break;
    }
  }
}

}  // namespace
}  // namespace tarvik::testing
