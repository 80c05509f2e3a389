// The bout: attack, defence, throw-in, take and retreat.
#include "rules/Game.h"

namespace tarvik {

void Game::PlayerCard(int) {}
void Game::Retreat() {}
void Game::TakeTable(int) {}
void Game::Refill(int) {}

}  // namespace tarvik
