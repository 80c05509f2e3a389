// The check game after a loss to the sharper.
#include "rules/Game.h"

namespace tarvik {

void Game::StartCheckGame() {}
void Game::CheckGuess(int) {}

}  // namespace tarvik
