// The computer's search: the expert's choices and the hint on it.
//
// A tree search over the deals the searching side cannot tell apart. Each round deals the cards
// the side cannot see afresh, consistent with all it has seen (its own hand, the table, the cards
// beaten off, the cards it saw the other side take, the trump card, the counts), walks its own
// moves down a tree shared by all rounds (SearchWalk), and plays on to the end of the game on a
// scratch engine: the computer's side by the professional's rules, the player's by the same rules
// worked out from what the player sees (PlayoutStep). The move tried most often at the root is
// taken.
//
// The real game's hidden cards (the other hand, the stock order, the deck, the sharper's list)
// never reach the scratch table, and the search draws from a generator of its own, so the
// game's generator and every described style's choices stay as they were.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "computer/QuietPorts.h"
#include "computer/Search.h"
#include "computer/search/Solver.h"
#include "model/CardNames.h"
#include "model/SplitMix.h"
#include "model/Styles.h"
#include "model/Texts.h"
#include "rules/Game.h"
#include "rules/table/FromGameState.h"

namespace tarvik {

namespace {

constexpr int kStepLimit = 160;            // player's actions in one playout at most
constexpr int kPumpMs = 40;                // the window repaints at least this often
constexpr uint64_t kAllCards = (uint64_t(1) << kDeckSize) - 1;

constexpr SearchBudget kBudgets[3] = {{60, 40}, {400, 80}, {1600, 150}};
// A Czech playout mostly runs to its step limit (the pentagon's deals are the longest): there
// the high level would spend its whole cap on many decisions; this one keeps each within the
// 100 ms a player waits without noticing.
constexpr int kCzechCapMs = 90;

uint64_t Bit(int code) { return uint64_t(1) << code; }

// The search's own generator.
using SearchRandom = SplitMix;

// The computer's cover by the kind's rules (the player's covers are CanBeat's).
bool CompCovers(const GameState& s, const TCard& card, const TCard& x) {
  return Covers(CoverRuleOf(s.VidGame, true), card, x, s.Trump);
}

// Cheapest first: plain cards by rank, then trumps by rank.
int Cost(const GameState& s, const TCard& c) { return c.Rank + (c.Suit == s.Trump ? kRanks : 0); }

// What one side knows of the cards it cannot see.
struct Knowledge {
  uint64_t unseen = 0;  // the other hand, the stock, and cards gone out unseen
  uint64_t known = 0;   // of them, the ones it saw go into the other hand
};

// Read from the side's own hand, the open table and the record of what happened in the open:
// plays, takes, retreats and the trump card's draw. Without a record back to the deal (a
// restored game) it knows only what lies open now.
Knowledge Know(const GameState& s, const GameLog& log, int seatHand) {
  const int otherSide = seatHand == PlayerHand ? 0 : 1;  // the record's side numbers
  bool complete = log.Count() > 0 && log.At(0).kind == LogKind::Deal && !log.Full();
  uint64_t out = 0, table = 0, inOther = 0;
  int trumpCard = -1;
  for (int i = 0; complete && i < log.Count(); ++i) {
    const LogEntry& e = log.At(i);
    switch (e.kind) {
      case LogKind::Holds:
        if (e.a == TrumpCard && e.b < kDeckSize) trumpCard = e.b;
        break;
      case LogKind::Play:
        if (e.b < kDeckSize) {
          table |= Bit(e.b);
          if (e.a == otherSide) inOther &= ~Bit(e.b);
        }
        break;
      case LogKind::Take:
        if (e.a == otherSide) inOther |= table;
        table = 0;
        break;
      case LogKind::Retreat:
        out |= table;
        table = 0;
        break;
      case LogKind::Draw:
        if (e.a == otherSide && e.b == trumpCard) inOther |= Bit(e.b);
        break;
      case LogKind::Restored:
        complete = false;
        break;
      default:
        break;
    }
  }
  uint64_t visible = complete ? out : 0;
  for (int pile : {seatHand, int(AttackRow), int(DefenceRow), int(TrumpCard)})
    for (int i = 0; i < kPileSlots; ++i)
      if (s.Has(pile, i) && CardCode(s.Piles[pile][i]) < kDeckSize)
        visible |= Bit(CardCode(s.Piles[pile][i]));
  uint64_t all = kAllCards;
  if (s.VidGame == Czech && s.FormGame == Variant::CzechVersion2)
    for (int suit = 0; suit < kSuits; ++suit) all &= ~Bit(CardIndex(suit, Six));  // no sixes
  Knowledge k;
  k.unseen = all & ~visible;
  k.known = complete ? inOther & k.unseen : 0;
  return k;
}

void ClearPile(TCard* pile) {
  for (int i = 0; i < kPileSlots; ++i) pile[i] = TCard{};
}

// The table as the seat sees it, before its hidden cards are dealt: the other hand and the
// stock empty, nothing of the deck, no old records in empty slots, no cheat list.
GameState OpenTable(const GameState& real, int otherHand) {
  GameState w = real;
  for (TCard& c : w.Deck) c = TCard{};
  for (int pile = 0; pile < kPileCount; ++pile)
    for (int i = 0; i < kPileSlots; ++i)
      if (!w.Has(pile, i)) w.Piles[pile][i] = TCard{};
  ClearPile(w.Piles[otherHand]);
  ClearPile(w.Piles[Stock]);
  ClearPile(w.Piles[SparePile]);
  for (TCard& c : w.CheatList) c = TCard{};
  w.CheatCount = 0;
  w.Animation = 0;
  w.Sound = 0;
  w.DealRunning = 0;
  w.CheckingSharper = 0;
  return w;
}

// Deals the unseen cards into the other hand and the stock of `w`; false when the counts cannot
// be met (then the seat knows too little to search).
bool DealHidden(const GameState& real, const Knowledge& k, int otherHand, SearchRandom& rng,
                GameState& w) {
  const int m = otherHand == PlayerHand ? real.PlayerCount : real.CompCount;
  const int st = real.StockCount;
  if (m < 0 || st < 0 || m > kPileSlots || st > kPileSlots) return false;
  unsigned char known[kDeckSize], pool[kDeckSize];
  int nk = 0, np = 0;
  for (int code = 0; code < kDeckSize; ++code) {
    if (k.known >> code & 1) {
      if (nk < m) known[nk++] = static_cast<unsigned char>(code);
    } else if (k.unseen >> code & 1) {
      pool[np++] = static_cast<unsigned char>(code);
    }
  }
  const int need = m - nk + st;
  if (need > np) return false;
  for (int i = 0; i < need; ++i) {
    const int j = i + rng.Below(np - i);
    const unsigned char t = pool[i];
    pool[i] = pool[j];
    pool[j] = t;
  }
  ClearPile(w.Piles[otherHand]);
  ClearPile(w.Piles[Stock]);
  for (int i = 0; i < m; ++i) w.Piles[otherHand][i] = CardOfCode(i < nk ? known[i] : pool[i - nk]);
  for (int i = 0; i < st; ++i) w.Piles[Stock][i] = CardOfCode(pool[m - nk + i]);
  return true;
}

// A seed from what the seat sees, so equal views search alike: its cards, the table, the counts
// and how many open events the record holds (the sharper's secret swaps not among them).
uint64_t ViewSeed(const GameState& s, int seatHand, const GameLog& log) {
  uint64_t events = 0;
  for (int i = 0; i < log.Count(); ++i) events += log.At(i).kind != LogKind::Swap;
  uint64_t h = 0x243F6A8885A308D3ull ^ events;
  for (int pile : {seatHand, int(AttackRow), int(DefenceRow)})
    for (int i = 0; i < kPileSlots; ++i)
      if (s.Has(pile, i)) h = (h ^ (CardCode(s.Piles[pile][i]) + 64 * pile)) * 0x100000001B3ull;
  return h ^ (static_cast<uint64_t>(s.CompCount) << 40) ^ (static_cast<uint64_t>(s.PlayerCount) << 48);
}

int SlotOfCode(const GameState& s, int hand, unsigned char code) {
  const int n = hand == CompHand ? s.CompCount : s.PlayerCount;
  for (int i = 0; i < n && i < kPileSlots; ++i)
    if (s.Has(hand, i) && CardCode(s.Piles[hand][i]) == code) return i;
  return -1;
}

// Whatever an action moves: the counts, whose move, the pile in play, the suit in force.
uint64_t Motion(const GameState& s) {
  return static_cast<uint64_t>(s.PlayerCount) | static_cast<uint64_t>(s.CompCount) << 8 |
         static_cast<uint64_t>(s.AttackCount) << 16 | static_cast<uint64_t>(s.DefenceCount) << 24 |
         static_cast<uint64_t>(s.StockCount) << 32 | static_cast<uint64_t>(Code(s.Mover)) << 40 |
         static_cast<uint64_t>(s.TablePos & 0xFF) << 44 | static_cast<uint64_t>(s.Trump & 3) << 52 |
         static_cast<uint64_t>(s.SuitCallOpen & 1) << 54 | static_cast<uint64_t>(Code(s.ButtonCode)) << 56;
}

// A finished game for the seat: 1 won, 0.5 drawn, 0 lost (result 0: the player won).
double Outcome(int result, bool forPlayer) {
  return result == 2 ? 0.5 : (result == 0) == forPlayer ? 1.0 : 0.0;
}

// A playout cut at its step limit (a long Czech deal): judged by the cards each side holds, and
// worth less than an even chance, so that the search does not seek out endless deals.
double Unfinished(const GameState& s, bool forPlayer) {
  const int mine = forPlayer ? s.PlayerCount : s.CompCount;
  const int theirs = forPlayer ? s.CompCount : s.PlayerCount;
  const double v = 0.5 + 0.05 * (theirs - mine);
  return 0.5 * (v < 0.1 ? 0.1 : v > 0.9 ? 0.9 : v);
}

}  // namespace

SearchBudget ExpertBudget(int level) { return kBudgets[level < 0 ? 0 : level > 2 ? 2 : level]; }

SearchBudget HintSearchBudget() {
  SearchBudget b = kBudgets[2];
  b.minRounds = kHintRounds;
  return b;
}

// Information-set tree search over the searching side's own moves: each round deals the hidden
// cards afresh, walks down the tree choosing the side's moves among those the deal allows (the
// upper confidence bound, counted over the rounds each move was there to choose), adds one new
// move, and plays on from there by the rules to the end of the game. The other side plays by the
// professional's rules (the player: worked out from what the player sees); searching its moves
// as well, as an adversary's, won fewer games where cards are hidden.
class SearchWalk {
 public:
  struct Node {
    uint16_t key = 0;  // card code | whose move << 8 (1: the computer's) | choice << 9
    int child = -1, sibling = -1;
    int visits = 0, avail = 0;
    double wins = 0;
  };

