#pragma once
// A finished game with one plain mistake, for the coach's tests: the computer leads 6♣ from
// K♣ K♦ with the stock gone and the player holds 7♣ A♦. Covering wins for sure (nothing
// follows, then A♦ is his last card); he takes, and loses whatever he does after.
#include "rules/GameLog.h"

namespace tarvik::testing {

GameLog TakenInsteadOfCovered();

}  // namespace tarvik::testing
