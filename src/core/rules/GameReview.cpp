// The game log told as the review's lines.
#include "rules/GameReview.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "model/Catalogue.h"
#include "model/GameState.h"
#include "model/StatusText.h"
#include "model/Texts.h"

namespace tarvik {

namespace {

using T = TextId;

// The sentences by side: [0] the computer, [1] the player. %s are card lists or names.
constexpr T kHands[2] = {T::Review_CompHand, T::Review_PlayerHand};
constexpr T kFirst[2] = {T::Review_CompFirst, T::Review_PlayerFirst};
constexpr T kBout[2] = {T::Review_CompAttacks, T::Review_PlayerAttacks};
constexpr T kLead[2] = {T::Review_CompLeads, T::Review_PlayerLeads};
constexpr T kThrowIn[2] = {T::Review_CompThrowsIn, T::Review_PlayerThrowsIn};
constexpr T kTransfer[2] = {T::Review_CompTransfers, T::Review_PlayerTransfers};
constexpr T kCover[2] = {T::Review_CompCovers, T::Review_PlayerCovers};
constexpr T kPlays[2] = {T::Review_CompLays, T::Review_PlayerLays};
constexpr T kTakes[2] = {T::Review_CompTakes, T::Review_PlayerTakes};
constexpr T kDraws[2] = {T::Review_CompDraws, T::Review_PlayerDraws};
constexpr T kCalls[2] = {T::Review_CompCalls, T::Review_PlayerCalls};
constexpr T kResults[3] = {T::Review_Won, T::Review_Lost, T::Review_Draw};
// [1] a card of the sharper found, [0] none.
constexpr T kCheck[2] = {T::Review_CheckMissed, T::Review_CheckGuessed};
constexpr T kCheckGuesses[2] = {T::Review_CheckPickedMissed, T::Review_CheckPickedGuessed};
// Indexed by Counts::result, where 3 stands for a game with no usable End entry. kResults has no
// such place, so Entry tests the value before it indexes there.
constexpr T kSummaryResult[4] = {T::Review_SummaryWon, T::Review_SummaryLost,
                                 T::Review_SummaryDraw, T::Review_SummaryUnfinished};

// Fills a fixed line; text past its end is cut, at a character's start.
class Writer {
 public:
  Writer(char* out, size_t size) : out_(out), size_(size) {
    if (size_) out_[0] = 0;
  }
  // Once the line is full, further calls do nothing; this test also covers a size of 0. vsnprintf
  // returns the length the text wanted, so a value that does not fit means the text was cut, and
  // len_ is measured again after the broken character is dropped.
  void Add(const char* format, ...) {
    if (len_ + 1 >= size_) return;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(out_ + len_, size_ - len_, format, args);
    va_end(args);
    if (n > 0 && len_ + size_t(n) < size_) {
      len_ += size_t(n);
    } else if (n > 0) {
      DropCutCharacter(out_);
      len_ = std::strlen(out_);
    }
  }
  // The separator depends on what the line already holds: nothing before the first card, a comma
  // for full names or on request, otherwise a space. Three short names thus read "x y z", three
  // full ones "x, y, z".
  void Card(int lang, unsigned char code, bool fullName = false, bool commas = false,
            CardForm form = CardForm::Subject) {
    char c[64];
    Name(lang, code, fullName, c, sizeof c, form);
    Add("%s%s", len_ == 0 ? "" : fullName || commas ? ", " : " ", c);
  }
  void Clear() {
    len_ = 0;
    if (size_) out_[0] = 0;
  }
  bool Empty() const { return len_ == 0; }
  const char* Text() const { return out_; }
  static void Name(int lang, unsigned char code, bool fullName, char* out, size_t size,
                   CardForm form = CardForm::Subject) {
    if (fullName)
      CardName(lang, CardOfCode(code), out, size, form);
    else
      CardShort(lang, CardOfCode(code), out, size);
  }

