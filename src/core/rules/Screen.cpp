// The engine's side of the window: the first start, the status bar, resizing,
// dialogs and closing.
#include "model/StatusText.h"
#include "rules/Game.h"

namespace tarvik {

void Game::ShowStatistics() {
  char opponent[128];
  OpponentText(S, opponent, sizeof opponent);
  if (S.Statistica == 1) StatisticsText(S, S.StatusStatistics, sizeof S.StatusStatistics);
  int32_t widths[3];
  StatusWidths(S, S.L.W, widths);
  P.SetStatusTexts(opponent, S.StatusStatistics, widths[0], widths[1], widths[2]);
}


// The core half of the window's resize; the window then resizes its images,
// lays the background and the two table lines, and draws the table.
void Game::Resize(int W, int H, int CH) {
  ComputeLayout(S.L, W, H, CH);
  ShowStatistics();
  ShowPrompt(S.PromptCode, S.ButtonCode);
  P.PlaceControls();
}

void Game::Measure(int W, int H, int CH) { ComputeLayout(S.L, W, H, CH); }

void Game::StartSession() {
  SetGameKind(S.VidGame, S.FormGame, S.Language, false);
  S.ClockStart = Time.SteadyMs();
  S.SelectedCard = -1;
  S.PlayerPoints = 0;
  S.CompPoints = 0;
  S.KeyNoTransfer = 0;
  S.KeepMover = 0;
  CountUnrecordedGames();
}

void Game::SessionClockText(char* out) const {
  ClockText(S.ClockStart, Time.SteadyMs(), out);
}

void Game::SetLanguage(int language) { SetGameKind(S.VidGame, S.FormGame, language, true); }

void Game::DialogOpens() { S.KeysArmed = 0; }

void Game::SettingsApplied() {
  ShowPrompt(S.PromptCode, S.ButtonCode);
  LoadSettings();
}

}  // namespace tarvik
