// The game log told as the review's lines.
#include "rules/GameReview.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "model/GameState.h"
#include "model/StatusText.h"
#include "model/Texts.h"

namespace tarvik {

namespace {

// Texts by [language]; %s are card lists or names.
struct Text {
  const char* ru;
  const char* en;
  // Language 1 picks English and any other value Russian, so a language out of range still gives a
  // text.
  const char* In(int lang) const { return lang == 1 ? en : ru; }
};

constexpr Text kOpponent{"Соперник: %s", "Opponent: %s"};
// Indexed by the level in the Setup entry, with any nonzero level read as high. The leading space
// lets it follow the opponent's name directly.
constexpr Text kSharperLevel[2] = {{" (низкий уровень)", " (low level)"},
                                   {" (высокий уровень)", " (high level)"}};
constexpr Text kRestoredFromSave{"Игра восстановлена из сохранения; запись начинается отсюда.",
                                 "The game was restored from the saved game; the record starts "
                                 "here."};
constexpr Text kRestoredFromUndo{
    "Ход отменён к точке до начала этой записи; запись начинается "
    "отсюда.",
    "A move was undone to a point before this record; the record "
    "starts here."};
constexpr Text kTrump{"Козырь: %s", "Trump: %s"};
constexpr Text kTrumpCard{", козырная карта %s", ", the trump card %s"};
// In the two-row tables told by side, row 0 is the computer and row 1 the player, the same
// numbering the log uses for a side.
constexpr Text kHands[2] = {{"Карты компьютера: %s", "Computer's cards: %s"},
                            {"Ваши карты: %s", "Your cards: %s"}};
constexpr Text kOnTable{"На столе: %s", "On the table: %s"};
constexpr Text kFirst[2] = {{"Первым ходит компьютер.", "The computer moves first."},
                            {"Первыми ходите вы.", "You move first."}};
constexpr Text kBout[2] = {{"Кон %d: атакует компьютер", "Bout %d: the computer attacks"},
                           {"Кон %d: атакуете вы", "Bout %d: you attack"}};
constexpr Text kLead[2] = {{"Компьютер ходит %s", "The computer leads %s"},
                           {"Вы ходите %s", "You lead %s"}};
constexpr Text kThrowIn[2] = {{"Компьютер подкидывает %s", "The computer throws in %s"},
                              {"Вы подкидываете %s", "You throw in %s"}};
constexpr Text kTransfer[2] = {{"Компьютер переводит %s", "The computer transfers with %s"},
                               {"Вы переводите %s", "You transfer with %s"}};
constexpr Text kCover[2] = {{"Компьютер кроет %s", "The computer covers with %s"},
                            {"Вы кроете %s", "You cover with %s"}};
constexpr Text kPlays[2] = {{"Компьютер кладёт %s", "The computer plays %s"},
                            {"Вы кладёте %s", "You play %s"}};
constexpr Text kTakes[2] = {{"Компьютер берёт карты", "The computer takes the cards"},
                            {"Вы берёте карты", "You take the cards"}};
constexpr Text kRetreat{"Бито", "Beaten off"};
constexpr Text kDraws[2] = {{"Компьютер добирает %s", "The computer draws %s"},
                            {"Вы добираете %s", "You draw %s"}};
constexpr Text kDrawsHidden{"Компьютер добирает карт: %d", "The computer draws %d cards"};
constexpr Text kDrawsOneHidden{"Компьютер добирает карту", "The computer draws a card"};
constexpr Text kSwap{"Катала подменил %s на %s из отбоя",
                     "The sharper swapped %s for %s from the "
                     "beaten cards"};
constexpr Text kCalls[2] = {{"Компьютер заказывает %s", "The computer calls %s"},
                            {"Вы заказываете %s", "You call %s"}};
// The order follows the result in an End entry: 0 won, 1 lost, 2 draw.
constexpr Text kResults[3] = {
    {"Вы выиграли.", "You won."}, {"Вы проиграли.", "You lost."}, {"Ничья.", "A draw."}};
constexpr Text kCheck[2] = {{"Проверка: карта каталы не угадана, засчитано поражение.",
                             "Check game: no card of the sharper found, counted as a loss."},
                            {"Проверка: карта каталы угадана, засчитана победа.",
                             "Check game: a card of the sharper found, counted as a win."}};
constexpr Text kCheckGuesses[2] = {
    {"Проверка: вы назвали %s — карта каталы не угадана, засчитано поражение.",
     "Check game: you picked %s — no card of the sharper found, counted as a loss."},
    {"Проверка: вы назвали %s — карта каталы угадана, засчитана победа.",
     "Check game: you picked %s — a card of the sharper found, counted as a win."}};
constexpr Text kFull{"Запись заполнена; остаток игры не записан.",
                     "The record is full; the rest of the game is not recorded."};
// The first three rows follow the End result; the fourth is for the value 3 that Counts starts
// with, a game without a result.
constexpr Text kSummaryResult[4] = {{"Вы выиграли", "You won"},
                                    {"Вы проиграли", "You lost"},
                                    {"Ничья", "A draw"},
                                    {"Игра не окончена", "The game is not finished"}};
constexpr Text kSummaryBouts{" за %d %s", " in %d %s"};
// After a loss to the sharper the check game has the last word.
constexpr Text kSummaryCheckWon{"Вы выиграли по проверке", "You won by the check game"};
// The %s takes the finished kSummaryBouts text, which brings its own leading space, or nothing: "
// (you had lost in 5 bouts)".
constexpr Text kSummaryLostIn{" (проигрыш%s)", " (you had lost%s)"};
constexpr Text kSummaryCheckMissed{" и не угадали при проверке", " and missed in the check game"};
constexpr Text kNoCheat{"; катала не жульничал.", "; the sharper did not cheat."};
constexpr Text kCheated{"; катала жульничал %d %s: ", "; the sharper cheated %d %s: "};
// A swap in the summary: the card put in, then the card it replaced.
constexpr Text kInPlaceOf{"%s вместо %s", "%s in place of %s"};
// Suits stand in the order of the card codes, nine codes to a suit, so a code divided by 9 is an
// index here.
const char* const kSuitsNominative[2][4] = {{"трефы", "пики", "бубны", "червы"},
                                            {"clubs", "spades", "diamonds", "hearts"}};

// The noun after a number: one, a few (2-4), many; English has one and many.
const char* Plural(int lang, int n, const char* one, const char* few, const char* many) {
  // English has no separate form for a few, so callers pass an empty string there and it is never
  // returned.
  if (lang == 1) return n == 1 ? one : many;
  // The last two digits are tested before the last one: 12 ends in 2 but takes the many form,
  // while 22 takes the few form and 21 the form for one.
  const int t = n % 100, u = n % 10;
  if (t >= 11 && t <= 14) return many;
  if (u == 1) return one;
  return u >= 2 && u <= 4 ? few : many;
}
const char* Times(int lang, int n) {
  return lang == 1 ? Plural(lang, n, "time", "", "times") : Plural(lang, n, "раз", "раза", "раз");
}
const char* Bouts(int lang, int n) {
  return lang == 1 ? Plural(lang, n, "bout", "", "bouts") : Plural(lang, n, "кон", "кона", "конов");
}

// A text cut at a fixed length may end inside a character: that part goes.
void DropCutCharacter(char* text) {
  size_t n = std::strlen(text);
  // Steps back over UTF-8 continuation bytes, so that start - 1 is the lead byte of the last
  // character. Its high bits tell how many bytes the character needs. With "9♠" cut after two of
  // the three bytes of ♠, n is 3 and the lead is at 1: two bytes are there, three are needed, and
  // the text ends at "9".
  size_t start = n;
  while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
  if (start == 0) return;
  const auto lead = static_cast<unsigned char>(text[start - 1]);
  const size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // A complete last character passes this test and stays, so the function can be called on any
  // terminated text.
  if (n - (start - 1) < need) text[start - 1] = 0;
}

// Fills a fixed line; text past its end is cut, at a character's start.
class Writer {
 public:
  // Terminates the buffer at once, so a list nothing was added to reads as an empty string. The
  // buffer belongs to the caller and must outlive the writer.
  Writer(char* out, size_t size) : out_(out), size_(size) {
    if (size_) out_[0] = 0;
  }
  void Add(const char* format, ...) {
    // Also covers a size of 0, where nothing may be written, not even the terminator.
    if (len_ + 1 >= size_) return;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(out_ + len_, size_ - len_, format, args);
    va_end(args);
    // vsnprintf returns the length the text would have needed, not what was written. Only a
    // smaller value than the room left means it fitted; otherwise len_ is measured again after the
    // broken character is dropped.
    if (n > 0 && len_ + size_t(n) < size_) {
      len_ += size_t(n);
    } else if (n > 0) {
      DropCutCharacter(out_);
      len_ = std::strlen(out_);
    }
  }
  void Card(int lang, unsigned char code, bool fullName = false, bool commas = false) {
    char c[64];
    Name(lang, code, fullName, c, sizeof c);
    // Short names are parted by a space, full names by a comma because they contain spaces
    // themselves. The first card gets no separator, which is why len_ must be 0 at the start of a
    // list.
    Add("%s%s", len_ == 0 ? "" : fullName || commas ? ", " : " ", c);
  }
  void Clear() {
    len_ = 0;
    if (size_) out_[0] = 0;
  }
  bool Empty() const { return len_ == 0; }
  const char* Text() const { return out_; }
  static void Name(int lang, unsigned char code, bool fullName, char* out, size_t size) {
    if (fullName)
      CardName(lang, CardOfCode(code), out, size);
    else
      CardShort(lang, CardOfCode(code), out, size);
  }

