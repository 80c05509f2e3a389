#pragma once

namespace tarvik {

// What the rules ask of the screen and the speakers. The rules call it; it
// reads the game state (const) and never changes it. Animations return at
// once when the Animation setting is off.
class Presentation {
 public:
  virtual ~Presentation() = default;

  // Drawing
  virtual void DrawTable() = 0;
  virtual void ErasePromptArea() = 0;
  virtual void ShowPrompt(int label, int button) = 0;  // codes already stored in the state
  virtual void SetPromptVisible(bool visible) = 0;
  virtual void SetMoveButtonVisible(bool visible) = 0;
  virtual void FocusMoveButton() = 0;
  virtual void PlaceControls() = 0;  // shows/hides the Czech panels, places the move button
  virtual void SetSuitCallEnabled(bool enabled) = 0;
  virtual void RevealCompHand() = 0;  // end of a won game: the computer's cards face up

  // Card movements (the rules call them before changing the state)
  virtual void AnimatePlayerCard(int tablePile, int handSlot, int tableSlot) = 0;
  virtual void AnimateCompCard(int tablePile, int handSlot, int tableSlot, int fromSlot) = 0;
  virtual void AnimateRetreat() = 0;
  virtual void AnimateTake(int side) = 0;
  virtual void SlideHand(int side, int leave) = 0;
  virtual void AnimateStockDraw(int side, int stockSlot, int targetSlot) = 0;
  virtual void AnimateCzechDraw(int side) = 0;
  virtual void AnimateDeal() = 0;
  virtual void TurnHand(int side) = 0;
  virtual void ShowLowestTrump(int side, int trumpSlot, int place) = 0;
  virtual void BlinkCheckCard(int tableSlot) = 0;
  virtual void BlinkSuit(int suit) = 0;

  // Sound: a file under the run folder ("Voices/..."), in the background or to its end.
  virtual void PlaySound(const char* file, bool waitForEnd) = 0;

  // Window
  virtual void ShowMessage(const char* text, const char* caption) = 0;
  // A message about something that went wrong (a file, the store): marked as a warning.
  virtual void ShowWarning(const char* text, const char* caption) { ShowMessage(text, caption); }
  virtual void SetWindowTitle(const char* title) = 0;
  virtual void RefreshMenus() = 0;  // installs the menu of Language, check marks, greying
  virtual void SetStatusTexts(const char* opponent, const char* statistics, int width0,
                              int width1, int width2) = 0;
  virtual void SetStatusBarVisible(bool visible) = 0;
  virtual void ApplyBackground() = 0;

  // Time and pointer
  virtual void Pause(int ms) = 0;
  virtual void LetEventsRun() = 0;
  virtual void MovePointer(int x, int y) = 0;  // window coordinates
  virtual int PointerX() = 0;                  // window coordinates
  virtual void SetHandCursor(bool hand) = 0;

  // A short word that something was done (the game saved): seen for a moment, and heard.
  virtual void ShowNote(const char* text) { (void)text; }

  // The hint: marks the card in the player's hand slot (-1 the move button, -2 nothing) and
  // shows the reason in the prompt line, leaving the prompt codes as they are; `spoken` is the
  // same sentence with the cards named in words, for the screen reader.
  virtual void ShowHint(int slot, const char* reason, const char* spoken) {
    (void)slot;
    (void)reason;
    (void)spoken;
  }
};

}  // namespace tarvik
