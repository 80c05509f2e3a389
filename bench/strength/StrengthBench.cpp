// How strong the computer styles and the hint are: whole games, a player in the human's seat
// against each computer style and level, the same deals in every column, through the inputs a
// player uses (the card under the pointer, Up, the move button, the suit buttons). Prints
// win/loss/draw percentages with 95 % intervals, and the search's decision times.
//
//   strength_bench [--games N] [--kinds plain,transfer,piled,japanese,road,reverse,czech,pentagon]
//                  [--players random,lowest,prohint,hint]
//                  [--opponents child,simpleton,enthusiast,aggressor,sharper,pro0,pro1,pro2,
//                               expert0,expert1,expert2]
//                  [--seed S] [--dump FILE]
//
// --dump appends one line a hint of the hint player: kind, opponent, the game's seed, the
// search's share (2 / -2 where the solver proved a win / a loss), won (1/0), drawn (1/0): the
// data the estimate's calibration is fitted on.
// Run by hand; ./test runs only a few pentagon matches (that every deal ends). A Czech cell
// counts matches to 100 points. A game or match cut at its bound of actions is counted apart,
// and then the exit status is 1: a deal that does not end is a fault of the rules or of the
// player here.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "Doubles.h"
#include "OpenGame.h"
#include "computer/Hint.h"
#include "computer/QuietPorts.h"

namespace tarvik::testing {
namespace {

// Whole seconds for the deals (each game its own, the same in every column); real
// milliseconds for the search's cap.
class BenchClock final : public Clock {
 public:
  int64_t seconds = 0;
  int64_t NowSeconds() override { return seconds; }
  int64_t SteadyMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
};

double Now() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The time this thread ran: a decision's cost on one core, whatever else the machine runs.
double CpuNow() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct KindCell {
  const char* name;
  Kind kind;
  Variant variant;
};
constexpr KindCell kKinds[] = {
    {"plain", Plain, Variant::ThrowUp},       {"transfer", Plain, Variant::Transfer},
    {"piled", Piled, Variant::ThrowUp},       {"japanese", Japanese, Variant::ThrowUp},
    {"road", Road, Variant::ThrowUp},         {"reverse", Reverse, Variant::ThrowUp},
    {"czech", Czech, Variant::CzechVersion1},   {"pentagon", Czech, Variant::CzechPentagon},
};

struct Opponent {
  const char* name;
  int style, level;
};
constexpr Opponent kOpponents[] = {
    {"child", Child, 0},       {"simpleton", Simpleton, 0}, {"enthusiast", Enthusiast, 0},
    {"aggressor", Aggressor, 0}, {"sharper", Sharper, 0},   {"pro0", Professional, 0},
    {"pro1", Professional, 1}, {"pro2", Professional, 2},   {"expert0", Expert, 0},
    {"expert1", Expert, 1},    {"expert2", Expert, 2},
};

enum class Player { Random, Lowest, ProHint, Hint };
constexpr const char* kPlayerNames[] = {"random", "lowest", "prohint", "hint"};

struct Tally {
  int won = 0, lost = 0, draws = 0;
  int unfinished = 0;  // cut at the bound of actions
  int hintMisses = 0;  // a hinted move the inputs did not carry out
  // The hint's estimates against the games' ends: for each step of its scale (0 "loses almost
  // surely", 1-9 tenths, 10 "wins almost surely") the hints that said it and how many of them
  // were in a game the player went on to win.
  int said[13] = {}, saidWon[13] = {};
};
// The tally's rows for the solver's proofs, beside the estimate's scale.
constexpr int kSaidWon = 11, kSaidLost = 12;

// Bounds: actions in one deal, deals in one match.
constexpr int kDealActions = 20000;
constexpr int kMatchDeals = 400;
// Actions into one Czech deal after which the player takes cards although one fits.
constexpr int kPatience = 300;

struct Table {
  QuietPresentation pres;
  MemoryStore store;
  LcgRandom random;
  BenchClock clock;
  OpenGame game{pres, store, random, clock};
  GameState& s = game.S;
  std::vector<double>* times = nullptr;      // the computer's searches
  std::vector<double>* hintTimes = nullptr;  // the hint's
  int dealActions = 0;                       // the player's actions in this deal so far

