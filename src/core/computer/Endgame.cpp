// The professional's analysis once the stock is gone: every card is out of
// play or in one of the two hands, so the computer reads both hands and looks
// the position up in a fixed table keyed by the two hand sizes.
//
// Notation of the rules, with both hands in the computer's order (trumps high
// to low, then the rest high to low):
//   C0, C1, ... the computer's cards; P0, P1, ... the human's cards.
//   Higher, Lower and Same compare ranks only.
//   sole   Ck is a trump and the human holds no trump
//   tops   Ck is a trump, P0 is a trump and P0 is lower than Ck
//   over   sole or tops: the human cannot beat Ck
//   bare   Ck is no trump, the human holds no trump and no card of Ck's suit
//   bare*  the computer holds no trump, the human holds no trump and no card of Ck's suit
//   triple FindTriple(), taken when the position is entered
#include <cstdint>

#include "model/Styles.h"
#include "rules/Game.h"

namespace tarvik {

namespace {

// A card of either hand: side 0 the computer, 1 the human.
struct Ref {
  int8_t side;
  int8_t index;
};

constexpr Ref C0{0, 0}, C1{0, 1}, C2{0, 2}, C3{0, 3}, C4{0, 4}, C5{0, 5};
constexpr Ref P0{1, 0}, P1{1, 1}, P2{1, 2};
constexpr Ref kTriple{0, -1};  // lead target: the card FindTriple named
constexpr Ref kNone{0, 0};

enum class Op : uint8_t {
  Over,
  Tops,
  Sole,
  Bare,
  BareStar,
  Trump,      // a is a trump
  NotTrump,   // a is not a trump
  OnlyTrump,  // a is the computer's one trump
  HumanNoTrump,
  CompNoTrump,
  Higher,     // a higher than b
  Lower,      // a lower than b
  Same,       // a and b of one rank
  OfSuit,     // a of b's suit
  NotOfSuit,  // a not of b's suit
  SimpleOrThrowUp,
};

struct Term {
  Op op;
  Ref a = kNone;
  Ref b = kNone;
};

constexpr Term Over(Ref a) { return {Op::Over, a}; }
constexpr Term Tops(Ref a) { return {Op::Tops, a}; }
constexpr Term Sole(Ref a) { return {Op::Sole, a}; }
constexpr Term Bare(Ref a) { return {Op::Bare, a}; }
constexpr Term BareStar(Ref a) { return {Op::BareStar, a}; }
constexpr Term Trump(Ref a) { return {Op::Trump, a}; }
constexpr Term NotTrump(Ref a) { return {Op::NotTrump, a}; }
constexpr Term OnlyTrump(Ref a) { return {Op::OnlyTrump, a}; }
constexpr Term HumanNoTrump{Op::HumanNoTrump};
constexpr Term CompNoTrump{Op::CompNoTrump};
constexpr Term Higher(Ref a, Ref b) { return {Op::Higher, a, b}; }
constexpr Term Lower(Ref a, Ref b) { return {Op::Lower, a, b}; }
constexpr Term Same(Ref a, Ref b) { return {Op::Same, a, b}; }
constexpr Term OfSuit(Ref a, Ref b) { return {Op::OfSuit, a, b}; }
constexpr Term NotOfSuit(Ref a, Ref b) { return {Op::NotOfSuit, a, b}; }
constexpr Term SimpleOrThrowUp{Op::SimpleOrThrowUp};

constexpr int kMaxTerms = 10;

// One rule: when every term holds, lead the named card.
struct Rule {
  Ref lead;
  Term terms[kMaxTerms];
  int count;

