// save.dat: the undo snapshot and the saved game.
#include "store/SaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "model/GameState.h"
#include "model/Texts.h"
#include "store/Settings.h"

namespace tarvik {

namespace {

// Points only ever move by a few hundred per deal; anything far beyond is damage.
constexpr int32_t kPointsLimit = 1000000;

void Put32(uint8_t*& p, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  p[0] = static_cast<uint8_t>(u);
  p[1] = static_cast<uint8_t>(u >> 8);
  p[2] = static_cast<uint8_t>(u >> 16);
  p[3] = static_cast<uint8_t>(u >> 24);
  p += 4;
}

int32_t Get32(const uint8_t*& p) {
  const uint32_t u =
      uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
  p += 4;
  return static_cast<int32_t>(u);
}

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

}  // namespace

void EncodeRecord(const GameState& s, uint8_t out[kRecordSize]) {
  uint8_t* p = out;
  const int32_t fields[kRecordFields] = {
      s.PileAttack,       s.KeyNoTransfer, s.TablePos,   s.SelectedCard, s.FirstBoutDone,
      Code(s.FormGame),   Code(s.VidGame), s.Trump,      Code(s.Mover),  Code(s.PromptCode),
      Code(s.ButtonCode), s.PlayerPoints,  s.CompPoints,
  };
  for (int32_t v : fields) Put32(p, v);
  for (const auto& pile : s.Piles)
    for (const TCard& c : pile) {
      Put32(p, c.Suit);
      Put32(p, c.Rank);
      Put32(p, c.Present);
    }
}

void DecodeRecord(const uint8_t in[kRecordSize], SaveRecord* r) {
  const uint8_t* p = in;
  int32_t* const fields[kRecordFields] = {
      &r->PileAttack, &r->KeyNoTransfer, &r->TablePos,   &r->SelectedCard, &r->FirstBoutDone,
      &r->FormGame,   &r->VidGame,       &r->Trump,      &r->Mover,        &r->PromptCode,
      &r->ButtonCode, &r->PlayerPoints,  &r->CompPoints,
  };
  for (int32_t* f : fields) *f = Get32(p);
  for (auto& pile : r->Piles)
    for (TCard& c : pile) {
      c.Suit = Get32(p);
      c.Rank = Get32(p);
      c.Present = Get32(p);
    }
}

bool ValidRecord(const SaveRecord& r) {
  if (!In(r.PileAttack, 0, 1) || !In(r.KeyNoTransfer, 0, 1) || !In(r.FirstBoutDone, 0, 1))
    return false;
  if (!In(r.TablePos, 0, kPileSlots - 1) || !In(r.SelectedCard, -1, kPileSlots - 1)) return false;
  if (!KindOffers(r.VidGame, r.FormGame) || !In(r.Trump, 0, 3) ||
      !In(r.Mover, Code(Side::Computer), Code(Side::Player)))
    return false;
  if (!In(r.PromptCode, 0, kPromptCount - 1) || !In(r.ButtonCode, 0, kButtonCount - 1))
    return false;
  if (!In(r.PlayerPoints, -kPointsLimit, kPointsLimit) ||
      !In(r.CompPoints, -kPointsLimit, kPointsLimit))
    return false;
  // Czech version 2 plays without the sixes.
  const bool czech = r.VidGame == Code(Kind::Czech);
  const bool noSixes = czech && r.FormGame == Code(Variant::CzechVersion2);
  bool seen[4][9] = {};
  int present = 0;
  for (const auto& pile : r.Piles)
    for (const TCard& c : pile) {
      // Empty slots are checked too: parts of the game read them.
      if (!In(c.Suit, 0, 3) || !In(c.Rank, 0, 8) || (c.Present & 0xFF) > 1) return false;
      if (!IsPresent(c)) continue;
      if (seen[c.Suit][c.Rank] || ++present > kDeckSize || (noSixes && c.Rank == 0)) return false;
      seen[c.Suit][c.Rank] = true;
    }
  // No card ever leaves a Czech deal: the piles hold the whole deck. In the
  // other kinds beaten cards leave the game, but a game in progress always
  // has a card in a hand.
  if (czech) return present == (noSixes ? kDeckSize - 4 : kDeckSize);
  for (int hand : {CompHand, PlayerHand})
    for (const TCard& c : r.Piles[hand])
      if (IsPresent(c)) return true;
  return false;
}

bool ReadRecord(const uint8_t* data, size_t size, SaveRecord* r) {
  if (!data || size < static_cast<size_t>(kRecordSize)) return false;
  DecodeRecord(data, r);
  return ValidRecord(*r);
}

}  // namespace tarvik
