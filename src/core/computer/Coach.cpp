// The coach: the log replayed on the rules core, each decision of the player estimated with
// what he knew then.
//
// The replay takes, at every step, the move of the seat to act whose consequences are what the
// engine logged (the cards played and where, the take, the retreat, the draws): the log names
// the cards, the rules core names the move. The stock's order comes from the draws the log
// records. The sharper's secret swaps change the true table and nothing the player knows.
#include "computer/Coach.h"

#include <algorithm>
#include <cstdio>

#include "computer/search/Solver.h"
#include "model/CardNames.h"
#include "model/Catalogue.h"
#include "model/GameState.h"
#include "model/SplitMix.h"
#include "model/Texts.h"
#include "rules/table/RuleSet.h"

namespace tarvik {

using table::CardId;
using table::CardSet;
using table::Move;
using table::MoveKind;
using table::Place;
using table::Table;

namespace {

constexpr int kComputer = 0;  // seat 0 is the engine's computer hand, seat 1 the player's
constexpr int kPlayer = 1;
constexpr int kPlayoutSteps = 400;
constexpr int kRandomMoveOneIn = 10;
constexpr int kProbeMoves = 8;  // moves a doubtful step must replay on to be taken
constexpr int kTurningLoss = 15;  // percent: less than that is no turning point
constexpr uint8_t kNoCode = 63;

CardId FromCode(uint8_t code) {
  return table::MakeCard(code / kRanks, code % kRanks + table::kSix);
}
uint8_t CodeOf(CardId c) {
  return static_cast<uint8_t>(table::SuitOf(c) * kRanks + table::RankOf(c) - table::kSix);
}
TCard CardOfId(CardId c) { return CardOfCode(CodeOf(c)); }

using Random = SplitMix;

// --- The log as the engine writes it for the events of one move

struct Entry {
  LogKind kind;
  uint8_t a = 0, b = 0, c = 0;
};

int SideOf(int seat) { return seat == kPlayer ? 1 : 0; }

int Expected(const table::Events& ev, Entry* out) {
  int n = 0;
  bool inRetreat = false, inTake = false;
  for (int i = 0; i < ev.count; ++i) {
    const table::Event& e = ev.at[i];
    if (e.kind != table::EventKind::CardMoved) continue;
    const bool fromTable = e.from == Place::Attack || e.from == Place::Defence;
    if (e.from == Place::Hand && (e.to == Place::Attack || e.to == Place::Defence)) {
      out[n++] = {LogKind::Play, uint8_t(SideOf(e.seat)), CodeOf(e.card),
                  uint8_t(e.to == Place::Attack ? AttackRow : DefenceRow)};
    } else if (fromTable && e.to == Place::Out) {
      if (!inRetreat) out[n++] = {LogKind::Retreat};
      inRetreat = true;
      continue;
    } else if (fromTable && e.to == Place::Hand) {
      if (!inTake) out[n++] = {LogKind::Take, uint8_t(SideOf(e.toSeat))};
      inTake = true;
      continue;
    } else if ((e.from == Place::Stock || e.from == Place::TrumpCard) && e.to == Place::Hand) {
      out[n++] = {LogKind::Draw, uint8_t(SideOf(e.toSeat)), CodeOf(e.card)};
    }
    inRetreat = inTake = false;
  }
  return n;
}

bool Matches(const LogEntry& got, const Entry& want) {
  if (got.kind != want.kind) return false;
  switch (want.kind) {
    case LogKind::Play: return got.a == want.a && got.b == want.b && got.c == want.c;
    case LogKind::Take: return (got.a ? 1 : 0) == want.a;
    case LogKind::Draw: return (got.a ? 1 : 0) == want.a && got.b == want.b;
    default: return true;
  }
}

// What the player learns from the events of a move: all of them happen in the open.
void Learn(const table::Events& ev, PlayerKnowledge& k) {
  for (int i = 0; i < ev.count; ++i) {
    const table::Event& e = ev.at[i];
    if (e.kind != table::EventKind::CardMoved) continue;
    const CardSet bit = table::Bit(e.card);
    if (e.to == Place::Out) k.seenOut |= bit;
    if (e.from == Place::Hand && e.seat == kComputer) k.seenInComputer &= ~bit;
    const bool open = e.from == Place::Attack || e.from == Place::Defence ||
                      e.from == Place::TrumpCard;
    if (open && e.to == Place::Hand && e.toSeat == kComputer) k.seenInComputer |= bit;
  }
}

// --- The replay

struct Replayed {
  CoachDecision d;
  Table truth;
  PlayerKnowledge know;
};

struct Replay {
  const GameLog& log;
  table::RuleSet rules;
  Table t;
  PlayerKnowledge know;
  int at = 0;  // the next log entry
  std::vector<int> boutAt;