  template <typename... T>
  constexpr Rule(Ref card, T... t) : lead(card), terms{t...}, count(sizeof...(T)) {}
};

// Rules of each position, in the order they are tried. Where a rule's
// condition is an "or", it is split into consecutive rules leading the same
// card (G5, E13), which tries them in the same order.
constexpr Rule kA[] = {
    {C1, Over(C1)},                                     // 1
    {C0, Over(C0)},                                     // 2
    {C1, Bare(C1)},                                     // 3
    {C0, Bare(C0)},                                     // 4
    {C0, NotTrump(C0), OfSuit(P0, C0), Lower(P0, C0)},  // 5
    {C1, NotTrump(C1), OfSuit(P0, C1), Lower(P0, C1)},  // 6
    {C0, Same(C0, C1), Trump(C0)},                      // 7
};

constexpr Rule kB[] = {
    {C1, Tops(C1)},      // 1
    {C1, Tops(C0)},      // 2: the lower card, keeping C0
    {C1, BareStar(C1)},  // 3
    {C0, BareStar(C0)},  // 4
};

constexpr Rule kC[] = {
    {C1, Tops(C1)},  // 1
    {C0, Tops(C0)},  // 2
};

constexpr Rule kD[] = {
    {C2, Tops(C2)},                                                   // 1
    {C1, Tops(C1)},                                                   // 2
    {C2, Sole(C2)},                                                   // 3
    {C1, Sole(C1)},                                                   // 4
    {C0, Tops(C0)},                                                   // 5
    {C2, OnlyTrump(C0), HumanNoTrump, NotOfSuit(C2, P0)},             // 6
    {C1, OnlyTrump(C0), HumanNoTrump, NotOfSuit(C1, P0)},             // 7
    {C2, Bare(C2)},                                                   // 8
    {C1, Bare(C1)},                                                   // 9
    {C0, Bare(C0)},                                                   // 10
    {C2, CompNoTrump, HumanNoTrump, OfSuit(C2, P0), Higher(C2, P0)},  // 11
    {C1, CompNoTrump, HumanNoTrump, OfSuit(C1, P0), Higher(C1, P0)},  // 12
    {C0, CompNoTrump, HumanNoTrump, OfSuit(C0, P0), Higher(C0, P0)},  // 13
};

constexpr Rule kE[] = {
    {C0, Same(C0, C1), Same(C1, C2)},                        // 1
    {C2, Tops(C2)},                                          // 2
    {C2, Tops(C1), Same(C1, C2)},                            // 3
    {C1, Tops(C1)},                                          // 4
    {C1, Tops(C0), Same(C0, C1)},                            // 5
    {C2, Tops(C0), Same(C0, C2)},                            // 6
    {C0, Tops(C0), Same(C1, C2)},                            // 7
    {C2, Sole(C2)},                                          // 8
    {C1, Trump(C0), Trump(C1), NotTrump(C2), HumanNoTrump},  // 9
    {C1, Trump(C0), Trump(C1), Trump(P1), Lower(P1, C1)},    // 10
    {C0, Trump(C0), Trump(C1), Trump(P0), Higher(P0, C0)},   // 11
    {C0, SimpleOrThrowUp, Trump(C0), NotTrump(C1), Trump(P0), Higher(P0, C0), NotTrump(P1),
     Same(C1, P0), Higher(C1, P1), Higher(C1, P2)},  // 12
    {C0, SimpleOrThrowUp, Trump(C0), NotTrump(C1), Trump(P0), Higher(P0, C0), NotTrump(P1),
     Same(C1, P0), NotOfSuit(C1, P1), NotOfSuit(C2, P2)},  // 13
    {C0, SimpleOrThrowUp, Trump(C0), NotTrump(C1), Trump(P0), Higher(P0, C0), NotTrump(P1),
     Same(C1, P0), NotOfSuit(C1, P1), Higher(C1, P2)},  // 13
};

constexpr Rule kF[] = {
    {C3, Tops(C3)},                                                          // 1
    {C2, Tops(C2)},                                                          // 2
    {C1, Tops(C1)},                                                          // 3
    {C3, Sole(C3)},                                                          // 4
    {C2, Sole(C2)},                                                          // 5
    {C3, Trump(C2), Trump(P0), Lower(C1, P0), Lower(P0, C0), Same(C0, C3)},  // 6
    {C0, Trump(C2), Trump(P0), Lower(C1, P0), Lower(P0, C0)},                // 7
    {C1, Sole(C1)},                                                          // 8
    {C0, Trump(C0), HumanNoTrump, Same(C1, C2), Same(C2, C3)},               // 9
    {C0, Tops(C0), Same(C1, C2), Same(C2, C3)},                              // 10
    {C1, Tops(C0), Same(C0, C1), Same(C2, C3)},                              // 11
    {C3, Trump(C0), HumanNoTrump, Same(C0, C3), Same(C1, C2)},               // 12
    {C0, OnlyTrump(C0), HumanNoTrump},                                       // 13
    {C0, BareStar(C0)},                                                      // 14
    {C1, BareStar(C1)},                                                      // 15
    {C2, BareStar(C2)},                                                      // 16
    {C3, BareStar(C3)},                                                      // 17
    {kTriple},                                                               // 18
};

constexpr Rule kG[] = {
    {C3, Sole(C3)},                                                     // 1
    {C2, Sole(C2)},                                                     // 2
    {C2, Tops(C2)},                                                     // 3
    {C0, Trump(C2), Trump(P0), Higher(P0, C0)},                         // 4
    {C1, Tops(C1), Same(C1, C2)},                                       // 5
    {C1, Tops(C1), Same(C1, C3)},                                       // 5
    {C0, Tops(C0), Trump(C1), Trump(P1), Lower(P1, C1), Same(C2, C3)},  // 6
    {kTriple},                                                          // 7
    {C3, BareStar(C3)},                                                 // 8
    {C2, BareStar(C2)},                                                 // 9
    {C1, BareStar(C1)},                                                 // 10
    {C0, BareStar(C0)},                                                 // 11
};

constexpr Rule kH[] = {
    {C3, Tops(C3)},                // 1
    {C2, Tops(C2)},                // 2
    {C3, Sole(C3)},                // 3
    {C2, Sole(C2)},                // 4
    {C1, Tops(C1), Same(C0, C2)},  // 5
    {C2, Tops(C1), Same(C1, C2)},  // 6
    {C3, Tops(C1), Same(C1, C3)},  // 7
    {kTriple},                     // 8
    {C3, BareStar(C3)},            // 9
    {C2, BareStar(C2)},            // 10
    {C1, BareStar(C1)},            // 11
    {C0, BareStar(C0)},            // 12
};

constexpr Rule kI[] = {
    {C1, Tops(C1), Same(C0, C2)},  // 1
    {C2, Tops(C1), Same(C1, C2)},  // 2
    {C3, Tops(C1), Same(C1, C3)},  // 3
    {kTriple},                     // 4
};

constexpr Rule kJ[] = {
    {C3, Over(C3)},  // 1
    {C2, Over(C2)},  // 2
    {C1, Over(C1)},  // 3
    {C4, Bare(C4)},  // 4
    {C3, Bare(C3)},  // 5
    {C2, Bare(C2)},  // 6
    {C1, Bare(C1)},  // 7
    {C0, Bare(C0)},  // 8
};

constexpr Rule kK[] = {
    {C4, Over(C4)},                // 1
    {C3, Over(C3)},                // 2
    {C3, Sole(C2), Same(C2, C3)},  // 3
    {C4, Sole(C2), Same(C2, C4)},  // 4
    {C3, Tops(C2), Same(C2, C3)},  // 5
    {C4, Tops(C2), Same(C2, C4)},  // 6
    {kTriple},                     // 7
};

constexpr Rule kM[] = {
    {C5, Bare(C5)},  // 1
    {C4, Bare(C4)},  // 2
    {C3, Bare(C3)},  // 3
    {C2, Bare(C2)},  // 4
    {C1, Bare(C1)},  // 5
    {C0, Bare(C0)},  // 6
    {C1, Tops(C1)},  // 7
    {kTriple},       // 8
};

constexpr Rule kP[] = {
    {C3, Trump(C4), Trump(P0), Lower(C4, P0), Lower(P0, C3)},  // 1
    {C2, Trump(C3), Trump(P0), Lower(C3, P0), Lower(P0, C2)},  // 2
};

// L, N, O and Q.
constexpr Rule kTripleOnly[] = {
    {kTriple},  // 1
};

constexpr int kMore = kPileSlots;  // "or more"

// Who may use a position: a style that reaches it (its row's endgame), or the level test.
enum class LevelTest : uint8_t { AtLeast1, Exactly2 };

struct Position {
  char name;
  int compMin, compMax;
  int humanMin, humanMax;
  EndgameReach reach;
  LevelTest level;
  const Rule* rules;
  int ruleCount;
};

template <int N>
constexpr Position Pos(char name, int comp, int compMax, int human, int humanMax, EndgameReach reach,
                       LevelTest level, const Rule (&rules)[N]) {
  return {name, comp, compMax, human, humanMax, reach, level, rules, N};
}

constexpr LevelTest L1 = LevelTest::AtLeast1;
constexpr LevelTest L2 = LevelTest::Exactly2;
constexpr EndgameReach ToE = EndgameReach::ToE;
constexpr EndgameReach ToG = EndgameReach::ToG;
constexpr EndgameReach All = EndgameReach::All;

// Keyed by the two hand sizes: position, the computer's cards from..to, the
// human's cards from..to, then who may use it (the reach a style needs, or the level).
constexpr Position kPositions[] = {
    Pos('A', 2, 2, 2, 2, ToE, L1, kA),
    Pos('B', 2, 2, 4, 4, ToE, L1, kB),
    Pos('C', 2, 2, 5, kMore, ToE, L1, kC),
    Pos('D', 3, 3, 1, 1, ToE, L1, kD),
    Pos('E', 3, 3, 3, kMore, ToE, L1, kE),
    Pos('F', 4, 4, 2, 2, ToG, L1, kF),
    Pos('G', 4, 4, 4, 4, ToG, L2, kG),
    Pos('H', 4, 4, 6, 6, All, L2, kH),
    Pos('I', 4, 4, 7, kMore, All, L2, kI),
    Pos('J', 5, 5, 1, 1, All, L2, kJ),
    Pos('K', 5, 5, 3, 3, All, L2, kK),
    Pos('L', 5, 5, 5, kMore, All, L2, kTripleOnly),
    Pos('M', 6, 6, 2, 2, All, L2, kM),
    Pos('N', 6, 6, 4, 4, All, L2, kTripleOnly),
    Pos('O', 6, 6, 6, kMore, All, L2, kTripleOnly),
    Pos('P', 7, kMore, 1, 1, All, L2, kP),
    Pos('Q', 7, kMore, 3, kMore, All, L2, kTripleOnly),
};

// Every card a rule names exists in every deal that reaches its position.
constexpr bool RefFits(Ref r, const Position& p) {
  if (r.index < 0) return true;
  return r.index < (r.side == 0 ? p.compMin : p.humanMin);
}

constexpr bool TableIsSound() {
  for (const Position& p : kPositions)
    for (int k = 0; k < p.ruleCount; ++k) {
      const Rule& rule = p.rules[k];
      if (rule.count > kMaxTerms || !RefFits(rule.lead, p)) return false;
      for (int t = 0; t < rule.count; ++t)
        if (!RefFits(rule.terms[t].a, p) || !RefFits(rule.terms[t].b, p)) return false;
    }
  return true;
}
static_assert(TableIsSound(), "an endgame rule names a card beyond the hand sizes of its position");

// The two hands as the rules see them.
class Hands {
 public:
  explicit Hands(const GameState& s) : s_(s) {}

