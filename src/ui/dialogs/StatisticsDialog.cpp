/*
 * Shows the player's results as tables, records, a chart and a list of past games that can be
 * opened for review. The constructor builds the widgets once and calls Show, which fills them from
 * a StatisticsInput and can be run again, as it is after a reset. Games won, lost and drawn per
 * kind come from the counters, while streaks, opponents and best games are computed from the
 * history, so the two need not add up alike. Show keeps the computed figures for ShowOpponents,
 * and the records in the order of the list's rows for RecordAt and OpenReview.
 */
#include "dialogs/StatisticsDialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "dialogs/CoachService.h"
#include "dialogs/ReviewDialog.h"
#include "model/Catalogue.h"
#include "model/StatusText.h"
#include "model/Texts.h"
#include "rules/GameHistory.h"
#include "table/Words.h"

namespace tarvik::ui {

namespace {

using Say = StatisticsSay;

QString Text(int language, Say say) { return QString::fromUtf8(StatisticsWindowText(language, say)); }
// The n-th of a run of texts that follow each other in StatisticsSay.
QString Text(int language, Say first, int n) {
  return Text(language, static_cast<Say>(static_cast<int>(first) + n));
}

// Shared by the bars of the chart and the result column of the games list, so a colour means the
// same in both.
constexpr QRgb kWinColour = 0x2e7d32, kLossColour = 0xc62828, kDrawColour = 0x616161;

// The menu title carries an '&' that marks its shortcut letter; outside a menu it would show as a
// plain character.
QString KindName(int kind, int language) {
  return QString::fromUtf8(KindMenuTitle(language, kind)).remove(QLatin1Char('&')).trimmed();
}

// A streak of length 0 has no result worth naming, hence the dash. The result's code is the offset
// from StreakWon, so the streak texts must stand in the order of those codes.
QString StreakText(const Streak& s, int language) {
  return s.length == 0 ? QStringLiteral("—")
                       : Text(language, Say::StreakWon, Code(s.result)).arg(s.length);
}

// Takes seconds since the epoch and shows them in the computer's local time.
QString When(int64_t seconds) {
  return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

// A check of 1 or 2 replaces the result text altogether. Otherwise 0 is won, 1 is lost and
// anything from 2 up is drawn, the cap keeping the offset within the three texts. The end of a
// match is added behind: result 1 with match 2 reads as a loss followed by the lost match.
QString ResultText(const HistoryRecord& r, int language) {
  if (r.check == 1) return Text(language, Say::CheckGuessed);
  if (r.check == 2) return Text(language, Say::CheckMissed);
  QString text = Text(language, Say::ResultWon, std::min<int>(r.result, 2));
  if (r.match == 1) text += Text(language, Say::MatchEndWon);
  if (r.match == 2) text += Text(language, Say::MatchEndLost);
  return text;
}

// A cell of figures; a screen reader hears its row and its column with it.
QTableWidgetItem* Cell(const QString& text, const QString& said, bool bold = false) {
  auto* item = new QTableWidgetItem(text);
  item->setData(Qt::AccessibleTextRole, said);
  item->setTextAlignment(Qt::AlignCenter);
  if (bold) {
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
  }
  return item;
}

// The list's keys: Enter opens the current game's review.
class GamesList : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;
  // Set by the window after construction; while it is empty, Enter goes to the tree as usual.
  std::function<void()> open;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    // The key stops here. Passed on to the dialog, Enter would press the default button, which
    // closes the window.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && open) {
      open();
      return;
    }
    QTreeWidget::keyPressEvent(e);
  }
};

}  // namespace

// --- The chart

