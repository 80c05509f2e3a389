#pragma once
// The rules of a bout that the engine, the search, the hint, the save record's check and the
// rules core all apply: each said once here, over plain numbers, so that a GameState (the
// engine's cards) and a Table (the core's) ask the same question.
#include "model/Card.h"
#include "model/Codes.h"

namespace tarvik {

// Attack cards a bout allows: five until the first bout is done, six after.
constexpr int BoutLimit(int FirstBoutDone) { return FirstBoutDone == 1 ? 6 : 5; }

// Room for one more attack card: under the limit, and never more open cards than the defender
// holds (a covered table needs him to hold one card at least).
constexpr bool ThrowInRoom(int attack, int defence, int limit, int defenderHolds) {
  if (attack >= limit) return false;
  return attack == defence ? defenderHolds > 0
                           : attack > defence && attack - defence < defenderHolds;
}

// The player may still cover: an open attack card, and no more attack cards than the limit (a
// cover at the limit ends the bout).
constexpr bool CoverRoom(int attack, int defence, int limit) {
  return defence < attack && attack <= limit;
}

// A card that may follow the lead: one of a rank on the table (in the simple form of the attack
// only, `defenceRanks` false); on the road, one that beats the last covering card. Works on
// either kind of card: `rank(c)` and `beats(c, on)` read it.
template <class Card, class RankFn, class BeatsFn>
constexpr bool MayThrowIn(const Card& card, const Card* attack, int attacks, const Card* defence,
                          int defences, bool roadChain, bool defenceRanks, RankFn rank,
                          BeatsFn beats) {
  if (roadChain) return defences > 0 && beats(card, defence[defences - 1]);
  for (int i = 0; i < attacks; ++i)
    if (rank(attack[i]) == rank(card)) return true;
  if (defenceRanks)
    for (int i = 0; i < defences; ++i)
      if (rank(defence[i]) == rank(card)) return true;
  return false;
}

// Same suit and higher, or a trump on a plain card.
constexpr bool Beats(int suit, int rank, int onSuit, int onRank, int trump) {
  if (suit == onSuit) return rank > onRank;
  return suit == trump && onSuit != trump;
}
inline bool Beats(const TCard& card, const TCard& on, int trump) {
  return Beats(card.Suit, card.Rank, on.Suit, on.Rank, trump);
}

// What may cover an attack card, besides the rules every kind shares.
enum class CoverRule : uint8_t {
  Standard,        // a higher card of its suit, or a trump on a plain card
  SpadesBySpades,  // as Standard, but a spade only by a higher spade
  WithinSuit,      // only a higher card of its suit, never a trump
};

// The Japanese kind: the player's spades fall only to spades, the computer covers only within
// the suit.
constexpr CoverRule CoverRuleOf(Kind kind, bool computer) {
  if (kind != Japanese) return CoverRule::Standard;
  return computer ? CoverRule::WithinSuit : CoverRule::SpadesBySpades;
}

constexpr bool Covers(CoverRule rule, int suit, int rank, int onSuit, int onRank, int trump) {
  switch (rule) {
    case CoverRule::Standard:
      break;
    case CoverRule::SpadesBySpades:
      if (onSuit == Spades && suit != Spades) return false;
      break;
    case CoverRule::WithinSuit:
      return suit == onSuit && rank > onRank;
  }
  return Beats(suit, rank, onSuit, onRank, trump);
}
inline bool Covers(CoverRule rule, const TCard& card, const TCard& on, int trump) {
  return Covers(rule, card.Suit, card.Rank, on.Suit, on.Rank, trump);
}

// Passing the attack on. The player passes while fewer than kTransferBelow cards lie and nothing
// is covered; the new defender must then face every attack card and `room` cards more. The
// computer asks more room than the player gets: one card on the player's lead (a hand of three),
// two after the player passed to it (a hand two larger than the table).
constexpr int kTransferBelow = 5;
constexpr int kPlayerPassRoom = 0;
constexpr int kComputerPassRoomOnLead = 1;
constexpr int kComputerPassRoom = 2;

constexpr bool TransferRoom(int attack, int newDefenderHolds, int room) {
  return newDefenderHolds >= attack + 1 + room;
}
// A moment the player may pass at: some attack, nothing covered, under kTransferBelow cards.
constexpr bool TransferMoment(int attack, int defence) {
  return attack > 0 && defence == 0 && attack < kTransferBelow;
}
constexpr bool PlayerMayPass(int attack, int defence, int computerHolds) {
  return TransferMoment(attack, defence) && TransferRoom(attack, computerHolds, kPlayerPassRoom);
}
// The computer passing the player's lead on (one attack card), or passing back an attack the
// player passed to it.
constexpr bool ComputerMayPass(bool onLead, int attack, int playerHolds) {
  return onLead ? TransferRoom(1, playerHolds, kComputerPassRoomOnLead)
                : TransferRoom(attack, playerHolds, kComputerPassRoom);
}

}  // namespace tarvik
