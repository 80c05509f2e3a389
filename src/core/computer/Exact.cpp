// Exact play once every card is known: the expert and the hint ask the solver before they
// sample, and play a move it names where it proves the game's result.
//
// The engine asks the expert in the middle of its own handlers (a card of the player's already
// lies on the table, the computer has not answered yet), where the table reads as the moment
// after the computer's answer; AtDecision puts back the decision still open. The candidates are
// checked against the rules core's moves: where one does not map onto a legal move, nothing is
// proven and the sampling search decides as before.
#include <algorithm>

#include "computer/Search.h"
#include "computer/search/Solver.h"
#include "model/CardNames.h"
#include "rules/Game.h"
#include "rules/table/FromGameState.h"

namespace tarvik {

namespace {

using table::Move;
using table::MoveKind;

// Positions a solve may visit for each millisecond of its cap: about what one core visits, so
// a clock that stands still (a test's) cannot make a solve run on.
constexpr int64_t kNodesPerMs = 3000;
constexpr int kLargeHands = 16;  // cards in both hands together

SolveLimits Limits(Clock& clock, int capMs) {
  SolveLimits limits;
  limits.clock = &clock;
  limits.capMs = capMs;
  limits.nodes = capMs * kNodesPerMs;
  limits.firstBest = true;  // the cheapest move that keeps the value: the one played
  return limits;
}

// One for each side's rules (the hint's game has no piles) and thread (the review analyses
// off the window's thread): each keeps what it found from one decision of a game to the next.
Solver& TheSolver(bool forPlayer) {
  thread_local Solver expert, hint;
  return forPlayer ? hint : expert;
}

// The engine's card code of a core card, and back.
unsigned char CodeOf(table::CardId c) {
  return static_cast<unsigned char>(table::SuitOf(c) * 9 + table::RankOf(c) - table::kSix);
}
table::CardId CardIdOf(unsigned char code) { return table::CardOf(CardOfCode(code & 0x3F)); }

// The computer's decision as the engine holds it open: it has not yet taken, covered or
// thrown in.
template <class Choice>
void AtDecision(table::Table& t, Choice choice) {
  switch (choice) {
    case Choice::Cover:
    case Choice::PassOrCover:
      t.defenderTakes = false;
      break;
    case Choice::PassBack:
      t.defenderTakes = false;
      t.answeringTable = 2;
      break;
    case Choice::ThrowIn:
      t.throwersDone = false;
      break;
    default:
      break;
  }
}

// Stands for "answer the whole table" (any cover or the take): never a bout's own move.
constexpr MoveKind kAnswer = MoveKind::Pass;

// The core's move for a candidate code; false where it is not among the legal moves.
bool MoveOf(unsigned char code, bool answersTable, const Move* legal, int n, Move* out) {
  if (code == kNoCard && answersTable) {
    *out = {kAnswer};
    return true;
  }
  if (code != kNoCard && (code & kSuitFlag)) return false;
  for (int i = 0; i < n; ++i) {
    const Move& m = legal[i];
    const bool fits =
        code == kNoCard
            ? m.kind == MoveKind::Take || m.kind == MoveKind::Done
            : m.card == CardIdOf(code) &&
                  m.kind == ((code & kPassFlag) ? MoveKind::Transfer : MoveKind::Play);
    if (fits) {
      *out = m;
      return true;
    }
  }
  return false;
}

bool Keeps(const Solution& s, const Move& m) {
  for (int i = 0; i < s.bestCount; ++i)
    if (m.kind == kAnswer ? s.best[i].kind == MoveKind::Play || s.best[i].kind == MoveKind::Take
                          : s.best[i] == m)
      return true;
  return false;
}

}  // namespace

int Game::ExactChoice(bool forPlayer, Choice choice, const unsigned char* cand, int n, int capMs,
                      Proven* proven) {
  *proven = Proven::Unknown;
  table::Table t;
  if (walk_ || n <= 0 || capMs <= 0 || !KnownTable(forPlayer, t)) return -1;
  // Large hands (the piled and road kinds' first bouts) are seldom solved in time: a third of
  // the cap there leaves the sampling search its time.
  if (table::CountOf(t.hand[0]) + table::CountOf(t.hand[1]) > kLargeHands) capMs /= 3;
  if (capMs <= 0) return -1;
  if (!forPlayer) AtDecision(t, choice);
  table::RuleSet rules = table::TwoSeatRules(S.VidGame, S.FormGame);
  // The hint names no piles: its proof is of the game played without them, which the player
  // who follows it plays.
  if (forPlayer) rules.piles = false;
  const int seat = forPlayer ? table::kPlayerSeat : table::kComputerSeat;
  if (table::ToAct(t, rules) != seat) return -1;
  Move legal[table::kMaxMoves], mapped[table::kMaxMoves];
  const int legalCount = table::LegalMoves(t, rules, seat, legal);
  if (n > table::kMaxMoves) return -1;
  const bool answersTable = !forPlayer && choice == Choice::PassBack;
  for (int c = 0; c < n; ++c)
    if (!MoveOf(cand[c], answersTable, legal, legalCount, &mapped[c])) return -1;
  const Solution solution = TheSolver(forPlayer).Solve(t, rules, seat, Limits(Time, capMs));
  if (solution.result == Proven::Unknown) return -1;
  // The solver's cheapest move that keeps the proven value, among the candidates.
  for (int c = 0; c < n; ++c)
    if (Keeps(solution, mapped[c])) {
      *proven = solution.result;
      return c;
    }
  return -1;
}

int Game::ExactTableAnswer(unsigned char* covers) {
  table::Table t;
  if (walk_ || S.StyleGame != Expert || !KnownTable(false, t)) return -1;
  t.pileOpen = t.defenderTakes = false;
  t.answeringTable = 1;
  const table::RuleSet rules = table::TwoSeatRules(S.VidGame, S.FormGame);
  const int64_t until = Time.SteadyMs() + ExpertBudget(S.Level).capMs / 2;
  int count = 0;
  // Card by card, as the core answers a table: each cover is the cheapest the proof keeps.
  while (table::ToAct(t, rules) == table::kComputerSeat && t.attackCount > t.defenceCount) {
    const int capMs = static_cast<int>(std::max<int64_t>(1, until - Time.SteadyMs()));
    const Solution s = TheSolver(false).Solve(t, rules, table::kComputerSeat, Limits(Time, capMs));
    if (s.result == Proven::Unknown || s.result == Proven::Lost || s.bestCount == 0) return -1;
    const Move m = s.best[0];
    if (m.kind == MoveKind::Take) return 0;
    if (m.kind != MoveKind::Play) return -1;
    covers[count++] = CodeOf(m.card);
    table::Events events;
    if (!table::Apply(t, rules, table::kComputerSeat, m, events)) return -1;
  }
  if (count != S.AttackCount) return -1;
  ++SearchesRun;
  return count;
}

}  // namespace tarvik
