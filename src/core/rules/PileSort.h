#pragma once
// What the recount knows of each pile since it last sorted it, so that it
// sorts only the piles a movement changed. The engine's own writers record
// each change (Changed, Put, Lost, Emptied); code that writes the piles from
// outside calls Game::PilesChanged or Game::CountPiles. Builds with
// assertions check that nothing slipped past.
#include <cstdint>

#include "model/Card.h"
#include "model/GameState.h"

namespace tarvik {

class PileSort {
 public:
  // Any change at or below the slot.
  void Changed(int pile, int slot) {
    PileLow[pile] = 0;
    PileLostAt[pile] = -2;
    PileAppended[pile] = -1;
    if (slot >= PileReach[pile]) PileReach[pile] = slot + 1;
  }
  // A card laid into the slot, or taken out of it; nothing else moved.
  void Put(int pile, int slot) {
    if (PileAppended[pile] >= 0 && PileLostAt[pile] == -1 &&
        slot == SortedCount[pile] + PileAppended[pile])
      ++PileAppended[pile];
    else
      PileAppended[pile] = -1;
    if (slot < PileLow[pile]) PileLow[pile] = slot;
    if (slot >= PileReach[pile]) PileReach[pile] = slot + 1;
  }
  void Lost(int pile, int slot) {
    if (PileAppended[pile] != 0) PileAppended[pile] = -1;
    PileLostAt[pile] = PileLostAt[pile] == -1 && PileAppended[pile] == 0 ? slot : -2;
    if (slot < PileLow[pile]) PileLow[pile] = slot;
    if (slot >= PileReach[pile]) PileReach[pile] = slot + 1;
  }
  void Emptied(const GameState& S, int pile);  // every slot up to its reach cleared in place
  void AllChanged();                           // the next recount sorts every pile
  // Every slot from here on is empty (sweeps of a row stop there).
  int Reach(int pile) const { return PileReach[pile]; }

  // The pile packed and, a hand, ordered as the settings say; its count.
  int Sort(GameState& S, int pile);
  // Every counted pile sorted where it changed, and the counts.
  void Recount(GameState& S);

 private:
  static int64_t Order(const GameState& S, int pile);
  // The pile's count, sorted in the given order; the sorting itself only
  // when something changed.
  int SortIn(GameState& S, int pile, int64_t order) {
    if (PileLostAt[pile] == -1 && PileAppended[pile] == 0 && SortedOrder[pile] == order) {
#ifndef NDEBUG
      CheckSorted(S, pile, order);
#endif
      return SortedCount[pile];
    }
    return Resort(S, pile, order);
  }
  int Resort(GameState& S, int pile, int64_t order);
#ifndef NDEBUG
  void CheckSorted(const GameState& S, int pile, int64_t order) const;
#endif
  bool SortCards(const GameState& S, TCard* cards, int from, int reach, int pile, int64_t order,
                 int* count) const;
  bool OrderCards(const GameState& S, TCard* cards, int n, int sorted, int pile) const;
  const int8_t* KeysFor(int trump, bool bySuit) const;

  int64_t SortedOrder[kPileCount] = {};  // the order the pile was sorted in
  int32_t SortedCount[kPileCount] = {};  // its cards then
  int32_t PileReach[kPileCount] = {};
  int32_t PileLow[kPileCount] = {};      // every slot below this one is as sorted
  // The movements since the sort: cards taken out (the one slot; -1 none,
  // -2 more than one or other changes), cards laid on behind the last (how
  // many; -1 other changes). Both -1 and 0: untouched. Appended 0: the pile
  // only lost cards, and a sorted pile without some of its cards is sorted.
  int32_t PileLostAt[kPileCount] = {-2, -2, -2, -2, -2, -2, -2};
  int32_t PileAppended[kPileCount] = {-1, -1, -1, -1, -1, -1, -1};

  // Display keys of the 36 cards for the hands' order, kept for one trump.
  struct HandKeys {
    int trump = -1000;
    int8_t bySuit[kDeckSize];
    int8_t byRank[kDeckSize];
  };
  mutable HandKeys Keys;
};

}  // namespace tarvik