  // The sharper's swaps at the current entry: his card out of the beaten ones, one of his
  // leaves the game. Only the true table changes.
  void Swaps() {
    for (; at < log.Count() && log.At(at).kind == LogKind::Swap; ++at) {
      const LogEntry& e = log.At(at);
      if (e.a >= kDeckSize || e.b >= kDeckSize) continue;
      const CardSet in = table::Bit(FromCode(e.a)), out = table::Bit(FromCode(e.b));
      t.hand[kComputer] = (t.hand[kComputer] | in) & ~out;
      t.out = (t.out & ~in) | out;
    }
  }

  // Entries a move would write, matched at `from`; -1 when they differ from the log.
  int Consumed(const Table& before, int seat, Move m, Table* after, table::Events* ev,
               int from) const {
    *after = before;
    ev->Clear();
    if (!table::Apply(*after, rules, seat, m, *ev)) return -1;
    Entry want[table::Events::kCapacity];
    const int n = Expected(*ev, want);
    int k = from;
    for (int i = 0; i < n; ++i, ++k) {
      while (k < log.Count() && log.At(k).kind == LogKind::Swap) ++k;
      if (k >= log.Count() || !Matches(log.At(k), want[i])) return -1;
    }
    return n == 0 ? 0 : k - from;
  }

  // The moves of the seat to act that agree with the log, most entries first.
  int Candidates(int seat, Move* out, int* consumed) const {
    Move legal[table::kMaxMoves];
    const int n = table::LegalMoves(t, rules, seat, legal);
    int count = 0;
    Table after;
    table::Events ev;
    for (int i = 0; i < n; ++i) {
      const int c = Consumed(t, seat, legal[i], &after, &ev, at);
      if (c < 0) continue;
      out[count] = legal[i];
      consumed[count++] = c;
    }
    // Stable: the moves that write entries before the silent ones.
    for (int i = 1; i < count; ++i)
      for (int j = i; j > 0 && consumed[j] > consumed[j - 1]; --j) {
        std::swap(out[j], out[j - 1]);
        std::swap(consumed[j], consumed[j - 1]);
      }
    // A silent move only where nothing the log holds next is a move of this seat.
    if (count > 0 && consumed[0] > 0) {
      int keep = 0;
      while (keep < count && consumed[keep] > 0) ++keep;
      count = keep;
    }
    return count;
  }

  void Make(int seat, Move m) {
    table::Events ev;
    Table after;
    const int c = Consumed(t, seat, m, &after, &ev, at);
    t = after;
    Learn(ev, know);
    at += c;
  }

  bool Done() const {
    if (!t.ended) return false;
    for (int k = at; k < log.Count(); ++k) {
      const LogKind kind = log.At(k).kind;
      if (kind != LogKind::End && kind != LogKind::Check && kind != LogKind::Guess &&
          kind != LogKind::Swap)
        return false;
    }
    return true;
  }

  // Greedy replay of a few moves: whether a doubtful step leads on.
  bool LeadsOn(int moves) {
    for (int i = 0; i < moves; ++i) {
      Swaps();
      if (t.ended) return Done();
      const int seat = table::ToAct(t, rules);
      Move cand[table::kMaxMoves];
      int consumed[table::kMaxMoves];
      if (seat < 0 || Candidates(seat, cand, consumed) == 0) return false;
      Make(seat, cand[0]);
    }
    return true;
  }

