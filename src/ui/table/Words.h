#pragma once
#include <QString>

namespace tarvik::ui {

// A text of the window in Russian and English, picked by the game's language
// (1 English, anything else Russian).
struct Words {
  const char* text[2];
  QString In(int lang) const { return QString::fromUtf8(text[lang == 1 ? 1 : 0]); }
};

}  // namespace tarvik::ui
