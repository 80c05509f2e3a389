// The rules core on its own: the larger table's rules from small tables written as card strings,
// whole random games of 2 to 6 seats with decks of 24, 36 and 52 cards, and the perft counts.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/Card.h"
#include "rules/table/Moves.h"

namespace tarvik::testing {
namespace {

using namespace table;

// "10S" -> the ten of spades; ranks 2..10 J Q K A, suits C S D H.
CardId ParseCard(const std::string& text) {
  // The last letter gives the suit and everything before it the rank, so "10S" splits into "10"
  // and "S" and becomes MakeCard(1, 8). The positions in kRanks and in "CSDH" are the very numbers
  // handed to MakeCard, so both orders must stay in step with how cards are numbered.
  static const std::string kRanks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                       "9", "10", "J", "Q", "K", "A"};
  const std::string rank = text.substr(0, text.size() - 1);
  const int suit = static_cast<int>(std::string("CSDH").find(text.back()));
  for (int r = 0; r < kRanksPerSuit; ++r)
    if (kRanks[r] == rank) return MakeCard(suit, r);
  // ADD_FAILURE marks the test as failed but lets it run on; unlike a fatal assertion it may stand
  // in a function that returns a value.
  ADD_FAILURE() << "not a card: " << text;
  return kNoCard;
}

// Splits at white space and keeps the order written, which TableOf relies on for the stock. An
// empty string gives an empty list.
std::vector<CardId> ParseCards(const std::string& list) {
  std::vector<CardId> cards;
  std::istringstream in(list);
  for (std::string word; in >> word;) cards.push_back(ParseCard(word));
  return cards;
}

CardSet SetOf(const std::string& list) {
  // The order is lost here, and a card written twice still sets a single bit.
  CardSet s = 0;
  for (CardId c : ParseCards(list)) s |= Bit(c);
  return s;
}

// A table in play: hands seat by seat, the trump suit, the stock in the order it is drawn.
Table TableOf(const RuleSet& rules, const std::vector<std::string>& hands, int trump, int attacker,
              const std::string& stock = "", const std::string& trumpCard = "") {
  // The position is written straight into the table instead of going through Deal, so a test names
  // just the cards that matter to it. The list of hands needs an entry for each seat, with an
  // empty string for an empty hand. Cards that are not named are placed nowhere, so EveryCard is
  // no check for such a table.
  Table t;
  t.seats = rules.seats;
  for (int s = 0; s < t.seats; ++s) t.hand[s] = SetOf(hands[s]);
  const std::vector<CardId> drawn = ParseCards(stock);
  // The stock is drawn from the end of its array, so the list goes in backwards: "8C 8S 8H" is
  // stored as 8H 8S 8C, and 8C, stored last, is the first one drawn.
  for (int i = static_cast<int>(drawn.size()) - 1; i >= 0; --i) t.stock[t.stockCount++] = drawn[i];
  if (!trumpCard.empty()) t.trumpCard = ParseCard(trumpCard);
  t.trump = static_cast<int8_t>(trump);
  t.attacker = t.thrower = static_cast<int8_t>(attacker);
  // The defender follows from the attacker, so a test cannot set up a pair that the seating rules
  // out. The call reads the table and therefore comes after the seats and hands are filled in.
  t.defender = static_cast<int8_t>(NextInPlay(t, attacker));
  // The table starts as if a bout had already been played, which keeps the smaller limit of a
  // first bout out of the way. A test about that limit has to clear the flag itself.
  t.firstBoutDone = true;
  return t;
}

// Play with a card only describes a move, as Pass does for a transfer. The overload below that
// takes a table is the one that carries moves out.
Move Play(const std::string& card) { return {MoveKind::Play, ParseCard(card)}; }
Move Pass(const std::string& card) { return {MoveKind::Transfer, ParseCard(card)}; }
const Move kTake{MoveKind::Take};
const Move kDone{MoveKind::Done};

// Plays the moves in order, each by the seat whose turn it is.
void Play(Table& t, const RuleSet& rules, const std::vector<Move>& moves) {
  Events ev;
  for (const Move& m : moves) {
    // The seat is asked for again before each move because one move can hand the turn on. The list
    // therefore names no seats, and a wrong turn shows up as a move that Apply refuses.
    const int seat = ToAct(t, rules);
    // A fatal assertion leaves only this helper. The calling test goes on with the rest of the
    // list unplayed, so its later failures may just be the result of this one.
    ASSERT_TRUE(Apply(t, rules, seat, m, ev)) << "seat " << seat << " may not make this move";
  }
}

// Four seats with the deck from the six up, which is 36 cards: 24 are dealt and 12 are left over.
const RuleSet kFour = LargerTableRules(4, kSix, Variant::ThrowUp);

TEST(LargerTable, TheLowestTrumpLeadsAndEachSeatAttacksTheSeatOnItsLeft) {
  for (const int seats : {3, 4, 6})
    for (const int lowest : {kNine, kSix, kTwo}) {
      // Skips tables whose hands cannot be dealt: six seats need 36 cards and the deck from the
      // nine has 24. Four seats use up exactly 24 and stay in.
      if (seats * 6 > CountOf(DeckFrom(lowest))) continue;
      const RuleSet rules = LargerTableRules(seats, lowest, Variant::ThrowUp);
      for (uint64_t seed = 1; seed <= 20; ++seed) {
        Table t;
        Deal(t, rules, seed);
        // The search works only because kNoCard compares higher than a real card, so the first
        // trump found replaces it. All candidates are of the trump suit, so comparing the card
        // numbers compares their ranks.
        CardId lowestTrump = kNoCard;
        int holder = -1;
        for (int s = 0; s < seats; ++s) {
          const CardSet trumps = t.hand[s] & SuitSet(t.trump);
          if (trumps && Lowest(trumps) < lowestTrump) lowestTrump = Lowest(trumps), holder = s;
        }
        // When the trumps are all outside the hands there is no lowest holder to compare with, and
        // the deal is passed over.
        if (holder < 0) continue;
        EXPECT_EQ(t.attacker, holder) << seats << " seats, seed " << seed;
        // The remainder closes the circle: at four seats, holder 3 attacks seat 0.
        EXPECT_EQ(t.defender, (holder + 1) % seats);
        EXPECT_EQ(ToAct(t, rules), holder);
      }
    }
}

TEST(LargerTable, DecksOf24_36_52AndTheLastCardDealtShowsTheTrumpWhenNoneIsLeft) {
  struct Row {
    // The stock count leaves out the trump card, which the table keeps apart. Three seats with 24
    // cards: 24 - 18 leaves 6, that is 5 in the stock and 1 shown as trump.
    int seats, lowest, deck, stock;
    bool trumpCard;
  };
  for (const Row& r :
       {Row{3, kNine, 24, 5, true}, Row{4, kNine, 24, 0, false}, Row{4, kSix, 36, 11, true},
        Row{6, kSix, 36, 0, false}, Row{6, kTwo, 52, 15, true}, Row{2, kTwo, 52, 39, true}}) {
    const RuleSet rules = LargerTableRules(r.seats, r.lowest, Variant::ThrowUp);
    Table t;
    Deal(t, rules, 7);
    EXPECT_EQ(CountOf(rules.deck), r.deck);
    EXPECT_EQ(t.stockCount, r.stock) << r.seats << " seats, " << r.deck << " cards";
    EXPECT_EQ(t.trumpCard != kNoCard, r.trumpCard);
    // The places are joined into one set that must equal the deck. Since the hand, stock and trump
    // counts checked above already add up to the deck size, a card in two places would leave
    // another one missing here.
    CardSet all = t.trumpCard != kNoCard ? Bit(t.trumpCard) : 0;
    for (int i = 0; i < t.stockCount; ++i) all |= Bit(t.stock[i]);
    for (int s = 0; s < r.seats; ++s) {
      EXPECT_EQ(CountOf(t.hand[s]), 6);
      all |= t.hand[s];
    }
    EXPECT_EQ(all, rules.deck);
    if (!r.trumpCard) {  // the trump is the suit of the last card dealt, which stays in hand
      EXPECT_TRUE(t.hand[r.seats - 1] & SuitSet(t.trump));
    }
  }
}

// Seat 0 attacks seat 1 at a table of four; who may throw in after the first attacker is done.
TEST(LargerTable, ThrowInsGoInTurnOrderToEveryOtherSeatOrOnlyToTheNeighbours) {
  // Each seat but the defender holds a six, so rank alone would let all of them throw in after 6C.
  // Whether seat 3 gets a turn depends only on the throwers rule: it sits opposite seat 1, while
  // seats 0 and 2 are its neighbours.
  const std::vector<std::string> hands = {"6C 7H", "KC AD", "6S 8H", "6D 9H"};
  struct Row {
    Throwers throwers;
    std::vector<int> turns;  // whose turn after each done
  };
  for (const Row& r : {Row{Throwers::AllOthers, {2, 3}}, Row{Throwers::Neighbours, {2}}}) {
    RuleSet rules = kFour;
    rules.throwers = r.throwers;
    Table t = TableOf(rules, hands, Hearts, 0);
    Play(t, rules, {Play("6C"), Play("KC")});
    EXPECT_EQ(ToAct(t, rules), 0) << "the first attacker throws in first";
    // Each pass plays one done and then looks at who is asked next. The done of the last thrower
    // in the list is left for the line after the loop, where it closes the bout.
    for (const int next : r.turns) {
      Play(t, rules, {kDone});
      EXPECT_EQ(ToAct(t, rules), next);
      EXPECT_TRUE(IsLegal(t, rules, next, Play(next == 2 ? "6S" : "6D")));
    }
    Play(t, rules, {kDone});
    EXPECT_EQ(t.attackCount, 0) << "everyone done: the bout is over";
    EXPECT_EQ(t.attacker, 1) << "a beaten attack: the defender attacks next";
  }
}

TEST(LargerTable, NeverMoreCardsThanTheLimitNorThanTheDefenderHolds) {
  // The defender covers every card with a trump, so each cover brings a new rank to throw in.
  struct Row {
    // firstBoutOfFive is the rule and firstBoutDone the state of the table. The limit of five
    // needs the rule on and the first bout still running; the third row has the rule on but the
    // bout behind it, and gets six.
    bool firstBoutOfFive, firstBoutDone;
    int mostCards;
  };
  for (const Row& r : {Row{true, false, 5}, Row{false, false, 6}, Row{true, true, 6}}) {
    const RuleSet rules =
        LargerTableRules(3, kTwo, Variant::ThrowUp, {Throwers::AllOthers, r.firstBoutOfFive});
    Table t =
        TableOf(rules, {"2C 2S 3C 3S 4C 4S 5C", "3D 4D 5D 6D 7D 8D 9D", "AH"}, Diamonds, 0, "10H");
    // Overrides the value TableOf has set, since the limit under test depends on it.
    t.firstBoutDone = r.firstBoutDone;
    const char* covers[] = {"3D", "4D", "5D", "6D", "7D", "8D", "9D"};
    const char* attacks[] = {"2C", "2S", "3C", "3S", "4C", "4S", "5C"};
    int laid = 0;
    // The attack cards are ordered so that the rank is always on the table already: 2S follows 2C,
    // 3C follows the cover 3D, 4C the cover 4D and 5C the cover 5D. The defender starts with seven
    // trumps, so his hand would allow a seventh card too. What stops the loop is the limit alone,
    // and the bound of seven only guards the arrays.
    while (laid < 7 && IsLegal(t, rules, 0, Play(attacks[laid]))) {
      Play(t, rules, {Play(attacks[laid]), Play(covers[laid])});
      ++laid;
    }
    EXPECT_EQ(laid, r.mostCards) << "first bout of five " << r.firstBoutOfFive;
  }
  // A defender who takes with two cards in hand faces two cards, not three.
  const RuleSet rules = LargerTableRules(3, kTwo, Variant::ThrowUp);
  // A two lies on the table, so 2H fits by rank. It is refused because 2C and 2S already match the
  // two cards in the defender's hand.
  Table t = TableOf(rules, {"2C 2S 2H", "AD KD", "AH"}, Diamonds, 0, "10H");
  Play(t, rules, {Play("2C"), kTake, Play("2S")});
  EXPECT_FALSE(IsLegal(t, rules, 0, Play("2H")));
}

TEST(LargerTable, ATakeSkipsTheDefenderAndTheRefillGoesAttackerFirstDefenderLast) {
  const RuleSet rules = kFour;
  // Seat 1 attacks seat 2, who takes; seats 1 and 3 add sixes. Each thrower then lacks one card.
  Table t = TableOf(
      rules, {"AC AS KS 10H 9D", "6C 6H 9C 9S 9H 10C 10S", "AH KH QH JH", "6S JC JS QC QS KC"},
      Diamonds, 1, "8C 8S 8H", "8D");
  // Seat 1 adds 6H and says done, then seat 3 adds 6S. Four dones are needed though there are only
  // three throwers, so a done given before a further throw-in does not close the bout.
  Play(t, rules, {Play("6C"), kTake, Play("6H"), kDone, Play("6S"), kDone, kDone, kDone});
  // Comparing the whole hand also shows that the taker drew nothing: 4 cards and the 3 taken make
  // 7, already above six.
  EXPECT_EQ(t.hand[2], SetOf("AH KH QH JH 6C 6H 6S"));
  EXPECT_EQ(t.attacker, 3) << "the seat after the taker attacks";
  EXPECT_EQ(t.defender, 0);
  // The first attacker draws first, then the others in turn order; the trump card is left.
  EXPECT_TRUE(Holds(t.hand[1], ParseCard("8C")));
  // Seats 1, 3 and 0 are each down to five cards and draw one apiece in that order, which uses up
  // 8C, 8S and 8H. Any other order would swap these cards between the hands.
  EXPECT_TRUE(Holds(t.hand[3], ParseCard("8S")));
  EXPECT_TRUE(Holds(t.hand[0], ParseCard("8H")));
  EXPECT_EQ(t.trumpCard, ParseCard("8D"));
}

TEST(LargerTable, TransferGoesToTheLeftNeighbourOnlyIfItHoldsEnoughToCover) {
  const RuleSet rules = LargerTableRules(3, kSix, Variant::Transfer);
  struct Row {
    std::string neighbour;
    bool may;
  };
  // Passing on 6S puts two cards in front of seat 2, so one ace is too few and two are enough.
  // Whether the aces could beat the sixes plays no part: AC and AS cover both here, but the rule
  // counts cards.
  for (const Row& r : {Row{"AC", false}, Row{"AC AS", true}}) {
    Table t = TableOf(rules, {"6C 9H", "6S 6H KD", r.neighbour}, Diamonds, 0, "10C");
    Play(t, rules, {Play("6C")});
    EXPECT_EQ(IsLegal(t, rules, 1, Pass("6S")), r.may) << r.neighbour;
    if (!r.may) continue;
    Play(t, rules, {Pass("6S")});
    EXPECT_EQ(t.defender, 2);
    // The seat that passed the attack on becomes the attacker, and the turn moves to the new
    // defender.
    EXPECT_EQ(t.attacker, 1);
    EXPECT_EQ(ToAct(t, rules), 2);
  }
}

TEST(LargerTable, EmptyHandsLeaveTheLastHolderLosesAndLastCardsTogetherDraw) {
  // The tables below are built without a stock, so an emptied hand is not refilled and the seat
  // goes out.
  const RuleSet rules = LargerTableRules(3, kSix, Variant::ThrowUp);
  {
    // Seat 0 sheds its last card and leaves first; seat 1 covers and keeps cards; seat 2 is out
    // next when it covers its last; seat 1 loses.
    Table t = TableOf(rules, {"6C", "7C 9S", "8S"}, Diamonds, 0);
    Play(t, rules, {Play("6C")});
    EXPECT_EQ(t.place[0], 1);
    Play(t, rules, {Play("7C")});
    EXPECT_EQ(ToAct(t, rules), 2) << "the seat gone out hands the throw-in on";
    Play(t, rules, {kDone});
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.attacker, 1);
    EXPECT_EQ(t.defender, 2);
    // His last card out, seat 1 leaves; seat 2 cannot meet it and is left holding.
    Play(t, rules, {Play("9S")});
    // The 8S of seat 2 cannot beat 9S and there is nothing left to draw, so the game ends on this
    // attack without a take being played.
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(t.place[1], 2);
    EXPECT_EQ(t.loser, 2);
  }
  {
    // The defender covers the last attack card with his last card: both out together, a draw.
    Table t = TableOf(rules, {"6C", "7C", ""}, Diamonds, 0);
    // TableOf gives out no places, so a seat that starts with an empty hand has to be marked as
    // gone out by hand, together with the count of places given.
    t.place[2] = 1;
    t.placed = 1;
    Play(t, rules, {Play("6C")});
    // Seat 0 has no cards left, but the end must wait for the answer: 7C can still beat 6C and
    // turn a loss for seat 1 into a draw.
    EXPECT_FALSE(t.ended) << "the defender may still cover";
    Play(t, rules, {Play("7C")});
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(t.loser, -1);
  }
}

