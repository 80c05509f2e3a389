// Saving, restoring and undoing a game through save.dat.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "model/Texts.h"
#include "rules/Game.h"
#include "store/SaveFile.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace tarvik {

namespace {

constexpr const char* kTempSuffix = ".tmp";

// "<SaveFolder>/<name><suffix>", or the bare name in the working folder.
bool BuildPath(const char* folder, size_t capacity, const char* suffix, char* out, size_t size) {
  const void* end = std::memchr(folder, 0, capacity);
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

bool Game::RestoreRecord(const uint8_t* data, size_t size) {
  SaveRecord r;
  if (!ReadRecord(data, size, &r)) return false;
  GameState& s = S;
  s.PlayerPoints = r.PlayerPoints;
  s.CompPoints = r.CompPoints;
  s.PileAttack = r.PileAttack;
  s.KeyNoTransfer = r.KeyNoTransfer;
  s.TablePos = r.TablePos;
  s.SelectedCard = r.SelectedCard;
  s.FirstBoutDone = r.FirstBoutDone;
  // ReadRecord has checked every code against its range.
  s.FormGame = static_cast<Variant>(r.FormGame);
  s.VidGame = static_cast<Kind>(r.VidGame);
  s.Trump = r.Trump;
  s.Mover = static_cast<Side>(r.Mover);
  ShowPrompt(static_cast<Prompt>(r.PromptCode), static_cast<Button>(r.ButtonCode));
  std::memcpy(s.Piles, r.Piles, sizeof s.Piles);
  SetGameKind(s.VidGame, s.FormGame, s.Language, false);
  // A suit call open before the restore belongs to the move being undone.
  s.SuitCallOpen = 0;
  P.PlaceControls();
  ShowStatistics();
  CountPiles();
  P.DrawTable();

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
    P.MovePointer(x, s.L.PlayerHandY + 136);
  }
  return true;
}

void Game::WriteSaveFile(int slot) {
  if (slot != 0 && slot != 1) return;
  if (slot == 0 && !UndoPoints) return;
  char path[sizeof SaveFolder + 16];
  char temp[sizeof SaveFolder + 16];
  if (!BuildPath(SaveFolder, sizeof SaveFolder, "", path, sizeof path) ||
      !BuildPath(SaveFolder, sizeof SaveFolder, kTempSuffix, temp, sizeof temp)) {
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
  if (ok && slot == 0) LogUndoPoint();
}

void Game::ReadSaveFile(int slot) {
  if (slot != 0 && slot != 1) return;
  char path[sizeof SaveFolder + 16];
  std::FILE* f = BuildPath(SaveFolder, sizeof SaveFolder, "", path, sizeof path)
                     ? std::fopen(path, "rb")
                     : nullptr;
  if (!f) {
    P.ShowMessage(SaveOpenMessage(S.Language), GameName(S.Language));
    return;
  }
  uint8_t record[kRecordSize];
  size_t got = 0;
  if (std::fseek(f, slot * kRecordSize, SEEK_SET) == 0)
    got = std::fread(record, 1, sizeof record, f);
  std::fclose(f);
  if (!RestoreRecord(record, got))
    P.ShowMessage(SaveReadMessage(S.Language), GameName(S.Language));
  else
    LogRestored(slot);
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

void Game::SaveForNextRun() { WriteSaveFile(1); }

}  // namespace tarvik