  bool Holds(const Term& t) const {
    switch (t.op) {
      case Op::Over:
        return Sole(t.a) || Tops(t.a);
      case Op::Tops:
        return Tops(t.a);
      case Op::Sole:
        return Sole(t.a);
      case Op::Bare:
        return !IsTrump(t.a) && HumanHasNoTrump() && !HumanHoldsSuit(t.a);
      case Op::BareStar:
        return !IsTrump(C0) && HumanHasNoTrump() && !HumanHoldsSuit(t.a);
      case Op::Trump:
        return IsTrump(t.a);
      case Op::NotTrump:
        return !IsTrump(t.a);
      case Op::OnlyTrump:
        return IsTrump(t.a) && (s_.CompCount < 2 || !IsTrump(C1));
      case Op::HumanNoTrump:
        return HumanHasNoTrump();
      case Op::CompNoTrump:
        return !IsTrump(C0);
      case Op::Higher:
        return Rank(t.a) > Rank(t.b);
      case Op::Lower:
        return Rank(t.a) < Rank(t.b);
      case Op::Same:
        return Rank(t.a) == Rank(t.b);
      case Op::OfSuit:
        return Card(t.a).Suit == Card(t.b).Suit;
      case Op::NotOfSuit:
        return Card(t.a).Suit != Card(t.b).Suit;
      case Op::SimpleOrThrowUp:
        return s_.FormGame == Variant::Simple || s_.FormGame == Variant::ThrowUp;
    }
    return false;
  }

