#include "ReadWindows.h"

#include <algorithm>
#include <cstring>

namespace om::base {

// The window starting at `at` when it holds bytes up to `end` (counted from
// the window's start).
ReadWindows::Window* ReadWindows::holding(std::int64_t at, std::size_t end) {
    for (Window& w : windows_)
        if (w.at == at && w.bytes.size() >= end) return &w;
    return nullptr;
}

// Reads the window at `at` into the least recently used slot.
ReadWindows::Window* ReadWindows::load(TOmFile& file, std::int64_t at) {
    Window* slot = &windows_[0];
    for (Window& w : windows_) {
        if (w.at == at) {
            slot = &w;
            break;
        }
        if (w.used < slot->used) slot = &w;
    }
    slot->at = -1;
    slot->bytes.resize(kWindowSize);
    slot->bytes.resize(file.ReadAt(at, slot->bytes.data(), slot->bytes.size()));
    if (file.Error().Failed()) return nullptr;
    slot->at = at;
    return slot;
}

std::size_t ReadWindows::read(TOmFile& file, std::int64_t offset, std::size_t count, char* out) {
    std::size_t done = 0;
    while (done < count) {
        const std::int64_t at = (offset + std::int64_t(done)) / kWindowSize * kWindowSize;
        const std::size_t from = static_cast<std::size_t>(offset + std::int64_t(done) - at);
        const std::size_t end = std::min<std::size_t>(kWindowSize, from + (count - done));
        Window* w = holding(at, end);
        if (!w) w = load(file, at);
        if (!w || w->bytes.size() <= from) break;
        const std::size_t piece = std::min(end, w->bytes.size()) - from;
        std::memcpy(out + done, w->bytes.data() + from, piece);
        w->used = ++clock_;
        done += piece;
        if (from + piece < end) break;  // the file ends here
    }
    return done;
}

void ReadWindows::wrote(std::int64_t offset, std::string_view bytes) {
    const std::int64_t end = offset + std::int64_t(bytes.size());
    for (Window& w : windows_) {
        if (w.at < 0 || end <= w.at || offset >= w.at + kWindowSize) continue;
        const std::int64_t held = w.at + std::int64_t(w.bytes.size());
        if (end > held) {  // the file grew past a window that ended with it
            w.at = -1;
            continue;
        }
        const std::int64_t from = std::max(offset, w.at);
        std::memcpy(w.bytes.data() + (from - w.at), bytes.data() + (from - offset), end - from);
    }
}

void ReadWindows::clear() {
    for (Window& w : windows_) w.at = -1;
}

}  // namespace om::base
