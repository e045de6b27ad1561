// The read-only memos under the list of a reference-book window, each below
// a thin line that parts it from the list.
#pragma once

#include "ui.h"

namespace xano {

// A grey memo Height pixels high, outside the tab order, docked above the
// bottom controls added before it, with the line SplitterName above it.
ui::Memo* MemoUnderList(ui::Form& Form, const char* Name, int Height, const char* SplitterName);

}  // namespace xano
