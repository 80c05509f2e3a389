// The entries: whose turn it is, the legal moves, and Apply.
#include "rules/table/Moves.h"

namespace tarvik::table {

namespace {

// Who is asked next, for the prompt line.
void Prompt(const Table& t, const RuleSet& rules, Events& events) {
  if (!t.ended)
    events.Add(Event{EventKind::Prompt, kNoCard, Place::Hand, Place::Hand,
                     static_cast<int8_t>(ToAct(t, rules)), -1, 0});
}

}  // namespace

int ToAct(const Table& t, const RuleSet& rules) {
  if (t.ended) return -1;
  if (rules.czech) return t.mover;
  // An open pile is looked at before the cover counts: its cards lie uncovered, so the test
  // further down would give the turn to the defender while the attacker is still laying.
  if (t.attackCount == 0 || t.pileOpen) return t.attacker;
  // When no card lies open the last line would name the thrower, so these two states must be
  // caught before it.
  if (t.wrongCover || t.throwersDone) return t.defender;
  if (t.attackCount > t.defenceCount && !t.defenderTakes) return t.defender;
  return t.thrower;
}

int LegalMoves(const Table& t, const RuleSet& rules, int seat, Move* out) {
  if (seat < 0 || seat >= t.seats || seat != ToAct(t, rules)) return 0;
  return rules.czech ? CzechMoves(t, rules, seat, out) : BoutMoves(t, rules, seat, out);
}

bool IsLegal(const Table& t, const RuleSet& rules, int seat, Move move) {
  Move legal[kMaxMoves];
  const int n = LegalMoves(t, rules, seat, legal);
  for (int i = 0; i < n; ++i)
    if (legal[i] == move) return true;
  return false;
}

bool Apply(Table& t, const RuleSet& rules, int seat, Move move, Events& events) {
  // Checked before any write, so a refused move leaves both the table and the events as they were.
  if (!IsLegal(t, rules, seat, move)) return false;
  if (rules.czech) {
    ApplyCzech(t, rules, seat, move, events);
    Prompt(t, rules, events);
    return true;
  }
  ApplyBout(t, rules, seat, move, events);
  // Comes after the move, since ToAct must read the new state.
  Prompt(t, rules, events);
  return true;
}

}  // namespace tarvik::table
