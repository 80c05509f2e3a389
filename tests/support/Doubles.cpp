/*
 * Calls from the engine become text entries and typed lists that a test can read afterwards, and
 * settings live in a map. The Log overloads do the formatting, and Count later searches the same
 * strings, so the two must agree on the form of an entry.
 */
#include "Doubles.h"

#include <algorithm>

namespace tarvik::testing {

// An entry matches if it equals the name or starts with the name and an opening bracket. "Pause"
// thus counts "Pause(50)" but not a longer name that merely begins the same way, and "Pause(50)"
// counts only that exact call.
int RecordingPresentation::Count(const std::string& name) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
    return c == name || c.rfind(name + "(", 0) == 0;
  }));
}

// Only the recordings are emptied; the title, hint, status texts, pointer position and the record
// switch keep their values.
void RecordingPresentation::Clear() {
  calls.clear();
  prompts.clear();
  messages.clear();
  sounds.clear();
  pausedMs = 0;
}

void RecordingPresentation::ShowPrompt(int label, int button) {
  if (record) prompts.emplace_back(label, button);
  Log("ShowPrompt", label, button);
}

void RecordingPresentation::PlaySound(const char* file, bool wait) {
  if (record) sounds.emplace_back(file, wait);
  Log("PlaySound");
}

void RecordingPresentation::ShowMessage(const char* text, const char* caption) {
  if (record) messages.emplace_back(std::string(caption) + "|" + text);
  Log("ShowMessage");
}

void RecordingPresentation::SetWindowTitle(const char* t) {
  title = t;
  Log("SetWindowTitle");
}

void RecordingPresentation::SetStatusTexts(const char* a, const char* b, int w0, int w1, int w2) {
  status0 = a;
  status1 = b;
  statusWidths[0] = w0;
  statusWidths[1] = w1;
  statusWidths[2] = w2;
  Log("SetStatusTexts");
}

void RecordingPresentation::MovePointer(int x, int y) {
  pointerX = x;
  pointerY = y;
  Log("MovePointer", x, y);
}

void RecordingPresentation::Log(const char* name) {
  if (record) calls.emplace_back(name);
}
void RecordingPresentation::Log(const char* name, int a) {
  if (record) calls.push_back(std::string(name) + "(" + std::to_string(a) + ")");
}
void RecordingPresentation::Log(const char* name, int a, int b) {
  if (record)
    calls.push_back(std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + ")");
}
void RecordingPresentation::Log(const char* name, int a, int b, int c) {
  if (record)
    calls.push_back(std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + "," +
                    std::to_string(c) + ")");
}
void RecordingPresentation::Log(const char* name, int a, int b, int c, int d) {
  if (record)
    calls.push_back(std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + "," +
                    std::to_string(c) + "," + std::to_string(d) + ")");
}

// On failure *value is left untouched, so a default placed there by the caller survives.
bool MemoryStore::Read(const char* name, int32_t* value) {
  auto it = values.find(name);
  if (!exists || it == values.end()) return false;
  *value = it->second;
  return true;
}

// Nothing is stored or counted until the store exists.
bool MemoryStore::Write(const char* name, int32_t value) {
  if (!exists) return false;
  values[name] = value;
  ++writes;
  return true;
}

}  // namespace tarvik::testing
