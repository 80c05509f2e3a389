// The player's moves by mouse and keyboard.
#include "rules/Game.h"

namespace tarvik {

int Game::HitTestHand(int, int) { return -1; }
bool Game::HasPartner(int) const { return false; }
void Game::ClickCard(int, int, int) {}
void Game::MouseMove(int, int) {}
void Game::MoveButtonClick() {}
void Game::FunctionKey(Key) {}
void Game::PlayKey(Key) {}

}  // namespace tarvik
