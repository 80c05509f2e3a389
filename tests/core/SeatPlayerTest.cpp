// The computer at a table of three to six: every style's move is legal in whole games, the
// knowledge a seat keeps, and the hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "TableCards.h"
#include "computer/table/SeatPlayer.h"
#include "computer/table/UnseenDeal.h"

namespace tarvik::testing {
namespace {

using namespace table;

struct GameRow {
  int seats, lowest;
  Variant variant;
  Throwers throwers;
};

// Whole games in which every seat is played by `style`, each seat keeping its own knowledge.
void PlayWholeGames(const GameRow& r, SeatStyle style, int games) {
  const RuleSet rules = LargerTableRules(r.seats, r.lowest, r.variant, {r.throwers, true});
  const SeatLimits limits{12, 0, nullptr};
  for (int game = 0; game < games; ++game) {
    Table t;
    // The seed depends on the game and the number of seats alone, so each style starts from the
    // same deals and a failure can be repeated: game 2 with four seats uses 2 * 7919 + 4 = 15842.
    Deal(t, rules, static_cast<uint64_t>(game) * 7919 + r.seats);
    SeatKnowledge know[kMaxSeats];
    // Knowledge has to start on the fresh deal, before any move: from here on it is brought up to
    // date only by the events Observe is given.
    for (int s = 0; s < r.seats; ++s) know[s] = StartKnowledge(t, s);
    Events ev;
    Move legal[kMaxMoves];
    for (int step = 0; !t.ended; ++step) {
      ASSERT_LT(step, 3000) << "a game that does not end";
      const int seat = ToAct(t, rules);
      const Move m = ChooseMove(t, rules, seat, style, know[seat], step * 31 + game, limits);
      const int n = LegalMoves(t, rules, seat, legal);
      bool found = false;
      for (int i = 0; i < n; ++i) found |= legal[i] == m;
      ASSERT_TRUE(found) << "style " << style.style << " seat " << seat << " step " << step;
      ev.Clear();
      ASSERT_TRUE(Apply(t, rules, seat, m, ev));
      for (int s = 0; s < r.seats; ++s) Observe(know[s], ev);
    }
  }
}

class SeatStyles : public ::testing::TestWithParam<GameRow> {};

TEST_P(SeatStyles, EveryStyleMakesOnlyLegalMovesToTheEnd) {
  for (int style = Child; style <= Expert; ++style)
    for (int level = 0; level <= 2; ++level) {
      // Only Professional and Expert are run at levels 1 and 2; the other styles play at level 0
      // alone. With the game counts below, a row costs 12 games for Professional, 3 for Expert and
      // 4 for each other style.
      if (level > 0 && style != Professional && style != Expert) continue;
      PlayWholeGames(GetParam(), {style, level}, style == Expert ? 1 : 4);
    }
}

std::vector<GameRow> GameRows() {
  std::vector<GameRow> rows;
  for (const int seats : {3, 4, 6})
    for (const int lowest : {kNine, kSix, kTwo})
      for (const Variant v : {Variant::Simple, Variant::ThrowUp, Variant::Transfer}) {
        // Hands of six must fit the deck. Six seats need 36 cards and the deck from nine has 24,
        // so that pair is skipped; four seats need just 24 and stay, with nothing left to draw.
        if (seats * 6 > CountOf(DeckFrom(lowest))) continue;
        rows.push_back({seats, lowest, v, Throwers::AllOthers});
        // With three seats both others sit next to the defender, so the neighbours rule would
        // repeat the row above.
        if (seats > 3) rows.push_back({seats, lowest, v, Throwers::Neighbours});
      }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Seats, SeatStyles, ::testing::ValuesIn(GameRows()),
                         [](const auto& info) {
                           // GoogleTest wants unique names of letters, digits and underscores. The
                           // suffix keeps the two thrower rows of one table apart, as seats, deck
                           // and variant are equal in both.
                           const GameRow& r = info.param;
                           return std::to_string(r.seats) + "seats_" +
                                  std::to_string(CountOf(DeckFrom(r.lowest))) + "cards_variant" +
                                  std::to_string(Code(r.variant)) +
                                  (r.throwers == Throwers::Neighbours ? "_neighbours" : "");
                         });

// --- Hand-made positions where a style's rule shows. Four seats, 36 cards, hearts trumps;
// seat 0 attacks seat 1 unless said otherwise.

constexpr int kHearts = 3;
const std::string kStock = "6C 7C 8C 9C 10C";  // five cards left to draw under the trump card
const std::string kLongStock = "6C 7C 8C 9C 10C JC QC KC";

// A position and the move wanted in it. `hands` is in seat order. No field names the seat to move,
// since the table settles it: an uncovered attack asks the defender unless he takes, while a
// covered or empty table asks the attacker or `thrower`.
struct Position {
  const char* what;
  Variant variant;
  std::vector<std::string> hands;
  std::string attack, defence, stock, trumpCard;
  int thrower;  // -1: the attacker
  bool takes;   // the defender has declared he takes
  SeatStyle style;
  Move expected;
  HintReason reason;  // the hint's reason for that move
};

Move Card(MoveKind kind, const char* card) { return {kind, TableCard(card)}; }
Move Play(const char* card) { return Card(MoveKind::Play, card); }

// Several rows come in pairs with one thing changed, which shows where a rule switches. The same
// KS is held back by the professional at level 1 and thrown in at level 0, and at level 1 it is
// thrown in after all when seat 2 holds it rather than seat 3. Look at both rows of a pair before
// changing one.
const Position kPositions[] = {
    {"covers with the lowest card of the suit that beats", Variant::ThrowUp,
     {"QD", "10S 9S 6H QC", "7D", "7S"}, "8S", "", kStock, "AH", -1, false, {Professional, 2},
     Play("9S"), HintReason::CoverSuit},
    {"without the suit, the lowest trump", Variant::ThrowUp, {"QD", "7H AH QC", "7D", "7S"}, "8S",
     "", kStock, "KH", -1, false, {Professional, 2}, Play("7H"), HintReason::CoverTrump},
    {"takes rather than give up a lone trump ace while the stock is large", Variant::ThrowUp,
     {"QD", "AH QC 6D", "7D", "7S"}, "8S", "", "6C 7C 8C 9C", "KH", -1, false, {Child, 0},
     {MoveKind::Take}, HintReason::TakeKeepAce},
    {"gives the ace up once three cards are left", Variant::ThrowUp, {"QD", "AH QC 6D", "7D", "7S"},
     "8S", "", "6C 7C 8C", "KH", -1, false, {Professional, 0}, Play("AH"),
     HintReason::CoverTrump},
    {"a trump led is covered only by a higher trump", Variant::ThrowUp,
     {"QD", "10S AC 7H", "7D", "7S"}, "8H", "", kStock, "KH", -1, false, {Professional, 2},
     {MoveKind::Take}, HintReason::TakeNothing},
    {"passes the attack on with a plain card of the led rank", Variant::Transfer,
     {"QD", "8C 10S", "7D 9D JD QS KS AS", "7S"}, "8S", "", kStock, "KH", -1, false,
     {Aggressor, 0}, Card(MoveKind::Transfer, "8C"), HintReason::Transfer},
    {"but not with a trump while the trump card lies", Variant::Transfer,
     {"QD", "8H 10S", "7D 9D JD QS KS AS", "7S"}, "8S", "", kStock, "KH", -1, false,
     {Professional, 2}, Play("10S"), HintReason::CoverSuit},
    {"throws in its lowest card of a rank on the table", Variant::ThrowUp,
     {"10H 10D 8D KS", "QD JS", "7D", "7S"}, "8C", "10C", kStock, "KH", -1, false,
     {Professional, 2}, Play("8D"), HintReason::ThrowIn},
    {"keeps its trumps while the stock is large", Variant::ThrowUp,
     {"8H KS", "QD JS", "7D", "7S"}, "8C", "10C", kStock, "KH", -1, false, {Simpleton, 0},
     {MoveKind::Done}, HintReason::PassKeepTrumps},
    {"throws a trump in once the stock is gone", Variant::ThrowUp,
     {"8H KS", "QD JS", "7D", "7S"}, "8C", "10C", "", "", -1, false, {Professional, 2},
     Play("8H"), HintReason::ThrowIn},
    {"the professional's lead: its lowest card outside the trumps", Variant::ThrowUp,
     {"6H 7S 9C AD", "QD", "7D", "JS"}, "", "", kStock, "KH", -1, false, {Professional, 0},
     Play("7S"), HintReason::LeadLowest},
    {"the high level takes rather than spend a high trump while much is left to draw",
     Variant::ThrowUp, {"QD", "QH 7C", "7D", "7S"}, "8S", "", kLongStock, "KH", -1, false,
     {Professional, 2}, {MoveKind::Take}, HintReason::None},
    {"the level below covers", Variant::ThrowUp, {"QD", "QH 7C", "7D", "7S"}, "8S", "",
     kLongStock, "KH", -1, false, {Professional, 1}, Play("QH"), HintReason::CoverTrump},
    {"only trumps: the lowest", Variant::ThrowUp, {"9H 6H", "QD", "7D", "JS"}, "", "", kStock,
     "KH", -1, false, {Professional, 2}, Play("6H"), HintReason::LeadLowestTrump},
    {"the aggressor leads its highest card outside the trumps", Variant::ThrowUp,
     {"6H 7S 9C AD", "QD", "7D", "JS"}, "", "", kStock, "KH", -1, false, {Aggressor, 0},
     Play("AD"), HintReason::None},
    {"the enthusiast leads its lowest pair", Variant::ThrowUp, {"7S 9C 9D AD", "QD", "7D", "JS"},
     "", "", kStock, "KH", -1, false, {Enthusiast, 0}, Play("9C"), HintReason::None},
    {"the professional keeps its kings while the stock lasts", Variant::ThrowUp,
     {"QD", "7D", "QS", "KS 7C"}, "KC", "AC", kStock, "KH", 3, false, {Professional, 1},
     {MoveKind::Done}, HintReason::None},
    {"at its lowest level it throws them in", Variant::ThrowUp, {"QD", "7D", "QS", "KS 7C"}, "KC",
     "AC", kStock, "KH", 3, false, {Professional, 0}, Play("KS"), HintReason::ThrowIn},
    {"but piles on as the defender's left neighbour, whom he attacks after a beaten bout",
     Variant::ThrowUp, {"QD", "7D", "KS 7C", "QS"}, "KC", "AC", kStock, "KH", 2, false,
     {Professional, 1}, Play("KS"), HintReason::ThrowIn},
    {"a taker gets only its small cards", Variant::ThrowUp, {"QS 9D", "7D 8D", "QD", "JS"}, "9C",
     "", kStock, "KH", -1, true, {Professional, 2}, Play("9D"), HintReason::ThrowIn},
    {"nothing small: done", Variant::ThrowUp, {"QS 9D", "7D 8D", "QD", "JS"}, "QC", "", kStock,
     "KH", -1, true, {Professional, 2}, {MoveKind::Done}, HintReason::None},
};

TEST(SeatStyle, EachRuleShowsInAPositionOfItsOwn) {
  for (const Position& p : kPositions) {
    SCOPED_TRACE(p.what);
    const RuleSet rules = LargerTableRules(4, kSix, p.variant);
    Table t = TableOf(rules, p.hands, kHearts, 0, p.attack, p.defence, p.stock, p.trumpCard);
    if (p.thrower >= 0) t.thrower = static_cast<int8_t>(p.thrower);
    // Both this and the thrower must be set before ToAct. In the row where 9C lies uncovered and
    // the defender takes, the move passes from seat 1, who would have to cover, to seat 0, who may
    // add 9D.
    t.defenderTakes = p.takes;
    const int seat = ToAct(t, rules);
    const SeatKnowledge k = StartKnowledge(t, seat);
    EXPECT_EQ(ChooseMove(t, rules, seat, p.style, k, 1, {}), p.expected);
    // The reason is asked for the expected move, not the chosen one, so this check stands even
    // when the one above fails. ReasonFor is not told the style: a style's own habit, such as the
    // aggressor leading AD, gives None.
    EXPECT_EQ(ReasonFor(t, rules, seat, p.expected), p.reason);
  }
}

// --- What a seat knows

TEST(SeatKnowledge, CardsPickedUpStayKnownUntilPlayedAndTheTrumpCardIsSeenDrawn) {
  const RuleSet rules = LargerTableRules(3, kSix, Variant::ThrowUp);
  // Seat 0 leads the seven of clubs, seat 1 takes; the stock's last card and the trump go to
  // seat 0 and seat 2 in the refill.
  Table t = TableOf(rules, {"7C 8S 9S 10S 6D 7D", "6S JS QS KS AS 9D", "8D 10D JD QD KD"},
                    kHearts, 0, "", "", "6C", "6H");
  // 19 of the 36 cards are placed by hand, so 17 go out of play. Without this they would be
  // nowhere on the table, and the count of unseen cards would not add up.
  t.out = rules.deck & ~(t.hand[0] | t.hand[1] | t.hand[2] | TableCards("6C 6H"));  // the rest
  SeatKnowledge k[3];
  for (int s = 0; s < 3; ++s) k[s] = StartKnowledge(t, s);
  Events ev;
  // Once seat 1 takes, the other two must each say Done before the refill. Seat 0 is then back to
  // six cards with 6C, and seat 2, given only five, gets the trump 6H.
  for (Move m : {Play("7C"), Move{MoveKind::Take}, Move{MoveKind::Done}, Move{MoveKind::Done}}) {
    ev.Clear();
    ASSERT_TRUE(Apply(t, rules, ToAct(t, rules), m, ev));
    for (SeatKnowledge& x : k) Observe(x, ev);
  }
  ASSERT_TRUE(Holds(t.hand[1], TableCard("7C")));
  ASSERT_TRUE(Holds(t.hand[0], TableCard("6C")));
  ASSERT_TRUE(Holds(t.hand[2], TableCard("6H")));
  for (int s : {0, 2}) EXPECT_TRUE(Holds(k[s].held[1], TableCard("7C"))) << "seen by seat " << s;
  EXPECT_TRUE(Holds(k[0].held[0], TableCard("6C"))) << "the drawer sees his card";
  EXPECT_FALSE(Holds(k[2].held[0], TableCard("6C"))) << "nobody else does";
  EXPECT_TRUE(Holds(k[1].held[2], TableCard("6H"))) << "the turned-up trump is seen drawn";
  EXPECT_EQ(k[1].held[1], t.hand[1]) << "a seat knows its own hand";

  // In every deal of what seat 2 has not seen, seat 1 keeps the cards seen going to it and
  // every hand its count.
  const UnseenDeal deal(t, rules, 2, k[2]);
  SeatRandom rng{5};
  Table world;
  for (int i = 0; i < 50; ++i) {
    deal.Deal(rng, world);
    EXPECT_TRUE(Holds(world.hand[1], TableCard("7C")));
    EXPECT_EQ(world.hand[2], t.hand[2]);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(CountOf(world.hand[s]), CountOf(t.hand[s]));
    // The stock is empty after the refill, so unseen cards can only change places between the two
    // other hands and the cards out of play; their union has to stay the same.
    EXPECT_EQ(world.hand[0] | world.hand[1] | world.out, t.hand[0] | t.hand[1] | t.out);
  }
}

// The same table with the cards `seat` has not seen dealt otherwise: the other hands keep their
// counts and the cards the seat saw go to them, the stock keeps its count.
Table Twin(const Table& t, int seat, const SeatKnowledge& k, std::mt19937& rng) {
  Table twin = t;
  // Gathers whatever the seat cannot place: cards in other hands that it has not seen go there,
  // and the stock. The table, the cards out of play and the seat's own hand stay as copied.
  std::vector<CardId> hidden;
  for (int s = 0; s < t.seats; ++s)
    if (s != seat) ForEach(t.hand[s] & ~k.held[s], [&](CardId c) { hidden.push_back(c); });
  for (int i = 0; i < t.stockCount; ++i) hidden.push_back(t.stock[i]);
  std::shuffle(hidden.begin(), hidden.end(), rng);
  size_t next = 0;
  for (int s = 0; s < t.seats; ++s) {
    if (s == seat) continue;
    // Seen cards stay and hidden ones fill the gap: a hand of six with two known takes four. Hands
    // and stock together use up exactly as many cards as were gathered, so `next` never runs past
    // the end.
    twin.hand[s] = t.hand[s] & k.held[s];
    while (CountOf(twin.hand[s]) < CountOf(t.hand[s])) twin.hand[s] |= Bit(hidden[next++]);
  }
  for (int i = 0; i < t.stockCount; ++i) twin.stock[i] = hidden[next++];
  return twin;
}

// Asks for the same decision at the real table and at a twin that looks the same from the seat.
// Knowledge, seed and limits are equal, so a different answer points to a card the seat has not
// seen.
TEST(SeatStyle, NoStyleNorTheHintReadsACardItsSeatHasNotSeen) {
  std::mt19937 rng(11);
  int compared = 0, differed = 0;
  for (const int seats : {3, 4, 6}) {
    const RuleSet rules = LargerTableRules(seats, seats == 6 ? kTwo : kSix, Variant::Transfer);
    for (uint64_t game = 0; game < 3; ++game) {
      Table t;
      Deal(t, rules, game + 100 * seats);
      SeatKnowledge k[kMaxSeats];
      for (int s = 0; s < seats; ++s) k[s] = StartKnowledge(t, s);
      Events ev;
      for (int step = 0; !t.ended && step < 400; ++step) {
        const int seat = ToAct(t, rules);
        if (step % 9 == 0) {
          const Table twin = Twin(t, seat, k[seat], rng);
          // Late in a game the shuffle may give back the very same table, which proves nothing;
          // this counts the twins that really differ for the check at the end.
          differed += std::memcmp(&twin, &t, sizeof t) != 0;
          for (int style = Child; style <= Expert; ++style) {
            const SeatLimits limits{24, 0, nullptr};
            EXPECT_EQ(ChooseMove(t, rules, seat, {style, 2}, k[seat], step, limits),
                      ChooseMove(twin, rules, seat, {style, 2}, k[seat], step, limits))
                << "style " << style << ", " << seats << " seats, step " << step;
          }
          const SeatAdvice a = Advise(t, rules, seat, k[seat], step, {24, 0, nullptr});
          const SeatAdvice b = Advise(twin, rules, seat, k[seat], step, {24, 0, nullptr});
          EXPECT_EQ(a.move, b.move);
          // Compared exactly, without a tolerance: the same playouts give the same figure, so even
          // a leak too small to change the advised move can show here.
          EXPECT_EQ(a.report.share, b.report.share);
          ++compared;
        }
        SeatRandom r{static_cast<uint64_t>(step)};
        ev.Clear();
        ASSERT_TRUE(Apply(t, rules, seat, RuleMove(t, rules, seat, {Professional, 2}, r), ev));
        for (int s = 0; s < seats; ++s) Observe(k[s], ev);
        // Knowledge must stay a part of the real hand. A card that was played but still counted as
        // held would leave a bit here.
        for (int s = 0; s < seats; ++s)
          for (int o = 0; o < seats; ++o)
            ASSERT_EQ(k[s].held[o] & ~t.hand[o], 0u) << "a card known where it is not";
      }
    }
  }
  EXPECT_GT(compared, 50);
  EXPECT_GT(differed, compared / 2) << "the twins must deal the unseen cards otherwise";
}

// --- The hint

TEST(SeatHint, AdvisesALegalMoveWithAnEstimateAndNothingOutOfTurn) {
  const RuleSet rules = LargerTableRules(4, kSix, Variant::ThrowUp);
  Table t;
  Deal(t, rules, 3);
  const int seat = ToAct(t, rules);
  const SeatAdvice a = Advise(t, rules, seat, StartKnowledge(t, seat), 9, {200, 0, nullptr});
  Move legal[kMaxMoves];
  const int n = LegalMoves(t, rules, seat, legal);
  EXPECT_NE(std::find(legal, legal + n, a.move), legal + n);
  EXPECT_GE(a.report.rounds, kHintRounds);
  EXPECT_GT(a.report.share, 0.0);
  EXPECT_LT(a.report.share, 1.0);
  const int other = (seat + 1) % 4;
  EXPECT_EQ(Advise(t, rules, other, StartKnowledge(t, other), 9, {}).reason, HintReason::NotNow);
}

// A clock that moves on 10 ms each time it is read.
class SteppingClock final : public Clock {
 public:
  int64_t ms = 0;
  int64_t NowSeconds() override { return 0; }
  int64_t SteadyMs() override { return ms += 10; }
};

TEST(SeatHint, TheCapStopsTheSearchAndTheHardCapEvenTheHintsRounds) {
  const RuleSet rules = LargerTableRules(6, kTwo, Variant::ThrowUp);
  Table t;
  Deal(t, rules, 8);
  const int seat = ToAct(t, rules);
  SteppingClock clock;
  const SeatAdvice a = Advise(t, rules, seat, StartKnowledge(t, seat), 1, HintSeatLimits(&clock));
  // The bound is 150 ms and two steps of slack: ms grows in tens, so at most 16 reads pass.
  EXPECT_LT(clock.ms, 150 + 10 * 2) << "read once before each playout";
  EXPECT_LT(a.report.rounds, kHintRounds);
  // The expert plays one round whatever the clock says (a playout a candidate), then stops at
  // its cap.
  Move legal[kMaxMoves];
  const int n = LegalMoves(t, rules, seat, legal);
  clock.ms = 0;
  ChooseMove(t, rules, seat, {Expert, 0}, StartKnowledge(t, seat), 1,
             ExpertSeatLimits(0, &clock));
  // The first round costs a read for each of the n candidates, so it may outlast the 30 ms: with n
  // = 6 the limit is 60 + 20 = 80, with n = 2 it is 30 + 20 = 50.
  EXPECT_LE(clock.ms, std::max(30, 10 * n) + 10 * 2);
}

}  // namespace
}  // namespace tarvik::testing
