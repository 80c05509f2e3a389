// libFuzzer target: the history reader given arbitrary bytes. Every record it
// accepts must be bytes of the input written back as they stood, and its
// review and the statistics figures must be made without a fault.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "HistoryChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string fault = tarvik::testing::CheckHistoryBytes(data, size);
  if (!fault.empty()) {
    std::fprintf(stderr, "history file: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
