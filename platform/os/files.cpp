/*
 * Implements the no-sharing file layer on POSIX: each File open takes a whole-file
 * open-file-description lock that lasts until its descriptor closes. Names are turned into the
 * disk's form with toNative before each system call, and listings turn them back with fromNative.
 * open retries only while another holder has the lock; create joins O_EXCL with the lock and a
 * check that the name still leads to the locked file. Removals unlink only under the lock and only
 * while the name still leads to the held descriptor, and name queries pass through askFault first.
 */
#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <thread>

#include "ask_faults.h"
#include "native_name.h"
#include "text/cp1251.h"

namespace os {

namespace {

enum class Lock { Taken, Held, Failed };

// Non-blocking: EAGAIN or EACCES mean a conflicting lock exists (Held); any other error, such as a
// file system without these locks, is Failed, which open never retries.
Lock lockWholeFile(int fd, short type) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;  // l_start 0 and l_len 0: the whole file, however it grows
    if (fcntl(fd, F_OFD_SETLK, &fl) == 0) return Lock::Taken;
    return errno == EAGAIN || errno == EACCES ? Lock::Held : Lock::Failed;
}

// Whether the name leads to the file open on fd.
bool nameLeadsTo(const std::string& native, int fd) {
    // Compares device and inode: a name removed, or pointed at another file since fd was opened,
    // gives false, as does either stat failing.
    struct stat byName {}, byFd {};
    return stat(native.c_str(), &byName) == 0 && fstat(fd, &byFd) == 0 && byName.st_dev == byFd.st_dev &&
           byName.st_ino == byFd.st_ino;
}

// stat of a name, through the test seam: 0, or the error.
int statName(std::string_view name, struct stat& st) {
    // A fault from the hook returns before any system call is made.
    if (const int fault = askFault(name)) return fault;
    return stat(toNative(name).c_str(), &st) == 0 ? 0 : errno;
}

bool isFolder(int fd) {
    struct stat st {};
    return fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

// The descriptor of `native` under an exclusive lock, or -1 with lock
// telling why not. Read-only access still opens for writing where it may,
// because only a descriptor open for writing can take the write lock.
int openLocked(const std::string& native, Access access, Lock& lock) {
    // Read-write is tried first even for Access::Read; only the four errors of a file the caller
    // may not write lead to the read-only open with a read lock.
    int fd = ::open(native.c_str(), O_RDWR | O_CLOEXEC);
    short type = F_WRLCK;
    if (fd < 0 && access == Access::Read && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY)) {
        fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
        type = F_RDLCK;
    }
    // Failed by default, so an open that never reached a lock attempt is not mistaken for Held and
    // retried.
    lock = Lock::Failed;
    if (fd < 0) return -1;
    // A folder opens for reading only: one open for writing is a file.
    if (type == F_WRLCK || !isFolder(fd)) lock = lockWholeFile(fd, type);
    // Anything but Taken closes the descriptor; a folder reached through the read-only branch
    // keeps Failed and so does not open.
    if (lock == Lock::Taken) return fd;
    ::close(fd);
    return -1;
}

}  // namespace

File::~File() { close(); }

