// The child: leads any card at random; otherwise the common rules.
#include "computer/Styles.h"

namespace tarvik {

namespace {

int ChildLead(StyleView& view) { return view.RandomCard(); }

}  // namespace

constinit const StylePolicy kChildPolicy{ChildLead, CommonCover, CommonThrowIn, CommonTransfer};

}  // namespace tarvik
