// The table as a screen reader sees it. The tree is read from the game state at
// each question, so it never goes stale; events tell the reader when to ask.
// Events are raised whether or not a reader listens: without one Qt drops them at once.
//
// Speech: a screen reader reads an object's name when it gets to the event, not when the
// event was raised, and it presents a notification only when one is shown. So each spoken
// piece is a notification object of its own, with a name that does not change while the
// reader may still ask, shown once. The pieces are taken in turn from a ring long enough
// for the longest move. Qt before 6.8 raises no announcement event, and a rename is read by
// no reader unless the object has the focus.
#include "table/TableAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QLabel>
#include <algorithm>
#include <array>

#include "model/CardNames.h"
#include "model/GameState.h"
#include "table/TableWidget.h"
#include "table/Words.h"

namespace tarvik::ui {

namespace {

using T = TextId;

QString Name(const GameState& s, const TCard& card) {
  char out[64];
  CardName(s.Language, card, out, sizeof out);
  return QString::fromUtf8(out);
}

// The table's cards in reading order: each attack card, then the card that covers it.
int TableCards(const GameState& s, std::array<std::pair<int, int>, 2 * kPileSlots>& out) {
  int n = 0;
  for (int i = 0; i < kPileSlots; ++i) {
    if (s.Has(AttackRow, i)) out[size_t(n++)] = {AttackRow, i};
    if (s.Has(DefenceRow, i)) out[size_t(n++)] = {DefenceRow, i};
  }
  return n;
}

class TableAccessible;

// A part of the table, or a card in one of its two lists (index >= 0).
class PartAccessible final : public QAccessibleInterface {
 public:
  PartAccessible(const TableAccessible* owner, int part, int index)
      : owner_(owner), part_(part), index_(index) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

  int Index() const { return index_; }

 private:
  const GameState* Game() const;
  bool IsList() const { return index_ < 0 && (part_ == HandChild || part_ == TableCardsChild); }

  const TableAccessible* owner_;
  int part_;
  int index_;
};

// One spoken piece: a notification under the table that no list of children holds (the tree
// keeps the last announcement), so a reader walking the tree meets no stale pieces.
class SpokenAccessible final : public QAccessibleInterface {
 public:
  SpokenAccessible(const TableAccessible* owner, QString text)
      : owner_(owner), text_(std::move(text)) {}
  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? text_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State st;
    st.readOnly = true;
    return st;
  }

 private:
  const TableAccessible* owner_;
  QString text_;
};

constexpr int kSpokenRing = 48;

class TableAccessible final : public QAccessibleWidget {
 public:
  explicit TableAccessible(TableWidget* table) : QAccessibleWidget(table, QAccessible::Pane) {}
  ~TableAccessible() override {
    auto drop = [](PartAccessible* p) {
      if (p) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(p));
    };
    for (PartAccessible* p : parts_) drop(p);
    for (PartAccessible* p : hand_) drop(p);
    for (PartAccessible* p : table_) drop(p);
    for (SpokenAccessible* p : spoken_)
      if (p) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(p));
  }

  TableWidget* Table() const { return static_cast<TableWidget*>(widget()); }

  int childCount() const override { return kTableParts + QAccessibleWidget::childCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0) return nullptr;
    if (index < kTableParts) return Part(index);
    return QAccessibleWidget::child(index - kTableParts);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < kTableParts; ++i)
      if (parts_[size_t(i)] && parts_[size_t(i)] == child) return i;
    const int w = QAccessibleWidget::indexOfChild(child);
    return w < 0 ? -1 : w + kTableParts;
  }
  QAccessibleInterface* focusChild() const override {
    const GameState* s = Table()->State();
    if (s && Table()->hasFocus()) {
      if (Table()->TableFocus() >= 0) return Card(TableCardsChild, Table()->TableFocus());
      if (s->SelectedCard >= 0 && s->SelectedCard < s->PlayerCount)
        return Card(HandChild, s->SelectedCard);
    }
    return QAccessibleWidget::focusChild();
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Tr(Table()->NameLanguage(), T::Reader_Table);
    return QAccessibleWidget::text(t);
  }

  PartAccessible* Part(int part) const { return Cached(parts_[size_t(part)], part, -1); }
  // A new piece in the ring's next place; the one there before is gone.
  SpokenAccessible* NewSpoken(const QString& text) {
    SpokenAccessible*& slot = spoken_[size_t(next_)];
    if (slot) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(slot));
    slot = new SpokenAccessible(this, text);
    QAccessible::registerAccessibleInterface(slot);
    next_ = (next_ + 1) % kSpokenRing;
    return slot;
  }
  PartAccessible* Card(int part, int index) const {
    if (index < 0 || index >= 2 * kPileSlots) return nullptr;
    auto& list = part == HandChild ? hand_ : table_;
    return Cached(list[size_t(index)], part, index);
  }

 private:
  PartAccessible* Cached(PartAccessible*& slot, int part, int index) const {
    if (!slot) {
      slot = new PartAccessible(this, part, index);
      QAccessible::registerAccessibleInterface(slot);
    }
    return slot;
  }

  mutable std::array<PartAccessible*, kTableParts> parts_{};
  mutable std::array<PartAccessible*, 2 * kPileSlots> hand_{}, table_{};
  std::array<SpokenAccessible*, kSpokenRing> spoken_{};
  int next_ = 0;
};

