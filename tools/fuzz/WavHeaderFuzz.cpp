// libFuzzer target: the header reader of the voice and effect files given
// arbitrary bytes. A header is refused or describes PCM audio that the file
// really holds; nothing is read past the end.
#include <cstdint>
#include <cstdlib>

#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tarvik::fuzz::Require("WAV header",
                        tarvik::fuzz::CheckWavHeader(tarvik::fuzz::Input(data, size)));
  return 0;
}
