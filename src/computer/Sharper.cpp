// The sharper's cheating defence.
#include "rules/Game.h"

namespace tarvik {

int Game::SharperDefence(int, int) { return -1; }

}  // namespace tarvik
