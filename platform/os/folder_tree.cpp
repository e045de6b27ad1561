/*
 * Walks a folder tree through descriptors. A TreeFolder holds one folder's descriptor, lists its
 * entries sorted by name, opens a subfolder relative to it and deletes entries through it. Each
 * entry's kind comes from fstatat without following links. A regular file is unlinked only once a
 * write lock on it is taken.
 */
#include "folder_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "native_name.h"

namespace os {

namespace {

// Only the file-type bits of st_mode decide; a device, pipe or socket falls to Other.
EntryKind kindOf(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return EntryKind::File;
    if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
    if (S_ISLNK(st.st_mode)) return EntryKind::Link;
    return EntryKind::Other;
}

EntryKind kindAt(int dirFd, const char* native) {
    struct stat st {};
    // AT_SYMLINK_NOFOLLOW reports a link as Link instead of as its target; any failure, such as a
    // missing name or a closed descriptor of -1, gives None.
    return fstatat(dirFd, native, &st, AT_SYMLINK_NOFOLLOW) == 0 ? kindOf(st) : EntryKind::None;
}

// A regular file is taken under the same exclusive lock as every open of
// the system's files, so a file someone holds is not pulled away under him.
bool unlinkUnlessHeld(int dirFd, const char* native) {
    // O_NOFOLLOW refuses a link and O_NONBLOCK keeps a special file from blocking the open; a file
    // that cannot be opened for writing counts as not deleted.
    int fd = openat(dirFd, native, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    // A zeroed flock with l_len 0 covers the whole file; F_OFD_SETLK never waits, so a lock held
    // elsewhere fails at once and the unlink is skipped, and close drops the lock.
    bool deleted = fcntl(fd, F_OFD_SETLK, &fl) == 0 && unlinkat(dirFd, native, 0) == 0;
    close(fd);
    return deleted;
}

}  // namespace

// AT_FDCWD resolves a relative path against the process's current folder.
EntryKind entryKind(std::string_view path) { return kindAt(AT_FDCWD, toNative(path).c_str()); }

TreeFolder::~TreeFolder() {
    if (fd_ >= 0) close(fd_);
}

bool TreeFolder::open(std::string_view path) {
    // The previous descriptor is closed first, so one TreeFolder can be reopened on each folder in
    // turn.
    if (fd_ >= 0) close(fd_);
    fd_ = ::open(toNative(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return isOpen();
}

bool TreeFolder::openSub(const TreeFolder& parent, std::string_view name) {
    if (fd_ >= 0) close(fd_);
    // A closed parent leaves this folder closed as well; O_NOFOLLOW makes a link under that name
    // fail instead of opening its target.
    fd_ = parent.fd_ < 0 ? -1
                         : openat(parent.fd_, toNative(name).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return isOpen();
}

std::vector<TreeEntry> TreeFolder::entries() const {
    std::vector<TreeEntry> list;
    int fd = fd_ < 0 ? -1 : dup(fd_);  // closedir closes the descriptor it was given
    DIR* dir = fd < 0 ? nullptr : fdopendir(fd);
    if (!dir) {
        if (fd >= 0) close(fd);
        return list;
    }
    rewinddir(dir);  // the duplicate shares the reading position of earlier walks
    while (dirent* e = readdir(dir)) {
        std::string_view native = e->d_name;
        if (native == "." || native == "..") continue;
        // kindAt gets the raw on-disk name, not the converted one, because fromNative may put '?'
        // where 1251 has no letter.
        list.push_back({fromNative(native), kindAt(fd_, e->d_name)});
    }
    closedir(dir);
    // The sort compares the converted 1251 names, so the order is by their bytes.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return list;
}

bool TreeFolder::deleteFile(std::string_view name) const {
    const std::string native = toNative(name);
    // A name that is gone gives None and false; a folder is left to deleteEmptyFolder.
    const EntryKind kind = kindAt(fd_, native.c_str());
    if (kind == EntryKind::None || kind == EntryKind::Folder) return false;
    if (kind == EntryKind::File) return unlinkUnlessHeld(fd_, native.c_str());
    // A link or other entry is unlinked itself, never its target, and without any lock test.
    return unlinkat(fd_, native.c_str(), 0) == 0;
}

bool TreeFolder::deleteEmptyFolder(std::string_view name) const {
    // AT_REMOVEDIR fails on a folder that still holds entries, so only an empty one is removed.
    return fd_ >= 0 && unlinkat(fd_, toNative(name).c_str(), AT_REMOVEDIR) == 0;
}

}  // namespace os
