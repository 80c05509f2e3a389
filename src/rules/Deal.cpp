// Dealing and the first move.
#include "rules/Game.h"

namespace tarvik {

void Game::NewDeal() {}
void Game::FirstMove() {}

}  // namespace tarvik