 private:
  char* out_;
  size_t size_;
  size_t len_ = 0;
};

void Short(int lang, unsigned char code, char* out, size_t size) {
  Writer::Name(lang, code, false, out, size);
}

struct Counts {
  int bouts = 0;
  int result = 3;  // as at the end of the cards: 0 won, 1 lost, 2 draw, 3 not finished
  int check = -1;  // the check game: 1 a card found, 0 missed, -1 none
  bool czech = false;
};

// One pass over the log. The first play while no bout is open counts one, and a take or retreat
// closes it: play, play, retreat, play, take gives 2. Draws and swaps between them change nothing.
Counts CountGame(const GameLog& log) {
  Counts c;
  bool open = false;
  for (int i = 0; i < log.Count(); ++i) {
    const LogEntry& e = log.At(i);
    // A restored table with cards on it is a bout under way.
    const bool restoredBout = e.kind == LogKind::Holds && e.a == AttackRow && i > 0 &&
                              log.At(0).kind == LogKind::Restored;
    // Several Holds entries may lie in the attack row of a restored table; `open` makes them, and
    // the plays that follow, a single bout.
    if ((e.kind == LogKind::Play || restoredBout) && !open) {
      ++c.bouts;
      open = true;
    }
    if (e.kind == LogKind::Take || e.kind == LogKind::Retreat) open = false;
    if (e.kind == LogKind::End) c.result = e.a <= 2 ? e.a : 3;
    if (e.kind == LogKind::Check) c.check = e.a ? 1 : 0;
  }
  if (log.Count() > 0) {
    const LogEntry& head = log.At(0);
    // The kind sits in a for a deal but in b for a restored table, where a tells which of the two
    // sources it came from.
    c.czech = (head.kind == LogKind::Deal && head.a == Code(Czech)) ||
              (head.kind == LogKind::Restored && head.b == Code(Czech));
  }
  return c;
}

class Teller {
 public:
  Teller(const GameLog& log, int lang, ReviewSink& sink, const ReviewOptions& options)
      : log_(log), lang_(lang), sink_(sink), options_(options) {}

  // Entry returns the index of the next entry to tell, which may lie several further on, and at_
  // is set before it so that Emit can stamp and filter the lines. The summary goes straight to the
  // sink and keeps its entry of -1.
  void Run() {
    int i = 0;
    while (i < log_.Count()) {
      at_ = i;
      i = Entry(i);
    }
    if (options_.from > 0 || options_.openOnly) return;
    if (log_.Full()) Emit(ReviewLineKind::Note, "%s", Tr(T::Review_Full));
    ReviewLine summary;
    summary.kind = ReviewLineKind::Summary;
    ReviewSummary(log_, lang_, summary.text, sizeof summary.text);
    sink_.Line(summary);
  }

 private:
  // Lines before options_.from are dropped here and not in Run, so the walk still covers the whole
  // log. bout_, attacker_ and bouts_ are then right at the first line shown; the callers' ++bouts_
  // happens even when the line is dropped.
  void Emit(ReviewLineKind kind, const char* format, ...) {
    if (at_ < options_.from) return;
    ReviewLine line;
    line.kind = kind;
    line.entry = at_;
    va_list args;
    va_start(args, format);
    // The cast to int matters: a negative result from vsnprintf would turn into a huge unsigned
    // number and pass for a cut line.
    if (std::vsnprintf(line.text, sizeof line.text, format, args) >= int(sizeof line.text))
      DropCutCharacter(line.text);
    va_end(args);
    sink_.Line(line);
  }

