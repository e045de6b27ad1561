/*
 * Wraps the current folder and mkdir, converting names to the disk's encoding and returning errno;
 * the keeper restores the current folder by descriptor.
 */
#include "folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "native_name.h"

namespace os {

std::string currentFolder() {
    std::unique_ptr<char, decltype(&free)> native(getcwd(nullptr, 0), &free);
    return native ? fromNative(native.get()) : std::string();
}

int changeFolder(std::string_view path) { return chdir(toNative(path).c_str()) == 0 ? 0 : errno; }

int makeFolder(std::string_view path) { return mkdir(toNative(path).c_str(), 0777) == 0 ? 0 : errno; }

// O_PATH opens the folder only as a handle for fchdir, so no read right on it is needed.
CurrentFolderKeeper::CurrentFolderKeeper() : fd_(open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

CurrentFolderKeeper::~CurrentFolderKeeper() {
    if (fd_ < 0) return;
    [[maybe_unused]] int ignored = fchdir(fd_);  // nothing better to do if the folder went away
    close(fd_);
}

}  // namespace os
