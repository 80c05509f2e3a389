// A game at a table of three to six: setup, moves, undo, the log and the result.
#include "session/TableSession.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tarvik::session {

namespace {

// Runs a game from its setup through deal, moves and undo to the result. The table, each seat's
// knowledge, the bout number and the log describe one moment and must change together: StartFrom
// sets them, Make advances them and Undo puts them back. Play and PlayComputer both check the turn
// and then go through Make, and Play also keeps an undo point. Replay sends stored moves down the
// same two paths in a second session, which replaces this one only at the end.
uint64_t Mix(uint64_t a, uint64_t b) {
  // Without the + 1, Mix(0, 0) would be 0, since the shifts and multiplications below turn zero
  // into zero.
  uint64_t z = a + 0x9E3779B97F4A7C15ull * (b + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

bool DeckFits(int deckCards, int seats) {
  if (deckCards == 24) return seats >= 2 && seats <= 3;
  return (deckCards == 36 || deckCards == 52) && seats >= 2 && seats <= table::kMaxSeats;
}

// Sizes other than 24 and 52 count as 36 here, so the size has to be checked with DeckFits, not by
// this result.
int LowestRankOf(int deckCards) {
  return deckCards == 24 ? table::kNine : deckCards == 52 ? table::kTwo : table::kSix;
}

bool ValidSetup(const TableSetup& s) {
  // The variant may come from a cast number, in a save record for instance, so it is compared with
  // each form by name.
  const bool form = s.variant == Variant::Simple || s.variant == Variant::ThrowUp ||
                    s.variant == Variant::Transfer;
  return form && DeckFits(s.deckCards, s.seats) && s.style >= Child && s.style <= Expert &&
         s.level >= 0 && s.level <= 2;
}

table::RuleSet RulesOf(const TableSetup& s) {
  return table::LargerTableRules(s.seats, LowestRankOf(s.deckCards), s.variant, s.options);
}

// DeckFits still allows 36 cards at six seats when they are chosen; only the default avoids that
// deck.
int DefaultDeck(int seats) { return seats >= table::kMaxSeats ? 52 : 36; }

int SeatStyleOf(int style) { return style == Sharper ? Professional : style; }

bool LargerTableChosen(SettingsStore& store) {
  return ReadSettingOrMend(store, SettingNamed("VidGame")) == Code(Plain) &&
         ReadTableSetting(store, SettingNamed("Seats")) >= kMinTableSeats;
}

TableSetup SetupFromSettings(SettingsStore& store) {
  TableSetup s;
  s.seats = ReadTableSetting(store, SettingNamed("Seats"));
  int32_t stored = 0;
  // ReadTableSetting gives a number either way, so this read is what tells a deck never chosen
  // from a stored 36. At six seats the first becomes 52 and the second stays.
  const bool chosen = store.Read("DeckCards", &stored);
  s.deckCards = ReadTableSetting(store, SettingNamed("DeckCards"));
  if (!chosen || !DeckFits(s.deckCards, s.seats)) s.deckCards = DefaultDeck(s.seats);
  s.options.throwers = ReadTableSetting(store, SettingNamed("ThrowInNeighbours")) != 0
                           ? table::Throwers::Neighbours
                           : table::Throwers::AllOthers;
  s.options.firstBoutOfFive = ReadTableSetting(store, SettingNamed("FirstBoutFive")) != 0;
  const int32_t form = ReadSettingOrMend(store, SettingNamed("FormGame"));
  // A stored form above Transfer has no counterpart at a larger table and is played as ThrowUp.
  s.variant = form <= Code(Variant::Transfer) ? static_cast<Variant>(form) : Variant::ThrowUp;
  s.style = SeatStyleOf(ReadSettingOrMend(store, SettingNamed("StyleGame")));
  s.level = ReadSettingOrMend(store, SettingNamed("Level"));
  return s;
}

namespace {

SeatLimits LimitsOf(int style, int level, Clock* clock) {
  return style == Expert ? ExpertSeatLimits(level, clock) : SeatLimits{0, 0, clock};
}

}  // namespace

table::Move ComputerJob::Run(Clock* clock) const {
  return ChooseMove(table, rules, seat, SeatStyle{style, level}, knowledge, seed,
                    LimitsOf(style, level, clock));
}

SeatAdvice ComputerJob::Advise(Clock* clock) const {
  // The limits are the hint's own, so the advice does not weaken with the job's style or level.
  // The namespace is spelled out because the member of the same name hides the free function.
  return tarvik::Advise(table, rules, seat, knowledge, seed, HintSeatLimits(clock));
}

TableSession::TableSession(const TableSetup& setup) : setup_(setup), rules_(RulesOf(setup)) {
  // A session has a dealt table from the start, so the other methods need no case for an empty
  // one.
  NewDeal(0);
}

void TableSession::NewDeal(uint64_t seed) {
  table::Table dealt;
  table::Deal(dealt, rules_, seed);
  StartFrom(dealt, seed);
}

void TableSession::StartFrom(const table::Table& dealt, uint64_t seed) {
  dealSeed_ = seed;
  table_ = dealt_ = dealt;
  counted_ = false;
  // The table is set above because StartKnowledge reads it. Seats not in play are blanked so that
  // nothing from an earlier game stays behind.
  for (int seat = 0; seat < table::kMaxSeats; ++seat)
    knowledge_[seat] = seat < table_.seats ? StartKnowledge(table_, seat) : SeatKnowledge{};
  bout_ = 1;
  undo_.clear();
  log_.clear();
}

int TableSession::ToAct() const { return table::ToAct(table_, rules_); }

bool TableSession::ComputerToAct() const {
  const int seat = ToAct();
  return seat > kPlayerSeat && seat < table_.seats;
}

int TableSession::PlayerMoves(table::Move* out) const {
  return table::LegalMoves(table_, rules_, kPlayerSeat, out);
}

bool TableSession::Make(int seat, table::Move move, table::Events& events) {
  // Read before Apply, which may clear the table; afterwards nothing would show that a bout had
  // been open.
  const bool boutOpen = table_.attackCount > 0;
  if (!table::Apply(table_, rules_, seat, move, events)) return false;
  // Logged before the bout number rises, so the move that ends bout 3 is recorded in bout 3 and
  // the next one in bout 4.
  log_.push_back(LogEntry{static_cast<int8_t>(seat), move, static_cast<int16_t>(bout_)});
  for (int s = 0; s < table_.seats; ++s) Observe(knowledge_[s], events);
  // A bout ends when its table is cleared (a transfer keeps it open under a new defender).
  if (boutOpen && table_.attackCount == 0 && !table_.ended) ++bout_;
  return true;
}

bool TableSession::Play(table::Move move, table::Events& events) {
  if (ToAct() != kPlayerSeat) return false;
  // Taken before the move but pushed only after Make accepts it, so a refused move adds no undo
  // step. The log size leaves out the move about to be made.
  UndoPoint point{table_, log_.size(), bout_, {}};
  std::copy(std::begin(knowledge_), std::end(knowledge_), point.knowledge);
  if (!Make(kPlayerSeat, move, events)) return false;
  undo_.push_back(point);
  return true;
}

ComputerJob TableSession::Job(int seat) const {
  ComputerJob job;
  job.table = table_;
  job.rules = rules_;
  job.seat = seat;
  job.style = setup_.style;
  job.level = setup_.level;
  // The seed depends on the deal and the number of moves made, so it differs from turn to turn yet
  // comes out the same when the game is restored.
  job.seed = Mix(dealSeed_, log_.size());
  if (seat >= 0 && seat < table_.seats) job.knowledge = knowledge_[seat];
  return job;
}

bool TableSession::PlayComputer(int seat, table::Move move, table::Events& events) {
  // Undo returns to the player's turn, so a computer move that was still being worked out is
  // refused here if it arrives then.
  if (seat == kPlayerSeat || seat != ToAct()) return false;
  return Make(seat, move, events);
}

bool TableSession::Undo() {
  if (undo_.empty()) return false;
  // This refers to the stack's own entry, so everything must be copied out before pop_back
  // destroys it.
  const UndoPoint& p = undo_.back();
  table_ = p.table;
  log_.resize(p.logSize);
  bout_ = p.bout;
  std::copy(std::begin(p.knowledge), std::end(p.knowledge), knowledge_);
  undo_.pop_back();
  return true;
}

bool TableSession::Replay(const TableSetup& setup, uint64_t seed, const table::Table& dealt,
                          const table::Move* moves, int count) {
  if (!ValidSetup(setup) || dealt.seats != setup.seats) return false;
  // The moves are made in a separate session, so a refusal halfway leaves this one as it was.
  TableSession next(setup);
  next.StartFrom(dealt, seed);
  table::Events events;
  for (int i = 0; i < count; ++i) {
    // Make passes the whole list to every seat's Observe, so events left from the move before
    // could be taken in twice.
    events.Clear();
    const int seat = next.ToAct();
    const bool made = seat == kPlayerSeat ? next.Play(moves[i], events)
                                          : next.PlayComputer(seat, moves[i], events);
    if (!made) return false;
  }
  next.counted_ = next.Ended();
  *this = std::move(next);
  return true;
}

SeatResult TableSession::Result() const {
  SeatResult r;
  r.ended = table_.ended;
  if (!r.ended) return r;
  r.loser = table_.loser;
  // With no loser and `placed` at 3, place 3 is a draw while place 1 is a win and is reported as
  // the player's place.
  const int place = table_.place[kPlayerSeat];
  // A draw is the last seats' going out together; a player out before them has won.
  if (r.loser < 0 && (place == 0 || place == table_.placed)) {
    r.result = tarvik::Result::Draw;
  } else if (r.loser == kPlayerSeat) {
    r.result = tarvik::Result::Loss;
  } else {
    r.result = tarvik::Result::Win;
    r.place = place;
  }
  return r;
}

}  // namespace tarvik::session