  // The whole game; the decisions of the player with a choice.
  bool Run(std::vector<Replayed>* decisions) {
    for (int guard = 0; guard < 4 * GameLog::kCapacity; ++guard) {
      Swaps();
      if (t.ended) return Done();
      const int seat = table::ToAct(t, rules);
      if (seat < 0) return false;
      Move cand[table::kMaxMoves];
      int consumed[table::kMaxMoves];
      const int n = Candidates(seat, cand, consumed);
      if (n == 0) return false;
      int pick = 0;
      for (int i = 0; n > 1 && i < n; ++i) {
        Replay probe = *this;
        probe.Make(seat, cand[i]);
        if (probe.LeadsOn(kProbeMoves)) {
          pick = i;
          break;
        }
      }
      if (seat == kPlayer) {
        Move legal[table::kMaxMoves];
        if (table::LegalMoves(t, rules, seat, legal) > 1) {
          Replayed r;
          r.truth = t;
          r.know = know;
          r.d.made = cand[pick];
          r.d.role = seat == t.defender && t.attackCount > t.defenceCount ? CoachRole::Defend
                     : t.attackCount == 0                                 ? CoachRole::Lead
                                                                          : CoachRole::ThrowIn;
          r.d.entry = at < log.Count() ? at : log.Count() - 1;
          r.d.bout = boutAt.empty() ? 0 : boutAt[size_t(std::min(r.d.entry, int(boutAt.size()) - 1))];
          decisions->push_back(r);
        }
      }
      Make(seat, cand[pick]);
    }
    return false;
  }
};

// The bouts as the review counts them, after each entry.
std::vector<int> Bouts(const GameLog& log) {
  std::vector<int> at(size_t(log.Count()), 0);
  int bouts = 0;
  bool open = false;
  for (int i = 0; i < log.Count(); ++i) {
    const LogEntry& e = log.At(i);
    // A table set up with cards on it is a bout under way, as the review tells it.
    const bool setUp = e.kind == LogKind::Holds && e.a == AttackRow;
    if ((e.kind == LogKind::Play || setUp) && !open) {
      ++bouts;
      open = true;
    }
    if (e.kind == LogKind::Take || e.kind == LogKind::Retreat) open = false;
    at[size_t(i)] = bouts;
  }
  return at;
}

// The start of the game from the log: the deal, the setup, the hands and the trump card; the
// stock in the order the draws took it.
CoachStatus Start(const GameLog& log, Replay& r) {
  if (log.Empty() || log.At(0).kind != LogKind::Deal || log.Full()) return CoachStatus::NotFromDeal;
  const LogEntry& deal = log.At(0);
  if (deal.a >= kKindCount) return CoachStatus::Unreadable;
  const Kind kind = static_cast<Kind>(deal.a);
  const Variant variant = static_cast<Variant>(deal.b);
  if (kind == Reverse || kind == Czech) return CoachStatus::NotThisKind;
  if (deal.b > int(Variant::Transfer) || deal.c >= 4) return CoachStatus::Unreadable;
  r.rules = table::TwoSeatRules(kind, variant);
  Table& t = r.t;
  t = Table{};
  t.seats = 2;
  t.computerSeats = 1 << kComputer;
  t.trump = static_cast<int8_t>(deal.c);
  int i = 1;
  int first = kComputer;
  if (i < log.Count() && log.At(i).kind == LogKind::Setup) first = log.At(i++).c ? kPlayer : kComputer;
  CardSet seen = 0;
  auto fresh = [&](uint8_t code) {
    if (code >= kDeckSize) return false;
    const CardSet bit = table::Bit(FromCode(code));
    if ((seen & bit) || !(r.rules.deck & bit)) return false;
    seen |= bit;
    return true;
  };
  for (; i < log.Count() && log.At(i).kind == LogKind::Holds; ++i) {
    const LogEntry& e = log.At(i);
    if (!fresh(e.b)) return CoachStatus::Unreadable;
    if (e.a == CompHand)
      t.hand[kComputer] |= table::Bit(FromCode(e.b));
    else if (e.a == PlayerHand)
      t.hand[kPlayer] |= table::Bit(FromCode(e.b));
    else if (e.a == TrumpCard)
      t.trumpCard = FromCode(e.b);
    else if (e.a == AttackRow && t.attackCount < table::kMaxRow)
      t.attack[t.attackCount++] = FromCode(e.b);
    else if (e.a == DefenceRow && t.defenceCount < t.attackCount)
      t.defence[t.defenceCount++] = FromCode(e.b);
    else
      return CoachStatus::Unreadable;
  }
  CardId drawn[kDeckSize];
  int n = 0;
  for (int k = i; k < log.Count(); ++k) {
    const LogEntry& e = log.At(k);
    if (e.kind != LogKind::Draw || (t.trumpCard != table::kNoCard && FromCode(e.b) == t.trumpCard))
      continue;
    if (!fresh(e.b) || n >= kDeckSize) return CoachStatus::Unreadable;
    drawn[n++] = FromCode(e.b);
  }
  // A deal places every card; a table set up later in a game (a test's endgame) has the rest
  // beaten off, in the open.
  t.out = r.rules.deck & ~seen;
  r.know.seenOut = t.out;
  for (int k = n - 1; k >= 0; --k) t.stock[t.stockCount++] = drawn[k];
  t.attacker = t.thrower = t.mover = static_cast<int8_t>(first);
  t.defender = static_cast<int8_t>(1 - first);
  // The computer has declined the player's card on a table set up that way.
  t.defenderTakes = first == kPlayer && t.attackCount > t.defenceCount;
  r.at = i;
  r.boutAt = Bouts(log);
  return CoachStatus::Done;
}

CoachStatus ReplayLog(const GameLog& log, std::vector<Replayed>* decisions, int* bouts) {
  Replay r{log, {}, {}, {}, 0, {}};
  const CoachStatus s = Start(log, r);
  if (s != CoachStatus::Done) return s;
  *bouts = r.boutAt.empty() ? 0 : r.boutAt.back();
  return r.Run(decisions) ? CoachStatus::Done : CoachStatus::Unreadable;
}

// --- The estimate

// The cheap-card rule for either seat: lead and cover with the cheapest card, throw in small
// plain cards while the stock lasts, keep high trumps early, take what cannot be covered.
Move Policy(const Table& t, int seat, const Move* moves, int n) {
  auto cost = [&](CardId c) { return table::RankOf(c) + (table::SuitOf(c) == t.trump ? 13 : 0); };
  int play = -1, transfer = -1, take = -1, done = -1;
  for (int i = 0; i < n; ++i) {
    const Move& m = moves[i];
    switch (m.kind) {
      case MoveKind::Play:
        if (play < 0 || cost(m.card) < cost(moves[play].card)) play = i;
        break;
      case MoveKind::Transfer:
        if (transfer < 0 || cost(m.card) < cost(moves[transfer].card)) transfer = i;
        break;
      case MoveKind::Take: take = i; break;
      case MoveKind::Done: done = i; break;
      default: break;
    }
  }
  const bool stockLasts = !t.StockGone();
  const bool defends = seat == t.defender && t.attackCount > t.defenceCount;
  if (defends) {
    if (transfer >= 0 && cost(moves[transfer].card) < 13 && (play < 0 || cost(moves[play].card) >= 13))
      return moves[transfer];
    if (play >= 0 && !(stockLasts && t.stockCount > 8 && cost(moves[play].card) >= 13 + table::kJack))
      return moves[play];
    if (take >= 0) return moves[take];
    return moves[0];
  }
  if (t.attackCount == 0 && play >= 0) return moves[play];
  if (play >= 0 && (!stockLasts || cost(moves[play].card) < table::kJack)) return moves[play];
  if (done >= 0) return moves[done];
  return moves[0];
}

double Outcome(const Table& t) {
  if (!t.ended) return 0.5;
  return t.loser == kPlayer ? 0.0 : t.loser == kComputer ? 1.0 : 0.5;
}

// Both sides by the rule, now and then a move at random: a rule met by the same rule every
// time would judge a position by one line of play.
double Playout(Table t, const table::RuleSet& rules, Random& rng) {
  Move moves[table::kMaxMoves];
  table::Events ev;
  for (int step = 0; step < kPlayoutSteps && !t.ended; ++step) {
    const int seat = table::ToAct(t, rules);
    if (seat < 0) break;
    const int n = table::LegalMoves(t, rules, seat, moves);
    if (n == 0) break;
    ev.Clear();
    const Move m = rng.Below(kRandomMoveOneIn) == 0 ? moves[rng.Below(n)] : Policy(t, seat, moves, n);
    if (!table::Apply(t, rules, seat, m, ev)) break;
  }
  return Outcome(t);
}

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001B3ull + 0x9E37; }

// From the view alone: equal views search alike.
uint64_t ViewSeed(const PlayerView& v) {
  const Table& t = v.open;
  uint64_t h = 0xCBF29CE484222325ull;
  for (uint64_t x : {t.hand[kPlayer], t.out, v.know.seenInComputer, uint64_t(v.computerCount),
                     uint64_t(v.stockCount), uint64_t(t.trumpCard), uint64_t(t.trump),
                     uint64_t(t.attacker), uint64_t(t.defenderTakes), uint64_t(t.pileOpen)})
    h = Mix(h, x);
  for (int i = 0; i < t.attackCount; ++i) h = Mix(h, t.attack[i] + 64u * uint64_t(i));
  for (int i = 0; i < t.defenceCount; ++i) h = Mix(h, t.defence[i] + 4096u * uint64_t(i));
  return h;
}

// One deal of the hidden cards consistent with the view; false when it cannot be met.
bool Determinize(const PlayerView& v, const table::RuleSet& rules, Random& rng, Table& w,
                 bool* certain) {
  w = v.open;
  const CardSet shown = w.hand[kPlayer] | w.OnTable() | v.know.seenOut |
                        (w.trumpCard != table::kNoCard ? table::Bit(w.trumpCard) : 0);
  CardSet known = v.know.seenInComputer & rules.deck & ~shown;
  while (table::CountOf(known) > v.computerCount) known &= known - 1;
  CardId pool[table::kMaxDeck];
  int np = 0;
  table::ForEach(rules.deck & ~shown & ~known, [&](CardId c) { pool[np++] = c; });
  const int free = v.computerCount - table::CountOf(known);
  const int need = free + v.stockCount;
  if (need > np) return false;
  for (int i = 0; i < need; ++i) std::swap(pool[i], pool[i + rng.Below(np - i)]);
  w.hand[kComputer] = known;
  for (int i = 0; i < free; ++i) w.hand[kComputer] |= table::Bit(pool[i]);
  w.stockCount = static_cast<int8_t>(v.stockCount);
  for (int i = 0; i < v.stockCount; ++i) w.stock[i] = pool[free + i];
  CardSet out = v.know.seenOut;
  for (int i = need; i < np; ++i) out |= table::Bit(pool[i]);
  w.out = out;
  *certain = need == np && v.stockCount == 0;
  return true;
}

int Percent(double share) { return std::clamp(static_cast<int>(share * 100.0 + 0.5), 0, 100); }

MoveEstimates Estimate(const PlayerView& view, const table::RuleSet& rules,
                       const CoachBudget& budget, Solver& solver) {
  MoveEstimates r;
  Random rng{ViewSeed(view)};
  Table w;
  bool certain = false;
  if (!Determinize(view, rules, rng, w, &certain)) return r;
  r.count = table::LegalMoves(w, rules, kPlayer, r.moves);
  if (r.count == 0) return r;
  table::Events ev;
  if (certain && table::ToAct(w, rules) == kPlayer) {
    bool solved = true;
    for (int i = 0; i < r.count && solved; ++i) {
      Table a = w;
      ev.Clear();
      table::Apply(a, rules, kPlayer, r.moves[i], ev);
      if (a.ended) {
        r.share[i] = uint8_t(Percent(Outcome(a)));
        continue;
      }
      SolveLimits limits;
      limits.nodes = budget.solverNodes;
      const Solution s = solver.Solve(a, rules, kPlayer, limits);
      solved = s.result != Proven::Unknown;
      r.share[i] = s.result == Proven::Won ? 100 : s.result == Proven::Lost ? 0 : 50;
    }
    if (solved) {
      r.exact = true;
      return r;
    }
  }
  // Every move on the same deals: the differences between them are the moves', not the deals'.
  double sum[table::kMaxMoves] = {};
  const int deals = std::max(1, budget.deals);
  int played = 0;
  for (int d = 0; d < deals; ++d) {
    if (d > 0 && !Determinize(view, rules, rng, w, &certain)) break;
    const uint64_t line = rng.Next();
    for (int i = 0; i < r.count; ++i) {
      Table a = w;
      ev.Clear();
      if (!table::Apply(a, rules, kPlayer, r.moves[i], ev)) continue;
      Random moves{line};
      sum[i] += Playout(a, rules, moves);
    }
    ++played;
  }
  for (int i = 0; i < r.count; ++i) r.share[i] = uint8_t(Percent(played ? sum[i] / played : 0.5));
  return r;
}

// How the moves are kept: the 36-card code and the kind.
uint8_t CardByte(const Move& m) { return m.card == table::kNoCard ? kNoCode : CodeOf(m.card); }

using T = TextId;

}  // namespace