 private:
  char* out_;
  size_t size_;
  size_t len_ = 0;
};

// For the sharper's swaps, which are told by short names even when the review asks for full ones.
void Short(int lang, unsigned char code, char* out, size_t size) {
  Writer::Name(lang, code, false, out, size);
}

struct Counts {
  int bouts = 0;
  // Used directly as an index into kSummaryResult, so it must stay within 0 to 3.
  int result = 3;  // as at the end of the cards: 0 won, 1 lost, 2 draw, 3 not finished
  int check = -1;  // the check game: 1 a card found, 0 missed, -1 none
  bool czech = false;
};

// A bout runs from the first card laid to the next Take or Retreat, and open keeps further cards
// from counting again. Deal, Play, Play, Retreat, Play, Take gives 2. The several Holds entries of
// a restored attack row likewise count once.
Counts CountGame(const GameLog& log) {
  Counts c;
  bool open = false;
  for (int i = 0; i < log.Count(); ++i) {
    const LogEntry& e = log.At(i);
    // A restored table with cards on it is a bout under way.
    const bool restoredBout = e.kind == LogKind::Holds && e.a == AttackRow && i > 0 &&
                              log.At(0).kind == LogKind::Restored;
    if ((e.kind == LogKind::Play || restoredBout) && !open) {
      ++c.bouts;
      open = true;
    }
    if (e.kind == LogKind::Take || e.kind == LogKind::Retreat) open = false;
    // An unknown result counts as not finished, which keeps the index in range.
    if (e.kind == LogKind::End) c.result = e.a <= 2 ? e.a : 3;
    if (e.kind == LogKind::Check) c.check = e.a ? 1 : 0;
  }
  if (log.Count() > 0) {
    const LogEntry& head = log.At(0);
    // The kind is in a for a deal but in b for a restored game, where a tells the source of the
    // position.
    c.czech = (head.kind == LogKind::Deal && head.a == Code(Czech)) ||
              (head.kind == LogKind::Restored && head.b == Code(Czech));
  }
  return c;
}

class Teller {
 public:
  Teller(const GameLog& log, int lang, ReviewSink& sink, const ReviewOptions& options)
      : log_(log), lang_(lang), sink_(sink), options_(options) {}

