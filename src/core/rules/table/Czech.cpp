// The Czech kind over a Table: cards on one pile, the special cards, the suit call.
#include "rules/table/Moves.h"

namespace tarvik::table {

namespace {

// The top card of the pile stays in play, so the pile can feed the stock only from two cards up.
bool SomethingToDraw(const Table& t) { return t.stockCount > 0 || t.pileCount > 1; }

// The played pile but its top card becomes the stock, its oldest card drawn first.
void TurnPileOver(Table& t) {
  if (t.pileCount < 2) return;
  // Cards leave the stock from its end, so the pile is copied backwards: a pile of 5, 9, 20 with
  // 20 on top gives a stock of 9, 5, and 5 is drawn next.
  for (int i = t.pileCount - 2; i >= 0; --i) t.stock[t.stockCount++] = t.pile[i];
  t.pile[0] = t.pile[t.pileCount - 1];
  t.pileCount = 1;
}

// With an empty stock and fewer than two cards on the pile, nothing is drawn and no event is
// added.
void DrawOne(Table& t, int seat, Events& ev) {
  if (t.stockCount == 0) TurnPileOver(t);
  if (t.stockCount > 0) {
    const CardId card = t.stock[--t.stockCount];
    t.hand[seat] |= Bit(card);
    ev.Add(Event{EventKind::CardMoved, card, Place::Stock, Place::Hand, -1,
                 static_cast<int8_t>(seat), 0});
  }
  if (t.stockCount == 0) TurnPileOver(t);
}

// Here t.trump is the suit to match: that of the last card played, or the suit called since.
bool Fits(const Table& t, const RuleSet& rules, int seat, CardId card) {
  if (t.pileCount == 0) return true;
  const CzechCards& cc = rules.czechCards;
  const CardId top = t.pile[t.pileCount - 1];
  const bool suit = SuitOf(card) == t.trump, wild = RankOf(card) == cc.wild;
  if (t.IsComputer(seat)) {
    if (cc.sixAlwaysMatches) return suit;
    return suit || RankOf(card) == RankOf(top) || wild;
  }
  if (t.suitCallOpen && !cc.sixAlwaysMatches) return false;
  // With sixAlwaysMatches a six takes the place of the top card's rank: the player may lay a six
  // on anything, but an equal rank alone no longer fits.
  const int match = cc.sixAlwaysMatches ? kSix : RankOf(top);
  return suit || RankOf(card) == match || wild;
}

int Other(const Table& t, int seat) { return (seat + 1) % t.seats; }

}  // namespace

static void ApplyCzechMove(Table& t, const RuleSet& rules, int seat, Move move, Events& ev);

// Writes the moves to out and returns their number; the caller provides the room, for a player up
// to the whole hand, four suit calls and one draw or pass.
int CzechMoves(const Table& t, const RuleSet& rules, int seat, Move* out) {
  if (seat != t.mover) return 0;
  int n = 0;
  bool anyFits = false;
  ForEach(t.hand[seat], [&](CardId c) {
    if (!Fits(t, rules, seat, c)) return;
    out[n++] = Move{MoveKind::Play, c};
    anyFits = true;
  });
  if (t.IsComputer(seat)) {
    // The computer draws when nothing fits (the simple version until something does), then
    // passes.
    if (!anyFits) {
      if (SomethingToDraw(t) && (!t.mayPass || rules.czechCards.drawUntilFits))
        out[n++] = Move{MoveKind::Draw, kNoCard};
      out[n++] = Move{MoveKind::Pass, kNoCard};
    }
    return n;
  }
  if (t.suitCallOpen)
    for (int suit = 0; suit < kSuitCount; ++suit)
      out[n++] = Move{MoveKind::CallSuit, static_cast<CardId>(suit)};
  // Draw and Pass are never offered together here. With nothing to draw, a fitting card and
  // mayPass unset, neither is.
  if (t.mayPass || (!SomethingToDraw(t) && !anyFits))
    out[n++] = Move{MoveKind::Pass, kNoCard};
  else if (SomethingToDraw(t))
    out[n++] = Move{MoveKind::Draw, kNoCard};
  return n;
}

void ApplyCzech(Table& t, const RuleSet& rules, int seat, Move move, Events& ev) {
  ApplyCzechMove(t, rules, seat, move, ev);
  if (t.mover != seat) t.mayPass = false;  // a new turn starts with a draw
}

static void ApplyCzechMove(Table& t, const RuleSet& rules, int seat, Move move, Events& ev) {
  const CzechCards& cc = rules.czechCards;
  const bool player = !t.IsComputer(seat);
  const int other = Other(t, seat);
  switch (move.kind) {
    case MoveKind::Play: {
      // This must be tested before t.trump takes the new card's suit below, or the comparison
      // would always hold.
      if (player && cc.aceCallsOnTrump && t.englishAce && SuitOf(move.card) == t.trump)
        t.suitCallOpen = true;
      t.hand[seat] &= ~Bit(move.card);
      t.pile[t.pileCount++] = move.card;
      t.trump = static_cast<int8_t>(SuitOf(move.card));
      t.mayPass = false;
      ev.Add(Event{EventKind::CardMoved, move.card, Place::Hand, Place::CzechPile,
                   static_cast<int8_t>(seat), -1, 0});
      // A card that ends the game has no further effect: nobody draws and the turn stays put.
      CheckGameEnd(t, rules, ev);
      if (t.ended) return;
      const int rank = RankOf(move.card);
      if (rank == cc.drawTwo || rank == cc.skip) {
        // The other seat draws two cards or one, and t.mover is left alone, so the same seat plays
        // again.
        const int draws = rank == cc.drawTwo ? 2 : 1;
        for (int k = 0; k < draws; ++k) DrawOne(t, other, ev);
      } else if (rank == cc.wild) {
        if (player) {
          t.suitCallOpen = true;
          t.mayPass = !cc.sixAlwaysMatches;  // the button passes instead of calling
        } else if (!cc.sixAlwaysMatches) {
          t.mover = static_cast<int8_t>(other);  // the computer never calls
        }
      } else if (rank == cc.again) {
        if (player && cc.aceCallsOnTrump) t.englishAce = true;
      } else {
        t.mover = static_cast<int8_t>(other);
      }
      return;
    }
    case MoveKind::Draw:
      DrawOne(t, seat, ev);
      if (player) t.englishAce = false;
      t.mayPass = !cc.drawUntilFits;
      return;
    case MoveKind::Pass:
      // A pass in place of a call leaves t.trump at the suit of the wild card itself.
      t.mover = static_cast<int8_t>(other);
      t.mayPass = false;
      if (player) t.suitCallOpen = t.englishAce = false;
      return;
    case MoveKind::CallSuit:
      // For this move the card field carries a suit number from 0 to 3, not a card.
      t.trump = static_cast<int8_t>(move.card);
      t.suitCallOpen = t.mayPass = false;
      t.englishAce = false;
      if (!cc.sixAlwaysMatches) t.mover = static_cast<int8_t>(other);
      return;
    default:
      return;
  }
}

}  // namespace tarvik::table