  Table(const KindCell& k, const Opponent& o) {
    game.CreateSettingsKey();
    game.StoreSetting("VidGame", Code(k.kind));
    game.StoreSetting("FormGame", Code(k.variant));
    game.StoreSetting("StyleGame", o.style);
    game.StoreSetting("Level", o.level);
    game.StoreSetting("Animation", 0);
    game.StoreSetting("CheckingSharper", 0);
    game.LoadSettings();
    game.Resize(600, 457, 411);
    game.UndoPoints = false;
  }

  // Runs one input of the player; its time counts as a decision when one search ran in it.
  template <class F>
  void Timed(F input, std::vector<double>* into) {
    const int before = game.SearchesRun;
    const double t0 = Now(), c0 = CpuNow();
    input();
    if (into && game.SearchesRun == before + 1) {
      into->push_back(Now() - t0);
      into->push_back(-(CpuNow() - c0));  // negative: the CPU time beside the wall time
    }
  }

  void Select(int slot) {
    const int n = s.PlayerCount;
    const HandPlace& h = s.L.HandLayout[n <= kPileSlots ? n : kPileSlots];
    const int x = h.FirstX + slot * h.Step + (h.Step > kCardW ? 37 : h.Step / 2);
    game.MouseMove(x, s.L.PlayerHandY + kCardH / 2);
  }
  void Up(int slot) {
    Select(slot);
    Timed([&] { game.PlayKey(Key::Up); }, times);
  }
  void Button() { Timed([&] { game.MoveButtonClick(); }, times); }

  int Signature() const {
    return s.PlayerCount * 4096 + s.AttackCount * 64 + s.DefenceCount + s.GamesEnded * 977 +
           s.CompCount * 131 + (s.SuitCallOpen ? 7 : 0);
  }

  bool Legal(int i) {
    if (s.VidGame == Czech) return game.PlayerMayLay(i);
    if (s.Mover == Side::Player) return s.AttackCount == 0 || game.CanThrowIn(i);
    return s.TablePos < s.AttackCount && game.CanBeat(i);
  }

  // One action of a simple player: a card the rules take, else the button.
  void SimpleStep(Player p, Tally& tally) {
    (void)tally;
    const bool dragging = s.VidGame == Czech && dealActions > kPatience;
    const bool varies = p == Player::Random || dragging;
    if (s.SuitCallOpen) {
      game.CallSuit(varies ? random.Next() % 4 : MostHeldSuit());
      return;
    }
    // A Czech deal that drags on: the player varies his play, as a player would: half the time
    // he takes a card although one fits, else any card that fits or the button. One who always
    // sheds his lowest card while he can is sent the same few cards round for ever: in the
    // pentagon version the computer follows only the suit in force, the cards of the other
    // suits stay in the hands, and the lowest player neither draws the queen that would change
    // the suit nor plays his own; a random player who draws no more than he must keeps a deal
    // going for tens of thousands of moves.
    if (dragging && random.Next() % 2 == 0 && s.MoveButtonVisible) {
      const int before = Signature();
      Button();
      if (Signature() != before) return;  // nothing to draw: play on
    }
    std::vector<int> legal;
    for (int i = 0; i < s.PlayerCount; ++i)
      if (Legal(i)) legal.push_back(i);
    const bool defending = s.VidGame != Czech && s.Mover == Side::Computer;
    int pick = -1;
    if (!legal.empty()) {
      if (varies) {
        const int r = static_cast<int>(random.Next() % (legal.size() + 1));
        pick = r < static_cast<int>(legal.size()) ? legal[r] : -1;
      } else {
        auto cost = [&](int i) {
          const TCard& c = s.Piles[PlayerHand][i];
          return c.Rank + (c.Suit == s.Trump && s.VidGame != Czech ? 9 : 0);
        };
        pick = *std::min_element(legal.begin(), legal.end(),
                                 [&](int a, int b) { return cost(a) < cost(b); });
      }
    }
    const int before = Signature();
    if (pick >= 0) {
      if (defending) s.KeyNoTransfer = 1;  // a cover, not a transfer
      Up(pick);
    }
    if (Signature() == before) Button();
  }

  // The suit of which the hand holds most, for a suit call.
  int MostHeldSuit() const {
    int held[4] = {};
    for (int i = 0; i < s.PlayerCount; ++i)
      if (s.Piles[PlayerHand][i].Suit >= 0 && s.Piles[PlayerHand][i].Suit < 4)
        ++held[s.Piles[PlayerHand][i].Suit];
    int suit = 0;
    for (int k = 1; k < 4; ++k)
      if (held[k] > held[suit]) suit = k;
    return suit;
  }

