// libFuzzer target: a whole settings file read as the program reads it at
// start (QtSettingsStore, then the engine's first run and LoadSettings). No
// value out of its range reaches the working copy, and valid counters
// written before the damage survive it.
#include <cstdint>
#include <cstdlib>

#include <unistd.h>

#include "FuzzChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A folder of its own per process: parallel jobs never share the file. In
  // memory where there is such a place: every store write ends in an fsync.
  static char inMemory[] = "/dev/shm/tarvik-settings-fuzz-XXXXXX";
  static char onDisk[] = "/tmp/tarvik-settings-fuzz-XXXXXX";
  char* folder = access("/dev/shm", W_OK) == 0 ? inMemory : onDisk;
  if (!mkdtemp(folder)) std::abort();
  setenv("XDG_CONFIG_HOME", folder, 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tarvik::fuzz::Require("settings file",
                        tarvik::fuzz::CheckSettingsFile(tarvik::fuzz::Input(data, size)));
  return 0;
}
