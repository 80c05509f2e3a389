// save.dat: the undo snapshot and the saved game.
#include "model/BoutRules.h"
#include "store/SaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "model/GameState.h"
#include "model/Texts.h"
#include "store/FileAccess.h"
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

// A record is a table the game itself leaves between two actions, and the
// game recounts after every card: each pile is packed from its first slot.
bool Packed(const SaveRecord& r, int (&count)[kPileCount]) {
  for (int p = 0; p < kPileCount; ++p) {
    int n = 0;
    while (n < kPileSlots && IsPresent(r.Piles[p][n])) ++n;
    for (int i = n; i < kPileSlots; ++i)
      if (IsPresent(r.Piles[p][i])) return false;
    count[p] = n;
  }
  return count[TrumpCard] <= 1;
}

// The Czech played pile with its top card at TablePos; nothing else on the table.
bool CzechTable(const SaveRecord& r, const int (&count)[kPileCount]) {
  const int attack = count[AttackRow];
  return count[DefenceRow] == 0 && count[TrumpCard] == 0 &&
         r.TablePos == (attack > 0 ? attack - 1 : 0);
}

// A bout the rules can reach: no more attack cards than the bout's limit
// (five in the first bout, six later), each covering card on an attack
// card and the pair in play behind the covered ones, an uncovered attack of
// one rank (a lead with transfers, a pile, cards for a taker), and a side to
// move that can: the computer never waits with an empty table (it leads at
// once), and the player leads only from a hand that holds a card.
bool BoutTable(const SaveRecord& r, const int (&count)[kPileCount]) {
  const int attack = count[AttackRow], defence = count[DefenceRow];
  if (attack > BoutLimit(r.FirstBoutDone) || defence > attack) return false;
  if (r.TablePos < defence || r.TablePos > attack) return false;
  if (defence == 0)
    for (int i = 1; i < attack; ++i)
      if (r.Piles[AttackRow][i].Rank != r.Piles[AttackRow][0].Rank) return false;
  if (attack == 0)
    return r.Mover == Code(Side::Player) ? count[PlayerHand] > 0 : false;
  return true;
}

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
  bool seen[kSuits][kRanks] = {};
  int present = 0;
  for (const auto& pile : r.Piles)
    for (const TCard& c : pile) {
      // Empty slots are checked too: parts of the game read them.
      if (!In(c.Suit, 0, kSuits - 1) || !In(c.Rank, 0, kRanks - 1) || (c.Present & 0xFF) > 1)
        return false;
      if (!IsPresent(c)) continue;
      if (seen[c.Suit][c.Rank] || ++present > kDeckSize || (noSixes && c.Rank == Six)) return false;
      seen[c.Suit][c.Rank] = true;
    }
  // No card ever leaves a Czech deal: the piles hold the whole deck. In the
  // other kinds beaten cards leave the game; both hands may be played out
  // onto the table while the stock waits, but the side to move must be able
  // to (BoutTable).
  if (czech && present != (noSixes ? kDeckSize - kSuits : kDeckSize)) return false;
  int count[kPileCount];
  if (!Packed(r, count)) return false;
  return czech ? CzechTable(r, count) : BoutTable(r, count);
}

bool ReadRecord(const uint8_t* data, size_t size, SaveRecord* r) {
  if (!data || size < static_cast<size_t>(kRecordSize)) return false;
  DecodeRecord(data, r);
  return ValidRecord(*r);
}

bool WriteSaveSlot(const char* path, const char* temp, int slot, const uint8_t record[kRecordSize]) {
  if (slot != 0 && slot != 1) return false;
  // The whole new file is built here and replaces the old one in one step, so
  // a write cut short never costs the other slot. The other slot is kept
  // only from a save.dat of our own: a regular file, not a link, no longer
  // than the file we write.
  uint8_t file[kSaveFileSize];
  const FileReadResult old = ReadRegularFile(path, false, 0, file, sizeof file);
  if (old.result == FileRead::Failed ||
      (old.result == FileRead::Ok && !WritableRegularFile(path)))
    return false;  // there but not ours to write (a read-only file, one we cannot read)
  const bool ours = old.result == FileRead::Ok && old.fileSize <= kSaveFileSize;
  std::memcpy(file + slot * kRecordSize, record, kRecordSize);
  const int other = 1 - slot;
  // A new file, or one cut short, gets the record in the other slot as well.
  if (!ours || old.got < static_cast<size_t>((other + 1) * kRecordSize))
    std::memcpy(file + other * kRecordSize, record, kRecordSize);

  FileWrite written = ReplaceFile(path, temp, file, sizeof file);
  // A folder that takes no new file but holds a writable save.dat of ours:
  // write that in place, as before the replacing save.
  if (written == FileWrite::FolderRefused && old.result == FileRead::Ok &&
      WriteInPlace(path, file, sizeof file))
    written = FileWrite::Ok;
  return written == FileWrite::Ok;
}

}  // namespace tarvik
