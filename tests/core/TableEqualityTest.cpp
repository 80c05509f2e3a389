// The rules core against the engine, two seats, every kind and variant. Seeded games are played
// through the engine's own handlers; before each of the player's actions every card and the
// move button (and in the Czech kind every suit) is tried on a copy of the engine, and the moves
// the copy accepts must be exactly the moves LegalMoves gives for the same table. Then one of
// them is made on the real game, and the Table, given that move and the computer's answers as
// the engine logged them, must reach the table the engine reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Scenario.h"
#include "rules/table/FromGameState.h"
#include "rules/table/Moves.h"

namespace tarvik::testing {
namespace {

using table::CardId;
using table::Move;
using table::MoveKind;

std::string CardText(CardId c) {
  static const char* kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  static const char kSuits[] = "CSDH";
  return std::string(kRanks[table::RankOf(c)]) + kSuits[table::SuitOf(c)];
}

std::string MoveText(const Move& m) {
  static const char* kKinds[] = {"play", "pile", "transfer", "take",
                                 "done", "draw", "pass",     "suit"};
  std::string s = kKinds[static_cast<int>(m.kind)];
  if (m.kind == MoveKind::CallSuit) return s + std::to_string(m.card);
  return m.card == table::kNoCard ? s : s + " " + CardText(m.card);
}

std::string SetText(table::CardSet set) {
  std::string s;
  table::ForEach(set, [&](CardId c) { s += CardText(c) + " "; });
  return s;
}

std::string TableText(const table::Table& t) {
  std::ostringstream o;
  o << "comp " << SetText(t.hand[0]) << "| player " << SetText(t.hand[1]) << "| attack ";
  for (int i = 0; i < t.attackCount; ++i) o << CardText(t.attack[i]) << " ";
  o << "| defence ";
  for (int i = 0; i < t.defenceCount; ++i) o << CardText(t.defence[i]) << " ";
  o << "| stock " << int(t.stockCount) << " trump " << int(t.trump) << " attacker "
    << int(t.attacker) << " first bout done " << t.firstBoutDone << " takes " << t.defenderTakes
    << " pile " << t.pileOpen << " wrong " << t.wrongCover << " throwers done " << t.throwersDone
    << " ended " << t.ended << " loser " << int(t.loser);
  if (t.pileCount)
    o << " czech top " << CardText(t.pile[t.pileCount - 1]) << " mover " << int(t.mover) << " call "
      << t.suitCallOpen << " pass " << t.mayPass;
  return o.str();
}

// What the rules core must agree with: the fields of play (not the engine's bookkeeping).
std::string Difference(const table::Table& a, const table::Table& b, bool czech) {
  std::string d;
  auto check = [&](bool same, const char* what) {
    if (!same) d += std::string(what) + " ";
  };
  check(a.hand[0] == b.hand[0], "computer's hand");
  check(a.hand[1] == b.hand[1], "player's hand");
  check(a.stockCount == b.stockCount, "stock");
  check(a.trumpCard == b.trumpCard, "trump card");
  check(a.out == b.out, "cards out");
  check(a.trump == b.trump, "trump");
  if (czech) {
    check(a.mover == b.mover, "mover");
    check(a.pileCount == b.pileCount &&
              (a.pileCount == 0 || a.pile[a.pileCount - 1] == b.pile[b.pileCount - 1]),
          "played pile");
    check(a.suitCallOpen == b.suitCallOpen, "suit call");
    check(a.mayPass == b.mayPass, "button");
    return d;
  }
  check(std::equal(a.attack, a.attack + a.attackCount, b.attack, b.attack + b.attackCount),
        "attack row");
  check(std::equal(a.defence, a.defence + a.defenceCount, b.defence, b.defence + b.defenceCount),
        "defence row");
  check(a.attacker == b.attacker, "attacker");
  check(a.firstBoutDone == b.firstBoutDone, "first bout");
  check(a.defenderTakes == b.defenderTakes, "take declared");
  check(a.pileOpen == b.pileOpen, "pile");
  check(a.wrongCover == b.wrongCover, "wrong cover");
  check(a.throwersDone == b.throwersDone, "throwers done");
  return d;
}

CardId FromCode(int code) { return table::CardOf(CardOfCode(static_cast<unsigned char>(code))); }

// The two-seat record maps onto seats: CompHand is seat 0, PlayerHand seat 1; the stock is
// drawn in the engine's order; the bout's state reads from Mover, PileAttack and the prompt.
TEST(FromGameState, TheTwoSeatTableMapsOntoSeats) {
  Scenario g{Plain, Variant::ThrowUp};
  g.Table(Side::Player, Hearts, "9C 10S", "6D 7D", "8C", "", "AH", "6S 7S");
  const table::RuleSet rules = table::TwoSeatRules(Plain, Variant::ThrowUp);
  table::Table t = table::FromGameState(g.s, rules);
  EXPECT_EQ(t.hand[table::kComputerSeat],
            table::Bit(table::MakeCard(Clubs, table::kNine)) |
                table::Bit(table::MakeCard(Spades, table::kNine + 1)));
  EXPECT_EQ(t.attackCount, 1);
  EXPECT_EQ(t.attacker, table::kPlayerSeat);
  EXPECT_TRUE(t.defenderTakes) << "an uncovered card of the player's: the computer takes";
  EXPECT_EQ(t.trumpCard, table::MakeCard(Hearts, table::kAce));
  table::Events ev;
  ASSERT_TRUE(table::Apply(t, rules, table::kPlayerSeat, {MoveKind::Done}, ev));
  // The computer took the eight; the player drew the stock's first cards, then the trump card.
  EXPECT_TRUE(table::Holds(t.hand[0], table::MakeCard(Clubs, table::kSix + 2)));
  EXPECT_EQ(t.hand[1], table::Bit(table::MakeCard(Diamonds, table::kSix)) |
                           table::Bit(table::MakeCard(Diamonds, table::kSix + 1)) |
                           table::Bit(table::MakeCard(Spades, table::kSix)) |
                           table::Bit(table::MakeCard(Spades, table::kSix + 1)) |
                           table::Bit(table::MakeCard(Hearts, table::kAce)));
  EXPECT_TRUE(t.StockGone());

  g.s.PileAttack = 1;
  EXPECT_TRUE(table::FromGameState(g.s, rules).pileOpen);
  g.s.PileAttack = 0;
  g.Use(Reverse, Variant::ThrowUp);
  g.Table(Side::Computer, Hearts, "9C", "6D", "8C", "7C");
  g.s.PromptCode = tarvik::Prompt::PlayerTakes;
  const table::Table wrong =
      table::FromGameState(g.s, table::TwoSeatRules(Reverse, Variant::ThrowUp));
  EXPECT_TRUE(wrong.wrongCover);
  EXPECT_EQ(table::ToAct(wrong, table::TwoSeatRules(Reverse, Variant::ThrowUp)),
            table::kPlayerSeat);
}

struct Input {
  enum Type { Left, Right, CtrlUp, Button, Suit } type;
  int value;  // a hand slot, or a suit
};

struct EqualityCase {
  Kind kind;
  Variant variant;
  int style;
  int games;
};

class TableEquality : public ::testing::TestWithParam<EqualityCase> {
 protected:
  const EqualityCase c = GetParam();
  Scenario real{c.kind, c.variant, c.style};
  Scenario trial{c.kind, c.variant, Professional};
  const table::RuleSet rules = table::TwoSeatRules(c.kind, c.variant);
  std::mt19937 rng{static_cast<unsigned>(Code(c.kind) * 100 + Code(c.variant) * 10 + c.style)};
  int mismatches = 0;

