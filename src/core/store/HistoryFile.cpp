// history.dat: its records, its reader that survives damage, and its bound.
#include "store/HistoryFile.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "model/Codes.h"
#include "model/StatusText.h"
#include "store/Checksum.h"
#include "store/DataFolder.h"
#include "store/FileAccess.h"
#include "store/Settings.h"

namespace tarvik {

namespace {

// Each record: the mark, the payload's length and its CRC-32, then the payload.
constexpr uint8_t kMark[4] = {'T', 'v', 'H', 'r'};
constexpr size_t kHeaderSize = 12;
constexpr uint8_t kVersion = 1;
constexpr uint8_t kTableVersion = 2;    // a larger table: its block after the fixed part
// Version and entry 1 byte each, time 8, seven single-byte fields, the log-full flag 1, two point
// counts 4, then bouts, swaps and the entry count 6: 28 together. The encoder and the decoder both
// rely on these offsets.
constexpr size_t kFixedPayload = 28;    // the payload before the log
constexpr size_t kTableBlock = 16;      // seats, deck, options, place, places, opponents
constexpr size_t kMaxLogEntries = 2048;  // a game log's capacity
// 28 + 16 + 4 * 2048 = 8236 bytes. ParseHistory turns down any longer length before it computes a
// checksum.
constexpr size_t kMaxPayload = kFixedPayload + kTableBlock + 4 * kMaxLogEntries;

// Lowest byte first, whatever the machine's own order: the bytes 34 12 (hex) give 0x1234. The
// caller makes sure that the bytes are there, and `bytes` is at most 8.
uint64_t Get(const uint8_t* p, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint64_t{p[i]} << (8 * i);
  return v;
}

// A larger table's block: seats, deck, options, the player's place, each seat's place and
// opponent; false for anything we never write.
bool DecodeTableBlock(const uint8_t* p, HistoryRecord* r) {
  r->seats = p[0];
  r->deckCards = p[1];
  r->tableOptions = p[2];
  r->place = p[3];
  std::memcpy(r->places, p + 4, 6);
  std::memcpy(r->opponents, p + 10, 6);
  const int seats = r->seats;
  if (seats < kTableSeatsFrom || seats > 6 || r->tableOptions > 3 || r->place >= seats) return false;
  if (!IsDeckSize(r->deckCards) || (r->deckCards == 24 && seats > 3)) return false;
  // Seats in use need a place below the seat count; the slots past them must be zero. With four
  // seats, slots 0 to 3 may hold places 0 to 3, and slots 4 and 5 only 0.
  for (int s = 0; s < 6; ++s)
    if (r->places[s] >= (s < seats ? seats : 1) || r->opponents[s] >= kStyleNameCount ||
        (s >= seats && r->opponents[s] != 0))
      return false;
  const bool won = r->result == Code(Result::Win);
  // A place other than 0 is accepted only with a win. The fields a larger table has no use for
  // must be zero, so that a record has just one valid form.
  return (won || r->place == 0) && r->kind == Code(Plain) &&
         r->variant <= Code(Variant::Transfer) && r->opponent < kStyleNameCount &&
         r->sharperLevel == 0 && r->result < 3 && r->check == 0 && r->match == 0 &&
         r->playerPoints == 0 && r->compPoints == 0;
}

// The payload, checked field by field; false for anything we never write.
bool DecodePayload(const uint8_t* p, size_t size, HistoryRecord* r) {
  // The size is tested before the first byte is read, and the line below depends on that for the
  // rest of the fixed part.
  const bool table = size >= kFixedPayload && p[0] == kTableVersion;
  if (size < kFixedPayload || (p[0] != kVersion && !table) ||
      p[1] > uint8_t(HistoryEntry::Analysis))
    return false;
  if (p[1] == uint8_t(HistoryEntry::Analysis)) {
    if (table) return false;
    // The game's time, its log's key and the coach's bytes.
    const size_t bytes = 4 * Get(p + 26, 2);
    // These bytes have no meaning in an analysis, and the encoder leaves them zero.
    for (size_t i = 14; i < 26; ++i)
      if (p[i] != 0) return false;
    // The size must match exactly, so neither a cut payload nor one with extra bytes passes.
    if (bytes > 4 * kMaxLogEntries || size != kFixedPayload + bytes) return false;
    r->entry = HistoryEntry::Analysis;
    r->time = static_cast<int64_t>(Get(p + 2, 8));
    r->logKey = static_cast<uint32_t>(Get(p + 10, 4));
    r->coach.assign(p + kFixedPayload, p + size);
    return true;
  }
  r->entry = static_cast<HistoryEntry>(p[1]);
  r->time = static_cast<int64_t>(Get(p + 2, 8));
  r->kind = p[10];
  r->variant = p[11];
  r->opponent = p[12];
  r->sharperLevel = p[13];
  r->result = p[14];
  r->check = p[15];
  r->match = p[16];
  r->logFull = p[17] != 0;
  // The cast through 16 signed bits brings negative points back: 0xFFFB is read as -5.
  r->playerPoints = static_cast<int16_t>(Get(p + 18, 2));
  r->compPoints = static_cast<int16_t>(Get(p + 20, 2));
  r->bouts = static_cast<uint16_t>(Get(p + 22, 2));
  r->swaps = static_cast<uint16_t>(Get(p + 24, 2));
  const size_t entries = Get(p + 26, 2);
  // The log starts at byte 28, or at byte 44 when the table block stands in between.
  const size_t logAt = kFixedPayload + (table ? kTableBlock : 0);
  if (p[17] > 1 || entries > kMaxLogEntries || size != logAt + 4 * entries) return false;
  r->log.assign(p + logAt, p + size);
  // Only a game may have the table block. The checks for two-seat games below do not apply to it.
  if (table) return p[1] == uint8_t(HistoryEntry::Game) && DecodeTableBlock(p + kFixedPayload, r);

  if (r->entry == HistoryEntry::Cleared) {
    // A mark carries its time alone.
    for (size_t i = 10; i < kFixedPayload; ++i)
      if (p[i] != 0) return false;
    return true;
  }
  const bool czech = r->kind == Code(Czech);
  // The kind is checked before it is used with its variant. Match and points belong to the Czech
  // kind alone, and the check game to the other kinds alone.
  return r->kind < kKindCount && KindOffers(r->kind, r->variant) && r->opponent < kStyleNameCount &&
         r->sharperLevel < 2 && r->result < 3 && r->check < 3 && r->match < 3 &&
         (czech || (r->match == 0 && r->playerPoints == 0 && r->compPoints == 0)) &&
         (!czech || r->check == 0);
}

// An empty folder gives the bare name, which is looked up in the working folder.
std::string PathIn(const std::string& folder) {
  if (folder.empty()) return kHistoryFileName;
  const char last = folder.back();
  return folder + (last == '/' || last == '\\' ? "" : "/") + kHistoryFileName;
}

struct FileBytes {
  HistoryStatus status = HistoryStatus::Missing;
  std::vector<uint8_t> bytes;
};

FileBytes ReadBytes(const std::string& path) {
  FileBytes f;
  uint8_t none = 0;
  // A read of zero bytes, just for the status and the length: the size limit can then be applied
  // before any memory is taken.
  const FileReadResult probe = ReadRegularFile(path.c_str(), false, 0, &none, 0);
  switch (probe.result) {
    case FileRead::Missing: f.status = HistoryStatus::Missing; return f;
    case FileRead::NotRegular: f.status = HistoryStatus::NotRegular; return f;
    case FileRead::Failed: f.status = HistoryStatus::Failed; return f;
    case FileRead::Ok: break;
  }
  if (probe.fileSize > kHistoryMaxBytes) {
    f.status = HistoryStatus::TooLarge;
    return f;
  }
  f.bytes.resize(static_cast<size_t>(probe.fileSize));
  const FileReadResult read =
      ReadRegularFile(path.c_str(), false, 0, f.bytes.data(), f.bytes.size());
  f.status = read.result == FileRead::Ok         ? HistoryStatus::Ok
             : read.result == FileRead::Missing ? HistoryStatus::Missing
             : read.result == FileRead::NotRegular ? HistoryStatus::NotRegular
                                                   : HistoryStatus::Failed;
  // The file may have become shorter since the probe, so the buffer is cut to what was really
  // read. After a failure it is emptied.
  f.bytes.resize(read.result == FileRead::Ok ? read.got : 0);
  return f;
}

int GamesIn(const std::vector<HistoryRecord>& records) {
  int n = 0;
  for (const HistoryRecord& r : records) n += r.entry == HistoryEntry::Game;
  return n;
}

// Keeps the newest `kept` games and the marks after the oldest of them.
void KeepNewest(std::vector<HistoryRecord>& records, int kept) {
  int games = 0;
  size_t from = records.size();
  // The step `from = i` also runs after `continue`, so marks are taken along until the first
  // surplus game stops the walk. With game, mark, game, game and `kept` 2, the first game goes and
  // the mark stays with the last two. With fewer games than `kept` nothing is erased.
  for (size_t i = records.size(); i-- > 0; from = i) {
    if (records[i].entry != HistoryEntry::Game) continue;
    if (games == kept) break;
    ++games;
  }
  records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(from));
}

// Where the next mark begins after `pos`, or `size`.
size_t NextMark(const uint8_t* data, size_t size, size_t pos) {
  // The first step past `pos` guarantees progress, so ParseHistory cannot be handed the same place
  // twice.
  for (++pos; pos + 4 <= size; ++pos) {
    // The search covers only places where a whole mark still fits: with size 10 and `pos` 3 it
    // looks at 4 bytes, places 3 to 6. A first letter without the rest of the mark moves the loop
    // on by one.
    const void* t = std::memchr(data + pos, kMark[0], size - pos - 3);
    if (!t) break;
    pos = static_cast<size_t>(static_cast<const uint8_t*>(t) - data);
    if (std::memcmp(data + pos, kMark, 4) == 0) return pos;
  }
  return size;
}

// Each Analysis record joined to the newest game before it with its key, then dropped.
void JoinAnalyses(std::vector<HistoryRecord>& records) {
  std::vector<HistoryRecord> kept;
  // Runs in step with `kept`, one key for each record, so that a log is hashed once and not for
  // each analysis.
  std::vector<uint32_t> keys;  // of the games kept, 0 for the marks
  kept.reserve(records.size());
  for (HistoryRecord& r : records) {
    if (r.entry != HistoryEntry::Analysis) {
      // The key has to be taken before the record is moved from on the next line.
      keys.push_back(r.entry == HistoryEntry::Game ? HistoryLogKey(r.log) : 0);
      kept.push_back(std::move(r));
      continue;
    }
    // Searching from the end finds the newest game when several share a key. A later analysis of
    // the same game replaces an earlier one, and one that finds no game is dropped.
    for (size_t i = kept.size(); i-- > 0;) {
      // The entry is tested as well as the key, since the 0 stored for a mark could equal a real
      // key.
      if (kept[i].entry != HistoryEntry::Game || keys[i] != r.logKey) continue;
      kept[i].coached = true;
      kept[i].coach = std::move(r.coach);
      break;
    }
  }
  records = std::move(kept);
}

// A game's analysis as a record of its own.
HistoryRecord AnalysisOf(const HistoryRecord& game) {
  HistoryRecord a;
  a.entry = HistoryEntry::Analysis;
  a.time = game.time;
  a.logKey = HistoryLogKey(game.log);
  a.coach = game.coach;
  return a;
}

}  // namespace