// --- The two-seat kinds' differences, seat 0 the computer, seat 1 the player

struct TwoSeatCase {
  const char* what;
  Kind kind;
  Variant variant;
  // Cards written as for ParseCards. comp and player are the hands of seats 0 and 1, without the
  // cards in attack and defence, which already lie on the table.
  const char *comp, *player, *attack, *defence;
  // seat is the one whose move is judged; it differs from attacker when the case is about
  // defending.
  int attacker, seat;
  Move move;
  bool legal;
};

// The player's last cards: the computer answers them before the end is looked at, as the
// engine does (its answer comes first in the same action); covering them all with its own last
// cards ends the game drawn, a card left over or a take loses it.
TEST(TwoSeatRules, TheComputerAnswersThePlayersLastCardsBeforeTheEnd) {
  const RuleSet rules = TwoSeatRules(Plain, Variant::ThrowUp);
  // A pile is laid one card to a move, so leading both sevens takes two Pile moves before the
  // computer covers.
  const Move pile7S{MoveKind::Pile, ParseCard("7S")}, pile7C{MoveKind::Pile, ParseCard("7C")};
  struct Row {
    const char *what, *comp, *player;
    std::vector<Move> moves;
    // The seat expected to lose: 0 is the computer and -1 means a draw. The player leads his last
    // cards in each row, so he is not the loser in any of them.
    int loser;
  } const rows[] = {
      {"the last card led and covered with the last", "KH", "KS", {Play("KS"), Play("KH")}, -1},
      {"the last card led, nothing to cover it", "6S", "KS", {Play("KS"), kTake}, 0},
      {"a card more than lies open", "KH 6C", "KS", {Play("KS")}, 0},
      {"a pile of the last two covered with the last two", "KH QH", "7S 7C",
       {pile7S, pile7C, Play("QH"), Play("KH")}, -1},
      {"a pile of the last two, the last two cannot cover both", "KH 6C", "7S 7C",
       {pile7S, pile7C, Play("KH"), kTake}, 0},
  };
  for (const Row& r : rows) {
    Table t = TableOf(rules, {r.comp, r.player}, Hearts, 1);
    // Seat 0 has to be marked as the computer's, because what is tested here depends on which side
    // the computer plays.
    t.computerSeats = 1;
    Play(t, rules, r.moves);
    EXPECT_TRUE(t.ended) << r.what;
    EXPECT_EQ(t.loser, r.loser) << r.what;
  }
}

