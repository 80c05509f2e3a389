// The exact solver against plain minimax: small endgames written as card strings and endgames
// of seeded deals played to the empty stock; the moves it names keep what it proved against
// every answer; it says it does not know where it may not or cannot look.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Endgames.h"
#include "computer/search/Solver.h"
#include "model/Card.h"

namespace tarvik::testing {
namespace {

using namespace table;

// "10S" -> the ten of spades; ranks 6..10 J Q K A, suits C S D H.
CardSet Hand(const std::string& list) {
  // An index into this list is the rank less kSix. The suit letter is split off from the end
  // because "10S" has a rank of two characters: "10" is found at index 4, so the ten is kSix + 4.
  static const std::string kRanks[] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  CardSet s = 0;
  std::istringstream in(list);
  for (std::string w; in >> w;) {
    // A rank that is not in the list gives index 9, one past the ace, and the check below reports
    // it.
    const int rank =
        static_cast<int>(std::find(kRanks, kRanks + 9, w.substr(0, w.size() - 1)) - kRanks) + kSix;
    const int suit = static_cast<int>(std::string("CSDH").find(w.back()));
    if (rank > kAce || suit > 3) ADD_FAILURE() << "not a card: " << w;
    // A card named twice sets the same bit again, so it counts once.
    s |= Bit(MakeCard(suit, rank));
  }
  return s;
}

// A bout in play with the stock gone: seat 0 the computer, seat 1 the player.
Table Endgame(const RuleSet& rules, const std::string& comp, const std::string& player,
              int attacker, const std::string& attack = "", const std::string& defence = "",
              int trump = Diamonds) {
  Table t;
  t.computerSeats = 1;
  t.trump = static_cast<int8_t>(trump);
  t.hand[0] = Hand(comp);
  t.hand[1] = Hand(player);
  // The strings pass through a set, so the cards come to the table in the set's order and not in
  // the order written. Cover i belongs to attack i: a case with several pairs must be written with
  // that order in mind. With one card each, as in "7S" met by "9S", it makes no difference.
  ForEach(Hand(attack), [&](CardId c) { t.attack[t.attackCount++] = c; });
  ForEach(Hand(defence), [&](CardId c) { t.defence[t.defenceCount++] = c; });
  t.attacker = t.thrower = static_cast<int8_t>(attacker);
  t.defender = static_cast<int8_t>(1 - attacker);
  t.firstBoutDone = true;
  // Each deck card that is neither in a hand nor on the table is counted as out of play, which
  // leaves none for the stock. Call this last, once both hands and both rows are filled, or a card
  // in play would be out as well.
  t.out = rules.deck & ~(t.hand[0] | t.hand[1] | t.OnTable());
  return t;
}

// --- Plain minimax: every move, no table, no pruning; a line that comes back to a position
// of its own is endless play, a draw.

constexpr int kEnd = 1000;

// Equality of everything a line of play can change. The trump and the cards out are left aside:
// the trump stays the same within a line, and with the stock gone equal hands and tables leave
// equal cards out. The counts are compared before the rows, so std::equal runs over the same
// length on both sides. The order of the cards on the table matters.
bool Same(const Table& a, const Table& b) {
  return a.hand[0] == b.hand[0] && a.hand[1] == b.hand[1] && a.attackCount == b.attackCount &&
         a.defenceCount == b.defenceCount &&
         std::equal(a.attack, a.attack + a.attackCount, b.attack) &&
         std::equal(a.defence, a.defence + a.defenceCount, b.defence) && a.attacker == b.attacker &&
         a.defender == b.defender && a.thrower == b.thrower && a.passes == b.passes &&
         a.firstBoutDone == b.firstBoutDone && a.defenderTakes == b.defenderTakes &&
         a.pileOpen == b.pileOpen && a.answeringTable == b.answeringTable &&
         a.throwersDone == b.throwersDone && a.wrongCover == b.wrongCover;
}

// Draws a score one step towards zero for each move on the way up, so a quick win beats a slow one
// and a slow loss beats a quick one. A win two moves away goes 1000, 999, 998; a draw stays 0.
int Closer(int v) { return v > 0 ? v - 1 : v < 0 ? v + 1 : 0; }

// Seat 0's score: kEnd - n for a win n moves away, -(kEnd - n) for a loss, 0 a draw.
int Minimax(const Table& t, const RuleSet& rules, std::vector<Table>& line) {
  // The loser is a seat number, negative when nobody lost. Scores are always seat 0's, whichever
  // seat is to act.
  if (t.ended) return t.loser < 0 ? 0 : t.loser == 1 ? kEnd : -kEnd;
  // Only positions on the current line count, not all those ever visited: the same position
  // reached by another branch is searched again. The check comes before the push, or each position
  // would match itself.
  for (const Table& earlier : line)
    if (Same(earlier, t)) return 0;
  line.push_back(t);
  const int seat = ToAct(t, rules);
  Move moves[kMaxMoves];
  const int n = LegalMoves(t, rules, seat, moves);
  // Starts outside the range of real scores, which lie between -1000 and 1000, so the first move
  // replaces it.
  int best = seat == 0 ? -2 * kEnd : 2 * kEnd;
  Events ev;
  for (int i = 0; i < n; ++i) {
    Table child = t;
    Apply(child, rules, seat, moves[i], ev);
    const int v = Closer(Minimax(child, rules, line));
    best = seat == 0 ? std::max(best, v) : std::min(best, v);
  }
  // The line is shared by the whole recursion, so each call must leave it as it found it;
  // otherwise sibling branches would see repetitions that are not theirs.
  line.pop_back();
  return best;
}

// What minimax found: the result for the seat asked about, the number of moves to the end under
// best play (0 for a draw), and all the moves of the side to act that reach that value.
struct Exact {
  Proven result;
  int plies;
  std::vector<Move> best;
};

// Searches one move deep here and leaves the rest to Minimax, so that each root move keeps its own
// score and ties can be listed.
Exact ByMinimax(const Table& t, const RuleSet& rules, int seat) {
  const int mover = ToAct(t, rules);
  Move moves[kMaxMoves];
  const int n = LegalMoves(t, rules, mover, moves);
  std::vector<int> values;
  // The root is already on the line, so a child that comes back to it is scored as a draw.
  std::vector<Table> line{t};
  Events ev;
  for (int i = 0; i < n; ++i) {
    Table child = t;
    Apply(child, rules, mover, moves[i], ev);
    values.push_back(Closer(Minimax(child, rules, line)));
  }
  const int value = mover == 0 ? *std::max_element(values.begin(), values.end())
                               : *std::min_element(values.begin(), values.end());
  // Closer took one off per move, so the distance is what is missing from kEnd: a value of 997 or
  // -997 is an end three moves away.
  Exact e{Proven::Drawn, value == 0 ? 0 : kEnd - std::abs(value), {}};
  // Scores belong to seat 0; for seat 1 the sign turns over.
  const int mine = seat == 0 ? value : -value;
  if (mine != 0) e.result = mine > 0 ? Proven::Won : Proven::Lost;
  // Equal value means equal length too: a slower win is not among the best moves.
  for (int i = 0; i < n; ++i)
    if (values[i] == value) e.best.push_back(moves[i]);
  return e;
}

// Words instead of enum numbers, so that a failed comparison can be read.
const char* Name(Proven p) {
  switch (p) {
    case Proven::Won:
      return "won";
    case Proven::Drawn:
      return "drawn";
    case Proven::Lost:
      return "lost";
    default:
      return "unknown";
  }
}

// The solver's answer equals plain minimax's: the result, the length of best play, the moves.
void ExpectExact(Solver& solver, const Table& t, const RuleSet& rules, const std::string& what) {
  // Asked for the side to act, since the moves compared below are that side's.
  const int mover = ToAct(t, rules);
  const Exact want = ByMinimax(t, rules, mover);
  const Solution got = solver.Solve(t, rules, mover);
  // One side is made a std::string so that the texts are compared and not two pointers.
  EXPECT_EQ(Name(got.result), std::string(Name(want.result))) << what;
  EXPECT_EQ(got.plies, want.plies) << what;
  std::vector<Move> named(got.best, got.best + got.bestCount);
  // The two searches may list equal moves in different orders, so both lists are sorted by kind
  // and then card before they are compared.
  auto order = [](Move a, Move b) { return a.kind != b.kind ? a.kind < b.kind : a.card < b.card; };
  std::sort(named.begin(), named.end(), order);
  std::vector<Move> best = want.best;
  std::sort(best.begin(), best.end(), order);
  EXPECT_TRUE(named == best) << what << ": " << named.size() << " moves named, " << best.size()
                             << " best";
}

// --- Small endgames by hand

struct Case {
  // One endgame for Endgame(): comp is the hand of seat 0, player that of seat 1, and attacker is
  // a seat number. The trump stands last with a default, so only the rows that need another suit
  // name it.
  const char* what;
  Kind kind;
  Variant variant;
  const char* comp;
  const char* player;
  int attacker;
  const char* attack;
  const char* defence;
  Proven forMover;  // what the side to move can force
  int trump = Diamonds;
};

// The expected result is for the side to act, which is not always the attacker: where 6S lies
// uncovered from seat 0, the player is the one to act, and Won means that he wins.
const Case kCases[] = {
    {"the player's ace alone: the computer takes, the player goes out", Plain, Variant::ThrowUp,
     "6C 7C", "AD", 1, "", "", Proven::Won},
    {"the computer leads the card the player cannot beat first", Plain, Variant::ThrowUp, "6S 6C",
     "7S", 0, "", "", Proven::Won},
    {"the computer's last card met by the player's last: a draw at best", Plain, Variant::ThrowUp,
     "9S", "10S", 0, "", "", Proven::Drawn},
    {"plain: the computer covers with its trump and the player is left", Plain, Variant::ThrowUp,
     "6D", "7C 9H", 1, "", "", Proven::Lost},
    {"Japanese: the computer may not trump the club and takes", Japanese, Variant::ThrowUp, "6D",
     "7C 9H", 1, "", "", Proven::Won},
    {"transfer: the player passes the six on and sheds his heart", Plain, Variant::Transfer,
     "8H 9C 10C", "6C 7H", 0, "6S", "", Proven::Won},
    {"the same without transfer", Plain, Variant::ThrowUp, "8H 9C 10C", "6C 7H", 0, "6S", "",
     Proven::Lost},
    {"simple: one card a bout", Plain, Variant::Simple, "6S 7S 8H", "9S 10S JH", 0, "", "",
     Proven::Lost},
    {"piles: the sevens are beaten one by one and the trump comes back", Piled, Variant::ThrowUp,
     "8C 9S QD", "7C 7S KH", 1, "", "", Proven::Lost},
    {"reverse: three cards against two", Reverse, Variant::ThrowUp, "8C JH", "9H 6S 7C", 1, "", "",
     Proven::Lost},
    {"road: a throw-in must beat the last cover", Road, Variant::ThrowUp, "7C 8S 10D", "9C JC QS",
     1, "", "", Proven::Won},
    {"transfer: four sevens between two hands", Plain, Variant::Transfer, "7S 7H 9C", "7C 7D 8H", 0,
     "", "", Proven::Won},
    {"Japanese transfer, mid-bout after the player's cover", Japanese, Variant::Transfer, "8S KC",
     "QS 9D 6H", 0, "7S", "9S", Proven::Lost},
    // Wrong throw-ins hand the table back and forth: lines come back to where they were.
    {"reverse: an endless line", Reverse, Variant::ThrowUp, "JC 6H 7H", "6C 7C", 1, "", "",
     Proven::Lost, Spades},
    {"reverse transfer: an endless line", Reverse, Variant::Transfer, "8C 6D 7H", "6C 7D", 0, "",
     "", Proven::Won, Clubs},
};

TEST(Solver, SmallEndgamesMatchPlainMinimax) {
  // One solver answers for all the rows and both seats, so anything it keeps from an earlier
  // question must still be right for the next.
  Solver solver(12);
  int64_t repeated = 0;
  for (const Case& c : kCases) {
    const RuleSet rules = TwoSeatRules(c.kind, c.variant);
    const Table t = Endgame(rules, c.comp, c.player, c.attacker, c.attack, c.defence, c.trump);
    const int mover = ToAct(t, rules);
    repeated += solver.Solve(t, rules, mover).repetitions;
    EXPECT_EQ(Name(solver.Solve(t, rules, mover).result), std::string(Name(c.forMover))) << c.what;
    // What one seat wins the other loses, so the answer for the other seat is the mirror image,
    // and a draw is a draw for both.
    EXPECT_EQ(Name(solver.Solve(t, rules, 1 - mover).result),
              std::string(Name(c.forMover == Proven::Won    ? Proven::Lost
                               : c.forMover == Proven::Lost ? Proven::Won
                                                            : Proven::Drawn)))
        << c.what << ", for the other seat";
    ExpectExact(solver, t, rules, c.what);
  }
  // Without this the test could pass with rows in which no position ever repeats.
  EXPECT_GT(repeated, 0) << "no line came back: the endless-play rule went untested";
}

// --- Endgames of seeded deals: every kind that plays to an empty stock

struct KindRow {
  Kind kind;
  Variant variant;
};
// Czech is not among them, and the simple form is tried with the plain kind only.
const KindRow kKinds[] = {
    {Plain, Variant::Simple},     {Plain, Variant::ThrowUp},    {Plain, Variant::Transfer},
    {Piled, Variant::ThrowUp},    {Piled, Variant::Transfer},   {Reverse, Variant::ThrowUp},
    {Reverse, Variant::Transfer}, {Japanese, Variant::ThrowUp}, {Japanese, Variant::Transfer},
    {Road, Variant::ThrowUp},     {Road, Variant::Transfer},
};

constexpr int kPerKind = 40;
TEST(Solver, EndgamesOfSeededDealsMatchPlainMinimax) {
  Solver solver(14);
  for (const KindRow& k : kKinds) {
    const RuleSet rules = TwoSeatRules(k.kind, k.variant);
    int solved = 0;
    // Stops at forty endgames or when the seeds run out; the check after the loop tells the two
    // apart.
    for (uint64_t seed = 1; solved < kPerKind && seed < 5000; ++seed) {
      Table t;
      // Wrong cards make lines come back everywhere: plain minimax affords fewer cards there.
      const int cards = rules.wrongCards ? 4 : 7;
      // The game is stopped at the first position that suits: stock gone and few enough cards in
      // the hands and on the table together. A seed that gives no such position is passed over and
      // does not count as solved.
      const bool small = PlayToEndgame(t, rules, seed, [&](const Table& at) {
        return at.StockGone() && CountOf(at.hand[0] | at.hand[1] | at.OnTable()) <= cards;
      });
      if (!small) continue;
      ++solved;
      ExpectExact(solver, t, rules,
                  "kind " + std::to_string(Code(k.kind)) + " variant " +
                      std::to_string(Code(k.variant)) + " seed " + std::to_string(seed));
    }
    EXPECT_EQ(solved, kPerKind) << "kind " << Code(k.kind) << " variant " << Code(k.variant);
  }
}

// --- The named moves keep the result: the seat plays any of them, the other side anything

bool Keeps(Proven proven, const Table& t, int seat) {
  // A proven win needs a finished game lost by the other seat; an endless line is not enough. A
  // proven loss promises nothing, so any outcome keeps it.
  if (proven == Proven::Won) return t.ended && t.loser == 1 - seat;
  if (proven == Proven::Drawn) return !t.ended || t.loser != seat;  // endless play is a draw
  return true;
}

// Unknown ranks with Lost, so a solver that gives up where a win or a draw was proven fails the
// comparison in PlayOut.
int Rank(Proven p) { return p == Proven::Won ? 2 : p == Proven::Drawn ? 1 : 0; }

// False on the first line that falls short of what was proven at the start.
bool PlayOut(Solver& solver, const Table& t, const RuleSet& rules, int seat, Proven proven,
             std::vector<Table>& line) {
  if (t.ended) return Keeps(proven, t, seat);
  // A repeated position ends the line as endless play, which keeps a draw but not a win. It also
  // makes the recursion finite.
  for (const Table& earlier : line)
    if (Same(earlier, t)) return Keeps(proven, t, seat);
  const int mover = ToAct(t, rules);
  Move moves[kMaxMoves];
  int n = LegalMoves(t, rules, mover, moves);
  // Only the seat under test is held to the solver's moves; on the other side's turn every legal
  // move is tried.
  if (mover == seat) {
    const Solution s = solver.Solve(t, rules, seat);
    // The result may rise after a poor answer from the other side, but it must not fall below what
    // was proven at the start.
    if (Rank(s.result) < Rank(proven)) return false;
    n = s.bestCount;
    std::copy(s.best, s.best + n, moves);
  }
  line.push_back(t);
  Events ev;
  bool kept = true;
  for (int i = 0; i < n && kept; ++i) {
    Table child = t;
    Apply(child, rules, mover, moves[i], ev);
    kept = PlayOut(solver, child, rules, seat, proven, line);
  }
  line.pop_back();
  return kept;
}

TEST(Solver, TheNamedMovesKeepTheResultAgainstEveryAnswer) {
  Solver solver(12);
  for (const Case& c : kCases) {
    const RuleSet rules = TwoSeatRules(c.kind, c.variant);
    const Table t = Endgame(rules, c.comp, c.player, c.attacker, c.attack, c.defence, c.trump);
    // Both seats are played, so the promise is tested for the winning and the losing side, acting
    // first or answering.
    for (int seat = 0; seat < 2; ++seat) {
      const Solution all = solver.Solve(t, rules, seat);
      std::vector<Table> line;
      EXPECT_TRUE(PlayOut(solver, t, rules, seat, all.result, line)) << c.what << ", seat " << seat;
      // Asked for one best move only, the same value and the cheapest of them.
      SolveLimits one;
      one.firstBest = true;
      const Solution first = solver.Solve(t, rules, seat, one);
      EXPECT_EQ(first.result, all.result) << c.what;
      // A result without any best move stays without one; otherwise exactly one is named.
      EXPECT_EQ(first.bestCount, all.bestCount > 0 ? 1 : 0) << c.what;
      if (first.bestCount > 0 && all.bestCount > 0) EXPECT_EQ(first.best[0], all.best[0]) << c.what;
    }
  }
}

// --- Where it says it does not know

class RunningClock final : public Clock {
 public:
  int64_t NowSeconds() override { return 0; }
  // Each reading moves the time on by 50 ms, so a limit of 100 ms is used up after a few readings,
  // without real waiting and the same way on each run.
  int64_t SteadyMs() override { return ms += 50; }
  int64_t ms = 0;
};

TEST(Solver, UnknownWithinTheBudgetOrWhereACardIsHidden) {
  const RuleSet rules = TwoSeatRules(Piled, Variant::ThrowUp);
  Table whole;
  Deal(whole, rules, 7);  // eighteen cards a hand, all open
  RunningClock clock;
  Table dealt;
  Deal(dealt, TwoSeatRules(Plain, Variant::ThrowUp), 7);
  Solver solver(12);
  // The tables and rules are held by reference; a rule set made inside the braces lives as long as
  // the array.
  struct {
    const char* what;
    const Table& table;
    const RuleSet& rules;
    SolveLimits limits;
  } const rows[] = {
      {"out of nodes", whole, rules, {1000, nullptr, 0}},
      {"out of time", whole, rules, {1'000'000'000, &clock, 100}},
      {"the stock still there", dealt, TwoSeatRules(Plain, Variant::ThrowUp), {}},
  };
  for (const auto& row : rows) {
    const Solution s = solver.Solve(row.table, row.rules, 0, row.limits);
    EXPECT_EQ(s.result, Proven::Unknown) << row.what;
    EXPECT_EQ(s.bestCount, 0) << row.what;
  }
  EXPECT_FALSE(EveryCardKnown(dealt, TwoSeatRules(Plain, Variant::ThrowUp)));
  EXPECT_FALSE(EveryCardKnown(whole, TwoSeatRules(Czech, Variant::CzechVersion1)));
  // With these rules the whole deal is open, so the first two rows above fail to get an answer for
  // want of budget and not because a card is hidden.
  EXPECT_TRUE(EveryCardKnown(whole, rules));
}

TEST(Solver, AnEndedGameIsItsResult) {
  const RuleSet rules = TwoSeatRules(Plain, Variant::ThrowUp);
  Table t = Endgame(rules, "9S", "10S", 0);
  Events ev;
  // The nine is led and covered by the ten, which empties both hands at once: nobody is left with
  // cards, so the game is drawn.
  Apply(t, rules, 0, Move{MoveKind::Play, MakeCard(Spades, kNine)}, ev);
  Apply(t, rules, 1, Move{MoveKind::Play, MakeCard(Spades, kNine + 1)}, ev);
  ASSERT_TRUE(t.ended);
  Solver solver(8);
  const Solution s = solver.Solve(t, rules, 1);
  // Taken from the finished table itself; there is no move left to name.
  EXPECT_EQ(s.result, Proven::Drawn);
  EXPECT_EQ(s.bestCount, 0);
}

}  // namespace
}  // namespace tarvik::testing