PlayerView ViewOf(const Table& truth, const PlayerKnowledge& know) {
  PlayerView v;
  v.open = truth;
  v.computerCount = table::CountOf(truth.hand[kComputer]);
  v.stockCount = truth.stockCount;
  v.open.hand[kComputer] = 0;
  for (CardId& c : v.open.stock) c = 0;
  v.open.stockCount = 0;
  v.open.out = know.seenOut;
  v.know = know;
  return v;
}

MoveEstimates EstimateMoves(const PlayerView& view, const table::RuleSet& rules,
                            const CoachBudget& budget) {
  Solver solver(16);
  return Estimate(view, rules, budget, solver);
}

CoachAnalysis Analyse(const GameLog& log, const CoachBudget& budget) {
  CoachAnalysis a;
  std::vector<Replayed> replayed;
  a.status = ReplayLog(log, &replayed, &a.bouts);
  if (a.status != CoachStatus::Done) return a;
  const Kind kind = static_cast<Kind>(log.At(0).a);
  const table::RuleSet rules = table::TwoSeatRules(kind, static_cast<Variant>(log.At(0).b));
  Solver solver(16);
  for (Replayed& r : replayed) {
    const MoveEstimates e = Estimate(ViewOf(r.truth, r.know), rules, budget, solver);
    CoachDecision d = r.d;
    d.best = d.made;
    int made = -1, best = -1;
    for (int i = 0; i < e.count; ++i) {
      if (e.moves[i] == d.made) made = i;
      // A card laid as a pile is the same card played, but for the cards that may follow it:
      // advised only to a player who laid one.
      if (e.moves[i].kind == MoveKind::Pile && d.made.kind != MoveKind::Pile) continue;
      if (best < 0 || e.share[i] > e.share[best]) best = i;
    }
    if (made >= 0 && best >= 0) {
      d.madeShare = e.share[made];
      // The move made where it is as good as the best.
      d.best = e.share[made] >= e.share[best] ? d.made : e.moves[best];
      d.bestShare = std::max(e.share[made], e.share[best]);
      d.exact = e.exact;
    }
    a.decisions.push_back(d);
  }
  return a;
}

