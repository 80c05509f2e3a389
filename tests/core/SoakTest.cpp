// Whole games of every kind but Czech, in every form and style, played by a
// seeded random player through the same handlers as the window: clicks with
// either button at the cards' pixels, the move button, the playing keys, F7
// and now and then another kind or a new game. After every action each of the
// 36 cards is in exactly one place and the bout keeps its shape; every game
// ends within a bound.
// TARVIK_SOAK_GAMES sets the games per case (default 24, about 2300 games in all).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Scenario.h"

namespace tarvik::testing {
namespace {

constexpr int kMaxActionsPerGame = 5000;

int GamesPerCase() {
  const char* v = std::getenv("TARVIK_SOAK_GAMES");
  const int n = v ? std::atoi(v) : 24;
  return n > 0 ? n : 24;
}

// A handler that never returns would hang the run: end it with a word instead.
class Hangcheck {
 public:
  explicit Hangcheck(const std::atomic<long>& actions)
      : thread_([this, &actions] {
          std::unique_lock<std::mutex> lock(mutex_);
          long seen = -1;
          for (int quiet = 0; !done_; wake_.wait_for(lock, std::chrono::milliseconds(50))) {
            const long now = actions.load();
            quiet = now == seen ? quiet + 1 : 0;
            seen = now;
            if (quiet > 600) {
              std::fputs("soak: an action has not returned for 30 s\n", stderr);
              std::_Exit(4);
            }
          }
        }) {}
  ~Hangcheck() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

// The shape of a bout: nothing added beyond the bout limit, and while nothing is covered the
// table holds a lead and cards of its rank only (transfers, piles, cards for a taker). Once the
// stock is gone no finished position is left standing: the game has ended at once (a reverse-kind
// wrong card waits for the player's take).
std::string BoutShape(const GameState& s) {
  const int limit = s.FirstBoutDone ? 6 : 5;
  if (s.AttackCount > limit) return "more attack cards than the bout allows";
  if (s.DefenceCount > s.AttackCount) return "more covering cards than attack cards";
  if (s.TablePos < 0 || s.TablePos > s.AttackCount) return "the pair in play off the table";
  if (!s.TrumpCardLies() && s.PromptCode != tarvik::Prompt::PlayerTakes &&
      (s.PlayerCount == 0 || (s.CompCount == 0 && s.PlayerCount > 1)))
    return "a finished game not ended";
  if (s.DefenceCount == 0)
    for (int i = 1; i < s.AttackCount; ++i)
      if (s.Piles[AttackRow][i].Rank != s.Piles[AttackRow][0].Rank)
        return "an uncovered attack of two ranks";
  return "";
}

struct SoakCase {
  Kind kind;
  int form, style, level;
};

std::string CaseName(const SoakCase& c) {
  return "kind" + std::to_string(Code(c.kind)) + "_form" + std::to_string(c.form) + "_style" +
         std::to_string(c.style) + "_level" + std::to_string(c.level);
}

class GameSoak : public ::testing::TestWithParam<SoakCase> {
 protected:
  Scenario t{GetParam().kind, static_cast<Variant>(GetParam().form), GetParam().style};
  std::mt19937 rng;
  std::atomic<long> actions{0};
  int switchedFor = 0;  // actions left in a kind switched to by the menu