ResultsChart::ResultsChart(int language, QWidget* parent) : QWidget(parent) {
  for (int k = 0; k < kKindCount; ++k) names_[k] = KindName(k, language);
  empty_ = Text(language, Say::ChartEmpty);
  setAccessibleName(Text(language, Say::ChartTitle).arg(kRecentResults));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Takes over the recent results of each kind and asks for a repaint. Call it whenever the figures
// change, since the chart keeps its own copy.
void ResultsChart::Show(const HistoryFigures& figures) {
  QStringList told;
  for (int k = 0; k < kKindCount; ++k) {
    rows_[k] = figures.kinds[k].recent;
    int w = 0, l = 0, d = 0;
    // The conditional picks the counter itself, so one += serves all three: Win, Loss, Win is told
    // as 2/1/0.
    for (Result r : rows_[k]) (r == Result::Win ? w : r == Result::Loss ? l : d) += 1;
    told << QStringLiteral("%1: %2/%3/%4").arg(names_[k]).arg(w).arg(l).arg(d);
  }
  // The bars in words, for a screen reader: won/lost/drawn of each kind.
  setAccessibleDescription(told.join(QStringLiteral("; ")));
  update();
}

// Allows 120 pixels for the names and 9 for each result, or 5 at the least, and 22 for each kind
// plus a margin of 2 above and below. The vertical policy is Fixed, so the chart gets just this
// height.
QSize ResultsChart::sizeHint() const { return {120 + kRecentResults * 9, kKindCount * 22 + 4}; }
QSize ResultsChart::minimumSizeHint() const { return {120 + kRecentResults * 5, sizeHint().height()}; }

void ResultsChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics fm(font());
  int label = 0;
  // The widest name sets where the bars begin, so that they start at the same place in every row.
  for (const QString& n : names_) label = std::max(label, fm.horizontalAdvance(n));
  label += 10;
  const int rowH = (height() - 4) / kKindCount;
  // The width is divided by the full number of results, not by how many a kind has, so slots line
  // up between the rows and a short row leaves its right end blank. A slot of 9 gives a bar of 7
  // and a gap of 2; a slot of 3 still gives a bar of 2.
  const qreal step = qreal(width() - label - 4) / kRecentResults;
  const qreal bar = std::max<qreal>(2.0, step - 2);
  for (int k = 0; k < kKindCount; ++k) {
    const int top = 2 + k * rowH;
    const int mid = top + rowH / 2;
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(0, top, label - 6, rowH), Qt::AlignRight | Qt::AlignVCenter, names_[k]);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.drawLine(label, mid, width() - 4, mid);
    if (rows_[k].empty()) {
      p.setPen(palette().color(QPalette::PlaceholderText));
      p.drawText(QRect(label + 6, top, width() - label, rowH / 2), Qt::AlignLeft | Qt::AlignBottom,
                 empty_);
      continue;
    }
    p.setPen(Qt::NoPen);
    // Wins rise from the middle line and losses hang below it, so the two differ by more than
    // colour. A row 22 high has its middle at 11 and a reach of 9, which leaves 2 pixels free at
    // either edge.
    const int reach = rowH / 2 - 2;
    for (size_t i = 0; i < rows_[k].size(); ++i) {
      const qreal x = label + 1 + i * step;
      switch (rows_[k][i]) {
        case Result::Win:
          p.setBrush(QColor(kWinColour));
          p.drawRect(QRectF(x, mid - reach, bar, reach));
          break;
        case Result::Loss:
          p.setBrush(QColor(kLossColour));
          p.drawRect(QRectF(x, mid, bar, reach));
          break;
        // A draw is a dot on the line, centred in its bar. Its radius is at most 3: a bar of 7
        // counts as 5, and 5 / 2 + 0.5 is 3.
        case Result::Draw:
          p.setBrush(QColor(kDrawColour));
          p.drawEllipse(QPointF(x + bar / 2, mid), std::min<qreal>(bar, 5) / 2 + 0.5,
                        std::min<qreal>(bar, 5) / 2 + 0.5);
          break;
      }
    }
  }
}

// --- A table of figures

FiguresTable::FiguresTable(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent) {
  // Figures are read only and cannot be selected, but the table still takes the focus by Tab, so
  // the current cell can be moved with the keys and read out.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::TabFocus);
  // A streak ("lost 12") stays on one line: its column takes its width.
  setWordWrap(false);
  // Fixed keeps the player from dragging the columns; FitColumns sets their widths from code,
  // which this mode still allows.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// The height at which no row needs scrolling: header, rows, the frame on both sides and 2 pixels
// to spare. It serves as the size hint and tells FitColumns whether a scroll bar will take some of
// the width.
int FiguresTable::WholeHeight() const {
  return horizontalHeader()->height() + verticalHeader()->length() + 2 * frameWidth() + 2;
}

QSize FiguresTable::sizeHint() const { return {QTableWidget::sizeHint().width(), WholeHeight()}; }

// The spare width is shared among the columns, so it has to be shared anew whenever the table's
// size changes.
void FiguresTable::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  FitColumns();
}

