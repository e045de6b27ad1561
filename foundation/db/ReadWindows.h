// Reads of an open file through a few windows: walking a file costs one
// positioned read per window, and what a window holds is not read again
// while it stays. A window is one page where reads jump about (a header
// here and there) and grows, doubling, to many pages where they go on from
// the last window's end. The file is ours alone while it is open, so a window stays
// true as long as our own writes pass through `wrote`.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "files/OmFile.h"

namespace om::base {

class ReadWindows {
public:
    static constexpr std::int64_t kPage = 4 * 1024;
    static constexpr std::int64_t kRun = 64 * 1024;

    ReadWindows() = default;
    ReadWindows(const ReadWindows&) = delete;
    ReadWindows& operator=(const ReadWindows&) = delete;
    ReadWindows(ReadWindows&&) = default;
    ReadWindows& operator=(ReadWindows&&) = default;
    ~ReadWindows();  // gives its buffers to the next file opened on this thread

    // Copies count bytes at offset into out; the number copied, fewer when
    // the file ends before them or a read failed (the file's flag says which).
    std::size_t read(TOmFile& file, std::int64_t offset, std::size_t count, char* out);
    // The count bytes at offset where a window holds them all, good until
    // the next read; null when no window can (the caller reads them).
    const char* peek(TOmFile& file, std::int64_t offset, std::size_t count);
    // Copies the count bytes at offset into out when windows hold them all,
    // reading nothing: false when they do not.
    bool held(std::int64_t offset, std::size_t count, char* out) const;
    // Our own write: windows that hold those bytes take them over.
    void wrote(std::int64_t offset, std::string_view bytes);
    void clear();

private:
    struct Window {
        std::int64_t at = -1;
        std::unique_ptr<char[]> bytes;  // kRun bytes, left as they come: a load fills them
        std::size_t length = 0;         // of them read
        std::uint64_t used = 0;
        std::int64_t end() const { return at + std::int64_t(length); }
    };
    const Window* holding(std::int64_t offset) const;
    Window* holding(std::int64_t offset) {
        return const_cast<Window*>(static_cast<const ReadWindows*>(this)->holding(offset));
    }
    Window* load(TOmFile& file, std::int64_t offset);

    std::array<Window, 4> windows_;
    std::uint64_t clock_ = 0;
    std::int64_t lastEnd_ = -1;       // where the last window read ended
    std::int64_t lastRun_ = kPage;    // and how much it asked for
};

}  // namespace om::base
