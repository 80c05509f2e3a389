#pragma once
// Where save.dat is written and read this session, and the undo point kept in
// memory while it cannot be written (rules/SaveGame.cpp).
#include <cstdint>
#include <string>

#include "store/SaveFile.h"

namespace tarvik {

class SaveSlots {
 public:
  // save.dat (or its temporary) in `folder`; built once a folder, not at
  // every undo point.
  const std::string& Path(const std::string& folder, bool temp);

  // False when save.dat cannot be written this session: undo works from
  // memory, and a saved game is still restored from `readFolder`.
  bool usable = true;
  std::string readFolder;  // where a saved game is read while nothing can be written
  bool undoHeld = false;
  uint8_t undo[kRecordSize] = {};

 private:
  std::string paths_[2], pathsFor_ = "\n";
};

}  // namespace tarvik
