// How strong the computer is at a table of three to six: whole games through the rules core,
// seat 0 the player's seat played by a simple player, the hint-follower or the expert, every
// other seat by one computer style; the same deals in every column. Prints how often the
// player's seat is the loser (chance alone is about 1 in the number of seats) with a 95 %
// interval, its draws and mean place; with --times the decision times of the expert and the
// hint instead (run it on one core: taskset -c N).
//
//   table_strength_bench [--games N] [--seats 3,4,6] [--decks 24,36,52] [--variant throwup]
//                        [--players random,lowest,hint,expert, or a style as below]
//                        [--opponents child,simpleton,enthusiast,aggressor,pro0,pro1,pro,
//                                     expert0,expert1,expert]
//                        [--playouts P] [--seed S] [--times]
//
// --playouts fixes the search's playouts a decision (the same games on every machine); 0, the
// default, thinks as the game does: the high level's budget under its cap on the steady clock.
// Run by hand; a game cut at its bound of moves is counted apart and makes the exit status 1.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "computer/table/SeatPlayer.h"
#include "computer/table/SeatRules.h"

namespace tarvik {
namespace {

using namespace table;

class SteadyClock final : public Clock {
 public:
  int64_t NowSeconds() override { return 0; }
  int64_t SteadyMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
};

double WallMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The time this thread ran: a decision's cost on one core, whatever else the machine runs.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Or a style by its name (as the opponents'), for comparing the styles among themselves.
enum class Player { Random, Lowest, Hint, Expert, Style };
constexpr const char* kPlayerNames[] = {"random", "lowest", "hint", "expert"};

constexpr int kGameMoves = 5000;

// The lowest-card player: his lowest card the rules take (plain before trumps), a cover rather
// than a transfer; else the button (done, or take).
Move LowestCard(const Table& t, const Move* moves, int n) {
  Move best = moves[0];
  int bestCost = 1 << 20;
  for (int i = 0; i < n; ++i) {
    const Move m = moves[i];
    int cost = 1000;
    if (m.kind == MoveKind::Play)
      cost = RankOf(m.card) + (SuitOf(m.card) == t.trump ? kRanksPerSuit : 0);
    else if (m.kind == MoveKind::Done || m.kind == MoveKind::Take)
      cost = 500;
    if (cost < bestCost) bestCost = cost, best = m;
  }
  return best;
}

struct Tally {
  int games = 0, lost = 0, draws = 0, unfinished = 0;
  double places = 0.0;  // the player's place; the loser counts as last
  std::vector<double> wall, cpu;  // the timed decisions
};

struct Cell {
  int seats, lowest;
  Variant variant;
  Player player;
  SeatStyle opponents;
  int playouts;
  SeatStyle own = {};  // Player::Style
};

SeatLimits LimitsFor(const Cell& c, Clock* clock, bool hint) {
  if (c.playouts > 0) return SeatLimits{c.playouts, 0, nullptr};
  return hint ? HintSeatLimits(clock) : ExpertSeatLimits(2, clock);
}

void PlayGame(const Cell& c, uint64_t seed, Tally& tally, bool timeOpponents) {
  const RuleSet rules = LargerTableRules(c.seats, c.lowest, c.variant);
  SteadyClock clock;
  Table t;
  Deal(t, rules, seed);
  SeatKnowledge know[kMaxSeats];
  for (int s = 0; s < c.seats; ++s) know[s] = StartKnowledge(t, s);
  SeatRandom rng{seed * 31 + 7};
  Move moves[kMaxMoves];
  Events ev;
  int made = 0;
  for (; !t.ended && made < kGameMoves; ++made) {
    const int seat = ToAct(t, rules);
    const int n = LegalMoves(t, rules, seat, moves);
    const uint64_t choiceSeed = rng.Next();
    Move m;
    const double w0 = WallMs(), c0 = CpuMs();
    bool timed = false;
    if (seat != 0) {
      m = ChooseMove(t, rules, seat, c.opponents, know[seat], choiceSeed,
                     LimitsFor(c, &clock, false));
      timed = timeOpponents && c.opponents.style == Expert && n > 1;
    } else if (c.player == Player::Random) {
      m = moves[rng.Below(n)];
    } else if (c.player == Player::Lowest) {
      m = LowestCard(t, moves, n);
    } else if (c.player == Player::Hint) {
      m = Advise(t, rules, 0, know[0], choiceSeed, LimitsFor(c, &clock, true)).move;
      timed = !timeOpponents;
    } else {
      const SeatStyle own = c.player == Player::Style ? c.own : SeatStyle{Expert, 2};
      m = ChooseMove(t, rules, 0, own, know[0], choiceSeed, LimitsFor(c, &clock, false));
      timed = !timeOpponents && own.style == Expert && n > 1;
    }
    if (timed) {
      tally.wall.push_back(WallMs() - w0);
      tally.cpu.push_back(CpuMs() - c0);
    }
    ev.Clear();
    Apply(t, rules, seat, m, ev);
    for (int s = 0; s < c.seats; ++s) Observe(know[s], ev);
  }
  ++tally.games;
  if (!t.ended) {
    ++tally.unfinished;
    return;
  }
  if (t.loser == 0) ++tally.lost;
  if (t.loser < 0 && t.place[0] == t.placed) ++tally.draws;
  tally.places += t.place[0] == 0 ? c.seats : t.place[0];
}

// Wilson's interval for a share of n.
void Interval(int k, int n, double& lo, double& hi) {
  const double z = 1.96, p = n ? static_cast<double>(k) / n : 0.0;
  const double d = 1 + z * z / n, mid = (p + z * z / (2 * n)) / d;
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4.0 * n * n)) / d;
  lo = std::max(0.0, mid - half);
  hi = std::min(1.0, mid + half);
}

