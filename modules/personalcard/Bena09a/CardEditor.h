// The card editor of T-2: the pages of T-2GS(MS) with the profession above
// the post, one row of service for the allowance, the post-graduate
// education in ОП, the notes drawn enabled and no class ranks.
#pragma once

#include "document/EditorLayout.h"

namespace bena09a {

fw::EditorLayout CardEditor();

}  // namespace bena09a