bool SpokenAccessible::isValid() const { return owner_ && owner_->isValid(); }
QWindow* SpokenAccessible::window() const { return owner_->window(); }
QAccessibleInterface* SpokenAccessible::parent() const {
  return const_cast<TableAccessible*>(owner_);
}
QRect SpokenAccessible::rect() const { return owner_->rect(); }

bool PartAccessible::isValid() const { return owner_ && owner_->isValid(); }
QWindow* PartAccessible::window() const { return owner_->window(); }
const GameState* PartAccessible::Game() const { return owner_->Table()->State(); }

QAccessibleInterface* PartAccessible::parent() const {
  if (index_ < 0) return const_cast<TableAccessible*>(owner_);
  return owner_->Part(part_);
}

QAccessibleInterface* PartAccessible::child(int index) const {
  if (!IsList() || index < 0 || index >= childCount()) return nullptr;
  return owner_->Card(part_, index);
}

int PartAccessible::childCount() const {
  const GameState* s = Game();
  if (!IsList() || !s) return 0;
  if (part_ == HandChild) return s->PlayerCount;
  std::array<std::pair<int, int>, 2 * kPileSlots> cards;
  return TableCards(*s, cards);
}

int PartAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!IsList()) return -1;
  for (int i = 0; i < childCount(); ++i)
    if (owner_->Card(part_, i) == child) return i;
  return -1;
}