  void SetUp() override {
    for (Scenario* s : {&real, &trial}) {
      s->pres.record = false;
      s->clock.advance = true;
      s->game.StopAtGameEnd = true;
      s->game.StoreSetting("Level", 0);
      s->s.Level = 0;
    }
  }

  void Send(Scenario& g, const Input& in) {
    switch (in.type) {
      case Input::Left:
      case Input::Right: {
        const auto [x, y] = CardPoint(g.game, in.value);
        g.game.ClickCard(in.type == Input::Right ? RightButton : LeftButton, x, y);
        break;
      }
      case Input::CtrlUp: {  // the key that covers with the led rank instead of passing it on
        const auto [x, y] = CardPoint(g.game, in.value);
        g.game.MouseMove(x, y);
        g.game.PlayKey(Key::Ctrl);
        g.game.PlayKey(Key::Up);
        break;
      }
      case Input::Button:
        g.game.MoveButtonClick();
        break;
      case Input::Suit:
        g.game.CallSuit(in.value);
        break;
    }
  }

  // The move an accepted input made, read from what the engine logged.
  Move Classify(const Scenario& g, const GameState& before, const Input& in) {
    const GameLog& log = g.game.Log;
    if (log.Count() > 0 && log.At(0).kind == LogKind::Play && log.At(0).a == 1) {
      const CardId card = FromCode(log.At(0).b);
      if (c.kind == Czech) return {MoveKind::Play, card};
      if (log.At(0).c == AttackRow && before.Mover == Side::Computer)
        return {MoveKind::Transfer, card};
      if (log.At(0).c == AttackRow && in.type == Input::Right) return {MoveKind::Pile, card};
      return {MoveKind::Play, card};
    }
    for (int i = 0; i < log.Count(); ++i) {
      const LogEntry& e = log.At(i);
      if (c.kind == Czech && e.kind == LogKind::SuitCall) return {MoveKind::CallSuit, e.b};
      if (c.kind == Czech && e.kind == LogKind::Draw && e.a == 1 && i == 0) return {MoveKind::Draw};
      if (c.kind != Czech && e.kind == LogKind::Take && e.a == 1 && i == 0) return {MoveKind::Take};
    }
    if (in.type == Input::Suit) return {MoveKind::CallSuit, static_cast<CardId>(in.value)};
    return {c.kind == Czech ? MoveKind::Pass : MoveKind::Done};
  }

