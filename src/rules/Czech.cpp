// The Czech kind: cards on one pile, the suit call, points.
#include "rules/Game.h"

namespace tarvik {

void Game::CzechOpening() {}
void Game::CzechPlayerCard(int) {}
void Game::CallSuit(int) {}
int Game::CzechChooseCard(int, int) { return -1; }
int Game::CzechCardEffect(int) { return 0; }
void Game::CzechComputerTurn() {}
void Game::CountPoints(int) {}

}  // namespace tarvik