QString PartAccessible::text(QAccessible::Text t) const {
  const GameState* s = Game();
  if (t != QAccessible::Name || !s) return {};
  const int lang = s->Language;
  if (index_ >= 0) {
    if (part_ == HandChild) {
      if (index_ >= s->PlayerCount) return {};
      // The reverse kind shows the player his own cards from the back.
      if (s->VidGame == Reverse && !s->CheckMode) return Tr(lang, T::Reader_Hidden);
      return Name(*s, s->Piles[PlayerHand][index_]);
    }
    std::array<std::pair<int, int>, 2 * kPileSlots> cards;
    if (index_ >= TableCards(*s, cards)) return {};
    const auto [pile, slot] = cards[size_t(index_)];
    const QString card = Name(*s, s->Piles[pile][slot]);
    // The Czech pile is one row of played cards; the check game's row holds the guesses.
    if (s->CheckMode) return Tr(lang, T::Reader_Guess).arg(card);
    if (s->VidGame == Czech) return card;
    return Tr(lang, pile == AttackRow ? T::Reader_Attack : T::Reader_Defence).arg(card);
  }
  switch (part_) {
    case HandChild:
      return Tr(lang, T::Reader_Hand).arg(s->PlayerCount);
    case TableCardsChild:
      return Tr(lang, s->VidGame == Czech && !s->CheckMode ? T::Reader_PileCards
                                                       : T::Reader_TableCards)
          .arg(childCount());
    case CompChild:
      return Tr(lang, T::Reader_CompCards).arg(s->CompCount);
    case StockChild:
      return Tr(lang, T::Reader_Stock).arg(s->StockCount + (s->TrumpCardLies() ? 1 : 0));
    case TrumpChild: {
      if (s->Trump < 0 || s->Trump > 3 || s->CheckMode) return Tr(lang, T::Reader_NoTrump);
      // In the Czech kind the suit is the one that must be followed, not a trump.
      if (s->VidGame == Czech)
        return Tr(lang, T::Reader_SuitInForce).arg(QString::fromUtf8(SuitNameAlone(lang, s->Trump)));
      QString text = Tr(lang, T::Reader_Trump).arg(QString::fromUtf8(SuitNameAlone(lang, s->Trump)));
      if (s->TrumpCardLies()) text += Tr(lang, T::Reader_TrumpCard).arg(Name(*s, s->Piles[TrumpCard][0]));
      return text;
    }
    case StatusChild:
      return owner_->Table()->StatusText();
    case AnnounceChild:
      return owner_->Table()->LastAnnouncement();
    default:
      return {};
  }
}

QRect PartAccessible::rect() const {
  const TableWidget* table = owner_->Table();
  const QRect whole(table->mapToGlobal(QPoint(0, 0)), table->size());
  if (part_ == HandChild && index_ >= 0) {
    const QRect r = table->HandCardRect(index_);
    return QRect(table->mapToGlobal(r.topLeft()), r.size());
  }
  return whole;
}

QAccessible::Role PartAccessible::role() const {
  if (index_ >= 0) return QAccessible::ListItem;
  switch (part_) {
    case HandChild:
    case TableCardsChild:
      return QAccessible::List;
    case StatusChild:
      return QAccessible::StatusBar;
    case AnnounceChild:
      return QAccessible::Notification;
    default:
      return QAccessible::StaticText;
  }
}

QAccessible::State PartAccessible::state() const {
  QAccessible::State st;
  st.readOnly = true;
  const TableWidget* table = owner_->Table();
  if (part_ == HandChild && index_ >= 0) {
    st.selectable = st.focusable = true;
    const GameState* s = Game();
    st.selected = s && s->SelectedCard == index_;
    // One focused object: the card only while the table holds the keyboard.
    st.focused = st.selected && table->hasFocus() && table->TableFocus() < 0;
  }
  if (part_ == TableCardsChild && index_ >= 0) {
    st.focusable = true;
    st.focused = table->hasFocus() && table->TableFocus() == index_;
  }
  return st;
}

// The status bar's clock: its time is read whenever a reader asks, and never announced (a
// label with a name of its own raises no event when its text changes each second).
class ClockAccessible final : public QAccessibleWidget {
 public:
  explicit ClockAccessible(QLabel* clock) : QAccessibleWidget(clock, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text().trimmed();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* TableFactory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String("tarvik::ui::TableWidget"))
    return new TableAccessible(static_cast<TableWidget*>(object));
  if (className == QLatin1String("QLabel") && object->objectName() == QLatin1String(kClockName))
    return new ClockAccessible(static_cast<QLabel*>(object));
  return nullptr;
}

void Raise(QAccessibleEvent* event) {
  if (TableWidget::AccessibleEventHook) TableWidget::AccessibleEventHook(event);
  QAccessible::updateAccessibility(event);
}

TableAccessible* AccessibleOf(TableWidget* table) {
  return dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(table));
}

