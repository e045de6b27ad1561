/*
 * Replaces a file durably by renaming a synced sibling over it. The target's permissions are first
 * copied onto the new file, and the new file's bytes are flushed. The rename then swaps the names
 * in one step, and the folder is flushed afterwards.
 */
#include "FileReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "os/native_name.h"

namespace oldbak {

namespace {

bool syncPath(const std::string& native, int flags) {
    const int fd = ::open(native.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    // The descriptor is closed even when fsync fails; the result is true only when both succeed.
    return ::close(fd) == 0 && synced;
}

bool permissionsTake(const std::string& from, const std::string& to) {
    std::error_code error;
    const auto permissions = std::filesystem::status(to, error).permissions();
    if (error) return false;
    std::filesystem::permissions(from, permissions, error);
    return !error;
}

}  // namespace

bool FileReplace(const std::string& From, const std::string& To) {
    const std::string from = os::toNative(From);
    const std::string to = os::toNative(To);
    // Permissions are taken first, so a target that does not exist fails here, before anything is
    // renamed.
    if (!permissionsTake(from, to) || !syncPath(from, O_RDONLY)) return false;
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    // The replacement has happened; a folder that cannot be synced (some
    // file systems refuse it) only leaves the new name less durable.
    const std::string folder = std::filesystem::path(to).parent_path().string();
    static_cast<void>(syncPath(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY));
    return true;
}

bool FileWritable(const std::string& Name) { return ::access(os::toNative(Name).c_str(), W_OK) == 0; }

}  // namespace oldbak
