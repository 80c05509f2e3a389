/*
 * Ties the engine to its four ports and holds the small helpers for prompts, pauses, redraws and
 * reseeding that the rules call.
 */
#include "rules/Game.h"

namespace tarvik {

Game::Game(Presentation& presentation, SettingsStore& store, Random& random, Clock& clock)
    : P(presentation), Store(store), Rng(random), Time(clock) {
  BuildDeck();
  PilesChanged();
}

void Game::ShowPrompt(Prompt label, Button button) {
  // Kept in the state so that CheckGameEnd can show the same prompt again.
  S.PromptCode = label;
  S.ButtonCode = button;
  P.ShowPrompt(Code(label), Code(button));
}

void Game::Pause(int ms) { P.Pause(ms); }

void Game::MovePause() { P.Pause(S.AnimationSpeed * 10); }

void Game::Redraw() {
  if (!S.Animation) P.DrawTable();
}

void Game::Reseed() { Rng.Seed(static_cast<uint32_t>(Time.NowSeconds())); }

}  // namespace tarvik
