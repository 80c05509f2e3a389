// Transfer: the defender lays the led rank and the attack passes to the next seat.
#include "rules/table/Moves.h"

namespace tarvik::table {

bool MayTransfer(const Table& t, const RuleSet& rules, int seat, CardId card) {
  if (!rules.transfer || seat != t.defender || t.attackCount == 0 || t.defenceCount != 0 ||
      t.defenderTakes || t.pileOpen || t.answeringTable == 1)
    return false;
  if (RankOf(card) != RankOf(t.attack[0]) || !Holds(t.hand[seat], card)) return false;
  const int next = NextInPlay(t, seat);
  if (next == seat) return false;
  const int after = t.attackCount + 1;
  if (after > rules.Limit(t.firstBoutDone)) return false;
  // The new defender must hold enough cards to cover everything then on the table.
  int room = rules.playerPassRoom;
  if (t.IsComputer(seat)) {
    room = t.attackCount == 1 ? rules.computerPassRoomOnLead : rules.computerPassRoom;
  } else if (t.attackCount >= rules.playerTransferBelow) {
    return false;
  }
  return TransferRoom(t.attackCount, CountOf(t.hand[next]), room);
}

}  // namespace tarvik::table