TEST(TwoSeatRules, EachKindsDifferencesHoldForTheRightSeat) {
  const Move take{MoveKind::Take}, done{MoveKind::Done};
  auto pile = [](const char* card) { return Move{MoveKind::Pile, ParseCard(card)}; };
  // The cases mostly come in pairs that differ in one detail, so a failure points at a single
  // rule. For transfers the needed hand depends on the direction: with 6C and 6S open, a computer
  // holding two cards may be passed to, while the player must hold three, and two are not enough.
  const TwoSeatCase cases[] = {
      {"Japanese: no trump on a spade", Japanese, Variant::ThrowUp, "9C", "6D JS", "10S", "", 0, 1,
       Play("6D"), false},
      {"Japanese: the player's trump on a club", Japanese, Variant::ThrowUp, "9C", "6D", "10C", "",
       0, 1, Play("6D"), true},
      {"Japanese: the computer covers within the suit only", Japanese, Variant::ThrowUp, "6D JC",
       "9H", "10C", "", 1, 0, Play("6D"), false},
      {"Japanese: a higher card of the suit", Japanese, Variant::ThrowUp, "6D JC", "9H", "10C", "",
       1, 0, Play("JC"), true},
      {"plain: the computer covers with a trump", Plain, Variant::ThrowUp, "6D JC", "9H", "10C", "",
       1, 0, Play("6D"), true},
      {"reverse: a card that does not beat may be laid", Reverse, Variant::ThrowUp, "9C", "7H",
       "10C", "", 0, 1, Play("7H"), true},
      {"plain: it may not", Plain, Variant::ThrowUp, "9C", "7H", "10C", "", 0, 1, Play("7H"),
       false},
      {"road: a throw-in beats the last covering card", Road, Variant::ThrowUp, "9H", "7C 9C", "6C",
       "8C", 1, 1, Play("9C"), true},
      {"road: not a card of a rank on the table", Road, Variant::ThrowUp, "9H", "6S 9C", "6C", "8C",
       1, 1, Play("6S"), false},
      {"simple: one card a bout", Plain, Variant::Simple, "9H JH", "6S 9C", "6C", "8C", 1, 1,
       Play("6S"), false},
      {"simple: the attacker ends it", Plain, Variant::Simple, "9H JH", "6S 9C", "6C", "8C", 1, 1,
       done, true},
      {"transfer to a computer holding enough", Plain, Variant::Transfer, "7S 8S", "6S KH", "6C",
       "", 0, 1, Pass("6S"), true},
      {"no transfer to a computer of one card", Plain, Variant::Transfer, "7S", "6S KH", "6C", "",
       0, 1, Pass("6S"), false},
      {"the computer passes the lead back to three cards", Plain, Variant::Transfer, "6S 9H",
       "7S 8S KH", "6C", "", 1, 0, Pass("6S"), true},
      {"not to two", Plain, Variant::Transfer, "6S 9H", "7S 8S", "6C", "", 1, 0, Pass("6S"), false},
      {"a pile of one rank", Plain, Variant::ThrowUp, "7S 8S 9S", "6C 6S KH", "", "", 1, 1,
       pile("6C"), true},
      {"no pile of a single card", Plain, Variant::ThrowUp, "7S 8S 9S", "6C 7H KH", "", "", 1, 1,
       pile("6C"), false},
      {"no piles on the road", Road, Variant::ThrowUp, "7S 8S 9S", "6C 6S KH", "", "", 1, 1,
       pile("6C"), false},
      {"the player takes", Plain, Variant::ThrowUp, "9C", "7H", "10C", "", 0, 1, take, true},
  };
  for (const TwoSeatCase& c : cases) {
    const RuleSet rules = TwoSeatRules(c.kind, c.variant);
    // One stock card and an open trump card keep the table away from the special handling of last
    // cards.
    Table t = TableOf(rules, {c.comp, c.player}, Diamonds, c.attacker, "AD", "7D");
    t.computerSeats = 1;
    // Cards are put on the table directly, not through Apply, so a case can start in the middle of
    // a bout. IsLegal is then asked once and no move is made.
    for (CardId card : ParseCards(c.attack)) t.attack[t.attackCount++] = card;
    for (CardId card : ParseCards(c.defence)) t.defence[t.defenceCount++] = card;
    EXPECT_EQ(IsLegal(t, rules, c.seat, c.move), c.legal) << c.what;
  }
}

