#include "dialogs/StatisticsDialog.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "dialogs/ReviewDialog.h"
#include "model/StatusText.h"
#include "model/Texts.h"
#include "rules/GameHistory.h"

namespace tarvik::ui {

namespace {

using Say = StatisticsSay;

QString Text(int language, Say say) { return QString::fromUtf8(StatisticsWindowText(language, say)); }
// The n-th of a run of texts that follow each other in StatisticsSay.
QString Text(int language, Say first, int n) {
  return Text(language, static_cast<Say>(static_cast<int>(first) + n));
}

constexpr QRgb kWinColour = 0x2e7d32, kLossColour = 0xc62828, kDrawColour = 0x616161;

QString KindName(int kind, int language) {
  return QString::fromUtf8(KindMenuTitle(language, kind)).remove(QLatin1Char('&')).trimmed();
}

QString StreakText(const Streak& s, int language) {
  return s.length == 0 ? QStringLiteral("—")
                       : Text(language, Say::StreakWon, Code(s.result)).arg(s.length);
}

QString When(int64_t seconds) {
  return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

QString ResultText(const HistoryRecord& r, int language) {
  if (r.check == 1) return Text(language, Say::CheckGuessed);
  if (r.check == 2) return Text(language, Say::CheckMissed);
  QString text = Text(language, Say::ResultWon, std::min<int>(r.result, 2));
  if (r.match == 1) text += Text(language, Say::MatchEndWon);
  if (r.match == 2) text += Text(language, Say::MatchEndLost);
  return text;
}

QTableWidgetItem* Cell(const QString& text, bool bold = false) {
  auto* item = new QTableWidgetItem(text);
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
  std::function<void()> open;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && open) {
      open();
      return;
    }
    QTreeWidget::keyPressEvent(e);
  }
};

}  // namespace

// --- The chart

ResultsChart::ResultsChart(const HistoryFigures& figures, int language, QWidget* parent)
    : QWidget(parent) {
  QStringList told;
  for (int k = 0; k < kKindCount; ++k) {
    rows_[k] = figures.kinds[k].recent;
    names_[k] = KindName(k, language);
    int w = 0, l = 0, d = 0;
    for (Result r : rows_[k]) (r == Result::Win ? w : r == Result::Loss ? l : d) += 1;
    told << QStringLiteral("%1: %2/%3/%4").arg(names_[k]).arg(w).arg(l).arg(d);
  }
  empty_ = Text(language, Say::ChartEmpty);
  setAccessibleName(Text(language, Say::ChartTitle).arg(kRecentResults));
  // The bars in words, for a screen reader: won/lost/drawn of each kind.
  setAccessibleDescription(told.join(QStringLiteral("; ")));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ResultsChart::sizeHint() const { return {120 + kRecentResults * 9, kKindCount * 22 + 4}; }
QSize ResultsChart::minimumSizeHint() const { return {120 + kRecentResults * 5, sizeHint().height()}; }

void ResultsChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics fm(font());
  int label = 0;
  for (const QString& n : names_) label = std::max(label, fm.horizontalAdvance(n));
  label += 10;
  const int rowH = (height() - 4) / kKindCount;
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
        case Result::Draw:
          p.setBrush(QColor(kDrawColour));
          p.drawEllipse(QPointF(x + bar / 2, mid), std::min<qreal>(bar, 5) / 2 + 0.5,
                        std::min<qreal>(bar, 5) / 2 + 0.5);
          break;
      }
    }
  }
}

// --- The window

QString StatisticsDialog::Title(int language) { return Text(language, Say::Title); }

