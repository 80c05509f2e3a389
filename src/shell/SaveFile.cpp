// save.dat: the undo snapshot and the saved game.
#include "shell/SaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "model/Texts.h"
#include "rules/Game.h"
#include "shell/Settings.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace tarvik {

namespace {

// Points only ever move by a few hundred per deal; anything far beyond is damage.
constexpr int32_t kPointsLimit = 1000000;
constexpr const char* kTempSuffix = ".tmp";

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

// "<SaveFolder>/<name><suffix>", or the bare name in the working folder.
bool BuildPath(const Game& g, const char* suffix, char* out, size_t size) {
  const char* folder = g.SaveFolder;
  const void* end = std::memchr(folder, 0, sizeof g.SaveFolder);
  if (!end) return false;
  const size_t len = static_cast<size_t>(static_cast<const char*>(end) - folder);
  const bool needsSep = len > 0 && folder[len - 1] != '/' && folder[len - 1] != '\\';
  const int n =
      std::snprintf(out, size, "%s%s%s%s", folder, needsSep ? "/" : "", kSaveFileName, suffix);
  return n > 0 && static_cast<size_t>(n) < size;
}

// The whole file in one go; false when any part of it did not reach the disk.
bool WriteWhole(std::FILE* f, const uint8_t* data, size_t size) {
  bool ok = std::fwrite(data, 1, size, f) == size;
  ok = std::fflush(f) == 0 && ok;
  return std::fclose(f) == 0 && ok;
}

bool ReplaceFile(const char* from, const char* to) {
#ifdef _WIN32
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  return std::rename(from, to) == 0;
#endif
}

}  // namespace

const char* SaveOpenMessage(int language) {
  return language == 1 ? "Don't open file" : "Не удается открыть файл";
}
const char* SaveReadMessage(int language) {
  return language == 1 ? "Don't read file" : "Не удается прочесть данные из файла";
}
const char* SaveCreateMessage(int language) {
  return language == 1 ? "Don't create file for save game"
                       : "Не удается создать файл для сохранения игры";
}