  // Walks the log from its first entry even when only later lines are wanted, because bout
  // numbers, the attacker and the kind are built up on the way. Entry returns the next index to
  // read, which can be several entries ahead.
  void Run() {
    int i = 0;
    while (i < log_.Count()) {
      // Emit compares this index with options_.from, so a line made of several entries is judged
      // by its first one.
      at_ = i;
      i = Entry(i);
    }
    // The summary names the sharper's swaps, so a review of open cards only must stop before it.
    if (options_.from > 0 || options_.openOnly) return;
    if (log_.Full()) Emit(ReviewLineKind::Note, kFull.In(lang_));
    ReviewLine summary;
    summary.kind = ReviewLineKind::Summary;
    ReviewSummary(log_, lang_, summary.text, sizeof summary.text);
    sink_.Line(summary);
  }

 private:
  void Emit(ReviewLineKind kind, const char* format, ...) {
    // Only the output is held back here. The arguments are already evaluated, so a ++bouts_ in the
    // call counts even when the line is not told.
    if (at_ < options_.from) return;
    ReviewLine line;
    line.kind = kind;
    va_list args;
    va_start(args, format);
    if (std::vsnprintf(line.text, sizeof line.text, format, args) >= int(sizeof line.text))
      DropCutCharacter(line.text);
    va_end(args);
    // The line lives on this stack frame: a sink that keeps it must copy it.
    sink_.Line(line);
  }

