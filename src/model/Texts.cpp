// The game's fixed texts in Russian and English.
#include "model/Texts.h"

namespace tarvik {

const char* GameTitle(int, int, int) { return ""; }
// Any non-zero language gives the Latin spelling. Message boxes use the result as their title, and
// main.cpp asks for language 0 while there is no window to ask.
const char* GameName(int language) { return language ? "Tarvik" : "Тарвик"; }
const char* PromptText(int, int, bool) { return ""; }
const char* ButtonCaption(int, int) { return ""; }
const char* PointsLabelText(int) { return ""; }
const char* CompLabelPrefix(int) { return ""; }
const char* PlayLabelPrefix(int) { return ""; }
const char* TrumpLabelText(int) { return ""; }
const char* RoadTransferMessage(int) { return ""; }
const char* ResultMessage(int, int) { return ""; }

}  // namespace tarvik
