#include "ReadWindows.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace om::base {

namespace {

// The window buffers of files closed, for the next file opened: a walk of
// a small file cost as much in first touches of fresh buffers as in reading
// it. Not per thread: a thread's objects with destructors would keep a
// module that reads a file from ever being unloaded.
constexpr std::size_t kSpares = 8;

// Set when the spares are gone (the program's or module's end): a file
// closed later frees its buffers.
bool sparesGone = false;

struct Spares {
    std::mutex lock;
    std::vector<std::unique_ptr<char[]>> buffers;
    ~Spares() { sparesGone = true; }
};

Spares* spares() {
    if (sparesGone) return nullptr;
    static Spares kept;
    return &kept;
}

std::unique_ptr<char[]> bufferTake() {
    if (Spares* s = spares()) {
        std::lock_guard<std::mutex> hold(s->lock);
        if (!s->buffers.empty()) {
            std::unique_ptr<char[]> buffer = std::move(s->buffers.back());
            s->buffers.pop_back();
            return buffer;
        }
    }
    return std::unique_ptr<char[]>(new char[ReadWindows::kRun]);
}

}  // namespace

ReadWindows::~ReadWindows() {
    Spares* s = spares();
    if (!s) return;
    std::lock_guard<std::mutex> hold(s->lock);
    for (Window& w : windows_)
        if (w.bytes && s->buffers.size() < kSpares) s->buffers.push_back(std::move(w.bytes));
}

const ReadWindows::Window* ReadWindows::holding(std::int64_t offset) const {
    for (const Window& w : windows_)
        if (w.at >= 0 && w.at <= offset && offset < w.end()) return &w;
    return nullptr;
}

// Reads a window from the page that holds offset into the least recently
// used slot: where the last window ended there, twice as many pages as it
// had, up to a run. A walk soon reads whole runs; one record that crosses
// a page reads two pages, not a run it does not need.
ReadWindows::Window* ReadWindows::load(TOmFile& file, std::int64_t offset) {
    const std::int64_t at = offset / kPage * kPage;
    const bool onward = at == lastEnd_ || (offset >= lastEnd_ && offset - lastEnd_ < kPage && lastEnd_ >= 0);
    Window* slot = &windows_[0];
    for (Window& w : windows_)
        if (w.used < slot->used) slot = &w;
    slot->at = -1;
    if (!slot->bytes) slot->bytes = bufferTake();
    const std::int64_t wanted = onward ? std::min(lastRun_ * 2, kRun) : kPage;
    slot->length = file.ReadAt(at, slot->bytes.get(), std::size_t(wanted));
    if (file.Error().Failed()) return nullptr;
    slot->at = at;
    lastEnd_ = slot->end();
    lastRun_ = wanted;
    return slot;
}

std::size_t ReadWindows::read(TOmFile& file, std::int64_t offset, std::size_t count, char* out) {
    std::size_t done = 0;
    while (done < count) {
        const std::int64_t at = offset + std::int64_t(done);
        Window* w = holding(at);
        if (!w) w = load(file, at);
        if (!w || w->end() <= at) break;  // a failed read, or the end of the file
        const std::size_t piece = std::min<std::size_t>(count - done, w->end() - at);
        std::memcpy(out + done, w->bytes.get() + (at - w->at), piece);
        w->used = ++clock_;
        done += piece;
    }
    return done;
}

const char* ReadWindows::peek(TOmFile& file, std::int64_t offset, std::size_t count) {
    Window* w = holding(offset);
    if (!w) w = load(file, offset);
    if (!w || offset + std::int64_t(count) > w->end()) return nullptr;
    w->used = ++clock_;
    return w->bytes.get() + (offset - w->at);
}

bool ReadWindows::held(std::int64_t offset, std::size_t count, char* out) const {
    std::size_t done = 0;
    while (done < count) {
        const std::int64_t at = offset + std::int64_t(done);
        const Window* w = holding(at);
        if (!w) return false;
        const std::size_t piece = std::min<std::size_t>(count - done, w->end() - at);
        std::memcpy(out + done, w->bytes.get() + (at - w->at), piece);
        done += piece;
    }
    return true;
}

void ReadWindows::wrote(std::int64_t offset, std::string_view bytes) {
    const std::int64_t end = offset + std::int64_t(bytes.size());
    for (Window& w : windows_) {
        if (w.at < 0 || end <= w.at || offset >= w.end()) continue;
        const std::int64_t from = std::max(offset, w.at);
        const std::int64_t to = std::min(end, w.end());
        std::memcpy(w.bytes.get() + (from - w.at), bytes.data() + (from - offset), to - from);
    }
}

void ReadWindows::clear() {
    for (Window& w : windows_) w.at = -1;
    lastEnd_ = -1;
    lastRun_ = kPage;
}

}  // namespace om::base