  // The position a record starts from: the deal or a restored table.
  int Position(int i) {
    const LogEntry& head = log_.At(i);
    // Both start under the game's title: a deal, or a restored table (its kind in b, c).
    const bool deal = head.kind == LogKind::Deal;
    const int kind = deal ? head.a : head.b, variant = deal ? head.b : head.c;
    const char* title = GameTitle(static_cast<Kind>(kind), static_cast<Variant>(variant), lang_);
    // An empty title means the kind and variant do not form a known game; the heading is then left
    // out.
    if (title[0]) Emit(ReviewLineKind::Heading, "%s", title);
    czech_ = kind == Code(Czech);
    bout_ = false;
    if (!deal)
      Emit(ReviewLineKind::Note, "%s",
           (head.a == 1 ? kRestoredFromUndo : kRestoredFromSave).In(lang_));
    // A restored record does not name its trump suit, so it starts as unknown and is taken from
    // the trump card, if one is among the Holds entries.
    int trumpSuit = head.kind == LogKind::Deal ? head.c : -1;
    ++i;
    if (i < log_.Count() && log_.At(i).kind == LogKind::Setup) {
      const LogEntry& setup = log_.At(i);
      char opponent[128];
      Writer w(opponent, sizeof opponent);
      w.Add(kOpponent.In(lang_), StyleName(lang_, setup.a));
      if (setup.a == Sharper) w.Add("%s", kSharperLevel[setup.b ? 1 : 0].In(lang_));
      Emit(ReviewLineKind::Note, "%s", opponent);
      // In a restored record this is the side whose move it was at that moment, and so the
      // attacker if cards are on the table.
      firstMover_ = setup.c ? 1 : 0;
      ++i;
    }
    // Room for the whole deck by full Russian names in any one list.
    constexpr size_t kList = 1536;
    char lists[5][kList];
    // The constructors end each list at its first byte. The tests of lists[...][0] below rely on
    // that, as the arrays themselves are not initialised.
    Writer w[5] = {{lists[0], kList},
                   {lists[1], kList},
                   {lists[2], kList},
                   {lists[3], kList},
                   {lists[4], kList}};
    for (; i < log_.Count() && log_.At(i).kind == LogKind::Holds; ++i) {
      const LogEntry& e = log_.At(i);
      // The pile id is the index of its list; an id outside the five is skipped.
      if (e.a < 5) w[e.a].Card(lang_, e.b, options_.fullNames);
      // Nine codes make a suit: code 20 gives 20 / 9 = 2, diamonds.
      if (e.a == TrumpCard && e.b < kDeckSize) trumpSuit = e.b / 9;
    }
    if (trumpSuit >= 0 && trumpSuit < 4 && !czech_) {
      char trump[160];
      Writer t(trump, sizeof trump);
      t.Add(kTrump.In(lang_), kSuitsNominative[lang_ == 1 ? 1 : 0][trumpSuit]);
      if (lists[TrumpCard][0]) t.Add(kTrumpCard.In(lang_), lists[TrumpCard]);
      Emit(ReviewLineKind::Note, "%s", trump);
    }
    Emit(ReviewLineKind::Note, kHands[1].In(lang_), lists[PlayerHand]);
    if (!options_.openOnly) Emit(ReviewLineKind::Note, kHands[0].In(lang_), lists[CompHand]);
    if (deal) Emit(ReviewLineKind::Note, "%s", kFirst[firstMover_].In(lang_));
    if (lists[AttackRow][0] || lists[DefenceRow][0]) {
      // Two full lists, the three characters of " / " and the terminator fit. The line they go
      // into is shorter and may still be cut by Emit.
      char table[2 * kList + 4];
      Writer t(table, sizeof table);
      t.Add("%s", lists[AttackRow]);
      t.Add("%s%s", lists[AttackRow][0] && lists[DefenceRow][0] ? " / " : "", lists[DefenceRow]);
      // A bout under way when the table was restored: its heading, so its end shows.
      const bool bout = !czech_ && lists[AttackRow][0];
      if (bout) {
        bout_ = true;
        // Later cards are told against this side: from the same side they are throw-ins, from the
        // other a transfer.
        attacker_ = firstMover_;
        Emit(ReviewLineKind::Bout, kBout[attacker_].In(lang_), ++bouts_);
      }
      Emit(bout ? ReviewLineKind::Move : ReviewLineKind::Note, kOnTable.In(lang_), table);
    }
    // The Setup and Holds entries have been read here, so Run goes on with the first entry after
    // them.
    return i;
  }

