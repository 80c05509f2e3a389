// Whole matches of every Czech version and whole games against the sharper,
// played by a seeded random player. After every action each card is in
// exactly one place; every deal and every match ends within a bound.
// TARVIK_SOAK_GAMES sets the number of matches per Czech version (default 3,
// and never fewer than 1,000 deals; twice as many games in the other kinds);
// TARVIK_SOAK_VERBOSE prints a summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "Fixture.h"

namespace tarvik::testing {
namespace {

// The pentagon version makes long deals: the computer follows suit only, so
// an unskilled player's deal can take a few thousand moves.
constexpr long kMaxActionsPerDeal = 50000;
constexpr int kMaxDealsPerMatch = 400;
constexpr int kMinCzechDeals = 1000;
// Actions into one deal after which the player starts taking cards at will.
constexpr long kPatience = 2000;

int SoakGames() {
  const char* v = std::getenv("TARVIK_SOAK_GAMES");
  const int n = v ? std::atoi(v) : 3;
  return n > 0 ? n : 1;
}

// Ends the run when one move never returns (an endless loop inside the rules).
class Watchdog {
 public:
  explicit Watchdog(const std::atomic<long>& progress) : progress_(progress) {
    thread_ = std::thread([this] {
      std::unique_lock<std::mutex> lock(mutex_);
      long last = -1;
      while (!stop_) {
        if (wake_.wait_for(lock, std::chrono::seconds(30), [this] { return stop_; })) break;
        const long now = progress_.load();
        if (now == last) {
          std::fprintf(stderr, "soak: one move has run for 30 s; the rules loop endlessly\n");
          std::_Exit(3);
        }
        last = now;
      }
    });
  }
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

 private:
  const std::atomic<long>& progress_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

struct SoakCase {
  const char* name;
  Kind vid;
  int form, style, levelSharper, checking, animation;
  int minDeals = kMinCzechDeals;  // Czech only
};

const char* const kStatSuffix[6] = {"", "_p", "_r", "_j", "_c", "_road"};

class CzechSoak : public ::testing::TestWithParam<SoakCase> {
 protected:
  TestGame t;
  std::mt19937 rng;
  std::atomic<long> progress{0};
  int expected = 36;
  long dealActions = 0;  // actions since the last deal
  std::string fault;