int TurningPoints(const CoachAnalysis& a, int out[3]) {
  int n = 0;
  for (int i = 0; i < int(a.decisions.size()); ++i) {
    const CoachDecision& d = a.decisions[size_t(i)];
    const int loss = int(d.bestShare) - int(d.madeShare);
    if (loss < kTurningLoss || d.made == d.best) continue;
    int at = n < 3 ? n++ : 3;
    auto lossOf = [&](int k) {
      const CoachDecision& x = a.decisions[size_t(out[k])];
      return int(x.bestShare) - int(x.madeShare);
    };
    if (at == 3) {
      if (loss <= lossOf(2)) continue;
      at = 2;
    }
    while (at > 0 && lossOf(at - 1) < loss) {
      out[at] = out[at - 1];
      --at;
    }
    out[at] = i;
  }
  std::sort(out, out + n);  // told in the order they happened
  return n;
}

std::vector<int> BoutCurve(const CoachAnalysis& a) {
  std::vector<int> curve(size_t(std::max(a.bouts, 0)), -1);
  for (const CoachDecision& d : a.decisions)
    if (d.bout >= 1 && d.bout <= a.bouts) curve[size_t(d.bout - 1)] = d.madeShare;
  for (size_t i = 1; i < curve.size(); ++i)
    if (curve[i] < 0) curve[i] = curve[i - 1];
  return curve;
}