  int Entry(int i) {
    const LogEntry& e = log_.At(i);
    // Reduced to 0 or 1 to index the two-row texts. For Swap and Guess entries a is a card code,
    // and side is not used.
    const int side = e.a ? 1 : 0;
    char card[64], other[64];
    // Guesses are gathered only while they directly precede their Check; any other entry in
    // between drops them.
    if (e.kind != LogKind::Guess && e.kind != LogKind::Check) guesses_.Clear();
    switch (e.kind) {
      case LogKind::Deal:
      case LogKind::Restored:
        return Position(i);
      case LogKind::Play:
        Writer::Name(lang_, e.b, options_.fullNames, card, sizeof card);
        Play(side, e.c, card);
        break;
      case LogKind::Take:
        Emit(ReviewLineKind::Move, "%s", kTakes[side].In(lang_));
        bout_ = false;
        break;
      case LogKind::Retreat:
        // No bout is ever open in the Czech kind, so a Retreat there gives no line.
        if (bout_) Emit(ReviewLineKind::Move, "%s", kRetreat.In(lang_));
        bout_ = false;
        break;
      case LogKind::Draw: {
        // The draws of one side in a row make one line.
        char cards[1536];
        Writer w(cards, sizeof cards);
        int k = i;
        for (;
             k < log_.Count() && log_.At(k).kind == LogKind::Draw && (log_.At(k).a ? 1 : 0) == side;
             ++k)
          w.Card(lang_, log_.At(k).b, options_.fullNames);
        // The computer's drawn cards are hidden from an open review, but their number is told. A
        // run at entries 40 to 42 gives k - i = 3 and the next entry read is 43.
        if (options_.openOnly && side == 0 && k - i == 1)
          Emit(ReviewLineKind::Move, "%s", kDrawsOneHidden.In(lang_));
        else if (options_.openOnly && side == 0)
          Emit(ReviewLineKind::Move, kDrawsHidden.In(lang_), k - i);
        else
          Emit(ReviewLineKind::Move, kDraws[side].In(lang_), cards);
        return k;
      }
      case LogKind::Swap:
        if (options_.openOnly) break;
        // The text names the card taken out first and the card put in second, the reverse of their
        // order in the entry.
        Short(lang_, e.b, card, sizeof card);
        Short(lang_, e.a, other, sizeof other);
        Emit(ReviewLineKind::Swap, kSwap.In(lang_), card, other);
        break;
      case LogKind::SuitCall:
        // The mask keeps the suit within the four names.
        Emit(ReviewLineKind::Move, kCalls[side].In(lang_),
             kSuitsNominative[lang_ == 1 ? 1 : 0][e.b & 3]);
        break;
      case LogKind::End:
        if (e.a <= 2) Emit(ReviewLineKind::Result, "%s", kResults[e.a].In(lang_));
        break;
      case LogKind::Guess:
        // Commas are forced because the list stands inside a sentence, even with short names.
        guesses_.Card(lang_, e.a, options_.fullNames, true);
        break;
      case LogKind::Check:
        // A log may hold the outcome without the cards pointed at; the wording then leaves them
        // out.
        if (guesses_.Empty())
          Emit(ReviewLineKind::Result, "%s", kCheck[side].In(lang_));
        else
          Emit(ReviewLineKind::Result, kCheckGuesses[side].In(lang_), guesses_.Text());
        guesses_.Clear();
        break;
      // Position reads these right after the head entry; one found elsewhere is passed over
      // without a line.
      case LogKind::Setup:
      case LogKind::Holds:
        break;
    }
    return i + 1;
  }

  // Words a card by where it went and who attacks. The first card off the defence row opens a
  // numbered bout. If the computer leads and you then lay a card on the attack row, it is a
  // transfer: attacker_ becomes 1, the bout keeps its number, and your next attack card is a
  // throw-in.
  void Play(int side, int pile, const char* card) {
    if (czech_) {
      Emit(ReviewLineKind::Move, kPlays[side].In(lang_), card);
      return;
    }
    if (pile == DefenceRow) {
      Emit(ReviewLineKind::Move, kCover[side].In(lang_), card);
      return;
    }
    if (!bout_) {
      bout_ = true;
      attacker_ = side;
      Emit(ReviewLineKind::Bout, kBout[side].In(lang_), ++bouts_);
      Emit(ReviewLineKind::Move, kLead[side].In(lang_), card);
    } else if (side == attacker_) {
      Emit(ReviewLineKind::Move, kThrowIn[side].In(lang_), card);
    } else {
      attacker_ = side;  // the attack passes on
      Emit(ReviewLineKind::Move, kTransfer[side].In(lang_), card);
    }
  }

