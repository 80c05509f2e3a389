// save.dat's record of a larger table: encoding, checking, replaying, and the file.
#include "session/TableSave.h"

#include <cstring>
#include <vector>

#include "model/Texts.h"
#include "store/Checksum.h"
#include "store/FileAccess.h"

namespace tarvik::session {

namespace {

// Turns a session into a record of fixed size and back, and keeps that record in slot 1 of the
// save file. Encoding lays out the setup, the seed, the dealt table and one byte per move, then
// adds the checksum. Restoring checks mark, size, version, checksum, setup, deal and moves in that
// order, since the later steps rely on values the earlier ones have checked. The caller's session
// changes only once Replay has accepted the whole game. Both directions use the same byte offsets,
// so a change to one needs the same change in the other.
constexpr uint8_t kMark[4] = {'T', 'v', 'T', 's'};
// Bytes 12 to 19 hold the seed, 20 to 23 the checksum, 24 and 25 the move count, and 26 to 29 the
// trump, the trump card, the stock count and the first attacker.
constexpr size_t kCrcAt = 20;
constexpr size_t kFixed = 30;  // before the hands
// The code ranges must stay apart: plays fill 0 to kMaxDeck - 1, so kMaxDeck may not pass 64, and
// 64 + kMaxDeck may not pass 0xFD.
constexpr uint8_t kTransferCode = 64;
constexpr uint8_t kDoneCode = 0xFD, kTakeCode = 0xFE;

// A move in one byte: a card played (its number), a card passing the attack on, done, take.
bool MoveCode(table::Move m, uint8_t* code) {
  switch (m.kind) {
    case table::MoveKind::Play: *code = m.card; return m.card < table::kMaxDeck;
    case table::MoveKind::Transfer:
      *code = static_cast<uint8_t>(kTransferCode + m.card);
      return m.card < table::kMaxDeck;
    case table::MoveKind::Done: *code = kDoneCode; return true;
    case table::MoveKind::Take: *code = kTakeCode; return true;
    default: return false;
  }
}

// The inverse of MoveCode: byte 7 is a play of card 7, byte 71 a transfer with card 71 - 64 = 7. A
// byte between the ranges stands for no move and is refused.
bool MoveOf(uint8_t code, table::Move* m) {
  if (code < table::kMaxDeck) {
    *m = {table::MoveKind::Play, code};
  } else if (code >= kTransferCode && code < kTransferCode + table::kMaxDeck) {
    *m = {table::MoveKind::Transfer, static_cast<table::CardId>(code - kTransferCode)};
  } else if (code == kDoneCode) {
    *m = {table::MoveKind::Done, table::kNoCard};
  } else if (code == kTakeCode) {
    *m = {table::MoveKind::Take, table::kNoCard};
  } else {
    return false;
  }
  return true;
}

// An empty folder gives the bare file name, which the system looks up in the working folder. The
// suffix goes after the name, so the temporary file lies beside the real one.
std::string SavePathIn(const std::string& folder, const char* suffix) {
  const bool needsSep = !folder.empty() && folder.back() != '/' && folder.back() != '\\';
  return folder + (needsSep ? "/" : "") + kSaveFileName + suffix;
}

// The checksum field counts as zero in its own sum, so writing and checking get the same value.
// The bytes are copied first because the caller's record must not change.
uint32_t RecordCrc(const uint8_t* data) {
  uint8_t copy[kRecordSize];
  std::memcpy(copy, data, kRecordSize);
  std::memset(copy + kCrcAt, 0, 4);
  return Crc32(copy, kRecordSize);
}

// The table as dealt, from its hands, stock and trump: what Deal leaves, the first attacker given.
bool DealtTable(const TableSetup& setup, const uint8_t* p, size_t room, table::Table* t,
                size_t* used) {
  const table::RuleSet rules = RulesOf(setup);
  *t = table::Table{};
  t->seats = static_cast<int8_t>(setup.seats);
  t->trump = static_cast<int8_t>(p[0]);
  t->trumpCard = p[1];
  t->stockCount = static_cast<int8_t>(p[2]);
  const int first = p[3];
  // Four bytes of head, eight for each hand and one for each stock card: four seats with 11 stock
  // cards need 4 + 32 + 11 = 47, so the moves start at 26 + 47 = 73.
  const size_t need = 4 + 8 * static_cast<size_t>(setup.seats) + p[2];
  // This must come before the loops, which read `need` bytes and index the stock by the count
  // given in the record.
  if (need > room || t->trump > 3 || first >= setup.seats || p[2] > table::kMaxDeck) return false;
  table::CardSet seen = 0;
  int count = 0;
  // Adds cards to those already placed and refuses a set that overlaps them, so no card can lie in
  // two places.
  auto take = [&](table::CardSet cards) {
    if (seen & cards) return false;
    seen |= cards;
    count += table::CountOf(cards);
    return true;
  };
  for (int s = 0; s < setup.seats; ++s) {
    uint64_t hand = 0;
    // A hand is a set of 64 bits stored with the lowest byte first, as EncodeTableRecord writes
    // it.
    for (int b = 0; b < 8; ++b) hand |= uint64_t{p[4 + 8 * s + b]} << (8 * b);
    if (table::CountOf(hand) > rules.handSize || !take(hand)) return false;
    t->hand[s] = hand;
  }
  const uint8_t* stock = p + 4 + 8 * setup.seats;
  for (int i = 0; i < t->stockCount; ++i) {
    if (stock[i] >= table::kMaxDeck || !take(table::Bit(stock[i]))) return false;
    t->stock[i] = stock[i];
  }
  if (t->trumpCard != table::kNoCard) {
    if (t->trumpCard >= table::kMaxDeck || table::SuitOf(t->trumpCard) != t->trump ||
        !take(table::Bit(t->trumpCard)))
      return false;
  }
  // With doubles already refused by `take`, this catches a card that is missing or does not belong
  // to the deck. The trump card is counted apart from the stock.
  if (seen != rules.deck || count != table::CountOf(rules.deck)) return false;
  t->attacker = t->thrower = t->mover = static_cast<int8_t>(first);
  // The next seat defends, wrapping round at the end: with four seats and first attacker 3, the
  // defender is (3 + 1) % 4 = 0.
  t->defender = static_cast<int8_t>((first + 1) % setup.seats);
  *used = need;
  return true;
}

}  // namespace

bool EncodeTableRecord(const TableSession& session, uint8_t out[kRecordSize]) {
  // Bytes after the last move must be zero, as RestoreTableRecord refuses a record with anything
  // else there.
  std::memset(out, 0, kRecordSize);
  const TableSetup& s = session.GetSetup();
  const table::Table& d = session.Dealt();
  std::memcpy(out, kMark, 4);
  out[4] = kTableRecordVersion;
  out[5] = static_cast<uint8_t>(s.seats);
  out[6] = static_cast<uint8_t>(s.deckCards);
  out[7] = static_cast<uint8_t>(Code(s.variant));
  out[8] = s.options.throwers == table::Throwers::Neighbours;
  out[9] = s.options.firstBoutOfFive;
  out[10] = static_cast<uint8_t>(s.style);
  out[11] = static_cast<uint8_t>(s.level);
  for (int b = 0; b < 8; ++b) out[12 + b] = static_cast<uint8_t>(session.DealSeed() >> (8 * b));
  const std::vector<LogEntry>& log = session.Log();
  out[26] = static_cast<uint8_t>(d.trump);
  out[27] = d.trumpCard;
  out[28] = static_cast<uint8_t>(d.stockCount);
  out[29] = static_cast<uint8_t>(d.attacker);
  uint8_t* p = out + kFixed;
  for (int seat = 0; seat < d.seats; ++seat)
    for (int b = 0; b < 8; ++b) *p++ = static_cast<uint8_t>(d.hand[seat] >> (8 * b));
  for (int i = 0; i < d.stockCount; ++i) *p++ = d.stock[i];
  // The moves must fit in what the deal leaves free, and their number in two bytes: 300 moves are
  // stored as 0x2C, 0x01. When this or MoveCode fails, `out` is left half filled and must not be
  // saved.
  if (log.size() > static_cast<size_t>(out + kRecordSize - p) || log.size() > 0xFFFF) return false;
  out[24] = static_cast<uint8_t>(log.size());
  out[25] = static_cast<uint8_t>(log.size() >> 8);
  for (const LogEntry& e : log)
    if (!MoveCode(e.move, p++)) return false;
  // This has to come last, since a byte changed after it would make the record fail its check.
  const uint32_t crc = RecordCrc(out);
  for (int b = 0; b < 4; ++b) out[kCrcAt + b] = static_cast<uint8_t>(crc >> (8 * b));
  return true;
}

bool IsTableRecord(const uint8_t* data, size_t size) {
  return data && size >= 4 && std::memcmp(data, kMark, 4) == 0;
}

bool RestoreTableRecord(const uint8_t* data, size_t size, TableSession* session) {
  if (!IsTableRecord(data, size) || size < static_cast<size_t>(kRecordSize)) return false;
  if (data[4] != kTableRecordVersion) return false;
  uint32_t crc = 0;
  for (int b = 0; b < 4; ++b) crc |= uint32_t{data[kCrcAt + b]} << (8 * b);
  if (crc != RecordCrc(data)) return false;
  TableSetup setup;
  setup.seats = data[5];
  setup.deckCards = data[6];
  setup.variant = static_cast<Variant>(data[7]);
  // Another value would otherwise pass as true, so only the 0 and 1 that the encoder writes are
  // accepted.
  if (data[8] > 1 || data[9] > 1) return false;
  setup.options.throwers = data[8] ? table::Throwers::Neighbours : table::Throwers::AllOthers;
  setup.options.firstBoutOfFive = data[9] != 0;
  setup.style = data[10];
  setup.level = data[11];
  // DealtTable uses the seat count as an array bound and a divisor, so the setup must be checked
  // before it runs.
  if (!ValidSetup(setup)) return false;
  uint64_t seed = 0;
  for (int b = 0; b < 8; ++b) seed |= uint64_t{data[12 + b]} << (8 * b);
  table::Table dealt;
  size_t used = 0;
  if (!DealtTable(setup, data + 26, kRecordSize - 26, &dealt, &used)) return false;
  const size_t moveCount = data[24] | size_t{data[25]} << 8;
  const uint8_t* codes = data + 26 + used;
  // DealtTable has made sure that the deal ends within the record, so this difference cannot be
  // negative.
  if (moveCount > static_cast<size_t>(data + kRecordSize - codes)) return false;
  std::vector<table::Move> moves(moveCount);
  for (size_t i = 0; i < moveCount; ++i)
    if (!MoveOf(codes[i], &moves[i])) return false;
  for (const uint8_t* rest = codes + moveCount; rest < data + kRecordSize; ++rest)
    if (*rest != 0) return false;
  // The rules have the last word: a record with a correct checksum still fails if one of its moves
  // is illegal when its turn comes.
  return session->Replay(setup, seed, dealt, moves.data(), static_cast<int>(moves.size()));
}

SavedGame SavedGameIn(const std::string& folder) {
  uint8_t record[kRecordSize];
  const std::string path = SavePathIn(folder, "");
  const FileReadResult read =
      ReadRegularFile(path.c_str(), true, kRecordSize, record, sizeof record);
  // Fewer than four bytes cannot show a mark. From there on, a slot without the mark counts as a
  // two-seat game; its contents are not checked here.
  if (read.result != FileRead::Ok || read.got < 4) return SavedGame::None;
  return IsTableRecord(record, read.got) ? SavedGame::LargerTable : SavedGame::TwoSeats;
}

TableFileStatus SaveTableGame(const std::string& folder, const TableSession& session) {
  uint8_t record[kRecordSize];
  // The record is complete before the file is touched, so a game that cannot be encoded leaves the
  // earlier save as it was.
  if (!EncodeTableRecord(session, record)) return TableFileStatus::Unwritable;
  const std::string path = SavePathIn(folder, ""), temp = SavePathIn(folder, ".tmp");
  return WriteSaveSlot(path.c_str(), temp.c_str(), 1, record) ? TableFileStatus::Ok
                                                               : TableFileStatus::Unwritable;
}

TableFileStatus LoadTableGame(const std::string& folder, TableSession* session) {
  uint8_t record[kRecordSize];
  const std::string path = SavePathIn(folder, "");
  const FileReadResult read =
      ReadRegularFile(path.c_str(), true, kRecordSize, record, sizeof record);
  if (read.result == FileRead::Missing || read.result == FileRead::Failed)
    return TableFileStatus::Missing;
  // The other read failures count as damage. A short read does too, because RestoreTableRecord is
  // given the number of bytes that arrived and wants a full record.
  if (read.result != FileRead::Ok || !RestoreTableRecord(record, read.got, session))
    return TableFileStatus::Damaged;
  return TableFileStatus::Ok;
}

const char* TableFileMessage(TableFileStatus status, int language) {
  switch (status) {
    case TableFileStatus::Missing: return SaveOpenMessage(language);
    case TableFileStatus::Damaged: return SaveReadMessage(language);
    case TableFileStatus::Unwritable: return SaveCreateMessage(language);
    case TableFileStatus::Ok: break;
  }
  return "";
}

}  // namespace tarvik::session
