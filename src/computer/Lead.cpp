// The computer's choice of the card it leads while the stock lasts.
#include "rules/Game.h"

namespace tarvik {

int Game::ChooseLead() { return S.CompCount - 1; }
int Game::RandomCard() { return 0; }
int Game::FindTriple() const { return -1; }

}  // namespace tarvik