void CoachMoveText(int language, const Move& move, bool leads, bool defends, bool fullNames,
                   char* out, size_t size) {
  T id = T::Coach_Done;
  CardForm form = CardForm::With;
  switch (move.kind) {
    case MoveKind::Play:
      id = defends ? T::Coach_Cover : leads ? T::Coach_Lead : T::Coach_ThrowIn;
      form = defends || leads ? CardForm::With : CardForm::Object;
      break;
    case MoveKind::Pile: id = T::Coach_Pile; form = CardForm::Object; break;
    case MoveKind::Transfer: id = T::Coach_Transfer; break;
    case MoveKind::Take: id = T::Coach_Take; break;
    default: id = T::Coach_Done; break;
  }
  char card[96] = "";
  if (move.card != table::kNoCard && move.kind != MoveKind::Take && move.kind != MoveKind::Done) {
    if (fullNames)
      CardName(language, CardOfId(move.card), card, sizeof card, form);
    else
      CardShort(language, CardOfId(move.card), card, sizeof card);
  }
  std::snprintf(out, size, Text(language, id), card);
}

namespace {

// The decision's role from its recorded flags.
void Names(int language, const CoachDecision& d, bool fullNames, char* made, char* best,
           size_t size) {
  const bool leads = d.role == CoachRole::Lead, defends = d.role == CoachRole::Defend;
  CoachMoveText(language, d.made, leads, defends, fullNames, made, size);
  CoachMoveText(language, d.best, leads, defends, fullNames, best, size);
}

int Tenths(int percent) { return (percent + 5) / 10; }

}  // namespace