  void HintStep(Player p, Tally& tally) {
    HintAdvice a;
    if (p == Player::Hint) {
      Timed([&] { game.ShowHint(); }, hintTimes);
      a = game.LastHint;
      if (a.move != HintMove::None) {
        const SearchReport& r = game.HintReport;
        steps.push_back(r.proven > 0 ? kSaidWon : r.proven < 0 ? kSaidLost : HintOddsStep(r));
        shares.push_back(r.proven != 0 ? (r.proven > 0 ? 2.0 : -2.0) : r.rounds >= 8 ? r.share : -1.0);
      }
    } else {
      a = game.Advise();
    }
    const int before = Signature();
    if (a.move == HintMove::Card) {
      if (p == Player::ProHint) s.KeyNoTransfer = a.reason == HintReason::Transfer ? 0 : 1;
      Up(a.slot);
    } else if (a.move == HintMove::Suit) {
      game.CallSuit(a.slot);
    } else if (a.move == HintMove::MoveButton) {
      Button();
    }
    if (Signature() == before) {
      if (a.move == HintMove::Card || a.move == HintMove::Suit) ++tally.hintMisses;
      SimpleStep(Player::Lowest, tally);
    }
  }

  // One game (Czech: one match to 100 points); the result from the player's seat.
  void PlayGame(Player p, int64_t seed, Tally& tally) {
    clock.seconds = seed;
    s.KeepMover = 0;  // the deal, not the last result, decides who leads: the same deals
    s.CompPoints = s.PlayerPoints = 0;
    const int stat = Code(s.VidGame);
    const int w0 = s.Stat[stat][0], l0 = s.Stat[stat][1], d0 = s.Stat[stat][2];
    game.NewDeal();
    const int deal0 = s.GamesEnded;
    int deal = deal0;
    dealActions = 0;
    for (;;) {
      if (s.Stat[stat][0] != w0 || s.Stat[stat][1] != l0 || s.Stat[stat][2] != d0) break;
      if (s.GamesEnded != deal) {
        deal = s.GamesEnded;
        dealActions = 0;
      }
      if (dealActions >= kDealActions || deal - deal0 >= kMatchDeals) {
        ++tally.unfinished;
        steps.clear();
        shares.clear();
        return;
      }
      ++dealActions;
      if (s.VidGame == Czech && s.Mover != Side::Player) {
        Button();
        continue;
      }
      // A hint that keeps a Czech deal going round gives way to varied play as well.
      const bool dragging = s.VidGame == Czech && dealActions > kPatience;
      if ((p == Player::Hint || p == Player::ProHint) && !dragging)
        HintStep(p, tally);
      else
        SimpleStep(p, tally);
      ++clock.seconds;
    }
    tally.won += s.Stat[stat][0] - w0;
    tally.lost += s.Stat[stat][1] - l0;
    tally.draws += s.Stat[stat][2] - d0;
    const int won = s.Stat[stat][0] - w0;
    for (int step : steps)
      if (step >= 0) {
        ++tally.said[step];
        tally.saidWon[step] += won;
      }
    // Each hint's own share of the search with the game's end, for fitting the estimate.
    if (dump)
      for (double share : shares)
        if (share > -1.5)
          std::fprintf(dump, "%s %s %lld %.4f %d %d\n", kindName, opponentName,
                       static_cast<long long>(seed), share, won, s.Stat[stat][2] - d0);
    steps.clear();
    shares.clear();
  }
  std::vector<int> steps;      // the hint's estimates in the game under way
  std::vector<double> shares;  // and the search's shares behind them (2, -2: proven)
  FILE* dump = nullptr;
  const char* kindName = "";
  const char* opponentName = "";
};

std::vector<std::string> Split(const char* list) {
  std::vector<std::string> out;
  std::string item;
  for (const char* c = list;; ++c) {
    if (*c == ',' || *c == '\0') {
      if (!item.empty()) out.push_back(item);
      item.clear();
      if (*c == '\0') break;
    } else {
      item += *c;
    }
  }
  return out;
}

void Percentile(std::vector<double>& both, const char* what) {
  if (both.empty()) return;
  for (int cpu = 0; cpu < 2; ++cpu) {
    std::vector<double> t;
    for (double v : both)
      if ((v < 0) == (cpu == 1)) t.push_back(v < 0 ? -v : v);
    std::sort(t.begin(), t.end());
    auto at = [&](double q) { return t[std::min(t.size() - 1, static_cast<size_t>(q * t.size()))]; };
    std::printf("  %s decisions %zu, %s: p50 %.1f ms, p99 %.1f ms, max %.1f ms\n", what, t.size(),
                cpu ? "thread CPU time" : "wall clock", at(0.5), at(0.99), t.back());
  }
}

int Main(int argc, char** argv) {
  int games = 200;
  int64_t seed = 1000000;
  std::string kinds = "plain,transfer,piled,japanese,road,czech,pentagon";
  std::string players = "random,lowest,prohint,hint";
  std::string opponents = "child,simpleton,enthusiast,aggressor,sharper,pro0,pro1,pro2,expert0,expert1,expert2";
  const char* dumpPath = nullptr;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--games")) games = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--kinds")) kinds = argv[i + 1];
    else if (!std::strcmp(argv[i], "--players")) players = argv[i + 1];
    else if (!std::strcmp(argv[i], "--opponents")) opponents = argv[i + 1];
    else if (!std::strcmp(argv[i], "--seed")) seed = std::atoll(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--dump")) dumpPath = argv[i + 1];
  }
  FILE* dump = dumpPath ? std::fopen(dumpPath, "a") : nullptr;
  int unfinished = 0;
  std::printf("%d games a cell (Czech: matches to 100), the player's win / loss / draw %%, "
              "95 %% interval of the wins\n",
              games);
  for (const std::string& kn : Split(kinds.c_str())) {
    const KindCell* k = nullptr;
    for (const KindCell& c : kKinds)
      if (kn == c.name) k = &c;
    if (!k) continue;
    std::printf("\n%s\n", k->name);
    for (const std::string& on : Split(opponents.c_str())) {
      const Opponent* o = nullptr;
      for (const Opponent& c : kOpponents)
        if (on == c.name) o = &c;
      if (!o) continue;
      std::vector<double> expertTimes;
      for (const std::string& pn : Split(players.c_str())) {
        int pi = -1;
        for (int i = 0; i < 4; ++i)
          if (pn == kPlayerNames[i]) pi = i;
        if (pi < 0) continue;
        const Player p = static_cast<Player>(pi);
        Table t(*k, *o);
        std::vector<double> hintTimes;
        t.times = &expertTimes;
        t.hintTimes = &hintTimes;
        t.dump = dump;
        t.kindName = k->name;
        t.opponentName = o->name;
        Tally tally;
        const double t0 = Now();
        for (int g = 0; g < games; ++g) t.PlayGame(p, seed + g * 7919, tally);
        const int n = tally.won + tally.lost + tally.draws;
        const double w = n ? double(tally.won) / n : 0, l = n ? double(tally.lost) / n : 0;
        const double ci = n ? 1.96 * std::sqrt(w * (1 - w) / n) : 0;
        std::printf("  %-8s vs %-10s  win %5.1f%% ±%4.1f  loss %5.1f%%  draw %5.1f%%  (%d, %.0f s",
                    kPlayerNames[pi], o->name, 100 * w, 100 * ci, 100 * l,
                    n ? 100.0 * tally.draws / n : 0.0, n, (Now() - t0) / 1000);
        if (p == Player::Hint || p == Player::ProHint)
          std::printf(", hinted moves not carried out: %d", tally.hintMisses);
        if (tally.unfinished > 0) {
          std::printf(", UNFINISHED: %d", tally.unfinished);
          unfinished += tally.unfinished;
        }
        std::printf(")\n");
        if (p == Player::Hint) {
          // Each step the hint said, and the share of those hints given in games won.
          std::printf("  estimate said -> games won:");
          for (int step = 0; step <= kSaidLost; ++step) {
            if (tally.said[step] == 0) continue;
            if (step == kSaidWon || step == kSaidLost)
              std::printf("  %s", step == kSaidWon ? "wins-for-sure" : "loses-whatever-you-do");
            else if (step == 0 || step == 10)
              std::printf("  %s", step == 0 ? "loses-almost-surely" : "wins-almost-surely");
            else
              std::printf("  %d-in-10", step);
            std::printf(" %.0f%% of %d", 100.0 * tally.saidWon[step] / tally.said[step],
                        tally.said[step]);
          }
          std::printf("\n");
        }
        std::fflush(stdout);
        Percentile(hintTimes, "hint");
      }
      Percentile(expertTimes, "expert");
    }
  }
  if (dump) std::fclose(dump);
  return unfinished > 0 ? 1 : 0;
}

}  // namespace
}  // namespace tarvik::testing

int main(int argc, char** argv) { return tarvik::testing::Main(argc, argv); }