// The widths are measured from the text, so a new font makes them out of date. The base class goes
// first, so that the measuring sees the change applied.
void FiguresTable::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitColumns();
}

// Works in two passes: the first finds the width each column needs for its cells and the longest
// word of its header, the second hands out the room left over and sets the header's height.
// Nothing calls it when a cell's text changes, so whoever fills the table must call it afterwards.
void FiguresTable::FitColumns() {
  QHeaderView* head = horizontalHeader();
  const QFontMetrics heads(head->font());
  const int pad = heads.averageCharWidth() * 2 + 4;
  const int n = columnCount();
  // Without columns there is nothing to fit, and the sharing below would divide by zero.
  if (n == 0) return;
  std::vector<int> need(size_t(n), 0);
  int total = 0;
  for (int c = 0; c < n; ++c) {
    // No word of a header is cut: the header wraps between its words instead.
    const QTableWidgetItem* h = horizontalHeaderItem(c);
    int w = 0;
    if (h)
      for (const QString& word : h->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        w = std::max(w, heads.horizontalAdvance(word));
    for (int r = 0; r < rowCount(); ++r)
      if (QTableWidgetItem* cell = item(r, c)) {
        // A bold cell follows the table's font too.
        QFont f = font();
        const QVariant own = cell->data(Qt::FontRole);
        if (own.isValid() && own.value<QFont>().bold()) {
          f.setBold(true);
          // Written only if it differs, so a fit that changes nothing leaves the cells alone.
          if (own.value<QFont>() != f) cell->setFont(f);
        }
        w = std::max(w, QFontMetrics(f).horizontalAdvance(cell->text()));
      }
    need[size_t(c)] = w + pad;
    total += need[size_t(c)];
  }
  // What the columns need first; what is left is shared. Past the edge the table scrolls.
  const bool scrolls = WholeHeight() > height();
  // The width left for the columns once the row names, the frame and a scroll bar, if one is due,
  // have taken theirs; one more pixel is held back.
  const int room = width() - verticalHeader()->sizeHint().width() - 2 * frameWidth() -
                   (scrolls ? verticalScrollBar()->sizeHint().width() : 0) - 1;
  // Zero when the columns need more than there is: they then keep their needed width and the table
  // scrolls sideways.
  const int extra = std::max(0, room - total);
  int lines = heads.height();
  // The remainder goes out a pixel at a time from the left, so that nothing is lost: 23 spare
  // pixels over 8 columns give 2 to each and 1 more to the first 7.
  for (int c = 0; c < n; ++c) {
    const int w = need[size_t(c)] + extra / n + (c < extra % n ? 1 : 0);
    setColumnWidth(c, w);
    // Measured at the column's final width, where the header may wrap to several lines. The
    // rectangle is 65536 high, so the height is in effect unlimited, and the tallest header
    // decides for the whole row.
    if (const QTableWidgetItem* h = horizontalHeaderItem(c))
      lines = std::max(lines, heads.boundingRect(QRect(0, 0, w - pad, 1 << 16),
                                                 Qt::AlignCenter | Qt::TextWordWrap, h->text())
                                  .height());
  }
  head->setFixedHeight(lines + heads.height() / 2 + 4);
  // The header's height is part of WholeHeight, so the layout has to be told that the size hint
  // may have changed.
  updateGeometry();
}

// --- The window

QString StatisticsDialog::Title(int language) { return Text(language, Say::Title); }

namespace {

// The win percentage as the status bar shows it in its percent mode; "—" before any game.
QString WinPercent(int64_t won, int64_t lost, int64_t draws) {
  if (won + lost + draws == 0) return QStringLiteral("—");
  // The three shares are worked out together, the won one first, and that is the one shown.
  int64_t percent[3];
  WholePercentages(won, lost, draws, percent);
  return QString::number(percent[0]) + QLatin1Char('%');
}

// For page names read aloud, where the shortcut mark does not belong.
QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

// The figures of one row: games, won, lost, drawn, win % (then what the caller adds).
QStringList TallyCells(int64_t won, int64_t lost, int64_t draws) {
  // The order must match the first five column headings. With 6 won, 3 lost and 1 drawn the row
  // starts 10, 6, 3, 1.
  return {QString::number(won + lost + draws), QString::number(won), QString::number(lost),
          QString::number(draws), WinPercent(won, lost, draws)};
}

// Both headers need their texts before this is called, because the spoken text of a cell is made
// from its row's and column's names. setItem deletes the item it replaces, so a row can be filled
// again and again.
void FillRow(QTableWidget* table, int row, const QStringList& cells, int language, bool bold) {
  const QString name = table->verticalHeaderItem(row)->text();
  for (int col = 0; col < cells.size(); ++col) {
    const QString said = Text(language, Say::CellSays)
                             .arg(name, table->horizontalHeaderItem(col)->text(), cells[col]);
    table->setItem(row, col, Cell(cells[col], said, bold));
  }
}

}  // namespace

StatisticsDialog::StatisticsDialog(const StatisticsInput& in, QWidget* parent)
    : QDialog(parent), language_(in.language) {
  const int lang = in.language;
  setWindowTitle(Title(lang));
  setModal(true);
  setSizeGripEnabled(true);
  // Its first size grows with a larger font.
  const qreal grow = std::max(1.0, fontMetrics().height() / 17.0);
  // A font 17 pixels high gives 820 by 700, one of 34 doubles both, and a smaller font does not
  // shrink them. A size handed in is taken as it is here; showEvent fits it to the screen.
  resize(in.size.isEmpty() ? QSize(qRound(820 * grow), qRound(700 * grow)) : in.size);

  // Page 1: per kind, then all kinds: the counters' totals, the history's streaks.
  Figures = new FiguresTable(kKindCount + 1, 8, this);
  Figures->setAccessibleName(Title(lang));
  QStringList columns, rows;
  // Eight texts that follow Say::Games in StatisticsSay, in the order in which Show puts its
  // cells: the five of TallyCells, then the current streak, the longest wins and the longest
  // losses. The other two tables use the first five.
  for (int i = 0; i < 8; ++i) columns << Text(lang, Say::Games, i);
  Figures->setHorizontalHeaderLabels(columns);
  for (int k = 0; k < kKindCount; ++k) rows << KindName(k, lang);
  rows << Text(lang, Say::AllKinds);
  Figures->setVerticalHeaderLabels(rows);
  CzechLabel = new QLabel(this);
  CzechLabel->setWordWrap(true);
  auto* chartTitle = new QLabel(Text(lang, Say::ChartTitle).arg(kRecentResults), this);
  Chart = new ResultsChart(lang, this);
  auto* kindsPage = new QWidget(this);
  auto* kindsLayout = new QVBoxLayout(kindsPage);
  // The table as tall as its rows, scrolled when the window is short of room.
  Figures->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  kindsLayout->addWidget(Figures);
  kindsLayout->addWidget(CzechLabel);
  kindsLayout->addStretch(1);

  // Page 2: the record against each opponent, over all kinds or one.
  OpponentKind = new QComboBox(this);
  // This entry comes before the kinds and so moves them up by one; ShowOpponents takes the shift
  // back.
  OpponentKind->addItem(Text(lang, Say::AllKinds));
  for (int k = 0; k < kKindCount; ++k) OpponentKind->addItem(KindName(k, lang));
  auto* kindLabel = new QLabel(Text(lang, Say::OpponentKind), this);
  kindLabel->setBuddy(OpponentKind);
  Opponents = new FiguresTable(kStyleNameCount, 5, this);
  Opponents->setAccessibleName(Plain(Text(lang, Say::PageOpponents)));
  QStringList opponentColumns, opponents;
  for (int i = 0; i < 5; ++i) opponentColumns << Text(lang, Say::Games, i);
  Opponents->setHorizontalHeaderLabels(opponentColumns);
  for (int i = 0; i < kStyleNameCount; ++i) opponents << QString::fromUtf8(StyleName(lang, i));
  Opponents->setVerticalHeaderLabels(opponents);
  // Connected after the entries are in. The first one added becomes the current one, and would
  // otherwise ask for the opponents before any figures were computed.
  connect(OpponentKind, &QComboBox::currentIndexChanged, this, [this] { ShowOpponents(); });
  auto* opponentsPage = new QWidget(this);
  auto* opponentsLayout = new QVBoxLayout(opponentsPage);
  auto* kindRow = new QHBoxLayout;
  kindRow->addWidget(kindLabel);
  kindRow->addWidget(OpponentKind);
  kindRow->addStretch(1);
  opponentsLayout->addLayout(kindRow);
  opponentsLayout->addWidget(Opponents, 1);

  // Page 3: the best games, and the last results as a chart.
  RecordsLabel = new QLabel(this);
  RecordsLabel->setWordWrap(true);
  RecordsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Reached by Tab, so a screen reader reads it.
  RecordsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Has to come after the interaction flags, since setting those changes the label's focus policy.
  RecordsLabel->setFocusPolicy(Qt::StrongFocus);
  auto* recordsPage = new QWidget(this);
  auto* recordsLayout = new QVBoxLayout(recordsPage);
  recordsLayout->addWidget(RecordsLabel);
  recordsLayout->addSpacing(8);
  recordsLayout->addWidget(chartTitle);
  recordsLayout->addWidget(Chart);
  recordsLayout->addStretch(1);

  // Page 4: the larger tables, a row a number of players: the results and the places won in.
  constexpr int kPlaces = 5;
  Tables = new FiguresTable(StatisticsInput::kTables, 5 + kPlaces, this);
  Tables->setAccessibleName(Tr(lang, TextId::StatisticsTable_Page));
  QStringList tableColumns, tableRows;
  for (int i = 0; i < 5; ++i) tableColumns << Text(lang, Say::Games, i);
  for (int place = 1; place <= kPlaces; ++place)
    tableColumns << QString::asprintf(::tarvik::Text(lang, TextId::StatisticsTable_Place), place);
  Tables->setHorizontalHeaderLabels(tableColumns);
  // Row 0 is the table of three players, hence row + 3, both for choosing the plural form and for
  // the number put into it.
  for (int row = 0; row < StatisticsInput::kTables; ++row)
    tableRows << QString::asprintf(PluralText(lang, TextId::Menu_SeatsCount, row + 3), row + 3);
  Tables->setVerticalHeaderLabels(tableRows);
  Tables->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  auto* tablesPage = new QWidget(this);
  auto* tablesLayout = new QVBoxLayout(tablesPage);
  tablesLayout->addWidget(Tables);
  tablesLayout->addStretch(1);

  Pages = new QTabWidget(this);
  Pages->addTab(kindsPage, Text(lang, Say::PageKinds));
  Pages->addTab(opponentsPage, Text(lang, Say::PageOpponents));
  Pages->addTab(recordsPage, Text(lang, Say::PageRecords));
  Pages->addTab(tablesPage, Tr(lang, TextId::StatisticsTable_Page));

  // The games, newest first; a mark where the statistics were cleared.
  auto* gamesTitle = new QLabel(Text(lang, Say::GamesTitle), this);
  auto* list = new GamesList(this);
  list->open = [this] { OpenReview(); };
  Games = list;
  Games->setRootIsDecorated(false);
  Games->setUniformRowHeights(true);
  Games->setAlternatingRowColors(true);
  Games->setAccessibleName(Text(lang, Say::GamesTitle));
  QStringList heads;
  for (int i = 0; i < 7; ++i) heads << Text(lang, Say::Date, i);
  Games->setHeaderLabels(heads);
  // Every column as wide as its contents; the list scrolls sideways rather than cut them.
  Games->header()->setStretchLastSection(true);
  // A double click takes the same way as Enter and the button, through the current row.
  connect(Games, &QTreeWidget::itemDoubleClicked, this, [this] { OpenReview(); });
  auto* gamesPane = new QWidget(this);
  auto* gamesLayout = new QVBoxLayout(gamesPane);
  gamesLayout->setContentsMargins(0, 4, 0, 0);
  gamesLayout->addWidget(gamesTitle);
  gamesLayout->addWidget(Games, 1);
  gamesTitle->setBuddy(Games);

  // The pages take what they need, the games the rest; the player may move the line.
  Split = new QSplitter(Qt::Vertical, this);
  Split->addWidget(Pages);
  Split->addWidget(gamesPane);
  Split->setStretchFactor(0, 0);
  Split->setStretchFactor(1, 1);
  // Neither part can be dragged down to nothing, so the games and the pages stay in sight.
  Split->setChildrenCollapsible(false);

  NoteLabel = new QLabel(this);
  NoteLabel->setWordWrap(true);
  ResetButton = new QPushButton(Text(lang, Say::Reset), this);
  ReviewButton = new QPushButton(Text(lang, Say::Review), this);
  CloseButton = new QPushButton(Text(lang, Say::Close), this);
  CloseButton->setDefault(true);
  connect(ResetButton, &QPushButton::clicked, this, &StatisticsDialog::AskReset);
  connect(ReviewButton, &QPushButton::clicked, this, &StatisticsDialog::OpenReview);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(NoteLabel, 1);
  buttons->addWidget(ResetButton);
  buttons->addWidget(ReviewButton);
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Split, 1);
  layout->addLayout(buttons);
  // Tab: the page's name, what the page holds, the games, the buttons.
  QWidget* order[] = {Pages, Figures, OpponentKind, Opponents, RecordsLabel, Tables, Games,
                      ResetButton, ReviewButton, CloseButton};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  Show(in);
  // Tab into a table lands on its first figure, which a screen reader reads out.
  Figures->setCurrentCell(0, 0);
  Opponents->setCurrentCell(0, 0);
  Tables->setCurrentCell(0, 0);
  Games->setFocus();
}

