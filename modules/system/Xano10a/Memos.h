// The read-only memos under the list of a reference-book window, each below
// a splitter that the person drags to make it taller or shorter.
#pragma once

#include "ui/ui.h"

namespace xano {

// A grey memo Height pixels high, outside the tab order, docked above the
// bottom controls added before it, with the splitter SplitterName above it.
ui::Memo* MemoUnderList(ui::Form& Form, const char* Name, int Height, const char* SplitterName);

}  // namespace xano
