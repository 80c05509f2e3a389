// The hint. ShowHint names the search's move from the player's seat
// (computer/Search.cpp). Advise is the older advice, kept as a player for the
// strength benchmark: the professional's own choice functions, run on a
// mirrored table that holds only what the player can see. The computer's hand,
// the stock and the cheat list never reach the mirror.
#include "computer/Hint.h"

#include <cstdio>
#include <initializer_list>

#include "computer/QuietPorts.h"
#include "computer/Search.h"
#include "model/CardNames.h"
#include "model/Catalogue.h"
#include "model/Texts.h"
#include "rules/Game.h"

namespace tarvik {

namespace {

constexpr int kHighestLevel = 2;

// The reasons by HintReason, from NotNow on (None shows nothing).
constexpr TextId kHintTexts[] = {
    TextId::HintReason_NotNow,       TextId::HintReason_LeadLowest,
    TextId::HintReason_LeadLowestTrump, TextId::HintReason_LeadEndgame,
    TextId::HintReason_CoverSuit,    TextId::HintReason_CoverTrump,
    TextId::HintReason_TakeNothing,  TextId::HintReason_TakeKeepAce,
    TextId::HintReason_Transfer,     TextId::HintReason_ThrowIn,
    TextId::HintReason_PassNothing,  TextId::HintReason_PassKeepTrumps,
    TextId::HintReason_PassLimit,    TextId::HintReason_KeepsTrumps,
    TextId::HintReason_NoSuitLeft,   TextId::HintReason_TakeForEndgame,
    TextId::HintReason_OnlyCover,
};
static_assert(sizeof kHintTexts / sizeof kHintTexts[0] == static_cast<int>(HintReason::OnlyCover));

bool SameCard(const TCard& a, const TCard& b) { return a.Suit == b.Suit && a.Rank == b.Rank; }

void Clear(TCard* pile) {
  for (int i = 0; i < kPileSlots; ++i) pile[i] = TCard{};
}

// The cards the player cannot place: not in his hand, not on the table, not seen beaten off.
// Exact only once nothing is left to draw and the log reaches back to the deal.
int UnseenCards(const GameState& s, const GameLog& log, TCard* out) {
  bool complete = false;
  uint64_t known = log.SeenOutOfPlay(&complete);
  if (!complete || s.StockCount != 0 || s.TrumpCardLies()) return -1;
  for (int pile : {PlayerHand, AttackRow, DefenceRow})
    for (int i = 0; i < kPileSlots; ++i)
      if (s.Has(pile, i)) known |= uint64_t(1) << CardCode(s.Piles[pile][i]);
  int n = 0;
  for (int code = 0; code < kDeckSize; ++code)
    if (!(known >> code & 1)) out[n++] = CardOfCode(static_cast<unsigned char>(code));
  return n;
}

}  // namespace

const char* HintText(int language, HintReason reason) {
  const int r = static_cast<int>(reason);
  constexpr int n = static_cast<int>(sizeof kHintTexts / sizeof kHintTexts[0]);
  return r >= 1 && r <= n ? Text(language, kHintTexts[r - 1]) : "";
}

namespace {

// What the search's share turned out to mean: the share of games the hint's follower won, in
// percent, at search shares 0, 0.1, ..., 1 (on the straight line between them), measured on
// the strength bench (`--dump`: every hint's share against the game's end; 90 to 630 games a
// row, the follower against the professional and against the expert at its high level) and
// made to rise with the share. The playouts play the player's side by the professional's
// rules, far weaker than a player who asks again at every move: against the professional the
// follower wins more often than the share says, against the expert less often. The simple
// form reads the plain row, another variant of a kind the kind's row.
struct Calibration {
  Kind kind;
  bool transfer;  // the plain kind's transfer form
  bool expert;
  uint8_t won[11];
};
constexpr Calibration kCalibrations[] = {
    // kind, transfer form, against the expert, won % at shares 0, 0.1, ..., 1
    {Plain, false, true, {10, 10, 19, 27, 38, 45, 49, 54, 57, 63, 63}},  // 476 games
    {Plain, false, false, {5, 51, 62, 79, 87, 91, 98, 99, 100, 100, 100}},  // 626 games
    {Plain, true, true, {23, 33, 36, 42, 49, 56, 61, 63, 63, 65, 65}},  // 457 games
    {Plain, true, false, {14, 38, 75, 88, 95, 96, 98, 99, 100, 100, 100}},  // 404 games
    {Piled, false, true, {4, 13, 25, 30, 30, 31, 41, 52, 60, 71, 90}},  // 356 games
    {Piled, false, false, {21, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // 131 games
    {Japanese, false, true, {0, 0, 0, 0, 20, 26, 39, 59, 65, 68, 73}},  // 447 games
    {Japanese, false, false, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // 201 games
    {Road, false, true, {16, 34, 41, 46, 49, 55, 62, 64, 75, 87, 89}},  // 248 games
    {Road, false, false, {83, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // 86 games
};

}  // namespace

double HintChance(Kind kind, Variant variant, bool againstExpert, double share) {
  if (share < 0.0) return -1.0;
  const bool transfer = kind == Plain && variant == Variant::Transfer;
  for (const Calibration& c : kCalibrations) {
    if (c.kind != kind || c.transfer != transfer || c.expert != againstExpert) continue;
    const double x = share > 1.0 ? 10.0 : share * 10.0;
    const int i = x >= 10.0 ? 9 : static_cast<int>(x);
    const double f = x - i;
    return (c.won[i] * (1.0 - f) + c.won[i + 1] * f) / 100.0;
  }
  return -1.0;
}

int HintOddsStep(const SearchReport& report) {
  if (report.proven != 0) return report.proven > 0 ? 10 : 0;
  if (report.rounds < 8 || report.share < 0.0) return -1;
  const double p = report.chance >= 0.0 ? report.chance : report.share;
  const bool ends = report.rounds >= kHintRounds;
  if (ends && p >= 0.95) return 10;
  if (ends && p <= 0.05) return 0;
  const int tenths = static_cast<int>(p * 10.0 + 0.5);
  return tenths < 1 ? 1 : tenths > 9 ? 9 : tenths;
}

void HintOdds(int language, const SearchReport& report, bool czech, char* out, size_t size) {
  if (report.proven != 0) {
    std::snprintf(out, size, "%s",
                  HintSentence(language, report.proven > 0 ? HintSay::ProvenWon : HintSay::ProvenLost));
    return;
  }
  const int step = HintOddsStep(report);
  if (step < 0) {
    std::snprintf(out, size, ".");
    return;
  }
  HintSay say = czech ? HintSay::DealOdds : HintSay::Odds;
  if (step == 10) say = czech ? HintSay::DealSure : HintSay::OddsSure;
  if (step == 0) say = czech ? HintSay::DealLost : HintSay::OddsLost;
  std::snprintf(out, size, HintSentence(language, say), step);
}

HintAdvice Game::Advise() const {
  QuietPresentation quiet;
  NoStore store;
  LcgRandom random;
  StillClock clock;
  Game m(quiet, store, random, clock);
  m.UndoPoints = false;
  return AdviseWith(m);
}

HintAdvice Game::AdviseWith(Game& m) const {
  HintAdvice advice;
  const GameState& s = S;
  // Not the player's moment: the check game, a deal or a move running, a game over.
  if (s.CheckMode || s.DealRunning || !s.MoveButtonVisible || s.PlayerCount <= 0 ||
      (s.CompCount <= 0 && !s.TrumpCardLies()) || s.Mover == Side::Undecided)
    return advice;
  // The reverse kind hides the player's own cards; the Czech kind has no professional.
  if (s.VidGame == Reverse || s.VidGame == Czech) {
    advice.reason = HintReason::NotNow;
    return advice;
  }
  m.Log.Start(0);
  GameState& t = m.S;
  t = s;
  // The player's hand is the computer's now; the computer's hand and the stock become blanks of
  // the counts the player sees; old table records and the cheat list are dropped.
  for (int i = 0; i < kPileSlots; ++i) t.Piles[CompHand][i] = s.Piles[PlayerHand][i];
  t.CompCount = s.PlayerCount;
  Clear(t.Piles[PlayerHand]);
  t.PlayerCount = s.CompCount;
  Clear(t.Piles[Stock]);
  Clear(t.Piles[SparePile]);
  for (int pile : {AttackRow, DefenceRow})
    for (int i = 0; i < kPileSlots; ++i)
      if (!s.Has(pile, i)) t.Piles[pile][i] = TCard{};
  Clear(t.CheatList);
  t.CheatCount = 0;
  t.Mover = Other(s.Mover);
  t.StyleGame = Professional;
  t.Level = kHighestLevel;
  t.Animation = 0;
  t.Sound = 0;
  m.PilesChanged();
  m.SortPile(CompHand);

  auto toPlayer = [&](int mirrored, HintReason reason) {
    if (mirrored < 0 || mirrored >= t.CompCount) return false;
    const TCard& card = t.Piles[CompHand][mirrored];
    for (int i = 0; i < s.PlayerCount; ++i)
      if (s.Has(PlayerHand, i) && SameCard(s.Piles[PlayerHand][i], card)) {
        advice = {HintMove::Card, i, reason};
        return true;
      }
    return false;
  };
  auto button = [&](HintReason reason) {
    advice = {HintMove::MoveButton, -1, reason};
    return advice;
  };
  auto isTrump = [&](int mirrored) { return t.Piles[CompHand][mirrored].Suit == t.Trump; };

  if (s.Mover == Side::Player) {
    if (s.PileAttack) return advice;
    if (s.AttackCount == 0) {
      TCard unseen[kDeckSize];
      const int n = s.TrumpCardLies() ? -1 : UnseenCards(s, Log, unseen);
      if (n >= 0 && n == s.CompCount) {
        // Both hands known: the endgame analysis leads, as the computer's own turn does.
        for (int i = 0; i < n; ++i) t.Piles[PlayerHand][i] = unseen[i];
        t.PlayerCount = n;
        m.PilesChanged();
        m.EndgameLead();
        if (t.Has(AttackRow, 0)) {
          for (int i = 0; i < s.PlayerCount; ++i)
            if (SameCard(s.Piles[PlayerHand][i], t.Piles[AttackRow][0]))
              advice = {HintMove::Card, i, HintReason::LeadEndgame};
        }
        return advice;
      }
      const int c = m.ChooseLead();
      if (c >= 0) toPlayer(c, isTrump(c) ? HintReason::LeadLowestTrump : HintReason::LeadLowest);
      return advice;
    }
    // Cards follow the lead: a covered table, or one the computer is taking.
    if (!ThrowInRoom(s.AttackCount, s.DefenceCount, BoutLimit(s.FirstBoutDone), s.CompCount))
      return button(HintReason::PassLimit);
    const int c = m.ChooseThrowIn();
    if (c >= 0 && toPlayer(c, HintReason::ThrowIn) && CanThrowIn(advice.slot)) return advice;
    // Would a trump have fitted? Then it was kept back on purpose.
    bool trumpFits = false;
    for (int i = 0; i < s.PlayerCount; ++i)
      trumpFits = trumpFits || (s.Piles[PlayerHand][i].Suit == s.Trump && CanThrowIn(i));
    return button(trumpFits && s.FormGame != Variant::Simple ? HintReason::PassKeepTrumps
                                                             : HintReason::PassNothing);
  }

  // The player defends the card at TablePos.
  const int at = s.TablePos;
  if (at < 0 || at >= kPileSlots || !s.Has(AttackRow, at) || s.Has(DefenceRow, at)) return advice;
  // The hint does not advise passing to a computer left with fewer than three cards.
  if (s.FormGame == Variant::Transfer &&
      PlayerMayPass(s.AttackCount, s.DefenceCount, s.CompCount) && s.CompCount >= 3) {
    if (toPlayer(m.ChooseTransfer(), HintReason::Transfer)) return advice;
  }
  const int c = m.ChooseDefence(AttackRow, at);
  if (c >= 0 &&
      toPlayer(c, t.Piles[CompHand][c].Suit == s.Piles[AttackRow][at].Suit
                      ? HintReason::CoverSuit
                      : HintReason::CoverTrump) &&
      CanBeat(advice.slot))
    return advice;
  const int trump = LowestTrump(PlayerHand);
  const bool keptAce =
      trump >= 0 && s.Piles[PlayerHand][trump].Rank == Ace && s.StockCount > 3 && CanBeat(trump);
  return button(keptAce ? HintReason::TakeKeepAce : HintReason::TakeNothing);
}

namespace {

// The form the sentence puts the card's name in: the card played with, or the card thrown in.
CardForm FormIn(HintSay say) {
  return say == HintSay::ThrowIn || say == HintSay::Lay ? CardForm::Object : CardForm::With;
}

// The sentence with `what` put in, the reason, then the estimate.
void WriteHint(char* out, size_t size, int lang, HintSay say, const char* what, const char* why,
               const SearchReport& report, bool czech) {
  int at = std::snprintf(out, size, HintSentence(lang, say), what);
  if (at < 0 || at >= static_cast<int>(size)) at = 0;
  const int more = std::snprintf(out + at, size - at, "%s", why);
  if (more > 0 && at + more < static_cast<int>(size)) at += more;
  HintOdds(lang, report, czech, out + at, size - at);
}

bool SaidAfterTheMove(HintReason r) {
  return r == HintReason::KeepsTrumps || r == HintReason::NoSuitLeft ||
         r == HintReason::TakeForEndgame || r == HintReason::OnlyCover;
}

}  // namespace

void Game::ShowHint() {
  SearchReport report;
  const HintAdvice a = SearchAdvice(&report);
  LastHint = a;
  HintReport = report;
  hintStand_.armed = false;
  if (a.move == HintMove::None) {
    if (a.reason == HintReason::NotNow) {
      const char* text = HintText(S.Language, a.reason);
      P.ShowHint(-2, text, text);
    }
    return;
  }
  const int lang = S.Language;
  constexpr const char* kSuitSigns[4] = {"♣", "♠", "♦", "♥"};
  char shown[64] = "", spoken[96] = "";
  HintSay say = HintSay::Press;
  int mark = -1;
  if (a.move == HintMove::Card) {
    const TCard& card = S.Piles[PlayerHand][a.slot];
    const bool ledRank = S.Has(AttackRow, 0) && card.Rank == S.Piles[AttackRow][0].Rank;
    if (S.VidGame == Czech)
      say = HintSay::Lay;
    else if (a.transfer)
      say = HintSay::Transfer;
    else if (S.Mover == Side::Player)
      say = S.AttackCount == 0 ? HintSay::Lead : HintSay::ThrowIn;
    else
      say = S.FormGame == Variant::Transfer && ledRank && S.DefenceCount == 0 ? HintSay::CoverNotPass
                                                                              : HintSay::Cover;
    CardShort(lang, card, shown, sizeof shown);
    CardName(lang, card, spoken, sizeof spoken, FormIn(say));
    // Up plays the card as the hint says, whatever keys came before: Ctrl (of a shortcut)
    // would turn a transfer into a cover, a left click or Up a cover into a transfer try.
    S.KeyNoTransfer = a.transfer ? 0 : 1;
    if (!a.transfer) S.TransferBlocked = 1;
    // The card becomes the keyboard's selection.
    const int n = S.PlayerCount;
    const HandPlace& h = S.L.HandLayout[n <= kPileSlots ? n : kPileSlots];
    const int x = h.FirstX + a.slot * h.Step + (h.Step > kCardW ? 37 : h.Step / 2);
    P.MovePointer(x, S.L.PlayerHandY + 136);
    HitTestHand(x, S.L.PlayerHandY + kCardH / 2);
    mark = a.slot;
  } else {
    if (a.move == HintMove::Suit) {
      std::snprintf(shown, sizeof shown, "%s", kSuitSigns[a.slot & 3]);
      std::snprintf(spoken, sizeof spoken, "%s", SuitNameAlone(lang, a.slot & 3));
      say = HintSay::CallSuit;
      mark = -2;
    } else {
      std::snprintf(shown, sizeof shown, "%s", ButtonCaption(lang, Code(S.ButtonCode)));
      std::snprintf(spoken, sizeof spoken, "%s", shown);
    }
    // Up carries it out while the table stands as it is now.
    hintStand_ = {true, Log.Serial(), Log.Count(), S.SelectedCard, S.ButtonCode};
  }
  const bool czech = S.VidGame == Czech;
  char why[128] = "";
  if (a.reason == HintReason::NoSuitLeft && a.move == HintMove::Card)
    std::snprintf(why, sizeof why, HintText(lang, a.reason),
                  SuitName(lang, S.Piles[PlayerHand][a.slot].Suit));
  else if (SaidAfterTheMove(a.reason))
    std::snprintf(why, sizeof why, "%s", HintText(lang, a.reason));
  WriteHint(HintLine, sizeof HintLine, lang, say, shown, why, report, czech);
  WriteHint(HintSpoken, sizeof HintSpoken, lang, say, spoken, why, report, czech);
  P.ShowHint(mark, HintLine, HintSpoken);
}

bool Game::CarryOutHint() {
  const HintStand h = hintStand_;
  hintStand_.armed = false;
  if (!h.armed || Log.Serial() != h.serial || Log.Count() != h.count ||
      S.SelectedCard != h.selected)
    return false;
  if (LastHint.move == HintMove::Suit) {
    if (!S.SuitCallOpen) return false;
    CallSuit(LastHint.slot & 3);
    return true;
  }
  if (LastHint.move != HintMove::MoveButton || !S.MoveButtonVisible || S.ButtonCode != h.button)
    return false;
  MoveButtonClick();
  return true;
}

}  // namespace tarvik