// --- Whole random games through LegalMoves and Apply alone

CardSet EveryCard(const Table& t) {
  // Builds the same inventory twice, as a set and as a running count, because a set alone would
  // hide a card that sits in two places. A doubled card makes the count larger than the set and
  // gives 0; a lost card leaves both equal, but the set no longer matches the deck the caller
  // compares with.
  CardSet all = t.out | t.OnTable();
  int count = CountOf(t.out) + t.attackCount + t.defenceCount;
  for (int s = 0; s < t.seats; ++s) {
    all |= t.hand[s];
    count += CountOf(t.hand[s]);
  }
  for (int i = 0; i < t.stockCount; ++i) all |= Bit(t.stock[i]);
  // Cards of a pile still being laid are counted here, apart from those on the table.
  for (int i = 0; i < t.pileCount; ++i) all |= Bit(t.pile[i]);
  count += t.stockCount + t.pileCount;
  if (t.trumpCard != kNoCard) {
    all |= Bit(t.trumpCard);
    ++count;
  }
  return count == CountOf(all) ? all : 0;  // a card in two places shows as nothing
}

struct SoakRow {
  int seats, lowest;
  Variant variant;
  Throwers throwers;
};

class LargerTableSoak : public ::testing::TestWithParam<SoakRow> {};

