// The computer's turn: the move button, answering a pile, the lead rule.
#include "rules/Game.h"

namespace tarvik {

void Game::ComputerTurn() {}
void Game::DefendPile() {}
void Game::ComputerLeads() {}

}  // namespace tarvik
