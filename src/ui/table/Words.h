#pragma once
#include <QString>

#include "model/Catalogue.h"

namespace tarvik::ui {

// A text of the catalogues in the game's language, for a widget.
inline QString Tr(int language, TextId id) { return QString::fromUtf8(Text(language, id)); }

}  // namespace tarvik::ui