void EncodeRecord(const GameState& s, uint8_t out[kRecordSize]) {
  uint8_t* p = out;
  const int32_t fields[kRecordFields] = {
      s.PileAttack, s.KeyNoTransfer, s.TablePos,   s.SelectedCard, s.FirstBoutDone,
      s.FormGame,   s.VidGame,       s.Trump,      s.Mover,        s.PromptCode,
      s.ButtonCode, s.PlayerPoints,  s.CompPoints,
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
  if (!KindOffers(r.VidGame, r.FormGame) || !In(r.Trump, 0, 3) || !In(r.Mover, 0, 1)) return false;
  if (!In(r.PromptCode, 0, 12) || !In(r.ButtonCode, 0, 5)) return false;
  if (!In(r.PlayerPoints, -kPointsLimit, kPointsLimit) ||
      !In(r.CompPoints, -kPointsLimit, kPointsLimit))
    return false;
  bool seen[4][9] = {};
  int present = 0;
  for (const auto& pile : r.Piles)
    for (const TCard& c : pile) {
      // Empty slots are checked too: parts of the game read them.
      if (!In(c.Suit, 0, 3) || !In(c.Rank, 0, 8) || (c.Present & 0xFF) > 1) return false;
      if (!IsPresent(c)) continue;
      if (seen[c.Suit][c.Rank] || ++present > kDeckSize) return false;
      seen[c.Suit][c.Rank] = true;
    }
  return true;
}

bool ReadRecord(const uint8_t* data, size_t size, SaveRecord* r) {
  if (!data || size < static_cast<size_t>(kRecordSize)) return false;
  DecodeRecord(data, r);
  return ValidRecord(*r);
}

bool RestoreRecord(Game& g, const uint8_t* data, size_t size) {
  SaveRecord r;
  if (!ReadRecord(data, size, &r)) return false;
  GameState& s = g.S;
  s.PlayerPoints = r.PlayerPoints;
  s.CompPoints = r.CompPoints;
  s.PileAttack = r.PileAttack;
  s.KeyNoTransfer = r.KeyNoTransfer;
  s.TablePos = r.TablePos;
  s.SelectedCard = r.SelectedCard;
  s.FirstBoutDone = r.FirstBoutDone;
  s.FormGame = r.FormGame;
  s.VidGame = r.VidGame;
  s.Trump = r.Trump;
  s.Mover = r.Mover;
  g.ShowPrompt(r.PromptCode, r.ButtonCode);
  std::memcpy(s.Piles, r.Piles, sizeof s.Piles);
  g.SetGameKind(s.FormGame, s.VidGame, s.Language, false);
  // A suit call open before the restore belongs to the move being undone.
  s.SuitCallOpen = 0;
  g.P.PlaceControls();
  g.ShowStatistics();
  g.CountPiles();
  g.P.DrawTable();

  // Keyboard play stays on the hand: the pointer goes back over the card.
  if (s.HoverCard != -1 && s.SelectedCard != -1) {
    const int n = s.PlayerCount;
    if (s.SelectedCard + 1 != n && s.SelectedCard + 1 < kPileSlots) ++s.SelectedCard;
    const HandPlace& h = s.L.HandLayout[n];
    const int sel = s.SelectedCard;
    int x;
    if (sel == 0) {
      x = h.FirstX + (n - 1) * h.Step + 37;
    } else {
      const bool last = sel == n - 1;
      int o;
      if (h.Step >= kCardW)
        o = last ? 37 : 37 - h.Step;
      else
        o = last ? h.Step / 2 : -(h.Step / 2);
      x = h.FirstX + sel * h.Step + o;
    }
    g.P.MovePointer(x, s.L.PlayerHandY + 136);
  }
  return true;
}

void Game::WriteSaveFile(int slot) {
  if (slot != 0 && slot != 1) return;
  if (slot == 0 && !UndoPoints) return;
  char path[sizeof SaveFolder + 16];
  char temp[sizeof SaveFolder + 16];
  if (!BuildPath(*this, "", path, sizeof path) ||
      !BuildPath(*this, kTempSuffix, temp, sizeof temp)) {
    P.ShowMessage(SaveCreateMessage(S.Language), GameName(S.Language));
    return;
  }

  // The whole new file is built here and replaces the old one in one step, so
  // a write cut short never costs the other slot.
  uint8_t file[kSaveFileSize];
  size_t have = 0;
  bool exists = false;
  errno = 0;
  if (std::FILE* f = std::fopen(path, "r+b")) {
    exists = true;
    have = std::fread(file, 1, sizeof file, f);
    std::fclose(f);
  } else if (errno != ENOENT) {
    // There but not writable (read-only file, a folder of that name, ...).
    P.ShowMessage(SaveCreateMessage(S.Language), GameName(S.Language));
    return;
  }
  EncodeRecord(S, file + slot * kRecordSize);
  const int other = 1 - slot;
  // A new file, or one cut short, gets the record in the other slot as well.
  if (have < static_cast<size_t>((other + 1) * kRecordSize))
    std::memcpy(file + other * kRecordSize, file + slot * kRecordSize, kRecordSize);

  bool ok = false;
  if (std::FILE* f = std::fopen(temp, "wb")) {
    ok = WriteWhole(f, file, sizeof file) && ReplaceFile(temp, path);
    if (!ok) std::remove(temp);
  } else if (std::FILE* g = exists ? std::fopen(path, "r+b") : nullptr) {
    // No room for a second file in the folder, but save.dat itself is
    // writable: write it in place as before.
    ok = WriteWhole(g, file, sizeof file);
  }
  if (!ok) P.ShowMessage(SaveCreateMessage(S.Language), GameName(S.Language));
}

void Game::ReadSaveFile(int slot) {
  if (slot != 0 && slot != 1) return;
  char path[sizeof SaveFolder + 16];
  std::FILE* f = BuildPath(*this, "", path, sizeof path) ? std::fopen(path, "rb") : nullptr;
  if (!f) {
    P.ShowMessage(SaveOpenMessage(S.Language), GameName(S.Language));
    return;
  }
  uint8_t record[kRecordSize];
  size_t got = 0;
  if (std::fseek(f, slot * kRecordSize, SEEK_SET) == 0)
    got = std::fread(record, 1, sizeof record, f);
  std::fclose(f);
  if (!RestoreRecord(*this, record, got))
    P.ShowMessage(SaveReadMessage(S.Language), GameName(S.Language));
}

void Game::UndoClick() {
  if (!S.CheckMode) ReadSaveFile(0);
}

void Game::MSaveGameClick() {
  if (!S.CheckMode) WriteSaveFile(1);
}

void Game::MLoadGameClick() {
  if (!S.CheckMode) ReadSaveFile(1);
}

}  // namespace tarvik
