// The size a person gave a window, kept per machine: one settings group of
// the per-machine settings store (local data + "Init.OmB") for each window
// that remembers its size, keyed "Окно " + the window's name, with its
// width and height in pixels.
#pragma once

#include <optional>
#include <string>

#include "ui/types.h"

namespace fw {

// The kept size, or none when the window has none yet (or the store cannot
// be read).
std::optional<ui::Size> WindowSizeRead(const std::string& File, const std::string& Window);
// True when the size was written.
bool WindowSizeWrite(const std::string& File, const std::string& Window, ui::Size Size);

}  // namespace fw
