// The expert: its row says it searches, so the engine hands its every choice
// to the search (Game::ExpertChooses, computer/Search.cpp) before asking a
// policy. These are its choices where the search is not asked: a pile of
// the player's answered all or nothing, card by card.
#include "computer/Styles.h"

namespace tarvik {

constinit const StylePolicy kExpertPolicy{LowestPlainLead, CommonCover, CommonThrowIn,
                                          CommonTransfer};

}  // namespace tarvik
