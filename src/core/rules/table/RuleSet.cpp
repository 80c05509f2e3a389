/*
 * Turns a kind and variant, or a table size and deck, into a RuleSet that the dealing and move
 * code reads as plain data. The two-seat builder first sets the fields for all kinds and then lets
 * the Czech block override some of them, so that block has to come after the others. TwoSeatRow
 * keeps these rows ready for lookup, while a larger table's rules are built afresh and returned by
 * value.
 */
#include "rules/table/RuleSet.h"

#include "model/Card.h"
#include "rules/table/Table.h"

namespace tarvik::table {

RuleSet TwoSeatRules(Kind kind, Variant variant) {
  RuleSet r;
  r.kind = kind;
  r.variant = variant;
  r.seats = 2;
  r.playerAndComputer = true;
  r.deck = DeckFrom(kSix);
  r.wholeDeckDeal = kind == Piled || kind == Road;
  // Two hands of 18 use up the 36 cards from six to ace, which is why no stock remains.
  r.handSize = r.wholeDeckDeal ? 18 : 6;
  r.fixedTrump = kind == Japanese ? Diamonds : -1;
  r.throwIn = r.coverRanks = variant != Variant::Simple;
  r.transfer = variant == Variant::Transfer;
  r.piles = kind != Road && kind != Czech;
  r.wrongCards = kind == Reverse;
  r.roadChain = r.throwInCovered = kind == Road;
  r.playerCover = CoverRuleOf(kind, false);
  r.computerCover = CoverRuleOf(kind, true);
  r.playerTransferBelow = kTransferBelow;
  r.computerPassRoomOnLead = kComputerPassRoomOnLead;
  r.computerPassRoom = kComputerPassRoom;
  r.playerTakesAtOnce = true;
  r.takerDraws = false;
  r.playerCoverAtLimitEnds = true;
  r.lastCover = LastCover::PlayerSeats;
  if (kind == Czech) {
    r.czech = true;
    r.throwIn = r.transfer = false;
    const bool version2 = variant == Variant::CzechVersion2;
    if (version2) r.deck &= ~RankSet(kSix);  // version 2 plays without the sixes
    r.handSize = variant == Variant::CzechVersion3 ? 6 : variant == Variant::CzechPharaoh ? 4 : 5;
    CzechCards& c = r.czechCards;
    // Without the sixes both special ranks move up by one: drawTwo becomes kSix + 1 and skip kSix
    // + 2.
    c.drawTwo = static_cast<int8_t>(version2 ? kSix + 1 : kSix);
    c.skip = static_cast<int8_t>(version2 ? kSix + 2 : kSix + 1);
    c.wild = variant == Variant::CzechVersion3 ? kJack : kQueen;
    c.again = kAce;
    c.sixAlwaysMatches = variant == Variant::CzechPentagon;
    c.aceCallsOnTrump = variant == Variant::CzechEnglish;
    c.drawUntilFits = variant == Variant::CzechSimple;
  }
  return r;
}

const RuleSet& TwoSeatRow(Kind kind, Variant variant) {
  struct Rows {
    RuleSet at[kKindCount][kVariantCount];
    Rows() {
      for (int k = 0; k < kKindCount; ++k)
        for (int v = 0; v < kVariantCount; ++v)
          at[k][v] = TwoSeatRules(static_cast<Kind>(k), static_cast<Variant>(v));
    }
  };
  // Built at the first call and kept until the program ends, so the references handed out stay
  // valid.
  static const Rows rows;
  const int k = Code(kind), v = Code(variant);
  if (k < 0 || k >= kKindCount || v < 0 || v >= kVariantCount)
    return rows.at[Code(Plain)][Code(Variant::ThrowUp)];
  return rows.at[k][v];
}

RuleSet LargerTableRules(int seats, int lowestRank, Variant variant, LargerTableOptions options) {
  RuleSet r;
  r.kind = Plain;
  r.variant = variant;
  r.seats = static_cast<int8_t>(seats);
  r.deck = DeckFrom(lowestRank);
  r.throwIn = r.coverRanks = variant != Variant::Simple;
  r.transfer = variant == Variant::Transfer;
  // BoutLimit(1) is also the default of boutLimit, so without the option the first bout has the
  // same limit as later ones.
  r.firstBoutLimit = static_cast<int8_t>(BoutLimit(options.firstBoutOfFive ? 0 : 1));
  r.playerTransferBelow = kMaxRow;
  r.throwers = options.throwers;
  return r;
}

}  // namespace tarvik::table
