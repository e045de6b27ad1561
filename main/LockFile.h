// A marker file whose presence means "someone is here" only while it is
// held: it is created under a name nobody else has, kept open without
// sharing, and carries the moment it was taken as text for a human reader
// ("YYYYMMDD HH:MM:SS.mmm"). A marker that can be opened is nobody's.
#pragma once

#include <string>

#include "os/files.h"

namespace tamo {

class TLockFile {
public:
    // Creates Name (which must not exist) and holds it; false, with nothing
    // left behind, when the name is taken or the text cannot be written.
    bool Take(const std::string& Name);
    // Removes the name while still holding the file, then lets it go. True
    // when the name went; nothing happens while nothing is held.
    bool Release();
    bool Held() const { return file_.isOpen(); }
    const std::string& Name() const { return name_; }

private:
    os::File file_;
    std::string name_;
};

// The moment as the marker files write it.
std::string StampText();

}  // namespace tamo
