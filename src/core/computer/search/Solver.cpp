// The exact solver: minimax with alpha-beta over LegalMoves/Apply, scores from seat 0's side.
//
// A score is relative to the position it belongs to: kWin - n for a win of seat 0 n moves
// from there, -(kWin - n) for a loss, 0 for a draw; a parent moves it one step towards 0
// (Up) and asks a child with the window moved one step away (Down). The transposition table
// therefore holds values of positions, not of lines, and so it must never hold a value that
// rests on a repetition of a position above it on the line: such a result is not stored.
// A line that comes back to the position itself, or to one below it, is endless play from
// there whatever line led there, so that value is stored: it is the same from any line.
#include "computer/search/Solver.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tarvik {

using namespace table;

namespace {

constexpr int kWin = 10000;
constexpr int kInf = 20000;

enum Bound : uint8_t { kLower = 1, kUpper = 2, kExact = 3, kHasMove = 4 };

int Up(int v) { return v > 0 ? v - 1 : v < 0 ? v + 1 : 0; }
int Down(int v) { return v > 0 ? v + 1 : v < 0 ? v - 1 : 0; }

uint64_t Mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

uint64_t MixRow(uint64_t h, const CardId* row, int count) {
  for (int i = 0; i < count; i += 8) {
    uint64_t word = 0;
    for (int j = 0; j < 8 && i + j < count; ++j) word |= uint64_t{row[i + j]} << (8 * j);
    h = Mix(h ^ word);
  }
  return h;
}

// Everything the rest of the game depends on once the stock is gone: the hands, the rows in
// their order (which card covers which, the road's last cover), the bout's fields, the trump
// and who is the computer (entries outlive a game). The cards out are whatever is left.
uint64_t Key(const Table& t) {
  const uint64_t flags = uint64_t(t.attacker) | uint64_t(t.defender) << 3 |
                         uint64_t(t.thrower) << 6 | uint64_t(t.passes) << 9 |
                         uint64_t(t.firstBoutDone) << 14 | uint64_t(t.defenderTakes) << 15 |
                         uint64_t(t.pileOpen) << 16 | uint64_t(t.answeringTable) << 17 |
                         uint64_t(t.throwersDone) << 20 | uint64_t(t.wrongCover) << 21 |
                         uint64_t(t.attackCount) << 24 | uint64_t(t.defenceCount) << 32 |
                         uint64_t(t.trump & 7) << 40 | uint64_t(t.computerSeats) << 43;
  uint64_t h = Mix(t.hand[0] ^ 0x9e3779b97f4a7c15ull);
  h = Mix(h ^ t.hand[1]);
  h = Mix(h ^ flags);
  h = MixRow(h, t.attack, t.attackCount);
  return MixRow(h, t.defence, t.defenceCount);
}

int Terminal(const Table& t) { return t.loser < 0 ? 0 : t.loser == 1 ? kWin : -kWin; }

// The cheap-card rule: the lowest card first, trumps after every plain card, then the
// buttons (done before take).
int OrderKey(const Table& t, Move m) {
  if (m.kind == MoveKind::Done) return 1000;
  if (m.kind == MoveKind::Take) return 1001;
  const int value = (SuitOf(m.card) == t.trump ? kRanksPerSuit : 0) + RankOf(m.card);
  return value * 4 + (m.kind == MoveKind::Transfer ? 1 : m.kind == MoveKind::Pile ? 2 : 0);
}

// Every rule a solve depends on, to tell whether earlier entries still hold.
uint64_t RuleKey(const RuleSet& r) {
  const uint64_t flags = uint64_t(r.throwIn) | uint64_t(r.transfer) << 1 | uint64_t(r.piles) << 2 |
                         uint64_t(r.wrongCards) << 3 | uint64_t(r.roadChain) << 4 |
                         uint64_t(r.playerTakesAtOnce) << 5 | uint64_t(r.takerDraws) << 6 |
                         uint64_t(r.playerCoverAtLimitEnds) << 7 | uint64_t(r.lastCover) << 8 |
                         uint64_t(r.playerCover) << 12 | uint64_t(r.computerCover) << 16 |
                         uint64_t(uint8_t(r.firstBoutLimit)) << 20 | uint64_t(uint8_t(r.boutLimit)) << 28 |
                         uint64_t(uint8_t(r.playerTransferBelow)) << 36 |
                         uint64_t(uint8_t(r.computerPassRoomOnLead)) << 44 |
                         uint64_t(uint8_t(r.computerPassRoom)) << 50 | uint64_t(r.playerAndComputer) << 58;
  return Mix(Mix(flags ^ r.deck) ^ (uint64_t(uint8_t(r.playerPassRoom)) | uint64_t(uint8_t(r.seats)) << 8));
}

}  // namespace

bool EveryCardKnown(const Table& t, const RuleSet& rules) {
  return t.seats == 2 && rules.seats == 2 && !rules.czech && t.StockGone();
}

Solver::Solver(int tableBits)
    : entries_(std::size_t{1} << tableBits), mask_((1ull << tableBits) - 1) {}

bool Solver::OutOfBudget() {
  if (nodes_ >= limits_.nodes) aborted_ = true;
  if (limits_.clock && limits_.capMs > 0 && (nodes_ & 1023) == 0 &&
      limits_.clock->SteadyMs() - startMs_ >= limits_.capMs)
    aborted_ = true;
  return aborted_;
}