// Replaces everything that depends on the data, so it can be called again with new input. The
// computed figures come first, because the opponents' page, the chart and the records are all
// filled from them.
void StatisticsDialog::Show(const StatisticsInput& in) {
  const int lang = in.language;
  figures_ = ComputeFigures(in.history.records);
  int64_t total[3] = {};
  // The last row shows what the rows before it have added up, so it has to come last: kinds with 5
  // and 7 wins make 12 there. A counter below zero counts as 0, in its own row and in the sum. The
  // streaks are not summed; the history has its own for all kinds together.
  for (int row = 0; row <= kKindCount; ++row) {
    const bool all = row == kKindCount;
    int64_t c[3];
    for (int i = 0; i < 3; ++i) {
      c[i] = all ? total[i] : std::max<int32_t>(in.counters[row][i], 0);
      if (!all) total[i] += c[i];
    }
    const KindFigures& f = all ? figures_.all : figures_.kinds[row];
    QStringList cells = TallyCells(c[0], c[1], c[2]);
    cells << StreakText(f.current, lang) << QString::number(f.longestWins)
          << QString::number(f.longestLosses);
    FillRow(Figures, row, cells, lang, all);
  }
  Figures->FitColumns();
  for (int row = 0; row < StatisticsInput::kTables; ++row) {
    const int32_t* c = in.tables[row];
    QStringList cells = TallyCells(std::max(c[0], 0), std::max(c[1], 0), std::max(c[2], 0));
    // A table has one winning place fewer than players: row 0, three players, fills places 1 and 2
    // and leaves the other three cells blank, while row 3, six players, fills all five.
    for (int place = 0; place < 5; ++place)
      cells << (place < row + 2 ? QString::number(std::max(in.tablePlaces[row][place], 0)) : QString());
    FillRow(Tables, row, cells, lang, false);
  }
  Tables->FitColumns();

  // The Czech matches: won and lost from the counters (a match is what they count).
  QString czech = Text(lang, Say::Matches)
                      .arg(std::max<int32_t>(in.counters[Code(Czech)][0], 0))
                      .arg(std::max<int32_t>(in.counters[Code(Czech)][1], 0));
  // Added when the history holds a finished match; the totals before it come from the counters and
  // are shown regardless.
  if (figures_.czech.last)
    czech += QLatin1Char(' ') + Text(lang, Say::LastMatch)
                                    .arg(When(figures_.czech.lastTime))
                                    .arg(figures_.czech.lastPlayerPoints)
                                    .arg(figures_.czech.lastCompPoints)
                                    .arg(Text(lang, figures_.czech.lastWon ? Say::MatchWon : Say::MatchLost));
  // At 0 : 0 there is no score worth telling, so the sentence is left out.
  if (in.playerPoints != 0 || in.compPoints != 0)
    czech += QLatin1Char(' ') + Text(lang, Say::CurrentMatch).arg(in.playerPoints).arg(in.compPoints);
  CzechLabel->setText(czech);
  Chart->Show(figures_);
  ShowOpponents();

  const BestGames& best = figures_.best;
  const BestGame& match = best.biggestMatchWin;
  // The value texts are made even where no record is set; Best then drops them and says so
  // instead.
  RecordsLabel->setText(
      Best(Say::FewestBouts, best.fewestBoutsToWin, QString::number(best.fewestBoutsToWin.value)) +
      QLatin1Char('\n') +
      Best(Say::LongestGame, best.longestGame, QString::number(best.longestGame.value)) +
      QLatin1Char('\n') +
      Best(Say::BiggestMatchWin, match,
           Text(lang, Say::MatchPoints).arg(match.playerPoints).arg(match.compPoints).arg(match.value)));

  Games->clear();
  // The history is stored oldest first and is turned round here. Row i of the list must stay
  // record i of records_, as RecordAt looks records up by row; that is why a cleared mark gets a
  // row as well, and why the list must not be sorted.
  records_.assign(in.history.records.rbegin(), in.history.records.rend());
  QList<QTreeWidgetItem*> items;
  for (const HistoryRecord& r : records_) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, When(r.time));
    if (r.entry == HistoryEntry::Cleared) {
      item->setText(1, Text(lang, Say::ClearedRow));
      // Enabled but not selectable: a mark between games, with nothing to open.
      item->setFlags(Qt::ItemIsEnabled);
      items << item;
      continue;
    }
    const bool isCzech = r.kind == Code(Czech);
    item->setText(1, QString::fromUtf8(GameTitle(static_cast<Kind>(r.kind),
                                                 static_cast<Variant>(r.variant), lang)));
    item->setText(2, QString::fromUtf8(StyleName(lang, r.opponent)));
    item->setText(3, ResultText(r, lang));
    item->setForeground(3, QColor(r.result == 0 ? kWinColour : r.result == 1 ? kLossColour
                                                                           : kDrawColour));
    // A Czech entry has a dash for its bouts and shows its points in the last column; the other
    // kinds show their bouts and leave the points blank.
    item->setText(4, isCzech ? QStringLiteral("—") : QString::number(r.bouts));
    // Swaps are counted for opponents that cheat. For the others a dash tells "does not apply"
    // from a count of 0.
    item->setText(5, StyleOfName(r.opponent).cheats ? QString::number(r.swaps) : QStringLiteral("—"));
    item->setText(6, isCzech ? QStringLiteral("%1 : %2").arg(r.playerPoints).arg(r.compPoints)
                             : QString());
    for (int col : {4, 5, 6}) item->setTextAlignment(col, Qt::AlignCenter);
    items << item;
  }
  Games->addTopLevelItems(items);
  // After the rows are in, since the widths are taken from their contents.
  for (int col = 0; col < 7; ++col) Games->resizeColumnToContents(col);
  // The newest row becomes the current one, so Enter and the review button have something to act
  // on at once.
  if (!items.isEmpty()) Games->setCurrentItem(items.front());

  // What went wrong with the file, if anything.
  const QString path = in.historyPath;
  QString note;
  // A missing file is not reported as a problem; it is treated like one that reads well. Damaged
  // records are named before the lack of games, so a list left empty by damage does not merely say
  // that there are none.
  switch (in.history.status) {
    case HistoryStatus::NotRegular: note = Text(lang, Say::NotRegular).arg(path); break;
    case HistoryStatus::TooLarge: note = Text(lang, Say::TooLarge).arg(path); break;
    case HistoryStatus::Failed: note = Text(lang, Say::Failed).arg(path); break;
    case HistoryStatus::Missing:
    case HistoryStatus::Ok:
      if (in.history.damaged > 0) note = Text(lang, Say::Damaged).arg(in.history.damaged).arg(path);
      else if (items.isEmpty()) note = Text(lang, Say::NoGames);
      break;
  }
  // A file that reads well may still have refused this run's games.
  if (in.history.unwritten == HistoryStatus::Failed) {
    // Added on a line of its own, because a trouble with reading may already be noted.
    if (!note.isEmpty()) note += QLatin1Char('\n');
    note += Text(lang, Say::Unwritten)
                .arg(path, QString::fromUtf8(FileProblemText(lang, in.history.unwrittenWhy)));
  }
  NoteLabel->setText(note);
  NoteLabel->setVisible(!note.isEmpty());
  // One game anywhere in the list is enough to enable the button. With a cleared mark as the
  // current row, OpenReview simply returns.
  ReviewButton->setEnabled(std::any_of(records_.begin(), records_.end(), [](const HistoryRecord& r) {
    return r.entry == HistoryEntry::Game;
  }));
}

