#pragma once
// Helpers for table scenarios: pixel positions of the player's cards, a store
// that holds the kind and style under test, and short forms of the checks.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Fixture.h"

namespace tarvik::testing {

// A point inside the visible part of the card in hand slot i.
inline std::pair<int, int> CardPoint(const Game& g, int i) {
  const int n = g.State().PlayerCount;
  const HandPlace& h = g.State().L.HandLayout[n];
  const int visible = (h.Step < kCardW && i != n - 1) ? h.Step : kCardW;
  return {h.FirstX + i * h.Step + visible / 2, g.State().L.PlayerHandY + kCardH / 2};
}

// A table in play: the kind, variant and style also sit in the store, so
// that the reload at the end of a game keeps them.
struct Scenario : TestGame {
  explicit Scenario(Kind kind = Plain, Variant variant = Variant::ThrowUp,
                    int style = Professional) {
    game.CreateSettingsKey();
    Use(kind, variant, style);
    game.StoreSetting("Animation", 0);
    game.StoreSetting("CheckingSharper", 0);
    s.CheckingSharper = 0;
    game.UndoPoints = false;
  }
  void Use(Kind kind, Variant variant, int style = Professional) {
    s.VidGame = kind;
    s.FormGame = variant;
    s.StyleGame = style;
    game.StoreSetting("VidGame", Code(kind));
    game.StoreSetting("FormGame", Code(variant));
    game.StoreSetting("StyleGame", style);
  }
  // Sets the table, whose move it is and the pair in play, and forgets what was recorded.
  void Table(Side mover, int trump, const std::string& comp, const std::string& player,
             const std::string& attack = "", const std::string& defence = "",
             const std::string& trumpCard = "", const std::string& stock = "") {
    Setup(trump, comp, player, attack, defence, trumpCard, stock);
    s.Mover = mover;
    s.TablePos = s.DefenceCount;
    pres.Clear();
  }
  void Click(const std::string& card, int button = LeftButton) {
    const int slot = SlotOf(PlayerHand, card);
    ASSERT_GE(slot, 0) << card << " is not in the player's hand";
    const auto [x, y] = CardPoint(game, slot);
    game.ClickCard(button, x, y);
  }
  // Points the mouse at a card, as the player does before a key.
  void Hover(const std::string& card) {
    const int slot = SlotOf(PlayerHand, card);
    ASSERT_GE(slot, 0) << card << " is not in the player's hand";
    const auto [x, y] = CardPoint(game, slot);
    game.MouseMove(x, y);
  }
  std::pair<int, int> LastPrompt() const {
    return pres.prompts.empty() ? std::pair<int, int>{-1, -1} : pres.prompts.back();
  }
  std::string Comp() const { return PileText(game, CompHand); }
  std::string Player() const { return PileText(game, PlayerHand); }
  std::string Attack() const { return PileText(game, AttackRow); }
  std::string Defence() const { return PileText(game, DefenceRow); }
  std::string Invariant() const { return CheckCardInvariant(game, CountAllCards(game)); }
};

using Prompt = std::pair<int, int>;

}  // namespace tarvik::testing