int Solver::Ordered(const Table& t, int seat, const Move* hint, Move* out) const {
  const int n = LegalMoves(t, *rules_, seat, out);
  int keys[kMaxMoves];
  for (int i = 0; i < n; ++i) {
    keys[i] = hint && out[i] == *hint ? -1 : OrderKey(t, out[i]);
    for (int j = i; j > 0 && keys[j] < keys[j - 1]; --j) {
      std::swap(keys[j], keys[j - 1]);
      std::swap(out[j], out[j - 1]);
    }
  }
  return n;
}

int Solver::Search(const Table& t, int alpha, int beta, int depth, int& reach) {
  if (t.ended) return Terminal(t);
  if (aborted_ || OutOfBudget()) return 0;
  if (depth >= kMaxDepth) {
    aborted_ = true;
    return 0;
  }
  ++nodes_;
  const uint64_t key = Key(t);
  if (mayRepeat_)
    for (int i = depth - 1; i >= 0; --i)
      if (pathKey_[i] == key) {
        ++repetitions_;
        reach = std::min(reach, i);
        return 0;
      }
  pathKey_[depth] = key;

  Entry& e = entries_[key & mask_];
  const bool hit = e.key == key && e.generation == generation_;
  if (hit) {
    const int bound = e.bound & kExact;
    if (bound == kExact || (bound == kLower && e.score >= beta) ||
        (bound == kUpper && e.score <= alpha))
      return e.score;
  }
  const int seat = ToAct(t, *rules_);
  Move moves[kMaxMoves];
  const Move hint = e.move;
  const int n = Ordered(t, seat, hit && (e.bound & kHasMove) ? &hint : nullptr, moves);
  const bool maximize = seat == 0;
  int best = maximize ? -kInf : kInf;
  Move bestMove = moves[0];
  int below = kMaxDepth;  // the shallowest position of the line a repetition went back to
  int a = alpha, b = beta;
  for (int i = 0; i < n && a < b; ++i) {
    Table child = t;
    events_.Clear();
    Apply(child, *rules_, seat, moves[i], events_);
    const int v = Up(Search(child, Down(a), Down(b), depth + 1, below));
    if (aborted_) return 0;
    if (maximize ? v > best : v < best) {
      best = v;
      bestMove = moves[i];
    }
    if (maximize)
      a = std::max(a, best);
    else
      b = std::min(b, best);
  }
  reach = std::min(reach, below);
  if (below >= depth) {
    e.key = key;
    e.generation = generation_;
    e.score = static_cast<int16_t>(best);
    e.move = bestMove;
    e.bound = static_cast<uint8_t>((best <= alpha  ? kUpper
                                    : best >= beta ? kLower
                                                   : kExact) |
                                   kHasMove);
  }
  return best;
}

int Solver::RootMove(const Table& root, Move m, int alpha, int beta) {
  Table child = root;
  events_.Clear();
  Apply(child, *rules_, ToAct(root, *rules_), m, events_);
  pathKey_[0] = Key(root);
  int reach = kMaxDepth;
  return Up(Search(child, Down(alpha), Down(beta), 1, reach));
}

Solution Solver::Solve(const Table& t, const RuleSet& rules, int seat, const SolveLimits& limits) {
  Solution s;
  if (!EveryCardKnown(t, rules)) return s;
  // A value belongs to its position under the rules, whatever the root: the entries of earlier
  // solves under the same rules are kept (the next decision of a game finds most of its tree).
  const uint64_t ruleKey = RuleKey(rules);
  if (ruleKey != ruleKey_ || generation_ == 0) {
    ruleKey_ = ruleKey;
    if (++generation_ == 0) {  // wrapped: old entries could pass for new ones
      std::fill(entries_.begin(), entries_.end(), Entry{});
      generation_ = 1;
    }
  }
  rules_ = &rules;
  limits_ = limits;
  startMs_ = limits.clock ? limits.clock->SteadyMs() : 0;
  nodes_ = repetitions_ = 0;
  aborted_ = false;
  mayRepeat_ = rules.transfer || rules.wrongCards;

  // The sign first (a narrow window is far cheaper), then the exact distance to the end.
  int reach = kMaxDepth;
  int value = t.ended ? Terminal(t) : Search(t, -1, 1, 0, reach);
  if (!t.ended && !aborted_ && value != 0)
    value = value > 0 ? Search(t, 0, kInf, 0, reach) : Search(t, -kInf, 0, 0, reach);
  if (!t.ended && !aborted_) {
    const int mover = ToAct(t, rules);
    Move moves[kMaxMoves];
    const int n = Ordered(t, mover, nullptr, moves);
    for (int i = 0; i < n && !aborted_ && !(limits.firstBest && s.bestCount > 0); ++i) {
      const bool keeps = mover == 0 ? RootMove(t, moves[i], value - 1, value) >= value
                                    : RootMove(t, moves[i], value, value + 1) <= value;
      if (keeps) s.best[s.bestCount++] = moves[i];
    }
  }
  s.nodes = nodes_;
  s.repetitions = repetitions_;
  if (aborted_) {
    s.bestCount = 0;
    return s;
  }
  const int mine = seat == 0 ? value : -value;
  s.result = mine > 0 ? Proven::Won : mine < 0 ? Proven::Lost : Proven::Drawn;
  s.plies = value == 0 ? 0 : kWin - (value > 0 ? value : -value);
  return s;
}

}  // namespace tarvik