void StatisticsDialog::ShowOpponents() {
  // Item 0 is every kind, then the kinds in their order.
  const int choice = std::max(0, OpponentKind->currentIndex());
  // The figures keep all kinds together at index kKindCount, behind the single kinds, while the
  // box lists them first: entry 0 reads index kKindCount and entry 3 reads kind 2. An index of -1,
  // no choice, counts as entry 0.
  const int kind = choice == 0 ? kKindCount : choice - 1;
  for (int o = 0; o < kStyleNameCount; ++o) {
    const Tally& t = figures_.opponents[kind][o];
    FillRow(Opponents, o, TallyCells(t.wins, t.losses, t.draws), language_, false);
  }
  Opponents->FitColumns();
}

// Puts the value into the record's sentence, followed in brackets by the game, its date and the
// opponent. Without a record the sentence holds the NoRecord text and the value is ignored.
QString StatisticsDialog::Best(StatisticsSay say, const BestGame& best, const QString& value) const {
  const int lang = language_;
  if (!best.set) return Text(lang, say).arg(Text(lang, Say::NoRecord));
  const QString game = Text(lang, Say::RecordGame)
                           .arg(QString::fromUtf8(GameTitle(static_cast<Kind>(best.kind),
                                                            static_cast<Variant>(best.variant), lang)),
                                When(best.time), QString::fromUtf8(StyleName(lang, best.opponent)));
  return Text(lang, say).arg(value) + QStringLiteral(" (") + game + QLatin1Char(')');
}

void StatisticsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Looked at on showing and not in the constructor, so Clear can be set in between. Without it
  // there is nothing to reset with, and the button is hidden.
  ResetButton->setVisible(bool(Clear));
  // The sizes are set on the first showing only; later ones keep what the player has made of the
  // window and the dividing line.
  if (sized_) return;
  sized_ = true;
  // A size kept from a larger screen is brought within this one.
  if (const QScreen* screen = this->screen()) {
    const QSize room = screen->availableGeometry().size();
    if (width() > room.width() || height() > room.height())
      resize(std::min(width(), room.width()), std::min(height(), room.height()));
  }
  // The pages as tall as they want, up to 3/5 of the window; the games the rest.
  const int total = Split->height();
  // The splitter's height is settled by now, which it was not in the constructor. At 700 high,
  // pages that want 500 get 420 and the games 280; pages that want 300 get just that.
  const int pages = std::min(Pages->sizeHint().height(), total * 3 / 5);
  Split->setSizes({pages, total - pages});
}

// Null for a row outside the list, including the -1 of no current item, and for a cleared mark.
// The pointer leads into records_, so it holds until Show fills that again.
const HistoryRecord* StatisticsDialog::RecordAt(int row) const {
  if (row < 0 || row >= int(records_.size())) return nullptr;
  const HistoryRecord& r = records_[size_t(row)];
  return r.entry == HistoryEntry::Game ? &r : nullptr;
}

