// The professional: the lowest plain lead and the common rules; its Level
// opens more of the endgame table (computer/Endgame.cpp).
#include "computer/Styles.h"

namespace tarvik {

constinit const StylePolicy kProfessionalPolicy{LowestPlainLead, CommonCover, CommonThrowIn,
                                                CommonTransfer};

}  // namespace tarvik