void Percentiles(std::vector<double> v, const char* what) {
  if (v.empty()) return;
  std::sort(v.begin(), v.end());
  auto at = [&](double q) { return v[std::min(v.size() - 1, static_cast<size_t>(q * v.size()))]; };
  std::printf("    %s: %zu decisions, p50 %.1f ms, p99 %.1f ms, max %.1f ms\n", what, v.size(),
              at(0.5), at(0.99), v.back());
}

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> out;
  size_t from = 0;
  while (from <= list.size()) {
    const size_t comma = std::min(list.find(',', from), list.size());
    if (comma > from) out.push_back(list.substr(from, comma - from));
    from = comma + 1;
  }
  return out;
}

struct Named {
  const char* name;
  SeatStyle style;
};
constexpr Named kOpponents[] = {
    {"child", {Child, 0}},        {"simpleton", {Simpleton, 0}}, {"enthusiast", {Enthusiast, 0}},
    {"aggressor", {Aggressor, 0}}, {"pro0", {Professional, 0}},  {"pro1", {Professional, 1}},
    {"pro", {Professional, 2}},   {"pro2", {Professional, 2}},   {"expert0", {Expert, 0}},
    {"expert1", {Expert, 1}},     {"expert", {Expert, 2}},       {"expert2", {Expert, 2}},
};

SeatStyle StyleNamed(const std::string& name) {
  for (const Named& n : kOpponents)
    if (name == n.name) return n.style;
  return {-1, 0};
}

int LowestRankOf(int deck) { return deck == 24 ? kNine : deck == 52 ? kTwo : kSix; }

