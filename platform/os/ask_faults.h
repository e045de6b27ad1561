// A seam for tests in the way every ask about a name goes (is it there, how
// long is it): a test sets a hook to make a chosen ask fail, as a share that
// hiccups fails it. Without a hook, the default, every ask goes ahead.
#pragma once

#include <functional>
#include <string_view>

namespace os {

// The error the ask fails with (EIO, say), or 0 to let it go ahead.
using AskHook = std::function<int(std::string_view name)>;

// An empty hook lets every ask go ahead.
void askHookSet(AskHook hook);

// 0, or the error the hook chose for this ask; the file layer asks before
// each look at a name.
int askFault(std::string_view name);

}  // namespace os