  bool Holds(const Rule& r) const {
    for (int t = 0; t < r.count; ++t)
      if (!Holds(r.terms[t])) return false;
    return true;
  }

 private:
  const TCard& Card(Ref r) const { return s_.Piles[r.side == 0 ? CompHand : PlayerHand][r.index]; }
  int Rank(Ref r) const { return Card(r).Rank; }
  bool IsTrump(Ref r) const { return Card(r).Suit == s_.Trump; }
  bool Sole(Ref r) const { return IsTrump(r) && HumanHasNoTrump(); }
  bool Tops(Ref r) const { return IsTrump(r) && IsTrump(P0) && Rank(P0) < Rank(r); }
  // The human's hand is in trumps-first order here, so P0 tells.
  bool HumanHasNoTrump() const { return !IsTrump(P0); }
  bool HumanHoldsSuit(Ref r) const {
    for (int i = 0; i < s_.PlayerCount; ++i)
      if (s_.Piles[PlayerHand][i].Suit == Card(r).Suit) return true;
    return false;
  }

  const GameState& s_;
};

const Position* FindPosition(const GameState& s) {
  for (const Position& p : kPositions) {
    if (s.CompCount < p.compMin || s.CompCount > p.compMax) continue;
    if (s.PlayerCount < p.humanMin || s.PlayerCount > p.humanMax) continue;
    const bool level = p.level == LevelTest::AtLeast1 ? s.Level >= 1 : s.Level == 2;
    if (StyleOf(s.StyleGame).endgame >= p.reach || level) return &p;
  }
  return nullptr;
}

}  // namespace

void Game::EndgameLead() {
  // Both hands in the computer's order for the analysis, whatever the human chose.
  const int savedSide = S.TrumpLeftOrRight, savedOrder = S.TrumpSuitOrOld;
  S.TrumpLeftOrRight = 0;
  S.TrumpSuitOrOld = 1;
  SortPile(PlayerHand);

  int slot = -1;
  if (const Position* p = FindPosition(S)) {
    const int triple = FindTriple();
    const Hands hands(S);
    for (int k = 0; k < p->ruleCount && slot < 0; ++k) {
      const Rule& rule = p->rules[k];
      if (!hands.Holds(rule)) continue;
      slot = rule.lead.index < 0 ? triple : rule.lead.index;
    }
  }
  if (slot < 0) slot = ChooseLead();
  if (slot >= 0) PlayCard(CompHand, slot, AttackRow, S.TablePos, true);

  S.TrumpLeftOrRight = savedSide;
  S.TrumpSuitOrOld = savedOrder;
  SortPile(PlayerHand);
}

}  // namespace tarvik
