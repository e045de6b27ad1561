// What the installation starts outside itself: opening a package's file
// with the desktop's default program. Always an argument vector, never a
// shell; tests put a recorder in its place.
#pragma once

#include <string>

namespace dero {

class Launcher {
public:
    virtual ~Launcher() = default;
    // Opens File (a full path) with its default program.
    virtual void Open(const std::string& File) = 0;
};

// The desktop's opener, xdg-open; what it starts is logged with its path.
class DesktopLauncher : public Launcher {
public:
    void Open(const std::string& File) override;
};

}  // namespace dero
