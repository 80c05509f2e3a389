// A sound module as a bad build leaves it: its entry calls a function that no
// library provides. Loaded lazily it would end the game at the first sound.
#include "table/SoundSink.h"

extern "C" void tarvik_function_nobody_has();

extern "C" __attribute__((visibility("default"))) tarvik::SoundSink* tarvik_sound_sink_v1() {
  tarvik_function_nobody_has();
  return nullptr;
}