// A cheap fingerprint of what the two lists show.
unsigned CardsFingerprint(const GameState& s) {
  unsigned h = 2166136261u;
  auto mix = [&](int v) { h = (h ^ unsigned(v)) * 16777619u; };
  for (int pile : {PlayerHand, AttackRow, DefenceRow}) {
    for (int i = 0; i < kPileSlots; ++i) {
      mix(s.Has(pile, i) ? CardCode(s.Piles[pile][i]) : 255);
    }
  }
  mix(s.CompCount);
  mix(s.StockCount);
  mix(s.Trump);
  mix(s.Language);
  return h;
}

}  // namespace

std::function<void(QAccessibleEvent*)> TableWidget::AccessibleEventHook;

void InstallTableAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(TableFactory);
}

QRect TableWidget::HandCardRect(int slot) const {
  if (!state_ || slot < 0 || slot >= state_->PlayerCount || state_->PlayerCount > kPileSlots)
    return {};
  const Layout& l = state_->L;
  const int n = state_->PlayerCount;
  const int step = l.HandLayout[n].Step;
  const int width = step < kCardW && slot != n - 1 ? step : kCardW;
  return ToWidget(QRect(HandCardX(l, n, slot), l.PlayerHandY, width, kCardH));
}

void TableWidget::SetStatusText(const QString& text) {
  if (text == status_) return;
  status_ = text;
  if (TableAccessible* a = AccessibleOf(this)) {
    QAccessibleEvent e(a->Part(StatusChild), QAccessible::NameChanged);
    Raise(&e);
  }
}

int TableWidget::NameLanguage() const { return state_ ? state_->Language : nameLanguage_; }

void TableWidget::Announce(const QString& text) {
  announcement_ = text;
  lastSaid_.clear();  // a move said again is news again
  Say(text);
}

void TableWidget::Say(const QString& text) {
  if (text.isEmpty() || text == lastSaid_) return;
  lastSaid_ = text;
  // The muted build only shows that the screen reader's own test fails without the speech.
#ifndef TARVIK_MUTE_SPEECH
  TableAccessible* a = AccessibleOf(this);
  if (!a) return;
  for (const QString& piece : SpeechPieces(text)) {
    QAccessibleEvent shown(a->NewSpoken(piece), QAccessible::ObjectShow);
    Raise(&shown);
  }
#endif
}

// A list's length told as children added at its end or taken from it: Qt before 6.8 sends a
// reorder with a signature the readers reject.
void TableWidget::TellListLength(int part, int& seen, int now) {
  TableAccessible* a = AccessibleOf(this);
  if (!a || now == seen) return;
  for (int i = seen; i < now; ++i) {
    QAccessibleEvent added(a->Card(part, i), QAccessible::ObjectCreated);
    Raise(&added);
  }
  for (int i = seen - 1; i >= now; --i) {
    QAccessibleEvent removed(a->Card(part, i), QAccessible::ObjectDestroyed);
    Raise(&removed);
  }
  seen = now;
}

void TableWidget::SyncAccessible() {
  if (!state_) return;
  TableAccessible* a = AccessibleOf(this);
  if (!a) return;
  const unsigned seen = CardsFingerprint(*state_);
  if (seen != cardsSeen_) {
    cardsSeen_ = seen;
    TellListLength(HandChild, handSeen_, a->Part(HandChild)->childCount());
    TellListLength(TableCardsChild, tableSeen_, a->Part(TableCardsChild)->childCount());
    for (int part = HandChild; part <= TrumpChild; ++part) {
      QAccessibleEvent e(a->Part(part), QAccessible::NameChanged);
      Raise(&e);
    }
    focusedCard_ = -2;  // the card under the selection may be another one now
    tableFocus_ = -1;
  }
  const int selected = state_->SelectedCard >= 0 && state_->SelectedCard < state_->PlayerCount
                           ? state_->SelectedCard
                           : -1;
  if (selected == focusedCard_) return;
  focusedCard_ = selected;
  if (selected < 0) return;
  tableFocus_ = -1;  // the arrows chose a card of the hand
  QAccessibleEvent focus(a->Card(HandChild, selected), QAccessible::Focus);
  Raise(&focus);
}

