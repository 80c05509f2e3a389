#pragma once

namespace tarvik {

// Every fixed text the player sees, chosen by the language flag (0 Russian, 1 English).

const char* GameTitle(int vidGame, int formGame, int language);  // "" where not offered
const char* GameName(int language);                              // "Тарвик" / "Tarvik"
const char* PromptText(int language, int code, bool letterSpaced);
const char* ButtonCaption(int language, int code);

// The Czech panels
const char* PointsLabelText(int language);
const char* CompLabelPrefix(int language);
const char* PlayLabelPrefix(int language);
const char* TrumpLabelText(int language);

// Messages
const char* RoadTransferMessage(int language);
const char* ResultMessage(int language, int result);  // 0 win, 1 loss, 2 draw

}  // namespace tarvik
