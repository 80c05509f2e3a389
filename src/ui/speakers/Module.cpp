// The sound module's exported entry (see table/SoundSink.h).
#include <QtGlobal>

#include "speakers/EffectSink.h"

extern "C" Q_DECL_EXPORT tarvik::SoundSink* tarvik_sound_sink_v1() { return new tarvik::EffectSink; }
