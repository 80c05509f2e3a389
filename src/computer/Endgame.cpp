// The professional's analysis once the stock is gone.
#include "rules/Game.h"

namespace tarvik {

void Game::EndgameLead() {}

}  // namespace tarvik
