// The status bar texts.
#include "rules/Game.h"

namespace tarvik {

void Game::ShowStatistics() {}

}  // namespace tarvik