TEST_P(LargerTableSoak, EveryCardStaysAndOneSeatOrNoneIsLeftHolding) {
  const SoakRow& r = GetParam();
  const RuleSet rules = LargerTableRules(r.seats, r.lowest, r.variant, {r.throwers, true});
  // The seed comes from the row, so a failing row fails the same way on the next run. One
  // generator serves all sixty games of the row.
  std::mt19937 rng(static_cast<unsigned>(r.seats * 100 + r.lowest * 10 + Code(r.variant)));
  Table t;
  Move moves[kMaxMoves];
  Events ev;
  for (uint64_t game = 0; game < 60; ++game) {
    // The table is reused from the game before, so Deal has to reset all of it. The seeds are
    // spread out and shifted by the seats: game 2 at four seats uses 2 * 7919 + 4 = 15842.
    Deal(t, rules, game * 7919 + r.seats);
    int steps = 0;
    for (; !t.ended; ++steps) {
      ASSERT_LT(steps, 3000) << "a game that does not end";
      const int seat = ToAct(t, rules);
      const int n = LegalMoves(t, rules, seat, moves);
      // Has to come before the random pick, which divides by n.
      ASSERT_GT(n, 0) << "seat " << seat << " has no move";
      ev.Clear();
      ASSERT_TRUE(Apply(t, rules, seat, moves[rng() % n], ev));
      ASSERT_FALSE(ev.overflowed);
      ASSERT_EQ(EveryCard(t), rules.deck) << "a card lost or doubled, game " << game;
      ASSERT_LE(t.attackCount, rules.boutLimit);
    }
    // holder stays -1 when nobody has cards left, the same value the table uses for a game without
    // a loser, so one comparison covers both endings.
    int holding = 0, holder = -1;
    for (int s = 0; s < r.seats; ++s)
      if (t.hand[s] != 0) ++holding, holder = s;
    ASSERT_LE(holding, 1) << "more than one seat left holding cards";
    EXPECT_EQ(t.loser, holder) << "the seat left holding loses; none: a draw";
    for (int s = 0; s < r.seats; ++s) {
      if (s != t.loser) {
        EXPECT_GT(t.place[s], 0) << "every seat but the loser has a place";
      }
    }
  }
}