QStringList TableWidget::PositionSummary() const {
  TableAccessible* a = AccessibleOf(const_cast<TableWidget*>(this));
  if (!state_ || !a) return {};
  const int lang = state_->Language;
  auto cardsOf = [&](int part) {
    QStringList names;
    PartAccessible* list = a->Part(part);
    for (int i = 0; i < list->childCount(); ++i) names << a->Card(part, i)->text(QAccessible::Name);
    return names.isEmpty() ? Tr(lang, T::Reader_NoCards) : names.join(QStringLiteral(", "));
  };
  QStringList lines;
  lines << a->Part(TrumpChild)->text(QAccessible::Name)
        << Tr(lang, T::Reader_HandCards).arg(cardsOf(HandChild));
  const QString table = a->Part(TableCardsChild)->text(QAccessible::Name);
  lines << table.left(table.lastIndexOf(u':') + 1) + u' ' + cardsOf(TableCardsChild)
        << a->Part(CompChild)->text(QAccessible::Name) << a->Part(StockChild)->text(QAccessible::Name);
  return lines;
}

QStringList TableWidget::Summary(SummaryOf what) const {
  TableAccessible* a = AccessibleOf(const_cast<TableWidget*>(this));
  if (!state_ || !a) return {};
  const GameState& s = *state_;
  const int lang = s.Language;
  const bool czech = s.VidGame == Czech && !s.CheckMode;
  auto part = [&](int p) { return a->Part(p)->text(QAccessible::Name); };
  switch (what) {
    case SummaryOf::Hand: {
      if (s.PlayerCount == 0)
        return {Tr(lang, T::Reader_HandCards).arg(Tr(lang, T::Reader_NoCards)) + u'.'};
      if (s.VidGame == Reverse && !s.CheckMode)
        return {Tr(lang, T::Reader_HandFaceDown).arg(s.PlayerCount)};
      // By suit, low to high within it, the trump suit last (no trump in the Czech kind).
      const int trump = czech || s.CheckMode || s.Trump < 0 || s.Trump > 3 ? -1 : s.Trump;
      QStringList groups;
      const int order[5] = {0, 1, 2, 3, trump};
      for (int place = 0; place < 5; ++place) {
        const int suit = order[place];
        if (suit < 0 || (suit == trump && place < 4)) continue;
        QStringList ranks;
        for (int rank = 0; rank < 9; ++rank)
          for (int i = 0; i < s.PlayerCount; ++i)
            if (s.Piles[PlayerHand][i].Suit == suit && s.Piles[PlayerHand][i].Rank == rank)
              ranks << QString::fromUtf8(RankName(lang, rank));
        if (ranks.isEmpty()) continue;
        groups << Tr(lang, suit == trump ? T::Reader_TrumpGroup : T::Reader_SuitGroup)
                      .arg(QString::fromUtf8(SuitNameAlone(lang, suit)),
                           ranks.join(QStringLiteral(", ")));
      }
      return {Tr(lang, T::Reader_HandSummary)
                  .arg(s.PlayerCount)
                  .arg(groups.join(QStringLiteral("; ")))};
    }
    case SummaryOf::Table: {
      const int n = a->Part(TableCardsChild)->childCount();
      auto name = [&](int i) { return a->Card(TableCardsChild, i)->text(QAccessible::Name); };
      if (czech) {
        if (n == 0) return {Tr(lang, T::Reader_PileCards).arg(Tr(lang, T::Reader_Nothing)) + u'.'};
        return {Tr(lang, T::Reader_PileTop).arg(n).arg(name(n - 1)) + u'.'};
      }
      std::array<std::pair<int, int>, 2 * kPileSlots> cards;
      TableCards(s, cards);
      QStringList items;
      for (int i = 0; i < n; ++i) {
        QString item = name(i);
        if (!s.CheckMode && cards[size_t(i)].first == AttackRow) {
          const bool covered = i + 1 < n && cards[size_t(i + 1)].first == DefenceRow;
          item += QStringLiteral(", ") + (covered ? name(++i) : Tr(lang, T::Reader_NoCover));
        }
        items << item;
      }
      return {Tr(lang, T::Reader_TableCards)
                  .arg(items.isEmpty() ? Tr(lang, T::Reader_Nothing)
                                       : items.join(QStringLiteral("; "))) +
              u'.'};
    }
    case SummaryOf::State: {
      QStringList lines{part(TrumpChild), part(StockChild), part(CompChild), part(HandChild)};
      if (czech) lines << Tr(lang, T::Reader_Points).arg(s.PlayerPoints).arg(s.CompPoints);
      if (!s.CheckMode && (s.Mover == Side::Player || s.Mover == Side::Computer)) {
        const T who[2][2] = {{T::Reader_ComputerAttacks, T::Reader_YouAttack},
                             {T::Reader_ComputersTurn, T::Reader_YourTurn}};
        lines << Tr(lang, who[czech ? 1 : 0][s.Mover == Side::Player ? 1 : 0]);
      }
      for (QString& line : lines) line += u'.';
      if (!status_.isEmpty()) lines << status_;
      return lines;
    }
  }
  return {};
}