void StatisticsDialog::AskReset() {
  if (!Clear) return;
  QMessageBox ask(QMessageBox::Question, Title(language_), Text(language_, Say::ResetAsk),
                  QMessageBox::NoButton, this);
  QPushButton* yes = ask.addButton(Text(language_, Say::ResetYes), QMessageBox::AcceptRole);
  // No is the default, so a hasty Enter clears nothing. Below, anything but a click on yes counts
  // as no, closing the question included.
  ask.setDefaultButton(ask.addButton(Text(language_, Say::ResetNo), QMessageBox::RejectRole));
  ask.exec();
  if (ask.clickedButton() != yes) return;
  // Clear does the resetting and returns the input as it is afterwards, from which the whole
  // window is filled again.
  Show(Clear());
}

void StatisticsDialog::OpenReview() {
  const HistoryRecord* r = RecordAt(Games->indexOfTopLevelItem(Games->currentItem()));
  if (!r) return;
  // The review works from a log, so one is made from the stored record.
  const GameLog log = HistoryLog(*r);
  // The coach looks at the two-seat game.
  CoachService* coach = r->seats == 2 ? Coach : nullptr;
  // An analysis kept with the record is handed to the coach before the dialog is made, because its
  // constructor asks the coach for this log straight away.
  if (coach && r->coached) coach->RememberStored(log, r->coach);
  ReviewDialog review(log, language_, this, coach);
  review.exec();
}

}  // namespace tarvik::ui
