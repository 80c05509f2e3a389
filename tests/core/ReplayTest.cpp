// A long seeded run of every kind, variant and a spread of styles and
// settings, hashed after every action: the table as the save file stores it,
// the counters, the deck, the statistics, the generator's next value, the
// prompts and sounds asked for and the number of messages. The pinned figure
// guards against any change of a rule, of a computer's choice or of the
// generator's sequence that a faster engine might bring in by accident. When a
// rule changes on purpose, the new figure is pinned together with the change.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "Scenario.h"
#include "store/SaveFile.h"

namespace tarvik::testing {
namespace {

class Hash {
 public:
  void Add(const void* data, size_t size) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ b[i]) * 1099511628211ull;
  }
  void Add(int64_t v) { Add(&v, sizeof v); }
  void Add(const std::string& s) { Add(s.data(), s.size()); }
  void Add(const TCard& c) {
    Add(c.Suit);
    Add(c.Rank);
    Add(c.Present);
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 1469598103934665603ull;
};

void AddState(Hash& h, TestGame& t) {
  uint8_t record[kRecordSize];
  EncodeRecord(t.s, record);
  h.Add(record, sizeof record);
  const GameState& s = t.s;
  for (const TCard& c : s.Deck) h.Add(c);
  for (const TCard& c : s.CheatList) h.Add(c);
  for (const int32_t v : {s.CompCount, s.PlayerCount, s.AttackCount, s.DefenceCount, s.StockCount,
                          s.BoutLimit, s.TransferBlocked, s.KeepMover, s.CheckMode, s.GamesEnded,
                          s.EnglishAce, s.SuitCallOpen, s.CheatCount, s.MoveButtonVisible})
    h.Add(v);
  h.Add(s.Stat, sizeof s.Stat);
  LcgRandom next = t.random;  // a copy: the run's own sequence is not touched
  h.Add(next.Next());
  for (const auto& [label, button] : t.pres.prompts) h.Add(label * 16 + button);
  for (const auto& [file, wait] : t.pres.sounds) h.Add(file + (wait ? "!" : ""));
  h.Add(static_cast<int64_t>(t.pres.messages.size()));  // not their words, which may be mended
  h.Add(t.pres.pausedMs);
  t.pres.Clear();
}

struct ReplayCase {
  Kind kind;
  Variant variant;
  int style;
};

uint64_t Replay(const ReplayCase& c, int actions) {
  Scenario t(c.kind, c.variant, c.style);
  const int form = Code(c.variant);
  std::mt19937 rng(static_cast<unsigned>(Code(c.kind) * 100 + form * 10 + c.style));
  auto roll = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  OpenGame& g = t.game;
  const std::pair<const char*, int> settings[] = {
      {"Level", c.style % 3},          {"LevelSharper", c.style % 2},
      {"Animation", c.style % 2},      {"Sound", c.style % 4},
      {"TrumpLeftOrRight", form % 2}, {"TrumpSuitOrOld", c.style / 2 % 2},
      {"CheckingSharper", c.style == 4}, {"VoiceSex", form / 2 % 2}};
  for (const auto& [name, value] : settings) g.StoreSetting(name, value);
  g.LoadSettings();
  t.clock.advance = true;
  g.UndoPoints = c.style < 2;
  g.NewDeal();
  Hash h;
  AddState(h, t);
  for (int a = 0; a < actions; ++a) {
    const int r = roll(1000);
    if (r < 400) {
      const int button = roll(3) == 0 ? RightButton : LeftButton;
      if (t.s.PlayerCount > 0 && roll(10) != 0) {
        const auto [x, y] = CardPoint(g, roll(t.s.PlayerCount));
        g.ClickCard(button, x, y);
      } else {
        g.ClickCard(button, roll(t.s.L.W), roll(t.s.L.CH));
      }
    } else if (r < 600) {
      g.MoveButtonClick();
    } else if (r < 850) {
      static const Key kKeys[] = {Key::Up,    Key::Up,   Key::Up,  Key::Down, Key::Left,
                                  Key::Right, Key::Ctrl, Key::End, Key::Other};
      g.PlayKey(kKeys[roll(9)]);
    } else if (r < 900) {
      g.MouseMove(roll(t.s.L.W), roll(t.s.L.CH));
    } else if (r < 940) {
      if (t.s.VidGame == Czech) g.CallSuit(roll(4));
    } else if (r < 960) {
      static const Key kKeys[] = {Key::F7, Key::F8, Key::F9, Key::One, Key::Two, Key::F11, Key::F12};
      g.FunctionKey(kKeys[roll(7)]);
    } else if (r < 980) {
      g.PlayerCard(roll(8));
    } else if (r < 990) {
      g.KindMenuClick(c.kind, c.variant);
    } else if (r < 995) {
      g.NewDeal();
    } else if (g.UndoPoints) {
      g.UndoClick();
    }
    AddState(h, t);
  }
  return h.value();
}

TEST(Replay, EveryStateOfALongSeededRunIsAsPinned) {
  std::vector<ReplayCase> cases;
  for (const Kind kind : {Plain, Piled, Reverse, Japanese, Road})
    for (int form = kind == Road ? 1 : 0; form < 3; ++form)
      for (const int style : {0, 4, 5}) cases.push_back({kind, static_cast<Variant>(form), style});
  for (int form = 3; form <= 9; ++form)
    for (const int style : {1, 4}) cases.push_back({Czech, static_cast<Variant>(form), style});
  Hash all;
  for (const ReplayCase& c : cases) all.Add(static_cast<int64_t>(Replay(c, 1500)));
  EXPECT_EQ(all.value(), 0x6d28001b54a2c304ull) << std::hex << "0x" << all.value();
}

}  // namespace
}  // namespace tarvik::testing