void TurningPointText(int language, const CoachDecision& d, bool fullNames, char* out,
                      size_t size) {
  char made[160], best[160];
  Names(language, d, fullNames, made, best, sizeof made);
  std::snprintf(out, size, Text(language, T::Coach_TurningPoint), d.bout, made,
                Tenths(d.madeShare), best, Tenths(d.bestShare));
}

void DecisionNote(int language, const CoachDecision& d, char* out, size_t size) {
  char made[160], best[160];
  Names(language, d, false, made, best, sizeof made);
  // A better move only where it keeps a tenth more, as the note counts.
  const bool good = d.made == d.best || Tenths(d.bestShare) <= Tenths(d.madeShare);
  // Adding nothing more has no line of its own: the note on the retreat or the take names it.
  if (d.made.kind == MoveKind::Done) {
    if (good)
      std::snprintf(out, size, Text(language, T::Coach_NoteNamedGood), made, Tenths(d.madeShare));
    else
      std::snprintf(out, size, Text(language, T::Coach_NoteNamedBetter), made,
                    Tenths(d.madeShare), best, Tenths(d.bestShare));
    return;
  }
  if (good)
    std::snprintf(out, size, Text(language, T::Coach_NoteGood), Tenths(d.madeShare));
  else
    std::snprintf(out, size, Text(language, T::Coach_NoteBetter), Tenths(d.madeShare), best,
                  Tenths(d.bestShare));
}

std::vector<uint8_t> EncodeAnalysis(const CoachAnalysis& a) {
  std::vector<uint8_t> out;
  out.reserve(a.decisions.size() * 4);
  for (const CoachDecision& d : a.decisions) {
    out.push_back(d.madeShare);
    out.push_back(d.bestShare);
    out.push_back(CardByte(d.best));
    out.push_back(static_cast<uint8_t>(uint8_t(d.best.kind) | (d.exact ? 0x10 : 0)));
  }
  return out;
}

bool DecodeAnalysis(const GameLog& log, const uint8_t* data, size_t size, CoachAnalysis* a) {
  *a = CoachAnalysis{};
  std::vector<Replayed> replayed;
  int bouts = 0;
  if (ReplayLog(log, &replayed, &bouts) != CoachStatus::Done || size != replayed.size() * 4)
    return false;
  CoachAnalysis got;
  got.status = CoachStatus::Done;
  got.bouts = bouts;
  for (size_t i = 0; i < replayed.size(); ++i) {
    const uint8_t* p = data + 4 * i;
    CoachDecision d = replayed[i].d;
    const uint8_t kind = p[3] & 0x0F;
    if (p[0] > 100 || p[1] > 100 || kind > uint8_t(MoveKind::CallSuit) || (p[3] & 0xE0) ||
        (p[2] >= kDeckSize && p[2] != kNoCode))
      return false;
    d.madeShare = p[0];
    d.bestShare = p[1];
    d.best = {static_cast<MoveKind>(kind), p[2] == kNoCode ? table::kNoCard : FromCode(p[2])};
    d.exact = (p[3] & 0x10) != 0;
    got.decisions.push_back(d);
  }
  *a = std::move(got);
  return true;
}

}  // namespace tarvik
