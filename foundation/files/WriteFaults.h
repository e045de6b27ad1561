// A seam for tests in the way every file write goes: each write of a
// TOmFile asks the hook first. A test sets a hook to make a chosen write
// fail, as a full disk or a lost share would, or to stop the process there,
// as a crash would. Without a hook, the default, every write goes ahead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace om {

struct WriteAttempt {
    std::string_view file;
    std::int64_t offset = 0;
    std::size_t size = 0;  // 0 for cutting the file at offset
};

// False: the write fails and nothing of it reaches the file.
using WriteHook = std::function<bool(const WriteAttempt& attempt)>;

// An empty hook lets every write go ahead.
void WriteHookSet(WriteHook hook);

// Whether the write may go ahead; the file layer asks before each write.
bool writeAllowed(const WriteAttempt& attempt);

}  // namespace om
