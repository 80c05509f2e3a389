/*
 * Lets a test run the engine without a window, a settings file or real time, then look at what the
 * engine asked for. Calls come in through the port interfaces and leave their traces in public
 * fields, which the test reads afterwards or fills beforehand to steer the answers. The three
 * doubles share no state: a recorded pause moves neither of the clock's readings.
 */
#pragma once
// Test doubles of the engine's outside world: a presentation that records
// instead of drawing and never sleeps, an in-memory settings store and a
// clock that the test sets.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ports/Clock.h"
#include "ports/SettingsStore.h"
#include "ports/Presentation.h"

namespace tarvik::testing {

class RecordingPresentation : public Presentation {
 public:
  // Every call as "Name" or "Name(a,b)", in order. Off in soak runs to save memory.
  bool record = true;
  std::vector<std::string> calls;
  std::vector<std::pair<int, int>> prompts;
  std::vector<std::string> messages;
  std::vector<std::pair<std::string, bool>> sounds;
  std::string title;
  int pointerX = 0, pointerY = 0;
  // Sum of the milliseconds asked for, kept even with record off: Pause(200) then Pause(50) adds
  // 250 and returns at once.
  int pausedMs = 0;

  int Count(const std::string& name) const;
  bool Called(const std::string& name) const { return Count(name) > 0; }
  void Clear();

  void DrawTable() override { Log("DrawTable"); }
  void ErasePromptArea() override { Log("ErasePromptArea"); }
  void ShowPrompt(int label, int button) override;
  // Bools reach Log as ints, so true is logged as 1 and false as 0, here and in the other setters
  // that log a bool.
  void SetPromptVisible(bool v) override { Log("SetPromptVisible", v); }
  void SetMoveButtonVisible(bool v) override { Log("SetMoveButtonVisible", v); }
  void FocusMoveButton() override { Log("FocusMoveButton"); }
  void PlaceControls() override { Log("PlaceControls"); }
  void SetSuitCallEnabled(bool v) override { Log("SetSuitCallEnabled", v); }
  void RevealCompHand() override { Log("RevealCompHand"); }
  void AnimatePlayerCard(int t, int i, int j) override { Log("AnimatePlayerCard", t, i, j); }
  void AnimateCompCard(int t, int i, int j, int r) override { Log("AnimateCompCard", t, i, j, r); }
  void AnimateRetreat() override { Log("AnimateRetreat"); }
  void AnimateTake(int side) override { Log("AnimateTake", side); }
  void SlideHand(int side, int leave) override { Log("SlideHand", side, leave); }
  void AnimateStockDraw(int side, int a, int j) override { Log("AnimateStockDraw", side, a, j); }
  void AnimateCzechDraw(int side) override { Log("AnimateCzechDraw", side); }
  void AnimateDeal() override { Log("AnimateDeal"); }
  void TurnHand(int side) override { Log("TurnHand", side); }
  void ShowLowestTrump(int side, int slot, int place) override {
    Log("ShowLowestTrump", side, slot, place);
  }
  void BlinkCheckCard(int slot) override { Log("BlinkCheckCard", slot); }
  void BlinkSuit(int suit) override { Log("BlinkSuit", suit); }
  void PlaySound(const char* file, bool wait) override;
  void ShowMessage(const char* text, const char* caption) override;
  void SetWindowTitle(const char* t) override;
  void RefreshMenus() override { Log("RefreshMenus"); }
  void SetStatusTexts(const char* a, const char* b, int w0, int w1, int w2) override;
  void SetStatusBarVisible(bool v) override { Log("SetStatusBarVisible", v); }
  void ApplyBackground() override { Log("ApplyBackground"); }
  void Pause(int ms) override {
    pausedMs += ms;
    Log("Pause", ms);
  }
  void LetEventsRun() override { Log("LetEventsRun"); }
  void MovePointer(int x, int y) override;
  int PointerX() override { return pointerX; }
  void SetHandCursor(bool hand) override { Log("SetHandCursor", hand); }
  // Only the slot goes to the log; the two texts are copied into fields, where the next hint
  // overwrites them. Both pointers must be non-null, as std::string is assigned from them.
  void ShowHint(int slot, const char* reason, const char* spoken) override {
    hint = reason;
    hintSpoken = spoken;
    Log("ShowHint", slot);
  }
  std::string hint, hintSpoken;

  std::string status0, status1;
  int statusWidths[3] = {};

 private:
  void Log(const char* name);
  void Log(const char* name, int a);
  void Log(const char* name, int a, int b);
  void Log(const char* name, int a, int b, int c);
  // The overloads differ only in how many ints they take, and four is the most; a call with five
  // needs a new one.
  void Log(const char* name, int a, int b, int c, int d);
};

class MemoryStore : public SettingsStore {
 public:
  // False stands for a first run. Create only flips this flag and leaves values as they are, so a
  // test may fill the map before or after.
  bool exists = false;
  // Found by hash, and without building a string from the name: the engine
  // reads every setting after each game.
  struct NameHash {
    using is_transparent = void;
    // Must hash a string_view just as the stored std::string keys hash, which the standard library
    // guarantees for equal text.
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  // Lookup without a temporary string needs both is_transparent in the hash and the untyped
  // equal_to<>; drop either and find wants a std::string again.
  std::unordered_map<std::string, int32_t, NameHash, std::equal_to<>> values;
  int writes = 0;
  bool Exists() override { return exists; }
  void Create() override { exists = true; }
  bool Read(const char* name, int32_t* value) override;
  bool Write(const char* name, int32_t value) override;
};

class FixedClock : public Clock {
 public:
  int64_t seconds = 1000000;
  int64_t steadyMs = 0;
  bool advance = false;  // each reading moves one second on: soak runs get variety
  // Hands out the old value and then steps: with advance on, the first two readings are 1000000
  // and 1000001.
  int64_t NowSeconds() override { return advance ? seconds++ : seconds; }
  // Stands still even with advance on; time passes here only when the test changes steadyMs.
  int64_t SteadyMs() override { return steadyMs; }
};

}  // namespace tarvik::testing