uint32_t HistoryLogKey(const std::vector<uint8_t>& log) {
  uint32_t h = 2166136261u;
  // Stops at the end entry or at an incomplete last one, so bytes after the end do not change the
  // key. An empty log gives the starting value.
  for (size_t i = 0; i + 4 <= log.size() && log[i] != kLogEndKind; i += 4)
    for (size_t k = i; k < i + 4; ++k) h = (h ^ log[k]) * 16777619u;
  return h;
}

std::vector<uint8_t> EncodeHistoryRecord(const HistoryRecord& r) {
  if (r.entry == HistoryEntry::Analysis) {
    // Only whole entries are written, up to the limit: 10 bytes of coach data give 2 entries, or 8
    // bytes.
    const size_t entries = std::min(r.coach.size() / 4, kMaxLogEntries);
    // Zero-filled, because DecodePayload refuses an analysis whose unused bytes are not zero.
    std::vector<uint8_t> out(kHeaderSize + kFixedPayload + 4 * entries, 0);
    uint8_t* p = out.data();
    std::memcpy(p, kMark, 4);
    const size_t payload = kFixedPayload + 4 * entries;
    auto put = [&out](size_t at, uint64_t v, int bytes) {
      for (int i = 0; i < bytes; ++i) out[at + size_t(i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    put(4, payload, 4);
    put(kHeaderSize, kVersion, 1);
    put(kHeaderSize + 1, uint8_t(r.entry), 1);
    put(kHeaderSize + 2, static_cast<uint64_t>(r.time), 8);
    put(kHeaderSize + 10, r.logKey, 4);
    put(kHeaderSize + 26, entries, 2);
    if (entries > 0) std::memcpy(p + kHeaderSize + kFixedPayload, r.coach.data(), 4 * entries);
    // Comes last, as the checksum covers the finished payload; the mark and the length are outside
    // it.
    put(8, Crc32(out.data() + kHeaderSize, payload), 4);
    return out;
  }
  const size_t entries = std::min(r.log.size() / 4, kMaxLogEntries);
  // Two-seat games keep the first version's layout, without the table block.
  const bool table = r.entry == HistoryEntry::Game && r.seats > 2;
  const size_t payload = kFixedPayload + (table ? kTableBlock : 0) + 4 * entries;
  std::vector<uint8_t> out(kHeaderSize + payload);
  uint8_t* p = out.data();
  // Writes lowest byte first, as Get reads, and moves `p` on. The order of the calls below is
  // therefore the file format, and must agree with the offsets in DecodePayload.
  auto put = [&p](uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) *p++ = static_cast<uint8_t>(v >> (8 * i));
  };
  std::memcpy(p, kMark, 4);
  p += 4;
  put(payload, 4);
  p += 4;  // the checksum, below
  put(table ? kTableVersion : kVersion, 1);
  put(uint8_t(r.entry), 1);
  put(static_cast<uint64_t>(r.time), 8);
  for (uint8_t b : {r.kind, r.variant, r.opponent, r.sharperLevel, r.result, r.check, r.match})
    put(b, 1);
  put(r.logFull ? 1 : 0, 1);
  // The unsigned cast keeps the low 16 bits of a negative count: -5 is stored as 0xFFFB.
  put(static_cast<uint16_t>(r.playerPoints), 2);
  put(static_cast<uint16_t>(r.compPoints), 2);
  put(r.bouts, 2);
  put(r.swaps, 2);
  put(entries, 2);
  if (table) {
    for (uint8_t b : {r.seats, r.deckCards, r.tableOptions, r.place}) put(b, 1);
    for (uint8_t b : r.places) put(b, 1);
    for (uint8_t b : r.opponents) put(b, 1);
  }
  if (entries > 0) std::memcpy(p, r.log.data(), 4 * entries);
  // By now `p` has moved on, so the payload and the checksum's place are addressed from the start
  // of `out`.
  const uint32_t crc = Crc32(out.data() + kHeaderSize, payload);
  for (int i = 0; i < 4; ++i) out[8 + i] = static_cast<uint8_t>(crc >> (8 * i));
  return out;
}

int32_t HistoryTag(const HistoryRecord& record) {
  const std::vector<uint8_t> bytes = EncodeHistoryRecord(record);
  // The tag is the record's stored checksum without its top bit, and so not negative. A game's
  // coach bytes are not part of its encoding, so adding an analysis leaves the tag as it was.
  const auto tag = static_cast<int32_t>(Get(bytes.data() + 8, 4) & 0x7FFFFFFFu);
  return tag == 0 ? 1 : tag;
}

HistoryParse ParseHistory(const uint8_t* data, size_t size) {
  HistoryParse parse;
  size_t pos = 0;
  bool inDamage = false;  // one damaged stretch counts once, however long
  while (pos < size) {
    if (size - pos >= kHeaderSize && std::memcmp(data + pos, kMark, 4) == 0) {
      const size_t length = Get(data + pos + 4, 4);
      const uint32_t crc = static_cast<uint32_t>(Get(data + pos + 8, 4));
      HistoryRecord r;
      // The length is checked against the remaining bytes before the checksum reads that far.
      // Subtracting the header from what remains, rather than adding it to the length, avoids an
      // overflow.
      if (length <= kMaxPayload && length <= size - pos - kHeaderSize &&
          Crc32(data + pos + kHeaderSize, length) == crc &&
          DecodePayload(data + pos + kHeaderSize, length, &r)) {
        parse.records.push_back(std::move(r));
        pos += kHeaderSize + length;
        inDamage = false;
        continue;
      }
    }
    if (!inDamage) ++parse.damaged;
    inDamage = true;
    // On to the next mark: the record after a damaged one is read as ever.
    pos = NextMark(data, size, pos);
  }
  // Done once all records are read, so the result holds games and marks only.
  JoinAnalyses(parse.records);
  return parse;
}

HistoryFile::HistoryFile(std::string folder) : folder_(folder), path_(PathIn(folder)) {}

HistoryRead HistoryFile::Read() const {
  HistoryRead read;
  FileBytes f = ReadBytes(path_);
  read.status = f.status;
  if (f.status != HistoryStatus::Ok) return read;
  HistoryParse parse = ParseHistory(f.bytes.data(), f.bytes.size());
  read.damaged = parse.damaged;
  read.records = std::move(parse.records);
  // Needed on reading too, since the file may hold more games than are kept until the next
  // rewrite.
  KeepNewest(read.records, kHistoryKept);
  return read;
}

HistoryStatus HistoryFile::Append(const HistoryRecord& record) {
  // The folder is made with the first game it keeps, not before.
  if (!folder_.empty()) EnsureDataFolder(folder_);
  // Another copy appending or rewriting the file meanwhile waits its turn:
  // a rewrite reads the file and renames its new one over it, and a record
  // appended in between would be gone.
  const FolderLock lock(folder_.empty() ? "." : folder_.c_str());
  // A negative count means that the file has not been counted yet. It is read once, under the
  // lock, and later appends by this object only add to the number.
  if (appended_ < 0) {
    const FileBytes f = ReadBytes(path_);
    // A missing file is fine: it has no bytes, counts as zero games, and is created by the append.
    if (f.status != HistoryStatus::Ok && f.status != HistoryStatus::Missing) return f.status;
    appended_ = GamesIn(ParseHistory(f.bytes.data(), f.bytes.size()).records);
  }
  const std::vector<uint8_t> bytes = EncodeHistoryRecord(record);
  int error = 0;
  switch (AppendToFile(path_.c_str(), bytes.data(), bytes.size(), kHistoryMaxBytes, &error)) {
    case FileAppend::Ok: break;
    case FileAppend::NotRegular: return HistoryStatus::NotRegular;
    case FileAppend::TooLarge: return HistoryStatus::TooLarge;
    case FileAppend::Failed: problem_ = ProblemOf(error); return HistoryStatus::Failed;
  }
  // Marks and analyses do not count towards the bound.
  appended_ += record.entry == HistoryEntry::Game;
  // The slack spares a rewrite with each game once the bound is reached: after one, the count is
  // back to at most kHistoryKept. Compact takes no lock of its own and runs under the one held
  // here until the return.
  return appended_ > kHistoryKept + kHistorySlack ? Compact() : HistoryStatus::Ok;
}

HistoryStatus HistoryFile::Compact() {
  // The newest games into a new file that replaces the old in one step: a
  // kill on the way leaves the old file whole.
  const HistoryRead read = Read();
  if (read.status != HistoryStatus::Ok) return read.status;
  std::vector<uint8_t> bytes;
  for (const HistoryRecord& r : read.records) {
    const std::vector<uint8_t> one = EncodeHistoryRecord(r);
    bytes.insert(bytes.end(), one.begin(), one.end());
    // The game's own record leaves the coach bytes out. They follow as a separate record, after
    // the game, because JoinAnalyses looks only backwards.
    if (r.entry != HistoryEntry::Game || !r.coached) continue;
    const std::vector<uint8_t> coach = EncodeHistoryRecord(AnalysisOf(r));
    bytes.insert(bytes.end(), coach.begin(), coach.end());
  }
  // In the same folder as the file itself, so that the rename does not have to cross disks.
  const std::string temp = path_ + ".tmp";
  if (ReplaceFile(path_.c_str(), temp.c_str(), bytes.data(), bytes.size()) != FileWrite::Ok) {
    problem_ = FileProblem::Other;
    return HistoryStatus::Failed;
  }
  appended_ = GamesIn(read.records);
  return HistoryStatus::Ok;
}

}  // namespace tarvik
