// The card index edits its disability certificates in the dialog the
// personal cards share.
#pragma once

#include "carddialogs/FormInvCard.h"

namespace rost16a {

using fw::TFormInvCard;

}  // namespace rost16a