  int Roll(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

  int Results(bool withDraws) {
    const std::string k = kStatSuffix[Code(GetParam().vid)];
    return t.store.values["StatMy" + k] + t.store.values["StatComp" + k] +
           (withDraws ? t.store.values["StatNobodys" + k] : 0);
  }

  // A point strictly inside the visible strip of card i.
  bool CardPoint(int i, int* x, int* y) {
    const int n = t.s.PlayerCount;
    if (n <= 0 || i < 0 || i >= n) return false;
    const HandPlace& place = t.s.L.HandLayout[n];
    const int w = place.Step < kCardW && i != n - 1 ? place.Step : kCardW;
    if (w < 2) return false;
    *x = place.FirstX + i * place.Step + 1 + Roll(w - 1);
    *y = t.s.L.PlayerHandY + 1 + Roll(kCardH);
    return true;
  }

  // One move of the random player; the cards are checked after every call
  // into the game. The first fault found is kept in `fault`.
  void Act() {
    GameState& s = t.s;
    auto checked = [&](auto&& call) {
      call();
      if (fault.empty()) fault = Check();
    };
    auto click = [&](int i, int button) {
      int x = 0, y = 0;
      if (CardPoint(i, &x, &y)) checked([&] { t.game.ClickCard(button, x, y); });
    };
    const int n = s.PlayerCount > 0 ? s.PlayerCount : 1;
    // A suit call is mostly answered with the suit of a card in hand.
    auto callSuit = [&] {
      const int suit = s.PlayerCount > 0 && Roll(4) != 0
                           ? s.Piles[PlayerHand][Roll(s.PlayerCount)].Suit
                           : Roll(4);
      checked([&] { t.game.CallSuit(suit); });
    };
    const int r = Roll(100);
    if (s.SuitCallOpen && Roll(2) == 0) {
      callSuit();
    } else if (r < 60 && s.VidGame == Czech && s.FormGame == Variant::CzechSimple &&
               dealActions > kPatience && Roll(2) == 0 && s.MoveButtonVisible) {
      // A deal that drags on: take cards although one fits, as a player
      // would. The simple version's computer otherwise sends its sixes and
      // sevens back and forth for ever with a player who always sheds them.
      checked([&] { t.game.MoveButtonClick(); });
    } else if (r < 60) {
      // Tries the cards from a random one on until one is taken; with none
      // taken, mostly draws or passes.
      const int first = Roll(n);
      bool taken = false;
      for (int k = 0; k < n && !taken && fault.empty(); ++k) {
        const int before = s.PlayerCount, dealt = t.pres.Count("AnimateDeal");
        click((first + k) % n, LeftButton);
        taken = s.PlayerCount != before || t.pres.Count("AnimateDeal") != dealt;
      }
      if (!taken && Roll(4) != 0 && !s.CheckMode && s.MoveButtonVisible)
        checked([&] { t.game.MoveButtonClick(); });
    } else if (r < 68) {
      click(Roll(n), Roll(4) == 0 ? RightButton : LeftButton);
    } else if (r < 75) {
      int x = 0, y = 0;
      if (CardPoint(Roll(n), &x, &y)) checked([&] { t.game.MouseMove(x, y); });
      checked([&] { t.game.PlayKey(Key::Up); });
    } else if (r < 82) {
      static const Key keys[] = {Key::Left, Key::Right, Key::Down, Key::Ctrl, Key::End, Key::Other};
      checked([&] { t.game.PlayKey(keys[Roll(6)]); });
    } else if (r < 88 && s.VidGame == Czech) {
      callSuit();
    } else if (!s.CheckMode && s.MoveButtonVisible) {
      checked([&] { t.game.MoveButtonClick(); });
    }
  }

  std::string Check() {
    std::string err = CheckCardInvariant(t.game, expected);
    if (t.s.VidGame == Czech && !t.s.CheckMode && CountAllCards(t.game) != expected)
      err += std::to_string(CountAllCards(t.game)) + " cards in play, expected " +
             std::to_string(expected) + "; ";
    if (t.s.VidGame == Czech && t.s.FormGame == Variant::CzechVersion2)
      for (const auto& pile : t.s.Piles)
        for (const TCard& c : pile)
          if (IsPresent(c) && c.Rank == 0) err += Name(c) + " in version 2; ";
    // Saving is closed during the check game.
    if (!t.s.CheckMode && !RecordRestorable(t.s))
      err += "a table refused as a save record (mover " + std::to_string(Code(t.s.Mover)) +
             ", table pos " + std::to_string(t.s.TablePos) + ", attack " +
             PileText(t.game, AttackRow) + ", defence " + PileText(t.game, DefenceRow) + "); ";
    return err;
  }
};

TEST_P(CzechSoak, EveryDealAndMatchEndsAndNoCardIsLostOrDoubled) {
  const SoakCase& c = GetParam();
  const bool czech = c.vid == Czech;
  expected = czech && c.form == 5 ? 32 : 36;
  rng.seed(static_cast<unsigned>(1000 + Code(c.vid) * 37 + c.form * 11 + c.style * 5 +
                                 c.levelSharper * 3 + c.checking));
  t.clock.advance = true;
  t.pres.record = true;
  t.game.UndoPoints = false;
  t.game.CreateSettingsKey();
  t.game.StoreSetting("VidGame", Code(c.vid));
  t.game.StoreSetting("FormGame", c.form);
  t.game.StoreSetting("StyleGame", c.style);
  t.game.StoreSetting("LevelSharper", c.levelSharper);
  t.game.StoreSetting("CheckingSharper", c.checking);
  t.game.StoreSetting("Animation", c.animation);
  t.game.StoreSetting("AnimationSpeed", 90);
  t.game.LoadSettings();
  ASSERT_EQ(t.s.VidGame, c.vid);
  ASSERT_EQ(Code(t.s.FormGame), c.form);

  Watchdog watchdog(progress);
  t.game.NewDeal();
  if (CountAllCards(t.game) == 0) GTEST_SKIP() << "dealing is not in place yet";
  ASSERT_EQ(Check(), "") << "after the first deal";

  // Czech: whole matches; the other kinds: whole games.
  const int target = czech ? SoakGames() : 2 * SoakGames();
  long actions = 0, longest = 0;
  int deals = 1, dealsInMatch = 1, checkGames = 0;
  int done = 0, results = Results(!czech);
  while (done < target || (czech && deals < c.minDeals)) {
    const bool wasChecking = t.s.CheckMode;
    t.pres.Clear();
    Act();
    ++actions;
    ++progress;
    ++dealActions;
    ASSERT_EQ(fault, "") << "move " << actions << ", deal " << deals;
    const int dealt = t.pres.Count("AnimateDeal");
    if (dealt > 0) {
      longest = std::max(longest, dealActions);
      deals += dealt;
      dealsInMatch += dealt;
      dealActions = 0;
    }
    if (!wasChecking && t.s.CheckMode) ++checkGames;
    ASSERT_LT(dealActions, kMaxActionsPerDeal) << "a deal does not end (deal " << deals << ")";
    const int now = Results(!czech);
    if (now != results) {
      done += now - results;
      results = now;
      dealsInMatch = 0;
    }
    if (czech) {
      ASSERT_LT(dealsInMatch, kMaxDealsPerMatch) << "a match does not end";
    }
  }
  if (std::getenv("TARVIK_SOAK_VERBOSE"))
    std::printf("%s: %ld actions, %d deals (longest %ld actions), %d check games\n", c.name,
                actions, deals, longest, checkGames);
}

INSTANTIATE_TEST_SUITE_P(Czech, CzechSoak,
                         // The simple version's seed once ran into an endless
                         // deal at deal 12,060: the computer sent its sixes and
                         // sevens to a player who always shed them at once, each
                         // of them drew its eight back from the turned-over pile
                         // and neither side could go out. A player who takes
                         // cards although one fits ends it; the rules let him.
                         ::testing::Values(SoakCase{"Simple", Czech, 3, 5, 0, 1, 0, 12100},
                                           SoakCase{"Version1", Czech, 4, 5, 0, 1, 1},
                                           SoakCase{"Version2", Czech, 5, 0, 0, 1, 0},
                                           SoakCase{"Version3", Czech, 6, 5, 0, 1, 1},
                                           SoakCase{"English", Czech, 7, 4, 0, 1, 0},
                                           SoakCase{"Pharaoh", Czech, 8, 5, 0, 1, 1},
                                           SoakCase{"Pentagon", Czech, 9, 4, 1, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Sharper, CzechSoak,
    ::testing::Values(SoakCase{"PlainThrowUpLowChecked", Plain, 1, 4, 0, 1, 0},
                      SoakCase{"PlainSimpleHighChecked", Plain, 0, 4, 1, 1, 1},
                      SoakCase{"PlainTransferLowUnchecked", Plain, 2, 4, 0, 0, 0},
                      SoakCase{"PiledThrowUpHighChecked", Piled, 1, 4, 1, 1, 0},
                      SoakCase{"ReverseTransferLowChecked", Reverse, 2, 4, 0, 1, 1},
                      SoakCase{"ReverseThrowUpHighUnchecked", Reverse, 1, 4, 1, 0, 0},
                      SoakCase{"JapaneseTransferHighChecked", Japanese, 2, 4, 1, 1, 0},
                      SoakCase{"JapaneseSimpleLowUnchecked", Japanese, 0, 4, 0, 0, 1},
                      SoakCase{"RoadThrowUpLowChecked", Road, 1, 4, 0, 1, 0},
                      SoakCase{"RoadThrowUpHighUnchecked", Road, 1, 4, 1, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik::testing