  // bothSides: the other side's moves are searched too, as an adversary's.
  SearchWalk(int size, bool computerSeat, bool bothSides)
      : computerSeat_(computerSeat), bothSides_(bothSides) {
    nodes_.reserve(static_cast<size_t>(size) + 1);
    nodes_.emplace_back();
  }
  // Whether the tree picks this side's move now.
  bool Picks(bool computer) const { return inTree_ && (bothSides_ || computer == computerSeat_); }
  void Begin() {
    cur_ = 0;
    inTree_ = true;
    path_.clear();
  }

  static int Tag(bool computer, Game::Choice choice) {
    return (computer ? 1 : 0) | static_cast<int>(choice) << 1;
  }

  // One of n candidates for the side whose move it is; a move new to the tree ends the walk.
  int Pick(int tag, const unsigned char* cand, int n) {
    int at[kPileSlots * 2 + 8];
    for (int c = 0; c < n; ++c) {
      const uint16_t key = static_cast<uint16_t>(cand[c] | tag << 8);
      at[c] = -1;
      for (int k = nodes_[cur_].child; k >= 0; k = nodes_[k].sibling)
        if (nodes_[k].key == key) {
          at[c] = k;
          ++nodes_[k].avail;
          break;
        }
    }
    for (int c = 0; c < n; ++c)
      if (at[c] < 0) {
        if (nodes_.size() == nodes_.capacity()) break;  // full: the rules play on
        Node fresh;
        fresh.key = static_cast<uint16_t>(cand[c] | tag << 8);
        fresh.sibling = nodes_[cur_].child;
        fresh.avail = 1;
        nodes_.push_back(fresh);
        cur_ = nodes_[cur_].child = static_cast<int>(nodes_.size()) - 1;
        path_.push_back(cur_);
        inTree_ = false;
        return c;
      }
    int best = -1;
    double bestValue = -1.0;
    for (int c = 0; c < n; ++c) {
      if (at[c] < 0) continue;
      const Node& x = nodes_[at[c]];
      const double v = x.wins / x.visits + kExplore * std::sqrt(std::log(x.avail) / x.visits);
      if (v > bestValue) {
        bestValue = v;
        best = c;
      }
    }
    if (best < 0) {
      inTree_ = false;
      return 0;
    }
    cur_ = at[best];
    path_.push_back(cur_);
    return best;
  }

