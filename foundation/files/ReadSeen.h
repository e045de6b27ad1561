// A seam for tests in the way every file read goes, as WriteFaults.h is for
// writes: each read of a TOmFile is shown to the hook after it. A test
// counts what an operation reads of a file, so that a path meant to read
// little is seen to, and a slower path quietly taking over fails it.
// Without a hook, the default, nothing is shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace om {

struct ReadDone {
    std::string_view file;
    std::int64_t offset = 0;
    std::size_t size = 0;  // the bytes read
};

using ReadHook = std::function<void(const ReadDone& read)>;

// An empty hook sees nothing.
void ReadHookSet(ReadHook hook);

// The file layer tells each read it made.
void readSeen(const ReadDone& read);

}  // namespace om
