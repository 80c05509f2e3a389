// save.dat: the undo snapshot and the saved game.
#include "rules/Game.h"

namespace tarvik {

void Game::WriteSaveFile(int) {}
void Game::ReadSaveFile(int) {}
void Game::UndoClick() {}
void Game::MSaveGameClick() {}
void Game::MLoadGameClick() {}

}  // namespace tarvik