  // The position a record starts from: the deal or a restored table.
  int Position(int i) {
    const LogEntry& head = log_.At(i);
    // Both start under the game's title: a deal, or a restored table (its kind in b, c).
    const bool deal = head.kind == LogKind::Deal;
    const int kind = deal ? head.a : head.b, variant = deal ? head.b : head.c;
    const char* title = GameTitle(static_cast<Kind>(kind), static_cast<Variant>(variant), lang_);
    if (title[0]) Emit(ReviewLineKind::Heading, "%s", title);
    czech_ = kind == Code(Czech);
    bout_ = false;
    if (!deal)
      Emit(ReviewLineKind::Note, "%s",
           Tr(head.a == 1 ? T::Review_RestoredFromUndo : T::Review_RestoredFromSave));
    // In a restored record c is the variant, so the suit is unknown until a Holds entry for the
    // trump card supplies it. Without one it stays -1 and no trump line is told.
    int trumpSuit = head.kind == LogKind::Deal ? head.c : -1;
    ++i;
    if (i < log_.Count() && log_.At(i).kind == LogKind::Setup) {
      const LogEntry& setup = log_.At(i);
      char opponent[128];
      Writer w(opponent, sizeof opponent);
      w.Add(Tr(T::Review_Opponent), StyleName(lang_, setup.a));
      if (StyleOfName(setup.a).cheats)
        w.Add("%s", Tr(setup.b ? T::Review_SharperHigh : T::Review_SharperLow));
      Emit(ReviewLineKind::Note, "%s", opponent);
      firstMover_ = setup.c ? 1 : 0;
      ++i;
    }
    // Room for the whole deck by full Russian names in any one list.
    constexpr size_t kList = 1536;
    char lists[5][kList];
    // The pile id of a Holds entry is the index of its list. Each Writer ends its list at once, so
    // a pile without cards reads as "" in the tests below.
    Writer w[5] = {{lists[0], kList},
                   {lists[1], kList},
                   {lists[2], kList},
                   {lists[3], kList},
                   {lists[4], kList}};
    for (; i < log_.Count() && log_.At(i).kind == LogKind::Holds; ++i) {
      const LogEntry& e = log_.At(i);
      if (e.a < 5) w[e.a].Card(lang_, e.b, options_.fullNames);
      if (e.a == TrumpCard && e.b < kDeckSize) trumpSuit = SuitOfIndex(e.b);
    }
    if (trumpSuit >= 0 && trumpSuit < kSuits && !czech_) {
      char trump[160];
      Writer t(trump, sizeof trump);
      t.Add(Tr(T::Review_Trump), SuitNameAlone(lang_, trumpSuit));
      if (lists[TrumpCard][0]) t.Add(Tr(T::Review_TrumpCard), lists[TrumpCard]);
      Emit(ReviewLineKind::Note, "%s", trump);
    }
    Emit(ReviewLineKind::Note, Tr(kHands[1]), lists[PlayerHand]);
    if (!options_.openOnly) Emit(ReviewLineKind::Note, Tr(kHands[0]), lists[CompHand]);
    if (deal) Emit(ReviewLineKind::Note, "%s", Tr(kFirst[firstMover_]));
    if (lists[AttackRow][0] || lists[DefenceRow][0]) {
      // Room for two full lists, the three characters of " / " and the terminator.
      char table[2 * kList + 4];
      Writer t(table, sizeof table);
      t.Add("%s", lists[AttackRow]);
      t.Add("%s%s", lists[AttackRow][0] && lists[DefenceRow][0] ? " / " : "", lists[DefenceRow]);
      // A bout under way when the table was restored: its heading, so its end shows.
      const bool bout = !czech_ && lists[AttackRow][0];
      if (bout) {
        bout_ = true;
        // The log does not say who laid the cards of a restored table. The mover from Setup is
        // taken as the attacker, so the next card he adds to the attack row is told as a throw-in.
        attacker_ = firstMover_;
        Emit(ReviewLineKind::Bout, Tr(kBout[attacker_]), ++bouts_);
      }
      Emit(bout ? ReviewLineKind::Move : ReviewLineKind::Note, Tr(T::Review_OnTable), table);
    }
    return i;
  }

