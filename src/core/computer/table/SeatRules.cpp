// The rule-based styles at any table size. The common rules (every style): cover with the
// lowest card of the suit, else the lowest trump (but take rather than give up a lone trump ace
// early), pass the attack on with a plain card of the led rank while the trump card lies, throw
// in the lowest card of a rank on the table and keep the trumps while the stock is large. The
// styles differ in the lead, and the professional's levels in whom it helps and what it keeps.
#include "computer/table/SeatRules.h"

namespace tarvik {

using namespace table;

namespace {

constexpr int kKing = kAce - 1;
constexpr int kRestless = 8;          // one lead in this many is random where nobody draws
constexpr int kSpareWhileStock = 8;   // the high level spares its trumps while this many are left

// The stock is large: the trump card lies and three cards or more are left above it.
bool StockLarge(const Table& t) { return t.trumpCard != kNoCard && t.stockCount >= 3; }

CardSet Trumps(const Table& t) { return SuitSet(t.trump); }

// Cards of ranks below `rank`, of every suit.
CardSet Below(int rank) {
  CardSet s = 0;
  for (int r = 0; r < rank; ++r) s |= RankSet(r);
  return s;
}

CardSet CardsOf(const Move* moves, int n, MoveKind kind) {
  CardSet s = 0;
  for (int i = 0; i < n; ++i)
    if (moves[i].kind == kind) s |= Bit(moves[i].card);
  return s;
}

// The cheapest card of a set: the lowest plain rank (of equal ranks the lowest suit), then the
// lowest trump; kNoCard for none.
CardId Cheapest(const Table& t, CardSet s) {
  const CardSet plain = s & ~Trumps(t);
  for (int r = 0; plain && r < kRanksPerSuit; ++r)
    if (plain & RankSet(r)) return Lowest(plain & RankSet(r));
  return s ? Lowest(s) : kNoCard;
}

CardId HighestPlain(const Table& t, CardSet s) {
  const CardSet plain = s & ~Trumps(t);
  for (int r = kRanksPerSuit - 1; plain && r >= 0; --r)
    if (plain & RankSet(r)) return Lowest(plain & RankSet(r));
  return kNoCard;
}

enum class Moment { Lead, Defend, Throw };

Moment MomentOf(const Table& t, int seat) {
  if (t.attackCount == 0) return Moment::Lead;
  if (seat == t.defender && t.attackCount > t.defenceCount && !t.defenderTakes) return Moment::Defend;
  return Moment::Throw;
}

bool IsProfessional(SeatStyle s) { return s.style >= Sharper; }

// --- The lead

CardId RandomOf(CardSet s, SeatRandom& rng) {
  int k = rng.Below(CountOf(s));
  for (; k > 0; --k) s &= s - 1;
  return Lowest(s);
}

// The lowest plain card. (Leading a low pair first, for its partner to follow, lost more games
// at every table size: it hands the throwers a rank as well.)
CardId ProfessionalLead(const Table& t, CardSet hand) {
  const CardSet plain = hand & ~Trumps(t);
  return Cheapest(t, plain ? plain : hand);
}

CardId LeadCard(const Table& t, const RuleSet& rules, SeatStyle style, CardSet hand,
               SeatRandom& rng) {
  const CardSet plain = hand & ~Trumps(t);
  // Where nobody draws (the stock gone, or hands above the refill), cards nobody will beat may go
  // round the table for ever, each taker leading on what he took; now and then a seat leads
  // another card and the round breaks.
  const bool noDraw = t.StockGone() || CountOf(hand) > rules.refillTo;
  if (noDraw && rng.Below(kRestless) == 0) return RandomOf(hand, rng);
  switch (style.style) {
    case Child:
      return RandomOf(hand, rng);
    case Simpleton:
      return !plain || CountOf(hand) == 1 ? Cheapest(t, hand) : RandomOf(hand, rng);
    case Enthusiast:
      for (int r = 0; r < kRanksPerSuit; ++r)
        if (CountOf(plain & RankSet(r)) >= 2) return Lowest(plain & RankSet(r));
      return Cheapest(t, hand);
    case Aggressor:
      return plain ? HighestPlain(t, plain) : Cheapest(t, hand);
    default:
      return ProfessionalLead(t, hand);
  }
}

// --- The defence

// The common rule's cover of the open card: the lowest of its suit that beats it, else the
// lowest trump, except a lone trump ace while the stock holds more than three cards.
CardId CommonCover(const Table& t, CardSet covers) {
  const CardId attack = t.attack[t.defenceCount];
  const CardSet suit = covers & SuitSet(SuitOf(attack));
  if (suit) return Lowest(suit);
  const CardSet trumps = covers & Trumps(t);
  if (!trumps || SuitOf(attack) == t.trump) return kNoCard;
  const CardId trump = Lowest(trumps);
  if (RankOf(trump) == kAce && t.stockCount > 3) return kNoCard;
  return trump;
}

// The professional's high level keeps its higher trumps while much is left to draw: it takes a
// plain card rather than spend a trump from the nine up on it.
bool SparesTrump(const Table& t, SeatStyle style, CardId cover) {
  return IsProfessional(style) && style.level == 2 && SuitOf(cover) == t.trump &&
         SuitOf(t.attack[t.defenceCount]) != t.trump && t.trumpCard != kNoCard &&
         t.stockCount >= kSpareWhileStock && RankOf(cover) >= kNine;
}

CardId CommonTransfer(const Table& t, CardSet transfers) {
  const CardSet allowed = t.trumpCard != kNoCard ? transfers & ~Trumps(t) : transfers;
  return allowed ? Cheapest(t, allowed) : kNoCard;
}

// --- The throw-in

// What the seat will throw in of the cards it may. The common rule keeps the trumps while the
// stock is large. The professional, until the stock is gone, gives a taker only its small plain
// cards, and keeps its trumps, kings and aces except where piling on helps itself: the
// defender's left neighbour is attacked by him after a beaten bout, but attacks after a take.
CardSet Throwable(const Table& t, SeatStyle style, int seat, CardSet plays) {
  CardSet allowed = StockLarge(t) ? plays & ~Trumps(t) : plays;
  if (!IsProfessional(style) || style.level == 0 || t.StockGone()) return allowed;
  const bool nextToDefender = NextInPlay(t, t.defender) == seat;
  if (t.defenderTakes) return allowed & ~Trumps(t) & Below(kJack);
  if (!nextToDefender) allowed &= ~Trumps(t) & Below(kKing);
  return allowed;
}

}  // namespace

Move RuleMove(const Table& t, const RuleSet& rules, int seat, SeatStyle style, const Move* moves,
              int n, SeatRandom& rng) {
  if (n == 1 || rules.czech || t.pileOpen) return moves[0];
  const CardSet plays = CardsOf(moves, n, MoveKind::Play);
  switch (MomentOf(t, seat)) {
    case Moment::Lead:
      if (plays) return Move{MoveKind::Play, LeadCard(t, rules, style, plays, rng)};
      break;
    case Moment::Defend: {
      const CardId pass = CommonTransfer(t, CardsOf(moves, n, MoveKind::Transfer));
      if (pass != kNoCard) return Move{MoveKind::Transfer, pass};
      const CardId cover = plays ? CommonCover(t, plays) : kNoCard;
      if (cover != kNoCard && !SparesTrump(t, style, cover)) return Move{MoveKind::Play, cover};
      return Move{MoveKind::Take};
    }
    case Moment::Throw: {
      const CardSet allowed = Throwable(t, style, seat, plays);
      if (allowed) return Move{MoveKind::Play, Cheapest(t, allowed)};
      return Move{MoveKind::Done};
    }
  }
  return moves[0];
}

Move RuleMove(const Table& t, const RuleSet& rules, int seat, SeatStyle style, SeatRandom& rng) {
  Move moves[kMaxMoves];
  const int n = LegalMoves(t, rules, seat, moves);
  return n > 0 ? RuleMove(t, rules, seat, style, moves, n, rng) : Move{};
}

HintReason ReasonFor(const Table& t, const RuleSet& rules, int seat, Move move) {
  Move moves[kMaxMoves];
  const int n = LegalMoves(t, rules, seat, moves);
  if (n == 0) return HintReason::NotNow;
  if (rules.czech || t.pileOpen) return HintReason::None;
  const CardSet hand = t.hand[seat], plays = CardsOf(moves, n, MoveKind::Play);
  const CardSet plain = hand & ~Trumps(t);
  const bool card = move.card != kNoCard;
  switch (MomentOf(t, seat)) {
    case Moment::Lead:
      if (!card) return HintReason::None;
      if (plain) return RankOf(move.card) == RankOf(Cheapest(t, plain)) && Holds(plain, move.card)
                            ? HintReason::LeadLowest
                            : HintReason::None;
      return move.card == Cheapest(t, hand) ? HintReason::LeadLowestTrump : HintReason::None;
    case Moment::Defend: {
      if (move.kind == MoveKind::Transfer) return HintReason::Transfer;
      const CardId cover = CommonCover(t, plays);
      if (move.kind == MoveKind::Play && move.card == cover)
        return SuitOf(cover) == SuitOf(t.attack[t.defenceCount]) ? HintReason::CoverSuit
                                                                 : HintReason::CoverTrump;
      if (move.kind != MoveKind::Take || cover != kNoCard) return HintReason::None;
      return plays ? HintReason::TakeKeepAce : HintReason::TakeNothing;
    }
    case Moment::Throw: {
      const CardSet allowed = StockLarge(t) ? plays & ~Trumps(t) : plays;
      if (move.kind == MoveKind::Play)
        return move.card == Cheapest(t, allowed) ? HintReason::ThrowIn : HintReason::None;
      if (allowed) return HintReason::None;
      if (plays) return HintReason::PassKeepTrumps;
      const bool full = rules.throwIn && !ThrowInRoom(t.attackCount, t.defenceCount,
                                                       rules.Limit(t.firstBoutDone),
                                                       CountOf(t.hand[t.defender]));
      return full ? HintReason::PassLimit : HintReason::PassNothing;
    }
  }
  return HintReason::None;
}

}  // namespace tarvik