  int Roll(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

  void ClickSomewhere() {
    const int button = Roll(3) == 0 ? RightButton : LeftButton;
    if (t.s.PlayerCount > 0 && Roll(10) != 0) {
      const auto [x, y] = CardPoint(t.game, Roll(t.s.PlayerCount));
      t.game.ClickCard(button, x, y);
    } else {
      t.game.ClickCard(button, Roll(t.s.L.W), Roll(t.s.L.CH));
    }
  }

  void PressKey() {
    static const Key kKeys[] = {Key::Up,    Key::Up,   Key::Up,  Key::Down, Key::Left,
                                Key::Right, Key::Ctrl, Key::End, Key::Other};
    const Key key = kKeys[Roll(9)];
    if (key == Key::Up && Roll(2) == 0) t.game.PlayKey(Key::Right);  // pick another card first
    t.game.PlayKey(key);
  }

  // Another kind from the menu for a while, then back to the one under test.
  void SwitchKind() {
    static const Kind kKinds[] = {Plain, Piled, Reverse, Japanese, Road};
    const Kind kind = kKinds[Roll(5)];
    const int form = kind == Road ? 1 : Roll(3);
    t.s.CallNewGame = Roll(2);
    t.game.StoreSetting("CallNewGame", t.s.CallNewGame);
    t.game.KindMenuClick(kind, static_cast<Variant>(form));
    switchedFor = 30 + Roll(100);
  }

  void Act() {
    const int r = Roll(1000);
    if (r < 450) {
      ClickSomewhere();
    } else if (r < 650) {
      t.game.MoveButtonClick();
    } else if (r < 930) {
      PressKey();
    } else if (r < 970) {
      t.game.MouseMove(Roll(t.s.L.W), Roll(t.s.L.CH));
    } else if (r < 980) {
      t.game.FunctionKey(Key::F7);
    } else if (r < 990) {
      static const Key kKeys[] = {Key::One, Key::Two, Key::F8, Key::F9};
      t.game.FunctionKey(kKeys[Roll(4)]);
    } else if (r < 994) {
      SwitchKind();
    } else if (r < 997) {
      t.game.NewDeal();  // "New game": abandoned, not counted
    } else if (t.game.UndoPoints) {
      t.game.UndoClick();
    }
    if (switchedFor > 0 && --switchedFor == 0)
      t.game.KindMenuClick(GetParam().kind, static_cast<Variant>(GetParam().form));
  }
};

TEST_P(GameSoak, EveryGameEndsAndNoCardIsLostOrDoubled) {
  const SoakCase& c = GetParam();
  rng.seed(static_cast<unsigned>(Code(c.kind) * 1000 + c.form * 100 + c.style * 10 + c.level));
  t.pres.record = false;
  t.clock.advance = true;
  t.game.StoreSetting("Level", c.level);
  t.s.Level = c.level;
  // The undo file slows the run; a few cases keep it, and press undo now and then.
  t.game.UndoPoints = c.style == 0 && c.level == 0;
  t.game.NewDeal();

  Hangcheck hangcheck(actions);
  const int games = GamesPerCase();
  int finished = 0, sinceGame = 0;
  while (finished < games) {
    const int ended = t.s.GamesEnded;
    Act();
    actions.fetch_add(1);
    const std::string broken = CheckCardInvariant(t.game, 36);
    ASSERT_EQ(broken, "") << "after action " << actions.load() << ": kind " << t.s.VidGame
                          << " form " << t.s.FormGame << "\ncomp " << t.Comp() << "\nplayer "
                          << t.Player() << "\nattack " << t.Attack() << "\ndefence " << t.Defence();
    ASSERT_EQ(t.s.CheckMode, 0) << "no check game without the check switched on";
    ASSERT_EQ(BoutShape(t.s), "") << "after action " << actions.load() << ": kind " << t.s.VidGame
                                  << " form " << t.s.FormGame << "\nattack " << t.Attack()
                                  << "\ndefence " << t.Defence();
    ASSERT_TRUE(RecordRestorable(t.s))
        << "a table the game left is refused as a save record, after action " << actions.load()
        << ": kind " << t.s.VidGame << " form " << t.s.FormGame << " mover " << t.s.Mover
        << " table pos " << t.s.TablePos << " pile attack " << t.s.PileAttack << "\ncomp "
        << t.Comp() << "\nplayer " << t.Player() << "\nattack " << t.Attack() << "\ndefence "
        << t.Defence();
    if (t.s.GamesEnded != ended) {
      finished += t.s.GamesEnded - ended;
      sinceGame = 0;
    } else {
      ASSERT_LT(++sinceGame, kMaxActionsPerGame)
          << "a game that does not end: kind " << t.s.VidGame << " form " << t.s.FormGame
          << " mover " << t.s.Mover << " prompt " << t.s.PromptCode << "\ncomp " << t.Comp()
          << "\nplayer " << t.Player() << "\nattack " << t.Attack() << "\ndefence " << t.Defence()
          << "\nstock " << t.s.StockCount << " trump card " << t.s.TrumpCardLies();
    }
  }
  // Each finished game was recorded once, in the statistics of its kind.
  int recorded = 0;
  for (const char* column : {"StatMy", "StatComp", "StatNobodys"})
    for (const char* kind : {"", "_p", "_r", "_j", "_c", "_road"})
      recorded += t.store.values[std::string(column) + kind];
  EXPECT_EQ(recorded, t.s.GamesEnded);
}

std::vector<SoakCase> AllCases() {
  std::vector<SoakCase> cases;
  for (const Kind kind : {Plain, Piled, Reverse, Japanese, Road})
    for (int form = 0; form <= 2; ++form) {
      if (kind == Road && form != 1) continue;  // the road kind reaches transfer by F7
      for (int style = 0; style <= 5; ++style) cases.push_back({kind, form, style, 1});
    }
  for (const Kind kind : {Plain, Reverse, Piled})
    for (const int level : {0, 2})
      for (const int style : {2, 4, 5}) cases.push_back({kind, 1, style, level});
  cases.push_back({Plain, 0, 0, 0});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Rules, GameSoak, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace tarvik::testing