bool File::open(std::string_view name, Access access, std::chrono::milliseconds holderWait) {
    close();
    const std::string native = toNative(name);
    // With the default zero holderWait the deadline has already passed after the first try, so a
    // held file fails at once.
    const auto deadline = std::chrono::steady_clock::now() + holderWait;
    Lock lock;
    for (;;) {
        fd_ = openLocked(native, access, lock);
        if (lock != Lock::Held || std::chrono::steady_clock::now() >= deadline) break;
        // Holders keep a shared file for one short step; look again soon.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    access_ = access;
    // Reflects only the last attempt, the one made at or after the deadline.
    heldByOther_ = lock == Lock::Held;
    return isOpen();
}

bool File::create(std::string_view name) {
    close();
    const std::string native = toNative(name);
    // O_EXCL makes the existence check and the creation one step, so of two creators only one gets
    // a descriptor; 0666 is reduced by the umask.
    fd_ = ::open(native.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Read from errno straight after the open, before later calls can change it.
    foundExisting_ = fd_ < 0 && errno == EEXIST;
    heldByOther_ = false;
    access_ = Access::ReadWrite;
    // Between creating and locking, another process may find the file free,
    // take it for a stale one and remove it.
    if (fd_ >= 0 && (lockWholeFile(fd_, F_WRLCK) != Lock::Taken || !nameLeadsTo(native, fd_))) close();
    return isOpen();
}

bool File::removeName(std::string_view name) {
    const std::string native = toNative(name);
    // The unlinked file stays readable through the held descriptor.
    return fd_ >= 0 && nameLeadsTo(native, fd_) && unlink(native.c_str()) == 0;
}

FileId File::id() const {
    struct stat st {};
    if (fd_ < 0 || fstat(fd_, &st) != 0) return {};
    return {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
}

bool File::holdsPartOf(FileId made, std::string_view content) {
    const std::int64_t length = size();
    if (id() != made || length < 0 || length > std::int64_t(content.size())) return false;
    std::string bytes(std::size_t(length), '\0');
    // An empty file skips the read and matches any content, since both prefixes are empty.
    // Example: content "abcdef" and a file holding "abc" gives true; "abx" or "abcdefg" gives
    // false.
    return (length == 0 || readAt(0, bytes.data(), bytes.size()) == length) && content.substr(0, bytes.size()) == bytes;
}

void File::close() {
    if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
    fd_ = -1;
}

std::int64_t File::read(void* buffer, std::size_t count) { return fd_ < 0 ? -1 : ::read(fd_, buffer, count); }

std::int64_t File::write(const void* data, std::size_t count) {
    // Refused for Access::Read although the descriptor may be open read-write for the lock's sake.
    return fd_ < 0 || access_ == Access::Read ? -1 : ::write(fd_, data, count);
}

std::int64_t File::readAt(std::int64_t position, void* buffer, std::size_t count) {
    return fd_ < 0 ? -1 : ::pread(fd_, buffer, count, position);
}

std::int64_t File::writeAt(std::int64_t position, const void* data, std::size_t count) {
    return fd_ < 0 || access_ == Access::Read ? -1 : ::pwrite(fd_, data, count, position);
}

std::int64_t File::seek(std::int64_t position) { return fd_ < 0 ? -1 : ::lseek(fd_, position, SEEK_SET); }

std::int64_t File::position() const { return fd_ < 0 ? -1 : ::lseek(fd_, 0, SEEK_CUR); }

std::int64_t File::size() const {
    struct stat st {};
    return fd_ >= 0 && fstat(fd_, &st) == 0 ? st.st_size : -1;
}

bool File::resize(std::int64_t size) { return fd_ >= 0 && access_ == Access::ReadWrite && ftruncate(fd_, size) == 0; }

namespace {

// lseek to SEEK_DATA or SEEK_HOLE, the descriptor's position kept.
std::int64_t extentSeek(int fd, std::int64_t position, int whence) {
    // SEEK_DATA and SEEK_HOLE move the position, so it is saved and put back; errno from the probe
    // survives the restoring lseek so callers can test for ENXIO.
    const off_t kept = ::lseek(fd, 0, SEEK_CUR);
    const off_t found = ::lseek(fd, position, whence);
    const int error = errno;
    ::lseek(fd, kept, SEEK_SET);
    errno = error;
    return found;
}

}  // namespace

std::int64_t File::dataFrom(std::int64_t position) {
    if (fd_ < 0) return -1;
    const std::int64_t found = extentSeek(fd_, position, SEEK_DATA);
    if (found >= 0) return found;
    // Any other error, such as a file system rejecting SEEK_DATA, answers position itself: all
    // from there counts as data. Example: size 100, ENXIO at position 40 gives 100, at 120 gives
    // 120.
    return errno == ENXIO ? std::max(size(), position) : position;  // ENXIO: no data from there on
}

std::int64_t File::holeFrom(std::int64_t position) {
    if (fd_ < 0) return -1;
    const std::int64_t found = extentSeek(fd_, position, SEEK_HOLE);
    // On any failure the hole is placed at the end, or at position when that lies past the size.
    return found >= 0 ? found : std::max(size(), position);
}

std::chrono::system_clock::time_point File::modified() const {
    struct stat st {};
    if (fd_ < 0 || fstat(fd_, &st) != 0) return {};
    auto since = std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}

bool File::setModified(std::chrono::system_clock::time_point moment) {
    auto since = moment.time_since_epoch();
    auto secs = std::chrono::floor<std::chrono::seconds>(since);
    auto nsec = std::chrono::duration_cast<std::chrono::nanoseconds>(since - secs);
    // Access time is UTIME_OMIT so only the modification time changes; floor keeps nsec within
    // 0..999999999 before the epoch. Example: -1.5 s splits into -2 s and 500000000 ns.
    struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(secs.count()), static_cast<long>(nsec.count())}};
    return fd_ >= 0 && futimens(fd_, times) == 0;
}

Presence presenceOf(std::string_view name) {
    struct stat st {};
    const int error = statName(name, st);
    // ENOTDIR means a part of the path is a file, so the name is not there either; any other
    // error, injected ones included, is Unknown.
    if (error == 0) return S_ISDIR(st.st_mode) ? Presence::Folder : Presence::File;
    return error == ENOENT || error == ENOTDIR ? Presence::Missing : Presence::Unknown;
}

bool fileExists(std::string_view name) {
    const Presence presence = presenceOf(name);
    return presence == Presence::File || presence == Presence::Unknown;
}

std::int64_t fileSize(std::string_view name) {
    struct stat st {};
    return statName(name, st) == 0 && !S_ISDIR(st.st_mode) ? st.st_size : -1;
}

bool deleteFile(std::string_view name) {
    File held;
    // ReadWrite access means a file the caller may not write fails with no read-only fallback, and
    // with no holderWait a held file fails at once.
    return held.open(name, Access::ReadWrite) && held.removeName(name);  // while our lock keeps others out
}

bool createEmptyFile(std::string_view name, bool* heldByOther) {
    if (heldByOther) *heldByOther = false;
    const std::string native = toNative(name);
    // Without O_EXCL an existing file opens too; nothing is emptied until the lock is held.
    int fd = ::open(native.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    struct stat st {};
    // On EACCES, S_IWUSR is added to the current permission bits and the open is tried once more;
    // a failing stat or chmod leaves the call false.
    if (fd < 0 && errno == EACCES && stat(native.c_str(), &st) == 0 && chmod(native.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0)
        fd = ::open(native.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    Lock lock = lockWholeFile(fd, F_WRLCK);
    if (heldByOther) *heldByOther = lock == Lock::Held;
    // On Held the file is closed with its contents untouched.
    bool created = lock == Lock::Taken && ftruncate(fd, 0) == 0;
    ::close(fd);
    return created;
}

bool removeUnfilled(std::string_view name, FileId made, std::string_view content) {
    File held;
    return held.open(name, Access::ReadWrite) && held.holdsPartOf(made, content) && held.removeName(name);
}

bool createFileIfMissing(std::string_view name) {
    // O_EXCL leaves any existing entry untouched; EEXIST counts as success.
    int fd = ::open(toNative(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) ::close(fd);
    return fd >= 0 || errno == EEXIST;
}

std::vector<FolderEntry> listFolder(std::string_view folder) {
    std::vector<FolderEntry> entries;
    // An unreadable folder gives an empty list, the same as an empty one.
    DIR* dir = opendir(folder.empty() ? "." : toNative(folder).c_str());
    if (!dir) return entries;
    while (dirent* e = readdir(dir)) {
        std::string_view native = e->d_name;
        if (native == "." || native == "..") continue;
        struct stat st {};
        // Flag 0 follows symbolic links, so a link to a folder counts as a folder; an entry whose
        // stat fails counts as a file.
        bool folderEntry = fstatat(dirfd(dir), e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        entries.push_back({fromNative(native), folderEntry});
    }
    closedir(dir);
    // Sorted by the converted names, as readdir returns no set order.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

std::optional<std::string> findFileNoCase(std::string_view folder, std::string_view name) {
    std::optional<std::string> found;
    const std::string wanted = om::upperText(name);
    for (const FolderEntry& e : listFolder(folder)) {
        if (e.isFolder) continue;
        // An exact match returns at once; the first case-insensitive one in sorted order is only
        // the fallback. Example: entries "README" and "readme" with name "readme" give "readme",
        // though "README" sorts first.
        if (e.name == name) return e.name;
        if (!found && om::upperText(e.name) == wanted) found = e.name;
    }
    return found;
}

}  // namespace os
