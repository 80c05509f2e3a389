// The computer's defence, throw-in and transfer; legality of the player's cards.
#include "rules/Game.h"

namespace tarvik {

int Game::ChooseDefence(int, int) { return -1; }
int Game::ChooseThrowIn() { return -1; }
int Game::ChooseTransfer() const { return -1; }
bool Game::CanThrowIn(int) const { return false; }
bool Game::CanBeat(int) const { return false; }

}  // namespace tarvik