int Main(int argc, char** argv) {
  int games = 200, playouts = 0;
  uint64_t seed = 1000000;
  std::string seats = "3,4,6", decks = "36", players = "random,lowest,hint,expert";
  std::string opponents = "pro,expert", variant = "throwup";
  bool times = false;
  for (int i = 1; i < argc; ++i) {
    const bool more = i + 1 < argc;
    if (!std::strcmp(argv[i], "--times")) times = true;
    else if (more && !std::strcmp(argv[i], "--games")) games = std::atoi(argv[++i]);
    else if (more && !std::strcmp(argv[i], "--seats")) seats = argv[++i];
    else if (more && !std::strcmp(argv[i], "--decks")) decks = argv[++i];
    else if (more && !std::strcmp(argv[i], "--variant")) variant = argv[++i];
    else if (more && !std::strcmp(argv[i], "--players")) players = argv[++i];
    else if (more && !std::strcmp(argv[i], "--opponents")) opponents = argv[++i];
    else if (more && !std::strcmp(argv[i], "--playouts")) playouts = std::atoi(argv[++i]);
    else if (more && !std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[++i], nullptr, 10);
  }
  const Variant v = variant == "simple"     ? Variant::Simple
                    : variant == "transfer" ? Variant::Transfer
                                            : Variant::ThrowUp;
  int unfinished = 0;
  std::printf("%d games a cell, %s, %s; the player's seat: lost %% [95 %% interval], drawn %%, "
              "mean place\n",
              games, variant.c_str(),
              playouts > 0 ? (std::to_string(playouts) + " playouts a decision").c_str()
                           : "the game's budget and cap");
  for (const std::string& sn : Split(seats))
    for (const std::string& dn : Split(decks)) {
      const int n = std::atoi(sn.c_str()), deck = std::atoi(dn.c_str());
      if (n < 2 || n > kMaxSeats || n * 6 > deck) continue;
      std::printf("\n%d seats, %d cards (chance alone %.0f %%)\n", n, deck, 100.0 / n);
      for (const std::string& on : Split(opponents)) {
        const SeatStyle opp = StyleNamed(on);
        if (opp.style < 0) continue;
        for (const std::string& pn : Split(players)) {
          int pi = -1;
          for (int i = 0; i < 4; ++i)
            if (pn == kPlayerNames[i]) pi = i;
          const SeatStyle own = StyleNamed(pn);
          if (pi < 0 && own.style < 0) continue;
          const Player player = pi >= 0 ? static_cast<Player>(pi) : Player::Style;
          const Cell cell{n, LowestRankOf(deck), v, player, opp, playouts, own};
          Tally tally;
          const double t0 = WallMs();
          for (int g = 0; g < games; ++g) PlayGame(cell, seed + g * 7919ull, tally, false);
          const int done = tally.games - tally.unfinished;
          double lo = 0, hi = 0;
          Interval(tally.lost, done, lo, hi);
          std::printf("  %-7s vs %-6s lost %5.1f %% [%4.1f, %4.1f]  drawn %4.1f %%  place %.2f"
                      "  (%.1f s)\n",
                      pn.c_str(), on.c_str(), 100.0 * tally.lost / std::max(done, 1), 100 * lo,
                      100 * hi, 100.0 * tally.draws / std::max(done, 1),
                      tally.places / std::max(done, 1), (WallMs() - t0) / 1000);
          if (tally.unfinished) std::printf("    %d games cut unfinished\n", tally.unfinished);
          unfinished += tally.unfinished;
          if (times) {
            Percentiles(tally.wall, "wall clock");
            Percentiles(tally.cpu, "thread CPU time");
          }
        }
        if (times && opp.style == Expert) {  // the computer seats' own decisions
          Tally tally;
          const Cell cell{n, LowestRankOf(deck), v, Player::Lowest, opp, playouts};
          for (int g = 0; g < std::max(games / 4, 1); ++g)
            PlayGame(cell, seed + g * 7919ull, tally, true);
          std::printf("  the expert seats' decisions\n");
          Percentiles(tally.wall, "wall clock");
          Percentiles(tally.cpu, "thread CPU time");
        }
      }
    }
  return unfinished ? 1 : 0;
}

}  // namespace
}  // namespace tarvik

int main(int argc, char** argv) { return tarvik::Main(argc, argv); }