  const GameLog& log_;
  int lang_;
  ReviewSink& sink_;
  ReviewOptions options_;
  int at_ = 0;
  bool czech_ = false;
  bool bout_ = false;
  // Has a meaning only while bout_ is true; it is set again when a bout opens.
  int attacker_ = 0;
  int bouts_ = 0;
  int firstMover_ = 0;
  char guessText_[256] = {};
  // Points into guessText_ of the same object, so a copied Teller would still write into the first
  // one's buffer.
  Writer guesses_{guessText_, sizeof guessText_};  // the check game's cards, told at its end
};

}  // namespace

int ReviewBouts(const GameLog& log) { return CountGame(log).bouts; }

// Returns the number of swaps in the log, which may be larger than max. The arrays get the first
// max of them, so a caller must bound its loop by both values.
int SharperSwaps(const GameLog& log, unsigned char putIn[], unsigned char takenOut[], int max) {
  int n = 0;
  for (int i = 0; i < log.Count(); ++i) {
    const LogEntry& e = log.At(i);
    if (e.kind != LogKind::Swap) continue;
    if (n < max) {
      putIn[n] = e.a;
      takenOut[n] = e.b;
    }
    ++n;
  }
  return n;
}

void ReviewSummary(const GameLog& log, int language, char* out, size_t size) {
  // Any language but English is told in Russian.
  const int lang = language == English ? English : Russian;
  const Counts c = CountGame(log);
  char bouts[64] = "";
  if (c.bouts > 0 && !c.czech && c.result != 3)
    std::snprintf(bouts, sizeof bouts, kSummaryBouts.In(lang), c.bouts, Bouts(lang, c.bouts));
  Writer w(out, size);
  // A won check game turns the loss around, so it leads and the loss follows in brackets: "You won
  // by the check game (you had lost in 5 bouts)". A missed one is only added to the result: "You
  // lost in 5 bouts and missed in the check game".
  if (c.check == 1) {
    w.Add("%s", kSummaryCheckWon.In(lang));
    if (bouts[0]) w.Add(kSummaryLostIn.In(lang), bouts);
  } else {
    w.Add("%s%s", kSummaryResult[c.result].In(lang), bouts);
    if (c.check == 0) w.Add("%s", kSummaryCheckMissed.In(lang));
  }

  // Setup comes right after the Deal or Restored entry, so the first two entries are enough to
  // find the opponent.
  bool sharper = false;
  for (int i = 0; i < log.Count() && i < 2; ++i)
    if (log.At(i).kind == LogKind::Setup) sharper = log.At(i).a == Sharper;
  unsigned char in[16], outCards[16];
  const int swaps = SharperSwaps(log, in, outCards, 16);
  // Swaps in the log are told even if Setup does not name the sharper. Without either, the
  // sentence just ends.
  if (!sharper && swaps == 0) {
    w.Add(".");
    return;
  }
  if (swaps == 0) {
    w.Add("%s", kNoCheat.In(lang));
    return;
  }
  // Gives the full count, while the loop lists no more than the 16 stored pairs: 20 swaps read as
  // 20 times with 16 of them named.
  w.Add(kCheated.In(lang), swaps, Times(lang, swaps));
  for (int k = 0; k < swaps && k < 16; ++k) {
    char a[16], b[16];
    Short(lang, outCards[k], a, sizeof a);
    Short(lang, in[k], b, sizeof b);
    w.Add("%s", k ? ", " : "");
    w.Add(kInPlaceOf.In(lang), b, a);
  }
  w.Add(".");
}

void BuildReview(const GameLog& log, int language, ReviewSink& sink, const ReviewOptions& options) {
  // Returns before a Teller exists, so the sink gets no line, not even a summary of an unfinished
  // game.
  if (log.Empty()) return;
  // The Teller keeps references to the log and the sink, which is enough as it lives only for this
  // statement.
  Teller(log, language == English ? English : Russian, sink, options).Run();
}

}  // namespace tarvik