std::vector<SoakRow> SoakRows() {
  std::vector<SoakRow> rows;
  for (const int seats : {3, 4, 6})
    for (const int lowest : {kNine, kSix, kTwo})
      for (const Variant v : {Variant::Simple, Variant::ThrowUp, Variant::Transfer}) {
        if (seats * 6 > CountOf(DeckFrom(lowest))) continue;  // six hands of six need 36
        rows.push_back({seats, lowest, v, Throwers::AllOthers});
        // At three seats both throwers sit next to the defender, so the neighbours rule would only
        // repeat the row above.
        if (seats > 3) rows.push_back({seats, lowest, v, Throwers::Neighbours});
      }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Seats, LargerTableSoak, ::testing::ValuesIn(SoakRows()),
                         [](const auto& info) {
                           const SoakRow& r = info.param;
                           // Parameter names must be unique and made of letters, digits and
                           // underscores. The ending keeps the two rows that differ only in their
                           // throwers apart.
                           return std::to_string(r.seats) + "seats_" +
                                  std::to_string(CountOf(DeckFrom(r.lowest))) + "cards_variant" +
                                  std::to_string(Code(r.variant)) +
                                  (r.throwers == Throwers::Neighbours ? "_neighbours" : "");
                         });

// --- Perft: the number of move sequences a few plies deep from a seeded deal, and the moves of
// whole seeded random games, one row a kind and variant or table

