// The bout over a Table: lead, cover, throw-in, piles, take and retreat, and the refills.
#include "model/Card.h"
#include "model/Codes.h"
#include "rules/table/Moves.h"

namespace tarvik::table {

namespace {

void Moved(Events& ev, CardId card, Place from, int seat, Place to, int toSeat = -1) {
  Event e{EventKind::CardMoved,        card, from, to, static_cast<int8_t>(seat),
          static_cast<int8_t>(toSeat), 0};
  ev.Add(e);
}

void Say(Events& ev, EventKind kind, int value, int seat = -1) {
  Event e{kind,
          kNoCard,
          Place::Hand,
          Place::Hand,
          static_cast<int8_t>(seat),
          -1,
          static_cast<int8_t>(value)};
  ev.Add(e);
}

int HandCount(const Table& t, int seat) { return CountOf(t.hand[seat]); }

bool InGame(const Table& t, int seat) { return t.place[seat] == 0; }

int PreviousInPlay(const Table& t, int seat) {
  for (int k = 1; k < t.seats; ++k) {
    const int s = (seat - k + t.seats) % t.seats;
    if (InGame(t, s)) return s;
  }
  return seat;
}

// Whether a seat may throw in to this bout at all.
bool IsThrower(const Table& t, const RuleSet& rules, int seat) {
  if (seat == t.defender || !InGame(t, seat)) return false;
  if (rules.throwers == Throwers::AllOthers) return true;
  return seat == NextInPlay(t, t.defender) || seat == PreviousInPlay(t, t.defender);
}

int ThrowerCount(const Table& t, const RuleSet& rules) {
  int n = 0;
  for (int s = 0; s < t.seats; ++s) n += IsThrower(t, rules, s);
  return n;
}

int NextThrower(const Table& t, const RuleSet& rules, int seat) {
  for (int k = 1; k <= t.seats; ++k) {
    const int s = (seat + k) % t.seats;
    if (IsThrower(t, rules, s)) return s;
  }
  return seat;
}

// A card of the ranks on the table (the simple form: of the attack only); on the road, a card
// that beats the last covering card.
bool RankOnTable(const Table& t, const RuleSet& rules, CardId card) {
  return MayThrowIn(
      card, t.attack, t.attackCount, t.defence, t.defenceCount, rules.roadChain, rules.coverRanks,
      [](CardId c) { return RankOf(c); },
      [&](CardId c, CardId on) { return Beats(c, on, t.trump); });
}

// Room for one more attack card: under the limit and never more open cards than the defender
// holds.
bool RoomToThrow(const Table& t, const RuleSet& rules) {
  return ThrowInRoom(t.attackCount, t.defenceCount, rules.Limit(t.firstBoutDone),
                     HandCount(t, t.defender));
}

void NewBout(Table& t, int attacker) {
  t.attackCount = t.defenceCount = 0;
  t.attacker = static_cast<int8_t>(attacker);
  t.defender = static_cast<int8_t>(NextInPlay(t, attacker));
  t.thrower = t.attacker;
  t.passes = 0;
  t.defenderTakes = t.pileOpen = t.throwersDone = t.wrongCover = false;
  t.answeringTable = 0;
}

void Refill(Table& t, const RuleSet& rules, int seat, Events& ev) {
  while (HandCount(t, seat) < rules.refillTo) {
    CardId card;
    Place from;
    if (t.stockCount > 0) {
      card = t.stock[--t.stockCount];
      from = Place::Stock;
    } else if (t.trumpCard != kNoCard) {
      card = t.trumpCard;  // always the last card drawn
      t.trumpCard = kNoCard;
      from = Place::TrumpCard;
    } else {
      return;
    }
    t.hand[seat] |= Bit(card);
    Moved(ev, card, from, -1, Place::Hand, seat);
    Say(ev, EventKind::Effect, Code(Effect::Draw));
  }
}

// The attacker first, the other seats in turn order, the defender last.
void RefillAll(Table& t, const RuleSet& rules, int attacker, int defender, bool defenderDraws,
               Events& ev) {
  for (int k = 0; k < t.seats; ++k) {
    const int s = (attacker + k) % t.seats;
    if (s != defender && InGame(t, s)) Refill(t, rules, s, ev);
  }
  if (defenderDraws) Refill(t, rules, defender, ev);
}

void MoveTableTo(Table& t, int seat, Events& ev) {
  for (int i = 0; i < t.attackCount; ++i) {
    t.hand[seat] |= Bit(t.attack[i]);
    Moved(ev, t.attack[i], Place::Attack, -1, Place::Hand, seat);
  }
  for (int i = 0; i < t.defenceCount; ++i) {
    t.hand[seat] |= Bit(t.defence[i]);
    Moved(ev, t.defence[i], Place::Defence, -1, Place::Hand, seat);
  }
  t.attackCount = t.defenceCount = 0;
}

// The defender takes every card on the table; the seat after him attacks next.
void TakeNow(Table& t, const RuleSet& rules, Events& ev) {
  const int taker = t.defender, attacker = t.attacker;
  Say(ev, EventKind::Voice, Code(t.IsComputer(taker) ? Voice::ComputerTakes : Voice::PlayerTakes));
  Say(ev, EventKind::Effect, Code(Effect::TakeTable));
  MoveTableTo(t, taker, ev);
  RefillAll(t, rules, attacker, taker, rules.takerDraws, ev);
  CheckGameEnd(t, rules, ev);
  NewBout(t, NextInPlay(t, taker));
}

// Every card on the table goes out; the defender attacks next.
void RetreatNow(Table& t, const RuleSet& rules, Events& ev) {
  const int attacker = t.attacker, defender = t.defender;
  Say(ev, EventKind::Voice,
      Code(t.IsComputer(attacker) ? Voice::RetreatComputerLed : Voice::RetreatPlayerLed));
  Say(ev, EventKind::Effect, Code(Effect::RetreatGoes));
  for (int i = 0; i < t.attackCount; ++i) {
    t.out |= Bit(t.attack[i]);
    Moved(ev, t.attack[i], Place::Attack, -1, Place::Out);
  }
  for (int i = 0; i < t.defenceCount; ++i) {
    t.out |= Bit(t.defence[i]);
    Moved(ev, t.defence[i], Place::Defence, -1, Place::Out);
  }
  t.attackCount = t.defenceCount = 0;
  t.firstBoutDone = true;
  RefillAll(t, rules, attacker, defender, true, ev);
  CheckGameEnd(t, rules, ev);
  NewBout(t, InGame(t, defender) ? defender : NextInPlay(t, defender));
}

// The throwers are done: an open card makes the defender take; in the reverse kind the last
// pair decides.
void EndBout(Table& t, const RuleSet& rules, Events& ev) {
  t.firstBoutDone = true;
  const int last = t.attackCount - 1;
  const bool lastPairFails = rules.wrongCards && last >= 0 && t.defenceCount == t.attackCount &&
                             !Beats(t.defence[last], t.attack[last], t.trump);
  if (t.attackCount > t.defenceCount || lastPairFails)
    TakeNow(t, rules, ev);
  else
    RetreatNow(t, rules, ev);
}

// Reverse kind: a card thrown in against the rules makes the thrower take the table; the
// defender refills and attacks.
void WrongThrowIn(Table& t, const RuleSet& rules, int seat, Events& ev) {
  const int defender = t.defender;
  MoveTableTo(t, seat, ev);
  Refill(t, rules, defender, ev);
  CheckGameEnd(t, rules, ev);
  NewBout(t, defender);
}

void Lay(Table& t, int seat, CardId card, Place to, Events& ev) {
  t.hand[seat] &= ~Bit(card);
  if (to == Place::Defence)
    t.defence[t.defenceCount++] = card;
  else
    t.attack[t.attackCount++] = card;
  Moved(ev, card, Place::Hand, seat, to);
  Say(ev, EventKind::Effect,
      Code(t.IsComputer(t.attacker) ? Effect::ComputerAttackCard : Effect::PlayerAttackCard));
}

}  // namespace

bool Covers(const Table& t, const RuleSet& rules, int seat, CardId card, CardId attack) {
  return tarvik::Covers(t.IsComputer(seat) ? rules.computerCover : rules.playerCover,
                        SuitOf(card), RankOf(card), SuitOf(attack), RankOf(attack), t.trump);
}

int NextInPlay(const Table& t, int seat) {
  for (int k = 1; k < t.seats; ++k) {
    const int s = (seat + k) % t.seats;
    if (InGame(t, s)) return s;
  }
  return seat;
}

int BoutMoves(const Table& t, const RuleSet& rules, int seat, Move* out) {
  int n = 0;
  const CardSet hand = t.hand[seat];
  auto add = [&](MoveKind kind, CardId card = kNoCard) { out[n++] = Move{kind, card}; };
  const int a = t.attackCount, d = t.defenceCount;
  const bool player = !t.IsComputer(seat);

  if (seat == t.defender && (t.wrongCover || t.throwersDone)) {
    add(t.wrongCover ? MoveKind::Take : MoveKind::Done);
    return n;
  }
  if (seat == t.defender && a > d && !t.defenderTakes && !t.pileOpen) {
    ForEach(hand, [&](CardId c) {
      if (MayTransfer(t, rules, seat, c)) add(MoveKind::Transfer, c);
    });
    // The player may not cover past the limit; a wrong card only below it.
    const int limit = rules.Limit(t.firstBoutDone);
    const bool any = rules.wrongCards && (!player || a < limit);
    if (!player || CoverRoom(a, d, limit))
      ForEach(hand, [&](CardId c) {
        if (any || Covers(t, rules, seat, c, t.attack[d])) add(MoveKind::Play, c);
      });
    add(MoveKind::Take);
    return n;
  }

  // The thrower: a lead, throw-ins, piles, or done.
  const int defenderHolds = HandCount(t, t.defender);
  const bool piles = rules.piles && player && defenderHolds > a;
  if (a == 0) {
    ForEach(hand, [&](CardId c) {
      add(MoveKind::Play, c);
      if (piles && (CountOf(hand & RankSet(RankOf(c))) > 1 || CountOf(hand) == 1))
        add(MoveKind::Pile, c);
    });
    return n;
  }
  add(MoveKind::Done);
  const CardSet led = RankSet(RankOf(t.attack[0]));
  if (t.pileOpen) {
    if (piles) ForEach(hand & led, [&](CardId c) { add(MoveKind::Pile, c); });
    return n;
  }
  const bool barred = !rules.throwIn || (rules.throwInCovered && d < a);
  if (!barred && RoomToThrow(t, rules))
    ForEach(hand, [&](CardId c) {
      if (rules.wrongCards || RankOnTable(t, rules, c)) add(MoveKind::Play, c);
    });
  if (piles && d == 0) ForEach(hand & led, [&](CardId c) { add(MoveKind::Pile, c); });
  return n;
}

namespace {

void ApplyBoutMove(Table& t, const RuleSet& rules, int seat, Move move, Events& ev) {
  const bool player = !t.IsComputer(seat);
  switch (move.kind) {
    case MoveKind::Play:
      if (seat == t.defender && t.attackCount > t.defenceCount && !t.defenderTakes) {
        const CardId attack = t.attack[t.defenceCount];
        const bool atLimit = t.attackCount == rules.Limit(t.firstBoutDone);
        Lay(t, seat, move.card, Place::Defence, ev);
        if (!Covers(t, rules, seat, move.card, attack) && player) {
          t.wrongCover = true;  // he has not shed the card: no end yet, he takes
          return;
        }
        if (player && atLimit && rules.playerCoverAtLimitEnds) {
          RetreatNow(t, rules, ev);
          return;
        }
        CheckGameEnd(t, rules, ev);
        if (t.ended) return;
        if (t.defenceCount == t.attackCount) {
          const bool wholeTable = t.answeringTable != 0;
          t.answeringTable = 0;
          // Nothing can follow: the simple form's answer to a whole table, or (at the larger
          // table) a defender with nothing left in hand.
          if ((wholeTable && !rules.throwIn) ||
              (!rules.playerAndComputer && HandCount(t, t.defender) == 0))
            EndBout(t, rules, ev);
        }
        return;
      }
      if (t.attackCount > 0 && rules.wrongCards && !RankOnTable(t, rules, move.card)) {
        Lay(t, seat, move.card, Place::Attack, ev);
        WrongThrowIn(t, rules, seat, ev);
        return;
      }
      Lay(t, seat, move.card, Place::Attack, ev);
      t.passes = 0;
      t.thrower = static_cast<int8_t>(seat);
      CheckGameEnd(t, rules, ev);
      return;
    case MoveKind::Pile:
      Lay(t, seat, move.card, Place::Attack, ev);
      t.pileOpen = true;
      t.defenderTakes = false;
      CheckGameEnd(t, rules, ev);
      if (!t.ended && t.hand[seat] == 0) {  // his last card: the pile is handed over at once
        t.pileOpen = false;
        t.answeringTable = 1;
      }
      return;
    case MoveKind::Transfer: {
      const int next = NextInPlay(t, seat);
      Lay(t, seat, move.card, Place::Attack, ev);
      t.attacker = t.thrower = static_cast<int8_t>(seat);
      t.defender = static_cast<int8_t>(next);
      t.passes = 0;
      // The computer answers a table the player passed to it as a whole.
      t.answeringTable = rules.playerTakesAtOnce && t.IsComputer(next) && player ? 2 : 0;
      CheckGameEnd(t, rules, ev);
      return;
    }
    case MoveKind::Take:
      if (t.wrongCover || t.answeringTable != 0 || (player && rules.playerTakesAtOnce)) {
        if (t.answeringTable == 0 || !rules.throwIn) t.firstBoutDone = true;
        TakeNow(t, rules, ev);
      } else {
        t.defenderTakes = true;
        t.thrower = t.attacker;
        t.passes = 0;
        Say(ev, EventKind::Voice, Code(Voice::ComputerTakes));
      }
      return;
    case MoveKind::Done:
      if (t.pileOpen) {
        t.pileOpen = false;
        t.answeringTable = 1;
        return;
      }
      if (seat == t.defender) {  // reverse: he ends the bout the throwers left
        EndBout(t, rules, ev);
        return;
      }
      if (rules.wrongCards && !player && !t.IsComputer(t.defender) &&
          t.attackCount == t.defenceCount) {
        t.throwersDone = true;
        return;
      }
      if (++t.passes >= ThrowerCount(t, rules)) {
        EndBout(t, rules, ev);
        return;
      }
      t.thrower = static_cast<int8_t>(NextThrower(t, rules, seat));
      return;
    default:
      return;
  }
}

// A thrower who has gone out hands his turn to the next; with nobody left to throw in, the
// bout ends once the defender has answered.
void HandOnTurn(Table& t, const RuleSet& rules, Events& ev) {
  if (t.ended || t.attackCount == 0 || IsThrower(t, rules, t.thrower)) return;
  if (ThrowerCount(t, rules) > 0) {
    t.thrower = static_cast<int8_t>(NextThrower(t, rules, t.thrower));
    return;
  }
  if (t.defenderTakes || t.attackCount == t.defenceCount) EndBout(t, rules, ev);
}

}  // namespace

void ApplyBout(Table& t, const RuleSet& rules, int seat, Move move, Events& ev) {
  ApplyBoutMove(t, rules, seat, move, ev);
  HandOnTurn(t, rules, ev);
}

}  // namespace tarvik::table