StatisticsDialog::StatisticsDialog(const StatisticsInput& in, QWidget* parent)
    : QDialog(parent), language_(in.language) {
  const int lang = in.language;
  setWindowTitle(Title(lang));
  setModal(true);
  resize(820, 640);
  const HistoryFigures figures = ComputeFigures(in.history.records);

  // Per kind, then all kinds: the counters' totals, the history's streaks.
  Figures = new QTableWidget(kKindCount + 1, 8, this);
  Figures->setAccessibleName(Title(lang));
  Figures->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Figures->setSelectionMode(QAbstractItemView::NoSelection);
  Figures->setFocusPolicy(Qt::TabFocus);
  QStringList columns, rows;
  for (int i = 0; i < 8; ++i) columns << Text(lang, Say::Games, i);
  Figures->setHorizontalHeaderLabels(columns);
  Figures->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // A streak ("lost 12") on one line: its column is as wide as its
  // longest cell, the others share the rest.
  Figures->setWordWrap(false);
  Figures->horizontalHeader()->setSectionResizeMode(5, QHeaderView::ResizeToContents);
  Figures->horizontalHeader()->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
  Figures->horizontalHeader()->setMinimumHeight(fontMetrics().height() * 3 + 8);
  Figures->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  int64_t total[3] = {};
  for (int row = 0; row <= kKindCount; ++row) {
    const bool all = row == kKindCount;
    int64_t c[3];
    for (int i = 0; i < 3; ++i) {
      c[i] = all ? total[i] : std::max<int32_t>(in.counters[row][i], 0);
      if (!all) total[i] += c[i];
    }
    const KindFigures& f = all ? figures.all : figures.kinds[row];
    rows << (all ? Text(lang, Say::AllKinds) : KindName(row, lang));
    // The win percentage as the status bar shows it in its percent mode.
    int64_t percent[3];
    WholePercentages(c[0], c[1], c[2], percent);
    const QString cells[8] = {QString::number(c[0] + c[1] + c[2]),
                              QString::number(c[0]),
                              QString::number(c[1]),
                              QString::number(c[2]),
                              QString::number(percent[0]) + QLatin1Char('%'),
                              StreakText(f.current, lang),
                              QString::number(f.longestWins),
                              QString::number(f.longestLosses)};
    for (int col = 0; col < 8; ++col) Figures->setItem(row, col, Cell(cells[col], all));
  }
  Figures->setVerticalHeaderLabels(rows);
  Figures->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Figures->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Figures->setFixedHeight(Figures->horizontalHeader()->minimumHeight() +
                          Figures->verticalHeader()->defaultSectionSize() * (kKindCount + 1) + 4);

  // The Czech matches: won and lost from the counters (a match is what they count).
  QString czech = Text(lang, Say::Matches)
                      .arg(std::max<int32_t>(in.counters[Code(Czech)][0], 0))
                      .arg(std::max<int32_t>(in.counters[Code(Czech)][1], 0));
  if (figures.czech.last)
    czech += QLatin1Char(' ') + Text(lang, Say::LastMatch)
                                    .arg(When(figures.czech.lastTime))
                                    .arg(figures.czech.lastPlayerPoints)
                                    .arg(figures.czech.lastCompPoints)
                                    .arg(Text(lang, figures.czech.lastWon ? Say::MatchWon : Say::MatchLost));
  if (in.playerPoints != 0 || in.compPoints != 0)
    czech += QLatin1Char(' ') + Text(lang, Say::CurrentMatch).arg(in.playerPoints).arg(in.compPoints);
  CzechLabel = new QLabel(czech, this);
  CzechLabel->setWordWrap(true);

  auto* chartTitle = new QLabel(Text(lang, Say::ChartTitle).arg(kRecentResults), this);
  Chart = new ResultsChart(figures, lang, this);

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
  records_.assign(in.history.records.rbegin(), in.history.records.rend());
  QList<QTreeWidgetItem*> items;
  for (const HistoryRecord& r : records_) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, When(r.time));
    if (r.entry == HistoryEntry::Cleared) {
      item->setText(1, Text(lang, Say::ClearedRow));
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
    item->setText(4, isCzech ? QStringLiteral("—") : QString::number(r.bouts));
    item->setText(5, r.opponent == Sharper ? QString::number(r.swaps) : QStringLiteral("—"));
    item->setText(6, isCzech ? QStringLiteral("%1 : %2").arg(r.playerPoints).arg(r.compPoints)
                             : QString());
    for (int col : {4, 5, 6}) item->setTextAlignment(col, Qt::AlignCenter);
    items << item;
  }
  Games->addTopLevelItems(items);
  Games->header()->setStretchLastSection(false);
  for (int col = 0; col < 7; ++col) Games->resizeColumnToContents(col);
  Games->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  if (!items.isEmpty()) Games->setCurrentItem(items.front());
  connect(Games, &QTreeWidget::itemDoubleClicked, this, [this] { OpenReview(); });

  // What went wrong with the file, if anything.
  const QString path = in.historyPath;
  QString note;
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
    if (!note.isEmpty()) note += QLatin1Char('\n');
    note += Text(lang, Say::Unwritten)
                .arg(path, QString::fromUtf8(FileProblemText(lang, in.history.unwrittenWhy)));
  }
  NoteLabel = new QLabel(note, this);
  NoteLabel->setWordWrap(true);
  NoteLabel->setVisible(!note.isEmpty());

  ReviewButton = new QPushButton(Text(lang, Say::Review), this);
  ReviewButton->setEnabled(std::any_of(records_.begin(), records_.end(), [](const HistoryRecord& r) {
    return r.entry == HistoryEntry::Game;
  }));
  CloseButton = new QPushButton(Text(lang, Say::Close), this);
  CloseButton->setDefault(true);
  connect(ReviewButton, &QPushButton::clicked, this, &StatisticsDialog::OpenReview);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(NoteLabel, 1);
  buttons->addWidget(ReviewButton);
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Figures);
  layout->addWidget(CzechLabel);
  layout->addSpacing(4);
  layout->addWidget(chartTitle);
  layout->addWidget(Chart);
  layout->addSpacing(4);
  layout->addWidget(gamesTitle);
  layout->addWidget(Games, 1);
  layout->addLayout(buttons);
  gamesTitle->setBuddy(Games);
  Games->setFocus();
}

const HistoryRecord* StatisticsDialog::RecordAt(int row) const {
  if (row < 0 || row >= int(records_.size())) return nullptr;
  const HistoryRecord& r = records_[size_t(row)];
  return r.entry == HistoryEntry::Game ? &r : nullptr;
}

void StatisticsDialog::OpenReview() {
  const HistoryRecord* r = RecordAt(Games->indexOfTopLevelItem(Games->currentItem()));
  if (!r) return;
  ReviewDialog review(HistoryLog(*r), language_, this);
  review.exec();
}

}  // namespace tarvik::ui
