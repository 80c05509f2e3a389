/*
 * Answers whether the player's seat may make a move, by turning the engine's state into a small
 * table and asking table::IsLegal under a row of rules. PlayerMay takes the plain row of the kind
 * and variant, while PlayerCardMay takes an altered copy and adjusts the table first. Debug builds
 * compare the small table's moves with those of the full conversion. The state itself is only
 * read.
 */
#include "rules/Legal.h"

#include <algorithm>
#include <cassert>

#include "rules/table/FromGameState.h"

namespace tarvik {

namespace {

#ifndef NDEBUG
// The short table the checks read gives the moves the whole table gives.
bool SameMoves(const GameState& s, const table::RuleSet& rules, const table::Table& quick) {
  table::Move a[table::kMaxMoves], b[table::kMaxMoves];
  const int n = table::LegalMoves(quick, rules, table::kPlayerSeat, a);
  const int m = table::LegalMoves(table::FromGameState(s, rules), rules, table::kPlayerSeat, b);
  // The counts are compared first, so b is read only where it was filled; the order of the moves
  // must agree too.
  return n == m && std::equal(a, a + n, b);
}
#endif

// The rows PlayerCard asks: every throw-in open to the ranks the row counts.
const table::RuleSet& PlayerCardRow(Kind kind, Variant variant) {
  struct Rows {
    table::RuleSet at[kKindCount][kVariantCount];
    Rows() {
      for (int k = 0; k < kKindCount; ++k)
        for (int v = 0; v < kVariantCount; ++v) {
          table::RuleSet& r = at[k][v];
          r = table::TwoSeatRow(static_cast<Kind>(k), static_cast<Variant>(v));
          r.throwIn = true;
          r.throwInCovered = false;
        }
    }
  };
  static const Rows rows;
  const table::RuleSet& row = table::TwoSeatRow(kind, variant);
  // Indexed by the kind and variant of the row found, not by the arguments, so both lookups end at
  // the same rules.
  return rows.at[Code(row.kind)][Code(row.variant)];
}

}  // namespace

bool PlayerCardMay(const GameState& s, table::MoveKind kind, int slot) {
  if (slot < 0 || slot >= s.PlayerCount || slot >= kPileSlots || !s.Has(PlayerHand, slot))
    return false;
  const table::RuleSet& rules = PlayerCardRow(s.VidGame, s.FormGame);
  table::Table t = table::ForMoves(s, rules);
  assert(SameMoves(s, rules, t));
  // These changes must follow the assertion, which expects the table as ForMoves built it. With
  // the computer attacking, two attack cards and two covers set throwersDone; two and one do not.
  t.wrongCover = false;
  t.throwersDone = t.attackCount > 0 && t.attackCount == t.defenceCount &&
                   t.attacker == table::kComputerSeat;
  return table::IsLegal(t, rules, table::kPlayerSeat,
                        table::Move{kind, table::CardOf(s.Piles[PlayerHand][slot])});
}

bool PlayerMay(const GameState& s, table::Move move) {
  const table::RuleSet& rules = table::TwoSeatRow(s.VidGame, s.FormGame);
  const table::Table t = table::ForMoves(s, rules);
  assert(SameMoves(s, rules, t));
  return table::IsLegal(t, rules, table::kPlayerSeat, move);
}

bool BoutCardAgrees(const GameState& s, table::MoveKind kind, int slot, bool engine) {
  return s.CheckMode || s.VidGame == Czech || engine == PlayerCardMay(s, kind, slot);
}

bool PlayerMay(const GameState& s, table::MoveKind kind, int slot) {
  if (slot < 0 || slot >= s.PlayerCount || slot >= kPileSlots || !s.Has(PlayerHand, slot))
    return false;
  return PlayerMay(s, table::Move{kind, table::CardOf(s.Piles[PlayerHand][slot])});
}

}  // namespace tarvik
