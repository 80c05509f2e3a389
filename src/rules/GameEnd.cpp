// End of a game and its result.
#include "rules/Game.h"

namespace tarvik {

int Game::CheckGameEnd() { return 1; }

}  // namespace tarvik
