/*
 * Stubs for the ports a Game is built on: drawing, sound and waiting return at once, settings are
 * neither kept nor found, and time stands still. The classes hold no state, so SearchBest can hand
 * one set to both its playout engine and that engine's mirror.
 */
#pragma once
// Ports for the engine's scratch games (the hint's mirror, the search's playouts): nothing of
// them reaches the screen, the speakers, the store or the clock.
#include <cstdint>

#include "ports/Clock.h"
#include "ports/Presentation.h"
#include "ports/SettingsStore.h"

namespace tarvik {

class QuietPresentation final : public Presentation {
 public:
  void DrawTable() override {}
  void ErasePromptArea() override {}
  void ShowPrompt(int, int) override {}
  void SetPromptVisible(bool) override {}
  void SetMoveButtonVisible(bool) override {}
  void FocusMoveButton() override {}
  void PlaceControls() override {}
  void SetSuitCallEnabled(bool) override {}
  void RevealCompHand() override {}
  void AnimatePlayerCard(int, int, int) override {}
  void AnimateCompCard(int, int, int, int) override {}
  void AnimateRetreat() override {}
  void AnimateTake(int) override {}
  void SlideHand(int, int) override {}
  void AnimateStockDraw(int, int, int) override {}
  void AnimateCzechDraw(int) override {}
  void AnimateDeal() override {}
  void TurnHand(int) override {}
  void ShowLowestTrump(int, int, int) override {}
  void BlinkCheckCard(int) override {}
  void BlinkSuit(int) override {}
  void PlaySound(const char*, bool) override {}
  void ShowMessage(const char*, const char*) override {}
  void SetWindowTitle(const char*) override {}
  void RefreshMenus() override {}
  void SetStatusTexts(const char*, const char*, int, int, int) override {}
  void SetStatusBarVisible(bool) override {}
  void ApplyBackground() override {}
  void Pause(int) override {}
  // The window is kept alive by the real game's port, which SearchBest pumps between rounds.
  void LetEventsRun() override {}
  void MovePointer(int, int) override {}
  int PointerX() override { return 0; }
  void SetHandCursor(bool) override {}
};

class NoStore final : public SettingsStore {
 public:
  bool Exists() override { return true; }
  void Create() override {}
  // False comes with the out value left unwritten, so a caller must not use it.
  bool Read(const char*, int32_t*) override { return false; }
  // Reports success though the value is dropped: a later Read of the same key still returns false.
  bool Write(const char*, int32_t) override { return true; }
};

class StillClock final : public Clock {
 public:
  int64_t NowSeconds() override { return 0; }
  // Differences are always 0 here, so SearchBest measures its time cap on the real game's clock.
  int64_t SteadyMs() override { return 0; }
};

}  // namespace tarvik