  // The end of a round: the searching side's result up the path walked, each move scored for
  // the side that made it.
  void Back(double value) {
    for (int k : path_) {
      ++nodes_[k].visits;
      nodes_[k].wins += ((nodes_[k].key >> 8 & 1) != 0) == computerSeat_ ? value : 1.0 - value;
    }
  }

  // The root's candidate played most often (the cheaper one on a tie); its share of wins.
  int Best(int tag, const unsigned char* cand, int n, double* share) const {
    int best = 0, most = -1;
    *share = -1.0;
    for (int c = 0; c < n; ++c)
      for (int k = nodes_[0].child; k >= 0; k = nodes_[k].sibling)
        if (nodes_[k].key == static_cast<uint16_t>(cand[c] | tag << 8) && nodes_[k].visits > most) {
          most = nodes_[k].visits;
          best = c;
          *share = nodes_[k].visits > 0 ? nodes_[k].wins / nodes_[k].visits : -1.0;
        }
    return best;
  }

 private:
  static constexpr double kExplore = 0.7;
  std::vector<Node> nodes_;
  std::vector<int> path_;
  int cur_ = 0;
  bool inTree_ = false;
  bool computerSeat_;
  bool bothSides_;
};

// --- Candidates and what the engine does after each

int Game::Candidates(Choice choice, unsigned char* out) const {
  const GameState& s = S;
  const TCard* hand = s.Piles[CompHand];
  const int count = s.CompCount < kPileSlots ? s.CompCount : kPileSlots;
  int n = 0;
  // Cheapest card first: on equal scores the search keeps the cheaper card.
  auto addSorted = [&](auto fits, unsigned char flag) {
    for (int cost = 0; cost < 18; ++cost)
      for (int i = 0; i < count; ++i)
        if (s.Has(CompHand, i) && Cost(s, hand[i]) == cost && fits(hand[i], i))
          out[n++] = static_cast<unsigned char>(CardCode(hand[i]) | flag);
  };
  auto none = [&]() { out[n++] = kNoCard; };
  const int at = s.TablePos;
  const bool open = at >= 0 && at < kPileSlots && s.Has(AttackRow, at);
  auto covers = [&](const TCard& c, int) { return open && CompCovers(s, c, s.Piles[AttackRow][at]); };
  const int led = s.Has(AttackRow, 0) ? s.Piles[AttackRow][0].Rank : -1;
  auto passes = [&](const TCard& c, int) { return c.Rank == led; };

  switch (choice) {
    case Choice::Lead:
      addSorted([](const TCard&, int) { return true; }, 0);
      break;
    case Choice::PassOrCover:
      if (ComputerMayPass(true, s.AttackCount, s.PlayerCount)) addSorted(passes, kPassFlag);
      [[fallthrough]];
    case Choice::Cover:
      addSorted(covers, 0);
      none();
      break;
    case Choice::PassBack:
      if (ComputerMayPass(false, s.AttackCount, s.PlayerCount)) addSorted(passes, kPassFlag);
      none();
      break;
    case Choice::ThrowIn: {
      none();
      if (s.PlayerCount <= 0) break;
      bool onTable[kRanks] = {};
      for (int row : {AttackRow, DefenceRow})
        for (int i = 0; i < kPileSlots; ++i)
          if (s.Has(row, i) && s.Piles[row][i].Rank >= 0 && s.Piles[row][i].Rank < kRanks)
            onTable[s.Piles[row][i].Rank] = true;
      const bool road = s.VidGame == Road;
      const TCard* last = s.DefenceCount > 0 ? &s.Piles[DefenceRow][s.DefenceCount - 1] : nullptr;
      addSorted(
          [&](const TCard& c, int) {
            if (road) return last != nullptr && Beats(c, *last, s.Trump);
            return c.Rank >= 0 && c.Rank < kRanks && onTable[c.Rank];
          },
          0);
      break;
    }
    case Choice::CzechCard:
      addSorted([&](const TCard&, int i) { return CompMayLay(i); }, 0);
      break;
  }
  return n;
}

void Game::ApplyChoice(Choice choice, unsigned char card) {
  GameState& s = S;
  const int slot = card == kNoCard ? -1 : SlotOfCode(s, CompHand, card & 0x3F);
  const bool pass = card != kNoCard && (card & kPassFlag);
  switch (choice) {
    case Choice::Lead:
      if (slot >= 0) PlayCard(CompHand, slot, AttackRow, s.TablePos, true);
      ShowPrompt(Prompt::Defend, Button::Take);
      RecountPiles();
      CheckGameEnd();
      return;
    case Choice::PassOrCover:
    case Choice::Cover:
      if (pass) {
        PlayCard(CompHand, slot, AttackRow, s.TablePos + 1, true);
        s.Mover = Side::Computer;
        AttackPrompts(true, -1, false);
      } else {
        if (slot >= 0) PlayCard(CompHand, slot, DefenceRow, s.TablePos, true);
        ++s.TablePos;
        AttackPrompts(false, slot, true);
      }
      CommonEnd();
      return;
    case Choice::PassBack:
      if (pass) {
        PlayCard(CompHand, slot, AttackRow, s.TablePos + s.AttackCount, true);
        s.Mover = Side::Computer;
        ShowPrompt(Prompt::Defend, Button::Take);
      } else {
        DefendPile();
      }
      s.TransferBlocked = 1;
      CommonEnd();
      return;
    case Choice::ThrowIn:
      AfterThrowIn(slot);
      CommonEnd();
      return;
    case Choice::CzechCard: {
      if (slot < 0) return;
      PlayOnPile(CompHand, slot);
      if (!CheckGameEnd()) return;
      bool ended = false;
      if (CardEffect(0, ended) == 0) {
        if (ended) return;
        s.Mover = Side::Player;
      }
      if (!CheckGameEnd()) return;
      if (s.Mover == Side::Computer && !ComputerPlays(false)) return;
      ShowPrompt(Prompt::YourMove, Button::TakeCard);
      return;
    }
  }
}

// --- The player's side in a playout: always legal

void Game::PlayoutStep() {
  GameState& s = S;
  const int n = s.PlayerCount < kPileSlots ? s.PlayerCount : kPileSlots;
  const TCard* hand = s.Piles[PlayerHand];
  int best = -1;
  int bestCost = 0;
  auto consider = [&](int i, int cost) {
    if (best < 0 || cost < bestCost) {
      best = i;
      bestCost = cost;
    }
  };
  // A card the engine refused would stall the playout: the button then.
  auto play = [&](int slot, bool czech) {
    const int before = s.PlayerCount * 4096 + s.AttackCount * 64 + s.DefenceCount;
    const int ended = s.GamesEnded;
    if (czech)
      CzechPlayerCard(slot);
    else
      PlayerCard(slot);
    if (s.GamesEnded == ended &&
        before == s.PlayerCount * 4096 + s.AttackCount * 64 + s.DefenceCount)
      ComputerTurn();
  };

  const bool playerDecides =
      !s.PileAttack && s.Mover != Side::Undecided && (s.VidGame != Czech || s.Mover == Side::Player);
  if (walk_ && walk_->Picks(false) && playerDecides) {
    unsigned char cand[kPileSlots * 2 + 6];
    const int count = PlayerCandidates(cand);
    if (count > 1) {
      const uint64_t before = Motion(s);
      const int ended = s.GamesEnded;
      ApplyPlayerMove(cand[walk_->Pick(SearchWalk::Tag(false, PlayerChoice()), cand, count)]);
      if (s.GamesEnded == ended && Motion(s) == before) ComputerTurn();
      return;
    }
  }
  if (s.VidGame == Czech) {
    if (s.Mover != Side::Player) {
      ComputerTurn();
      return;
    }
    if (s.SuitCallOpen && s.FormGame != Variant::CzechPentagon) {
      int held[kSuits] = {};
      for (int i = 0; i < n; ++i)
        if (hand[i].Suit >= 0 && hand[i].Suit < kSuits) ++held[hand[i].Suit];
      int suit = 0;
      for (int k = 1; k < kSuits; ++k)
        if (held[k] > held[suit]) suit = k;
      CallSuit(suit);
      return;
    }
    // Shed the costly cards first and keep the wild card for need.
    const int wild = s.FormGame == Variant::CzechVersion3 ? 5 : 6;
    for (int i = 0; i < n; ++i)
      if (PlayerMayLay(i)) consider(i, hand[i].Rank == wild ? 100 : 20 - hand[i].Rank);
    if (best >= 0) {
      play(best, true);
    } else {
      ComputerTurn();
    }
    return;
  }

  if (s.PileAttack || s.Mover == Side::Undecided) {
    ComputerTurn();
    return;
  }
  // The mirror plays the player's cards as the computer's, by the computer's rules; in the
  // Japanese kind the player may cover with a trump where the computer may not, so his covers
  // there are the rules' below.
  const bool ownCover = s.VidGame == Japanese && s.Mover == Side::Computer;
  if (playoutMirror_ && !ownCover) {
    const HintAdvice a = AdviseWith(*playoutMirror_);
    if (a.move == HintMove::MoveButton) {
      ComputerTurn();
      return;
    }
    if (a.move == HintMove::Card) {
      s.TransferBlocked = a.reason == HintReason::Transfer ? 0 : 1;
      play(a.slot, false);
      return;
    }
  }
  s.BoutLimit = BoutLimit(s.FirstBoutDone);
  const bool stockLasts = s.TrumpCardLies();
  if (s.Mover == Side::Player) {
    if (s.AttackCount == 0) {
      for (int i = 0; i < n; ++i) consider(i, Cost(s, hand[i]));
      if (best >= 0) play(best, false);
      return;
    }
    const bool room = ThrowInRoom(s.AttackCount, s.DefenceCount, s.BoutLimit, s.CompCount);
    const bool barred = (s.FormGame == Variant::Simple && s.AttackCount == 1) ||
                        (s.VidGame == Road && s.DefenceCount < s.AttackCount);
    if (room && !barred)
      for (int i = 0; i < n; ++i)
        if (CanThrowIn(i) && (hand[i].Suit != s.Trump || !stockLasts) &&
            (hand[i].Rank <= Jack || !stockLasts))
          consider(i, Cost(s, hand[i]));
    if (best >= 0)
      play(best, false);
    else
      ComputerTurn();
    return;
  }

  // Defending the card at TablePos.
  const int at = s.TablePos;
  if (s.PromptCode == Prompt::PlayerTakes || at < 0 || at >= kPileSlots || !s.Has(AttackRow, at) ||
      s.Has(DefenceRow, at)) {
    ComputerTurn();
    return;
  }
  if (s.FormGame == Variant::Transfer &&
      PlayerMayPass(s.AttackCount, s.DefenceCount, s.CompCount)) {
    for (int i = 0; i < n; ++i)
      if (hand[i].Rank == s.Piles[AttackRow][0].Rank && hand[i].Suit != s.Trump) {
        s.TransferBlocked = 0;
        play(i, false);
        return;
      }
  }
  s.TransferBlocked = 1;
  for (int i = 0; i < n; ++i)
    if (CanBeat(i)) consider(i, Cost(s, hand[i]));
  // A high trump is worth more than a few small cards while the stock lasts.
  if (best >= 0 && !(stockLasts && s.StockCount > 8 && bestCost >= 9 + 6))
    play(best, false);
  else
    ComputerTurn();
}

// --- The search

bool Game::ExpertPlays() const {
  return (walk_ ? walk_->Picks(true) : StyleOf(S.StyleGame).searches) && !answeringPile_;
}

namespace {

// One side's view of the table and the scratch engine its rounds are played on.
struct Scratch {
  QuietPresentation quiet;
  NoStore store;
  LcgRandom random;
  StillClock still;
};

}  // namespace

// The player's decision a candidate list answers, for the tree's keys.
Game::Choice Game::PlayerChoice() const {
  if (S.VidGame == Czech) return Choice::CzechCard;
  if (S.Mover != Side::Player) return Choice::Cover;
  return S.AttackCount == 0 ? Choice::Lead : Choice::ThrowIn;
}

int Game::SearchBest(bool forPlayer, Choice choice, const unsigned char* cand, int n,
                     SearchBudget budget, SearchReport* report) {
  const int seatHand = forPlayer ? PlayerHand : CompHand;
  const int otherHand = forPlayer ? CompHand : PlayerHand;
  const Knowledge k = Know(S, Log, seatHand);
  GameState base = OpenTable(S, otherHand);
  // Out of the tree the computer plays by the player's choice of style, but never a cheat nor
  // a search inside the search; the player's side by the professional's rules.
  if (!forPlayer || StyleOf(base.StyleGame).cheats || StyleOf(base.StyleGame).searches)
    base.StyleGame = Professional;
  base.Level = 2;

  Scratch parts;
  Game m(parts.quiet, parts.store, parts.random, parts.still);
  m.UndoPoints = false;
  m.StopAtGameEnd = true;
  Game mirror(parts.quiet, parts.store, parts.random, parts.still);
  mirror.UndoPoints = false;
  m.playoutMirror_ = &mirror;
  // Where every card lies open (the piled and road kinds) the expert also searches the player's
  // answers: there the professional's rules are a poor guess at a strong player, and a deeper
  // search on that guess lost more games to one than a shallow search did.
  // The hint there searches the expert's answers for the same reason: its estimate against a
  // guess it cannot trust promised wins the expert took.
  const bool allOpen = S.VidGame == Piled || S.VidGame == Road;
  const bool adversary = allOpen && (!forPlayer || StyleOf(S.StyleGame).searches);
  SearchWalk walk(budget.playouts + n, !forPlayer, adversary);
  m.walk_ = &walk;
  SearchRandom rng{ViewSeed(S, seatHand, Log)};
  const int rootTag = SearchWalk::Tag(!forPlayer, forPlayer ? PlayerChoice() : choice);

  const int64_t start = Time.SteadyMs();
  int64_t pumped = 0;
  int played = 0;
  GameState world = base;
  for (; played < budget.playouts; ++played) {
    const int64_t spent = Time.SteadyMs() - start;
    if (played >= budget.minRounds && spent >= budget.capMs) break;
    if (spent - pumped >= kPumpMs) {
      P.LetEventsRun();  // repaints only: nothing the player does acts meanwhile
      pumped = spent;
    }
    if (!DealHidden(S, k, otherHand, rng, world)) break;
    m.S = world;
    m.PilesChanged();
    m.CountPiles();
    m.Log.Start(0);
    m.Rng.Seed(static_cast<uint32_t>(rng.Next()));
    m.pendingCover_ = -2;
    walk.Begin();
    const int ended = m.S.GamesEnded;
    const int c = walk.Pick(rootTag, cand, n);
    if (forPlayer)
      m.ApplyPlayerMove(cand[c]);
    else
      m.ApplyChoice(choice, cand[c]);
    // A playout that stops moving (nothing to draw, nothing that fits) counts as a draw.
    for (int step = 0, still = 0; m.S.GamesEnded == ended && step < kStepLimit && still < 3; ++step) {
      const uint64_t before = Motion(m.S);
      m.PlayoutStep();
      still = Motion(m.S) == before ? still + 1 : 0;
    }
    walk.Back(m.S.GamesEnded != ended ? Outcome(m.EndResult, forPlayer)
                                      : Unfinished(m.S, forPlayer));
  }
  double share = -1.0;
  const int best = played > 0 ? walk.Best(rootTag, cand, n, &share) : 0;
  ++SearchesRun;
  if (report) {
    report->rounds = played;
    report->share = share;
  }
  return best;
}

int Game::ExpertChooses(Choice choice) {
  unsigned char cand[kPileSlots * 2 + 2];
  const int n = Candidates(choice, cand);
  int best = 0;
  SearchBudget budget = ExpertBudget(S.Level);
  if (S.VidGame == Czech && budget.capMs > kCzechCapMs) budget.capMs = kCzechCapMs;
  if (n > 1 && walk_) {
    best = walk_->Pick(SearchWalk::Tag(true, choice), cand, n);
  } else if (n > 1) {
    // Every card known: a proven win or draw is played as proven; a proven loss is left to
    // the sampling search, which plays for the player's mistakes.
    const int64_t start = Time.SteadyMs();
    Proven proven = Proven::Unknown;
    const int exact = ExactChoice(false, choice, cand, n, budget.capMs / 2, &proven);
    if (exact >= 0 && proven != Proven::Lost) {
      best = exact;
      ++SearchesRun;
    } else {
      budget.capMs -= static_cast<int>(Time.SteadyMs() - start);
      if (budget.capMs < 1) budget.capMs = 1;
      best = SearchBest(false, choice, cand, n, budget, nullptr);
    }
  }
  const unsigned char chosen = n > 0 ? cand[best] : kNoCard;
  const int slot = chosen == kNoCard ? -1 : SlotOfCode(S, CompHand, chosen & 0x3F);
  if (choice == Choice::PassOrCover) {
    const bool pass = chosen != kNoCard && (chosen & kPassFlag);
    pendingCover_ = pass ? -2 : slot;
    return pass ? slot : -1;
  }
  return slot;
}

bool Game::KnownTable(bool forPlayer, table::Table& out) const {
  const GameState& s = S;
  // The sharper's swaps change a hand out of sight.
  if (s.VidGame == Czech || s.StyleGame == Sharper || s.StockCount != 0 || s.TrumpCardLies())
    return false;
  const int seatHand = forPlayer ? PlayerHand : CompHand;
  const int otherHand = forPlayer ? CompHand : PlayerHand;
  const Knowledge k = Know(s, Log, seatHand);
  // Every card the side cannot see is in the other hand: nothing went out unseen.
  if (std::popcount(k.unseen) != (forPlayer ? s.CompCount : s.PlayerCount)) return false;
  GameState w = OpenTable(s, otherHand);
  SearchRandom rng{0};  // nothing is left to chance: the whole pool is dealt
  if (!DealHidden(s, k, otherHand, rng, w)) return false;
  out = table::FromGameState(w, table::TwoSeatRules(s.VidGame, s.FormGame));
  return true;
}

// --- The hint on the search

int Game::PlayerCandidates(unsigned char* out) const {
  const GameState& s = S;
  const int count = s.PlayerCount < kPileSlots ? s.PlayerCount : kPileSlots;
  const TCard* hand = s.Piles[PlayerHand];
  int n = 0;
  auto addSorted = [&](auto fits, unsigned char flag) {
    for (int cost = 0; cost < 18; ++cost)
      for (int i = 0; i < count; ++i)
        if (s.Has(PlayerHand, i) && Cost(s, hand[i]) == cost && fits(i))
          out[n++] = static_cast<unsigned char>(CardCode(hand[i]) | flag);
  };
  if (s.VidGame == Czech) {
    if (s.Mover != Side::Player) return 0;
    if (s.SuitCallOpen)
      for (int suit = 0; suit < 4; ++suit) out[n++] = static_cast<unsigned char>(kSuitFlag | suit);
    addSorted([&](int i) { return PlayerMayLay(i); }, 0);
    out[n++] = kNoCard;
    return n;
  }
  if (s.PileAttack) {
    out[n++] = kNoCard;
    return n;
  }
  const int limit = BoutLimit(s.FirstBoutDone);
  if (s.Mover == Side::Player) {
    if (s.AttackCount == 0) {
      addSorted([](int) { return true; }, 0);
      return n;
    }
    const bool room = ThrowInRoom(s.AttackCount, s.DefenceCount, limit, s.CompCount);
    const bool barred = (s.FormGame == Variant::Simple && s.AttackCount == 1) ||
                        (s.VidGame == Road && s.DefenceCount < s.AttackCount);
    out[n++] = kNoCard;
    if (room && !barred) addSorted([&](int i) { return CanThrowIn(i); }, 0);
    return n;
  }
  const int at = s.TablePos;
  if (s.PromptCode == Prompt::PlayerTakes || at < 0 || at >= kPileSlots || !s.Has(AttackRow, at) ||
      s.Has(DefenceRow, at)) {
    out[n++] = kNoCard;
    return n;
  }
  if (s.FormGame == Variant::Transfer &&
      PlayerMayPass(s.AttackCount, s.DefenceCount, s.CompCount) && s.Has(AttackRow, 0)) {
    const int led = s.Piles[AttackRow][0].Rank;
    addSorted([&](int i) { return hand[i].Rank == led; }, kPassFlag);
  }
  if (CoverRoom(s.AttackCount, s.DefenceCount, limit)) addSorted([&](int i) { return CanBeat(i); }, 0);
  out[n++] = kNoCard;
  return n;
}

void Game::ApplyPlayerMove(unsigned char move) {
  GameState& s = S;
  if (move == kNoCard) {
    ComputerTurn();
    return;
  }
  if (move & kSuitFlag) {
    CallSuit(move & 3);
    return;
  }
  const int slot = SlotOfCode(s, PlayerHand, move & 0x3F);
  if (slot < 0) return;
  if (s.VidGame == Czech) {
    CzechPlayerCard(slot);
    return;
  }
  s.TransferBlocked = (move & kPassFlag) ? 0 : 1;
  PlayerCard(slot);
}

HintAdvice Game::SearchAdvice(SearchReport* report) {
  HintAdvice advice;
  const GameState& s = S;
  // An empty hand still has the move button to press (the stock refills it after the bout).
  if (s.CheckMode || s.DealRunning || !s.MoveButtonVisible || s.PlayerCount < 0 ||
      (s.PlayerCount == 0 && s.VidGame == Czech) || s.Mover == Side::Undecided)
    return advice;
  if (s.VidGame != Czech && s.CompCount <= 0 && !s.TrumpCardLies()) return advice;
  if (s.VidGame == Reverse) {  // the player's own cards lie face down
    advice.reason = HintReason::NotNow;
    return advice;
  }
  unsigned char cand[kPileSlots * 2 + 6];
  const int n = PlayerCandidates(cand);
  if (n == 0) {
    advice.reason = HintReason::NotNow;
    return advice;
  }
  // A forced move is searched too when its estimate is wanted.
  const bool odds = report != nullptr;
  SearchReport own;
  if (!report) report = &own;
  report->rounds = 0;
  report->share = -1.0;
  report->proven = 0;
  report->chance = -1.0;
  // Every card known: a proven win is said and played as proven, a proven loss only against
  // the expert, who plays its proofs out; a weaker computer may still give the game away.
  Proven proven = Proven::Unknown;
  int best = ExactChoice(true, Choice::Lead, cand, n, HintBudget.capMs / 2, &proven);
  if (proven == Proven::Won || (proven == Proven::Lost && s.StyleGame == Expert)) {
    report->proven = proven == Proven::Won ? 1 : -1;
    ++SearchesRun;
  } else {
    best = n > 1 || odds ? SearchBest(true, Choice::Lead, cand, n, HintBudget, report) : 0;
    report->chance = HintChance(s.VidGame, s.FormGame, s.StyleGame == Expert, report->share);
  }
  const unsigned char move = cand[best];
  advice.code = move;
  if (move == kNoCard) {
    advice.move = HintMove::MoveButton;
  } else if (move & kSuitFlag) {
    advice.move = HintMove::Suit;
    advice.slot = move & 3;
  } else {
    advice.move = HintMove::Card;
    advice.slot = SlotOfCode(s, PlayerHand, move & 0x3F);
    advice.transfer = (move & kPassFlag) != 0;
  }
  advice.reason = SearchReason(cand, n, best, *report);
  return advice;
}

HintReason Game::SearchReason(const unsigned char* cand, int n, int best,
                              const SearchReport& report) const {
  const GameState& s = S;
  if (s.VidGame == Czech || s.PileAttack) return HintReason::None;
  const unsigned char move = cand[best];
  const bool defends = s.Mover != Side::Player;
  auto card = [](unsigned char code) { return CardOfCode(code & 0x3F); };
  int plain = 0;  // covers, or cards to lead or throw in (not transfers)
  bool trumpFits = false;
  for (int i = 0; i < n; ++i)
    if (cand[i] != kNoCard && !(cand[i] & kSuitFlag)) {
      plain += !(cand[i] & kPassFlag);
      trumpFits = trumpFits || card(cand[i]).Suit == s.Trump;
    }
  if (move == kNoCard) {
    if (defends && report.proven > 0) return HintReason::TakeForEndgame;
    return trumpFits ? HintReason::KeepsTrumps : HintReason::None;
  }
  if (move & (kPassFlag | kSuitFlag)) return HintReason::None;
  if (defends) return plain == 1 ? HintReason::OnlyCover : HintReason::None;
  // A suit the player has seen every card of outside the computer's hand.
  const int suit = card(move).Suit;
  if (suit == s.Trump || s.CompCount <= 0) return HintReason::None;
  const Knowledge k = Know(s, Log, PlayerHand);
  uint64_t ofSuit = 0;
  for (int rank = 0; rank < 9; ++rank) ofSuit |= Bit(suit * 9 + rank);
  return (k.unseen & ofSuit) == 0 ? HintReason::NoSuitLeft : HintReason::None;
}

}  // namespace tarvik
