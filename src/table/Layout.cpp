// Table positions as functions of the window size.
#include "table/Layout.h"

#include "rules/Game.h"

namespace tarvik {

void ComputeLayout(Layout& l, int32_t W, int32_t H, int32_t CH) {
  l.W = W;
  l.H = H;
  l.CH = CH;
}

ControlPlaces PlaceControlsGeometry(const Layout&, int32_t) { return {}; }

int32_t PromptLeft(const Layout&, int32_t, int32_t) { return 0; }
int32_t PromptTop(const Layout& l) { return l.H * 1000 / 1740; }

void Game::Resize(int W, int H, int CH) { ComputeLayout(S.L, W, H, CH); }

}  // namespace tarvik
