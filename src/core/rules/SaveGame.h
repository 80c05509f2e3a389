#pragma once
// Restoring a record of save.dat onto the table.
#include <cstddef>
#include <cstdint>

namespace tarvik {

class Game;

// Puts a checked record on the table with everything a restore does after
// reading the file. False, with nothing changed, for a short or damaged record.
bool RestoreRecord(Game& g, const uint8_t* data, size_t size);

}  // namespace tarvik