  static bool Less(const Move& a, const Move& b) {
    return a.kind != b.kind ? a.kind < b.kind : a.card < b.card;
  }

  // Tries every input on the copy; returns the accepted ones with their moves.
  std::vector<std::pair<Input, Move>> Accepted(const GameState& now) {
    std::vector<Input> inputs;
    for (int i = 0; i < now.PlayerCount; ++i) {
      inputs.push_back({Input::Left, i});
      if (c.kind != Czech) inputs.push_back({Input::Right, i});
      // The keys also lay cards after a wrong cover of the reverse kind, which the rules
      // forbid (the mouse refuses them): they are tried only where the mouse would act.
      if (c.variant == Variant::Transfer && now.Mover == Side::Computer &&
          now.PromptCode != tarvik::Prompt::PlayerTakes)
        inputs.push_back({Input::CtrlUp, i});
    }
    inputs.push_back({Input::Button, 0});
    if (c.kind == Czech)
      for (int suit = 0; suit < 4; ++suit) inputs.push_back({Input::Suit, suit});
    const table::Table before = table::FromGameState(now, rules);
    std::vector<std::pair<Input, Move>> accepted;
    for (const Input& in : inputs) {
      trial.s = now;
      trial.s.StyleGame = Professional;
      trial.game.PilesChanged();
      trial.game.Log.Start(0);
      const int ended = trial.s.GamesEnded;
      Send(trial, in);
      table::Table after = table::FromGameState(trial.s, rules);
      // The button on an empty table only ends the first bout's limit of five: no move.
      after.firstBoutDone = before.firstBoutDone;
      const bool changed = trial.s.GamesEnded != ended || trial.game.Log.Count() > 0 ||
                           Difference(before, after, c.kind == Czech) != "";
      if (changed) accepted.push_back({in, Classify(trial, now, in)});
    }
    return accepted;
  }

  void CompareMoves(const GameState& now, const std::vector<std::pair<Input, Move>>& accepted) {
    std::vector<Move> engine;
    for (const auto& [in, m] : accepted) engine.push_back(m);
    std::sort(engine.begin(), engine.end(), Less);
    engine.erase(std::unique(engine.begin(), engine.end()), engine.end());
    const table::Table t = table::FromGameState(now, rules);
    Move out[table::kMaxMoves];
    const int n = table::LegalMoves(t, rules, table::kPlayerSeat, out);
    std::vector<Move> core(out, out + n);
    std::sort(core.begin(), core.end(), Less);
    if (core == engine) return;
    if (++mismatches > 3) return;
    std::string e, k;
    for (const Move& m : engine) e += MoveText(m) + ", ";
    for (const Move& m : core) k += MoveText(m) + ", ";
    ADD_FAILURE() << "the player's moves differ\n"
                  << TableText(t) << "\nengine: " << e << "\ncore:   " << k << "\nafter " << trail;
  }