// Tab goes through the table's cards (in the Czech kind the pile's top card) before it leaves
// the table, each card a focused object a reader names; Shift+Tab goes back through them.
int TableWidget::TableStops() const {
  TableAccessible* a = AccessibleOf(const_cast<TableWidget*>(this));
  if (!state_ || !a) return 0;
  const int n = a->Part(TableCardsChild)->childCount();
  return state_->VidGame == Czech && !state_->CheckMode ? std::min(n, 1) : n;
}

int TableWidget::TableFocus() const {
  if (tableFocus_ < 0 || tableFocus_ >= TableStops()) return -1;
  // The Czech pile's one stop is its top card.
  if (state_->VidGame == Czech && !state_->CheckMode)
    return AccessibleOf(const_cast<TableWidget*>(this))->Part(TableCardsChild)->childCount() - 1;
  return tableFocus_;
}

void TableWidget::FocusTableCard(int stop) {
  tableFocus_ = stop;
  TableAccessible* a = AccessibleOf(this);
  if (!a) return;
  QAccessibleInterface* target = a;
  if (TableFocus() >= 0) target = a->Card(TableCardsChild, TableFocus());
  QAccessibleEvent focus(target, QAccessible::Focus);
  Raise(&focus);
}

bool TableWidget::focusNextPrevChild(bool next) {
  if (hasFocus() && next && tableFocus_ + 1 < TableStops()) {
    FocusTableCard(tableFocus_ + 1);
    return true;
  }
  if (hasFocus() && !next && tableFocus_ >= 0) {
    FocusTableCard(tableFocus_ - 1);
    return true;
  }
  tableFocus_ = -1;
  return QWidget::focusNextPrevChild(next);
}

void TableWidget::focusInEvent(QFocusEvent* e) {
  // Coming back with Shift+Tab, the last card is the first stop.
  tableFocus_ = e->reason() == Qt::BacktabFocusReason ? TableStops() - 1 : -1;
  QWidget::focusInEvent(e);
  if (tableFocus_ >= 0) FocusTableCard(tableFocus_);
}

QStringList SpeechPieces(const QString& text, int limit) {
  QStringList pieces;
  QString rest = text.simplified();
  while (rest.size() > limit) {
    // The last comma's end within the limit, else the last blank, else the word's end.
    int cut = -1;
    for (int i = limit; i > 0 && cut < 0; --i)
      if (rest[i] == u' ' && rest[i - 1] == u',') cut = i;
    if (cut < 0) cut = rest.lastIndexOf(u' ', limit);
    if (cut <= 0) cut = rest.indexOf(u' ', limit);
    if (cut <= 0) break;
    pieces << rest.left(cut).trimmed();
    rest = rest.mid(cut).trimmed();
  }
  if (!rest.isEmpty()) pieces << rest;
  return pieces;
}

}  // namespace tarvik::ui