uint64_t Perft(const Table& t, const RuleSet& rules, int depth) {
  // A finished game counts as one sequence however much depth is left; otherwise lines that end
  // early would vanish from the total.
  if (depth == 0 || t.ended) return 1;
  Move moves[kMaxMoves];
  const int seat = ToAct(t, rules);
  const int n = LegalMoves(t, rules, seat, moves);
  uint64_t total = 0;
  Events ev;
  for (int i = 0; i < n; ++i) {
    // Each move is tried on a copy, so nothing has to be taken back before the next one.
    Table next = t;
    ev.Clear();
    Apply(next, rules, seat, moves[i], ev);
    total += Perft(next, rules, depth - 1);
  }
  return total;
}

// Moves made in ten random games (a Czech deal a random player keeps going is cut at 2000).
uint64_t GameMoves(const RuleSet& rules) {
  uint64_t total = 0;
  Table t;
  Move moves[kMaxMoves];
  Events ev;
  for (uint32_t game = 0; game < 10; ++game) {
    Deal(t, rules, 1000 + game);
    // Deal and choices are both seeded by the game number, so the total can be pinned as an exact
    // number.
    std::mt19937 rng(game);
    for (int step = 0; step < 2000 && !t.ended; ++step, ++total) {
      const int seat = ToAct(t, rules);
      const int n = LegalMoves(t, rules, seat, moves);
      ev.Clear();
      // The check on n comes first and keeps the remainder from dividing by zero.
      EXPECT_TRUE(n > 0 && Apply(t, rules, seat, moves[rng() % n], ev));
      if (EveryCard(t) != rules.deck) {
        ADD_FAILURE() << "a card lost or doubled in game " << game;
        // Stops at the first broken table, so one fault is not reported again for each later move.
        return total;
      }
    }
  }
  return total;
}

