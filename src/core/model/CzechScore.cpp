// Points of the Czech kind and the message that tells them.
#include "model/CzechScore.h"

#include <cstdio>

#include "model/Catalogue.h"
#include "model/Codes.h"

namespace tarvik {

namespace {

// Penalty points per rank left in the loser's hand, six to ace.
constexpr int kStandardPoints[kRanks] = {6, 7, 8, 9, 10, 2, 3, 4, 11};
constexpr int kPentagonPoints[kRanks] = {0, 0, 0, 0, 10, 2, 20, 4, 11};

using T = TextId;

// In these pairs index 0 is the human's loss and 1 the human's win.
constexpr T kDeal[2] = {T::CzechScore_DealLost, T::CzechScore_DealWon};
constexpr T kMatch[2] = {T::CzechScore_MatchLost, T::CzechScore_MatchWon};
constexpr T kJackLeft[2] = {T::CzechScore_JackLost, T::CzechScore_JackWon};

}  // namespace

// The fallback to the last card laid does not test that slot, so a caller checks IsPresent on the
// result.
const TCard* CzechTopCard(const GameState& s) {
  if (s.AttackCount <= 0 || s.AttackCount > kPileSlots) return nullptr;
  if (s.TablePos >= 0 && s.TablePos < kPileSlots && s.Has(AttackRow, s.TablePos))
    return &s.Piles[AttackRow][s.TablePos];
  return &s.Piles[AttackRow][s.AttackCount - 1];
}

// Works on copies of the totals and leaves the state untouched. Points are penalties: the loser's
// hand is added to the loser's own total.
CzechScore ScoreCzechDeal(const GameState& s, int loser) {
  CzechScore score;
  score.player = s.PlayerPoints;
  score.comp = s.CompPoints;
  int32_t& loserPoints = loser == 1 ? score.player : score.comp;
  int32_t& winnerPoints = loser == 1 ? score.comp : score.player;

  int cards = 0, jacks = 0, queens = 0, points = 0;
  const int* table = s.FormGame == Variant::CzechPentagon ? kPentagonPoints : kStandardPoints;
  // Walks every slot rather than the hand's count, so gaps do not matter; the rank test keeps the
  // table index in bounds.
  for (const TCard& c : s.Piles[loser == 1 ? PlayerHand : CompHand]) {
    if (!IsPresent(c) || c.Rank < 0 || c.Rank >= kRanks) continue;
    ++cards;
    jacks += c.Rank == Jack;
    queens += c.Rank == Queen;
    points += table[c.Rank];
  }

  // Version 3: a jack left in the loser's hand ends the match at once, however many.
  if (s.FormGame == Variant::CzechVersion3 && jacks > 0) {
    // No points are added on this path, so the final totals are those from before the deal.
    score.match = loser == 1 ? MatchEnd::PlayerLost : MatchEnd::PlayerWon;
    score.byJack = true;
  } else {
    // The extra for a lone queen comes on top of her table points: 20 + 3 = 23 with the standard
    // table, 30 + 3 = 33 in Pharaoh.
    if (cards == 1 && queens == 1) loserPoints += s.FormGame == Variant::CzechPharaoh ? 30 : 20;
    loserPoints += points;
    if (s.FormGame == Variant::CzechPharaoh) {
      const TCard* top = CzechTopCard(s);
      if (top && IsPresent(*top) && top->Rank == Queen) winnerPoints -= 30;
    }
    // A total of 95 with a jack and a king left makes 95 + 2 + 4 = 101 and loses the match. The
    // player's total is tested first, so it decides if both reach 100.
    if (score.player >= 100)
      score.match = MatchEnd::PlayerLost;
    else if (score.comp >= 100)
      score.match = MatchEnd::PlayerWon;
  }
  // Copied before the reset to 0, since the message prints these totals, also when the match goes
  // on.
  score.finalPlayer = score.player;
  score.finalComp = score.comp;
  if (score.match != MatchEnd::GoesOn) score.player = score.comp = 0;
  return score;
}

// dealWon matters only while the match goes on; once it has ended, score.match picks the text.
void CzechResultText(int language, bool dealWon, const CzechScore& score, char* out, size_t size) {
  const int lang = language;
  if (score.byJack) {
    std::snprintf(out, size, "%s %s", Text(lang, kJackLeft[score.match == MatchEnd::PlayerWon]),
                  Text(lang, T::CzechScore_NewMatch));
    return;
  }
  char points[128];
  // The catalogue text is itself the printf format, so every language's version must take two
  // ints, the player's first.
  std::snprintf(points, sizeof points, Text(lang, T::CzechScore_Points), int(score.finalPlayer),
                int(score.finalComp));
  if (score.match == MatchEnd::GoesOn)
    std::snprintf(out, size, "%s\n%s %s", Text(lang, kDeal[dealWon ? 1 : 0]), points,
                  Text(lang, T::CzechScore_GoesOn));
  else
    std::snprintf(out, size, "%s\n%s %s", Text(lang, kMatch[score.match == MatchEnd::PlayerWon]),
                  points, Text(lang, T::CzechScore_NewMatch));
}

}  // namespace tarvik