  // The computer's answers from the log, made on the Table after the player's move.
  std::string trail;
  void CompareApply(const GameState& before, const Move& move, bool ended) {
    table::Table t = table::FromGameState(before, rules);
    table::Events ev;
    trail = TableText(t) + "\n  player " + MoveText(move);
    if (!table::Apply(t, rules, table::kPlayerSeat, move, ev)) {
      ADD_FAILURE() << "the player's move is not legal in the core: " << trail;
      ++mismatches;
      return;
    }
    const GameLog& log = real.game.Log;
    int at = 0;
    while (at < log.Count() && log.At(at).kind == LogKind::Play && log.At(at).a == 1) ++at;
    auto skipConsequences = [&]() {
      while (at < log.Count() && log.At(at).kind != LogKind::Play &&
             !(c.kind == Czech && log.At(at).kind == LogKind::Draw && log.At(at).a == 0 &&
               table::ToAct(t, rules) == table::kComputerSeat))
        ++at;
    };
    // The draws a Czech card forces on the other side are part of that card.
    auto skipForcedDraws = [&](const table::Events& events, int mover) {
      for (int i = 0; i < events.count; ++i)
        if (events.at[i].kind == table::EventKind::CardMoved &&
            events.at[i].from == table::Place::Stock && events.at[i].toSeat != mover &&
            at < log.Count() && log.At(at).kind == LogKind::Draw)
          ++at;
    };
    skipForcedDraws(ev, table::kPlayerSeat);
    for (int guard = 0; guard < 200 && table::ToAct(t, rules) == table::kComputerSeat; ++guard) {
      skipConsequences();
      Move m{MoveKind::Done};
      const bool defending =
          c.kind != Czech && t.defender == table::kComputerSeat && t.attackCount > t.defenceCount;
      if (at < log.Count() && log.At(at).kind == LogKind::Play && log.At(at).a == 0) {
        const CardId card = FromCode(log.At(at).b);
        m = {MoveKind::Play, card};
        if (c.kind != Czech && defending && log.At(at).c == AttackRow) m.kind = MoveKind::Transfer;
        ++at;
      } else if (c.kind == Czech && at < log.Count() && log.At(at).kind == LogKind::Draw) {
        m = {MoveKind::Draw};
        ++at;
      } else if (c.kind == Czech) {
        m = {MoveKind::Pass};
      } else if (defending) {
        m = {MoveKind::Take};
      }
      trail += "\n  computer " + MoveText(m);
      ev.Clear();
      if (!table::Apply(t, rules, table::kComputerSeat, m, ev)) {
        ++mismatches;
        ADD_FAILURE() << "the computer's move is not legal in the core: " << trail << "\n"
                      << TableText(t);
        return;
      }
      skipForcedDraws(ev, table::kComputerSeat);
    }
    if (ended) {
      const int loser = real.game.EndResult == 0 ? 0 : real.game.EndResult == 1 ? 1 : -1;
      if (!t.ended || t.loser != loser) {
        ++mismatches;
        ADD_FAILURE() << "the engine ended the game (loser " << loser
                      << "), the core did not: " << trail << "\n"
                      << TableText(t);
      }
      return;
    }
    const table::Table engine = table::FromGameState(real.s, rules);
    const std::string d = t.ended ? std::string("ended") : Difference(t, engine, c.kind == Czech);
    if (d.empty()) return;
    ++mismatches;
    ADD_FAILURE() << "the tables differ in: " << d << "\n"
                  << trail << "\ncore:   " << TableText(t) << "\nengine: " << TableText(engine);
  }
};

TEST_P(TableEquality, LegalMovesAndApplyAgreeWithTheEngine) {
  real.game.NewDeal();
  int games = 0, decisions = 0;
  std::string last;
  while (games < c.games && mismatches <= 3) {
    // A random player can keep a Czech deal going round: such a deal is left after a while.
    if (++decisions > 800) {
      ++games;
      decisions = 0;
      real.game.NewDeal();
    }
    real.s.TransferBlocked = 1;  // armed only by the click that reads it
    const GameState now = real.s;
    const auto accepted = Accepted(now);
    CompareMoves(now, accepted);
    ASSERT_FALSE(accepted.empty()) << "the player has nothing to do";
    const auto& [input, move] = accepted[rng() % accepted.size()];
    const int ended = real.s.GamesEnded;
    real.game.Log.Start(0);
    Send(real, input);
    CompareApply(now, move, real.s.GamesEnded != ended);
    if (real.s.GamesEnded != ended) {
      // The game's own ending: the message, the statistics and the next deal.
      ++games;
      decisions = 0;
      real.game.StopAtGameEnd = false;
      real.game.CheckGameEnd();
      real.game.StopAtGameEnd = true;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

std::vector<EqualityCase> AllCases() {
  std::vector<EqualityCase> cases;
  for (const Kind kind : {Plain, Piled, Reverse, Japanese, Road})
    for (const Variant v : {Variant::Simple, Variant::ThrowUp, Variant::Transfer}) {
      if (kind == Road && v == Variant::Simple) continue;
      cases.push_back({kind, v, Professional, 40});
      cases.push_back({kind, v, Child, 20});
    }
  // A random player keeps a pentagon deal going round for long: fewer of them.
  for (int v = Code(Variant::CzechSimple); v <= Code(Variant::CzechPentagon); ++v)
    cases.push_back({Czech, static_cast<Variant>(v), Professional,
                     v == Code(Variant::CzechPentagon) ? 10 : 30});
  // The expert's own search, and in the Japanese kind its covers within the suit.
  cases.push_back({Plain, Variant::Transfer, Expert, 2});
  cases.push_back({Japanese, Variant::Transfer, Expert, 2});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<EqualityCase>& info) {
  return "kind" + std::to_string(Code(info.param.kind)) + "_variant" +
         std::to_string(Code(info.param.variant)) + "_style" + std::to_string(info.param.style);
}

INSTANTIATE_TEST_SUITE_P(TwoSeats, TableEquality, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace tarvik::testing