struct PerftRow {
  const char* name;
  RuleSet rules;
  int depth;
  uint64_t nodes, moves;
};

// Declared ahead so that the test can stand above its long tables.
std::vector<PerftRow> PerftRows();

TEST(Perft, MoveSequencesFromSeededDealsArePinned) {
  for (const PerftRow& row : PerftRows()) {
    Table t;
    Deal(t, row.rules, 12345);
    EXPECT_EQ(Perft(t, row.rules, row.depth), row.nodes) << row.name;
    // The two numbers catch different changes. nodes counts moves whatever their order, while the
    // random games pick by index, so merely reordering what LegalMoves returns can change moves
    // and leave nodes alone.
    EXPECT_EQ(GameMoves(row.rules), row.moves) << row.name;
  }
}

std::vector<PerftRow> PerftRows() {
  std::vector<PerftRow> rows;
  const struct {
    const char* name;
    Kind kind;
    Variant variant;
    uint64_t nodes, moves;
  } kTwoSeats[] = {
      {"plain simple", Plain, Variant::Simple, 612, 821},
      {"plain throw-in", Plain, Variant::ThrowUp, 807, 933},
      {"plain transfer", Plain, Variant::Transfer, 1116, 1010},
      {"piled simple", Piled, Variant::Simple, 27310, 742},
      {"piled throw-in", Piled, Variant::ThrowUp, 29243, 1032},
      {"piled transfer", Piled, Variant::Transfer, 44364, 1005},
      {"reverse simple", Reverse, Variant::Simple, 1568, 1271},
      {"reverse throw-in", Reverse, Variant::ThrowUp, 5960, 1373},
      {"reverse transfer", Reverse, Variant::Transfer, 7375, 1486},
      {"Japanese simple", Japanese, Variant::Simple, 379, 1060},
      {"Japanese throw-in", Japanese, Variant::ThrowUp, 458, 1137},
      {"Japanese transfer", Japanese, Variant::Transfer, 650, 1410},
      {"road throw-in", Road, Variant::ThrowUp, 15820, 1081},
      {"road transfer", Road, Variant::Transfer, 30251, 1034},
      {"Czech simple", Czech, Variant::CzechSimple, 449, 814},
      {"Czech version 1", Czech, Variant::CzechVersion1, 409, 565},
      {"Czech version 2", Czech, Variant::CzechVersion2, 451, 608},
      {"Czech version 3", Czech, Variant::CzechVersion3, 597, 555},
      {"Czech English", Czech, Variant::CzechEnglish, 409, 589},
      {"Czech pharaoh", Czech, Variant::CzechPharaoh, 83, 386},
      {"Czech pentagon", Czech, Variant::CzechPentagon, 260, 12722},
  };
  // Two-seat kinds are searched five plies deep and the larger tables below six; the pinned nodes
  // hold for exactly these depths.
  for (const auto& r : kTwoSeats)
    rows.push_back({r.name, TwoSeatRules(r.kind, r.variant), 5, r.nodes, r.moves});
  const struct {
    const char* name;
    int seats, lowest;
    Variant variant;
    uint64_t nodes, moves;
  } kLarger[] = {
      {"3 seats 24 cards throw-in", 3, kNine, Variant::ThrowUp, 922, 1273},
      {"3 seats 36 cards transfer", 3, kSix, Variant::Transfer, 753, 2128},
      {"3 seats 52 cards simple", 3, kTwo, Variant::Simple, 230, 2262},
      {"4 seats 24 cards transfer", 4, kNine, Variant::Transfer, 936, 1307},
      {"4 seats 36 cards throw-in", 4, kSix, Variant::ThrowUp, 576, 2120},
      {"4 seats 52 cards transfer", 4, kTwo, Variant::Transfer, 138, 3331},
      {"6 seats 36 cards throw-in", 6, kSix, Variant::ThrowUp, 174, 2601},
      {"6 seats 52 cards transfer", 6, kTwo, Variant::Transfer, 81, 5829},
  };
  for (const auto& r : kLarger)
    rows.push_back({r.name, LargerTableRules(r.seats, r.lowest, r.variant), 6, r.nodes, r.moves});
  return rows;
}

}  // namespace
}  // namespace tarvik::testing
