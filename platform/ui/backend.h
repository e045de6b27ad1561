// Choosing the backend. Headless is the default: tests need nothing. The
// main program creates one BackendScope at start; it shows real windows
// through Qt when a display is there (DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM set) and stays headless otherwise. A test that wants real
// widgets asks for Qt explicitly (with QT_QPA_PLATFORM=offscreen).
//
// The scope owns the process's one QApplication; when it ends, every form
// and timer goes back to the headless backend.
#pragma once

#include <memory>

namespace ui {

enum class BackendKind { Auto, Headless, Qt };

class BackendScope {
public:
    BackendScope(int& argc, char** argv, BackendKind kind = BackendKind::Auto);
    ~BackendScope();
    BackendScope(const BackendScope&) = delete;
    BackendScope& operator=(const BackendScope&) = delete;

    // The backend in use: Headless or Qt.
    BackendKind kind() const { return kind_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    BackendKind kind_ = BackendKind::Headless;
};

}  // namespace ui
