// libFuzzer target: the save-record reader given arbitrary bytes. A refused
// record must leave the game untouched; an accepted one must put every card
// of the record on the table once, in the pile it named.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Fixture.h"
#include "store/SaveFile.h"

using namespace tarvik;
using namespace tarvik::testing;

namespace {

int CardsOf(const TCard (&pile)[kPileSlots], bool (&out)[4][9]) {
  int n = 0;
  std::memset(out, 0, sizeof out);
  for (const TCard& c : pile)
    if (IsPresent(c)) {
      out[c.Suit][c.Rank] = true;
      ++n;
    }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One game for the whole run, put back to the same table before each input.
  static TestGame t;
  static const GameState table = [] {
    t.pres.record = false;
    t.Setup(Clubs, "6C 7C", "AH", "", "", "9D", "10S JS");
    return t.s;
  }();
  t.s = table;
  uint8_t before[kRecordSize];
  EncodeRecord(t.s, before);

  SaveRecord r;
  const bool valid = ReadRecord(data, size, &r);
  const bool restored = t.game.RestoreRecord(data, size);
  if (valid != restored) std::abort();

  uint8_t after[kRecordSize];
  EncodeRecord(t.s, after);
  if (!restored) {
    if (std::memcmp(before, after, kRecordSize) != 0) std::abort();
    return 0;
  }
  if (!CheckCardInvariant(t.game, 36).empty()) std::abort();
  // The thirteen fields come back as they were written.
  if (std::memcmp(data, after, 13 * 4) != 0) std::abort();
  for (int p = 0; p < kPileCount; ++p) {
    bool want[4][9], got[4][9];
    if (CardsOf(r.Piles[p], want) != CardsOf(t.s.Piles[p], got)) std::abort();
    if (std::memcmp(want, got, sizeof want) != 0) std::abort();
  }
  return 0;
}
