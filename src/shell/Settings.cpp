// The settings and statistics store: names, first-run values, reading and writing.
#include "rules/Game.h"

namespace tarvik {

void Game::CreateSettingsKey() {}
void Game::StoreSetting(const char*, int32_t) {}
void Game::LoadSettings() {}
void Game::AddResult(int, int, int) {}
void Game::ClearStatistics() {}

}  // namespace tarvik
