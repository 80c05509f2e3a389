// Saving, restoring and undoing a game through save.dat.
#include <cstring>

#include "model/Texts.h"
#include "rules/Game.h"
#include "store/DataFolder.h"
#include "store/FileAccess.h"
#include "store/SaveFile.h"

#include <string>
#include <utility>

namespace tarvik {

namespace {

constexpr const char* kTempSuffix = ".tmp";

// The message with its "{from}", "{to}" and "{reason}" filled in.
std::string Fill(const char* text, const std::string& from, const std::string& to,
                 const std::string& reason) {
  std::string out = text;
  const std::pair<const char*, const std::string*> fields[] = {
      {"{from}", &from}, {"{to}", &to}, {"{reason}", &reason}};
  for (const auto& [name, value] : fields)
    for (size_t at = out.find(name); at != std::string::npos;
         at = out.find(name, at + value->size()))
      out.replace(at, std::strlen(name), *value);
  return out;
}

// "<folder>/save.dat<suffix>", or the bare name in the working folder.
std::string PathIn(const std::string& folder, const char* suffix) {
  const bool needsSep = !folder.empty() && folder.back() != '/' && folder.back() != '\\';
  return folder + (needsSep ? "/" : "") + kSaveFileName + suffix;
}

}  // namespace

const std::string& SaveSlots::Path(const std::string& folder, bool temp) {
  if (pathsFor_ != folder) {
    paths_[0] = PathIn(folder, "");
    paths_[1] = PathIn(folder, kTempSuffix);
    pathsFor_ = folder;
  }
  return paths_[temp ? 1 : 0];
}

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
  PilesChanged();
  SetGameKind(s.VidGame, s.FormGame, s.Language, false);
  // A suit call open before the restore belongs to the move being undone.
  s.SuitCallOpen = 0;
  P.PlaceControls();
  ShowStatistics();
  RecountPiles();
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

bool Game::WriteSaveFile(int slot) {
  if (slot != 0 && slot != 1) return false;
  if (slot == 0 && !UndoPoints) return false;
  if (!Saves_.usable) {
    if (slot == 1) {
      P.ShowWarning(SaveCreateMessage(S.Language), GameName(S.Language));
      return false;
    }
    EncodeRecord(S, Saves_.undo);
    Saves_.undoHeld = true;
    LogUndoPoint();
    return true;
  }
  uint8_t record[kRecordSize];
  EncodeRecord(S, record);
  if (!WriteSaveSlot(Saves_.Path(SaveFolder, false).c_str(), Saves_.Path(SaveFolder, true).c_str(), slot, record)) {
    P.ShowWarning(SaveCreateMessage(S.Language), GameName(S.Language));
    return false;
  }
  if (slot == 0) LogUndoPoint();
  return true;
}

void Game::ReadSaveFile(int slot) {
  if (slot != 0 && slot != 1) return;
  if (!Saves_.usable && slot == 0) {
    if (!Saves_.undoHeld)
      P.ShowWarning(SaveOpenMessage(S.Language), GameName(S.Language));
    else if (!RestoreRecord(Saves_.undo, sizeof Saves_.undo))
      P.ShowWarning(SaveReadMessage(S.Language), GameName(S.Language));
    else
      LogRestored(0);
    return;
  }
  // Nothing can be written this session, but the saved game is read where it lies.
  const std::string readOnly = Saves_.usable ? std::string() : PathIn(Saves_.readFolder, "");
  const char* path = Saves_.usable ? Saves_.Path(SaveFolder, false).c_str() : readOnly.c_str();
  uint8_t record[kRecordSize];
  const FileReadResult read = ReadRegularFile(
      path, true, static_cast<uint64_t>(slot) * kRecordSize, record, sizeof record);
  if (read.result == FileRead::Missing || read.result == FileRead::Failed) {
    P.ShowWarning(SaveOpenMessage(S.Language), GameName(S.Language));
    return;
  }
  // A pipe, a device or a folder under the name holds no record.
  if (read.result != FileRead::Ok || !RestoreRecord(record, read.got))
    P.ShowWarning(SaveReadMessage(S.Language), GameName(S.Language));
  else
    LogRestored(slot);
}

void Game::UndoClick() {
  if (!S.CheckMode) ReadSaveFile(0);
}

void Game::MSaveGameClick() {
  if (!S.CheckMode && WriteSaveFile(1)) P.ShowNote(GameSavedMessage(S.Language));
}

void Game::MLoadGameClick() {
  if (!S.CheckMode) ReadSaveFile(1);
}

// Told at the start that nothing can be saved: the window closes without a word.
void Game::SaveForNextRun() {
  if (Saves_.usable) WriteSaveFile(1);
}

void Game::UseSaveFolder(const char* folder) {
  const std::string to = folder;
  int error = 0;
  if (!to.empty() && EnsureDataFolder(to, &error)) {
    SaveFolder = to;
    Saves_.usable = true;
    const SaveTakeover moved = TakeOverSaveFile("", to);
    if (moved == SaveTakeover::None) return;
    const char* text = moved == SaveTakeover::Copied ? SaveTakenOverMessage(S.Language)
                                                      : SaveTakeoverFailedMessage(S.Language);
    const std::string said = Fill(text, WorkingFolder(), to, "");
    if (moved == SaveTakeover::Copied)
      P.ShowMessage(said.c_str(), GameName(S.Language));
    else
      P.ShowWarning(said.c_str(), GameName(S.Language));
    return;
  }
  // A folder that is there keeps its saved game, read-only; one that is not
  // (or none named) leaves the working folder's, where earlier versions kept it.
  const bool there = !to.empty() && IsFolder(to);
  const std::string file = PathIn(to, "");
  // A read-only folder whose save.dat may still be written: saved in place.
  if (there && WritableRegularFile(file.c_str())) {
    SaveFolder = to;
    Saves_.usable = true;
    return;
  }
  Saves_.usable = false;
  Saves_.readFolder = there ? to : std::string();
  const int lang = S.Language;
  const FileProblem why = to.empty() ? FileProblem::NoFolder : ProblemOf(error);
  const char* text = to.empty() ? SaveFolderUnsetMessage(lang)
                     : there    ? SaveFolderReadOnlyMessage(lang)
                                : SaveFolderFailedMessage(lang);
  P.ShowWarning(Fill(text, "", to, FileProblemText(lang, why)).c_str(), GameName(lang));
}

}  // namespace tarvik
