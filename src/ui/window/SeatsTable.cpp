/*
 * Runs a game of several seats inside the main window. The session holds the true table and judges
 * moves, while shown_ is a second table that the drawing reads and that lags behind while cards
 * fly. A move by the player (Play) or by a computer (RunComputers) copies the table, has the
 * session apply the move and collect events, and hands both to Show, which replays the events on
 * the copy and then takes over the session's table. RunComputers goes on until no computer is to
 * act; if the game has then ended, AtTheEnd records it and deals again.
 */
#include "window/SeatsTable.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>

#include "model/CardNames.h"
#include "model/GameState.h"
#include "model/StatusText.h"
#include "session/TableRecords.h"
#include "store/DataFolder.h"
#include "model/Catalogue.h"
#include "model/Texts.h"
#include "table/Words.h"
#include "window/MainWindow.h"
#include "window/SeatsWords.h"
#include "window/SystemClock.h"
#include "window/WindowParts.h"

namespace tarvik::ui {
namespace {

using table::CardId;
using table::CardSet;
using table::Event;
using table::EventKind;
using table::Move;
using table::MoveKind;
using table::Place;

// A flight takes 6 steps of 14 ms, about 84 ms a card, besides the time spent drawing.
constexpr int kFlightSteps = 6, kFlightStepMs = 14;
constexpr int kDealStepMs = 12;
constexpr int kWatchSpeedUp = 3;  // once the player is out, the others play on faster

bool Has(const Move* moves, int count, Move m) {
  return std::find(moves, moves + count, m) != moves + count;
}

int IndexIn(const CardId* row, int count, CardId card) {
  for (int i = 0; i < count; ++i)
    if (row[i] == card) return i;
  return -1;
}

// Closes the gap by shifting the later cards down, so the row keeps its order. A card that is not
// in the row leaves both row and count as they were.
void Remove(CardId* row, int8_t& count, CardId card) {
  const int i = IndexIn(row, count, card);
  if (i < 0) return;
  std::copy(row + i + 1, row + count, row + i);
  --count;
}

}  // namespace

SeatsTable::SeatsTable(MainWindow& window)
    : w_(window), session_(session::SetupFromSettings(window.Store())) {
  shown_ = session_.Table();
  // The table's accessible parts tell the two-seat game's cards: here the words of each move
  // and C, T, S speak instead.
  w_.Table->SetGameState(nullptr);
}

// Gives the table widget back the state that the constructor took from it, so the window's Table
// and S must outlive this object.
SeatsTable::~SeatsTable() { w_.Table->SetGameState(&w_.S); }

int SeatsTable::Language() const { return w_.S.Language; }

// The widget's size in table pixels, the unit of every layout rectangle here: a widget 1500 wide
// at scale 1.5 counts as 1000. ToWidget goes the other way.
QSize SeatsTable::TableSize() const {
  const qreal s = w_.Table->Scale();
  return QSize(qRound(w_.Table->width() / s), qRound(w_.Table->height() / s));
}

void SeatsTable::Say(const QString& text) {
  if (!text.isEmpty()) w_.Table->Announce(text);
}

// --- Drawing

void SeatsTable::FillView(SeatsView& v, const table::Table& t) const {
  // Fills the view from the table passed in, not from the session, so a half-played move can be
  // drawn. The view keeps a pointer to that table, which must therefore outlive it.
  const int lang = Language();
  v.table = &t;
  v.handCount = ShownHand(t, 0, v.hand);
  // The hand can shrink below the raised index while a card flies; -1 then raises nothing.
  v.raised = raised_ < v.handCount ? raised_ : -1;
  v.tile = w_.S.ColorTable;
  v.backIndex = w_.S.BackIndex;
  v.lyingBackIndex = w_.S.LyingBackIndex;
  v.text = w_.im_.PromptColor;
  // The open trump card still belongs to the stock, so 5 cards with the trump card lying there are
  // shown as 6.
  v.stockText = QString::asprintf(Text(lang, TextId::Seat_Stock),
                                  t.stockCount + (t.trumpCard != table::kNoCard ? 1 : 0));
  for (int seat = 0; seat < t.seats; ++seat) {
    if (seat > 0)
      v.name[seat] = SeatName(lang, t.seats, seat) + QStringLiteral("  ") +
                     QString::number(table::CountOf(t.hand[seat]));
    SeatMark m = SeatMark::None;
    QString word;
    // The order matters: the loser and the seats already out are settled first, so an attacker or
    // defender mark goes to a seat still in play, and to none once the game has ended.
    if (t.ended && seat == t.loser) {
      m = SeatMark::Loser;
      word = Tr(lang, TextId::Seat_Loser);
    } else if (t.place[seat] > 0) {
      m = SeatMark::Out;
      word = QString::asprintf(Text(lang, TextId::Seat_Out), int(t.place[seat]));
    } else if (!t.ended && seat == t.attacker) {
      m = SeatMark::Attacks;
      word = Tr(lang, TextId::Seat_Attacker);
    } else if (!t.ended && seat == t.defender) {
      m = SeatMark::Defends;
      word = Tr(lang, TextId::Seat_Defender);
    }
    v.marks[seat] = m;
    v.mark[seat] = word;
  }
  // Between the events of a move the table is in no state to ask whose turn it is, so no seat is
  // marked as acting during flights.
  v.acting = flying_ || t.ended ? -1 : table::ToAct(t, session_.Rules());
}

void SeatsTable::Compose() {
  const QSize size = TableSize();
  // This notices a new size but not a new number of seats, which is why NewDeal and Restore lay
  // the seats out themselves.
  if (layout_.W != size.width() || layout_.H != size.height())
    layout_ = LayOutSeats(size.width(), size.height(), shown_.seats);
  SeatsView v;
  FillView(v, shown_);
  ComposeSeats(w_.im_.Frame, w_.art_, layout_, v);
}

void SeatsTable::Draw() {
  if (w_.im_.Frame.isNull()) return;
  Compose();
  w_.Table->BlitAll();
}

void SeatsTable::Relayout() {
  // The layout comes first because ShowPrompt places the label and the button by it.
  layout_ = LayOutSeats(TableSize().width(), TableSize().height(), shown_.seats);
  w_.TrumpPanel->hide();
  w_.PointsPanel->hide();
  ShowStatistics();
  ShowPrompt();
  Draw();
}

int SeatsTable::ShownCards(CardId* out) const { return ShownHand(shown_, 0, out); }

QRect SeatsTable::CardRect(int n) const {
  CardId cards[table::kMaxDeck];
  const int count = ShownCards(cards);
  return PlayerCardRect(layout_, count, n, n == raised_);
}

// --- The prompt

void SeatsTable::ShowPrompt() {
  w_.Table->SetNameLanguage(Language());
  QLabel* label = w_.PromptLabel;
  QPushButton* button = w_.MoveButton;
  const int lang = Language();
  // The prompt follows the session's table, not shown_, so it speaks of the real turn. An ended
  // game is tested first, and watching comes before thinking: a player who is out reads one steady
  // line instead of each computer's name in turn. If no case fits, the text stays empty and the
  // label is hidden.
  const table::Table& t = session_.Table();
  SeatsPrompt p;
  if (t.ended) {
    p.text = ResultText(lang, t);
  } else if (session_.PlayerToAct()) {
    Move moves[table::kMaxMoves];
    const int count = session_.PlayerMoves(moves);
    p = PlayerPrompt(lang, t, moves, count);
  } else if (t.hand[0] == 0 && t.StockGone()) {
    p.text = Tr(lang, TextId::Prompt_Seats_Watch);
  } else if (session_.ComputerToAct()) {
    p.text = QString::asprintf(Text(lang, TextId::Prompt_Seats_Thinks),
                               SeatName(lang, t.seats, session_.ToAct()).toUtf8().constData());
  }
  prompt_ = p.text;
  // Kept for MoveButton(), which sends this kind of move when the button or the Down key is used.
  buttonMove_ = p.buttonMove;
  label->setText(p.text);
  label->setAccessibleName(p.text);
  // The label must take its new size before its width is read; that width is in widget pixels and
  // is scaled back to table pixels for the sums below.
  label->adjustSize();
  const qreal s = w_.Table->Scale();
  const int width = qRound(label->width() / s);
  // Centred over the hand, clear of the player's mark at the left.
  const int left = std::max(layout_.playerMark.right() + 8, layout_.W / 2 - width / 2);
  label->move(w_.Table->ToWidget(QRect(left, layout_.promptY, 1, 1)).topLeft());
  label->setVisible(!p.text.isEmpty());
  w_.promptWanted_ = !p.text.isEmpty();
  w_.Table->SetStatusText(p.text);

  button->setText(p.button);
  if (!p.button.isEmpty()) {
    const int bw = 90, bh = 22;
    // The button follows the text by 12 pixels but stays 4 clear of the right edge: on a table 800
    // wide its left side is at most 706.
    const int bx = std::min(left + width + 12, layout_.W - bw - 4);
    button->setGeometry(w_.Table->ToWidget(QRect(bx, layout_.promptY - 2, bw, bh)));
  }
  button->setVisible(!p.button.isEmpty());
}

// The status bar's figures are this seat count's own, in the form the options choose.
void SeatsTable::ShowStatistics() {
  const session::TableStatistics figures = session::ReadTableStatistics(w_.Store(), session_.Seats());
  // StatisticsText formats a GameState, so the figures are put into a copy of the window's state.
  // The copy's counters are zeroed first to keep the two-seat figures out, and w_.S itself stays
  // unchanged.
  GameState shown = w_.S;
  for (auto& kind : shown.Stat)
    for (auto& v : kind) v = 0;
  shown.StatisticaSeparate = 1;
  shown.VidGame = Plain;
  shown.Stat[Code(Plain)][0] = figures.won;
  shown.Stat[Code(Plain)][1] = figures.lost;
  shown.Stat[Code(Plain)][2] = figures.draws;
  char text[160];
  StatisticsText(shown, text, sizeof text);
  SetFittedText(w_.StatusPanels[1], QString::fromUtf8(text));
}

// --- A new deal

void SeatsTable::NewDeal() {
  // A fresh session is built for each deal, which is how changed settings, the number of seats
  // among them, come into force.
  session_ = session::TableSession(session::SetupFromSettings(w_.Store()));
  session_.NewDeal(QRandomGenerator::global()->generate64() + ++deals_);
  raised_ = -1;
  layout_ = LayOutSeats(TableSize().width(), TableSize().height(), session_.Seats());
  w_.TrumpPanel->hide();
  w_.PointsPanel->hide();
  w_.PromptLabel->hide();
  w_.MoveButton->hide();
  Say(QString::fromUtf8(GameTitle(Plain, session_.GetSetup().variant, Language())));
  ShowStatistics();
  AnimateDeal();
  // Needed even after the animation: with animation off AnimateDeal returns early and leaves every
  // hand in shown_ empty.
  shown_ = session_.Table();
  ShowPrompt();
  Draw();
  RunComputers();
}

void SeatsTable::AnimateDeal() {
  const table::Table dealt = session_.Table();
  shown_ = dealt;
  // Only the hands are emptied. The stock and the trump card already stand as they do after the
  // deal, so the stock's figure does not count down while cards are dealt.
  for (int seat = 0; seat < dealt.seats; ++seat) shown_.hand[seat] = 0;
  if (!w_.S.Animation || w_.im_.Frame.isNull()) return;
  w_.game_.PlayEffect(Effect::Deal, Voice::None);
  // Round the table a card a seat, from the player's left, as a dealer does.
  CardSet left[table::kMaxSeats];
  for (int seat = 0; seat < dealt.seats; ++seat) left[seat] = dealt.hand[seat];
  // Each pass gives one card to every seat that still has some coming; the first pass that gives
  // none ends the loop, so hands of unequal size would also come out right.
  for (bool more = true; more;) {
    more = false;
    for (int k = 1; k <= dealt.seats; ++k) {
      // With 4 seats k runs 1, 2, 3, 4 and the seats come as 1, 2, 3, 0, the player last.
      const int seat = k % dealt.seats;
      if (!left[seat]) continue;
      const CardId card = table::Lowest(left[seat]);
      // Clears the lowest set bit, as 0b1100 becomes 0b1000. This relies on Lowest having returned
      // the card of that very bit.
      left[seat] &= left[seat] - 1;
      shown_.hand[seat] |= table::Bit(card);
      more = true;
      Draw();
      w_.Pause(kDealStepMs);
    }
  }
}

// --- Moves and their flights

QRect SeatsTable::PlaceRect(const table::Table& t, Place place, int seat, CardId card, bool to) const {
  // Gives the rectangle where a flight starts or ends. With to false the card is looked up in its
  // row, and a card not found falls back to slot 0; with to true the card is not there yet, so the
  // attack and defence rows give it the next free slot.
  const SeatsLayout& l = layout_;
  switch (place) {
    case Place::Hand: {
      if (seat == 0) {
        CardId cards[table::kMaxDeck];
        const int count = ShownHand(t, 0, cards);
        const int n = std::max(0, IndexIn(cards, count, card));
        return PlayerCardRect(l, count, n, false);
      }
      // Another seat's card leaves from or lands on the last slot of its fan: slot 5 of 6 cards.
      // An empty hand counts as one card, so the slot never becomes -1.
      const int count = std::max(1, table::CountOf(t.hand[seat]));
      return SeatCardRect(l, seat, count, count - 1);
    }
    case Place::Stock:
      // Width and height are swapped because the stock lies on its side; the upright trump card
      // below is shifted by half the difference to sit centred on it.
      return QRect(l.stock.left(), l.stock.top() + 40, kCardH, kCardW);
    case Place::TrumpCard:
      return QRect(l.stock.left() + (kCardH - kCardW) / 2, l.stock.top(), kCardW, kCardH);
    case Place::Attack: {
      // With 2 attack cards lying, a new one is aimed at slot 2 of a row of 3, while a leaving one
      // is found in the row of 2.
      const int n = to ? t.attackCount : std::max(0, IndexIn(t.attack, t.attackCount, card));
      return BoutCardRect(l, to ? t.attackCount + 1 : t.attackCount, n, false);
    }
    case Place::Defence: {
      // A cover is placed by the attack row's count, since it lies on the attack card of the same
      // index: with 3 attacks and 1 cover the next cover goes to index 1 of 3.
      const int n = to ? t.defenceCount : std::max(0, IndexIn(t.defence, t.defenceCount, card));
      return BoutCardRect(l, t.attackCount, n, true);
    }
    case Place::Out:
    case Place::CzechPile:
      break;
  }
  // Beaten off: away past the right edge.
  return QRect(l.W + 10, l.bout.top(), kCardW, kCardH);
}

void SeatsTable::Take(table::Table& t, const Event& e) const {
  const CardSet bit = table::Bit(e.card);
  switch (e.from) {
    case Place::Hand: t.hand[e.seat] &= ~bit; break;
    case Place::Stock:
      for (int i = t.stockCount - 1; i >= 0; --i)
        if (t.stock[i] == e.card) {
          std::copy(t.stock + i + 1, t.stock + t.stockCount, t.stock + i);
          --t.stockCount;
          break;
        }
      break;
    case Place::TrumpCard: t.trumpCard = table::kNoCard; break;
    case Place::Attack: {
      // The covers stay by their cards.
      const int i = IndexIn(t.attack, t.attackCount, e.card);
      // Covers pair with attack cards by index, so the cover at this index leaves the row too:
      // attacks A B with covers a b become B with b. When that cover's own event comes later, it
      // finds nothing to take from the row, and Put still adds it at its goal.
      if (i >= 0 && i < t.defenceCount) {
        std::copy(t.defence + i + 1, t.defence + t.defenceCount, t.defence + i);
        --t.defenceCount;
      }
      Remove(t.attack, t.attackCount, e.card);
      break;
    }
    case Place::Defence: {
      const int i = IndexIn(t.defence, t.defenceCount, e.card);
      if (i >= 0) t.defence[i] = t.defence[t.defenceCount - 1];
      Remove(t.defence, t.defenceCount, e.card);
      break;
    }
    case Place::Out: t.out &= ~bit; break;
    case Place::CzechPile: break;
  }
}

// Adds the card at its goal, with the event's own seat standing in when toSeat is negative. A full
// row takes no more cards. The places not listed change nothing here; Show's closing copy of the
// session's table settles them.
void SeatsTable::Put(table::Table& t, const Event& e) const {
  const int seat = e.toSeat >= 0 ? e.toSeat : e.seat;
  switch (e.to) {
    case Place::Hand: t.hand[seat] |= table::Bit(e.card); break;
    case Place::Attack:
      if (t.attackCount < table::kMaxRow) t.attack[t.attackCount++] = e.card;
      break;
    case Place::Defence:
      if (t.defenceCount < table::kMaxRow) t.defence[t.defenceCount++] = e.card;
      break;
    case Place::Out: t.out |= table::Bit(e.card); break;
    default: break;
  }
}

void SeatsTable::Fly(const Event& e) {
  const int toSeat = e.toSeat >= 0 ? e.toSeat : e.seat;
  // The start is measured while the card is still in its place, and the goal after Take has
  // removed it, so the table drawn under the flight does not show the card twice.
  const QRect from = PlaceRect(shown_, e.from, e.seat, e.card, false);
  Take(shown_, e);
  QRect to = PlaceRect(shown_, e.to, toSeat, e.card, true);
  if (e.to == Place::Hand && toSeat == 0) {
    // Where it will lie once it is in the hand.
    table::Table after = shown_;
    Put(after, e);
    // The player's hand is shown in ShownHand's order, so the slot is known only with the card
    // added. A trial copy finds it without showing the card early.
    to = PlaceRect(after, Place::Hand, 0, e.card, false);
  }
  const bool animate = w_.S.Animation && !w_.im_.Frame.isNull();
  if (animate) {
    // A face while it is seen (the player's, the table's, the trump); a back to and from the
    // others' hands and the stock.
    const bool face = (e.from == Place::Hand && e.seat == 0) || (e.to == Place::Hand && toSeat == 0) ||
                      e.from == Place::Attack || e.from == Place::Defence || e.to == Place::Attack ||
                      e.to == Place::Defence || e.from == Place::TrumpCard;
    // A back lies on its side when it leaves the stock or belongs to a sideways seat. This is
    // fixed for the whole flight; the card does not turn on its way.
    const bool lying = !face && ((e.from == Place::Hand && layout_.sideways[e.seat]) ||
                                 (e.to == Place::Hand && layout_.sideways[toSeat]) || e.from == Place::Stock);
    Compose();
    // Clean keeps the table without the flying card. Each step starts from a new copy of it, or
    // the card would leave a trail.
    w_.im_.Clean = w_.im_.Frame.copy();
    SeatsView v;
    FillView(v, shown_);
    for (int step = 1; step <= kFlightSteps; ++step) {
      // From left 100 to left 400 step 1 stands at 150, step 3 at 250, and step 6 exactly on the
      // goal.
      const qreal f = qreal(step) / kFlightSteps;
      const QPoint at(qRound(from.left() + (to.left() - from.left()) * f),
                      qRound(from.top() + (to.top() - from.top()) * f));
      w_.im_.Frame = w_.im_.Clean.copy();
      const QSize size = lying ? QSize(kCardH, kCardW) : QSize(kCardW, kCardH);
      DrawSeatsCard(w_.im_.Frame, w_.art_, QRect(at, size), e.card, face, v);
      w_.Table->BlitAll();
      w_.Pause(kFlightStepMs);
    }
  }
  // Done without animation as well, because the next event's rectangles are measured on shown_.
  Put(shown_, e);
}

// Replays one applied move. The move is told from the table before it, since that decides whether
// a card leads, covers or is thrown in; the outcome is told after the flights from the events and
// the table that resulted.
void SeatsTable::Show(const table::Events& events, int seat, const table::Table& before, Move move) {
  const int lang = Language();
  // A bout's first card among the computers: who attacks whom.
  if (before.attackCount == 0 && move.kind == MoveKind::Play && seat != 0 && before.defender != 0)
    Say(BoutSentence(lang, before));
  Say(MoveSentence(lang, before, seat, move));
  flying_ = true;
  // The session is already past this move, so the picture is set back before the events are
  // replayed in their order, sounds between flights included.
  shown_ = before;
  for (int i = 0; i < events.count; ++i) {
    const Event& e = events.at[i];
    if (e.kind == EventKind::CardMoved) Fly(e);
    else if (e.kind == EventKind::Effect) w_.game_.PlayEffect(static_cast<Effect>(e.value), Voice::None);
    else if (e.kind == EventKind::Voice) w_.game_.PlayEffect(Effect::None, static_cast<Voice>(e.value));
  }
  flying_ = false;
  // The session's table replaces the replayed one, so whatever the flights did not carry over does
  // not last.
  shown_ = session_.Table();
  for (const QString& line : OutcomeSentences(lang, shown_, events)) Say(line);
  // With 5 cards left, a raised index of 5 no longer names a card.
  if (raised_ >= table::CountOf(shown_.hand[0])) raised_ = -1;
  ShowPrompt();
  Draw();
}

void SeatsTable::Play(Move move) {
  // This has to be a copy taken before the call: the session changes its table in place, and Show
  // needs the old one. A refused move returns with the screen untouched.
  const table::Table before = session_.Table();
  table::Events events;
  if (!session_.Play(move, events)) return;
  w_.PromptLabel->hide();
  w_.MoveButton->hide();
  Show(events, 0, before, move);
  RunComputers();
}

void SeatsTable::RunComputers() {
  while (session_.ComputerToAct()) {
    const int seat = session_.ToAct();
    ShowPrompt();
    Draw();
    // The choice is made on a copy on a thread of its own; the window repaints meanwhile.
    const session::ComputerJob job = session_.Job(seat);
    Move chosen;
    // The thread works on job and chosen by reference, so both must live until wait() below has
    // returned.
    std::unique_ptr<QThread> thinker(QThread::create([&job, &chosen] {
      SystemClock clock;
      chosen = job.Run(&clock);
    }));
    QEventLoop wait;
    QObject::connect(thinker.get(), &QThread::finished, &wait, &QEventLoop::quit);
    thinker->start();
    // User input is held back, not lost, while the loop runs, so a click or a key cannot change
    // the session in the middle of a computer's choice. If the thread has already finished there
    // is nothing to wait for.
    if (!thinker->isFinished()) wait.exec(QEventLoop::ExcludeUserInputEvents);
    // After this the thread has ended and chosen can be read on this one.
    thinker->wait();
    // The pause between the computer's moves is the two-seat game's: the card movement's
    // speed sets it.
    const bool watching = session_.Table().hand[0] == 0 && session_.Table().StockGone();
    const int pause = w_.S.AnimationSpeed * 10;
    // A speed setting of 30 gives 300 ms, or 100 ms once the player has no cards and the stock is
    // gone.
    w_.Pause(watching ? pause / kWatchSpeedUp : pause);
    const table::Table before = session_.Table();
    table::Events events;
    // A refused choice ends the loop instead of asking the same seat again without end.
    if (!session_.PlayComputer(seat, chosen, events)) break;
    Show(events, seat, before, chosen);
  }
  if (session_.Ended()) AtTheEnd();
}

void SeatsTable::AtTheEnd() {
  // Copied before NewDeal below replaces the session, so that Review can still tell this game.
  finished_ = Finished{session_.Dealt(), session_.Rules(), session_.Log()};
  // Into the history where the two-seat games go, then the counters of this seat count.
  const char* path = w_.game_.HistoryPath();
  std::optional<HistoryFile> history;
  // With an empty path no history file is opened, and RecordTableGame gets a null pointer in its
  // place.
  if (*path) history.emplace(DataFolder());
  SystemClock clock;
  const HistoryStatus written =
      session::RecordTableGame(w_.Store(), history ? &*history : nullptr, session_, clock.NowSeconds());
  // The exchange is reached only after a failed write, so a success does not use up the one
  // warning.
  if (written != HistoryStatus::Ok && !std::exchange(historyWarned_, true))
    w_.ShowMessage(HistoryUnsavedMessage(Language()), GameName(Language()));
  ShowPrompt();
  Draw();
  w_.ShowMessage(ResultText(Language(), session_.Table()).toUtf8().constData(),
                 GameName(Language()));
  NewDeal();
}

// --- Input

void SeatsTable::Click(int button, int x, int y) {
  // Hit testing goes by the hand as shown, legality by the session. The card under the pointer is
  // raised even if it cannot be played.
  if (!session_.PlayerToAct()) return;
  CardId cards[table::kMaxDeck];
  const int count = ShownCards(cards);
  const int n = PlayerCardAt(layout_, count, raised_, QPoint(x, y));
  if (n < 0) return;
  raised_ = n;
  Move moves[table::kMaxMoves];
  const int legal = session_.PlayerMoves(moves);
  const Move play{MoveKind::Play, cards[n]}, transfer{MoveKind::Transfer, cards[n]};
  // The left button passes the attack on where it may, the right one covers, as at two seats.
  const bool right = button == 1;
  // If the right button finds no legal cover, the last line still passes the attack on with the
  // card.
  if (!right && Has(moves, legal, transfer)) Play(transfer);
  else if (Has(moves, legal, play)) Play(play);
  else if (Has(moves, legal, transfer)) Play(transfer);
}

void SeatsTable::Hover(int x, int y) {
  CardId cards[table::kMaxDeck];
  const int count = ShownCards(cards);
  const int n = PlayerCardAt(layout_, count, raised_, QPoint(x, y));
  // Leaving the hand keeps the last card raised, so a choice made with the keys is not lost when
  // the pointer moves elsewhere.
  if (n == raised_ || n < 0) return;
  raised_ = n;
  Draw();
}

void SeatsTable::MoveButton() {
  if (!session_.PlayerToAct() || !w_.MoveButton->isVisible()) return;
  Move moves[table::kMaxMoves];
  const int legal = session_.PlayerMoves(moves);
  // The remembered kind is checked against the moves legal now, with no card attached, so a button
  // left from an earlier position plays nothing.
  const Move m{buttonMove_, table::kNoCard};
  if (Has(moves, legal, m)) Play(m);
}

void SeatsTable::Key(tarvik::Key key) {
  CardId cards[table::kMaxDeck];
  const int count = ShownCards(cards);
  switch (key) {
    case tarvik::Key::Left:
    case tarvik::Key::Right:
      if (count == 0) return;
      // With nothing raised Left starts at the last card and Right at the first. After that the
      // index wraps: among 6 cards Left from 0 gives (0 + 5) % 6 = 5, and Right from 5 gives 0.
      if (raised_ < 0 || raised_ >= count) raised_ = key == tarvik::Key::Left ? count - 1 : 0;
      else raised_ = (raised_ + (key == tarvik::Key::Left ? count - 1 : 1)) % count;
      Draw();
      Say(TableCardName(Language(), cards[raised_], 0));
      break;
    case tarvik::Key::Ctrl: noTransfer_ = true; break;
    case tarvik::Key::End: noTransfer_ = false; break;
    case tarvik::Key::Up:
      if (raised_ >= 0 && raised_ < count) {
        // Up becomes a click just inside the raised card's corner, so keys and pointer share one
        // set of rules. Button 1 stands for the right button, which prefers the cover.
        const QRect r = PlayerCardRect(layout_, count, raised_, true);
        Click(noTransfer_ ? 1 : 0, r.left() + 2, r.top() + 2);
        noTransfer_ = false;
      }
      break;
    case tarvik::Key::Down: MoveButton(); break;
    default: break;
  }
}

void SeatsTable::Undo() {
  if (!session_.Undo()) return;
  shown_ = session_.Table();
  // The hand may have changed, so the old index could name another card.
  raised_ = -1;
  Say(Tr(Language(), TextId::Reader_MoveUndone));
  ShowPrompt();
  Draw();
  // The position gone back to may have a computer to act.
  RunComputers();
}

void SeatsTable::Hint() {
  if (!session_.PlayerToAct()) return;
  SystemClock clock;
  const SeatAdvice advice = session_.Hint(&clock);
  const int lang = Language();
  const table::Table& t = session_.Table();
  const Move m = advice.move;
  QString said;
  // Taking and ending have no card to raise, so the hint names the button instead.
  if (m.kind == MoveKind::Take || m.kind == MoveKind::Done) {
    const Button b = m.kind == MoveKind::Take ? Button::Take : Button::Retreat;
    said = QString::asprintf(Text(lang, TextId::Hint_Press), ButtonCaption(lang, static_cast<int>(b)));
  } else if (m.card != table::kNoCard) {
    CardId cards[table::kMaxDeck];
    const int count = ShownCards(cards);
    raised_ = IndexIn(cards, count, m.card);
    Move moves[table::kMaxMoves];
    const int legal = session_.PlayerMoves(moves);
    // A cover with a card that could pass the attack on: Up covers, as the hint says.
    noTransfer_ = m.kind == MoveKind::Play && Has(moves, legal, Move{MoveKind::Transfer, m.card});
    const TextId id = m.kind == MoveKind::Transfer ? TextId::Hint_Transfer
                      : t.defender == 0           ? (noTransfer_ ? TextId::Hint_CoverNotPass : TextId::Hint_Cover)
                      : t.attackCount == 0        ? TextId::Hint_Lead
                                                  : TextId::Hint_ThrowIn;
    said = QString::asprintf(Text(lang, id), TableCardName(lang, m.card, 0).toUtf8().constData());
    Draw();
  }
  // A move of another kind without a card leaves the text empty, and no note is shown.
  if (!said.isEmpty()) w_.ShowNote(said.toUtf8().constData());
}

void SeatsTable::Restore(session::TableSession restored) {
  session_ = std::move(restored);
  shown_ = session_.Table();
  raised_ = -1;
  // The restored game may have another number of seats, which Compose would not notice by itself.
  layout_ = LayOutSeats(TableSize().width(), TableSize().height(), session_.Seats());
  Say(Tr(Language(), TextId::Reader_GameRestored));
  ShowPrompt();
  Draw();
  RunComputers();
}

// --- Words on request

QStringList SeatsTable::Summary(TableWidget::SummaryOf what) const {
  using T = TextId;
  const int lang = Language();
  const table::Table& t = session_.Table();
  QStringList lines;
  switch (what) {
    case TableWidget::SummaryOf::Hand: {
      CardId cards[table::kMaxDeck];
      const int count = ShownCards(cards);
      QStringList names;
      for (int i = 0; i < count; ++i) names << TableCardName(lang, cards[i], 0);
      lines << Tr(lang, T::Reader_Hand).arg(count ? names.join(QStringLiteral(", ")) : Tr(lang, T::Reader_Nothing));
      break;
    }
    case TableWidget::SummaryOf::Table: {
      QStringList pairs;
      // Attack cards and covers are read in pairs by index: with 3 attacks and 2 covers the third
      // is told as not covered.
      for (int i = 0; i < t.attackCount; ++i)
        pairs << Tr(lang, T::Reader_Attack).arg(TableCardName(lang, t.attack[i], 0)) + QStringLiteral(", ") +
                     (i < t.defenceCount ? Tr(lang, T::Reader_Defence).arg(TableCardName(lang, t.defence[i], 0))
                                         : Tr(lang, T::Reader_NoCover));
      lines << Tr(lang, T::Reader_TableCards)
                   .arg(pairs.isEmpty() ? Tr(lang, T::Reader_Nothing) : pairs.join(QStringLiteral("; ")));
      break;
    }
    case TableWidget::SummaryOf::State: {
      QString trump = Tr(lang, T::Reader_Trump).arg(QString::fromUtf8(SuitNameAlone(lang, t.trump)));
      if (t.trumpCard != table::kNoCard)
        trump += Tr(lang, T::Reader_TrumpCard).arg(TableCardName(lang, t.trumpCard, 0));
      lines << trump;
      lines << Tr(lang, T::Reader_Stock).arg(t.stockCount + (t.trumpCard != table::kNoCard ? 1 : 0));
      for (int seat = 0; seat < t.seats; ++seat) {
        const int n = table::CountOf(t.hand[seat]);
        lines << QString::asprintf(PluralText(lang, T::Say_Seats_Count, n),
                                   SeatName(lang, t.seats, seat).toUtf8().constData(), n);
      }
      if (!prompt_.isEmpty()) lines << prompt_;
      break;
    }
  }
  return lines;
}

bool SeatsTable::Review(ReviewSink& sink) const {
  // A finished game takes precedence over the one in play, and all three parts must come from the
  // same game, since the log is replayed from its own deal and rules.
  const table::Table& dealt = finished_ ? finished_->dealt : session_.Dealt();
  const table::RuleSet& rules = finished_ ? finished_->rules : session_.Rules();
  const std::vector<session::LogEntry>& log = finished_ ? finished_->log : session_.Log();
  std::vector<SeatMove> moves;
  for (const session::LogEntry& e : log) moves.push_back({e.seat, e.move});
  TellReview(Language(), dealt, rules, moves, sink);
  // With an empty log the sink has still received the heading, so the caller has to go by this
  // result.
  return !log.empty();
}

}  // namespace tarvik::ui
