// Transfer: passing the attack on.
#include "rules/Game.h"

namespace tarvik {

bool Game::ComputerPassesBack() { return false; }
bool Game::TryPlayerTransfer(int) { return false; }

}  // namespace tarvik
