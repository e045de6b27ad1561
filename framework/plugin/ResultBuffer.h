// How a module of the third generation returns a text into a caller's
// buffer: the caller passes a buffer of capacity + 1 bytes and the capacity
// by reference. When the text fits it is copied with its terminating zero
// and the capacity becomes its length; when it does not, the module logs
// and shows a box, and the buffer and the capacity stay as they were.
#pragma once

#include <cstdint>
#include <string_view>

namespace fw {

// True when a text of `length` fits `capacity` (which then becomes length);
// otherwise the log line and the box, and false.
[[nodiscard]] bool ResultBufferCheck(std::int32_t& capacity, std::int32_t length);

// The text into the caller's buffer under that rule; false (touching
// nothing) also for a missing buffer or capacity.
[[nodiscard]] bool ResultReturn(char* buffer, std::int32_t* capacity, std::string_view text);

// How a second-generation module returns a text: at most `capacity`
// characters and the terminating zero (the buffer holds capacity + 1
// bytes), then capacity := the length written. A longer text is cut without
// a word. False, touching nothing, for a missing buffer or capacity or a
// negative capacity.
bool TextCutReturn(char* buffer, std::int32_t* capacity, std::string_view text);

// A fixed buffer of `capacity` + 1 bytes: at most capacity characters and
// the terminating zero.
void FixedReturn(char* buffer, std::size_t capacity, std::string_view text);

}  // namespace fw
