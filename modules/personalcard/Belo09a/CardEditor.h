// The card editor of T-2GS(MS): twelve pages of controls as data, 599 by 560
// and never smaller than 560 by 560, so every row fits the least width.
#pragma once

#include "document/EditorLayout.h"

namespace belo09a {

fw::EditorLayout CardEditor();

}  // namespace belo09a
