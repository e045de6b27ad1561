// Whether a walk along one kind of link has come back to a block it met:
// a chain that loops is damage, and a walk that went on to the limit of the
// file's block count would cost a step, and what it keeps of each step, per
// block the file could hold. The watch keeps one block and moves it on at
// every power of two steps (Brent's way), so that it stops the walk within
// about twice the blocks met, whatever the file's size, and holds nothing
// else.
#pragma once

#include <cstdint>

namespace om::base {

class LoopWatch {
public:
    // A walk starts at `from`.
    void start(std::uint32_t from) {
        mark_ = from;
        at_ = from;
        steps_ = 0;
        span_ = 1;
        started_ = true;
    }
    // The walk steps from where it stands to `to`; true when `to` is a
    // block it met before.
    bool loops(std::uint32_t to) {
        if (to == mark_) return true;
        at_ = to;
        if (++steps_ == span_) {
            mark_ = to;
            span_ *= 2;
            steps_ = 0;
        }
        return false;
    }
    // Whether the watch follows a walk that stands at `at`.
    bool follows(std::uint32_t at) const { return started_ && at == at_; }

private:
    std::uint32_t mark_ = 0;
    std::uint32_t at_ = 0;
    std::uint64_t steps_ = 0;
    std::uint64_t span_ = 1;
    bool started_ = false;
};

}  // namespace om::base