  int Entry(int i) {
    const LogEntry& e = log_.At(i);
    const int side = e.a ? 1 : 0;
    char card[64], other[64];
    // Guesses belong to the Check that follows them. Any other kind of entry in between discards
    // them, so they cannot turn up under a later check.
    if (e.kind != LogKind::Guess && e.kind != LogKind::Check) guesses_.Clear();
    switch (e.kind) {
      case LogKind::Deal:
      case LogKind::Restored:
        return Position(i);
      case LogKind::Play:
        Play(side, e.c, e.b);
        break;
      case LogKind::Take:
        Emit(ReviewLineKind::Move, "%s", Tr(kTakes[side]));
        bout_ = false;
        break;
      case LogKind::Retreat:
        // bout_ never becomes true in the Czech kind, since Play returns before setting it and
        // Position opens no bout there, so a retreat adds no line.
        if (bout_) Emit(ReviewLineKind::Move, "%s", Tr(T::Review_Retreat));
        bout_ = false;
        break;
      case LogKind::Draw: {
        // The draws of one side in a row make one line.
        char cards[1536];
        Writer w(cards, sizeof cards);
        int k = i;
        // Stops at the first entry that is no draw or belongs to the other side. With draws by 1,
        // 1, 0 the first call tells two cards and returns i + 2, and the computer's draw gets its
        // own line.
        for (;
             k < log_.Count() && log_.At(k).kind == LogKind::Draw && (log_.At(k).a ? 1 : 0) == side;
             ++k)
          w.Card(lang_, log_.At(k).b, options_.fullNames, false, CardForm::Object);
        // With openOnly the computer's cards must not show, so only their number is told; a single
        // card has a sentence of its own.
        if (options_.openOnly && side == 0 && k - i == 1)
          Emit(ReviewLineKind::Move, "%s", Tr(T::Review_CompDrawsOne));
        else if (options_.openOnly && side == 0)
          Emit(ReviewLineKind::Move, Tr(T::Review_CompDrawsHidden), k - i);
        else
          Emit(ReviewLineKind::Move, Tr(kDraws[side]), cards);
        return k;
      }
      case LogKind::Swap:
        if (options_.openOnly) break;
        Short(lang_, e.b, card, sizeof card);
        Short(lang_, e.a, other, sizeof other);
        // The card taken out comes first and the card put in second, the reverse of the entry's a
        // and b. ReviewSummary passes them the other way round, so the two texts are not
        // interchangeable.
        Emit(ReviewLineKind::Swap, Tr(T::Review_Swap), card, other);
        break;
      case LogKind::SuitCall:
        // The mask keeps the suit within 0 to 3 whatever byte the entry holds.
        Emit(ReviewLineKind::Move, Tr(kCalls[side]), SuitNameAlone(lang_, e.b & 3));
        break;
      case LogKind::End:
        if (e.a <= 2) Emit(ReviewLineKind::Result, "%s", Tr(kResults[e.a]));
        break;
      case LogKind::Guess:
        guesses_.Card(lang_, e.a, options_.fullNames, true, CardForm::Object);
        break;
      case LogKind::Check:
        if (guesses_.Empty())
          Emit(ReviewLineKind::Result, "%s", Tr(kCheck[side]));
        else
          Emit(ReviewLineKind::Result, Tr(kCheckGuesses[side]), guesses_.Text());
        guesses_.Clear();
        break;
      case LogKind::Setup:
      // Position has already consumed the ones behind a head; one met elsewhere tells nothing, and
      // the index still moves on.
      case LogKind::Holds:
        break;
    }
    return i + 1;
  }

  // A played card: covering, leading and transferring name the card played with,
  // throwing in and laying name it as the object.
  void Play(int side, int pile, unsigned char code) {
    // Writes into the one buffer card_, so each call overwrites the name before it; a line can
    // name only one card this way.
    auto card = [&](CardForm form) {
      Writer::Name(lang_, code, options_.fullNames, card_, sizeof card_, form);
      return card_;
    };
    if (czech_) {
      Emit(ReviewLineKind::Move, Tr(kPlays[side]), card(CardForm::Object));
      return;
    }
    if (pile == DefenceRow) {
      Emit(ReviewLineKind::Move, Tr(kCover[side]), card(CardForm::With));
      return;
    }
    if (!bout_) {
      bout_ = true;
      attacker_ = side;
      Emit(ReviewLineKind::Bout, Tr(kBout[side]), ++bouts_);
      Emit(ReviewLineKind::Move, Tr(kLead[side]), card(CardForm::With));
    } else if (side == attacker_) {
      Emit(ReviewLineKind::Move, Tr(kThrowIn[side]), card(CardForm::Object));
    } else {
      attacker_ = side;  // the attack passes on
      Emit(ReviewLineKind::Move, Tr(kTransfer[side]), card(CardForm::With));
    }
  }

