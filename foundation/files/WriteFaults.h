// A seam for tests in the way every file write goes: each write system
// call of a TOmFile asks the hook first. A test sets a hook to make a chosen write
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

// How many bytes of an allowed write the system call takes: all of them, or
// fewer, as POSIX lets a write come back short on a network file system or
// a disk that fills up. The layer goes on with the rest in a next call,
// which asks the hook and the cut again.
using WriteCut = std::function<std::size_t(const WriteAttempt& attempt)>;

// An empty cut lets every write take all its bytes.
void WriteCutSet(WriteCut cut);

// The bytes the call takes, at most attempt.size.
std::size_t writeLength(const WriteAttempt& attempt);

}  // namespace om
