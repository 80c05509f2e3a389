// Kinds and variants: titles, switching kind, the Japanese trump.
#include "rules/Game.h"

namespace tarvik {

void Game::SetGameKind(int, int, int, bool) {}
void Game::ChangeGameKind(int, int) {}
void Game::FixJapaneseTrump() {}
void Game::RefuseRoadTransfer() {}

}  // namespace tarvik