  const char* Tr(T id) const { return Text(lang_, id); }

  const GameLog& log_;
  int lang_;
  ReviewSink& sink_;
  ReviewOptions options_;
  int at_ = 0;
  bool czech_ = false;
  bool bout_ = false;
  // Has a meaning only while bout_ is true; the next lead sets it again.
  int attacker_ = 0;
  int bouts_ = 0;
  int firstMover_ = 0;
  char card_[64] = {};
  char guessText_[256] = {};
  // Points into guessText_ of this same object, so a copied Teller would go on writing into the
  // buffer of the first.
  Writer guesses_{guessText_, sizeof guessText_};  // the check game's cards, told at its end
};

}  // namespace

int ReviewBouts(const GameLog& log) { return CountGame(log).bouts; }

// Returns the number of all swaps, even above max, while the arrays receive only the first max of
// them. A caller must bound its reading by both.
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
  const int lang = language;
  const Counts c = CountGame(log);
  char bouts[64] = "";
  // An unfinished game and the Czech kind get no count of bouts; the empty string then drops out
  // of the sentences below.
  if (c.bouts > 0 && !c.czech && c.result != 3)
    std::snprintf(bouts, sizeof bouts, PluralText(lang, T::Review_SummaryBouts, c.bouts), c.bouts);
  Writer w(out, size);
  // A found card outweighs the result at the end of the cards, so this is asked first and c.result
  // is not told. A missed one only adds to the ordinary result.
  if (c.check == 1) {
    w.Add("%s", Text(lang, T::Review_SummaryCheckWon));
    if (bouts[0]) w.Add(Text(lang, T::Review_SummaryLostIn), bouts);
  } else {
    w.Add("%s%s", Text(lang, kSummaryResult[c.result]), bouts);
    if (c.check == 0) w.Add("%s", Text(lang, T::Review_SummaryCheckMissed));
  }

  bool sharper = false;
  // LogPosition writes Setup right behind the head, so the first two entries are enough.
  for (int i = 0; i < log.Count() && i < 2; ++i)
    if (log.At(i).kind == LogKind::Setup) sharper = StyleOfName(log.At(i).a).cheats;
  unsigned char in[16], outCards[16];
  const int swaps = SharperSwaps(log, in, outCards, 16);
  // Swaps in the log are told even when no Setup names a cheating opponent; only when both are
  // absent does the summary end here.
  if (!sharper && swaps == 0) {
    w.Add(".");
    return;
  }
  if (swaps == 0) {
    w.Add("%s", Text(lang, T::Review_NoCheat));
    return;
  }
  w.Add(PluralText(lang, T::Review_Cheated, swaps), swaps);
  // The sentence above gives the full count, but only 16 pairs were stored: with 20 swaps it says
  // 20 and lists 16.
  for (int k = 0; k < swaps && k < 16; ++k) {
    char a[16], b[16];
    Short(lang, outCards[k], a, sizeof a);
    Short(lang, in[k], b, sizeof b);
    w.Add("%s", k ? ", " : "");
    w.Add(Text(lang, T::Review_InPlaceOf), b, a);
  }
  w.Add(".");
}

void BuildReview(const GameLog& log, int language, ReviewSink& sink, const ReviewOptions& options) {
  // Run would tell even an empty log a summary, that of an unfinished game.
  if (log.Empty()) return;
  Teller(log, language, sink, options).Run();
}

}  // namespace tarvik
