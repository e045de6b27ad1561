/*
 * Formats the current local time as the marker text, and takes and releases the marker file,
 * writing that text into it on taking.
 */
#include "LockFile.h"

#include <cstdio>

#include "os/local_time.h"

namespace tamo {

std::string StampText() {
    const os::LocalTime t = os::localNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.msec);
    return text;
}

bool TLockFile::Take(const std::string& Name) {
    if (Held() || !file_.create(Name)) return false;
    name_ = Name;
    const std::string stamp = StampText();
    // A short write undoes the take: Release removes the name and closes the file.
    if (file_.write(stamp.data(), stamp.size()) == static_cast<std::int64_t>(stamp.size())) return true;
    Release();
    return false;
}

bool TLockFile::Release() {
    if (!Held()) return false;
    const bool removed = file_.removeName(name_);
    file_.close();
    return removed;
}

}  // namespace tamo
