// Every finished game into the history file, and the review's log out of it.
#include "rules/GameHistory.h"

#include <algorithm>

#include "model/StatusText.h"
#include "model/Texts.h"
#include "rules/Game.h"
#include "rules/GameReview.h"
#include "store/Settings.h"

namespace tarvik {

static_assert(uint8_t(LogKind::End) == kLogEndKind, "the history's key stops at the result");

namespace {

// Games against the expert were once kept as the professional's medium level
// (6); the log's setup names the opponent as the status bar did.
void MendOpponent(HistoryRecord& r) {
  constexpr int kOldExpert = 6;
  // A larger table's record is newer than that, and its log is of another shape.
  if (r.entry != HistoryEntry::Game || r.opponent != kOldExpert || r.seats > 2) return;
  for (size_t i = 0; i + 4 <= r.log.size(); i += 4)
    if (r.log[i] == uint8_t(LogKind::Setup)) {
      if (r.log[i + 1] >= StyleNameIndex(Expert, 0) && r.log[i + 1] < kStyleNameCount)
        r.opponent = r.log[i + 1];
      return;
    }
}

}  // namespace

GameLog HistoryLog(const HistoryRecord& record) {
  GameLog log;
  log.Start(0);
  if (record.seats > 2) return log;  // a larger table: its own moves (session::TableLogOf)
  for (size_t i = 0; i + 4 <= record.log.size(); i += 4) {
    const uint8_t* e = record.log.data() + i;
    if (e[0] > uint8_t(LogKind::Guess)) continue;
    log.Add(static_cast<LogKind>(e[0]), e[1], e[2], e[3]);
  }
  // A game that outran its log says so in its review.
  if (record.logFull && log.Count() == GameLog::kCapacity) log.Add(LogKind::End);
  return log;
}

void StoreLog(const GameLog& log, HistoryRecord* record) {
  record->log.resize(4 * size_t(log.Count()));
  for (int i = 0; i < log.Count(); ++i) {
    const LogEntry& e = log.At(i);
    uint8_t* out = record->log.data() + 4 * i;
    out[0] = uint8_t(e.kind);
    out[1] = e.a;
    out[2] = e.b;
    out[3] = e.c;
  }
  record->logFull = log.Full();
}

void HistoryKeeper::SetFolder(const char* folder) {
  if (folder)
    file_ = std::make_unique<HistoryFile>(folder);
  else
    file_.reset();
}

HistoryRead HistoryKeeper::Read() const { return file_ ? file_->Read() : HistoryRead{}; }

HistoryRead HistoryKeeper::ReadForWindow() const {
  if (!file_) return {};
  HistoryRead read = file_->Read();
  for (HistoryRecord& r : read.records) MendOpponent(r);
  read.unwritten = unwritten_;
  read.unwrittenWhy = unwrittenWhy_;
  return read;
}

const char* HistoryKeeper::Path() const { return file_ ? file_->Path().c_str() : ""; }

int32_t HistoryKeeper::Append(HistoryRecord& record, int64_t now, bool* firstFailure) {
  *firstFailure = false;
  if (!file_) return 0;
  record.time = now;
  const HistoryStatus written = file_->Append(record);
  if (written == HistoryStatus::Ok) return HistoryTag(record);
  // Kept for the statistics window, which names the reason.
  unwritten_ = written;
  unwrittenWhy_ = written == HistoryStatus::Failed ? file_->LastProblem() : FileProblem::None;
  // Once a run: play goes on without its history.
  *firstFailure = !warned_;
  warned_ = true;
  return 0;
}

void Game::SetHistoryFolder(const char* folder) { History.SetFolder(folder); }

HistoryRead Game::ReadHistory() const { return History.ReadForWindow(); }

const char* Game::HistoryPath() const { return History.Path(); }

void Game::StatisticsCleared() {
  // The options dialog clears the kinds' counters; the larger tables' go with them.
  ClearTableCounters(Store);
  HistoryRecord mark;
  mark.entry = HistoryEntry::Cleared;
  // The counters are cleared already: they now count from the mark.
  if (const int32_t tag = AddToHistory(mark)) WriteIfKeyExists(Store, kHistoryCountedName, tag);
}

void Game::AddAnalysis(const GameLog& log, const std::vector<uint8_t>& analysis) {
  HistoryRecord game;
  StoreLog(log, &game);
  HistoryRecord a;
  a.entry = HistoryEntry::Analysis;
  a.logKey = HistoryLogKey(game.log);
  a.coach = analysis;
  AddToHistory(a);
}

void Game::ResetStatistics() {
  ClearStatistics();
  StatisticsCleared();
  LoadSettings();
}

int32_t Game::AddToHistory(HistoryRecord& record) {
  if (!History.Kept()) return 0;
  bool firstFailure = false;
  const int32_t tag = History.Append(record, Time.NowSeconds(), &firstFailure);
  if (firstFailure) P.ShowMessage(HistoryUnsavedMessage(S.Language), GameName(S.Language));
  return tag;
}

int32_t Game::RecordGame(Result result, int check) {
  const MatchEnding match = LastMatch;
  LastMatch = {};
  if (!History.Kept()) return 0;
  HistoryRecord r;
  r.kind = uint8_t(Code(S.VidGame));
  r.variant = uint8_t(Code(S.FormGame));
  r.opponent = uint8_t(StyleNameIndex(S.StyleGame, S.Level));
  r.sharperLevel = uint8_t(S.LevelSharper);
  r.result = uint8_t(Code(result));
  r.check = uint8_t(check);
  if (S.VidGame == Czech) {
    r.match = uint8_t(match.ended);
    const auto points = [](int32_t v) { return int16_t(std::clamp(v, -32768, 32767)); };
    r.playerPoints = points(match.ended ? match.playerPoints : S.PlayerPoints);
    r.compPoints = points(match.ended ? match.compPoints : S.CompPoints);
  }
  r.bouts = uint16_t(ReviewBouts(LastGame));
  unsigned char in[1], out[1];
  r.swaps = uint16_t(SharperSwaps(LastGame, in, out, 0));
  StoreLog(LastGame, &r);
  return AddToHistory(r);
}

}  // namespace tarvik
